// The purchase price update offered once a goods reception is saved, through the program's
// start: a line bought at another price than its item's asks the question; "&Oui" makes the
// item's purchase price follow the line from the line's date; "&Non" with the supplier box only
// sets the main supplier's price; a reception at the items' own prices asks nothing.
#include "entry/MajTarifsAchatDlg.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tests/entry/EntryFixture.h"

#include <string>

namespace {

using namespace tx::documents;

class PurchasePriceUpdateTest : public tx::test::EntryFixture {
protected:
    // A goods reception from F0001 of two QUINC001, the unit price typed when given.
    void Reception(const char* price) {
        m_app->m_bAskSalesKind = m_app->m_bAskPurchaseKind = false;
        m_app->SetCurrentPurchasePieceKind(uint8_t(kReception));
        ASSERT_TRUE(m_app->OpenSalesPiece(nullptr));
        QApplication::processEvents();
        ChooseParty<CEnteteFrnTabView>("F0001");
        AddLine("QUINC001", "2");
        if (price != nullptr) {
            TypeCell(Grid(), 0, CFactureMsg::kColPrixHT, price);
            Grid().SaveCurrent();
        }
    }
    static double ItemPurchasePrice() {
        CArticle items;
        EXPECT_GE(items.GetEqualCode("QUINC001"), 0);
        return items.Rec().PxAchat();
    }
    // The main supplier link of QUINC001 with F0001, at `price`.
    static void MainSupplierAt(double price) {
        CArtFourn links;
        links.SetRangeArticleFourn("QUINC001", "F0001");
        const bool exists = links.GetFirst() >= 0;
        if (!exists) {
            links.InitBuffer();
            links.Rec().SetCodeArticle("QUINC001");
            links.Rec().SetCodeFournisseur("F0001");
        }
        links.Rec().SetFournPrincipal(1);
        links.Rec().SetPxAchatFourn(price);
        ASSERT_GE(exists ? links.Update(-1) : links.Insert(), 0);
    }
    static double MainSupplierPrice() {
        CArtFourn links;
        links.SetRangeArticleFourn("QUINC001", "F0001");
        return links.GetFirst() >= 0 ? links.Rec().PxAchatFourn() : -1;
    }
    static bool OkEnabled(CWnd& dialog) { return dialog.GetDlgItem(IDOK)->IsWindowEnabled(); }
    static void Click(CWnd& dialog, UINT id) {
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)),
                           LPARAM(dialog.GetDlgItem(int(id))));
    }
};

TEST_F(PurchasePriceUpdateTest, YesMakesTheItemsPurchasePriceFollowTheReception) {
    ASSERT_NE(ItemPurchasePrice(), 7);
    Reception("7");
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "nregistrer");
    script.ExpectDialog(CMajTarifsAchatDlg::kTemplate, [&](CWnd& w) {
        auto& question = dynamic_cast<CMajTarifsAchatDlg&>(w);
        EXPECT_EQ(question.GetDlgItemText(CMajTarifsAchatDlg::kTexte).find("%s"),
                  std::string::npos);
        EXPECT_FALSE(OkEnabled(question));
        EXPECT_EQ(question.GetDlgItem(CMajTarifsAchatDlg::kNon)->SendMessage(BM_GETCHECK), 1)
            << "No is where the question starts";
        EXPECT_EQ(question.GetDlgItem(CMajTarifsAchatDlg::kOui)->SendMessage(BM_GETCHECK), 0);
        Click(question, CMajTarifsAchatDlg::kOui);
        EXPECT_TRUE(OkEnabled(question));
        question.OnOK();
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "1 Fiche(s) Article");
    Command(57603);
    EXPECT_EQ(script.Verify(), "");
    // The line is dated today: the new purchase price applies at once.
    EXPECT_EQ(ItemPurchasePrice(), 7);
}

TEST_F(PurchasePriceUpdateTest, NoWithTheSupplierBoxSetsOnlyTheMainSuppliersPrice) {
    MainSupplierAt(1);
    const double before = ItemPurchasePrice();
    Reception("9");
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "nregistrer");
    script.ExpectDialog(CMajTarifsAchatDlg::kTemplate, [&](CWnd& w) {
        auto& question = dynamic_cast<CMajTarifsAchatDlg&>(w);
        Click(question, CMajTarifsAchatDlg::kNon);
        EXPECT_FALSE(OkEnabled(question));
        Click(question, CMajTarifsAchatDlg::kFournisseur);
        EXPECT_TRUE(OkEnabled(question));
        question.OnOK();
        return IDOK;
    });
    Command(57603);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ItemPurchasePrice(), before);
    EXPECT_EQ(MainSupplierPrice(), 9);
}

TEST_F(PurchasePriceUpdateTest, AReceptionAtTheItemsOwnPricesAsksNothing) {
    Reception(nullptr);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "nregistrer");
    Command(57603);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
