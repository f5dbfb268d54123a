// The eco-tax (DEEE) corrections of the sales list, through the program's start: with Ctrl the
// grid's right click offers them while the dossier's parameters allow; excluding takes the
// eco-tax out of the net to pay, including puts it back (and gives back an adjustment that only
// made up for the eco-tax of a document that had none); the period correction does every
// invoice dated within the period and nothing else.
#include "doclists/lists/CorrectionDEEE.h"
#include "lists/grid/GridCtrl.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WndBridge.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kDeeeInvoices = 6217;

class DeeeCorrectionTest : public tx::test::DocListsFixture {
protected:
    // An invoice of 2 x 10 at 20 % with 0.50 of eco-tax on each unit, written as the program
    // writes it: net 24.00, eco-tax 1.00 counted in (`horsNet` 0) or left out. Without
    // `ecoTaxWritten` the eco-tax came to its lines after the document was last written.
    sPieceKey Invoice(int32_t number, EDate date, uint8_t horsNet = 0, double adjustment = 0,
                      bool ecoTaxWritten = true) {
        const sPieceKey key = Make(tx::documents::kFacture, "FC", number, date);
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        if (ecoTaxWritten)
            SetLinesEcoTax(pieces);
        pieces.Rec().SetDEEEHorsNet(horsNet);
        pieces.Rec().SetMontantDiversTTC(adjustment);
        EXPECT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
        if (!ecoTaxWritten)
            SetLinesEcoTax(pieces);
        return key;
    }
    static void SetLinesEcoTax(CPiece& pieces) {
        CLigne& lines = *pieces.Lignes();
        pieces.SetKeyRangeLignes(false);
        for (int32_t at = lines.GetFirst(); at >= 0; at = lines.GetNext()) {
            lines.Rec().SetDEEEUnitaireTTC(0.5);
            EXPECT_GE(lines.GDataTable::Update(), 0);
        }
    }
    struct Totals {
        int horsNet;
        double deee, adjustment, net;
        bool operator==(const Totals&) const = default;
    };
    static Totals Read(const sPieceKey& key) {
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        const tx::rec::Piece r = pieces.Rec();
        return {r.DEEEHorsNet(), r.TotalDEEE(), r.MontantDiversTTC(), r.NetTTC()};
    }
    // Ctrl and the right click on the invoices of March, `command` chosen in the menu shown.
    std::string CtrlMenu(const std::vector<std::string>& documents, UINT command,
                         std::function<int(CWnd&)> dialog = nullptr) {
        CDocListView* list = ActiveList();
        if (list == nullptr)
            list = OpenList(kDeeeInvoices);
        if (list == nullptr)
            return "no list";
        TypePeriod(*list, "01/03/2026", "31/03/2026");
        Select(*list, documents);
        ModalScript script;
        script.ExpectMenu(command);
        if (dialog)
            script.ExpectDialog(CCorrectionDEEE::kTemplate, std::move(dialog));
        tx::ui::SetKeyModifiers(true, false, false);
        CPoint at(5, 5);
        list->SendMessage(WM_GRID_CONTEXTMENU, 0, LPARAM(&at));
        QApplication::processEvents();
        tx::ui::SetKeyModifiers(false, false, false);
        return script.Verify();
    }
};

TEST_F(DeeeCorrectionTest, ExcludingThenIncludingMovesTheEcoTaxOutOfAndBackIntoTheNet) {
    const sPieceKey invoice = Invoice(1, {3, 3, 2026});
    ASSERT_EQ(Read(invoice), (Totals{0, 1.0, 0.0, 25.0}));
    EXPECT_EQ(CtrlMenu({"FC 1"}, CCorrectionDEEE::kExclureDEEE), "");
    EXPECT_EQ(Read(invoice), (Totals{1, 1.0, 0.0, 24.0}));
    EXPECT_EQ(CtrlMenu({"FC 1"}, CCorrectionDEEE::kInclureDEEE), "");
    EXPECT_EQ(Read(invoice), (Totals{0, 1.0, 0.0, 25.0}));
    EXPECT_EQ(m_boxes.shown, (std::vector<std::string>(2, "Mise \xE0 jour termin\xE9"
                                                          "e")));
}

TEST_F(DeeeCorrectionTest, IncludingGivesBackAnAdjustmentThatOnlyMadeUpForTheEcoTax) {
    struct Case {
        double adjustment;
        bool hadEcoTax;
        Totals after;
    };
    // The eco-tax left out with an adjustment of the same amount: the adjustment goes only when
    // the document had no eco-tax total before.
    const Case cases[] = {
        {1.0, false, {0, 1.0, 0.0, 25.0}},
        {1.0, true, {0, 1.0, 1.0, 26.0}},
        {0.4, false, {0, 1.0, 0.4, 25.4}},
    };
    // All written before the list shows them.
    std::vector<sPieceKey> invoices;
    for (const Case& c : cases) {
        invoices.push_back(
            Invoice(int32_t(11 + invoices.size()), {4, 3, 2026}, 1, c.adjustment, c.hadEcoTax));
        EXPECT_EQ(Read(invoices.back()).deee, c.hadEcoTax ? 1.0 : 0.0);
    }
    for (size_t i = 0; i < invoices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CtrlMenu({"FC " + std::to_string(11 + i)}, CCorrectionDEEE::kInclureDEEE), "");
        EXPECT_EQ(Read(invoices[i]), cases[i].after);
    }
}

TEST_F(DeeeCorrectionTest, ThePeriodCorrectionDoesTheInvoicesDatedWithinIt) {
    const sPieceKey first = Invoice(1, {3, 3, 2026});
    const sPieceKey second = Invoice(2, {20, 3, 2026});
    const sPieceKey april = Invoice(3, {2, 4, 2026});
    struct Case {
        const char* from;
        const char* to;
        int firstFlag, secondFlag;
    };
    const Case cases[] = {
        {"01/03/2026", "10/03/2026", 1, 0},
        {"31/03/2026", "01/03/2026", 1, 0}, // reversed: nothing
        {"01/03/2026", "31/03/2026", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        EXPECT_EQ(CtrlMenu({"FC 1"}, CCorrectionDEEE::kCorrectionParDates,
                           [&](CWnd& dialog) {
                               tx::test::Pump();
                               dialog.GetDlgItem(CCorrectionDEEE::kDu)->SetWindowText(c.from);
                               dialog.GetDlgItem(CCorrectionDEEE::kAu)->SetWindowText(c.to);
                               tx::test::Click(dialog, CCorrectionDEEE::kExclure);
                               tx::test::Click(dialog, IDOK);
                               return IDCANCEL;
                           }),
                  "");
        EXPECT_EQ(Read(first).horsNet, c.firstFlag);
        EXPECT_EQ(Read(second).horsNet, c.secondFlag);
        EXPECT_EQ(Read(april), (Totals{0, 1.0, 0.0, 25.0}));
    }
    EXPECT_EQ(Read(second), (Totals{1, 1.0, 0.0, 24.0}));
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(DeeeCorrectionTest, TheOneDocumentCommandsNeedExactlyOneRow) {
    const sPieceKey first = Invoice(1, {3, 3, 2026});
    const sPieceKey second = Invoice(2, {4, 3, 2026});
    // Two rows: the command does nothing.
    CDocListView* list = OpenList(kDeeeInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"FC 1", "FC 2"});
    list->SendMessage(WM_COMMAND, CCorrectionDEEE::kExclureDEEE);
    EXPECT_EQ(Read(first).horsNet, 0);
    EXPECT_EQ(Read(second).horsNet, 0);
    EXPECT_TRUE(m_boxes.shown.empty());
}

} // namespace
