// The sales documents and the customer relations through the program's start: "&Affecter un
// code affaire..." of the sales document lists gives the deal and subject typed in its dialog
// to each selected document and to its sale action (one made when the document has none, the
// one it has updated otherwise), one document showing its own deal and subject at opening; the
// action history opens the document of a sale in its window.
#include "cards/generic/ProgramCards.h"
#include "crm/AffecterAffaireDlg.h"
#include "crm/HistoriqueActions.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Client.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/DocListsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned kInvoicesList = 6217;
constexpr const char* kDealCustomer = "CLI0042";

class DealAssignmentTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode(kDealCustomer);
        customers.Rec().SetHistoriserPieces(1);
        ASSERT_GE(customers.Insert(), 0);
    }
    static std::string Field(const sPieceKey& key, uint32_t offset) {
        CPiece piece;
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        return reinterpret_cast<const char*>(piece.GetBuffer() + offset);
    }
    // The sale actions of the document (not those of its lines), as "deal/subject".
    static std::vector<std::string> SaleActions(const sPieceKey& key) {
        CHistAction actions;
        std::vector<std::string> found;
        for (int32_t pos = actions.GetFirst(); pos >= 0; pos = actions.GetNext()) {
            const auto rec = actions.Rec();
            if (rec.TypeAction() == CHistAction::kVente && rec.Numero() == key.numero &&
                rec.NumLigne() == 0)
                found.push_back(std::string(rec.CodeAffaire().data()) + "/" +
                                std::string(rec.Objet().data()));
        }
        return found;
    }
    static std::function<int(CWnd&)> Types(const char* deal, const char* subject,
                                           std::string* shown = nullptr) {
        return [=](CWnd& dialog) {
            if (shown)
                *shown = dialog.GetDlgItemText(CAffecterAffaireDlg::kCodeAffaire) + "/" +
                         dialog.GetDlgItemText(CAffecterAffaireDlg::kObjet);
            dialog.SetDlgItemText(CAffecterAffaireDlg::kCodeAffaire, deal);
            dialog.SetDlgItemText(CAffecterAffaireDlg::kObjet, subject);
            return IDOK;
        };
    }
};

TEST_F(DealAssignmentTest, SelectedDocumentsAndTheirSaleActionsTakeTheDeal) {
    const sPieceKey first = Make(tx::documents::kFacture, "FA", 1, {3, 3, 2026}, kDealCustomer);
    const sPieceKey second = Make(tx::documents::kFacture, "FA", 2, {4, 3, 2026}, kDealCustomer);
    CDocListView* list = OpenList(kInvoicesList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"FA 1", "FA 2"});
    tx::ui::ModalScript script;
    std::string shown;
    script.ExpectDialog(CAffecterAffaireDlg::kTemplate, Types("AFF1", "Salon 2026", &shown));
    list->SendMessage(WM_COMMAND, CDocListView::ID_ASSIGN_DEAL);
    EXPECT_EQ(script.Verify(), "");
    // Several documents show empty fields.
    EXPECT_EQ(shown, "/");
    for (const sPieceKey& key : {first, second}) {
        EXPECT_EQ(Field(key, 2768), "AFF1");
        EXPECT_EQ(Field(key, 2775), "Salon 2026");
        EXPECT_EQ(SaleActions(key), (std::vector<std::string>{"AFF1/Salon 2026"}));
    }

    // One document shows its own values; an empty deal removes the assignment and its action
    // is updated, not doubled.
    Select(*list, {"FA 1"});
    script.ExpectDialog(CAffecterAffaireDlg::kTemplate, Types("", "Relance", &shown));
    list->SendMessage(WM_COMMAND, CDocListView::ID_ASSIGN_DEAL);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(shown, "AFF1/Salon 2026");
    EXPECT_EQ(Field(first, 2768), "");
    EXPECT_EQ(SaleActions(first), (std::vector<std::string>{"/Relance"}));
    EXPECT_EQ(SaleActions(second), (std::vector<std::string>{"AFF1/Salon 2026"}));
}

// The history of the customer who has an invoice with its sale action.
class SaleHistoryTest : public DealAssignmentTest {
protected:
    void SetUp() override {
        DealAssignmentTest::SetUp();
        invoice = Make(tx::documents::kFacture, "FA", 1, {3, 3, 2026}, kDealCustomer);
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(invoice), 0);
        if (SaleActions(invoice).empty())
            CHistAction().MajHistoPiece(pieces.GetBuffer());
        ASSERT_EQ(SaleActions(invoice).size(), 1u);
    }
    CHistoriqueActions* OpenHistory() {
        CClient customers;
        char code[11] = "CLI0042";
        const int32_t customer = customers.GetEqualKey(code, 0, sizeof code);
        auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(
            m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Fichiers));
        return fichiers == nullptr ? nullptr
                                   : dynamic_cast<CHistoriqueActions*>(tx::cards::OpenViewFromList(
                                         *fichiers, tx::rec::Client::kTable, customer,
                                         RUNTIME_CLASS(CHistoriqueActions)));
    }
    sPieceKey invoice;
};

// A deal and a subject given to a sale's line in the history go to its document too.
TEST_F(SaleHistoryTest, TheDocumentOfALineFollowsItsDealAndSubject) {
    GDataTable deals{int(tx::rec::Affaire::kTable)};
    deals.InitBuffer();
    tx::rec::Affaire(deals.GetBuffer()).SetCodeAffaire("AFF7");
    ASSERT_GE(deals.Insert(), 0);
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    ASSERT_TRUE(grid.SetFocusLine(0));
    ASSERT_TRUE(grid.SetCellText(CCHistoriqueActionsMsg::kVarAffaire, "AFF7"));
    ASSERT_TRUE(grid.SetCellText(CCHistoriqueActionsMsg::kVarObjet, "Chantier du port"));
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(Field(invoice, 2768), "AFF7");
    EXPECT_EQ(Field(invoice, 2775), "Chantier du port");
    EXPECT_EQ(SaleActions(invoice), (std::vector<std::string>{"AFF7/Chantier du port"}));
}

TEST_F(SaleHistoryTest, TheHistoryOpensTheDocumentOfASale) {
    // A document opens once its currency has a rate.
    CSociete company;
    company.ReadSociete();
    ASSERT_GE(
        CHistDev().SetTaux(std::string(company.Rec().CodeDevise()).c_str(), EDate(1, 1, 2020), 1),
        0);
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Grid().SetFocusLine(0));
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kConsulterPiece);
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* entry = child ? dynamic_cast<CFactureDoc*>(child->GetActiveDocument()) : nullptr;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsSamePiece(invoice));
}

} // namespace
