// The download of the web shop's orders on the program's dossier against the stand-in platform
// library: "Télécharger les commandes" (6315) through its wizard, the customer assignment
// dialog, a second download of the same orders, and the refusals that end a run.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Piece.h"
#include "documents/DocumentContext.h"
#include "documents/MarkerFile.h"
#include "exchange/webshop/ImportOxatisAffectClientDlg.h"
#include "exchange/webshop/OxaImportPiecesUI.h"
#include "exchange/webshop/OxaOrderRecords.h"
#include "exchange/webshop/OxaWebFields.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tests/exchange/webshop/WebShopProgramTest.h"
#include "tests/support/FakeNubrantOrders.h"
#include "tests/support/RecordingUsageLog.h"

#include <map>
#include <string>
#include <vector>

namespace tx::test {
namespace {

using namespace tx::webshop;
constexpr unsigned kDownloadCommand = 6315, kDownloadWizard = 6123;

// Answers Yes to every question but the one offering to print.
class DownloadBoxes final : public IMessageBoxHandler {
public:
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned, const Chaine&, TaskIcon, int) override {
        shown.emplace_back(text.c_str());
        return shown.back().find("imprimer") != std::string::npos ? kResultNo : kResultYes;
    }
    std::vector<std::string> shown;
};

class OrderDownloadTest : public WebShopProgramTest {
protected:
    void SetUp() override {
        WebShopProgramTest::SetUp();
        SetMessageBoxHandler(&m_questions);
    }

    static void AddCustomer(const char* code, const char* company, const char* email) {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(company);
        ASSERT_GE(customers.Insert(), 0);
        CContacts contacts;
        contacts.InitBuffer();
        contacts.Rec().SetCodeTiers(code);
        contacts.Rec().SetNom("Achats");
        contacts.Rec().SetEmail(email);
        ASSERT_GE(contacts.Insert(), 0);
    }
    // The downloaded documents by their shop identifier: their customer.
    static std::map<uint64_t, std::string> Downloaded() {
        std::map<uint64_t, std::string> found;
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            const tx::rec::Piece piece(pieces.GetBuffer());
            if (piece.OrigineExterne() == 1 && piece.TypePiece() == 21)
                found[piece.IdExterne()] = std::string(piece.CodeTiers());
        }
        return found;
    }
    // The comment of the downloaded document `id`.
    static std::string CommentOf(uint64_t id) {
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            if (tx::rec::Piece(pieces.GetBuffer()).IdExterne() == int64_t(id))
                return std::string(tx::rec::Piece(pieces.GetBuffer()).CommentaireEtatDevis());
        return "?";
    }
    static int Count(uint32_t table) {
        GDataTable records{int(table)};
        int count = 0;
        for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
            ++count;
        return count;
    }
    // The text of the last entry of kind `code` in the dossier's event log.
    static std::string LastEventText(const char* code) {
        std::string text;
        GDataTable log{int(tx::rec::EventLog::kTable)};
        for (int32_t pos = log.GetFirst(); pos >= 0; pos = log.GetNext())
            if (const tx::rec::EventLog event(log.GetBuffer()); std::string(event.Code()) == code)
                text = std::string(event.Texte());
        return text;
    }
    bool Contains(const std::string& text) const {
        for (const std::string& shown : m_questions.shown)
            if (shown.find(text) != std::string::npos)
                return true;
        return false;
    }

    DownloadBoxes m_questions;
};

TEST_F(OrderDownloadTest, ThreeOrdersBecomeOrdersOnceWithTheirCustomersAssigned) {
    RecordingUsageLog usage;
    AddCustomer("DUPONT", "Dupont SA", "achat@dupont.example");
    const int customersBefore = Count(tx::rec::Client::kTable);
    m_fake->orders = {
        DownloadOrder(101, "2026-12-10 09:30:00",
                      {501, "Dupont SA", "Durand", "achat@dupont.example"},
                      {{"web1", "Tasse", 2, 10, 20}}, 24),
        DownloadOrder(102, "2026-12-11", {502, "Dupont SA", "Martin", "martin@example.org"},
                      {{"WEB1", "Tasse", 1, 10, 20}}),
        DownloadOrder(103, "2026-12-12", {501, "", "Durand", "achat@dupont.example"},
                      {{"WEB1", "", 3, 10, 20}}, 36),
    };
    // Custom values go to the fields of their names; a name no field has is left out.
    m_fake->orders[0].values = {DownloadValue("CommentaireEtatDevis", "Retrait en boutique"),
                                DownloadValue("Inconnu", "x")};
    m_fake->orders[0].lineValues = {{DownloadValue("LibelleMouvement", "Cadeau")}};
    // The second buyer is billed at an address its new customer lacks: the user is asked.
    PutText(m_fake->orders[1].order.data() + order::kBillingAddress, 0, 101, "1 place Bellecour");
    tx::ui::ModalScript script;
    script.ExpectDialog(kDownloadWizard, ID_WIZFINISH);
    // The first order names the company of a customer: the dialog proposes it with its contact;
    // an unknown code is not taken.
    std::string shownContact, shownOrder;
    script.ExpectDialog(CImportOxatisAffectClientDlg::kTemplate, [&](CWnd& dialog) {
        shownOrder = dialog.GetDlgItemText(CImportOxatisAffectClientDlg::kNumeroCommande);
        shownContact = dialog.GetDlgItemText(CImportOxatisAffectClientDlg::kContact);
        dialog.SetDlgItemText(CImportOxatisAffectClientDlg::kClient, "INCONNU");
        dialog.SendMessage(WM_COMMAND, IDOK);
        dialog.SetDlgItemText(CImportOxatisAffectClientDlg::kClient, "dupont");
        return IDOK;
    });
    // The second one too, but Cancel makes a new customer of it.
    script.ExpectDialog(CImportOxatisAffectClientDlg::kTemplate, IDCANCEL);
    Run(kDownloadCommand);
    EXPECT_EQ(script.Verify(), "");
    // After the summary, the period goes to the dossier's event log from the start of its
    // first day to the end of its last.
    const std::string logged = LastEventText("DOW");
    const std::string period = logged.substr(std::min(logged.find("\r\nDu "), logged.size()));
    EXPECT_LT(period.find("00:00"), period.find(" Au ")) << logged;
    EXPECT_NE(period.find("23:59", period.find(" Au ")), std::string::npos) << logged;
    EXPECT_EQ(shownOrder, "WEB-101");
    EXPECT_EQ(shownContact, "achat@dupont.example");

    const auto documents = Downloaded();
    ASSERT_EQ(documents.size(), 3u);
    EXPECT_EQ(documents.at(101), "DUPONT");
    EXPECT_EQ(documents.at(103), "DUPONT"); // found by its shop number, without a question
    const std::string created = documents.at(102);
    EXPECT_TRUE(Contains("Une ou des nouvelles adresses ont"));
    CAdresses addresses;
    addresses.SetRangeClient(created);
    int billedThere = 0;
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext())
        billedThere +=
            addresses.Rec().Adresse() == "1 place Bellecour" && addresses.Rec().TypeAdresse() == 1;
    EXPECT_EQ(billedThere, 1);
    EXPECT_EQ(CommentOf(101), "Retrait en boutique");
    EXPECT_EQ(CommentOf(102), "");
    int giftLines = 0;
    GDataTable lines{int(tx::rec::Ligne::kTable)};
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        giftLines += tx::rec::Ligne(lines.GetBuffer()).LibelleMouvement() == "Cadeau";
    EXPECT_EQ(giftLines, 1);
    EXPECT_NE(created, "DUPONT");
    EXPECT_EQ(Count(tx::rec::Client::kTable), customersBefore + 1);
    CClient customers;
    ASSERT_GE(customers.GetEqualKey(std::string("DUPONT\0\0\0\0\0", 11).data(), 0, 11), 0);
    EXPECT_EQ(customers.Rec().NumeroClientWeb(), 501);
    CArticle items;
    ASSERT_GE(items.GetEqualCode("WEB1"), 0);
    EXPECT_EQ(items.Rec().PxVenteHT(0), 10.0);
    EXPECT_EQ(items.GetBuffer()[web::kItemFlag], 1);
    for (const char* text :
         {"3 Commande(s) Client import\xE9"
          "e(s)",
          "1 Fiche(s) Client cr\xE9\xE9(s)", "1 Fiche(s) Article cr\xE9\xE9(s)",
          "1 Fiche(s) Mode de R\xE8glement cr\xE9\xE9(s)", "1 Fiche(s) Frais Port cr\xE9\xE9(s)"})
        EXPECT_TRUE(Contains(text)) << text;
    // The usage log counts the documents made, the customers and the items created.
    const std::map<int, int64_t> counted = {{31, 3}, {32, 1}, {33, 1}};
    EXPECT_EQ(usage.counters, counted);

    // The same orders again: nothing is created and the user is told.
    m_questions.shown.clear();
    const int piecesBefore = Count(tx::rec::Piece::kTable);
    tx::ui::ModalScript again;
    again.ExpectDialog(kDownloadWizard, ID_WIZFINISH);
    Run(kDownloadCommand);
    EXPECT_EQ(again.Verify(), "");
    EXPECT_EQ(Count(tx::rec::Piece::kTable), piecesBefore);
    EXPECT_EQ(Count(tx::rec::Client::kTable), customersBefore + 1);
    EXPECT_TRUE(Contains("Aucune pi\xE8"
                         "ce trouv\xE9"
                         "e sur le serveur pour la p\xE9riode du"));
    EXPECT_EQ(usage.counters, counted);
}

TEST_F(OrderDownloadTest, ARefusalEndsTheRunWithItsMessage) {
    const DownloadBuyer someone{700, "Société Web", "Leroy", "leroy@example.org"};
    const struct {
        const char* what;
        FakeNubrantOrder order;
        bool refuseSession, lockHeld;
        const char* message;
    } cases[] = {
        {"no session", DownloadOrder(201, "2026-12-10", someone, {}), true, false,
         "Impossible d'initialiser la liaison"},
        {"a quote in the shop's mode",
         [&] {
             FakeNubrantOrder o = DownloadOrder(202, "2026-12-10", someone, {});
             o.order[order::kKind] = 20;
             return o;
         }(),
         false, false,
         "Le type de pi\xE8"
         "ce \xE0 importer est erron\xE9"},
        {"an invalid date", DownloadOrder(203, "2026-13-45", someone, {}), false, false,
         "La date de la pi\xE8"
         "ce est invalide."},
        {"an anonymous buyer", DownloadOrder(204, "2026-12-10", {0, "", "", ""}, {}), false, false,
         "Il manque l'identifiant client."},
        {"another station downloading", DownloadOrder(205, "2026-12-10", someone, {}), false, true,
         "l'import de commande est en cours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_fake->orders = {c.order};
        m_fake->refuseSession = c.refuseSession;
        MarkerFile other;
        if (c.lockHeld) {
            ASSERT_TRUE(other.Hold(DocumentContext::Get().dossierFolder, Chaine("WebDownLoad")));
        }
        const int piecesBefore = Count(tx::rec::Piece::kTable);
        COxaImportPiecesUI download(m_app->GetMainWnd());
        download.LockId = COxaImportPieces::kOrderImportLock;
        EXPECT_FALSE(download.Run());
        EXPECT_NE(std::string(download.LastMessage.c_str()).find(c.message), std::string::npos)
            << download.LastMessage.c_str();
        EXPECT_EQ(Count(tx::rec::Piece::kTable), piecesBefore);
    }
}

// Without the shop's library on this machine the user is told it is not installed, not sent
// to check access settings that cannot help.
TEST_F(OrderDownloadTest, AMissingShopLibraryIsSaidNotInstalled) {
    CEOAWModule::SetInstance(std::make_unique<CEOAWModule>(Chaine("/nonexistent/Nubrant.so")));
    COxaImportPiecesUI download(m_app->GetMainWnd());
    EXPECT_FALSE(download.Run());
    EXPECT_NE(std::string(download.LastMessage.c_str())
                  .find("La liaison avec la boutique en ligne n'est pas install\xE9"
                        "e sur ce poste."),
              std::string::npos)
        << download.LastMessage.c_str();
    CEOAWModule::SetInstance(std::make_unique<CEOAWModule>(Chaine(TX_FAKE_NUBRANT)));
}

} // namespace
} // namespace tx::test
