// The promotion card of the program started on the demonstration dossier, opened from the
// promotions list as the menu opens it: its lines checked and saved with it, then pricing a
// document line; its period checked; its kind switching the discount's look; its discount given
// to every line; the right it asks; its copy under a typed code.
#include "cards/commerce/CPromoView.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Promo.h"
#include "documents/CLigne.h"
#include "documents/DocumentEffects.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/PromosRemises.h"
#include "tests/support/ProgramListsTest.h"

#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tx::rec::Promo;
using tx::ui::ModalScript;

constexpr unsigned kPromotionsList = 20191;
enum : UINT {
    kPromoCodeEdit = 25262,
    kPromoLabelEdit = 25264,
    kPromoStartEdit = 25265,
    kPromoEndEdit = 25267
};

class PromotionCardTest : public tx::test::ProgramListsTest {
protected:
    CPromoView* NewPromotion() { return NewCard<CPromoView>(kPromotionsList, Promo::kTable); }
    // A family with one item, for the lines to name.
    static void WriteFamilyItem(const char* family, const char* item) {
        CFamille families;
        families.InitBuffer();
        families.Rec().SetCodeFam(family);
        families.Rec().SetLibFam("Famille en promotion");
        ASSERT_GE(families.Insert(), 0);
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(item);
        items.Rec().SetDesignation("Article en promotion");
        items.Rec().SetCodeFam(family);
        ASSERT_GE(items.Insert(), 0);
    }
    // Types a line of `kind`: its code, then its discount when given; whether it was written.
    static bool AddLine(CPromoView& card, uint8_t kind, const char* code, const char* discount) {
        EGrid& grid = card.Grid(kind);
        if (!grid.OnInsert(-1) || !grid.SetCellText(CPromoView::LineVariable("CodeCible"), code))
            return false;
        if (discount && !grid.SetCellText(CPromoView::LineVariable("Valeur"), discount))
            return false;
        const bool written = grid.SaveCurrent();
        if (!written)
            grid.OnCancel();
        return written;
    }
    static std::vector<std::pair<std::string, double>> StoredLines(const char* promo,
                                                                   uint8_t kind) {
        CPromItem stored;
        kind == 0   ? stored.SetKeyRangeArticles(promo)
        : kind == 1 ? stored.SetKeyRangeFamilles(promo)
                    : stored.SetKeyRangeValeurs(promo);
        std::vector<std::pair<std::string, double>> lines;
        for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext())
            lines.emplace_back(stored.Rec().CodeCible(), stored.Rec().Valeur());
        return lines;
    }
    static std::string ColumnTitle(EGrid& grid) {
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        const auto columns = grid.GetColumns();
        for (size_t i = 0; table && i < columns.size(); ++i)
            if (columns[i] == CPromoView::LineVariable("Valeur"))
                return table->horizontalHeaderItem(int(i))->text().toStdString();
        return std::string();
    }
};

// Lines with a code that is no item or family are refused with the kind's message, an empty code
// without a word; the lines written are stored with the promotion, and a document line of the
// family's item then takes the promotion and the family line's discount.
TEST_F(PromotionCardTest, ThePromotionsLinesAreCheckedStoredAndPriceADocumentLine) {
    WriteFamilyItem("FPROMO", "ART-PROMO");
    CPromoView* card = NewPromotion();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kPromoCodeEdit), "ETE");
    Type(card->GetDlgItem(kPromoLabelEdit), "Soldes d'ete");
    Type(card->GetDlgItem(CPromoView::kDiscount), "10");
    const struct {
        uint8_t kind;
        const char* code;
        const char* box;
        bool written;
    } cases[] = {
        {CPromoView::kItemLines, "NOSUCH", "Code article incorrect", false},
        {CPromoView::kFamilyLines, "NOFAM", "Code famille incorrect", false},
        {CPromoView::kFamilyLines, "", nullptr, false},
        {CPromoView::kFamilyLines, "FPROMO", nullptr, true},
    };
    for (const auto& c : cases) {
        ModalScript script;
        if (c.box)
            script.ExpectMessageBox(IDOK, c.box);
        EXPECT_EQ(AddLine(*card, c.kind, c.code, "15"), c.written) << c.code;
        EXPECT_EQ(script.Verify(), "") << c.code;
    }
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    EXPECT_TRUE(
        (StoredLines("ETE", 1) == std::vector<std::pair<std::string, double>>{{"FPROMO", 15}}));
    EXPECT_TRUE(StoredLines("ETE", 0).empty());

    std::vector<unsigned char> header(tx::rec::Piece::kBufferLength, 0);
    tx::rec::Piece h(header.data());
    h.SetTypePiece(23);
    h.SetCategoriePrix(1);
    h.SetCodeDevise(std::string(AppTables::Get().DeviseDossier().c_str()));
    CLigne lines;
    lines.SetHeader(header.data());
    lines.InitBuffer();
    tx::rec::Ligne l = lines.Rec();
    EDate today;
    today.Today();
    l.SetTypePiece(23);
    l.SetCodeArticle("ART-PROMO");
    l.SetCodeDevise(h.CodeDevise());
    l.SetDateLigne(today);
    l.SetQuantite(1);
    CArticle items;
    const std::string key = std::string("ART-PROMO").append(tx::rec::Article::kCodeWidth - 9, '\0');
    ASSERT_GE(items.GetEqual(0, key.data(), int(key.size())), 0);
    ASSERT_TRUE(DocumentEffects::Get().AppliquePromotion(lines, items.GetBuffer()));
    EXPECT_EQ(std::string(l.CodePromo()), "ETE");
    EXPECT_DOUBLE_EQ(l.TauxRemise(), 15) << "the family line's discount, not the promotion's";

    // A new promotion starts without lines; the stored one, opened again, brings its own back.
    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    EXPECT_EQ(card->Grid(CPromoView::kFamilyLines).GetRowCount(), 0);
    auto* again = StoredCard<CPromoView>(kPromotionsList, Promo::kTable, "ETE");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPosition(), PositionOf(Promo::kTable, "ETE")) << (again == card);
    EXPECT_EQ(again->Grid(CPromoView::kFamilyLines).GetRowCount(), 1) << again->IsModified();
}

// An end date on the start date is accepted, one day before it is refused.
TEST_F(PromotionCardTest, ThePeriodMayNotEndBeforeItStarts) {
    const struct {
        const char* code;
        const char* end;
        bool saved;
    } cases[] = {{"SAMEDAY", "01/03/2026", true}, {"DAYBEFORE", "28/02/2026", false}};
    for (const auto& c : cases) {
        CPromoView* card = NewPromotion();
        ASSERT_NE(card, nullptr);
        EDate today;
        today.Today();
        EXPECT_TRUE(Promo(card->GetRecordBuffer()).DateDebut() == today)
            << "a new one starts today";
        Type(card->GetDlgItem(kPromoCodeEdit), c.code);
        Type(card->GetDlgItem(kPromoStartEdit), "01/03/2026");
        Type(card->GetDlgItem(kPromoEndEdit), c.end);
        EXPECT_EQ(
            Save(*card, c.saved
                            ? std::initializer_list<std::pair<int, const char*>>{}
                            : std::initializer_list<
                                  std::pair<int, const char*>>{{IDOK, "La date de fin est inf"}}),
            "")
            << c.code;
        EXPECT_EQ(card->IsModified(), !c.saved) << c.code;
        EXPECT_EQ(PositionOf(Promo::kTable, c.code) >= 0, c.saved) << c.code;
        card->GetParentFrame()->DestroyWindow();
    }
}

// Choosing a value empties the discount, hides the "%" and takes " (%)" from the line discount's
// titles; choosing the percentage again brings them back. The discount given to every line
// reaches the lines of each list and is offered only with a discount.
TEST_F(PromotionCardTest, TheKindSwitchesTheDiscountsLookAndTheDiscountGoesToEveryLine) {
    WriteFamilyItem("FKIND", "ART-KIND");
    CPromoView* card = NewPromotion();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kPromoCodeEdit), "KIND");
    ASSERT_TRUE(AddLine(*card, CPromoView::kItemLines, "ART-KIND", "3"));
    ASSERT_TRUE(AddLine(*card, CPromoView::kFamilyLines, "FKIND", "4"));
    EXPECT_FALSE(Enabled(*card, CPromoView::kApplyToAll)) << "no discount to give";
    EXPECT_TRUE(ColumnTitle(card->Grid(CPromoView::kFamilyLines)).ends_with(" (%)"));

    Type(card->GetDlgItem(CPromoView::kDiscount), "5");
    Click(card->GetDlgItem(CPromoView::kValue));
    EXPECT_EQ(Promo(card->GetRecordBuffer()).TypePromo(), 1);
    EXPECT_EQ(Promo(card->GetRecordBuffer()).Valeur(), 0);
    EXPECT_FALSE(card->GetDlgItem(CPromoView::kPercentSign)->IsWindowVisible());
    EXPECT_FALSE(ColumnTitle(card->Grid(CPromoView::kItemLines)).ends_with(" (%)"));
    Click(card->GetDlgItem(CPromoView::kPercentage));
    EXPECT_TRUE(card->GetDlgItem(CPromoView::kPercentSign)->IsWindowVisible());
    EXPECT_TRUE(ColumnTitle(card->Grid(CPromoView::kItemLines)).ends_with(" (%)"));
    EXPECT_FALSE(ColumnTitle(card->Grid(CPromoView::kItemLines)).ends_with(" (%) (%)"));

    Type(card->GetDlgItem(CPromoView::kDiscount), "5");
    card->GetDlgItem(kPromoLabelEdit)->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Enabled(*card, CPromoView::kApplyToAll));
    card->SendMessage(WM_COMMAND, CPromoView::kApplyToAll);
    EXPECT_EQ(Save(*card), "");
    EXPECT_TRUE(
        (StoredLines("KIND", 0) == std::vector<std::pair<std::string, double>>{{"ART-KIND", 5}}));
    EXPECT_TRUE(
        (StoredLines("KIND", 1) == std::vector<std::pair<std::string, double>>{{"FKIND", 5}}));
}

// A user without the promotions' right is told so and changes nothing.
TEST_F(PromotionCardTest, AUserWithoutTheRightIsToldAndChangesNothing) {
    LoggedUser user("VENDEUR");
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("VENDEUR", "176"));
    CPromoView* card = NewPromotion();
    ASSERT_NE(card, nullptr);
    ModalScript script;
    script.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
    Click(card->GetDlgItem(CPromoView::kValue));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Promo(card->GetRecordBuffer()).TypePromo(), 0);
    EXPECT_FALSE(card->IsModified());
}

// A promotion duplicated from its list is written under the code typed in the code entry, with
// the source's label, discount and lines; its card opens on the copy.
TEST_F(PromotionCardTest, ADuplicatedPromotionTakesTheTypedCodeAndItsLines) {
    WriteFamilyItem("FNOEL", "ANOEL");
    CPromo promotions;
    promotions.InitBuffer();
    promotions.Rec().SetCodePromo("NOEL");
    promotions.Rec().SetLibelle("Noel");
    promotions.Rec().SetValeur(7);
    ASSERT_GE(promotions.Insert(), 0);
    CPromItem lines;
    for (const auto& [kind, code] : {std::pair<uint8_t, const char*>{0, "ANOEL"}, {1, "FNOEL"}}) {
        lines.InitBuffer();
        lines.Rec().SetCodePromo("NOEL");
        lines.Rec().SetTypeCible(kind);
        lines.Rec().SetCodeCible(code);
        lines.Rec().SetValeur(12);
        ASSERT_GE(lines.Insert(), 0);
    }
    m_list = OpenList(kPromotionsList);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(Promo::kTable, "NOEL")));
    ModalScript script;
    script.ExpectDialog(4059, [](CWnd& dialog) {
        EXPECT_EQ(std::string(dialog.GetWindowText().c_str()), "Dupliquer le code  NOEL");
        dialog.SetDlgItemText(25262, "noel2");
        return IDOK;
    });
    m_list->SendMessage(WM_COMMAND, ID_LIST_DUPLICATE);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    const int32_t copy = PositionOf(Promo::kTable, "NOEL2");
    ASSERT_GE(copy, 0);
    auto* card = dynamic_cast<CPromoView*>(CardBeside(*m_list));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), copy);
    const Promo record(card->GetRecordBuffer());
    EXPECT_EQ(std::string(record.Libelle()), "Noel");
    EXPECT_EQ(record.Valeur(), 7);
    using Lines = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(StoredLines("NOEL2", 0), (Lines{{"ANOEL", 12}}));
    EXPECT_EQ(StoredLines("NOEL2", 1), (Lines{{"FNOEL", 12}}));
    EXPECT_EQ(StoredLines("NOEL", 0), (Lines{{"ANOEL", 12}})) << "the source keeps its lines";
}

} // namespace
