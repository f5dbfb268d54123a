// The sales history by item over the program's own start, from the "&Impressions" menu: the
// invoice (or delivery-note) lines of the period, item by item in the order chosen, each group
// with the totals its lines give.
#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/LigneComp.h"
#include "documents/CPiece.h"
#include "print/framework/lists/ItemHistory.h"
#include "print/options/RangeValuesPages.h"
#include "tables/base/TextesCles.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tx::print;
using namespace tx::test;
using namespace tx::documents;
using tx::ui::ModalScript;

constexpr UINT kItemHistory = 6160, kItemDeliveryHistory = 20784, kItemPurchaseHistory = 20087,
               kItemReceptionHistory = 20786;
constexpr const char* kItemHistoryTitle = "Historique des ventes par article";
constexpr uint32_t kDesignationRubric = 1122, kFamilyRubric = 1124, kBarcodeRubric = 13846;

class ItemHistoryPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        for (const auto& [code, name] : {std::pair{"F1", "Farines"}, {"F2", "Condiments"}})
            Write(tx::rec::Famille::kTable, [&](unsigned char* buffer) {
                tx::rec::Famille family(buffer);
                family.SetCodeFam(code);
                family.SetLibFam(name);
            });
        for (const auto& [code, name, family] :
             {std::tuple{"A", "Farine", "F1"}, {"B", "Sel", "F2"}, {"C", "Seigle", "F1"}})
            Write(tx::rec::Article::kTable, [&](unsigned char* buffer) {
                tx::rec::Article item(buffer);
                item.SetCode(code);
                item.SetDesignation(name);
                item.SetCodeFam(family);
            });
        // February's invoices, one of April and a delivery note of February.
        At({2, 2, 2026}, kFacture, "FC", 1, {{"A", "Farine", 10, 2.5, 1}, {"B", "Sel", 4, 1, 2}});
        At({5, 2, 2026}, kFacture, "FC", 2, {{"C", "Seigle", 7, 3, 1}});
        At({10, 2, 2026}, kFacture, "FC", 3, {{"A", "Farine", 3, 2, 1}});
        At({10, 4, 2026}, kFacture, "FC", 4, {{"A", "Farine", 999, 1, 1}});
        At({6, 2, 2026}, kBonLivraison, "BL", 5, {{"B", "Sel", 777, 1, 2}});
    }
    void At(EDate date, int kind, const char* prefix, int32_t number,
            const std::vector<LineSpec>& lines) {
        m_date = date;
        Document(kind, prefix, number, lines);
    }
    // The history of `command` printed to its PDF over February 2026, `act` choosing in its
    // dialog; the PDF's text.
    std::string History(UINT command, const std::string& pdf,
                        std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintOverPeriod(command, pdf, "2026-02-01", "2026-02-28", std::move(act));
    }
};

TEST_F(ItemHistoryPrintTest, EachItemsInvoiceLinesOfThePeriodWithTheItemsTotals) {
    const std::string text = History(kItemHistory, kItemHistoryTitle, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kItemHistoryTitle);
        CWnd& general = ShowPage(dialog, 0);
        auto* asSuch =
            dynamic_cast<CButton*>(general.GetDlgItem(COptionPeriodeHistArt::IDC_KITS_AS_SUCH));
        ASSERT_NE(asSuch, nullptr);
        EXPECT_EQ(asSuch->GetCheck(), 1);
    });
    ASSERT_FALSE(text.empty());
    // Neither April's invoice nor the delivery note is an invoice line of February.
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
    EXPECT_EQ(text.find("777"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Code : A"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"02/02/2026", "FC", "Farine", Amount(25)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"10/02/2026", "FC", "Farine", Amount(6)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "13", Amount(31)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "B", "4", Amount(4)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "C", "7", Amount(21)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(56)}), 1u) << text;
    // By item code, each item's lines by date.
    EXPECT_LT(text.find("02/02/2026"), text.find("10/02/2026")) << text;
    EXPECT_LT(text.find("Code : A"), text.find("Code : B")) << text;
    EXPECT_LT(text.find("Code : B"), text.find("Code : C")) << text;
}

TEST_F(ItemHistoryPrintTest, TheDeliveryNoteHistoryListsOnlyDeliveryNoteLines) {
    const std::string text =
        History(kItemDeliveryHistory, "Historique des bons de livraisons par article");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"06/02/2026", "BL", "Sel", Amount(777)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "B", Amount(777)}), 1u) << text;
    EXPECT_EQ(text.find("Farine"), std::string::npos) << text;
}

TEST_F(ItemHistoryPrintTest, ByFamilyEachFamilyClosesWithItsTotalWithoutQuantity) {
    const std::string text = History(kItemHistory, kItemHistoryTitle,
                                     [](CPrintDlg& dialog) { ChooseOrder(dialog, kFamilyRubric); });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Total famille", "F1", "Farines", Amount(52)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total famille", "F2", "Condiments", Amount(4)}), 1u) << text;
    // The families keep no quantity in their totals; the items do.
    EXPECT_EQ(LinesWith(text, {"Total famille", "F1", "20"}), 0u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "C", "7", Amount(21)}), 1u) << text;
    // F1's items (A and C) before F2's (B).
    EXPECT_LT(text.find("Seigle"), text.find("Total famille")) << text;
    EXPECT_LT(text.find("F1"), text.find("F2")) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(56)}), 1u) << text;
}

TEST_F(ItemHistoryPrintTest, AnOtherOrderClosesEachValueWithItsTitledTotal) {
    const std::string text = History(kItemHistory, kItemHistoryTitle, [](CPrintDlg& dialog) {
        ChooseOrder(dialog, kDesignationRubric);
        CWnd& items = ShowPage(dialog, 1);
        TypeText(items, 25079, "A");
        TypeText(items, 25080, "B");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Total", "D\xC3\xA9signation : Farine", "13", Amount(31)}), 1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Total", "D\xC3\xA9signation : Sel", "4", Amount(4)}), 1u) << text;
    // C is out of the items chosen; "Farine" sorts before "Sel".
    EXPECT_EQ(text.find("Seigle"), std::string::npos) << text;
    EXPECT_LT(text.find("D\xC3\xA9signation : Farine"), text.find("D\xC3\xA9signation : Sel"))
        << text;
    EXPECT_EQ(text.find("Total article"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(35)}), 1u) << text;
}

TEST_F(ItemHistoryPrintTest, ByBarcodeItemsWithoutOneAreLeftOut) {
    EDataTable items{int(tx::rec::Article::kTable)};
    const std::string code = "A";
    ASSERT_GE(items.GetEqual(0, KeyText(code, 17).data(), 17), 0);
    tx::rec::Article(items.GetBuffer()).SetCodeBarre("3012345678901");
    ASSERT_GE(items.Update(), 0);
    const std::string text = History(kItemHistory, kItemHistoryTitle, [](CPrintDlg& dialog) {
        ChooseOrder(dialog, kBarcodeRubric);
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Total", "CodeBarre : 3012345678901", "13", Amount(31)}), 1u)
        << text;
    EXPECT_EQ(text.find("Sel"), std::string::npos) << text;
    EXPECT_EQ(text.find("Seigle"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(31)}), 1u) << text;
}

TEST_F(ItemHistoryPrintTest, WithoutTheDetailOnlyTitlesAndTotalsArePrinted) {
    const std::string text = History(kItemHistory, kItemHistoryTitle, [](CPrintDlg& dialog) {
        Click(ShowPage(dialog, 0), COptionPeriodeHistArt::IDC_NO_DETAIL);
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("02/02/2026"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "13", Amount(31)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(56)}), 1u) << text;
}

TEST_F(ItemHistoryPrintTest, KitsByComponentsListTheirComponentsLinesUnderTheComponents) {
    // Kit K holds two A; its invoice line of one kit at 10 has a component line that lost its
    // quantity and price.
    Write(tx::rec::Article::kTable, [](unsigned char* buffer) {
        tx::rec::Article kit(buffer);
        kit.SetCode("K");
        kit.SetDesignation("Coffret");
        kit.SetCodeFam("F2");
        kit.SetTypeArticle(1);
    });
    Write(tx::rec::Composant::kTable, [](unsigned char* buffer) {
        tx::rec::Composant component(buffer);
        component.SetCodeArticleCompose("K");
        component.SetCodeArticle("A");
        component.SetQuantite(2);
        for (int list = 0; list < tx::rec::Composant::kPctPrixCount; ++list)
            component.SetPctPrix(list, 100);
    });
    At({12, 2, 2026}, kFacture, "FC", 6, {{"K", "Coffret", 1, 10, 1}});
    const int32_t componentLine = Write(tx::rec::LigneComp::kTable, [](unsigned char* buffer) {
        tx::rec::LigneComp component(buffer);
        component.SetTypePiece(kFacture);
        component.SetPrefixe("FC");
        component.SetNumero(6);
        component.SetNumLigne(1);
        component.SetOrdre(CLigne::kOrdreMax);
        component.SetNumComposant(1);
        component.SetCodeArticle("A");
        component.SetDateLigne(EDate(12, 2, 2026));
    });
    ASSERT_GE(componentLine, 0);

    std::string text = History(kItemHistory, kItemHistoryTitle, [](CPrintDlg& dialog) {
        Click(ShowPage(dialog, 0), COptionPeriodeHistArt::IDC_KITS_BY_COMPONENTS);
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"12/02/2026", "FC", "A", "Composant", "2", Amount(20)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "15", Amount(51)}), 1u) << text;
    EXPECT_EQ(text.find("Coffret"), std::string::npos) << text;
    // The component line agrees with its kit line again.
    EDataTable components{int(tx::rec::LigneComp::kTable)};
    ASSERT_GE(components.RePos(componentLine), 0);
    EXPECT_EQ(tx::rec::LigneComp(components.GetBuffer()).Quantite(), 2);
    EXPECT_EQ(tx::rec::LigneComp(components.GetBuffer()).PrixUnitaireHT(), 10);

    // Listed as themselves, kits show their own lines and no component.
    text = History(kItemHistory, kItemHistoryTitle);
    EXPECT_EQ(LinesWith(text, {"Total article", "K", "1", Amount(10)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "13", Amount(31)}), 1u) << text;
    EXPECT_EQ(text.find("Composant"), std::string::npos) << text;
}

TEST_F(ItemHistoryPrintTest, OutsideTheDossiersCurrencyEachCurrencyClosesOnItsOwnPage) {
    Write(tx::rec::Devises::kTable,
          [](unsigned char* buffer) { tx::rec::Devises(buffer).SetCode("USD"); });
    m_date = {20, 2, 2026};
    CPiece pieces;
    ASSERT_GE(pieces.GetEqualPiece(Document(kFacture, "FC", 7, {{"B", "Sel", 5, 3, 2}})), 0);
    pieces.SetKeyRangeLignes(false);
    CLigne& lines = *pieces.Lignes();
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        lines.Rec().SetCodeDevise("USD");
        ASSERT_GE(lines.GDataTable::Update(), 0);
    }
    ERegValue(ERegKey(kRegAppUser, "Impression Historique des ventes par article"), "DeviseLocale")
        .SetBool(false);
    const std::string text = History(kItemHistory, kItemHistoryTitle);
    ASSERT_FALSE(text.empty());
    // The dossier's lines, then the dollars' on a page of their own, each with its own total.
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(56)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "B", "4", Amount(4)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "B", "5", Amount(15)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", "USD", Amount(15)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Page 2"}), 1u) << text;
    EXPECT_LT(text.find(Amount(56)), text.find("USD")) << text;
}

TEST_F(ItemHistoryPrintTest, EachItemsPurchaseLinesOfTheKindAskedFor) {
    At({3, 2, 2026}, kFactureFournisseur, "FF", 11, {{"B", "Sel", 50, 0.4, 2}});
    At({4, 2, 2026}, kFactureFournisseur, "FF", 12, {{"A", "Farine", 100, 1.2, 1}});
    At({9, 2, 2026}, kFactureFournisseur, "FF", 13, {{"A", "Farine", 40, 1.25, 1}});
    At({7, 2, 2026}, kReception, "BR", 14, {{"A", "Farine", 333, 1, 1}});
    std::string text = History(kItemPurchaseHistory, "Historique des achats par article");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("333"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"04/02/2026", "FF", "Farine", Amount(120)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "140", Amount(170)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "B", "50", Amount(20)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(190)}), 1u) << text;
    // Sales are no purchases.
    EXPECT_EQ(text.find("Seigle"), std::string::npos) << text;

    text = History(kItemReceptionHistory, "Historique des bons de r\xC3\xA9"
                                          "ceptions par article");
    EXPECT_EQ(LinesWith(text, {"07/02/2026", "BR", "Farine", Amount(333)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(333)}), 1u) << text;
    EXPECT_EQ(text.find("FF"), std::string::npos) << text;

    // Another order closes each value with its titled total, and titles no group.
    text = History(kItemPurchaseHistory, "Historique des achats par article",
                   [](CPrintDlg& dialog) { ChooseOrder(dialog, kDesignationRubric); });
    EXPECT_EQ(LinesWith(text, {"Total", "D\xC3\xA9signation : Farine", "140", Amount(170)}), 1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Total", "D\xC3\xA9signation : Sel", "50", Amount(20)}), 1u) << text;
    EXPECT_EQ(text.find("Total article"), std::string::npos) << text;
}

// In a dossier of ranges the generic items page follows the items page and bounds the items of
// the history by generic item and by range value; an item of none lies below every lower bound.
TEST_F(ItemHistoryPrintTest, TheGenericItemsPageBoundsTheItemsByGenericItemAndRangeValue) {
    Ranges(1, {"PULLOVR", "TSHIRTS"},
           {{tx::rec::Gamme1::kTable, "S"}, {tx::rec::Gamme1::kTable, "M"}});
    // A is a small pullover, B a medium tee-shirt, C of no generic item.
    MakeVariant("A", "PULLOVR", "S");
    MakeVariant("B", "TSHIRTS", "M");
    using P = COptionArticleGenerique;
    const auto printed = [this](std::vector<std::pair<UINT, const char*>> bounds) {
        const std::string text =
            History(kItemHistory, kItemHistoryTitle, [&bounds](CPrintDlg& dialog) {
                CWnd& page = ShowPage(dialog, 2);
                EXPECT_NE(dynamic_cast<P*>(&page), nullptr);
                for (const auto& [edit, bound] : bounds)
                    TypeText(page, int(edit), bound);
            });
        std::string found;
        for (const char* item : {"A", "B", "C"})
            if (LinesWith(text, {std::string("Code : ") + item}) != 0)
                found += item;
        return found;
    };
    EXPECT_EQ(printed({}), "ABC");
    EXPECT_EQ(printed({{P::IDC_MASTER_FROM, "TSHIRTS"}}), "B");
    EXPECT_EQ(printed({{P::IDC_FROM1, "S"}, {P::IDC_TO1, "S"}}), "A");
}

TEST_F(ItemHistoryPrintTest, APeriodWithoutSalesPrintsNothing) {
    KeepPeriod("Impression Historique des ventes par article", "2025-01-01", "2025-01-31");
    ModalScript script;
    ToPdf(script);
    RunMenu(kItemHistory);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(kItemHistoryTitle) + ".pdf")));
}

} // namespace
