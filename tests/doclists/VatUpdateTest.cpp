// The VAT update of the invoices selected in the sales list, after the dossier was given a new
// rate under a new code and the item moved to it.
#include "doclists/lists/VatUpdate.h"
#include "platform/ui/ModalRunner.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/RecordingCmdUI.h"

#include <QAction>

namespace {

using namespace tx::documents;

constexpr unsigned kVatInvoices = 6217;

class VatUpdateTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode("VIS12");
        items.Rec().SetDesignation("Vis");
        for (int list = 0; list < 5; ++list)
            items.Rec().SetCodeTVA(list, 4);
        ASSERT_GE(items.Insert(), 0);
    }
    // The company's invoice validation option, and its rate of code 4, written into the record
    // the open dossier keeps, as its settings are.
    static void SetCompany(bool validation, double rate4) {
        CSociete* company = AppTables::Get().societe;
        ASSERT_NE(company, nullptr);
        ASSERT_GE(company->ReadSociete(), 0);
        company->Rec().SetValidationFactures(validation ? 1 : 0);
        company->Rec().SetTauxTva4(rate4);
        ASSERT_GE(company->Update(), 0);
    }
    // Invoice FC <number> of 2 screws at 10 under code 1, with the document rates given (codes
    // 1 to 4) and validated or not.
    sPieceKey Invoice(int32_t number, const std::vector<double>& rates, bool validated = false) {
        const sPieceKey key = Make(kFacture, "FC", number, {3, 3, 2026});
        CPiece piece;
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        for (size_t code = 0; code < rates.size(); ++code)
            piece.Rec().SetTauxTVA(int(code + 1), rates[code]);
        piece.Rec().SetValidee(validated ? 1 : 0);
        EXPECT_GE(piece.GDataTable::Update(), 0);
        return key;
    }
    static tx::rec::Piece Read(CPiece& piece, const sPieceKey& key) {
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        return piece.Rec();
    }
    // Whether the navigation panel's link of `id` is enabled now.
    bool PanelOffers(UINT id) {
        CXTPTaskPanel& panel = m_app->GetMainFrame()->GetTaskPanel();
        panel.UpdateLinks();
        const QAction* link = panel.FindLink(id);
        return link != nullptr && link->isEnabled();
    }
    static int CommandState(CDocListView& list) {
        tx::test::RecordingCmdUI state;
        state.m_nID = CDocListView::ID_VAT_UPDATE;
        list.OnCmdMsg(CDocListView::ID_VAT_UPDATE, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.enabled;
    }
};

TEST_F(VatUpdateTest, TheNewRateGoesIntoTheDocumentsThatCanTakeItAndTheOthersAreNamed) {
    SetCompany(true, 8.5);
    const sPieceKey updated = Invoice(1, {20, 10, 5.5});
    const sPieceKey full = Invoice(2, {20, 10, 5.5, 7});
    const sPieceKey validated = Invoice(3, {20, 10, 5.5}, true);
    CDocListView* list = OpenList(kVatInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"FC 3"});
    EXPECT_EQ(CommandState(*list), 0) << "nothing modifiable";
    EXPECT_FALSE(PanelOffers(CDocListView::ID_VAT_UPDATE));
    Select(*list, {"FC 1", "FC 2", "FC 3"});
    EXPECT_EQ(CommandState(*list), 1);
    // The main frame's navigation panel asks the list in front, as its menus do.
    EXPECT_TRUE(PanelOffers(CDocListView::ID_VAT_UPDATE));

    tx::ui::ModalScript script;
    script.ExpectDialog(CDlgMethodeMiseAJourTVA::IDD, IDOK);
    list->SendMessage(WM_COMMAND, CDocListView::ID_VAT_UPDATE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{"La mise-\xE0-jour de la TVA est "
                                                       "impossible pour : \nFC 2\nFC 3"}));
    CPiece piece;
    const tx::rec::Piece after = Read(piece, updated);
    EXPECT_DOUBLE_EQ(after.TauxTVA(4), 8.5);
    EXPECT_DOUBLE_EQ(after.TotalHT(), 20);
    EXPECT_DOUBLE_EQ(after.TotalTVA(), 1.7);
    CLigne& lines = *piece.Lignes();
    piece.SetKeyRangeLignes(true);
    int32_t at = lines.GetFirst();
    while (at >= 0 && lines.Rec().TypeLigne() != CLigne::kArticle)
        at = lines.GetNext();
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.Rec().CodeTVA(), 4);
    for (const sPieceKey& untouched : {full, validated}) {
        EXPECT_DOUBLE_EQ(Read(piece, untouched).TotalTVA(), 4);
        EXPECT_EQ(Read(piece, untouched).TauxTVA(4), untouched.numero == 2 ? 7 : 0);
    }

    // Without the invoice validation option, the command is not offered.
    SetCompany(false, 8.5);
    EXPECT_EQ(CommandState(*list), 0);
}

} // namespace
