// The payment-mode card of the program started on the demonstration dossier, opened from the
// payment methods list as the menu opens it: the instalments typed in its grid, the shares
// that must make 100, the lines kept packed in order, and the due dates a document then gets.
#include "cards/commerce/CModeReglView.h"
#include "dictionary/rec/ModeRegl.h"
#include "documents/ConditionReglement.h"
#include "tables/payments/CModeRegl.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/OwnTableEdits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::rec::ModeRegl;
using Lines = CEcheancesModeRegl;

constexpr unsigned kPaymentModesList = 5588;

class PaymentModeCardTest : public tx::test::ProgramListsTest {
protected:
    CModeReglView* NewMode(const char* code) {
        CModeReglView* card = NewCard<CModeReglView>(kPaymentModesList, ModeRegl::kTable);
        if (card) {
            Type(card->GetDlgItem(CModeReglView::kCode), code);
            Type(card->GetDlgItem(CModeReglView::kLabel), "Essai");
        }
        return card;
    }
    // Types the cells of line `row` (from 0), the share first.
    static void TypeLine(CModeReglView& card, int row,
                         std::initializer_list<std::pair<uint32_t, std::string>> cells) {
        EGrid& grid = card.Instalments();
        ASSERT_TRUE(grid.SetFocusLine(row)) << row;
        for (const auto& [column, text] : cells)
            EXPECT_TRUE(grid.SetCellText(column, text.c_str())) << row << " " << text;
    }
    static std::string Cell(CModeReglView& card, int row, uint32_t column) {
        return card.Instalments().GetCellText(row, column).c_str();
    }
    static std::vector<unsigned char> Stored(const char* code) {
        GDataTable modes{int(ModeRegl::kTable)};
        if (PositionOf(ModeRegl::kTable, code, 7) < 0)
            return {};
        char key[7] = {};
        std::strncpy(key, code, sizeof key - 1);
        modes.GetEqual(0, key, sizeof key);
        return {modes.GetBuffer(), modes.GetBuffer() + modes.GetSizeBuffer()};
    }
    static EDate Day(int day, int month, int year) {
        EDate date;
        date.Set(day, month, year);
        return date;
    }
    static std::string Term(int kind) { return CModeRegl::GetLibelleTerme(kind).c_str(); }
};

// Three instalments typed and saved are stored in order and split a document's total into the
// due dates of their terms; the stored mode's card shows them again with its code read-only.
TEST_F(PaymentModeCardTest, InstalmentsAreStoredInOrderAndGiveADocumentsDueDates) {
    CModeReglView* card = NewMode("TROIS");
    ASSERT_NE(card, nullptr);
    Click(card->GetDlgItem(CModeReglView::kInstalments));
    EXPECT_FALSE(card->Instalments().IsReadOnly());
    TypeLine(*card, 0, {{Lines::kPercentage, "30"}, {Lines::kDays, "30"}});
    TypeLine(*card, 1, {{Lines::kPercentage, "30"}, {Lines::kDays, "30"}, {Lines::kKind, Term(1)}});
    TypeLine(*card, 2, {{Lines::kDays, "90"}});
    EXPECT_EQ(Cell(*card, 2, Lines::kPercentage), "40") << "the rest is offered";
    EXPECT_EQ(Save(*card), "");

    std::vector<unsigned char> record = Stored("TROIS");
    ASSERT_FALSE(record.empty());
    const ModeRegl mode(record.data());
    EXPECT_EQ(mode.Pourcentage(2), 40);
    EXPECT_EQ(mode.Pourcentage(3), 0);
    EXPECT_EQ(mode.TypeEcheance(3), Lines::kNoKind);
    const auto dueDates = tx::documents::Echelonne(
        tx::documents::ConditionReglement::FromModeRegl(mode), 1000.0, 0, Day(15, 1, 2026), 2);
    ASSERT_EQ(dueDates.size(), 3u);
    const std::pair<double, EDate> expected[] = {
        {300.0, Day(14, 2, 2026)}, {300.0, Day(28, 2, 2026)}, {400.0, Day(15, 4, 2026)}};
    for (size_t i = 0; i < dueDates.size(); ++i) {
        EXPECT_DOUBLE_EQ(dueDates[i].montant, expected[i].first) << i;
        EXPECT_EQ(dueDates[i].date, expected[i].second) << i;
    }
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    CModeReglView* stored =
        StoredCard<CModeReglView>(kPaymentModesList, ModeRegl::kTable, "TROIS", 7);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Cell(*stored, 1, Lines::kKind), Term(1));
    EXPECT_EQ(Cell(*stored, 2, Lines::kDays), "90");
    auto* code = dynamic_cast<EEdit*>(stored->GetDlgItem(CModeReglView::kCode));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->IsReadOnly());
    struct EnableProbe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
    } probe;
    probe.m_nID = ID_CARD_DELETE;
    probe.DoUpdate(stored, FALSE);
    EXPECT_FALSE(probe.enabled);
}

// Shares that do not make 100 are refused with their total, and nothing is written.
TEST_F(PaymentModeCardTest, SharesNotMakingAHundredAreRefusedWithTheirTotal) {
    struct Case {
        const char* code;
        std::vector<const char*> shares;
        const char* total;
    };
    const Case cases[] = {{"MOINS", {"30", "60", "0"}, "il est de 90"},
                          {"VIDE", {"0"}, "il est de 0"}};
    for (const Case& c : cases) {
        CModeReglView* card = NewMode(c.code);
        ASSERT_NE(card, nullptr);
        Click(card->GetDlgItem(CModeReglView::kInstalments));
        // An empty line entered is offered the rest: the last share typed takes it back.
        int row = 0;
        for (const char* share : c.shares)
            TypeLine(*card, row++, {{Lines::kPercentage, share}});
        EXPECT_EQ(Save(*card, {{IDOK, c.total}}), "") << c.code;
        EXPECT_TRUE(Stored(c.code).empty()) << c.code;
        EXPECT_TRUE(card->IsModified()) << c.code;
        card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
}

// The grid keeps its values in bounds: a share at most 100, a day at most 31, no day nor
// thirty-day months on a net or end-of-decade term; a line opens only after a share, and a
// line emptied between two others disappears when the mode is saved.
TEST_F(PaymentModeCardTest, TheGridKeepsItsLinesInBoundsAndPacked) {
    CModeReglView* card = NewMode("GRILLE");
    ASSERT_NE(card, nullptr);
    EGrid& grid = card->Instalments();
    EXPECT_FALSE(grid.SetCellText(Lines::kPercentage, "10")) << "read-only without instalments";
    Click(card->GetDlgItem(CModeReglView::kInstalments));
    TypeLine(*card, 0, {{Lines::kPercentage, "150"}});
    EXPECT_EQ(Cell(*card, 0, Lines::kPercentage), "100");
    TypeLine(*card, 0,
             {{Lines::kPercentage, "30"},
              {Lines::kKind, Term(1)},
              {Lines::kDayOfMonth, "45"},
              {Lines::kThirtyDayMonths, "1"}});
    EXPECT_EQ(Cell(*card, 0, Lines::kDayOfMonth), "31");
    EXPECT_TRUE(grid.SetCellText(Lines::kKind, Term(2).c_str()));
    EXPECT_EQ(Cell(*card, 0, Lines::kDayOfMonth), "0");
    EXPECT_EQ(Cell(*card, 0, Lines::kThirtyDayMonths), "0");
    EXPECT_FALSE(grid.SetCellText(Lines::kDayOfMonth, "5")) << "an end-of-decade term has no day";

    TypeLine(*card, 1, {{Lines::kPercentage, "20"}});
    TypeLine(*card, 2, {{Lines::kPercentage, "50"}, {Lines::kDays, "60"}});
    TypeLine(*card, 1, {{Lines::kPercentage, "0"}});
    ASSERT_TRUE(grid.SetFocusLine(4));
    EXPECT_FALSE(grid.SetCellText(Lines::kPercentage, "10")) << "no share on the line before";
    ASSERT_TRUE(grid.SetFocusLine(1));
    ASSERT_TRUE(grid.SetCellText(Lines::kPercentage, "0"));
    ASSERT_TRUE(grid.SetFocusLine(2));
    EXPECT_EQ(Save(*card, {{IDOK, "il est de 80"}}), "");
    TypeLine(*card, 0, {{Lines::kPercentage, "50"}});
    ASSERT_TRUE(grid.SetFocusLine(2));
    EXPECT_EQ(Save(*card), "");
    std::vector<unsigned char> record = Stored("GRILLE");
    ASSERT_FALSE(record.empty());
    const ModeRegl mode(record.data());
    EXPECT_EQ(mode.Pourcentage(0), 50);
    EXPECT_EQ(mode.TypeEcheance(0), 2);
    EXPECT_EQ(mode.Pourcentage(1), 50);
    EXPECT_EQ(mode.NbJours(1), 60);
    EXPECT_EQ(Cell(*card, 1, Lines::kDays), "60") << "the lines shown are the stored ones";
}

// Without instalments the mode pays everything at once, net, whatever the grid held, and no
// bill is printed; a write-off mode's account lists open on the purchase and sales accounts.
TEST_F(PaymentModeCardTest, WithoutInstalmentsOneNetPaymentIsStored) {
    CModeReglView* card = NewMode("CPT");
    ASSERT_NE(card, nullptr);
    CWnd* bill = card->GetDlgItem(CModeReglView::kPrintBill);
    ASSERT_NE(bill, nullptr);
    EXPECT_FALSE(bill->IsWindowEnabled());
    Click(card->GetDlgItem(CModeReglView::kInstalments));
    EXPECT_TRUE(bill->IsWindowEnabled());
    TypeLine(*card, 0, {{Lines::kPercentage, "40"}, {Lines::kDays, "30"}});
    Click(card->GetDlgItem(CModeReglView::kInstalments));
    EXPECT_FALSE(bill->IsWindowEnabled());
    EXPECT_EQ(card->CollectionAccount().m_accountClass, 51);

    auto* types = tx::parties::FormCombo(*card, CModeReglView::kType);
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(types->findData(int(CModeRegl::kEcart)));
    emit types->activated(types->currentIndex());
    EXPECT_EQ(card->CollectionAccount().m_accountClass, 600);
    EXPECT_EQ(card->DisbursementAccount().m_accountClass, 700);
    EXPECT_EQ(Save(*card), "");

    std::vector<unsigned char> record = Stored("CPT");
    ASSERT_FALSE(record.empty());
    const ModeRegl mode(record.data());
    EXPECT_EQ(mode.TypeModeRegl(), CModeRegl::kEcart);
    EXPECT_EQ(mode.Pourcentage(0), 100);
    EXPECT_EQ(mode.TypeEcheance(0), 0);
    EXPECT_EQ(mode.NbJours(0), 0);
    EXPECT_EQ(mode.Pourcentage(1), 0);
}

} // namespace
