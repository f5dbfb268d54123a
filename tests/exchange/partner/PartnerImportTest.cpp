// The partner's imports of items and customers over the program's own start: a data file beside
// the request read through the import format saved in the import wizard, the options of the
// request applied, the counts and codes answered, the data file archived with the request.
#include "accounting/masterdata/ImportFormat.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tests/exchange/partner/PartnerExchangeFixture.h"

namespace tx::test {
namespace {

namespace ids = tx::res::ids;

// Each test saves an import format, drops a data file and then its request in the In folder, runs
// an idle round and reads the answer, the folders and the tables. The data file is the one named
// in the request, or else the one with the request's base name and the extension IMP; the format
// is likewise the named one or ISV_IMPORT. Both must be in place before the round that takes the
// request. The Find helpers leave the cursor on the record found, so Rec() can be read right after
// a successful search.
class PartnerImportTest : public PartnerExchangeTest {
protected:
    // The format `name` of the import wizard titled `title`: a header line, ";" between the
    // columns, each column filling the field named.
    static void SaveFormat(uint32_t title, const char* name, std::vector<Chaine> fields) {
        // Columns are matched by their position in `fields`, not by their header: "Prix" in the
        // data fills PxVenteHT0 because both come third.
        tx::accounting::ImportFormat format;
        format.nom = name;
        format.texte.separator = ';';
        format.texte.header = true;
        format.champs = std::move(fields);
        tx::accounting::EnregistreFormat(tx::core::ResourceText(title), format);
    }
    void DropData(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a round can read it; binary mode keeps the line ends as given.
        std::ofstream(Folder("In") / name, std::ios::binary) << text;
    }
    static bool FindItem(CArticle& items, const char* code) {
        // The key has its full 17 bytes, padded with zeros: "P1" gives two characters and 15 zero
        // bytes. The code must not be longer than that, or the string grows past the length
        // passed.
        std::string key(17, '\0');
        key.replace(0, std::strlen(code), code);
        return items.GetEqual(0, key.data(), 17) >= 0;
    }
    static bool FindCustomer(CClient& customers, const char* code) {
        // Same search on an 11 byte key: "C1" is followed by nine zero bytes.
        std::string key(11, '\0');
        key.replace(0, std::strlen(code), code);
        return customers.GetEqual(0, key.data(), 11) >= 0;
    }
};

TEST_F(PartnerImportTest, ItemsComeFromTheDataFileBesideTheRequestThroughTheSavedFormat) {
    SaveFormat(ids::kImportArticlesTitre, "ISV_IMPORT", {"Code", "Designation", "PxVenteHT0"});
    DropData("IN_art.IMP", "Code;Designation;Prix\nP1;Pelle;12.5\nP2;Rateau;8\n");
    Drop("IN_art.xml", Request("<action>IMPORT</action><subaction>ARTICLE</subaction>"
                               "<defaultfamily>NOFAM</defaultfamily><rate>6</rate>"));
    IdleRound();

    const IsvResponse response = Response("OUT_art.xml");
    EXPECT_EQ(Element(response, "errorcode"), "0");
    EXPECT_EQ(Element(response, "formatname"), "ISV_IMPORT");
    EXPECT_NE(Element(response, "datafilename").find("IN_art.IMP"), std::string::npos);
    EXPECT_NE(Element(response, "resumemessage").find(": 2 lus, 0 incorrects, 2 ins"),
              std::string::npos)
        << Element(response, "resumemessage");
    EXPECT_TRUE(fs::exists(tx::core::NativePath(Chaine(Element(response, "logfile").c_str()))));
    CArticle items;
    ASSERT_TRUE(FindItem(items, "P1"));
    EXPECT_EQ(items.Rec().Designation(), "Pelle");
    EXPECT_DOUBLE_EQ(items.Rec().PxVenteHT(0), 12.5);
    // An unknown default family is not given to the new items.
    EXPECT_TRUE(items.Rec().CodeFam().empty());
    EXPECT_TRUE(FindItem(items, "P2"));
    // The data file leaves the In folder with its request.
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_art.xml"));
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_art.IMP"));
    EXPECT_FALSE(fs::exists(Folder("In") / "IN_art.IMP"));
}

TEST_F(PartnerImportTest, ALineThatLeavesItsRecordAsItWasCountsAsUnchanged) {
    SaveFormat(ids::kImportArticlesTitre, "ISV_IMPORT", {"Code", "Designation", "PxVenteHT0"});
    // The runs share one dossier and build on each other: a inserts P1, b brings the same line and
    // changes nothing, c changes the designation and updates the record. Another order would give
    // other counts. Run b answers 41 although none of its lines is incorrect, because nothing was
    // written.
    const struct {
        const char* name;
        const char* data;
        const char* code;
        const char* counts; // the end of "resumemessage"
    } runs[] = {
        {"a", "P1;Pelle;12.5\n", "0", "1 lus, 0 incorrects, 1 ins\xE9r\xE9s, 0 mis \xE0 jour, 0 "},
        {"b", "P1;Pelle;12.5\n", "41", "1 lus, 0 incorrects, 0 ins\xE9r\xE9s, 0 mis \xE0 jour, 1 "},
        {"c", "P1;Grande pelle;12.5\n", "0",
         "1 lus, 0 incorrects, 0 ins\xE9r\xE9s, 1 mis \xE0 jour, 0 "},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        DropData("IN_" + std::string(run.name) + ".IMP",
                 std::string("Code;Designation;Prix\n") + run.data);
        Drop("IN_" + std::string(run.name) + ".xml",
             Request("<action>IMPORT</action><subaction>ARTICLE</subaction>"));
        IdleRound();
        const IsvResponse response = Response("OUT_" + std::string(run.name) + ".xml");
        EXPECT_EQ(Element(response, "errorcode"), run.code);
        // The trailing space in each text ends the last number, so "1 " does not match 10.
        EXPECT_NE(Element(response, "resumemessage").find(run.counts), std::string::npos)
            << Element(response, "resumemessage");
    }
}

TEST_F(PartnerImportTest, CustomersTakeTheRequestsStatusAndTheNamedFormatAndFile) {
    SaveFormat(ids::kImportClientTitre, "CLI", {"sCliCode", "sCliRaisonSoc"});
    // The name has nothing in common with IN_cli, so only the datafilename element of the request
    // can lead to this file.
    DropData("clients.csv", "code;nom\nC1;Garage Martin\n");
    Drop("IN_cli.xml", Request("<action>IMPORT</action><subaction>CLIENT</subaction>"
                               "<formatname>CLI</formatname><datafilename>clients.csv"
                               "</datafilename><status>60</status>"));
    IdleRound();

    EXPECT_EQ(Element(Response("OUT_cli.xml"), "errorcode"), "0");
    CClient customers;
    ASSERT_TRUE(FindCustomer(customers, "C1"));
    EXPECT_EQ(customers.Rec().sCliRaisonSoc(), "Garage Martin");
    // A status outside 50 to 53 gives 50.
    EXPECT_EQ(customers.Rec().Statut(), 50);
    EXPECT_TRUE(fs::exists(Folder("OK") / "clients.csv"));
}

TEST_F(PartnerImportTest, ImportsThatCannotRunOrRejectLinesAreAnsweredWithTheirCode) {
    SaveFormat(ids::kImportArticlesTitre, "ISV_IMPORT", {"Code", "Designation", "PxVenteHT0"});
    struct Case {
        const char* request;
        const char* data; // the data file IN_<n>.IMP, none when null
        const char* body;
        int code;
        const char* summary;   // part of "resumemessage"
        const char* dataFiled; // where the data file ends: "OK", "Failed", "In" or "" (none)
    };
    // The codes tell how far a run got: 44 without a data file, 43 without the format, 40 when no
    // line follows the header, 41 when the only line is incorrect, 42 when one line went in and
    // another did not.
    const Case cases[] = {
        {"IN_1.xml", nullptr, "", 44, "n'existe pas", ""},
        {"IN_2.xml", "Code;Designation;Prix\nQ1;Vis;1\n", "<formatname>AUTRE</formatname>", 43,
         "le format AUTRE n'existe pas", "Failed"},
        {"IN_3.xml", "Code;Designation;Prix\nQ2;Clou;abc\nQ3;Boulon;2\n", "", 42,
         ": 2 lus, 1 incorrects, 1 ins", "Failed"},
        {"IN_4.xml", "Code;Designation;Prix\n;Sans code;1\n", "", 41, ": 1 lus, 1 incorrects",
         "Failed"},
        {"IN_5.xml", "Code;Designation;Prix\n", "", 40, ": 0 lus", "Failed"},
        // A data file outside the exchange folders is never read.
        {"IN_6.xml", nullptr, "<datafilename>..\\..\\secret.csv</datafilename>", 99, "", ""},
    };
    std::ofstream(m_folder / "secret.csv") << "Code;Designation;Prix\nS1;Secret;1\n";
    for (const Case& c : cases) {
        // "IN_1.xml" cut to four characters gives "IN_1", the base name the data file shares with
        // its request.
        if (c.data != nullptr)
            DropData(std::string(c.request).substr(0, 4) + ".IMP", c.data);
        Drop(c.request, Request("<action>IMPORT</action><subaction>ARTICLE</subaction>" +
                                std::string(c.body)));
    }
    // All the requests are already waiting; one round per case works because they are taken in the
    // order of the table.
    for (const Case& c : cases) {
        IdleRound();
        SCOPED_TRACE(c.request);
        // "IN_1.xml" from offset 3 on is "1.xml", so the answer is OUT_1.xml.
        const IsvResponse response = Response("OUT_" + std::string(c.request).substr(3));
        EXPECT_EQ(Element(response, "errorcode"), std::to_string(c.code));
        EXPECT_NE(Element(response, "resumemessage").find(c.summary), std::string::npos)
            << Element(response, "resumemessage");
        EXPECT_TRUE(fs::exists(Folder("Failed") / c.request));
        const std::string data = std::string(c.request).substr(0, 4) + ".IMP";
        if (*c.dataFiled != '\0') {
            EXPECT_TRUE(fs::exists(Folder(c.dataFiled) / data));
        }
    }
    EXPECT_NE(Element(Response("OUT_6.xml"), "errormessage").find("secret.csv"), std::string::npos);
    CArticle items;
    EXPECT_FALSE(FindItem(items, "Q1"));
    EXPECT_FALSE(FindItem(items, "Q2"));
    // The good line of IN_3 stays in the dossier although the request is filed as Failed; only Q2,
    // whose price is not a number, is rejected.
    EXPECT_TRUE(FindItem(items, "Q3"));
    EXPECT_FALSE(FindItem(items, "S1"));
}

} // namespace
} // namespace tx::test
