// The item card of the program started on the demonstration dossier, opened from the items
// list: its price rules as the user changes a price, its saving and its refusals.
#include "cards/generic/ProgramCards.h"
#include "cards/items/CArtComplement.h"
#include "cards/items/CArtComposants.h"
#include "cards/items/CArtComptes.h"
#include "cards/items/CArtDesc.h"
#include "cards/items/CArtDivers.h"
#include "cards/items/CArtFormuleCalcul.h"
#include "cards/items/CArtFrn.h"
#include "cards/items/CArtInfos.h"
#include "cards/items/CArtNouveauxTarifs.h"
#include "cards/items/CArtPageLies.h"
#include "cards/items/CArtQteInitiale.h"
#include "cards/items/CArtTarifs.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CDlgFraisApproche.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/parties/ReferenceCard.h"
#include "core/Cp1252.h"
#include "dictionary/rec/ArtInventaire.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Societe.h"
#include "lists/grid/EGridPropSheet.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNewPreferences.h"
#include "preferences/PrefArticles.h"
#include "resources/StringIds.h"
#include "shell/app/PieceWindows.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/stats/CStatArt.h"
#include "tests/shell/PreferencesAppTest.h"
#include "tests/shell/Warehouses.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/bound/EButton.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/SyncButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using tx::cards::items::CArtTarifs;
using tx::cards::items::PriceSetPage;
using tx::rec::Article;
using tx::ui::ModalScript;

constexpr unsigned kItemsList = 5596;
constexpr UINT kItemCode = 25113, kFamily = 25115, kDesignation = 25114, kInitialQuantity = 25431;
constexpr uint8_t kStockEntry = 13;

class ItemCardTest : public tx::test::ProgramListsTest {
protected:
    // A family whose settings a new item may take: coefficients 2 and 2.5 on the first two
    // levels, 1.5 on the others, every level at VAT code 2 (10 %).
    static void WriteFamily() {
        CFamille families;
        families.InitBuffer();
        tx::rec::Famille f = families.Rec();
        f.SetCodeFam("REMIS");
        f.SetLibFam("Remise en forme");
        for (int n = 0; n < 5; ++n) {
            f.SetCoeff(n, n == 0 ? 2.0 : n == 1 ? 2.5 : 1.5);
            f.SetCodeTVA(n, 2);
        }
        ASSERT_GE(families.Insert(), 0);
    }
    // The card of item `code` beside the items list, or of a new item when `code` is null.
    CArticleView* Card(const char* code) {
        m_list = OpenList(kItemsList);
        if (!m_list)
            return nullptr;
        const int32_t position = code ? PositionOf(Article::kTable, code, 17) : -1;
        auto* masterFiles =
            dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate());
        return dynamic_cast<CArticleView*>(
            tx::cards::OpenCardFromList(*masterFiles, Article::kTable, position));
    }
    static EEdit& Head(CArticleView& card, UINT id) {
        return *dynamic_cast<EEdit*>(card.GetDlgItem(int(id)));
    }
    // Types `text` into `edit` as the keyboard does, then leaves the field.
    static void Enter(EEdit& edit, const char* text) {
        auto* line = qobject_cast<QLineEdit*>(edit.GetWidget());
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        edit.ValidateOnLeave(nullptr);
    }
    static std::string Shown(EEdit& edit) {
        auto* line = qobject_cast<QLineEdit*>(edit.GetWidget());
        return line ? line->text().toStdString() : "(none)";
    }
    // Types `text` in the cell of `column` of price level `level` on a prices page.
    static void EnterPrice(PriceSetPage& page, int level, PriceSetPage::Column column,
                           const char* text) {
        EGrid& grid = page.Grid();
        ASSERT_TRUE(grid.SetFocusLine(level));
        grid.SetCellText(page.ColumnOf(column), text);
    }
    static std::string ShownPrice(PriceSetPage& page, int level, PriceSetPage::Column column) {
        return page.Grid().GetCellText(level, page.ColumnOf(column)).c_str();
    }
    // Picks the rate of VAT code `code` in the drop-down of level `level`.
    static void ChooseVat(PriceSetPage& page, int level, int code) {
        EGrid& grid = page.Grid();
        ASSERT_TRUE(grid.SetFocusLine(level));
        ChoiceList rates;
        ASSERT_TRUE(grid.GetDropDownList(page.ColumnOf(PriceSetPage::kVat), rates));
        for (const auto& rate : rates.Items()) {
            if (rate.data == code) {
                EXPECT_TRUE(grid.SetCellText(page.ColumnOf(PriceSetPage::kVat), rate.text));
            }
        }
    }
    // The stored item `code` (an empty record when there is none).
    static std::vector<unsigned char> Stored(const char* code) {
        GDataTable items{int(Article::kTable)};
        std::vector<unsigned char> record(Article::kBufferLength, 0);
        char key[Article::kCodeWidth] = {};
        std::strncpy(key, code, sizeof key - 1);
        if (items.GetEqual(0, key, int(sizeof key)) >= 0)
            std::memcpy(record.data(), items.GetBuffer(), record.size());
        return record;
    }
    // The stock-entry documents of the dossier.
    static int StockEntries() {
        GDataTable documents{int(tx::rec::Piece::kTable)};
        int count = 0;
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext())
            count += tx::rec::Piece(documents.GetBuffer()).TypePiece() == kStockEntry;
        return count;
    }
    void Save(CArticleView& card, const char* refusal = nullptr, int answer = IDOK) {
        ModalScript script;
        if (refusal)
            script.ExpectMessageBox(answer, refusal);
        card.SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }

    // Shows `page` of `card` and answers its grid.
    static EGrid& GridOf(CArticleView& card, tx::cards::items::ItemGridPage& page) {
        card.Sheet()->SetActivePage(&page);
        return page.Grid();
    }
    // Types a new line of `grid`, one cell after the other, then writes it; whether it was
    // written. With `message`, that message is expected on the way.
    static bool AddLine(EGrid& grid, std::initializer_list<std::pair<uint32_t, const char*>> cells,
                        const char* message = nullptr) {
        ModalScript script;
        if (message)
            script.ExpectMessageBox(IDOK, message);
        if (!grid.OnInsert(-1))
            return false;
        for (const auto& [column, text] : cells)
            grid.SetCellText(column, text);
        const bool written = grid.SaveCurrent();
        EXPECT_EQ(script.Verify(), "");
        return written;
    }
    // The stored rows of `table` restricted to item `code`, each as its `field` text.
    template <class Table, class Field>
    static std::vector<std::string> StoredRows(const char* code, Field field) {
        Table rows;
        rows.SetRangeArticle(code);
        std::vector<std::string> texts;
        for (int32_t pos = rows.GetFirst(); pos >= 0; pos = rows.GetNext())
            texts.push_back(field(rows));
        return texts;
    }
    static void Click(CWnd& page, UINT id) {
        page.SendMessage(WM_COMMAND, MAKELONG(WORD(id), BN_CLICKED), 0);
    }
    // Two warehouses besides the dossier's own, known to the item settings: the cards opened
    // next work with several warehouses.
    static void AddWarehouses() {
        tx::test::AddWarehouses({"ZW1", "ZW2"});
        CSociete company;
        ASSERT_GE(tx::tables::LitDossierRecord(company), 0);
        ASSERT_TRUE(ArticleSociete::Get().MultiDepot());
    }
    // The title of each row of `grid`, in order.
    static std::vector<std::string> RowTitles(EGrid& grid) {
        std::vector<std::string> titles;
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        for (int row = 0; table && row < grid.GetRowCount(); ++row)
            if (QTableWidgetItem* title = table->verticalHeaderItem(row))
                titles.push_back(title->text().toStdString());
        return titles;
    }

    CBrowseViewTarlen* m_list = nullptr;
};

using tx::cards::items::CArtComposants;
using tx::cards::items::CArtFrn;
using tx::cards::items::CArtPageLies;

// A new item takes its family's settings, then its prices follow its purchase price and each
// price typed; saved, the stored item holds what the card showed, and a card opened on it again
// shows the same.
TEST_F(ItemCardTest, ANewItemsPricesFollowItsPurchasePriceAndAreKept) {
    WriteFamily();
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsNewItem());
    CArtTarifs& prices = card->PricesPage();
    Enter(Head(*card, kItemCode), "NEUF01");
    Enter(Head(*card, kDesignation), "Article neuf");
    Enter(Head(*card, kInitialQuantity), "5");
    const int entries = StockEntries();
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "appliquer les param");
        Enter(Head(*card, kFamily), "REMIS");
        EXPECT_EQ(script.Verify(), "");
    }
    ASSERT_TRUE(card->FamilySettingsApplied());
    Enter(prices.PurchasePrice(), "10");
    const Article item(card->Record());
    EXPECT_DOUBLE_EQ(item.PxRevient(), 10);
    const struct {
        int level;
        double coefficient, excl, incl, margin, rate;
    } expected[] = {
        {0, 2, 20, 22, 10, 50}, {1, 2.5, 25, 27.5, 15, 60}, {4, 1.5, 15, 16.5, 5, 33.33}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.level);
        EXPECT_DOUBLE_EQ(item.Coeff(e.level), e.coefficient);
        EXPECT_DOUBLE_EQ(item.PxVenteHT(e.level), e.excl);
        EXPECT_NEAR(item.PxVenteTTC(e.level), e.incl, 1e-9);
        EXPECT_NEAR(item.Marge(e.level), e.margin, 1e-9);
        EXPECT_NEAR(item.PourcMarge(e.level), e.rate, 1e-9);
    }
    // A price typed on a level gives its coefficient and margins; the others stay.
    EnterPrice(prices, 1, PriceSetPage::kPriceExclVat, "30");
    EXPECT_DOUBLE_EQ(item.Coeff(1), 3);
    EXPECT_NEAR(item.PourcMarge(1), 66.67, 1e-9);
    EXPECT_DOUBLE_EQ(item.PxVenteHT(0), 20);
    EXPECT_TRUE(card->IsModified());

    Save(*card);
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(StockEntries(), entries + 1) << "the initial quantity enters stock once";
    const std::vector<unsigned char> stored = Stored("NEUF01");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.Designation(), "Article neuf");
    EXPECT_EQ(s.CodeFam(), "REMIS");
    EXPECT_DOUBLE_EQ(s.PxAchat(), 10);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(s.PxVenteHT(n), item.PxVenteHT(n));
        EXPECT_DOUBLE_EQ(s.Coeff(n), item.Coeff(n));
        EXPECT_EQ(s.CodeTVA(n), 2);
    }

    CArticleView* again = Card("NEUF01");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Shown(Head(*again, kDesignation)), "Article neuf");
    EXPECT_EQ(ShownPrice(again->PricesPage(), 1, PriceSetPage::kPriceExclVat),
              ShownPrice(prices, 1, PriceSetPage::kPriceExclVat));
    EXPECT_DOUBLE_EQ(Article(again->Record()).PxVenteHT(1), 30);
}

// Saves the card may not make: each refused with the program's message, and nothing is written.
// Tab goes through the head and through the prices page as they are laid out: the fields made in
// place of the template's take their turns.
TEST_F(ItemCardTest, TabGoesThroughTheHeadAndThePricesAsTheyAreLaidOut) {
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    CArtTarifs& prices = card->PricesPage();
    card->Sheet()->SetActivePage(&prices);
    constexpr UINT kCollection = 27502, kPurchaseButton = 28093, kApproachButton = 25403;
    const struct {
        CWnd& form;
        std::vector<UINT> order;
    } cases[] = {
        // The code, the family and the collection on the first row, then the designation.
        {*card, {kItemCode, kFamily, kCollection, kDesignation, kInitialQuantity}},
        {prices, {kPurchaseButton, UINT(prices.PurchasePrice().GetDlgCtrlID()), kApproachButton}},
    };
    for (const auto& c : cases) {
        c.form.GetDlgItem(int(c.order.front()))->GetWidget()->setFocus();
        QApplication::processEvents();
        for (size_t i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), c.form.GetDlgItem(int(c.order[i]))->GetWidget())
                << "field " << i << ", id " << c.order[i];
        }
    }
}

// A stored item's stock figures are headed by their whole captions, each on the lines its
// place gives it: the customer orders and the supplier orders are told apart.
TEST_F(ItemCardTest, TheStockFiguresShowTheirWholeCaptions) {
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    QApplication::processEvents();
    std::set<std::string> captions;
    for (UINT id : {25441u, 25435u, 25436u, 25437u, 25438u, 25439u, 25440u, 25474u}) {
        auto* label = qobject_cast<QLabel*>(card->GetDlgItem(int(id))->GetWidget());
        ASSERT_NE(label, nullptr) << id;
        EXPECT_TRUE(label->isVisible()) << id;
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
        captions.insert(label->text().simplified().toStdString());
    }
    EXPECT_TRUE(captions.count("Commandes Client") && captions.count("Commandes Fournisseur"));
}

// The card opened from its list has its synchronisation button in the top-left corner: the
// caption of the code beside it stays whole, clear of the button and left of its field.
TEST_F(ItemCardTest, TheCodesCaptionStandsClearOfTheSynchronisationButton) {
    constexpr UINT kCodeLabel = 25271, kCode = 25113;
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    QApplication::processEvents();
    const QWidget* code = card->GetDlgItem(int(kCode))->GetWidget();
    const QWidget* caption = card->GetDlgItem(int(kCodeLabel))->GetWidget();
    CWnd* sync = card->GetDlgItem(int(kSyncButtonId));
    ASSERT_NE(sync, nullptr);
    const QWidget* view = card->GetWidget();
    const auto place = [view](const QWidget* w) {
        return QRect(w->mapTo(view, QPoint()), w->size());
    };
    EXPECT_FALSE(place(caption).intersects(place(sync->GetWidget())));
    EXPECT_LT(place(caption).right(), place(code).left()) << "the caption stays left of its field";
}

TEST_F(ItemCardTest, AnEmptyOrTakenCodeIsRefusedAndNothingIsWritten) {
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    const long items = long(GDataTable(int(Article::kTable)).GetNbDatas(true));
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"  ", "Vous devez saisir un code"},
        {"QUINC001", "'QUINC001' existe d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Enter(Head(*card, kItemCode), c.code);
        Enter(Head(*card, kDesignation), "Refus");
        Save(*card, c.message);
        EXPECT_TRUE(card->IsModified()) << "the card keeps what was typed";
    }
    EXPECT_EQ(long(GDataTable(int(Article::kTable)).GetNbDatas(true)), items);
    EXPECT_EQ(std::string(Article(Stored("QUINC001").data()).Designation()),
              "Quincaillerie Standard");
}

// A margin rate above 100 % is refused with its message and the level keeps its prices;
// exactly 100 % is taken.
TEST_F(ItemCardTest, AMarginRateAbove100IsRefused) {
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    const Article item(card->Record());
    const double price = item.PxVenteHT(0), rate = item.PourcMarge(0);
    CArtTarifs& page = card->PricesPage();
    const std::string shown = ShownPrice(page, 0, PriceSetPage::kMarginRate);
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Le pourcentage de marge doit");
        EnterPrice(page, 0, PriceSetPage::kMarginRate, "100,01");
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_DOUBLE_EQ(item.PxVenteHT(0), price);
    EXPECT_DOUBLE_EQ(item.PourcMarge(0), rate);
    EXPECT_EQ(ShownPrice(page, 0, PriceSetPage::kMarginRate), shown);
    ModalScript script;
    EnterPrice(page, 0, PriceSetPage::kMarginRate, "100");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_DOUBLE_EQ(item.PxRevient(), 0);
    EXPECT_DOUBLE_EQ(item.PxAchat(), 0);
}

// A new item is sold at the dossier's standard rate, written as the user writes it, and bought
// at the rate it is sold at; a negative price is refused with its message and nothing is
// written; saved with an initial quantity, the card shows that quantity in stock at once.
TEST_F(ItemCardTest, ANewItemTakesTheStandardRateRefusesNegativePricesAndShowsItsStock) {
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    const Article item(card->Record());
    CArtTarifs& prices = card->PricesPage();
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(item.CodeTVA(n), 1) << n;
    EXPECT_EQ(ShownPrice(prices, 0, PriceSetPage::kVat), "20,00");
    EXPECT_EQ(item.TVAAchat(), 1);
    ChooseVat(prices, 0, 3);
    EXPECT_EQ(item.CodeTVA(0), 3);
    EXPECT_EQ(item.TVAAchat(), 3) << "bought at 5,5 % as it is sold";
    Enter(Head(*card, kItemCode), "NEG01");
    Enter(Head(*card, kDesignation), "Prix a verifier");
    Enter(Head(*card, kInitialQuantity), "50");
    Enter(prices.PurchasePrice(), "-3");
    Save(*card, "Les prix doivent \xEAtre positifs");
    EXPECT_TRUE(card->IsModified()) << "the card keeps what was typed";
    Enter(prices.PurchasePrice(), "3");
    EnterPrice(prices, 0, PriceSetPage::kPriceExclVat, "-7");
    Save(*card, "Les prix doivent \xEAtre positifs");
    EXPECT_EQ(Article(Stored("NEG01").data()).Code(), "") << "nothing written";

    EnterPrice(prices, 0, PriceSetPage::kPriceExclVat, "7");
    Save(*card);
    EXPECT_FALSE(card->IsModified());
    const std::vector<unsigned char> stored = Stored("NEG01");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.TVAAchat(), 3);
    EXPECT_DOUBLE_EQ(s.PxVenteHT(0), 7);
    EXPECT_DOUBLE_EQ(item.StockReel(), 50) << "the stock the initial quantity entered";
    CWnd* stock = card->GetDlgItem(25172);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(std::string(stock->GetWindowText().c_str()).find("50"), 0u);
}

// The price levels are a grid, one row per level under the company's names: a level kept
// including VAT takes its price including VAT only, its VAT code is picked from the dossier's
// rates, and the grid's menu opens its display properties, whose columns are kept.
TEST_F(ItemCardTest, ThePriceLevelsAreAGridOfTheirOwn) {
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    Article item(card->Record());
    item.SetArrondi(1, 1);
    CArtTarifs& page = card->PricesPage();
    page.Reload();
    EGrid& grid = page.Grid();
    ASSERT_EQ(grid.GetRowCount(), PriceSetPage::kLevels);
    ASSERT_TRUE(grid.SetFocusLine(1));
    EXPECT_FALSE(grid.SetCellText(page.ColumnOf(PriceSetPage::kPriceExclVat), "40"));
    EXPECT_TRUE(grid.SetCellText(page.ColumnOf(PriceSetPage::kPriceInclVat), "48"));
    EXPECT_DOUBLE_EQ(item.PxVenteTTC(1), 48);
    EXPECT_NEAR(item.PxVenteHT(1), 48 / (1 + ArticleSociete::Get().tauxTva[item.CodeTVA(1)] / 100),
                0.01);
    ChooseVat(page, 0, 0);
    EXPECT_EQ(item.CodeTVA(0), 0);
    EXPECT_DOUBLE_EQ(item.PxVenteTTC(0), item.PxVenteHT(0)) << "exempt";
    EXPECT_TRUE(card->IsModified());

    ModalScript script;
    script.ExpectMenu(PriceSetPage::kProperties).ExpectDialog(4740, [](CWnd& window) {
        EXPECT_NE(dynamic_cast<EGridPropSheet&>(window).GetFieldsPage(), nullptr);
        return IDOK;
    });
    page.ShowGridMenu(CPoint(5, 5));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(grid.GetColumns().size(), size_t(PriceSetPage::kColumns));
}

// The new prices: ticking their date gives them today and the current VAT codes; their prices
// follow their own purchase price and coefficients, the current prices stay; saved with a date
// to come, they wait for it.
TEST_F(ItemCardTest, NewPricesArePreparedApartFromTheCurrentOnes) {
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(&card->NewPricesPage());
    tx::cards::items::CArtNouveauxTarifs& page = card->NewPricesPage();
    page.DateTicked().SetCheck(1);
    page.DateTicked().TakeCheck();
    const Article item(card->Record());
    EDate today;
    today.Today();
    EXPECT_TRUE(item.DateNouveauxPrix() == today);
    EXPECT_EQ(item.NouveauCodeTVA(0), item.CodeTVA(0));
    EXPECT_TRUE(page.Date().IsWindowEnabled());
    const double current = item.PxVenteHT(0);
    Enter(page.PurchasePrice(), "5");
    EnterPrice(page, 0, PriceSetPage::kCoefficient, "2");
    EXPECT_DOUBLE_EQ(item.NouveauPrixRevient(), 5);
    EXPECT_DOUBLE_EQ(item.NouveauPxVenteHT(0), 10);
    EXPECT_DOUBLE_EQ(item.PxVenteHT(0), current);
    Enter(page.Date(), "31/12/2099");
    Save(*card);
    const std::vector<unsigned char> stored = Stored("QUINC001");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_TRUE(s.DateNouveauxPrix() == EDate(31, 12, 2099));
    EXPECT_DOUBLE_EQ(s.NouveauPxVenteHT(0), 10);
    EXPECT_DOUBLE_EQ(s.PxVenteHT(0), current);
}

// The item the issue scripts: a purchase price, a coefficient and a VAT code give its sale
// prices; its family's settings taken; two suppliers (the second the main one), a component
// list whose sale prices make the kit's price, a linked item; saved, then opened again: the
// stored rows and the card show everything as entered.
TEST_F(ItemCardTest, AKitWithSuppliersComponentsAndALinkedItemIsKeptAsEntered) {
    WriteFamily();
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    Enter(Head(*card, kItemCode), "KIT01");
    Enter(Head(*card, kDesignation), "Kit de fixation");
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "appliquer les param");
        Enter(Head(*card, kFamily), "REMIS");
        EXPECT_EQ(script.Verify(), "");
    }
    CArtTarifs& prices = card->PricesPage();
    Enter(prices.PurchasePrice(), "10");
    EnterPrice(prices, 0, PriceSetPage::kCoefficient, "3");
    ChooseVat(prices, 0, 1);
    const Article item(card->Record());
    const double rate = ArticleSociete::Get().tauxTva[1];
    ASSERT_NE(rate, 0);
    EXPECT_DOUBLE_EQ(item.PxVenteHT(0), 30);
    EXPECT_NEAR(item.PxVenteTTC(0), 30 * (1 + rate / 100), 1e-9);
    EXPECT_DOUBLE_EQ(item.PxVenteHT(1), 25) << "the family's coefficient of level 2";

    EGrid& suppliers = GridOf(*card, card->SuppliersPage());
    EXPECT_TRUE(
        AddLine(suppliers, {{CArtFrn::kColSupplier, "F0001"}, {CArtFrn::kColReference, "REF-A"}}));
    EXPECT_TRUE(AddLine(suppliers, {{CArtFrn::kColSupplier, "F0002"},
                                    {CArtFrn::kColReference, "REF-B"},
                                    {CArtFrn::kColMain, "1"}}));
    EXPECT_EQ(item.CodeFourn(), "F0002");
    EXPECT_EQ(item.RefFourn(), "REF-B");
    EXPECT_EQ(suppliers.GetRowCount(), 2);

    CArtComposants* components = card->ComponentsPage();
    ASSERT_NE(components, nullptr);
    EGrid& lines = GridOf(*card, *components);
    EXPECT_TRUE(AddLine(
        lines, {{CArtComposants::kColComponent, "QUINC001"}, {CArtComposants::kColQuantity, "2"}}));
    EXPECT_EQ(item.TypeArticle(), 1) << "a first line makes a kit";
    EXPECT_TRUE(AddLine(lines, {{CArtComposants::kColComponent, "QUINC002"}}));
    {
        // Recomputed from the components' sale prices excluding VAT: 2 x 1.92 + 4.08.
        ModalScript script;
        script.ExpectDialog(4010, [](CWnd& dialog) {
            dialog.GetDlgItem(25325)->SendMessage(BM_SETCHECK, 1);
            return IDOK;
        });
        Click(*components, CArtComposants::kRecalcul);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_NEAR(item.PxVenteHT(0), 7.92, 1e-9);
    EXPECT_EQ(card->Sheet()->GetActivePage(), &card->PricesPage());

    EGrid& linked = GridOf(*card, card->LinkedPage());
    EXPECT_TRUE(AddLine(linked, {{CArtPageLies::kColItem, "OUTIL009"}}));

    {
        // Its levels 2 to 5 keep the family's VAT, not that of its components.
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Lors de la facturation de l'article compos");
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_FALSE(card->IsModified());
    const std::vector<unsigned char> stored = Stored("KIT01");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.CodeFam(), "REMIS");
    EXPECT_EQ(s.TypeArticle(), 1);
    EXPECT_NEAR(s.PxVenteHT(0), 7.92, 1e-9);
    EXPECT_EQ(s.CodeTVA(0), 1);
    EXPECT_EQ(s.CodeFourn(), "F0002");
    EXPECT_EQ(s.RefFourn(), "REF-B");
    using Strings = std::vector<std::string>;
    EXPECT_EQ(StoredRows<CArtFourn>("KIT01",
                                    [](CArtFourn& t) {
                                        return std::string(t.Rec().CodeFournisseur()) + " " +
                                               std::string(t.Rec().RefFournisseur()) +
                                               (t.Rec().FournPrincipal() ? " main" : "");
                                    }),
              (Strings{"F0001 REF-A", "F0002 REF-B main"}));
    EXPECT_EQ(StoredRows<CComposant>("KIT01",
                                     [](CComposant& t) {
                                         return std::string(t.Rec().CodeArticle()) + " x" +
                                                std::to_string(int(t.Rec().Quantite()));
                                     }),
              (Strings{"QUINC001 x2", "QUINC002 x1"}));
    EXPECT_EQ(StoredRows<CArtLie>("KIT01",
                                  [](CArtLie& t) {
                                      return std::string(t.Rec().CodeArticleLie()) + " x" +
                                             std::to_string(int(t.Rec().QteLiee()));
                                  }),
              (Strings{"OUTIL009 x1"}));

    CArticleView* again = Card("KIT01");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->ComponentsPage(), nullptr);
    EXPECT_EQ(GridOf(*again, *again->ComponentsPage()).GetRowCount(), 2);
    EXPECT_EQ(GridOf(*again, again->SuppliersPage()).GetRowCount(), 2);
    EGrid& linkedAgain = GridOf(*again, again->LinkedPage());
    ASSERT_EQ(linkedAgain.GetRowCount(), 1);
    EXPECT_EQ(linkedAgain.GetCellText(0, CArtPageLies::kColItem), "OUTIL009");
    EXPECT_EQ(ShownPrice(again->PricesPage(), 0, PriceSetPage::kPriceExclVat),
              ShownPrice(prices, 0, PriceSetPage::kPriceExclVat));
}

// A variant item has no components page; the card showing an ordinary item next has it again,
// at its place after "Divers".
TEST_F(ItemCardTest, TheComponentsPageComesBackAfterDivers) {
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC002"), 0);
    items.Rec().SetCodeArtMaster("POL0001");
    ASSERT_GE(items.Update(items.GetCurrent()), 0);
    CArticleView* card = Card("QUINC002");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ComponentsPage(), nullptr);
    card->SendMessage(WM_COMMAND, ID_CARD_NEXT);
    QApplication::processEvents();
    ASSERT_NE(Article(card->Record()).Code(), "QUINC002") << "the card shows the next item";
    ASSERT_NE(card->ComponentsPage(), nullptr);
    CPropertySheet& sheet = *card->Sheet();
    EXPECT_EQ(sheet.GetPageIndex(card->ComponentsPage()),
              sheet.GetPageIndex(&card->MiscPage()) + 1);
}

// Lines the grid pages refuse, each with the program's message: the card is not changed and
// nothing is written.
TEST_F(ItemCardTest, GridLinesThatNameNothingValidAreRefused) {
    CArticleView* card = Card("QUINC003");
    ASSERT_NE(card, nullptr);
    CArtComposants* components = card->ComponentsPage();
    ASSERT_NE(components, nullptr);
    EGrid& lines = GridOf(*card, *components);
    EXPECT_FALSE(
        AddLine(lines, {{CArtComposants::kColComponent, "NOPE"}}, "Code article incorrect"));
    EXPECT_FALSE(AddLine(lines, {{CArtComposants::kColComponent, "QUINC003"}},
                         "Saisie interdite des articles"));
    EXPECT_EQ(lines.GetRowCount(), 0);
    EGrid& suppliers = GridOf(*card, card->SuppliersPage());
    EXPECT_FALSE(
        AddLine(suppliers, {{CArtFrn::kColSupplier, "F9999"}}, "Code Fournisseur incorrect"));
    suppliers.OnCancel();
    EGrid& linked = GridOf(*card, card->LinkedPage());
    EXPECT_FALSE(AddLine(linked, {{CArtPageLies::kColItem, "NOPE"}}, "Code article incorrect"));
    EXPECT_FALSE(AddLine(linked, {{CArtPageLies::kColItem, "QUINC003"}}))
        << "an item is not linked to itself";
    EXPECT_EQ(linked.GetRowCount(), 0);

    // A kit inside a kit: QUINC003 once a component of another kit takes none of its own.
    CComposant stored;
    stored.InitBuffer();
    stored.Rec().SetCodeArticleCompose("QUINC008");
    stored.Rec().SetCodeArticle("QUINC003");
    stored.Rec().SetQuantite(1);
    ASSERT_GE(stored.Insert(), 0);
    EXPECT_FALSE(AddLine(GridOf(*card, *components), {{CArtComposants::kColComponent, "QUINC004"}},
                         "QUINC003 est l'un des composants de l'article QUINC008"));

    EXPECT_FALSE(card->IsModified());
    auto none = [](auto&) { return std::string(); };
    EXPECT_TRUE(StoredRows<CComposant>("QUINC003", none).empty());
    EXPECT_TRUE(StoredRows<CArtFourn>("QUINC003", none).empty());
    EXPECT_TRUE(StoredRows<CArtLie>("QUINC003", none).empty());
}

// The kind follows the lines: a "Forfait" without lines stays a simple item; deleting the last
// line of a kit makes it simple again; a "Forfait"'s price is its components' at each line.
TEST_F(ItemCardTest, AKitsKindFollowsItsLines) {
    CArticleView* card = Card("JARD025");
    ASSERT_NE(card, nullptr);
    CArtComposants& page = *card->ComponentsPage();
    EGrid& lines = GridOf(*card, page);
    const Article item(card->Record());
    Click(page, CArtComposants::kForfait);
    EXPECT_EQ(item.TypeArticle(), 0);
    EXPECT_TRUE(AddLine(lines, {{CArtComposants::kColComponent, "QUINC001"}}));
    EXPECT_EQ(item.TypeArticle(), 1);
    Click(page, CArtComposants::kForfait);
    EXPECT_EQ(item.TypeArticle(), 2);
    EXPECT_NEAR(item.PxVenteHT(0), 1.92, 1e-9) << "a package is priced from its components";
    EXPECT_TRUE(AddLine(lines, {{CArtComposants::kColComponent, "QUINC002"}}));
    EXPECT_NEAR(item.PxVenteHT(0), 6.00, 1e-9);
    lines.SetFocusLine(0);
    lines.OnDelete();
    lines.SetFocusLine(0);
    lines.OnDelete();
    EXPECT_EQ(lines.GetRowCount(), 0);
    EXPECT_EQ(item.TypeArticle(), 0);
    EXPECT_TRUE(card->IsModified());
}

// "Forfait" and "Recalcul" clicked while a line is still being typed reprice every line, the
// typed one included, and never change a line's item or quantity: each component is stored as
// entered.
TEST_F(ItemCardTest, RepricingAKitWhileALineIsTypedKeepsEachComponent) {
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    Enter(Head(*card, kItemCode), "KIT01");
    Enter(Head(*card, kDesignation), "Kit couture");
    CArtComposants& page = *card->ComponentsPage();
    EGrid& lines = GridOf(*card, page);
    EXPECT_TRUE(AddLine(
        lines, {{CArtComposants::kColComponent, "QUINC001"}, {CArtComposants::kColQuantity, "2"}}));
    ASSERT_TRUE(lines.OnInsert(-1));
    lines.SetCellText(CArtComposants::kColComponent, "QUINC002");
    lines.SetCellText(CArtComposants::kColQuantity, "3");
    Click(page, CArtComposants::kForfait);
    EXPECT_EQ(Article(card->Record()).TypeArticle(), 2);
    EXPECT_NEAR(Article(card->Record()).PxVenteHT(0), 2 * 1.92 + 3 * 4.08, 1e-9);
    using Strings = std::vector<std::string>;
    auto shown = [&lines] {
        Strings rows;
        for (int row = 0; row < lines.GetRowCount(); ++row)
            rows.push_back(std::string(lines.GetCellText(row, CArtComposants::kColComponent)) +
                           " x" +
                           std::string(lines.GetCellText(row, CArtComposants::kColQuantity)));
        return rows;
    };
    EXPECT_EQ(shown(), (Strings{"QUINC001 x2,00", "QUINC002 x3,00"}));

    ASSERT_TRUE(lines.SetFocusLine(0));
    lines.SetCellText(CArtComposants::kColQuantity, "4");
    {
        ModalScript script;
        script.ExpectDialog(4010, [](CWnd& dialog) {
            dialog.GetDlgItem(25325)->SendMessage(BM_SETCHECK, 1);
            return IDOK;
        });
        Click(page, CArtComposants::kRecalcul);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_NEAR(Article(card->Record()).PxVenteHT(0), 4 * 1.92 + 3 * 4.08, 1e-9);
    EXPECT_EQ(shown(), (Strings{"QUINC001 x4,00", "QUINC002 x3,00"}));
    Save(*card);
    EXPECT_EQ(StoredRows<CComposant>("KIT01",
                                     [](CComposant& t) {
                                         return std::string(t.Rec().CodeArticle()) + " x" +
                                                std::to_string(int(t.Rec().Quantite()));
                                     }),
              (Strings{"QUINC001 x4", "QUINC002 x3"}));
}

// The accounts page edits the sales accounts, then, switched to purchases, the purchase ones
// in the same edits: both sides are kept.
TEST_F(ItemCardTest, TheAccountsPageEditsBothSidesInTheSameEdits) {
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    tx::cards::items::CArtComptes& page = card->AccountsPage();
    card->Sheet()->SetActivePage(&page);
    const std::string purchases(Article(card->Record()).TexteA(1)),
        exempt(Article(card->Record()).TexteA(0));
    Enter(page.Account(1), "706100");
    Enter(page.Account(10), "706200");
    Click(page, tx::cards::items::CArtComptes::kPurchases);
    ASSERT_TRUE(page.ShowsPurchases());
    EXPECT_EQ(Shown(page.Account(1)), purchases);
    Enter(page.Account(1), "607100");
    Enter(page.Account(11), "607300");
    Click(page, tx::cards::items::CArtComptes::kSales);
    EXPECT_EQ(Shown(page.Account(1)), "706100");
    Save(*card);
    const std::vector<unsigned char> stored = Stored("QUINC001");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.TexteB(1), "706100");
    EXPECT_EQ(s.TexteA(1), "607100");
    EXPECT_EQ(s.Texte(1), "706200") << "EU sales";
    EXPECT_EQ(s.Texte(2), "607300") << "international purchases";
    EXPECT_EQ(s.TexteA(0), exempt);
}

// The long description typed is kept with the item and shown again; emptied, it is deleted.
TEST_F(ItemCardTest, TheLongDescriptionIsKeptAndAnEmptiedOneDeleted) {
    auto stored = [] {
        CDescArt descriptions;
        return descriptions.GetEqualDesc(0, "QUINC001") >= 0
                   ? std::string(descriptions.Rec().DescriptionTexte())
                   : std::string("(none)");
    };
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(&card->DescriptionPage());
    QTextEdit* text = card->DescriptionPage().Text().GetTextEdit();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(card->IsModified()) << "showing the description changes nothing";
    // Into the text as the user goes: a click, then the keys.
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTest::keyClicks(text, "Acier zingue, tete fraisee");
    QCoreApplication::processEvents(); // the editor's change notices are posted
    EXPECT_TRUE(card->IsModified());
    Save(*card);
    EXPECT_NE(stored().find("Acier zingue, tete fraisee"), std::string::npos) << stored();

    CArticleView* again = Card("QUINC001");
    ASSERT_NE(again, nullptr);
    again->Sheet()->SetActivePage(&again->DescriptionPage());
    QTextEdit* shown = again->DescriptionPage().Text().GetTextEdit();
    EXPECT_EQ(shown->toPlainText().toStdString(), "Acier zingue, tete fraisee");
    QTest::mouseClick(shown->viewport(), Qt::LeftButton);
    shown->selectAll();
    QTest::keyClick(shown, Qt::Key_Delete);
    QCoreApplication::processEvents();
    Save(*again);
    EXPECT_EQ(stored(), "(none)");
}

// The complement page: "Facturation au temps" only for an item that does not move stock, and
// the head's initial quantity only for one that does; its fields are kept with the item.
TEST_F(ItemCardTest, TheComplementPageKeepsTimeBillingToItemsOutOfStock) {
    using tx::cards::items::CArtComplement;
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    CArtComplement& page = card->ComplementPage();
    card->Sheet()->SetActivePage(&page);
    auto check = [&page](UINT id, int state) {
        auto& box = dynamic_cast<EButton&>(*page.Field(id));
        box.SetCheck(state);
        box.TakeCheck();
    };
    CWnd& initialQuantity = *card->GetDlgItem(int(kInitialQuantity));
    CWnd& timeBilling = *page.GetDlgItem(int(CArtComplement::kTimeBilling));
    const Article item(card->Record());
    EXPECT_FALSE(initialQuantity.GetWidget()->isHidden());
    EXPECT_FALSE(timeBilling.IsWindowEnabled());
    check(CArtComplement::kNotStocked, 1);
    EXPECT_TRUE(initialQuantity.GetWidget()->isHidden());
    EXPECT_TRUE(timeBilling.IsWindowEnabled());
    check(CArtComplement::kTimeBilling, 1);
    EXPECT_EQ(item.Option4(), 1);
    check(CArtComplement::kNotStocked, 0);
    EXPECT_EQ(item.Option4(), 0) << "no time billing for an item in stock";
    EXPECT_FALSE(timeBilling.IsWindowEnabled());
    EXPECT_FALSE(initialQuantity.GetWidget()->isHidden());

    page.Nature().SetCurSel(1);
    page.SendMessage(WM_COMMAND, MAKELONG(WORD(CArtComplement::kNature), CBN_SELCHANGE),
                     LPARAM(&page.Nature()));
    EXPECT_EQ(item.Statut(), 2) << "En sommeil";
    Enter(dynamic_cast<EEdit&>(*page.Field(27137)), "3760001234567");
    Enter(dynamic_cast<EEdit&>(*page.Field(27129)), "1,5");
    Enter(Head(*card, kItemCode), "COMPL01");
    Enter(Head(*card, kDesignation), "Article complet");
    Save(*card);
    const std::vector<unsigned char> stored = Stored("COMPL01");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.Statut(), 2);
    EXPECT_EQ(s.CodeBarre(), "3760001234567");
    EXPECT_FLOAT_EQ(s.PoidsUnite(), 1.5f);
    EXPECT_EQ(s.bNonStocke(), 0);
}

// "Grille de remise :" opens the discount codes list on the item's discount code.
TEST_F(ItemCardTest, TheDiscountLinkOpensTheDiscountsListOnTheItemsCode) {
    using tx::cards::items::CArtComplement;
    GDataTable discounts{int(tx::rec::Remise::kTable)};
    for (const char* code : {"RA", "RB", "RC"}) {
        discounts.InitBuffer();
        tx::rec::Remise(discounts.GetBuffer()).SetCodeRemise(code);
        ASSERT_GE(discounts.Insert(), 0) << code;
    }
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    CArtComplement& page = card->ComplementPage();
    card->Sheet()->SetActivePage(&page);
    Article(card->Record()).SetTexteFam1("RB");
    Click(page, CArtComplement::kDiscountLink);
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    list->Grid().RefreshSelection();
    ASSERT_EQ(list->Grid().GetSelectedPositions().size(), 1u);
    EXPECT_EQ(list->Grid().GetSelectedPositions().front(),
              PositionOf(tx::rec::Remise::kTable, "RB", 5));
}

// The information page: the memo typed and a picture chosen from a file are kept with the item;
// removing the picture removes the stored one.
TEST_F(ItemCardTest, TheMemoAndThePictureAreKeptWithTheItem) {
    using tx::cards::items::CArtInfos;
    using tx::windows::CardPicture;
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const std::string path = dir.filePath("vis.bmp").toStdString();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    CArticleView* card = Card("QUINC002");
    ASSERT_NE(card, nullptr);
    CArtInfos& page = card->InfosPage();
    card->Sheet()->SetActivePage(&page);
    EXPECT_FALSE(page.HasImage());
    QTest::keyClicks(page.Text().GetTextEdit(), "Rayon 4, bac bleu");
    QCoreApplication::processEvents();
    {
        ModalScript script;
        script.ExpectDialog(CFileDialog::kTemplateId, [&path](CWnd& dialog) {
            dynamic_cast<CFileDialog&>(dialog).SetPathName(path);
            return int(IDOK);
        });
        page.SendMessage(WM_COMMAND, CardPicture::kChoose);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_TRUE(page.HasImage());
    Save(*card);
    CImages images;
    EXPECT_GE(images.GetEqualImage(CArtInfos::kOwnerKind, "QUINC002"), 0);
    CMemos memos;
    ASSERT_GE(memos.GetEqualMemo(CArtInfos::kOwnerKind, "QUINC002"), 0);
    EXPECT_NE(std::string(memos.Rec().TexteMemo()).find("Rayon 4, bac bleu"), std::string::npos);

    page.SendMessage(WM_COMMAND, CardPicture::kDelete);
    EXPECT_FALSE(page.HasImage());
    Save(*card);
    EXPECT_LT(images.GetEqualImage(CArtInfos::kOwnerKind, "QUINC002"), 0);
}

// The coefficient formula page: the value the formula gives with the item's dimensions, or the
// evaluator's error with the faulty character selected; the pad and the variables' buttons
// insert where the selection was. A formula in error is refused at saving and nothing is
// written; a sound one is kept with the dimensions.
TEST_F(ItemCardTest, TheCoefficientFormulaShowsItsValueOrItsError) {
    using tx::cards::items::CArtFormuleCalcul;
    using tx::cards::items::FormulaPad;
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    CArtFormuleCalcul& page = card->FormulaPage();
    card->Sheet()->SetActivePage(&page);
    FormulaPad& pad = page.Pad();
    const Article item(card->Record());
    const std::vector<unsigned char> before = Stored("QUINC001");

    // An insertion over the whole formula replaces it, and the card enters edit mode.
    ASSERT_FALSE(card->IsModified());
    pad.Formula().Select(0, int(item.FormuleQte().size()));
    Click(page, FormulaPad::kFirstDigit + 7);
    EXPECT_EQ(item.FormuleQte(), "7");
    EXPECT_EQ(pad.Message(), Chaine("7.0000"));
    EXPECT_TRUE(card->IsModified());

    Enter(pad.Variable(0), "2");
    Enter(pad.Variable(1), "3");
    Enter(pad.Variable(2), "0,5");
    EXPECT_FLOAT_EQ(item.Dim1(), 2);
    EXPECT_FLOAT_EQ(item.Dim2(), 3);
    EXPECT_FLOAT_EQ(item.Dim3(), 0.5f);
    auto type = [&pad](const char* formula) {
        auto* line = qobject_cast<QLineEdit*>(pad.Formula().GetWidget());
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, formula);
    };
    const struct {
        const char* formula;
        const char* shown; // the start of what the page shows
        bool error;
    } cases[] = {
        {"A*B", "6.0000", false}, {"A*B*C+1/3", "3.3333", false}, {"", "0.0000", false},
        {"D+1", "1.0000", false}, {"A*B)", "Erreur trouv", true}, {"A/0", "Erreur: ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        type(c.formula);
        EXPECT_EQ(item.FormuleQte(), c.formula) << "each key reaches the record";
        EXPECT_EQ(std::string(pad.Message().c_str()).rfind(c.shown, 0), 0u)
            << pad.Message().c_str();
        EXPECT_EQ(pad.IsError(), c.error);
    }
    // The button of C over the selected B; then ")" after the formula: the faulty character is
    // selected.
    type("A*B");
    pad.Formula().Select(2, 3);
    page.SendMessage(FormulaPad::kMsgInsertVariable, FormulaPad::kVariableC, 0);
    EXPECT_EQ(item.FormuleQte(), "A*C");
    EXPECT_EQ(pad.Message(), Chaine("1.0000"));
    Click(page, 27438);
    EXPECT_EQ(item.FormuleQte(), "A*C)");
    EXPECT_TRUE(pad.IsError());
    int start = 0, end = 0;
    pad.Formula().GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 4);

    Save(*card, "Il y a une erreur dans la formule de calcul du coefficient");
    EXPECT_EQ(Stored("QUINC001"), before) << "a formula in error writes nothing";
    // "*" over the faulty character, then "4" after it.
    pad.Formula().Select(3, 4);
    Click(page, 27440);
    Click(page, FormulaPad::kFirstDigit + 4);
    EXPECT_EQ(pad.Message(), Chaine("4.0000"));
    Save(*card);
    const std::vector<unsigned char> stored = Stored("QUINC001");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.FormuleQte(), "A*C*4");
    EXPECT_FLOAT_EQ(s.Dim1(), 2);
    EXPECT_FLOAT_EQ(s.Dim2(), 3);
    EXPECT_FLOAT_EQ(s.Dim3(), 0.5f);
}

// The landed-cost formula from the prices page: confirmed, it gives the cost price, the landed
// costs and the sale prices to the cent, and is kept with the item; a formula giving a cost
// below the purchase price keeps the dialog open with the program's message; Cancel leaves the
// card's record as it was.
TEST_F(ItemCardTest, TheLandedCostFormulaGivesTheCostPriceAndThePrices) {
    using tx::cards::items::CDlgFraisApproche;
    constexpr UINT kLandedCosts = 25403;
    CArticleView* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    Enter(Head(*card, kItemCode), "FRAIS01");
    Enter(Head(*card, kDesignation), "Article de negoce");
    CArtTarifs& prices = card->PricesPage();
    Enter(prices.PurchasePrice(), "100");
    EnterPrice(prices, 0, PriceSetPage::kCoefficient, "1,5");
    const Article item(card->Record());
    // The purchase price `op` `operand`, every other step adding 0.
    auto formula = [](CWnd& window, int op, const char* operand) {
        auto& dialog = dynamic_cast<CDlgFraisApproche&>(window);
        // The weight and the packaging lines come to 0 whatever the item's weight and packaging.
        for (int k = 0; k < 6; ++k) {
            dialog.Operator(k).SetCurSel(k == 0 ? op : k == 2 || k == 4 ? 2 : 0);
            dialog.Operator(k).OnSelChange();
        }
        for (int k = 0; k < 4; ++k)
            Enter(dialog.Operand(k), k == 0 ? operand : "0");
        EXPECT_TRUE(dialog.IsModified());
    };

    // 100 - 5 = 95 is below the purchase price: refused, then cancelled.
    const std::vector<unsigned char> working(card->Record(),
                                             card->Record() + Article::kBufferLength);
    {
        ModalScript script;
        script.ExpectDialog(CDlgFraisApproche::kTemplate, [&](CWnd& dialog) {
            formula(dialog, 1, "5");
            dialog.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(dynamic_cast<CDialog&>(dialog).GetModalResult(), -1)
                << "the dialog stays open";
            return int(IDCANCEL);
        });
        script.ExpectMessageBox(IDOK, "le prix de revient 95.00 est inf");
        Click(prices, kLandedCosts);
        EXPECT_EQ(script.Verify(), "");
        ASSERT_EQ(script.Seen().size(), 2u);
        EXPECT_NE(script.Seen()[1].find("prix d'achat 100.00"), std::string::npos);
    }
    EXPECT_EQ(std::vector<unsigned char>(card->Record(), card->Record() + Article::kBufferLength),
              working)
        << "Cancel leaves the record as it was";

    // 100 x 1.1 = 110: landed costs 10, each level's price from its coefficient.
    {
        ModalScript script;
        script.ExpectDialog(CDlgFraisApproche::kTemplate, [&](CWnd& dialog) {
            formula(dialog, 2, "1,1");
            return int(IDOK);
        });
        Click(prices, kLandedCosts);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_NEAR(item.PxRevient(), 110, 1e-9);
    EXPECT_NEAR(item.FraisApproche(), 10, 1e-9);
    EXPECT_NEAR(item.PxVenteHT(0), 165, 1e-9);
    EXPECT_NEAR(item.Marge(0), 55, 1e-9);
    Save(*card);
    const std::vector<unsigned char> stored = Stored("FRAIS01");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.Operateur(0), 2);
    EXPECT_DOUBLE_EQ(s.Operande(0), 1.1);
    EXPECT_NEAR(s.PxRevient(), 110, 1e-9);
    EXPECT_NEAR(s.PxVenteHT(0), 165, 1e-9);
}

// With several warehouses a new item takes its initial stock on a page of one row per
// warehouse: a negative quantity is refused and nothing is written; then each warehouse given
// a quantity receives one stock entry of it, dated with its row, and the page goes once the
// item exists.
TEST_F(ItemCardTest, ANewItemsInitialQuantitiesEnterEachWarehouse) {
    AddWarehouses();
    const auto& warehouses = AppTables::Get().ListeDepots;
    ASSERT_EQ(warehouses.size(), 4u);
    auto* card = Card(nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Head(*card, kInitialQuantity).IsWindowVisible()) << "one quantity per warehouse";
    auto* page = card->InitialQuantitiesPage();
    ASSERT_NE(page, nullptr);
    Enter(Head(*card, kItemCode), "ZQTE");
    Enter(Head(*card, kDesignation), "Par depot");
    card->Sheet()->SetActivePage(page);
    EGrid& grid = page->Grid();
    ASSERT_EQ(grid.GetRowCount(), 3);
    std::vector<std::string> names;
    for (size_t i = 1; i < warehouses.size(); ++i)
        names.push_back(tx::core::Cp1252ToUtf8(warehouses[i].libelle.c_str()));
    EXPECT_EQ(RowTitles(grid), names);
    EXPECT_EQ(grid.GetSelectorWidth(), 140) << "wide enough for the warehouses' names";
    const std::vector<uint32_t> columns = grid.GetColumns();
    ASSERT_EQ(columns.size(), 2u);
    const uint32_t quantity = columns[0], date = columns[1];
    const int entries = StockEntries();

    // The first warehouse's entry is dated the first of the month, the others today.
    EDate first, today;
    first.Today();
    today.Today();
    first.day = 1;
    char firstText[16];
    std::snprintf(firstText, sizeof firstText, "%02d/%02d/%04d", first.day, first.month,
                  first.year);
    const char* typed[] = {"5", "-1", "2"};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(grid.SetFocusLine(row));
        EXPECT_TRUE(grid.SetCellText(quantity, typed[row])) << row;
        if (row == 0) {
            EXPECT_TRUE(grid.SetCellText(date, firstText));
        }
    }
    card->Sheet()->SetActivePage(&card->PricesPage());
    Save(*card, "initiale doit");
    EXPECT_EQ(card->Sheet()->GetActivePage(), page) << "the page at fault is shown";
    EXPECT_TRUE(Stored("ZQTE")[0] == 0) << "nothing written";
    EXPECT_EQ(StockEntries(), entries);

    ASSERT_TRUE(grid.SetFocusLine(1));
    EXPECT_TRUE(grid.SetCellText(quantity, "0"));
    Save(*card);
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(Stored("ZQTE").data())), "ZQTE");
    EXPECT_EQ(StockEntries(), entries + 2);
    // One line per warehouse given a quantity, on its row's day.
    GDataTable lines{int(tx::rec::Ligne::kTable)};
    std::vector<std::string> entered;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const tx::rec::Ligne line(lines.GetBuffer());
        if (line.CodeArticle() != "ZQTE")
            continue;
        const EDate day = line.DateLigne();
        entered.push_back(std::string(line.CodeDepot()) + " " + std::to_string(line.Quantite()) +
                          (day == first ? " first" : "") + (day == today ? " today" : ""));
    }
    std::sort(entered.begin(), entered.end());
    const std::string w1(warehouses[1].code.c_str()), w3(warehouses[3].code.c_str());
    EXPECT_EQ(entered, (std::vector<std::string>{
                           w1 + " 5.000000 first" + (first == today ? " today" : ""),
                           w3 + " 2.000000" + (first == today ? " first" : "") + " today"}));
    // The stock of each warehouse follows.
    tx::stats::CStatArt stats(0, false);
    EXPECT_DOUBLE_EQ(stats.StockALaDate("ZQTE", w1, today), 5);
    EXPECT_DOUBLE_EQ(stats.StockALaDate("ZQTE", warehouses[2].code.c_str(), today), 0);
    EXPECT_DOUBLE_EQ(stats.StockALaDate("ZQTE", w3, today), 2);
    EXPECT_EQ(card->InitialQuantitiesPage(), nullptr) << "the item exists";
}

// With several warehouses the suppliers page keeps the item's replenishment settings in one
// row per warehouse: the rows typed are stored, a row left at zero is not, the item's own
// settings are those of the program's warehouse, and the card opened again shows them.
TEST_F(ItemCardTest, ReplenishmentSettingsPerWarehouseAreKept) {
    AddWarehouses();
    const auto& warehouses = AppTables::Get().ListeDepots;
    auto* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    EGrid& grid = card->SuppliersPage().ReplenishmentGrid();
    card->Sheet()->SetActivePage(&card->SuppliersPage());
    ASSERT_EQ(grid.GetRowCount(), 3) << "one row per warehouse, even without settings";
    std::vector<std::string> names;
    for (size_t i = 1; i < warehouses.size(); ++i)
        names.push_back(tx::core::Cp1252ToUtf8(warehouses[i].libelle.c_str()));
    EXPECT_EQ(RowTitles(grid), names);
    EXPECT_EQ(grid.GetSelectorWidth(), 140);

    // Alert stock, minimum stock and reorder multiple of the first and last warehouses.
    const char* typed[][3] = {{"12", "4", "6"}, {"0", "0", "0"}, {"30", "10", "5"}};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(grid.SetFocusLine(row));
        int column = 0;
        for (uint32_t variable :
             {CArtFrn::kColAlert, CArtFrn::kColMinimum, CArtFrn::kColReorderMultiple})
            EXPECT_TRUE(grid.SetCellText(variable, typed[row][column++])) << row;
    }
    // A supplier chosen takes the multiple typed for the program's warehouse.
    EXPECT_TRUE(AddLine(card->SuppliersPage().Grid(), {{CArtFrn::kColSupplier, "F0002"}}));
    // The warehouse's multiple rather than the supplier's.
    ProgramListsTest::Click(card->SuppliersPage().GetDlgItem(CArtFrn::kWarehouseMultiple));
    EXPECT_NE(Article(card->Record()).bMultipleReapproDepot(), 0);
    Save(*card);
    EXPECT_NE(Article(Stored("QUINC001").data()).bMultipleReapproDepot(), 0);

    // The stored rows: the warehouse left at zero has none.
    std::vector<std::string> stored;
    CArtReappro settings;
    settings.SetRangeArticle("QUINC001");
    for (int32_t pos = settings.GetFirst(); pos >= 0; pos = settings.GetNext()) {
        const tx::rec::ArtReappro r = settings.Rec();
        stored.push_back(std::string(r.CodeDepotReappro()) + " " +
                         std::to_string(int(r.StockMaxiDepot())) + "/" +
                         std::to_string(int(r.StockMiniDepot())) + "/" +
                         std::to_string(int(r.MultipleDepot())));
    }
    const std::string w1(warehouses[1].code.c_str()), w3(warehouses[3].code.c_str());
    EXPECT_EQ(stored, (std::vector<std::string>{w1 + " 12/4/6", w3 + " 30/10/5"}));
    // The item's own settings are those of the program's warehouse.
    const std::string own(ArticleSociete::Get().depotDefaut.c_str());
    const std::vector<unsigned char> record = Stored("QUINC001");
    const Article item(const_cast<unsigned char*>(record.data()));
    float alert = 0, minimum = 0, multiple = 0;
    settings.GetReappro("QUINC001", own.c_str(), alert, minimum, multiple);
    EXPECT_FLOAT_EQ(item.StockMaxi(), alert);
    EXPECT_FLOAT_EQ(item.StockMini(), minimum);
    EXPECT_FLOAT_EQ(item.MultipleReappro(), multiple);
    EXPECT_FLOAT_EQ(multiple, 6) << "the program's warehouse is the first";
    CArtFourn links;
    const std::string linkKey = KeyText("QUINC001", 17) + KeyText("F0002", 11);
    ASSERT_GE(links.GetEqual(0, linkKey.data(), int(linkKey.size())), 0);
    EXPECT_FLOAT_EQ(links.Rec().MultipleReappro(), multiple);

    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(&card->SuppliersPage());
    EXPECT_EQ(dynamic_cast<EButton*>(card->SuppliersPage().GetDlgItem(CArtFrn::kWarehouseMultiple))
                  ->GetCheck(),
              1);
    EGrid& again = card->SuppliersPage().ReplenishmentGrid();
    ASSERT_EQ(again.GetRowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        int column = 0;
        for (uint32_t variable :
             {CArtFrn::kColAlert, CArtFrn::kColMinimum, CArtFrn::kColReorderMultiple})
            EXPECT_DOUBLE_EQ(std::atof(again.GetCellText(row, variable).c_str()),
                             std::atof(typed[row][column++]))
                << row << " " << again.GetCellText(row, variable).c_str();
    }
}

// The accounts of the exempt code, of each VAT code with a rate and the EU and international
// ones are checked when the item is saved: a wrong one is refused with the check's message and
// nothing is written. Those of a code without a rate are never used, so never checked.
TEST_F(ItemCardTest, TheAccountsInUseAreCheckedOnSave) {
    int unrated = 0;
    for (int v = 1; v < 10 && unrated == 0; ++v)
        if (ArticleSociete::Get().tauxTva[size_t(v)] == 0)
            unrated = v;
    ASSERT_GT(unrated, 0) << "the demonstration leaves VAT codes without a rate";
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    tx::cards::items::CArtComptes& page = card->AccountsPage();
    card->Sheet()->SetActivePage(&page);
    const struct {
        int edit; // the VAT code's, then 10 the EU and 11 the international one
        bool refused;
    } cases[] = {{0, true}, {1, true}, {10, true}, {11, true}, {unrated, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const std::string before = Shown(page.Account(c.edit));
        Enter(page.Account(c.edit), "AB12");
        if (!c.refused) {
            Save(*card);
            continue;
        }
        Save(*card, "doit commencer par deux chiffres", IDCANCEL);
        EXPECT_TRUE(card->IsModified());
        const std::vector<unsigned char> stored = Stored("QUINC001");
        const Article s(const_cast<unsigned char*>(stored.data()));
        const std::string kept(c.edit < 10 ? s.TexteB(c.edit) : s.Texte(c.edit == 10 ? 1 : 3));
        EXPECT_EQ(kept, before) << "nothing written";
        Enter(page.Account(c.edit), "706000");
    }
    const std::vector<unsigned char> stored = Stored("QUINC001");
    EXPECT_EQ(std::string(Article(const_cast<unsigned char*>(stored.data())).TexteB(unrated)),
              "AB12");
}

// A new item never received nor invoiced by a supplier takes its cost price as the cost of its
// last purchase; one whose code already has a goods reception or supplier invoice line keeps
// its own. Any other document's line changes nothing.
TEST_F(ItemCardTest, TheLastPurchaseCostIsTheCostPriceUntilTheItemIsBought) {
    const struct {
        const char* code;
        int8_t documentKind; // of a line of the code written beforehand; 0 none
        double lastCost;
    } cases[] = {
        {"ACHAT0", 0, 12.5}, {"ACHAT11", 11, 0}, {"ACHAT12", 12, 0}, {"ACHAT23", 23, 12.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        if (c.documentKind != 0) {
            GDataTable lines{int(tx::rec::Ligne::kTable)};
            lines.InitBuffer();
            tx::rec::Ligne line(lines.GetBuffer());
            line.SetTypePiece(c.documentKind);
            line.SetTypeLigne(1);
            line.SetPrefixe("T");
            line.SetNumero(1);
            line.SetCodeArticle(c.code);
            ASSERT_GE(lines.Insert(), 0);
        }
        CArticleView* card = Card(nullptr);
        ASSERT_NE(card, nullptr);
        Enter(Head(*card, kItemCode), c.code);
        Enter(Head(*card, kDesignation), "Achat");
        Enter(card->PricesPage().PurchasePrice(), "12,5");
        Save(*card);
        const std::vector<unsigned char> stored = Stored(c.code);
        EXPECT_DOUBLE_EQ(Article(const_cast<unsigned char*>(stored.data())).DernierPxAchat(),
                         c.lastCost);
    }
}

// The workstation's "Item Property" switch: with "Rights" set, an item saved loses its purchase
// billing unless "On" is set too; without "Rights", the item keeps what the card shows.
TEST_F(ItemCardTest, TheItemPropertySwitchDecidesThePurchaseBilling) {
    const ERegKey key(kRegAppUser, "Item Property");
    const struct {
        int rights, on; // -1: the value is absent
        uint8_t billed;
    } cases[] = {{-1, -1, 1}, {0, 0, 1}, {1, 0, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rights << " " << c.on);
        for (auto [name, value] : {std::pair{"Rights", c.rights}, std::pair{"On", c.on}})
            if (value < 0)
                ERegValue(key, name).Delete();
            else
                ERegValue(key, name).SetBool(value != 0);
        CArticleView* card = Card("QUINC001");
        ASSERT_NE(card, nullptr);
        card->Sheet()->SetActivePage(&card->ComplementPage());
        auto& billed = dynamic_cast<EButton&>(*card->ComplementPage().Field(27141));
        billed.SetCheck(1);
        billed.TakeCheck();
        Save(*card);
        const std::vector<unsigned char> stored = Stored("QUINC001");
        EXPECT_EQ(Article(const_cast<unsigned char*>(stored.data())).Option(0), c.billed);
    }
    ERegKey(key).Delete();
}

// The document windows of the program, as the item card reaches them: the documents opened.
struct OpenedDocuments final : tx::shell::PieceWindows {
    bool Activate(const sPieceKey&) override { return false; }
    bool Open(const sPieceKey* key) override {
        if (key)
            opened.push_back(std::to_string(key->type) + " " + std::string(key->Prefixe()) + " " +
                             std::to_string(key->numero));
        return true;
    }
    std::vector<std::string> opened;
};

void WriteDocument(int8_t kind, const char* prefix, int32_t number) {
    GDataTable documents{int(tx::rec::Piece::kTable)};
    documents.InitBuffer();
    sPieceKey key;
    key.type = kind;
    key.SetPrefixe(prefix);
    key.numero = number;
    std::memcpy(documents.GetBuffer(), &key, sizeof key);
    ASSERT_GE(documents.Insert(), 0);
}

// "Divers" shows the item's last sale and last purchase, each opened from its number or its
// date: the last sale as an invoice, the last purchase as the supplier invoice of that number,
// else the goods reception. A document that does not exist opens nothing; without the right
// the user is told and nothing opens; without a date the links are empty and disabled.
TEST_F(ItemCardTest, TheMiscPageOpensTheItemsLastDocuments) {
    using tx::cards::items::CArtDivers;
    WriteDocument(23, "FA", 7);
    WriteDocument(12, "FF", 5);
    WriteDocument(11, "FF", 5);
    WriteDocument(11, "BR", 6);
    OpenedDocuments sales, stock;
    CTarlenApp::SetPieceWindows(&sales, &stock);
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    CArtDivers& page = card->MiscPage();
    card->Sheet()->SetActivePage(&page);
    EXPECT_FALSE(page.Warehouse().IsWindowVisible()) << "one warehouse: no inventory per warehouse";
    EXPECT_FALSE(page.GetDlgItem(CArtDivers::kInventoryNumber)->IsWindowEnabled());
    const EDate day(12, 3, 2026);
    const struct {
        UINT link;
        const char* prefix;
        int32_t number;
        bool dated;
        const char* opened; // "" none
    } cases[] = {
        {CArtDivers::kSaleNumber, "FA", 7, true, "23 FA 7"},
        {CArtDivers::kSaleDate, "FA", 8, true, ""},
        {CArtDivers::kPurchaseDate, "FF", 5, true, "12 FF 5"},
        {CArtDivers::kPurchaseNumber, "BR", 6, true, "11 BR 6"},
        {CArtDivers::kSaleNumber, "FA", 7, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.link << " " << c.prefix << c.number);
        Article item(card->Record());
        const bool sale = c.link == CArtDivers::kSaleNumber || c.link == CArtDivers::kSaleDate;
        const EDate date = c.dated ? day : EDate();
        if (sale) {
            item.SetPrefixeDerniereFacture(c.prefix);
            item.SetNumeroDerniereFacture(c.number);
            item.SetDateDerniereFacture(date);
        } else {
            item.SetPrefixeDernierAchat(c.prefix);
            item.SetNumeroDernierAchat(c.number);
            item.SetDateDernierAchat(date);
        }
        page.Reload();
        const UINT number = sale ? CArtDivers::kSaleNumber : CArtDivers::kPurchaseNumber;
        const UINT dated = sale ? CArtDivers::kSaleDate : CArtDivers::kPurchaseDate;
        EXPECT_EQ(std::string(page.LinkText(number).c_str()),
                  c.dated ? std::string(c.prefix) + " " + std::to_string(c.number) : "");
        EXPECT_EQ(std::string(page.LinkText(dated).c_str()),
                  c.dated ? std::string(day.DateToString(229).c_str()) : "");
        EXPECT_EQ(page.GetDlgItem(int(c.link))->IsWindowEnabled(), c.dated);
        sales.opened.clear();
        if (c.dated)
            Click(page, c.link);
        EXPECT_EQ(sales.opened,
                  c.opened[0] ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    }
    tx::parties::ReferenceCard::SetRightCheck([](int right) { return right != 170; });
    sales.opened.clear();
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
        Click(page, CArtDivers::kPurchaseNumber);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_TRUE(sales.opened.empty());
    tx::parties::ReferenceCard::SetRightCheck({});
    CTarlenApp::SetPieceWindows(nullptr, nullptr);
    EXPECT_TRUE(stock.opened.empty());
}

// With several warehouses, the last inventory is that of the warehouse chosen: the item's own
// inventory there when it has one, opened as an inventory document.
TEST_F(ItemCardTest, TheMiscPageShowsTheLastInventoryOfTheWarehouseChosen) {
    using tx::cards::items::CArtDivers;
    AddWarehouses();
    WriteDocument(9, "IN", 3);
    const EDate day(2, 2, 2026);
    {
        GDataTable inventories{int(tx::rec::ArtInventaire::kTable)};
        inventories.InitBuffer();
        tx::rec::ArtInventaire own(inventories.GetBuffer());
        own.SetCodeArticleInv("QUINC001");
        own.SetCodeDepotInv("ZW2");
        own.SetPrefixeInventaire("IN");
        own.SetNumInventaire(3);
        own.SetbValide(1);
        own.SetDateInventaire(day);
        ASSERT_GE(inventories.Insert(), 0);
    }
    OpenedDocuments sales, stock;
    CTarlenApp::SetPieceWindows(&sales, &stock);
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    Article(card->Record()).SetPrefixeInventaire("IN");
    Article(card->Record()).SetNumeroInventaire(3);
    CArtDivers& page = card->MiscPage();
    card->Sheet()->SetActivePage(&page);
    ASSERT_TRUE(page.Warehouse().IsWindowVisible());
    const struct {
        const char* warehouse;
        bool shown;
    } cases[] = {{"ZW1", false}, {"ZW2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warehouse);
        CComboBox& combo = page.Warehouse();
        const int index = combo.FindStringExact(-1, c.warehouse);
        ASSERT_GE(index, 0);
        combo.SetCurSel(index);
        page.OnWarehouseChanged();
        EXPECT_EQ(std::string(page.LinkText(CArtDivers::kInventoryNumber).c_str()),
                  c.shown ? "IN 3" : "");
        EXPECT_EQ(std::string(page.LinkText(CArtDivers::kInventoryDate).c_str()),
                  c.shown ? std::string(day.DateToString(229).c_str()) : "");
        EXPECT_EQ(page.GetDlgItem(CArtDivers::kInventoryDate)->IsWindowEnabled(), c.shown);
    }
    Click(page, CArtDivers::kInventoryDate);
    EXPECT_EQ(stock.opened, std::vector<std::string>{"9 IN 3"});
    CTarlenApp::SetPieceWindows(nullptr, nullptr);
}

// The button over the purchase price asks the calculation mode. Another mode than the item's
// keeps every level including VAT (the item's family keeps none so) and both price sets follow
// their coefficients again; the same mode, or Cancel, changes nothing.
TEST_F(ItemCardTest, TheCalculationModeChosenGivesBothPriceSetsAgain) {
    WriteFamily();
    const struct {
        int answer;
        const char* radio;
        bool changed;
    } cases[] = {{IDCANCEL, "Prix de vente TTC", false},
                 {IDOK, "Prix de vente HT", false},
                 {IDOK, "Prix de vente TTC", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.radio);
        CArticleView* card = Card("QUINC001");
        ASSERT_NE(card, nullptr);
        CArtTarifs& page = card->PricesPage();
        card->Sheet()->SetActivePage(&page);
        unsigned char* record = card->Record();
        ASSERT_NE(record, nullptr);
        Article item(record);
        item.SetCodeFam("REMIS");
        item.SetbCalculTTCAchatCoef(0);
        item.SetPxRevient(10);
        item.SetNouveauPrixRevient(10);
        for (int n = 0; n < 5; ++n) {
            item.SetArrondi(n, 0);
            item.SetCoeff(n, 2);
            item.SetNouveauCoeff(n, 3);
        }
        const double excluding = item.PxVenteHT(0);
        {
            ModalScript script;
            script.ExpectShownMessageBox(c.answer, "Vous avez le choix", [&c](QWidget& box) {
                for (QRadioButton* radio : box.findChildren<QRadioButton*>())
                    if (radio->text() == QString::fromUtf8(c.radio))
                        radio->click();
            });
            Click(page, CArtTarifs::kCalculationMode);
            EXPECT_EQ(script.Verify(), "");
        }
        EXPECT_EQ(item.bCalculTTCAchatCoef(), c.changed ? 1 : 0);
        EXPECT_EQ(card->IsModified(), c.changed);
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(item.Arrondi(n), c.changed ? 1 : 0);
            if (!c.changed)
                continue;
            EXPECT_DOUBLE_EQ(item.PxVenteTTC(n), 20);
            EXPECT_DOUBLE_EQ(item.NouveauPxVenteTTC(n), 30);
        }
        if (c.changed)
            continue;
        EXPECT_DOUBLE_EQ(item.PxVenteHT(0), excluding);
        card->GetParentFrame()->SendMessage(WM_CLOSE);
    }
}

// Below the prices: the parafiscal tax chosen among the dossier's rates, the DEEE scale with
// its amount and the furniture eco-participation scale with its label, whose forced amount is
// typed only while a scale is chosen; all kept with the item.
TEST_F(ItemCardTest, TheTaxAndEcoTaxScalesOfThePricesPageAreKept) {
    int16_t deee = 0, furniture = 0;
    {
        GDataTable scales{int(tx::rec::DEEE::kTable)};
        scales.InitBuffer();
        tx::rec::DEEE scale(scales.GetBuffer());
        scale.SetLibelleDEEE("Petit appareil");
        scale.SetMontantTTC(2.5);
        ASSERT_GE(scales.Insert(), 0);
        deee = tx::rec::DEEE(scales.GetBuffer()).NumDEEE();
    }
    {
        GDataTable scales{int(tx::rec::EcoMobilier::kTable)};
        scales.InitBuffer();
        tx::rec::EcoMobilier scale(scales.GetBuffer());
        scale.SetCodeEco("CHAISE");
        scale.SetLibelleEco("Chaises et tabourets");
        ASSERT_GE(scales.Insert(), 0);
        furniture = tx::rec::EcoMobilier(scales.GetBuffer()).CodeEcoMobilier();
    }
    ASSERT_NE(deee, 0);
    ASSERT_NE(furniture, 0);
    // A parafiscal rate of 1.5 % for the dossier's first tax code.
    ASSERT_NE(AppTables::Get().societe, nullptr);
    tx::rec::Societe(AppTables::Get().societe->GetBuffer()).SetTauxTpf1(1.5);
    CArticleView* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    CArtTarifs& page = card->PricesPage();
    card->Sheet()->SetActivePage(&page);
    auto edit = [&page](UINT id) -> EEdit& {
        return *dynamic_cast<EEdit*>(page.GetDlgItem(int(id)));
    };
    auto text = [&page](UINT id) {
        Chaine shown;
        page.GetDlgItem(int(id))->GetWindowText(shown);
        return std::string(shown.c_str());
    };
    Article(card->Record()).SetCodeEcoMobilier(0);
    page.Reload();
    EXPECT_FALSE(edit(CArtTarifs::kForcedLevy).IsWindowEnabled());
    Enter(edit(CArtTarifs::kDeee), std::to_string(deee).c_str());
    EXPECT_EQ(text(CArtTarifs::kDeeeAmount), "2.50");
    Enter(edit(CArtTarifs::kFurnitureLevy), std::to_string(furniture).c_str());
    EXPECT_EQ(text(CArtTarifs::kFurnitureLevyLabel), "Chaises et tabourets");
    ASSERT_TRUE(edit(CArtTarifs::kForcedLevy).IsWindowEnabled());
    Enter(edit(CArtTarifs::kForcedLevy), "4,5");
    CComboBox& tpf = page.Tpf();
    ASSERT_GT(tpf.GetCount(), 1);
    tpf.SetCurSel(tpf.GetCount() - 1);
    page.SendMessage(WM_COMMAND, MAKELONG(WORD(CArtTarifs::kTpf), CBN_SELCHANGE), LPARAM(&tpf));
    const int chosen = int(intptr_t(tpf.GetItemData(tpf.GetCount() - 1)));
    EXPECT_TRUE(card->IsModified());
    Save(*card);
    const std::vector<unsigned char> stored = Stored("QUINC001");
    const Article s(const_cast<unsigned char*>(stored.data()));
    EXPECT_EQ(s.ReglageFamCourt2(), deee);
    EXPECT_EQ(s.CodeEcoMobilier(), furniture);
    EXPECT_DOUBLE_EQ(s.MontantEcoMobilier(), 4.5);
    EXPECT_EQ(int(s.CodeTPF()), chosen);
}

// The program with its preferences as well, for the items page's switches that the card follows.
class ItemCardPreferencesTest : public tx::test::WithProgramPreferences<ItemCardTest> {};

// Generated codes and the eco-furniture flag ticked on the items page: a new item has no code to
// type, each one saved is given the next code made from its designation, and takes the flag.
TEST_F(ItemCardPreferencesTest, TheItemsPageSwitchesGiveANewItemItsCodeAndItsEcoFurnitureFlag) {
    {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kPrefTitre, [](CWnd& wnd) {
            auto& sheet = static_cast<CNewPreferences&>(wnd);
            CNewPrefArticles& page = sheet.ArticlesPage();
            sheet.SetActivePage(&page);
            for (UINT id : {CNewPrefArticles::kCodeAuto, CNewPrefArticles::kNonMetteur}) {
                auto* box = dynamic_cast<EButton*>(page.GetDlgItem(int(id)));
                EXPECT_EQ(box->GetCheck(), 0) << id;
                box->SetCheck(1);
                box->TakeCheck();
            }
            Enter(*dynamic_cast<EEdit*>(page.GetDlgItem(int(CNewPrefArticles::kCodeLength))), "8");
            sheet.SendMessage(WM_COMMAND, IDOK);
            return IDOK;
        });
        Run(5590);
        ASSERT_EQ(script.Verify(), "");
    }
    const struct {
        const char* designation;
        const char* code;
    } cases[] = {
        {"Table basse", "TABL0001"}, {"Tabouret", "TABO0001"}, {"Table ronde", "TABL0002"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        CArticleView* card = Card(nullptr);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->IsNewItem());
        EXPECT_TRUE(qobject_cast<QLineEdit*>(Head(*card, kItemCode).GetWidget())->isReadOnly());
        Enter(Head(*card, kDesignation), c.designation);
        Save(*card);
        const std::vector<unsigned char> stored = Stored(c.code);
        const Article s(const_cast<unsigned char*>(stored.data()));
        EXPECT_EQ(s.Designation(), c.designation);
        EXPECT_EQ(s.Option5(), 1);
    }
}

// The item card's grids open their display properties from their menu and keep the columns
// the user leaves them with: a column taken off the linked items stays off on the next card.
TEST_F(ItemCardTest, TheGridsOpenTheirPropertiesAndKeepTheirColumns) {
    auto* card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(&card->LinkedPage());
    EGrid& grid = card->LinkedPage().Grid();
    auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
    ASSERT_NE(table, nullptr);
    const std::vector<uint32_t> columns = grid.GetColumns();
    ASSERT_EQ(columns.size(), 5u);
    ModalScript script;
    script.ExpectMenu(tx::cards::items::ItemGridPage::kProperties)
        .ExpectDialog(UINT(tx::res::ids::kGridProperties), IDCANCEL);
    emit table->customContextMenuRequested(QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");

    ASSERT_TRUE(grid.RemoveCol(columns.back()));
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    card = Card("QUINC001");
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(&card->LinkedPage());
    EXPECT_EQ(card->LinkedPage().Grid().GetColumns(),
              std::vector<uint32_t>(columns.begin(), columns.end() - 1));
}

} // namespace
