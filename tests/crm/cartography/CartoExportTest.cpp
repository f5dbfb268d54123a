// The export files of the cartography program, read back byte for byte: their headers, the
// records of the customers and representatives the invoices and actions name (each once), the
// sales, the actions, the seven action types and the classifications, in both format versions
// and for a complete and a partial export.
#include "crm/cartography/CartoExport.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Statut.h"
#include "platform/engine/EDataTable.h"
#include "tests/support/TablesFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// 3 March 2026 at midnight in Paris (winter time: UTC+1).
constexpr uint32_t kCartoMarch3 = 1772496000 - 3600;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// which differs from any expected content, since even a file without records has a header.
std::string CartoFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// A record of `width` zero bytes with `text` at `offset`, as many times as asked.
struct CartoBytes {
    explicit CartoBytes(size_t width) : bytes(width, '\0') {}
    // Replaces as many bytes as the text has, so the record keeps its width and the zeros after
    // the text remain. That holds only while the text fits: past the end, replace would lengthen
    // the record.
    CartoBytes& Text(size_t offset, std::string_view text) {
        bytes.replace(offset, text.size(), text);
        return *this;
    }
    // Copies the four bytes in the machine's own order. memcpy checks no bounds: `offset` must be
    // at most the width less 4.
    CartoBytes& U32(size_t offset, uint32_t value) {
        std::memcpy(&bytes[offset], &value, 4);
        return *this;
    }
    CartoBytes& Float(size_t offset, float value) {
        std::memcpy(&bytes[offset], &value, 4);
        return *this;
    }
    std::string bytes;
};

// Eight bytes: four of tag, three of version and a zero. The zero is added as a one-character
// string, because appending "\0" as a C string would add nothing.
std::string CartoHeader(const char* tag, const char* version) {
    return std::string(tag) + version + std::string(1, '\0');
}

// A label of up to 128 bytes, then its number as text in the last 16. The action types and the
// classifications share this layout.
std::string CartoLabel(const char* label, const char* number) {
    return CartoBytes(144).Text(0, label).Text(128, number).bytes;
}

// Dates are exported as seconds since 1970 counted from local midnight, so the expected bytes
// depend on the time zone, which the fixture fixes for the length of a test.
class CartoExportTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        const char* zone = std::getenv("TZ");
        // Copied before setenv, which may invalidate the pointer getenv gave. m_hadZone tells an
        // unset variable from an empty one, so that TearDown can restore either.
        m_zone = zone != nullptr ? zone : "";
        m_hadZone = zone != nullptr;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
        // The folder is only named here, not created: the first export has to make it.
        m_out = fs::path(folder) / "export";
    }
    void TearDown() override {
        if (m_hadZone)
            ::setenv("TZ", m_zone.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        TablesFixture::TearDown();
    }
    // The record object writes straight into the table's buffer, so the buffer is initialised
    // before `fill` runs, and Insert then stores what it holds. A failed ASSERT ends this helper,
    // not the test.
    template <class Rec> static void Insert(uint32_t table, const std::function<void(Rec&)>& fill) {
        EDataTable records{int(table)};
        records.InitBuffer();
        Rec r(records.GetBuffer());
        fill(r);
        ASSERT_GE(records.Insert(), 0);
    }
    // The default kind is the one exported as a sale. The date is the same for all invoices, so a
    // period keeps or drops them together.
    static void Invoice(int number, const char* customer, const char* representative, double amount,
                        double rate, int8_t kind = 23) {
        Insert<tx::rec::Piece>(tx::rec::Piece::kTable, [&](tx::rec::Piece& r) {
            r.SetTypePiece(kind);
            r.SetPrefixe("FC");
            r.SetNumero(number);
            r.SetDatePiece(EDate(3, 3, 2026));
            r.SetCodeTiers(customer);
            r.SetCodeRepresentant(representative);
            r.SetCodeDevise("EURO");
            r.SetTotalHT(amount);
            r.SetTauxDevise(rate);
        });
    }
    static void Action(const char* customer, int16_t type, int32_t number) {
        Insert<tx::rec::HistAction>(tx::rec::HistAction::kTable, [&](tx::rec::HistAction& r) {
            r.SetCodeClient(customer);
            r.SetNumAction(number);
            r.SetTypeAction(type);
            r.SetDateAction(EDate(14, 7, 2026));
        });
    }
    // One dossier for several rules. In a complete export, invoices 1 and 2 become sales and the
    // other three do not; CLI3 is still written, because its action names it, while CLI9 has no
    // customer record and its action is dropped.
    void Dossier() {
        Insert<tx::rec::Statut>(tx::rec::Statut::kTable, [](tx::rec::Statut& r) {
            r.SetValeurStatut(2);
            r.SetLibelle("Prospect");
        });
        Insert<tx::rec::Pays>(tx::rec::Pays::kTable, [](tx::rec::Pays& r) {
            r.SetNumPays(7);
            r.SetNomPays("France");
        });
        Insert<tx::rec::Client>(tx::rec::Client::kTable, [](tx::rec::Client& r) {
            r.SetsCliCode("CLI1");
            r.SetsCliRaisonSoc("Dupont SA");
            r.SetStatut(2);
            // Each line of the address goes to a field of its own, at offsets 152, 256 and 360.
            r.SetAdresseFact("1 rue Haute\r\nB\xE2timent B\r\nBP 4");
            r.SetCodePostalFact("75001");
            r.SetVilleFact("Paris");
            r.SetPaysFact(7);
        });
        Insert<tx::rec::Client>(tx::rec::Client::kTable, [](tx::rec::Client& r) {
            r.SetsCliCode("CLI3");
            r.SetsCliRaisonSoc("Lef\xE8vre");
            // No country has the number 99, so the country field of CLI3 stays empty.
            r.SetPaysFact(99);
        });
        Insert<tx::rec::Contacts>(tx::rec::Contacts::kTable, [](tx::rec::Contacts& r) {
            r.SetTypeTiers(0);
            r.SetCodeTiers("CLI1");
            r.SetbPrincipal1(1);
            r.SetTelephone("0102030405");
            r.SetPortable("0607080910");
            // Longer than the 64 characters the version 2 record keeps, to show the cut.
            r.SetEmail(std::string(70, 'm'));
        });
        Insert<tx::rec::Representant>(tx::rec::Representant::kTable, [](tx::rec::Representant& r) {
            r.SetCodeRepresentant("REP1");
            // The trailing blanks must be gone in the exported name.
            r.SetNom("Durand   ");
        });
        // A rate of 0 is exported as 1, while the 1.25 of the next invoice is kept.
        Invoice(1, "CLI1", "REP1", 123.5, 0);
        Invoice(2, "CLI1", "REP1", 10, 1.25);
        Invoice(3, "CLI9", "", 50, 1);        // no such customer
        Invoice(4, "CLI3", "REP9", 50, 1);    // no such representative
        Invoice(5, "CLI1", "REP1", 7, 1, 20); // an order
        Action("CLI3", 3, 2);
        Action("CLI9", 1, 2);
    }
    // EXPECT and not ASSERT, which GoogleTest allows only in functions returning void. Each call
    // exports with a new object, so the counts are those of that run.
    tx::carto::CartoExportCounts Export(int version, const tx::carto::CartoExportOptions& options) {
        tx::carto::CartoExport run(version);
        EXPECT_TRUE(run.ExportFiles(Chaine(m_out.c_str()), options));
        return run.Counts();
    }
    std::string File(const char* name) const { return CartoFile(m_out / name); }

    fs::path m_out;
    std::string m_zone;
    bool m_hadZone = false;
};

TEST_F(CartoExportTest, AnEmptyDossierGivesTheHeadersAndTheActionTypes) {
    const tx::carto::CartoExportCounts counts = Export(1, {});
    EXPECT_EQ(counts.sales + counts.customers + counts.representatives + counts.actions, 0);
    std::string types = CartoHeader("ECDA", "003");
    // The second label is split after \xE2 because the "c" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    const char* labels[] = {"Appel t\xE9l\xE9phonique",
                            "T\xE2"
                            "ches/Rendez-vous",
                            "Notes",
                            "E-mail sortant",
                            "E-mail entrant",
                            "Courrier",
                            "Vente"};
    for (int i = 0; i < 7; ++i)
        types += CartoLabel(labels[i], std::to_string(i + 1).c_str());
    // The types are written even without any data: 8 bytes of header and 7 records of 144, 1016 in
    // all.
    EXPECT_EQ(File("codeact.ech"), types);
    for (const auto& [name, tag] :
         {std::pair{"classif.ech", "ECLS"}, std::pair{"clients.ech", "ECLI"},
          std::pair{"commer.ech", "ECOM"}, std::pair{"ventes.ech", "EVTE"},
          std::pair{"actions.ech", "EACT"}})
        EXPECT_EQ(File(name), CartoHeader(tag, "003")) << name;
}

TEST_F(CartoExportTest, TheInvoicesAndActionsNameTheCustomersWrittenOnce) {
    Dossier();
    // The return type is deduced without the reference, so the caller gets a copy and not a
    // reference to the temporary record. The width is a parameter because version 2 only lengthens
    // the record.
    const auto customer = [](size_t width) {
        return CartoBytes(width)
            .Text(0, "CLI1")
            .Text(12, "2")
            .Text(24, "Dupont SA")
            .Text(152, "1 rue Haute")
            .Text(256, "B\xE2timent B")
            .Text(360, "BP 4")
            .Text(464, "75001")
            .Text(496, "Paris")
            .Text(544, "France")
            .Text(600, "0102030405")
            .Text(624, "0607080910");
    };
    // CLI3 has no address, contact or known country: apart from code, status and name, the record
    // is zeros.
    const std::string other =
        CartoBytes(648).Text(0, "CLI3").Text(12, "0").Text(24, "Lef\xE8vre").bytes;
    const auto sale = [](float amount, float rate) {
        return CartoBytes(48)
            .U32(0, kCartoMarch3)
            .Text(4, "CLI1")
            .Text(16, "REP1")
            .Text(28, "EURO")
            .Float(32, amount)
            .Float(36, rate)
            .bytes;
    };
    const std::string sales = CartoHeader("EVTE", "003") + sale(123.5f, 1) + sale(10, 1.25f);
    // 14 July falls in summer time, so local midnight is 7200 seconds before midnight UTC, against
    // 3600 for the invoices of March. The type, 3, is written as text.
    const std::string action =
        CartoBytes(32).U32(0, 1783987200 - 7200).Text(4, "CLI3").Text(16, "3").bytes;

    tx::carto::CartoExportCounts counts = Export(1, {});
    EXPECT_EQ(counts.sales, 2);
    // CLI1 is named by two invoices and written once; CLI3 comes from its action alone, as its
    // invoice is left out.
    EXPECT_EQ(counts.customers, 2);
    EXPECT_EQ(counts.representatives, 1);
    EXPECT_EQ(counts.actions, 1);
    EXPECT_EQ(File("clients.ech"), CartoHeader("ECLI", "003") + customer(648).bytes + other);
    EXPECT_EQ(File("commer.ech"), CartoHeader("ECOM", "003") +
                                      CartoBytes(144).Text(0, "Durand").Text(128, "REP1").bytes);
    EXPECT_EQ(File("ventes.ech"), sales);
    EXPECT_EQ(File("actions.ech"), CartoHeader("EACT", "003") + action);
    EXPECT_EQ(File("classif.ech"), CartoHeader("ECLS", "003") + CartoLabel("Prospect", "2"));

    // Version 2: the main contact's first 64 characters of e-mail close the customer record.
    EXPECT_EQ(Export(2, {}).customers, 2);
    // The version 2 header says 004 and the record gains 68 bytes: 64 of e-mail from offset 648,
    // then four zeros. CLI3 has no contact, so its added part stays zero.
    EXPECT_EQ(File("clients.ech"),
              CartoHeader("ECLI", "004") + customer(716).Text(648, std::string(64, 'm')).bytes +
                  CartoBytes(716).Text(0, "CLI3").Text(12, "0").Text(24, "Lef\xE8vre").bytes);

    // A partial export keeps the period and the action types checked; none checked, no action.
    tx::carto::CartoExportOptions partial;
    // July holds the action of the 14th but none of the invoices of 3 March, so CLI1, named by
    // invoices only, leaves the customer file as well.
    partial.complete = false;
    partial.from = sDate(1, 7, 2026);
    partial.to = sDate(31, 7, 2026);
    partial.actionTypes = {3};
    counts = Export(1, partial);
    EXPECT_EQ(counts.sales, 0);
    EXPECT_EQ(counts.actions, 1);
    // The type filter also applies to the list of types, where "Notes" alone remains of the seven.
    EXPECT_EQ(File("codeact.ech"), CartoHeader("ECDA", "003") + CartoLabel("Notes", "3"));
    EXPECT_EQ(File("clients.ech"), CartoHeader("ECLI", "003") + other);
    partial.actionTypes.clear();
    // The end stays at 31 July, so the period now covers both the invoices and the action; the
    // action is missing only because no type is checked.
    partial.from = sDate(1, 3, 2026);
    counts = Export(1, partial);
    EXPECT_EQ(counts.sales, 2);
    EXPECT_EQ(counts.actions, 0);
    // The file is written again with its header alone, so the action of the previous run does not
    // linger.
    EXPECT_EQ(File("actions.ech"), CartoHeader("EACT", "003"));
}

TEST_F(CartoExportTest, APartialExportKeepsTheCustomersAndRepresentativesChosen) {
    Dossier();
    tx::carto::CartoExportOptions partial;
    partial.complete = false;
    partial.from = sDate(1, 3, 2026);
    partial.to = sDate(31, 7, 2026);
    partial.actionTypes = {3};
    // CLI1's invoices fall outside the codes, CLI3's action within them.
    partial.customers.codes = {"CLI2", ""};
    // The range starts at CLI2 and its empty end leaves it open: CLI1 comes before it, CLI3 is
    // inside.
    tx::carto::CartoExportCounts counts = Export(1, partial);
    EXPECT_EQ(counts.sales, 0);
    EXPECT_EQ(counts.customers, 1);
    EXPECT_EQ(counts.actions, 1);
    // Only inactive representatives: REP1's sales go, and CLI1 with them.
    partial.customers = {};
    partial.representatives.state = 1;
    counts = Export(1, partial);
    EXPECT_EQ(counts.sales, 0);
    EXPECT_EQ(counts.representatives, 0);
    // The customer left is CLI3: its action is kept whatever the choice of representatives.
    EXPECT_EQ(counts.customers, 1);
    partial.representatives = {};
    // The names run from A to E: "Dupont SA" is within them, so both its sales return once the
    // representatives are back to their default.
    partial.customers.names = {"A", "E"};
    EXPECT_EQ(Export(1, partial).sales, 2);
}

TEST_F(CartoExportTest, AFileThatCannotBeWrittenLeavesThePreviousExport) {
    Dossier();
    ASSERT_EQ(Export(1, {}).customers, 2);
    const std::string customers = File("clients.ech");
    // The sales file cannot be made: no file of the run takes the place of the previous ones.
    fs::create_directory(m_out / "ventes.ech.part");
    // Without action types CLI3 would not be exported, so a customer file replaced by this run
    // would differ from the one read above.
    tx::carto::CartoExportOptions partial;
    partial.complete = false;
    // Export() expects success, so the failing run is made by hand.
    tx::carto::CartoExport run(1);
    EXPECT_FALSE(run.ExportFiles(Chaine(m_out.c_str()), partial));
    // A failed run reports no customers, even though other files could be written.
    EXPECT_EQ(run.Counts().customers, 0);
    EXPECT_EQ(File("clients.ech"), customers);
    // Files are first written under a ".part" name. The directory of that name blocks the sales
    // file, and the part already made for the customers must not stay behind.
    EXPECT_FALSE(fs::exists(m_out / "clients.ech.part"));
}

} // namespace
