// The formats of the accounting export, byte for byte against the lines worked by hand from
// their layouts, their sections' order, and the framework's refusals.
#include "accounting/export/ExportCEGID.h"
#include "accounting/export/ExportCOALA.h"
#include "accounting/export/ExportCompta.h"
#include "accounting/export/ExportLignes.h"
#include "accounting/export/ExportTextes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tx::test {
namespace {

// Drives the export writers on entries built in memory and compares the files they leave with
// literal text, so a changed width, sign or line end fails a test. Sample builders fill zeroed
// records, a writer made by format number or directly by class takes them in order, and the file
// is read back only once the writer is closed or out of scope. The tests share a temporary folder
// held by the fixture and the export identity set before each of them. A refusal is seen twice:
// the call returns false or null, and GetExportError, read straight after, gives its code.
class ExportFormatsTest : public ::testing::Test {
protected:
    // The process id in the folder's name keeps test processes running side by side out of each
    // other's files. Tests of one process use the same name in turn, which works because TearDown
    // empties it.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("export-formats-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        tx::accounting::SetExportIdentity({"Tarlenix", "Tarlenix", "1.2.3.4", "Atelier"});
    }
    // Removing the whole folder also matters to the refusal test, which checks that no file exists
    // under the names it tried.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static sEcritureExport Entry(const char* debit, const char* credit) {
        // The braces zero the record, so fields not set below, such as Nature and LibelleJournal,
        // read as 0 and empty text. The copies have no bound: a longer sample must still fit its
        // field.
        sEcritureExport e{};
        std::strcpy(e.Journal, "VE");
        e.Date = EDate(3, 2, 2026);
        std::strcpy(e.Compte, "411MARTIN");
        std::strcpy(e.Reference, "FC12");
        std::strcpy(e.Libelle, "Facture FC12");
        std::strcpy(e.LibelleCompte, "Martin");
        std::strcpy(e.Devise, "EUR");
        // Amounts come in as text, so no binary fraction is rounded before ECurrency sees the
        // decimals.
        e.Debit = ECurrency(debit);
        e.Credit = ECurrency(credit);
        // The two quantities differ so that their order shows: format 6 writes 1.500 then 2.000,
        // with the three decimals set below, while format 11 writes 2.00 then 1.50.
        e.Quantite = 1.5;
        e.Quantite2 = 2;
        e.DateEcheance = EDate(3, 3, 2026);
        e.DecimalesMontant = 2;
        e.DecimalesQuantite = 3;
        return e;
    }
    // The file written by format `format` for a debit of 5 and a credit of 12.5.
    std::string Written(int format) {
        const std::string path = (m_folder / "export.txt").string();
        {
            // The inner block matters: the writer must be destroyed, and its file with it closed,
            // before the text is read back.
            auto writer = CreateExportCompta(format, path.c_str(), EDate(), EDate());
            EXPECT_NE(writer, nullptr);
            // EXPECT_NE only records the failure and goes on, and the ASSERT forms cannot be used
            // in a function that returns a value, so the null writer is turned away by hand.
            if (writer == nullptr)
                return {};
            EXPECT_TRUE(writer->WriteEcriture(Entry("5", "0")));
            EXPECT_TRUE(writer->WriteEcriture(Entry("0", "12.5")));
            writer->WriteFin();
        }
        return Read(path);
    }
    // Binary mode keeps each "\r\n" as written. A file that cannot be opened reads as empty text,
    // just like an empty file.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    static std::string Blanks(size_t n) { return std::string(n, ' '); }
    // `type` tells the kind of account: the tests use 'C' for a customer, 'F' for a supplier and
    // 'G' for a general account.
    static sCompteExport Account(const char* number, const char* label, char type) {
        sCompteExport a{};
        std::strcpy(a.Numero, number);
        std::strcpy(a.Libelle, label);
        a.Type = type;
        return a;
    }
    // `kind` goes into Nature, which the formats turn into their own codes: kind 1 becomes "CO" in
    // the Sisco file, "VTE" in the PGI one and "V" in COALA. `account` is the journal's own
    // account, given here for the bank journal alone.
    static sJournalExport Journal(int32_t kind, const char* code, const char* label,
                                  const char* account = "") {
        sJournalExport j{};
        j.Nature = kind;
        std::strcpy(j.Code, code);
        std::strcpy(j.Libelle, label);
        std::strcpy(j.Compte, account);
        return j;
    }
    // An entry of `date` on `account` in the sales journal.
    static sEcritureExport Sale(EDate date, const char* account, const char* debit,
                                const char* credit) {
        // Starts from Entry, so the due date, quantities, currency and the journal code "VE" stay
        // those of the sample. Nature 1 marks a sale; a test wanting a purchase overwrites both
        // Nature and Journal.
        sEcritureExport e = Entry(debit, credit);
        e.Date = date;
        e.Nature = 1;
        std::strcpy(e.LibelleJournal, "Ventes");
        std::strcpy(e.Compte, account);
        std::strcpy(e.Reference, "FC7");
        std::strcpy(e.Libelle, "Facture 7");
        return e;
    }
    // The CEGID options of a target dossier 9 (customers) / 8 (suppliers), accounts of 8, two
    // price decimals, euros.
    static void TargetOptions(CExportComptaExpert& writer) {
        // Identifiers 7 and 8 are the target's customer and supplier roots, 4 the account length,
        // 5 the decimals and 6 the currency. The dossier's name, option 1, is left out on purpose:
        // the PGI test needs the writer without it first.
        for (const auto& [id, text] : {std::pair{7, "9"}, std::pair{8, "8"}, std::pair{4, "8"},
                                       std::pair{5, "2"}, std::pair{6, "EUR"}})
            EXPECT_TRUE(SetExportOption(&writer, id, text));
    }

    std::filesystem::path m_folder;
};

// The two entries do not balance and sit on opposite sides, which shows how each layout tells
// debit from credit: a letter D or C (7, 8, 6, 11, 3), a sign 1 or -1 (0), or two amount columns
// (1, 5). Format 5 also keeps only the leading digits of the account, 411MARTIN giving 411, and
// format 3 leaves both lines in movement 00001 since 5.00 against 12.50 is not settled.
TEST_F(ExportFormatsTest, LineFormatsWriteTheirLayoutsByteForByte) {
    const struct {
        int format;
        const char* expected;
    } cases[] = {
        {7, "###QVXTarlenix\r\n###QVXINFOS:soft=Tarlenix;version=1.2.3.4;rs=Atelier\r\n"
            "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",      5.00,D,030326,EUR\r\n"
            "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",     12.50,C,030326,EUR\r\n"},
        {8, "###QVXTarlenix\r\n###QVXINFOS:soft=Tarlenix;version=1.2.3.4;rs=Atelier\r\n"
            "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",      5.00,D,030326,EUR\r\n"
            "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",     12.50,C,030326,EUR\r\n"},
        {6, "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",      5.00,     1.500,     "
            "2.000,D,030326\r\n"
            "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",     12.50,     1.500,     "
            "2.000,C,030326\r\n"},
        {11, "VE,03/02/2026,FC12,411MARTIN,Facture FC12,D,        5.00,Martin,        2.00,"
             "        1.50,03/03/2026\r\n"
             "VE,03/02/2026,FC12,411MARTIN,Facture FC12,C,       12.50,Martin,        2.00,"
             "        1.50,03/03/2026\r\n"},
        {0, ";VE;FC12;411MARTIN;030226;Facture FC12;5.00;1;\r\n"
            ";VE;FC12;411MARTIN;030226;Facture FC12;12.50;-1;\r\n"},
        {1,
         "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",        5.00,        0.00,030326,EUR\r\n"
         "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",        0.00,       "
         "12.50,030326,EUR\r\n"},
        {3, "00001VE2026020320260303FC12        411MARTIN  Facture FC12                      5.00D"
            "                  Martin                            \r\n"
            "00001VE2026020320260303FC12        411MARTIN  Facture FC12                     12.50C"
            "                  Martin                            \r\n"},
        {5, "EC;03022026;VE;411;Facture FC12;FC12;5.00;0.00\r\n"
            "EC;03022026;VE;411;Facture FC12;FC12;0.00;12.50\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.format), c.expected) << c.format;
}

// A label holding the format's separator or a double quote keeps the line readable: in the
// separated formats they become blanks, in the quoted ones the quotes are doubled.
TEST_F(ExportFormatsTest, LabelsNeverBreakTheirLine) {
    sEcritureExport e = Entry("5", "0");
    // The texts hold a quote, a comma and a semicolon together, so each format meets its own
    // separator and also the other one, which must stay. Format 0 turns "F;C,1" into "F C,1",
    // format 11 into "F;C 1". Format 4 blanks the quotes inside its quoted label instead of
    // doubling them.
    std::strcpy(e.Libelle, "Vis \"M6\", lot; 2");
    std::strcpy(e.Reference, "F;C,1");
    std::strcpy(e.LibelleCompte, "Martin, fils");
    const struct {
        int format;
        const char* expected;
    } cases[] = {
        {0, ";VE;F C,1;411MARTIN;030226;Vis  M6 , lot  2;5.00;1;"},
        {5, "EC;03022026;VE;411;Vis  M6 , lot  2;F C,1;5.00;0.00"},
        {11, "VE,03/02/2026,F;C 1,411MARTIN,Vis  M6   lot; 2,D,        5.00,Martin  fils,"
             "        2.00,        1.50,03/03/2026"},
        {1, "1,030226,VE,411MARTIN,,\"Vis \"\"M6\"\", lot; 2\",\"F;C,1\",        5.00,        "
            "0.00,030326,EUR"},
        {6, "1,030226,VE,411MARTIN,,\"Vis \"\"M6\"\", lot; 2\",\"F;C,1\",      5.00,     1.500,"
            "     2.000,D,030326"},
        {7, "1,030226,VE,411MARTIN,,\"Vis \"\"M6\"\", lot; 2\",\"F;C,1\",      5.00,D,030326,EUR"},
        {4, "\t03/02/2026 VE 411MARTIN \"F;C,1\" \"Vis  M6 , lot; 2\" D 5.00 E \"\""},
        {9, "E;411MARTIN;03022026;VE;F C,1;;Vis  M6 , lot  2;D;5.000000;;"},
    };
    for (const auto& c : cases) {
        const std::string path = (m_folder / "labels.txt").string();
        {
            auto writer = CreateExportCompta(c.format, path.c_str(), EDate(), EDate());
            ASSERT_NE(writer, nullptr);
            // The formats whose header names the firm write their entries after it.
            EXPECT_TRUE(SetExportOption(writer.get(), 1, "Atelier"));
            EXPECT_TRUE(writer->WriteEcriture(e));
            // Closing here, rather than leaving it to the destructor, lets the test see that every
            // line reached the file.
            EXPECT_TRUE(writer->Fermer());
        }
        // The entry is the file's last line.
        std::string text = Read(path);
        // Dropping the final "\r\n" makes the last remaining '\n' the end of the line before. For
        // a format without header there is none: rfind gives npos, npos + 1 wraps to 0 and the
        // whole text is compared.
        text.resize(text.size() - 2);
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.expected) << c.format;
    }
}

// A file whose lines could not all be written (a full disk) is told by its close.
TEST_F(ExportFormatsTest, AWriteThatFailsIsToldWhenTheFileCloses) {
    // On Linux /dev/full opens normally and fails each write with ENOSPC, so the writer is created
    // and the trouble comes later.
    auto writer = CreateExportCompta(0, "/dev/full", EDate(), EDate());
    ASSERT_NE(writer, nullptr);
    // Each line takes 48 bytes, so 2000 of them make 96,000, well beyond a usual stream buffer.
    // The results are not checked here because a buffered line can be accepted before the device
    // refuses it; Fermer gives the verdict, and the error number must outlive the close.
    for (int i = 0; i < 2000; ++i)
        writer->WriteEcriture(Entry("5", "0"));
    EXPECT_FALSE(writer->Fermer());
    EXPECT_EQ(writer->ErreurEcriture(), ENOSPC);
}

// What the line formats make of particular entries: an empty reference, accounts that do not
// begin with digits, movements that balance, an entry without due date.
TEST_F(ExportFormatsTest, LineFormatsEdgeCases) {
    sEcritureExport noReference = Entry("0", "12.5");
    noReference.Reference[0] = 0;
    noReference.DateEcheance = EDate();
    // Writes the entries with one format and returns the file's lines. getline stops at '\n' and
    // leaves the '\r', which the substr takes off. No WriteFin is called: the end of the block
    // completes the file.
    const auto lines = [this](int format, std::vector<sEcritureExport> entries) {
        {
            auto writer = CreateExportCompta(format, Path("edge.txt").c_str(), EDate(), EDate());
            EXPECT_NE(writer, nullptr);
            for (const sEcritureExport& e : entries)
                writer->WriteEcriture(e);
        }
        std::vector<std::string> result;
        std::stringstream text(Read(Path("edge.txt")));
        for (std::string line; std::getline(text, line);)
            result.push_back(line.substr(0, line.size() - 1));
        return result;
    };
    // An empty reference becomes one blank, so the field between the two semicolons is never
    // empty.
    EXPECT_EQ(lines(0, {noReference})[0], ";VE; ;411MARTIN;030226;Facture FC12;12.50;-1;");

    // Format 5 reads digits from the start and stops at the first other character: "401-DUPONT"
    // gives 401, while "F401DUP" starts with a letter and gives an empty account.
    sEcritureExport dashed = Entry("1", "0"), lettered = Entry("1", "0");
    std::strcpy(dashed.Compte, "401-DUPONT");
    std::strcpy(lettered.Compte, "F401DUP");
    const auto coteOuest = lines(5, {dashed, lettered});
    EXPECT_EQ(coteOuest[0].substr(0, 23), "EC;03022026;VE;401;Fact");
    EXPECT_EQ(coteOuest[1].substr(0, 20), "EC;03022026;VE;;Fact");

    // Format 3 numbers movements by running balance: 100, then 40, then 0 after the third entry,
    // so the fourth opens movement 00002. The fifth, a credit of 12.50 against 0.10, does not
    // settle it and stays there.
    const auto ciel = lines(3, {Entry("100", "0"), Entry("0", "60"), Entry("0", "40"),
                                Entry("0.10", "0"), noReference});
    std::vector<std::string> movements;
    for (const std::string& line : ciel)
        movements.push_back(line.substr(0, 5));
    EXPECT_EQ(movements, (std::vector<std::string>{"00001", "00001", "00001", "00002", "00002"}));
    EDate today;
    today.Today();
    // Column 15 follows the movement number (5), the journal (2) and the entry's date (8), and
    // holds the due date. An entry without one gets the day of the run.
    EXPECT_EQ(ciel[4].substr(15, 8), tx::accounting::DateExport(today, "yyyyMMdd").c_str());

    // Amounts exact to the cent, whatever their size.
    const auto expert = lines(11, {Entry("12345678901.235", "0")});
    // The half cent rounds up, .235 to .24, and the 14 characters overrun the usual 12 of the
    // column: the field widens and no digit is cut.
    EXPECT_NE(expert[0].find(",D,12345678901.24,"), std::string::npos) << expert[0];
}

// Sisco II: the header once the options are known, the parties' accounts moved to the target's
// roots and padded, the journals, a month line before each month's entries by the rank of the
// month in the financial year, amounts in cents.
TEST_F(ExportFormatsTest, CegidSiscoFile) {
    const std::string path = Path("SI00012.TRT");
    {
        tx::accounting::CExportCEGID writer(path.c_str(), {"411", "401"});
        // The financial year must be set before the header goes out, as the header carries both
        // dates (011023 and 300924) and the month ranks count from its start.
        writer.m_debutExercice = EDate(1, 10, 2023);
        writer.m_finExercice = EDate(30, 9, 2024);
        // Before its header the file takes nothing.
        EXPECT_FALSE(writer.WriteCompte(Account("411DUPONT", "Dupont", 'C')));
        EXPECT_EQ(GetExportError(), 4);
        TargetOptions(writer);
        // The same account refused above now passes, the options having released the header. The
        // root 411 is replaced by the target's 9 and zeros fill up to ten characters: 411DUPONT
        // becomes 9DUPONT000.
        EXPECT_TRUE(writer.WriteCompte(Account("411DUPONT", "Dupont", 'C')));
        EXPECT_TRUE(writer.WriteCompte(Account("401MARTIN", "Martin", 'F')));
        EXPECT_TRUE(writer.WriteCompte(Account("512000", "Banque", 'G')));
        EXPECT_TRUE(writer.WriteJournal(Journal(2, "BQ", "Banque", "512")));
        EXPECT_TRUE(writer.WriteJournal(Journal(1, "VE", "Ventes")));
        // Sections only go forward, accounts then journals then entries. An account after a
        // journal gets code 4, and a journal after an entry code 5.
        EXPECT_FALSE(writer.WriteCompte(Account("706000", "Ventes", 'G')));
        EXPECT_EQ(GetExportError(), 4);
        // March is the sixth month of a year starting in October, hence "M06", and April gives
        // "M07". The second March entry adds no month line; the April one does, and the journal's
        // line is repeated under it.
        EXPECT_TRUE(writer.WriteEcriture(Sale(EDate(15, 3, 2024), "411DUPONT", "1234.56", "0")));
        EXPECT_TRUE(writer.WriteEcriture(Sale(EDate(20, 3, 2024), "706000", "0", "1234.56")));
        EXPECT_TRUE(writer.WriteEcriture(Sale(EDate(2, 4, 2024), "411DUPONT", "0.07", "0")));
        EXPECT_FALSE(writer.WriteJournal(Journal(3, "OD", "Divers")));
        EXPECT_EQ(GetExportError(), 5);
        writer.WriteFin();
    }
    // An entry line starts with "E", the day and the account, then this shared text and two
    // amounts of 13 digits in cents, debit first: 1234.56 is written 0000000123456 and 0.07 is
    // 0000000000007.
    const std::string entry = "Facture 7           FC7        N";
    const std::string tail = Blanks(12) + "00000000";
    EXPECT_EQ(Read(path), "***DEBUT***\r\n"
                          "0000012011023300924J08211          EUR\r\n"
                          "C9DUPONT000Dupont              \r\n"
                          "C8MARTIN000Martin              \r\n"
                          "C5120000000Banque              \r\n"
                          "05BQBanque              5120000000CT\r\nF001\r\n"
                          "05VEVentes              0000000000CO\r\nF001\r\n"
                          "M06\r\nJVEVentes              \r\n"
                          "E159DUPONT000" +
                              entry + "00000001234560000000000000" + tail + "150324" + Blanks(41) +
                              "E\r\n"
                              "E207060000000" +
                              entry + "00000000000000000000123456" + tail + "200324" + Blanks(41) +
                              "E\r\n"
                              "M07\r\nJVEVentes              \r\n"
                              "E029DUPONT000" +
                              entry + "00000000000070000000000000" + tail + "020424" + Blanks(41) +
                              "E\r\n"
                              "***FIN***\r\n");
}

// PGI: the header, then the accounts kept until their section closes (general accounts first,
// with their nature, then the parties' against their collective account), the journals, and the
// entries with the parties on the collective account of their side.
TEST_F(ExportFormatsTest, CegidPgiFile) {
    const std::string path = Path("PGI00012.TRA");
    {
        tx::accounting::CExportCEGID_PGI writer(path.c_str(), {"411", "401"});
        writer.m_debutExercice = EDate(1, 1, 2024);
        writer.m_finExercice = EDate(31, 12, 2024);
        TargetOptions(writer);
        // Without the dossier's name the header waits.
        EXPECT_FALSE(writer.WriteCompte(Account("706000", "Ventes", 'G')));
        EXPECT_TRUE(SetExportOption(&writer, 1, "Atelier Nord"));
        // Parties and general accounts are mixed on purpose, to show that the file regroups them:
        // collective accounts, then general ones in their order of arrival, then parties. The
        // label is split after \xe9 because the next "e" would otherwise be read as part of the
        // hexadecimal escape.
        for (const sCompteExport& a :
             {Account("706000", "Ventes", 'G'), Account("411DUPONT", "Dupont", 'C'),
              Account("512000", "Banque", 'G'), Account("401MARTIN", "Martin", 'F'),
              Account("445710",
                      "TVA collect\xe9"
                      "e",
                      'G')})
            EXPECT_TRUE(writer.WriteCompte(a));
        EXPECT_TRUE(writer.WriteJournal(Journal(1, "VE", "Ventes")));
        // Kind 5 is accepted but leaves no line: the expected file has the VE journal alone.
        EXPECT_TRUE(writer.WriteJournal(Journal(5, "XX", "Autre")));
        EXPECT_TRUE(writer.WriteEcriture(Sale(EDate(15, 3, 2024), "411DUPONT", "120", "0")));
        EXPECT_TRUE(writer.WriteEcriture(Sale(EDate(15, 3, 2024), "706000", "0", "99.5")));
        sEcritureExport purchase = Sale(EDate(16, 3, 2024), "401MARTIN", "0", "1234567.891");
        // Nature decides the type of document on the line, "FC" for the sales and "FF" for this
        // purchase, and the reference FC7 has no part in it.
        purchase.Nature = 0;
        std::strcpy(purchase.Journal, "AC");
        EXPECT_TRUE(writer.WriteEcriture(purchase));
        writer.WriteFin();
    }
    EDate today;
    today.Today();
    // The header carries the day the file is made, so this part of the expected text is computed
    // with the export's own date function.
    const std::string todayText = tx::accounting::DateExport(today, "ddMMyyyy").c_str();
    // `label` must come already padded to 35 characters: "Dupont" has 6 and takes 29 blanks.
    // `collective` carries its own trailing blanks too.
    const auto party = [](const char* account, const std::string& label, const char* side,
                          const char* collective) {
        return std::string("***CAE") + account + label + side + "X" + collective + Blanks(187) +
               Blanks(273) + "FRA002" + Blanks(312) + "TD\r\n";
    };
    const std::string entry = "FC7" + Blanks(32) + "Facture 7" + Blanks(26) + Blanks(11);
    // The amount before this tail is right-aligned on 20 characters with a decimal comma: 14
    // blanks and "120,00", or 10 blanks and "1234567,89", where 1234567.891 has lost its third
    // decimal.
    const std::string rate = "N" + Blanks(7) + "1EUR1,00000000E--\r\n";
    EXPECT_EQ(Read(path),
              "***S5CLISYNSTD   0101190001011900006     " + todayText + "1200Atelier Nord" +
                  Blanks(23) + Blanks(39) +
                  "00012\r\n"
                  "***PS1\r\n***PS28 08 0\r\n***PS3\r\n***PS5EUR2X\r\n"
                  "***EXO0010101202431122024OUVNONEXERCICE DU 010124 AU 311224       OAN\r\n"
                  "***CGN4110000000000    CLIENTS ET COMPTES RATTACHES       COC-------\r\n"
                  "***CGN4010000000000    FOURNISSEURS ET COMPTES RATTACHES  COF-------\r\n"
                  "***CGN7060000000000000 Ventes                             PRO-------\r\n"
                  "***CGN5120000000000000 Banque                             BQE-------\r\n"
                  "***CGN4457100000000000 TVA collect\xe9"
                  "e" +
                  Blanks(22) + "TID-------\r\n" +
                  party("9DUPONT0000000000", "Dupont" + Blanks(29), "CLI", "4110000000000    ") +
                  party("8MARTIN0000000000", "Martin" + Blanks(29), "FOU", "4010000000000    ") +
                  "***JALVE Ventes" + Blanks(29) +
                  "VTE\r\n"
                  "VE 15032024FC4110000000000    X411DUPONT00000000" +
                  entry + "D" + Blanks(14) + "120,00" + rate + "VE 15032024FC7060000000000000 " +
                  Blanks(18) + entry + "C" + Blanks(15) + "99,50" + rate +
                  "AC 16032024FF4010000000000    X401MARTIN00000000" + entry + "C" + Blanks(10) +
                  "1234567,89" + rate);
}

// PGI with accounts but no journal nor entry writes no account line at all.
TEST_F(ExportFormatsTest, CegidPgiAccountsWaitForTheirSectionToClose) {
    const std::string path = Path("PGI00001.TRA");
    {
        tx::accounting::CExportCEGID_PGI writer(path.c_str(), {"411", "401"});
        writer.m_debutExercice = EDate(1, 1, 2024);
        writer.m_finExercice = EDate(31, 12, 2024);
        TargetOptions(writer);
        SetExportOption(&writer, 1, "Atelier");
        // True means only that the account was taken in memory. It is a journal or an entry that
        // makes the writer put the accounts in the file, and WriteFin does not do it in their
        // place.
        EXPECT_TRUE(writer.WriteCompte(Account("706000", "Ventes", 'G')));
        writer.WriteFin();
    }
    EXPECT_EQ(Read(path).find("***CGN706"), std::string::npos);
}

// COALA: the plan from the start (no dossier name), then the journals and the entries, each
// section opened by its title; texts cut to their widths.
TEST_F(ExportFormatsTest, CoalaFile) {
    const std::string path = Path("coala.txt");
    // 45 characters exceed both label widths: an account's label is cut to 40, an entry's to 30.
    // The account number 411DUPONT1234 is likewise cut to its first 11 characters, 411DUPONT12.
    const std::string longLabel(45, 'L');
    {
        auto writer = CreateExportCompta(4, path.c_str(), EDate(), EDate());
        ASSERT_NE(writer, nullptr);
        EXPECT_TRUE(writer->WriteCompte(Account("411DUPONT1234", longLabel.c_str(), 'C')));
        EXPECT_TRUE(writer->WriteJournal(Journal(1, "VE", "Ventes")));
        // Kind 4 gives the letter O where the sales journal gives V.
        EXPECT_TRUE(writer->WriteJournal(Journal(4, "AN", "A nouveaux")));
        EXPECT_FALSE(writer->WriteCompte(Account("706000", "Ventes", 'G')));
        EXPECT_EQ(GetExportError(), 4);
        sEcritureExport e = Sale(EDate(15, 3, 2024), "411DUPONT", "0", "10");
        std::strcpy(e.Libelle, longLabel.c_str());
        EXPECT_TRUE(writer->WriteEcriture(e));
        EXPECT_FALSE(writer->WriteJournal(Journal(1, "VE", "Ventes")));
        EXPECT_EQ(GetExportError(), 5);
    }
    EXPECT_EQ(Read(path), "\t411DUPONT12 \"" + longLabel.substr(0, 40) +
                              "\"\r\n\r\nJOURNAUX\r\n\r\n"
                              "\tVE \"Ventes\" V\r\n\tAN \"A nouveaux\" O\r\n"
                              "\r\nECRITURES\r\n\r\n"
                              "\t15/03/2024 VE 411DUPONT \"FC7\" \"" +
                              longLabel.substr(0, 30) + "\" C 10.00 E \"\"\r\n");
}

// The COALA interface: its six header lines once the dossier is named, accounts then entries,
// no journals; without a name it takes nothing.
TEST_F(ExportFormatsTest, CoalaExpertInterfaceFile) {
    const std::string path = Path("interface.txt");
    {
        // The two dates passed at creation are the financial year, and come out in the header as
        // 01012024 and 31122024.
        auto writer = CreateExportCompta(9, path.c_str(), EDate(1, 1, 2024), EDate(31, 12, 2024));
        ASSERT_NE(writer, nullptr);
        EXPECT_FALSE(writer->WriteCompte(Account("411DUPONT", "Dupont", 'C')));
        EXPECT_EQ(GetExportError(), 4);
        // The missing name blocks each section under its own code: 4 for accounts, 6 for entries.
        // What was refused is not kept for later, so the account has to be sent again once the
        // name is given.
        EXPECT_FALSE(writer->WriteEcriture(Sale(EDate(15, 3, 2024), "411DUPONT", "10", "0")));
        EXPECT_EQ(GetExportError(), 6);
        EXPECT_EQ(Read(path), "");
        EXPECT_TRUE(SetExportOption(writer.get(), 1, "Atelier Nord"));
        EXPECT_TRUE(writer->WriteCompte(Account("411DUPONT", "Dupont", 'C')));
        // Code 8, not the 5 of a journal sent too late: this format has no journals at all. The
        // refusal does not end the export, and the entry after it is still accepted.
        EXPECT_FALSE(writer->WriteJournal(Journal(1, "VE", "Ventes")));
        EXPECT_EQ(GetExportError(), 8);
        EXPECT_TRUE(writer->WriteEcriture(Sale(EDate(15, 3, 2024), "411DUPONT", "10", "0")));
        EXPECT_FALSE(writer->WriteCompte(Account("706000", "Ventes", 'G')));
    }
    EXPECT_EQ(Read(path), "QVX.EDI\r\nASCII\r\n01\r\nAtelier Nord\r\n01012024\r\n31122024\r\n"
                          "C;411DUPONT;Dupont;C\r\n"
                          "E;411DUPONT;15032024;VE;FC7;;Facture 7;D;10.000000;;\r\n");
}

TEST_F(ExportFormatsTest, TheFrameworkRefusesWhatItCannotWrite) {
    EXPECT_EQ(CreateExportCompta(12, (m_folder / "a.txt").string().c_str(), EDate(), EDate()),
              nullptr);
    EXPECT_EQ(GetExportError(), 1);
    // A known format whose file cannot be created, here because its folder does not exist, gives
    // code 3, distinct from the code 1 of an unknown format number.
    EXPECT_EQ(
        CreateExportCompta(7, (m_folder / "absent" / "a.txt").string().c_str(), EDate(), EDate()),
        nullptr);
    EXPECT_EQ(GetExportError(), 3);
    // The CEGID files carry their dossier number in their name, or are not made.
    for (const auto& [format, name] :
         {std::pair{2, "si00001.trt"}, std::pair{2, "SI1234.TRT"}, std::pair{2, "SIA0001.TRT"},
          std::pair{10, "SI00001.TRT"}, std::pair{10, "PGI00001.TRA.txt"}}) {
        EXPECT_EQ(CreateExportCompta(format, Path(name).c_str(), EDate(), EDate()), nullptr);
        EXPECT_EQ(GetExportError(), 2) << name;
        EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
    }

    const std::string path = (m_folder / "b.txt").string();
    auto writer = CreateExportCompta(7, path.c_str(), EDate(), EDate());
    ASSERT_NE(writer, nullptr);
    // Created with empty dates, the writer fills in a financial year by itself: a valid start and
    // an end on a 31st.
    EXPECT_TRUE(writer->m_debutExercice.IsValid());
    EXPECT_EQ(writer->m_finExercice.day, 31);
    // An unknown option number is refused, while a known one with too long a text is accepted and
    // cut: the currency keeps 8 characters, "EURO-ZONE1" becoming "EURO-ZON".
    EXPECT_FALSE(SetExportOption(writer.get(), 9, "x"));
    EXPECT_TRUE(SetExportOption(writer.get(), 6, "EURO-ZONE1"));
    EXPECT_STREQ(writer->m_devise, "EURO-ZON");
    // Format 7 writes entries alone: accounts get code 7, and journals the same code 8 as in the
    // COALA interface.
    EXPECT_FALSE(writer->WriteCompte(sCompteExport{}));
    EXPECT_EQ(GetExportError(), 7);
    EXPECT_FALSE(writer->WriteJournal(sJournalExport{}));
    EXPECT_EQ(GetExportError(), 8);
}

} // namespace
} // namespace tx::test
