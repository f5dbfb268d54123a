// The upgrade steps one by one, on the cases their rules single out.
#include "upgrade/UpgradeSteps.h"
#include "tests/support/TablesFixture.h"

#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dossier/DossierRecord.h"
#include "tables/items/EcoMobilier.h"
#include "tables/payments/CEchLink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using tx::dossier::DossierRecordView;

namespace {

// A rate is searched among the nine entries, and a missing one goes into the first entry holding
// 0, 10 before 20: 19.6, 7, 5.5 becomes 19.6, 7, 5.5, 10, 20, and the message names positions 4
// and 5. When the missing rates outnumber the free entries nothing is written at all: with entry 2
// alone free and both rates missing, it stays 0 and the message lists both.
TEST(AddNouveauxTauxTVA, FillsFreeEntriesOrTellsThereIsNoRoom) {
    struct Case {
        const char* name;
        std::vector<double> rates; // entries 1 to 9
        // May be shorter than nine: the entries past its end are expected to be 0.
        std::vector<double> after;
        const char* message; // part of the message, empty: none
    } cases[] = {
        {"both there", {20, 10, 5.5}, {20, 10, 5.5}, ""},
        {"two free entries",
         {19.6, 7.0, 5.5},
         {19.6, 7.0, 5.5, 10, 20},
         "10.0% \xE0 la position 4\n20.0% \xE0 la position 5\n"},
        {"20 there, no room for 10",
         {20, 1, 2, 3, 4, 5, 6, 7, 8},
         {20, 1, 2, 3, 4, 5, 6, 7, 8},
         "taux (10.0%)"},
        {"19.999 is not 20", {19.999, 10}, {19.999, 10, 20}, "20.0% \xE0 la position 3"},
        {"one free entry for two rates",
         {1, 0, 2, 3, 4, 5, 6, 7, 8},
         {1, 0, 2, 3, 4, 5, 6, 7, 8},
         "taux (10.0%,20.0%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero-filled, so the entries that a case gives no rate read as 0, which the step takes as
        // free.
        std::vector<unsigned char> record(4000);
        DossierRecordView view(record.data());
        view.SetTauxTVA(0, 99); // never read nor written
        for (size_t i = 0; i < c.rates.size(); ++i)
            view.SetTauxTVA(int(i) + 1, c.rates[i]);
        tx::test::RecordingMessageBoxes boxes;
        // The handler is global and `boxes` lives for one case only, so the previous handler must
        // be put back before the iteration ends.
        IMessageBoxHandler* previous = SetMessageBoxHandler(&boxes);
        // The step succeeds even when there is no room: the user is told through the message, not
        // through the result.
        EXPECT_TRUE(tx::upgrade::AddNouveauxTauxTVA(record.data(), false));
        SetMessageBoxHandler(previous);
        // The 99 placed in entry 0 shows that the search for a free entry starts at 1 and that
        // nothing spills below it.
        EXPECT_EQ(view.TauxTVA(0), 99);
        for (int entry = 1; entry < tx::dossier::kTauxTvaCount; ++entry)
            EXPECT_EQ(view.TauxTVA(entry),
                      size_t(entry) <= c.after.size() ? c.after[size_t(entry) - 1] : 0.0)
                << entry;
        std::string shown;
        for (const std::string& text : boxes.shown)
            shown += text;
        // An empty text would be found in anything, so the cases without a message check instead
        // that no box was shown.
        if (*c.message == 0)
            EXPECT_TRUE(boxes.shown.empty()) << shown;
        else
            EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    }
}

class EcoFilesTest : public TablesFixture {
protected:
    // Binary mode keeps the line endings and the accented bytes exactly as given. The stream is a
    // temporary, closed at the end of the statement, so the file is complete on disk before the
    // import reads it.
    void Write(const char* name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
    // `Table` must be named by the caller, since it can't be deduced from a lambda. The rows come
    // in the order of the table's own walk, and the tests compare that order too.
    template <class Table>
    std::vector<std::string> Rows(const std::function<std::string(Table&)>& show) {
        Table table;
        std::vector<std::string> rows;
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            rows.push_back(show(table));
        return rows;
    }
};

// Of the scales, the empty line and V2, with its third field, are dropped, while LONG is kept as
// LON. Amounts are read with a comma or a point: 0,5 gives 0.5 and 2.25 stays 2.25.
TEST_F(EcoFilesTest, EveryUsableLineOfEachFileBecomesOneRecord) {
    // Carriage returns or not, a trailing line feed or not, a heading alone, a line with a
    // field too many, a scale code cut to its field.
    Write("BaremesValdelia.csv", "Code;Montant\r\nV1;0,5\r\n\r\nV2;1;2\r\nLONG;3\r\n");
    Write("BaremesEcoMobilier.csv", "Code;Montant\nA12;12,5\nB7;2.25");
    // A heading alone gives no record, so the item rows expected below come from the other file
    // only.
    Write("ArtValdelia.csv", "Code;Bareme;Libelle;F4;F5\r\n");
    // The literals are split after \xE8 because a hexadecimal escape takes in every hex digit that
    // follows: the c and e of the word would become part of it.
    Write("ArtEcoMobilier.csv", "Code;Bareme;Libelle;F4;F5\r\nEM1;A12;Chaise;ASSISE;pi\xE8"
                                "ce\r\nEM2;A12;Table;PLAN;pi\xE8"
                                "ce;en trop\r\nEM3;B7;Table;PLAN;m\r\n");
    ASSERT_TRUE(tx::upgrade::ImportBaremesEcoMobilier(Chaine(folder.c_str())));
    // Run again: every key is already there and nothing is added.
    ASSERT_TRUE(tx::upgrade::ImportBaremesEcoMobilier(Chaine(folder.c_str())));
    // LON comes before V1 although its line is later in the file: the walk does not follow the
    // order of import. The first number tells the body (0 for the Valdelia file, 1 for the
    // EcoMobilier one), the second is set for the Valdelia scales alone.
    EXPECT_EQ(Rows<CBaremeEcoMobilier>([](CBaremeEcoMobilier& t) {
                  tx::rec::BaremeEcoMobilier r = t.Rec();
                  return std::string(r.CodeBareme()) + " " + std::to_string(r.Organisme()) + " " +
                         std::to_string(r.bBaremeAuPoids()) + " " +
                         std::to_string(r.MontantBareme());
              }),
              (std::vector<std::string>{"LON 0 1 3.000000", "V1 0 1 0.500000", "A12 1 0 12.500000",
                                        "B7 1 0 2.250000"}));
    // EM3 is numbered 2, not 3: the line of EM2, dropped for its sixth field, uses up no number.
    EXPECT_EQ(Rows<CEcoMobilier>([](CEcoMobilier& t) {
                  tx::rec::EcoMobilier r = t.Rec();
                  return std::to_string(r.CodeEcoMobilier()) + " " + std::string(r.CodeEco()) +
                         " " + std::to_string(r.Organisme()) + " " + std::string(r.CodeBareme()) +
                         " " + std::string(r.LibelleEco()) + " " + std::string(r.ChampFichier4()) +
                         " " + std::string(r.ChampFichier5());
              }),
              (std::vector<std::string>{"1 EM1 1 A12 Chaise ASSISE pi\xE8"
                                        "ce",
                                        "2 EM3 1 B7 Table PLAN m"}));
}

TEST_F(EcoFilesTest, MissingFilesAreNothingToImport) {
    // Absent files count as success; the counts below show that no record was made.
    ASSERT_TRUE(tx::upgrade::ImportBaremesEcoMobilier(Chaine(folder.c_str())));
    EXPECT_EQ(CBaremeEcoMobilier().GetNbDatas(true), 0);
    EXPECT_EQ(CEcoMobilier().GetNbDatas(true), 0);
}

} // namespace

namespace {

class LiensTest : public TablesFixture {};

// Payment and due date are paired by party and group number. With 100 paid against 200 due, the
// 150 already recorded stays; with 300 against 200, the 50 recorded becomes 200, the amount due
// and not the payment's. The amounts of the payments must differ from row to row, as the checks
// find a payment by its amount.
TEST_F(LiensTest, PaymentsAndDueDatesAreLinkedAgainFromTheirGroupNumbers) {
    struct Row {
        const char* code;
        int32_t groupe;
        double paiement;     // the payment's amount, 0: no payment
        double echeance;     // the due date's amount, 0: no due date
        double regle;        // paid on the due date before
        double regleApres;   // after
        int32_t groupeApres; // the payment's group number after
    } rows[] = {
        {"C1", 5, 100, 200, 150, 150, 5}, // a smaller payment keeps what was paid
        {"C1", 6, 300, 200, 50, 200, 6},  // a larger payment pays the due date in full
        {"C1", 7, 80, 80, 0, 80, 7},      // nothing paid yet: paid in full
        {"C2", 9, 40, 0, 0, 0, 0},        // no due date of its group: the group is dropped
    };
    EDataTable payments(tx::rec::Paiement::kTable), echeances(tx::rec::GEcheance::kTable);
    // Shared by a payment and its due date, and advanced only once a due date is written: the
    // first three rows take 2, 3 and 4, and the last payment takes 5.
    int number = 2;
    for (const Row& r : rows) {
        payments.InitBuffer();
        tx::rec::Paiement p(payments.GetBuffer());
        p.SetCodeTiers(r.code);
        p.SetNumPaiement(number);
        p.SetNumLettrage(r.groupe);
        p.SetMontant(r.paiement);
        p.SetMontantDevise(r.paiement);
        ASSERT_GE(payments.EDataTable::Insert(), 0);
        if (r.echeance == 0)
            continue;
        echeances.InitBuffer();
        tx::rec::GEcheance e(echeances.GetBuffer());
        e.SetTypePiece(23);
        e.SetPrefixe("FA");
        e.SetNumero(number++);
        e.SetCodeTiers(r.code);
        e.SetNumLettrage(r.groupe);
        e.SetMontant(r.echeance);
        e.SetMontantDevise(r.echeance);
        e.SetRegle(r.regle);
        e.SetRegleDevise(r.regle);
        ASSERT_GE(echeances.EDataTable::Insert(), 0);
    }
    // Twice: the second run makes the same links again and changes nothing.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(tx::upgrade::RebuildLiensEcheances());
        // One link for each of the three rows with a due date, after the second run as well: the
        // rebuild replaces the links and does not add to them.
        EXPECT_EQ(EDataTable(tx::rec::EchLink::kTable).GetNbDatas(true), 3);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.code) + " " + std::to_string(r.groupe));
            bool found = false;
            for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
                if (tx::rec::Paiement(payments.GetBuffer()).Montant() == r.paiement) {
                    found = true;
                    EXPECT_EQ(tx::rec::Paiement(payments.GetBuffer()).NumLettrage(), r.groupeApres);
                }
            // Without this, a payment missing after the rebuild would go unnoticed, since the
            // check in the loop would simply not run.
            EXPECT_TRUE(found);
            for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
                const tx::rec::GEcheance e(echeances.GetBuffer());
                if (e.NumLettrage() == r.groupe) {
                    EXPECT_EQ(e.Regle(), r.regleApres);
                }
            }
        }
    }
}

} // namespace

namespace {

class EcheancesPaiementsTest : public TablesFixture {};

// The date is copied only to a payment that has none, has a link number and is linked to the due
// date. The second row shows that a matching number and a paid due date are not enough without the
// link, the fourth that with the link the due date need not be paid.
TEST_F(EcheancesPaiementsTest, PaymentsWithoutTheirDueDatesDateLookThemUpAgain) {
    struct Row {
        const char* name;
        int32_t lettrage;
        // Only tells whether there is a document; the number written is the row's position counted
        // from 1.
        int numero;   // the payment's document, 0: none (its party's due dates then)
        EDate avant;  // the payment's due-date date before
        double regle; // paid on the due date, which carries the payment's link number
        bool lien;    // the payment and the due date are linked
        bool apres;   // the payment ends with the due date's date
    } rows[] = {
        {"paid due date of its document, linked", 5, 1, EDate(), 10, true, true},
        {"paid due date, not linked", 5, 1, EDate(), 10, false, false},
        {"no link number", 0, 1, EDate(), 10, true, false},
        {"party's due date, nothing paid, its link names the payment", 6, 0, EDate(), 0, true,
         true},
        {"a date already there is kept", 5, 1, EDate(1, 2, 2003), 10, true, false},
    };
    // Differs from the 2003 date of the last row, so that a date kept and a date copied can't be
    // confused.
    const EDate due(15, 4, 2019);
    EDataTable payments(tx::rec::Paiement::kTable), echeances(tx::rec::GEcheance::kTable);
    EDataTable liens(tx::rec::EchLink::kTable);
    int code = 0;
    for (const Row& r : rows) {
        // A party for each row, so that a lookup by party, as in the fourth row, can't reach
        // another row's due date. `code` is advanced here: the first row has party C0 and document
        // number 1.
        const std::string tiers = "C" + std::to_string(code++);
        payments.InitBuffer();
        tx::rec::Paiement p(payments.GetBuffer());
        p.SetCodeTiers(tiers);
        p.SetNumPaiement(2);
        p.SetOrdre(1);
        p.SetNumLettrage(r.lettrage);
        p.SetPrefixe(r.numero != 0 ? "FA" : "");
        p.SetNumero(r.numero != 0 ? code : 0);
        p.SetDateEcheance(r.avant);
        ASSERT_GE(payments.EDataTable::Insert(), 0);
        echeances.InitBuffer();
        tx::rec::GEcheance e(echeances.GetBuffer());
        e.SetTypePiece(23);
        e.SetPrefixe("FA");
        e.SetNumero(code);
        e.SetNumEcheance(1);
        e.SetCodeTiers(tiers);
        e.SetNumLettrage(r.lettrage);
        e.SetRegle(r.regle);
        e.SetDateEcheance(due);
        ASSERT_GE(echeances.EDataTable::Insert(), 0);
        if (r.lien) {
            // The link is made from the two buffers, so it must come while they still hold the
            // rows just inserted.
            ASSERT_GE(CEchLink().InsertLien(0, payments.GetBuffer(), echeances.GetBuffer(), true),
                      0);
        }
    }
    ASSERT_TRUE(tx::upgrade::UpgradeEcheancesPaiements());
    // Counted again from 0 to give the same party names as when the rows were written.
    code = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string tiers = "C" + std::to_string(code++);
        bool found = false;
        for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
            const tx::rec::Paiement p(payments.GetBuffer());
            if (p.CodeTiers() != tiers)
                continue;
            found = true;
            // Where no date is to be copied the payment must keep what it had: an empty date, or
            // the 2003 one in the last row.
            EXPECT_EQ(p.DateEcheance(), r.apres ? due : r.avant);
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
