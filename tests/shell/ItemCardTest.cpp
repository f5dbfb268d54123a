// The item card of the program started on the demonstration dossier, opened from the items
// list: its price rules as the user changes a price, its saving and its refusals.
#include "cards/generic/ProgramCards.h"
#include "cards/items/CArtNouveauxTarifs.h"
#include "cards/items/CArtTarifs.h"
#include "cards/items/CArticleView.h"
#include "cards/items/ItemPageSheet.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Piece.h"
#include "platform/ui/ModalRunner.h"
#include "tables/items/CFamille.h"
#include "tests/shell/ProgramListsTest.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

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
    void Save(CArticleView& card, const char* refusal = nullptr) {
        ModalScript script;
        if (refusal)
            script.ExpectMessageBox(IDOK, refusal);
        card.SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }

    CBrowseViewTarlen* m_list = nullptr;
};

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
    Enter(prices.Cell(1, PriceSetPage::kPriceExclVat), "30");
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
    EXPECT_EQ(Shown(again->PricesPage().Cell(1, PriceSetPage::kPriceExclVat)),
              Shown(prices.Cell(1, PriceSetPage::kPriceExclVat)));
    EXPECT_DOUBLE_EQ(Article(again->Record()).PxVenteHT(1), 30);
}

// Saves the card may not make: each refused with the program's message, and nothing is written.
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
    EEdit& cell = card->PricesPage().Cell(0, PriceSetPage::kMarginRate);
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Le pourcentage de marge doit");
        Enter(cell, "100,01");
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_DOUBLE_EQ(item.PxVenteHT(0), price);
    EXPECT_DOUBLE_EQ(item.PourcMarge(0), rate);
    ModalScript script;
    Enter(cell, "100");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_DOUBLE_EQ(item.PxRevient(), 0);
    EXPECT_DOUBLE_EQ(item.PxAchat(), 0);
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
    Enter(page.Cell(0, PriceSetPage::kCoefficient), "2");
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

} // namespace
