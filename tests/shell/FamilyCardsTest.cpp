// The item-family and collection cards of the program started on the demonstration dossier,
// each opened from its list as the menu opens it: a family's coefficients and rounding carried
// over to the sale prices of its items, the checks of its save, and the statistics page that
// shows what the statistics tables hold for the months of the period.
#include "cards/generic/ProgramCards.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CCollectionView.h"
#include "cards/items/CFamilleView.h"
#include "cards/items/CGrilleTarifsView.h"
#include "cards/items/FamilyFormulaPages.h"
#include "cards/items/FamilyPages.h"
#include "cards/items/FamilyRoundingRows.h"
#include "cards/items/ItemPageSheet.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "documents/CLigne.h"
#include "documents/PricingReader.h"
#include "dossier/AppContext.h"
#include "platform/engine/EDate.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/GrillesTarifs.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatCotes.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using tx::cards::items::CFamArrondi;
using tx::cards::items::FamilyRoundingRows;
using tx::rec::Article;
using tx::rec::Famille;
using tx::ui::ModalScript;

constexpr unsigned kItemsList = 5596, kFamiliesList = 5592, kCollectionsList = 20408,
                   kPriceGridsList = 20266;
enum : UINT {
    kFamilyCode = 26991,
    kFamilyLabel = 26993,
    kTtcFlag = 27578,
    kSalesAccountVat0 = 26765,
    kPropagationTemplate = 4073,
    kCoefficientsBox = 29541,
    kCollectionCode = 25262,
    kCollectionLabel = 25264,
    kPurchaseVatTemplate = 28173,
    kPurchaseVatRates = 27138,
    kPurchaseVatCommand = 20779,
    kPriceGridCode = 25262,
    kPriceGridLabel = 25264,
};

class FamilyCardsTest : public tx::test::ProgramListsTest {
protected:
    // A family at coefficient 1.5 and VAT code 1 on every level, with `items` items bought at
    // 10.123.
    static void WriteFamily(const char* code, int items) {
        CFamille families;
        families.InitBuffer();
        Famille f = families.Rec();
        f.SetCodeFam(code);
        f.SetLibFam("Famille d'essai");
        f.SetbCalculTTCAchatCoef(0);
        for (int n = 0; n < 5; ++n) {
            f.SetCoeff(n, 1.5);
            f.SetArrondi(n, 0);
            f.SetCodeTVA(n, 1);
        }
        ASSERT_GE(families.Insert(), 0);
        CArticle articles;
        for (int i = 0; i < items; ++i) {
            articles.InitBuffer();
            Article a = articles.Rec();
            a.SetCode(std::string(code) + "-" + std::to_string(i));
            a.SetDesignation("Article de la famille");
            a.SetCodeFam(code);
            a.SetPxAchat(10.123);
            a.SetPxRevient(10.123);
            for (int n = 0; n < 5; ++n) {
                a.SetCodeTVA(n, 1);
                a.SetCoeff(n, 1.5);
                a.SetArrondi(n, 0);
            }
            a.SetbCalculTTCAchatCoef(0);
            ASSERT_GE(articles.Insert(), 0);
        }
    }
    template <class Card> Card* OpenCard(unsigned list, uint32_t table, int32_t position) {
        m_list = OpenList(list);
        if (!m_list)
            return nullptr;
        auto* masterFiles =
            dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate());
        return dynamic_cast<Card*>(tx::cards::OpenCardFromList(*masterFiles, table, position));
    }
    CFamilleView* FamilyCard(const char* code) {
        return OpenCard<CFamilleView>(kFamiliesList, Famille::kTable,
                                      code ? PositionOf(Famille::kTable, code, 9) : -1);
    }
    static CWnd* PageControl(CFamilleView& card, CFamilleView::Page page, UINT id) {
        card.ShowPage(page);
        QApplication::processEvents();
        tx::parties::RecordPage* shown = card.GetPage(page);
        return shown ? shown->GetDlgItem(int(id)) : nullptr;
    }
    // The rounding page's grid, the page shown.
    static EGrid& RoundingGrid(CFamilleView& card) {
        card.ShowPage(CFamilleView::kRounding);
        QApplication::processEvents();
        return static_cast<CFamArrondi*>(card.GetPage(CFamilleView::kRounding))->Grid();
    }
    // Types `text` in the cell of `column` of level `row` of the rounding grid (a flag's cell
    // takes "1" or "0"), as the user does.
    static void TypeRounding(CFamilleView& card, int row, uint32_t column, const char* text) {
        EGrid& grid = RoundingGrid(card);
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        ASSERT_NE(table, nullptr);
        const std::vector<uint32_t> columns = grid.GetColumns();
        const auto found = std::find(columns.begin(), columns.end(), column);
        ASSERT_NE(found, columns.end()) << "column " << column;
        QTableWidgetItem* cell = table->item(row, int(found - columns.begin()));
        ASSERT_NE(cell, nullptr);
        if (column == FamilyRoundingRows::kRounding)
            cell->setCheckState(std::string(text) == "1" ? Qt::Checked : Qt::Unchecked);
        else
            cell->setText(QString::fromUtf8(text));
        QApplication::processEvents();
    }
    static Article StoredItem(CArticle& items, const std::string& code) {
        const std::string key = code + std::string(Article::kCodeWidth - code.size(), '\0');
        EXPECT_GE(items.GetEqual(0, key.data(), int(key.size())), 0) << code;
        return items.Rec();
    }

    // Quantities with `decimals` decimals and amounts with two, for the time of a test.
    struct QuantityDecimals {
        explicit QuantityDecimals(int decimals) {
            AppContext::Get().precisions.quantite = decimals;
            AppContext::Get().precisions.montant = 2;
        }
        ~QuantityDecimals() { AppContext::Get().precisions = saved; }
        const Precisions saved = AppContext::Get().precisions;
    };
    // The text of the choice of `value` in the list of the column of `variable`.
    static Chaine ChoiceText(const EGrid& grid, uint32_t variable, int32_t value) {
        ChoiceList choices;
        EXPECT_TRUE(grid.GetDropDownList(variable, choices));
        for (const ChoiceList::Item& item : choices.Items())
            if (item.data == value)
                return item.text;
        ADD_FAILURE() << "no choice " << value;
        return Chaine();
    }

    CBrowseViewTarlen* m_list = nullptr;
};

// The coefficient of the first level typed on the rounding page, with the rounding flag or the
// TTC calculation flag, is carried over to the family's items when the user keeps the group
// ticked: their first sale price is the cost price times the coefficient, rounded on the price
// excluding VAT, or on the price including VAT when the level's price is rounded including
// VAT, or worked out from the price including VAT when the family calculates it from the cost.
TEST_F(FamilyCardsTest, CoefficientsAndRoundingPriceTheFamilysItems) {
    const double rate = ArticleSociete::Get().tauxTva[1] / 100;
    ASSERT_GT(rate, 0) << "the demonstration dossier has a rate under VAT code 1";
    struct Case {
        const char* family;
        bool roundIncludingVat, ttcCalculation;
        double ht, ttc, otherLevelHt;
    } cases[] = {
        {"FAMHT", false, false, 20.25, 20.246 * (1 + rate), 15.18},
        {"FAMTTC", true, false, 20.246, std::round(20.246 * (1 + rate) * 100) / 100, 15.18},
        {"FAMCOEF", true, true, 20.246 / (1 + rate), 20.25, 15.1845 / (1 + rate)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        WriteFamily(c.family, 2);
        CFamilleView* card = FamilyCard(c.family);
        ASSERT_NE(card, nullptr);
        TypeRounding(*card, 0, FamilyRoundingRows::kCoefficient, "2");
        if (c.roundIncludingVat && !c.ttcCalculation)
            TypeRounding(*card, 0, FamilyRoundingRows::kRounding, "1");
        if (c.ttcCalculation)
            Click(PageControl(*card, CFamilleView::kRounding, kTtcFlag));
        EXPECT_TRUE(card->IsModified());
        ModalScript script;
        bool coefficientsTicked = false;
        script.ExpectDialog(kPropagationTemplate, [&](CWnd& dialog) {
            CWnd* box = dialog.GetDlgItem(int(kCoefficientsBox));
            coefficientsTicked = box && box->SendMessage(BM_GETCHECK) == 1;
            return IDOK;
        });
        script.ExpectMessageBox(IDOK, "2 Fiche(s) Article modifi");
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_TRUE(coefficientsTicked);
        EXPECT_FALSE(card->IsModified());
        CArticle items;
        for (const char* suffix : {"-0", "-1"}) {
            const Article item = StoredItem(items, std::string(c.family) + suffix);
            EXPECT_DOUBLE_EQ(item.Coeff(0), 2.0);
            EXPECT_NEAR(item.PxVenteHT(0), c.ht, 1e-9);
            EXPECT_NEAR(item.PxVenteTTC(0), c.ttc, 1e-9);
            EXPECT_NEAR(item.PxVenteHT(1), c.otherLevelHt, 1e-9) << "the other levels keep 1.5";
        }
        card->GetParentFrame()->DestroyWindow();
    }
}

// The rounding page's grid has the five price levels, titled by the company's names. The TTC
// calculation flag ticks every level's rounding flag and locks them; unticking it asks whether to
// clear them, and No leaves them ticked but free again. Its menu opens the display properties,
// and the columns are kept for the next card.
TEST_F(FamilyCardsTest, TheRoundingGridHasTheFiveLevelsAndFollowsTheTtcCalculation) {
    WriteFamily("FAMGRD", 0);
    tx::rec::Societe company(AppTables::Get().societe->GetBuffer());
    const char* names[] = {"Public", "Revendeur", "Grossiste", "Export", ""};
    company.SetNomTarif1(names[0]);
    company.SetNomTarif2(names[1]);
    company.SetNomTarif3(names[2]);
    company.SetNomTarif4(names[3]);
    company.SetNomTarif5(names[4]);
    CFamilleView* card = FamilyCard("FAMGRD");
    ASSERT_NE(card, nullptr);
    EGrid& grid = RoundingGrid(*card);
    auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(grid.GetRowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        QTableWidgetItem* heading = table->verticalHeaderItem(row);
        EXPECT_EQ(heading ? heading->text().toStdString() : "", names[row]) << row;
    }
    EXPECT_FALSE(card->IsModified());
    TypeRounding(*card, 3, FamilyRoundingRows::kCoefficient, "2.5");
    EXPECT_TRUE(card->IsModified()) << "a coefficient typed puts the card in edit mode";
    const Famille family(card->GetRecordBuffer());
    EXPECT_DOUBLE_EQ(family.Coeff(3), 2.5);

    auto flags = [&] {
        std::string shown;
        for (int n = 0; n < 5; ++n)
            shown += std::to_string(family.Arrondi(n)) +
                     grid.GetCellText(n, FamilyRoundingRows::kRounding).c_str();
        return shown;
    };
    Click(PageControl(*card, CFamilleView::kRounding, kTtcFlag));
    EXPECT_EQ(flags(), "1111111111");
    TypeRounding(*card, 2, FamilyRoundingRows::kRounding, "0");
    EXPECT_EQ(family.Arrondi(2), 1) << "locked while the family calculates including VAT";
    {
        ModalScript script;
        script.ExpectMessageBox(IDNO, "Souhaitez-vous d");
        Click(PageControl(*card, CFamilleView::kRounding, kTtcFlag));
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(flags(), "1111111111");
    TypeRounding(*card, 2, FamilyRoundingRows::kRounding, "0");
    EXPECT_EQ(flags(), "1111001111");
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "Arrondi TTC du tarif de l'article");
        Click(PageControl(*card, CFamilleView::kRounding, kTtcFlag));
        Click(PageControl(*card, CFamilleView::kRounding, kTtcFlag));
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(flags(), "0000000000");
    EXPECT_EQ(Save(*card), "");
    CFamille families;
    ASSERT_GE(families.GetEqual(0, "FAMGRD\0\0", 9), 0);
    EXPECT_DOUBLE_EQ(families.Rec().Coeff(3), 2.5);

    {
        ModalScript script;
        script.ExpectMenu(CFamArrondi::kProperties)
            .ExpectDialog(UINT(tx::res::ids::kGridProperties), IDCANCEL);
        emit table->customContextMenuRequested(QPoint(5, 5));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    ASSERT_TRUE(grid.RemoveCol(FamilyRoundingRows::kCoefficient));
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    card = FamilyCard("FAMGRD");
    ASSERT_NE(card, nullptr);
    EGrid& again = RoundingGrid(*card);
    EXPECT_FALSE(again.HasCol(FamilyRoundingRows::kCoefficient)) << "the columns kept";
    EXPECT_TRUE(again.HasCol(FamilyRoundingRows::kRounding));
}

// "Annuler" in the question keeps the card modified and writes neither the family nor its
// items; a family without items is saved without a question; the label alone asks nothing.
TEST_F(FamilyCardsTest, CancellingTheQuestionWritesNothingAndAFamilyWithoutItemsIsNotAsked) {
    WriteFamily("FAMANN", 1);
    CFamilleView* card = FamilyCard("FAMANN");
    ASSERT_NE(card, nullptr);
    TypeRounding(*card, 0, FamilyRoundingRows::kCoefficient, "3");
    ModalScript script;
    script.ExpectDialog(kPropagationTemplate, IDCANCEL);
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(card->IsModified());
    CFamille families;
    ASSERT_GE(families.GetEqual(0, "FAMANN\0\0", 9), 0);
    EXPECT_DOUBLE_EQ(families.Rec().Coeff(0), 1.5);
    CArticle items;
    EXPECT_DOUBLE_EQ(StoredItem(items, "FAMANN-0").Coeff(0), 1.5);
    card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);

    Type(card->GetDlgItem(kFamilyLabel), "Autre libelle");
    EXPECT_EQ(Save(*card), "") << "the label is no group of the items";

    WriteFamily("FAMVIDE", 0);
    CFamilleView* empty = FamilyCard("FAMVIDE");
    ASSERT_NE(empty, nullptr);
    TypeRounding(*empty, 0, FamilyRoundingRows::kCoefficient, "4");
    EXPECT_EQ(Save(*empty), "");
    ASSERT_GE(families.GetEqual(0, "FAMVIDE\0", 9), 0);
    EXPECT_DOUBLE_EQ(families.Rec().Coeff(0), 4.0);
}

// A family is refused without a code, with a sale account of the exempt VAT code that does not
// start with two digits, and with a coefficient formula the evaluator cannot read; a new
// family starts from the company's TTC calculation choice; the card offers no delete.
// The general page's check boxes show their whole caption, the longest on the two lines its
// box is drawn for.
TEST_F(FamilyCardsTest, TheGeneralPagesCheckBoxesShowTheirWholeCaption) {
    CFamilleView* card = FamilyCard(nullptr);
    ASSERT_NE(card, nullptr);
    for (const UINT id : {27142u, 27148u, 27149u, 28337u}) {
        CWnd* box = PageControl(*card, CFamilleView::kGeneral, id);
        ASSERT_NE(box, nullptr) << id;
        const auto* button = qobject_cast<const QAbstractButton*>(box->GetWidget());
        ASSERT_NE(button, nullptr) << id;
        EXPECT_LE(button->sizeHint().width(), button->width()) << id;
        const qsizetype lines = button->text().count('\n') + 1;
        EXPECT_LE(lines * button->fontMetrics().lineSpacing(), button->height()) << id;
    }
}

TEST_F(FamilyCardsTest, ANewFamilyIsCheckedBeforeItIsWritten) {
    CFamilleView* card = FamilyCard(nullptr);
    ASSERT_NE(card, nullptr);
    const Famille family(card->GetRecordBuffer());
    EXPECT_EQ(family.bCalculTTCAchatCoef(), ArticleSociete::Get().calculTTCAchatCoef);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(family.Arrondi(n), ArticleSociete::Get().calculTTCAchatCoef);
    CWnd* recomputeCoefficients = PageControl(*card, CFamilleView::kRounding, 25887);
    ASSERT_NE(recomputeCoefficients, nullptr);
    EXPECT_EQ(recomputeCoefficients->SendMessage(BM_GETCHECK), 1) << "a new family's choice";
    Type(card->GetDlgItem(kFamilyLabel), "Nouvelle famille");
    EXPECT_EQ(Save(*card, {{IDOK, "Vous devez saisir un code"}}), "");
    EXPECT_TRUE(card->IsModified());

    Type(card->GetDlgItem(kFamilyCode), "FAMNEW");
    Type(PageControl(*card, CFamilleView::kAccounts, kSalesAccountVat0), "AB12");
    EXPECT_EQ(Save(*card, {{IDCANCEL, "doit commencer par deux chiffres"}}), "");
    EXPECT_LT(PositionOf(Famille::kTable, "FAMNEW", 9), 0);
    Type(PageControl(*card, CFamilleView::kAccounts, kSalesAccountVat0), "707000");

    Famille(card->GetRecordBuffer()).SetFormuleQte("2+3)");
    EXPECT_EQ(Save(*card, {{IDOK, "erreur dans la formule de calcul du coefficient"}}), "");
    EXPECT_LT(PositionOf(Famille::kTable, "FAMNEW", 9), 0);
    Famille(card->GetRecordBuffer()).SetFormuleQte("2*A");
    EXPECT_EQ(Save(*card), "");
    ASSERT_GE(PositionOf(Famille::kTable, "FAMNEW", 9), 0);
    CFamille families;
    ASSERT_GE(families.GetEqual(0, "FAMNEW\0\0", 9), 0);
    EXPECT_EQ(std::string(families.Rec().TexteB(0)), "707000");

    struct EnableProbe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
    } deleteCommand;
    deleteCommand.m_nID = ID_CARD_DELETE;
    EXPECT_TRUE(deleteCommand.DoUpdate(card, FALSE));
    EXPECT_FALSE(deleteCommand.enabled);
}

// The statistics page shows what the family's statistics records hold for the period: the
// stock movements of the current month with the running stock, and the turnover of last month,
// in thousands once "K" is ticked.
TEST_F(FamilyCardsTest, TheStatisticsPageShowsTheFamilysFiguresForThePeriod) {
    WriteFamily("FAMSTAT", 0);
    tx::stats::CStatFamArt stats;
    EDate today;
    today.Today();
    EDate lastMonth = today;
    lastMonth.day = 1;
    lastMonth.SetNbMonths(-1);
    const std::string warehouse(AppTables::Get().DepotDefaut().c_str());
    const auto& layout = stats.Layout();
    ASSERT_TRUE(stats.OpenStat("FAMSTAT", warehouse, today.year, true));
    ASSERT_TRUE(stats.LockStat());
    stats.CumulePaire(layout.entrees, today.month, 10, 100, true);
    stats.CumulePaire(layout.sorties, today.month, 4, 40, true);
    stats.CumulePaire(layout.cdeFourn, today.month, 5, 50, true);
    ASSERT_GE(stats.WriteStat(stats.Position()), 0);
    ASSERT_TRUE(stats.OpenStat("FAMSTAT", warehouse, lastMonth.year, true));
    ASSERT_TRUE(stats.LockStat());
    stats.CumulePaire(layout.ventes, lastMonth.month, 3, 600, true);
    stats.CumuleMois(layout.ventesNetHT, lastMonth.month, 123456.78, 2, true);
    stats.CumuleMois(layout.ventesMarge, lastMonth.month, 2000, 2, true);
    ASSERT_GE(stats.WriteStat(stats.Position()), 0);

    CFamilleView* card = FamilyCard("FAMSTAT");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CFamilleView::kStats);
    QApplication::processEvents();
    auto* page =
        dynamic_cast<tx::cards::items::CardStatsPage*>(card->GetPage(CFamilleView::kStats));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(card->Statistics().statsShown);
    using View = tx::cards::items::CardStatsPage;
    auto& quantities = page->Source(View::kQuantities);
    // Row 13 is the current month, row 14 the total.
    for (long row : {13L, 14L}) {
        EXPECT_DOUBLE_EQ(quantities.Figure(row, 0), 10) << row;
        EXPECT_DOUBLE_EQ(quantities.Figure(row, 1), 4) << row;
        EXPECT_DOUBLE_EQ(quantities.Figure(row, 2), 6) << "stock, row " << row;
        EXPECT_DOUBLE_EQ(quantities.Figure(row, 5), 11) << "virtual stock, row " << row;
    }
    EXPECT_DOUBLE_EQ(quantities.Figure(12, 2), 0) << "no stock before the month";
    EXPECT_DOUBLE_EQ(page->Source(View::kValues).Figure(13, 2), 60);
    auto& turnover = page->Source(View::kTurnover);
    EXPECT_DOUBLE_EQ(turnover.Figure(11, 1), 123456.78) << "last month";
    EXPECT_DOUBLE_EQ(turnover.Figure(11, 0), 3);
    EXPECT_DOUBLE_EQ(turnover.Figure(13, 1), 123456.78) << "total";
    EXPECT_DOUBLE_EQ(turnover.Figure(12, 1), 0) << "nothing sold this month";
    page->SetThousands(true);
    EXPECT_NEAR(turnover.Figure(11, 1), 123.45678, 1e-9);
    EXPECT_DOUBLE_EQ(turnover.Figure(11, 2), 2);
    EXPECT_DOUBLE_EQ(turnover.Figure(11, 0), 3) << "quantities are not in thousands";
    page->SetThousands(false);
    EXPECT_EQ(card->GetPage(CFamilleView::kStockState) != nullptr,
              tx::cards::items::StatsByWarehouse());
}

// A collection is refused without a code and saved with one; its card shows its statistics.
TEST_F(FamilyCardsTest, ACollectionIsSavedWithItsCodeAndShowsItsStatistics) {
    auto* card = OpenCard<CCollectionView>(kCollectionsList, tx::rec::Collection::kTable, -1);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kCollectionLabel), "Printemps");
    EXPECT_EQ(Save(*card, {{IDOK, "Vous devez saisir un code"}}), "");
    Type(card->GetDlgItem(kCollectionCode), "PRIN");
    EXPECT_EQ(Save(*card), "");
    EXPECT_GE(PositionOf(tx::rec::Collection::kTable, "PRIN", 7), 0);
    EXPECT_EQ(card->GetSheet()->GetActiveIndex(), 0);
    EXPECT_TRUE(card->Statistics().statsShown);
}

// A new family or collection begun from its list takes the text searched there as its label and
// the text's first characters as its code, and is being edited; nothing when that code exists.
TEST_F(FamilyCardsTest, ANewFamilyOrCollectionStartsFromTheListsSearchText) {
    WriteFamily("FAMEXIST", 0);
    const struct {
        unsigned list;
        uint32_t table;
        UINT codeId, labelId;
        const char* searched;
        const char* code; // "" with an empty label and no edit mode
    } cases[] = {
        {kFamiliesList, Famille::kTable, kFamilyCode, kFamilyLabel, "Nouvelle famille 1",
         "Nouvelle"},
        {kFamiliesList, Famille::kTable, kFamilyCode, kFamilyLabel, "FAMEXIST et autres", ""},
        {kCollectionsList, tx::rec::Collection::kTable, kCollectionCode, kCollectionLabel,
         "Collection", "Collec"},
    };
    for (const auto& c : cases) {
        m_list = OpenList(c.list);
        ASSERT_NE(m_list, nullptr);
        m_list->SearchBox().SetWindowText(c.searched);
        QApplication::processEvents();
        auto* masterFiles =
            dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate());
        CFichiersView* card = tx::cards::OpenCardFromList(*masterFiles, c.table, -1);
        ASSERT_NE(card, nullptr);
        const bool taken = *c.code != 0;
        EXPECT_EQ(card->GetDlgItem(int(c.codeId))->GetWindowText(), c.code) << c.searched;
        EXPECT_EQ(card->GetDlgItem(int(c.labelId))->GetWindowText(), taken ? c.searched : "");
        EXPECT_EQ(bool(card->IsModified()), taken) << c.searched;
        if (taken) {
            EXPECT_EQ(Save(*card), "");
        }
        EXPECT_EQ(PositionOf(c.table, c.code, c.table == Famille::kTable ? 9 : 7) >= 0, taken);
        m_app->CloseAllDocuments(TRUE);
        QApplication::processEvents();
    }
}

// The purchase VAT of the families selected in their list is asked once, from the first
// family's code, and written into each; "Annuler" writes nothing.
TEST_F(FamilyCardsTest, ThePurchaseVatOfTheSelectedFamilyIsAskedAndWritten) {
    WriteFamily("FAMTVA", 0);
    {
        // A family bought exempt (a new one is bought at its first sales rate).
        CFamille families;
        ASSERT_GE(families.GetEqual(0, "FAMTVA\0\0", 9), 0);
        families.Rec().SetTVAAchat(0);
        ASSERT_GE(families.GDataTable::Update(), 0);
    }
    // The last rate of the dossier's VAT table.
    uint8_t lastRate = 0;
    for (uint8_t k = 1; k < 10; ++k)
        if (ArticleSociete::Get().tauxTva[k] != 0)
            lastRate = k;
    ASSERT_GT(lastRate, 0);
    m_list = OpenList(kFamiliesList);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(Famille::kTable, "FAMTVA", 9)));
    auto purchaseVat = [] {
        CFamille families;
        EXPECT_GE(families.GetEqual(0, "FAMTVA\0\0", 9), 0);
        return families.Rec().TVAAchat();
    };
    for (int answer : {IDCANCEL, IDOK}) {
        ModalScript script;
        std::string shown;
        script.ExpectDialog(kPurchaseVatTemplate, [&](CWnd& dialog) {
            auto* rates =
                qobject_cast<QComboBox*>(dialog.GetDlgItem(kPurchaseVatRates)->GetWidget());
            shown = rates->currentText().toStdString();
            rates->setCurrentIndex(rates->count() - 1);
            return answer;
        });
        m_list->SendMessage(WM_COMMAND, kPurchaseVatCommand);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(shown, "Exo.") << "the family starts exempt";
        EXPECT_EQ(purchaseVat(), answer == IDOK ? lastRate : 0);
    }
}

// A grid typed on its card, its prices rounded including VAT, prices a sale line of its item
// through the line calculator; an unknown item code is refused and its line is not written.
TEST_F(FamilyCardsTest, APriceGridEnteredOnItsCardPricesADocumentLine) {
    WriteFamily("FAMGT", 1);
    ASSERT_DOUBLE_EQ(ArticleSociete::Get().tauxTva[1], 20) << "the rates of the demonstration";
    auto* card = OpenCard<CGrilleTarifsView>(kPriceGridsList, tx::rec::GrilleTarifs::kTable, -1);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kPriceGridCode), "GT1");
    Type(card->GetDlgItem(kPriceGridLabel), "Grille d'essai");
    Click(card->GetDlgItem(CGrilleTarifsView::kIncludingVat));
    EDataTable& lines = card->WorkingLines(CGrilleTarifsView::kItemLines);
    EGrid& grid = card->Grid(CGrilleTarifsView::kItemLines);
    auto column = [](const char* name) { return CGrilleTarifsView::LineVariable(name); };
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Code article incorrect");
        ASSERT_TRUE(grid.OnInsert(-1));
        grid.SetCellText(column("Code"), "NOSUCH");
        EXPECT_FALSE(grid.SaveCurrent());
        EXPECT_EQ(script.Verify(), "");
        grid.OnCancel();
    }
    EXPECT_FALSE(grid.SetCellText(column("PrixHT"), "1"))
        << "the price excluding VAT is worked out";
    ASSERT_TRUE(grid.OnInsert(-1));
    EXPECT_TRUE(grid.SetCellText(column("Code"), "FAMGT-0"));
    EXPECT_TRUE(grid.SetCellText(column("CodeTVA"), ChoiceText(grid, column("CodeTVA"), 1)));
    EXPECT_TRUE(grid.SetCellText(column("PrixTTC"), "12.345"));
    EXPECT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_NEAR(tx::rec::GTArtFam(lines.GetBuffer()).PrixHT(), 10.2875, 1e-9);
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    CGTArtFam stored;
    const std::string key =
        std::string("GT1", 3) + std::string(4, '\0') + '\0' + "FAMGT-0" + std::string(10, '\0');
    ASSERT_GE(stored.GetEqual(0, key.data(), int(key.size())), 0);
    EXPECT_NEAR(stored.Rec().PrixHT(), 10.2875, 1e-9);
    EXPECT_EQ(stored.Rec().ModeRemise(), 1) << "discounts in percent, as a new grid has them";

    std::vector<unsigned char> header(tx::rec::Piece::kBufferLength, 0);
    tx::rec::Piece h(header.data());
    h.SetTypePiece(23);
    h.SetCategoriePrix(1);
    h.SetCodeGrille("GT1");
    h.SetCodeDevise(std::string(AppTables::Get().DeviseDossier().c_str()));
    CLigne documentLines;
    documentLines.SetHeader(header.data());
    documentLines.InitBuffer();
    tx::rec::Ligne l = documentLines.Rec();
    l.SetTypePiece(23);
    l.SetCodeArticle("FAMGT-0");
    l.SetCodeDevise(h.CodeDevise());
    l.SetQuantite(1);
    CArticle items;
    StoredItem(items, "FAMGT-0");
    DossierPricingReader reader;
    documentLines.InitPrixArticle(reader, items, {"FAMGT-0", "FAMGT", "", ""}, true);
    // The grid's price including VAT, rounded; the document rounds its price excluding VAT.
    EXPECT_NEAR(documentLines.Rec().PrixUnitaireTTC(), 12.35, 1e-9);
    EXPECT_NEAR(documentLines.Rec().PrixUnitaireHT(), 10.29, 1e-9);
    EXPECT_EQ(std::string(documentLines.Rec().CodeGrille()), "GT1");
}

// The code column of a price grid's lines is looked up in the program's lists: several items
// picked at once make a line each, one family picked fills the cell typed; the threshold kind
// and the VAT code are chosen in lists, the item's price taken in a check box.
TEST_F(FamilyCardsTest, ThePriceGridsCodesArePickedInTheListsAndItsChoicesAreListed) {
    WriteFamily("FAMLK", 3);
    const QuantityDecimals threeDecimals(3);
    auto* card = OpenCard<CGrilleTarifsView>(kPriceGridsList, tx::rec::GrilleTarifs::kTable, -1);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(kPriceGridCode), "GT2");
    const uint32_t code = CGrilleTarifsView::LineVariable("Code");
    EGrid& items = card->Grid(CGrilleTarifsView::kItemLines);
    EGrid& families = card->Grid(CGrilleTarifsView::kFamilyLines);

    EXPECT_STREQ(ChoiceText(items, CGrilleTarifsView::LineVariable("Base"), 1).c_str(), "C.A.");
    EXPECT_STREQ(ChoiceText(families, CGrilleTarifsView::LineVariable("CodeTVA"), 0).c_str(),
                 "Exo.");

    // Picks the rows of `picked` in the list the lookup opened, the last one current.
    auto pick = [&](EGrid& grid, uint32_t table, std::vector<const char*> picked) {
        ASSERT_TRUE(grid.OpenList(code, "FAMLK"));
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(list, nullptr);
        const int width = table == Article::kTable ? int(Article::kCodeWidth) : 9;
        for (size_t i = 0; i < picked.size(); ++i)
            list->Grid().GotoRow(RowOf(*list, PositionOf(table, picked[i], width)), i == 0);
        list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
    };
    pick(items, Article::kTable, {"FAMLK-0", "FAMLK-2"});
    ASSERT_EQ(items.GetRowCount(), 2);
    EXPECT_STREQ(items.GetCellText(0, code).c_str(), "FAMLK-0");
    EXPECT_STREQ(items.GetCellText(1, code).c_str(), "FAMLK-2");
    EXPECT_TRUE(card->IsModified());
    // A threshold is rounded to the decimals of its kind and shown with the larger of them.
    const uint32_t base = CGrilleTarifsView::LineVariable("Base");
    const uint32_t threshold = CGrilleTarifsView::LineVariable("Seuil");
    ASSERT_TRUE(items.SetFocusLine(0));
    EXPECT_TRUE(items.SetCellText(threshold, "1.125"));
    EXPECT_STREQ(items.GetCellText(0, threshold).c_str(), "1,125");
    ASSERT_TRUE(items.SetFocusLine(1));
    EXPECT_TRUE(items.SetCellText(base, ChoiceText(items, base, 1)));
    EXPECT_TRUE(items.SetCellText(threshold, "2.345"));
    EXPECT_STREQ(items.GetCellText(1, threshold).c_str(), "2,350") << "a turnover";

    pick(families, Famille::kTable, {"FAMLK"});
    EXPECT_TRUE(families.SaveCurrent());
    ASSERT_EQ(families.GetRowCount(), 1);
    EXPECT_STREQ(families.GetCellText(0, code).c_str(), "FAMLK");
    EXPECT_EQ(Save(*card), "");

    CGTArtFam stored;
    stored.SetKeyRangeArticles("GT2");
    std::vector<std::string> codes;
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext())
        codes.emplace_back(stored.Rec().Code());
    EXPECT_EQ(codes, (std::vector<std::string>{"FAMLK-0", "FAMLK-2"}));
    stored.SetKeyRangeFamilles("GT2");
    ASSERT_GE(stored.GetFirst(), 0);
    EXPECT_EQ(std::string(stored.Rec().Code()), "FAMLK");
    EXPECT_EQ(stored.Rec().PrixArticle(), 1) << "a family line without a price takes the item's";
}

// The item lines and the family lines share the card's height below its options, half each,
// however tall the card is made.
TEST_F(FamilyCardsTest, ThePriceGridsTwoGroupsShareItsHeight) {
    auto* card = OpenCard<CGrilleTarifsView>(kPriceGridsList, tx::rec::GrilleTarifs::kTable, -1);
    ASSERT_NE(card, nullptr);
    CWnd* itemZone = card->GetDlgItem(26210);
    CWnd* familyZone = card->GetDlgItem(26744);
    ASSERT_NE(itemZone, nullptr);
    ASSERT_NE(familyZone, nullptr);
    QWidget* form = itemZone->GetWidget()->parentWidget();
    const QSize start = form->size();
    const int top = itemZone->GetWidget()->geometry().top();
    const int gap =
        familyZone->GetWidget()->geometry().top() - itemZone->GetWidget()->geometry().bottom();
    const int margin = start.height() - familyZone->GetWidget()->geometry().bottom();
    for (int added : {301, 640, 0}) {
        form->resize(start.width(), start.height() + added);
        QApplication::processEvents();
        const QRect items = itemZone->GetWidget()->geometry();
        const QRect families = familyZone->GetWidget()->geometry();
        EXPECT_LE(std::abs(items.height() - families.height()), 1) << "added " << added;
        EXPECT_EQ(items.top(), top) << "added " << added;
        EXPECT_EQ(families.top() - items.bottom(), gap) << "added " << added;
        EXPECT_EQ(form->height() - families.bottom(), margin) << "added " << added;
    }
}

// The headings of a price grid's lines offer their display properties; the columns each grid
// shows are kept, apart, for the next card.
TEST_F(FamilyCardsTest, ThePriceGridsColumnsAreChosenAndKept) {
    auto* card = OpenCard<CGrilleTarifsView>(kPriceGridsList, tx::rec::GrilleTarifs::kTable, -1);
    ASSERT_NE(card, nullptr);
    for (auto [kind, command] : {std::pair{CGrilleTarifsView::kItemLines, 20267u},
                                 {CGrilleTarifsView::kFamilyLines, 20268u}}) {
        auto* table = qobject_cast<QTableWidget*>(card->Grid(kind).GetWidget());
        ASSERT_NE(table, nullptr);
        ModalScript script;
        script.ExpectMenu(command).ExpectDialog(UINT(tx::res::ids::kGridProperties), IDCANCEL);
        emit table->horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "") << command;
    }
    const uint32_t base = CGrilleTarifsView::LineVariable("Base");
    ASSERT_TRUE(card->Grid(CGrilleTarifsView::kItemLines).RemoveCol(base));
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    card = OpenCard<CGrilleTarifsView>(kPriceGridsList, tx::rec::GrilleTarifs::kTable, -1);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->Grid(CGrilleTarifsView::kItemLines).HasCol(base));
    EXPECT_TRUE(card->Grid(CGrilleTarifsView::kFamilyLines).HasCol(base));
}

// The analytic breakdown of a family's accounts is offered only while the accounting link is on
// and the dossier transfers its analytic breakdown by item family; then each side shows the
// lookups of its own mode, purchases by grid, sales by post, and each axis lists its own grids
// of the accounting dossier.
TEST_F(FamilyCardsTest, TheAnalyticBreakdownFollowsTheLinkAndTheTransferChoice) {
    WriteFamily("FAMAN", 0);
    const std::string accounting = std::string(ESchema::Current()->GetPath(0).c_str()) + "/compta";
    std::filesystem::create_directories(accounting);
    ESchema::Current()->InsertPath(1, accounting.c_str());
    {
        GDataTable grids(int(tx::rec::Grilles::kTable), nullptr, 1, 0, false);
        for (int axis = 1; axis <= 3; ++axis) {
            grids.InitBuffer();
            tx::rec::Grilles g(grids.GetBuffer());
            g.SetCodeGrille("AXE" + std::to_string(axis));
            axis == 1 ? g.SetOption1(1) : axis == 2 ? g.SetOption2(1) : g.SetOption3(1);
            ASSERT_GE(grids.Insert(), 0);
        }
    }
    // The grids a lookup of the page lists.
    auto listed = [](CWnd* lookup) {
        std::vector<std::string> codes;
        auto* edit = dynamic_cast<GEditCombo*>(lookup);
        EDataTable* table = edit ? edit->GetTable() : nullptr;
        for (int32_t pos = table ? table->GetFirst() : -1; pos >= 0; pos = table->GetNext())
            codes.emplace_back(tx::rec::Grilles(table->GetBuffer()).CodeGrille());
        return codes;
    };
    {
        CFamille families;
        ASSERT_GE(families.GetEqual(0, "FAMAN\0\0\0", 9), 0);
        families.Rec().SetModeAnalytiqueAchat(1);
        ASSERT_GE(families.Update(), 0);
    }
    tx::rec::Societe company(AppTables::Get().societe->GetBuffer());
    const uint8_t byThirdParties = company.TransfertAnalytiqueTiers();
    enum : UINT {
        kSales = 27001,
        kPurchases = 27003,
        kByPost = 25609,
        kPost1 = 25800,
        kGrid1 = 25802,
        kGrid2 = 25804
    };
    const struct {
        int link;
        uint8_t byThirdParties;
        bool offered;
    } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}};
    for (const auto& c : cases) {
        AppContext::Get().LienCompta = c.link;
        company.SetTransfertAnalytiqueTiers(c.byThirdParties);
        CFamilleView* card = FamilyCard("FAMAN");
        ASSERT_NE(card, nullptr);
        auto enabled = [&](UINT id) {
            CWnd* control = PageControl(*card, CFamilleView::kAccounts, id);
            return control && control->GetWidget()->isEnabled();
        };
        EXPECT_EQ(enabled(kByPost), c.offered) << c.link << int(c.byThirdParties);
        EXPECT_EQ(enabled(kPost1), c.offered);
        EXPECT_FALSE(enabled(kGrid1));
        Click(PageControl(*card, CFamilleView::kAccounts, kPurchases));
        EXPECT_EQ(enabled(kGrid1), c.offered);
        EXPECT_FALSE(enabled(kPost1));
        if (c.offered) {
            EXPECT_EQ(listed(PageControl(*card, CFamilleView::kAccounts, kGrid1)),
                      std::vector<std::string>{"AXE1"});
            EXPECT_EQ(listed(PageControl(*card, CFamilleView::kAccounts, kGrid2)),
                      std::vector<std::string>{"AXE2"});
        }
        Click(PageControl(*card, CFamilleView::kAccounts, kSales));
        EXPECT_FALSE(card->IsModified()) << "switching sides changes nothing";
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    AppContext::Get().LienCompta = 0;
    company.SetTransfertAnalytiqueTiers(byThirdParties);
}

// The item card's statistics page shows the item's own records: an inventory of last year
// carried into the period, the entries of this month and the running stock.
TEST_F(FamilyCardsTest, TheItemStatisticsPageShowsTheItemsRecords) {
    WriteFamily("FAMART", 1);
    EDate today;
    today.Today();
    const std::string warehouse(AppTables::Get().DepotDefaut().c_str());
    tx::stats::CStatArt stats(0, false);
    tx::stats::CStatAnnee& years = stats;
    const auto& layout = stats.Layout();
    ASSERT_TRUE(years.OpenStat("FAMART-0", warehouse, today.year - 1, true));
    ASSERT_TRUE(stats.LockStat());
    stats.CumulePaire(layout.entrees, 1, 7, 70, true);
    ASSERT_GE(stats.WriteStat(stats.Position()), 0);
    ASSERT_TRUE(years.OpenStat("FAMART-0", warehouse, today.year, true));
    ASSERT_TRUE(stats.LockStat());
    stats.CumulePaire(layout.entrees, today.month, 3, 30, true);
    ASSERT_GE(stats.WriteStat(stats.Position()), 0);

    auto* card = OpenCard<CArticleView>(kItemsList, Article::kTable,
                                        PositionOf(Article::kTable, "FAMART-0", 17));
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(card->Sheet()->GetPageIndex(&card->StatsPage()));
    QApplication::processEvents();
    auto& quantities = card->StatsPage().Source(tx::cards::items::CardStatsPage::kQuantities);
    // January of last year is before the twelve months: it is carried forward.
    EXPECT_DOUBLE_EQ(quantities.Figure(1, 0), 7) << "carried forward";
    EXPECT_DOUBLE_EQ(quantities.Figure(13, 0), 3) << "this month";
    EXPECT_DOUBLE_EQ(quantities.Figure(13, 2), 10) << "running stock";
    EXPECT_DOUBLE_EQ(quantities.Figure(14, 2), 10) << "total";
    EXPECT_TRUE(card->StatsPage().IsViewComboShown());
}

// The family's formula pages: the landed-cost formula its items take, chosen and typed after
// the page showed the family, puts the card in edit mode and is kept; the coefficient formula
// is tried on test values (1 each on a new page) that are never stored.
TEST_F(FamilyCardsTest, TheFamilysFormulasAreKeptAndTriedOnTestValues) {
    using tx::cards::items::CFamFormulaEditor;
    using tx::cards::items::CFamFraisApproche;
    using tx::cards::items::FormulaPad;
    WriteFamily("FAMFORM", 0);
    CFamilleView* card = FamilyCard("FAMFORM");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CFamilleView::kLandedCost);
    auto* costs = dynamic_cast<CFamFraisApproche*>(card->GetPage(CFamilleView::kLandedCost));
    ASSERT_NE(costs, nullptr);
    EXPECT_FALSE(card->IsModified()) << "showing the formula changes nothing";
    costs->Operator(0).SetCurSel(2);
    costs->Operator(0).OnSelChange();
    EXPECT_TRUE(card->IsModified());
    Type(&costs->Operand(0), "1,2");

    card->ShowPage(CFamilleView::kFormula);
    auto* formula = dynamic_cast<CFamFormulaEditor*>(card->GetPage(CFamilleView::kFormula));
    ASSERT_NE(formula, nullptr);
    FormulaPad& pad = formula->Pad();
    Type(&pad.Formula(), "A*B*C");
    EXPECT_EQ(pad.Message(), Chaine("1.0000"));
    Type(&pad.Variable(0), "2,5");
    EXPECT_EQ(pad.Message(), Chaine("2.5000"));
    // The caret was after C when the focus left the formula: "+" and "2" go there.
    Click(formula->GetDlgItem(27446));
    Click(formula->GetDlgItem(FormulaPad::kFirstDigit + 2));
    EXPECT_EQ(Famille(card->GetRecordBuffer()).FormuleQte(), "A*B*C+2");
    EXPECT_EQ(pad.Message(), Chaine("4.5000"));

    ModalScript script;
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(card->IsModified());
    CFamille families;
    const std::string key = std::string("FAMFORM") + std::string(Famille::kCodeFamWidth - 7, '\0');
    ASSERT_GE(families.GetEqual(0, key.data(), int(key.size())), 0);
    const Famille stored = families.Rec();
    EXPECT_EQ(stored.Operateur(0), 2);
    EXPECT_DOUBLE_EQ(stored.Operande(0), 1.2);
    EXPECT_EQ(stored.FormuleQte(), "A*B*C+2");
    card->GetParentFrame()->DestroyWindow();

    // Opened again, the operator shown is the family's, the test values are 1 again.
    card = FamilyCard("FAMFORM");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CFamilleView::kLandedCost);
    costs = dynamic_cast<CFamFraisApproche*>(card->GetPage(CFamilleView::kLandedCost));
    ASSERT_NE(costs, nullptr);
    EXPECT_EQ(costs->Operator(0).GetCurSel(), 2);
    card->ShowPage(CFamilleView::kFormula);
    formula = dynamic_cast<CFamFormulaEditor*>(card->GetPage(CFamilleView::kFormula));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->Pad().Message(), Chaine("3.0000"));
}

} // namespace
