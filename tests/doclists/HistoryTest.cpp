// The history of a customer's sales lines, opened from the customers list: the lines of one
// kind by period or by item, the total of those listed, and the document of a line.
#include "dictionary/rec/Client.h"
#include "doclists/lines/HistoriqueView.h"
#include "lists/program/ProgramList.h"
#include "platform/ui/ModalRunner.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/DocListsFixture.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

#include <set>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;

// The first number goes through the fixture's Command and opens the list; the second is sent to
// the list's own view, so the list must be open and active by then.
constexpr unsigned kCustomers = 5579, kHistory = 6246;

// Each document seeded here serves one exclusion. FC 1 and FC 2 are the March invoices of CLI0042,
// FC 3 belongs to another customer, FC 4 falls in April, and BL 1 is of another kind. A document
// added or changed here alters the lists and totals expected below.
class HistoryTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        CSociete company;
        company.ReadSociete();
        m_currency = std::string(company.Rec().CodeDevise());
        // Both customers bear the same name, so only the code can tell them apart in the list and
        // in the title.
        for (const char* code : {"CLI0042", "CLI0043"}) {
            CClient customers;
            customers.InitBuffer();
            customers.Rec().SetsCliCode(code);
            customers.Rec().SetsCliRaisonSoc("Boulangerie Martin");
            customers.Rec().SetCodeDevise(m_currency.c_str());
            ASSERT_GE(customers.Insert(), 0);
        }
        // A line gives the item code, designation, quantity and unit price first: FC 1 is worth 2
        // x 10 = 20 for VIS12 and 4 x 1 = 4 for ECROU8.
        Make(kFacture, "FC", 1, {3, 3, 2026}, "CLI0042",
             {{"VIS12", "Vis", 2, 10, 1}, {"ECROU8", "Ecrou", 4, 1, 1}});
        Make(kFacture, "FC", 2, {20, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 1, 10, 1}});
        Make(kFacture, "FC", 3, {5, 3, 2026}, "CLI0043", {{"VIS12", "Vis", 7, 10, 1}});
        Make(kFacture, "FC", 4, {5, 4, 2026}, "CLI0042", {{"VIS12", "Vis", 9, 10, 1}});
        Make(kBonLivraison, "BL", 1, {4, 3, 2026}, "CLI0042", {{"ECROU8", "Ecrou", 3, 1, 1}});
        // The lines with their document's customer and currency, as the entry window writes
        // them.
        CLigne lines;
        CPiece piece;
        // Goes through every line by position until a negative one ends the walk. The line's
        // document is loaded first, since the customer code is copied from it. The qualified call
        // runs GDataTable's own Update, not one a derived class may define.
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            piece.ChargePieceDeLigne(lines.GetBuffer());
            lines.Rec().SetCodeTiers(piece.Rec().CodeTiers());
            lines.Rec().SetCodeDevise(m_currency.c_str());
            ASSERT_GE(lines.GDataTable::Update(pos), 0);
        }
    }
    // The history the customers list opens on `code`.
    CHistoriqueView* OpenHistory(const char* code) {
        // Opens the customers list, makes the row of `code` current, then sends the command that
        // opens the history on the current row. Null comes back when the active window is no such
        // list or the newest view is no history, so callers assert on the result.
        Command(kCustomers);
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
        if (list == nullptr)
            return nullptr;
        CGridData& data = *list->Grid().GetGridData();
        CClient customers;
        // Only rows already loaded are searched. Each gives a table position, which RePos reads
        // into the buffer so that the code can be compared. If no row matches, the current row
        // stays where it was.
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (customers.RePos(data.GetPosition(row)) >= 0 &&
                std::string(customers.Rec().sCliCode()) == code)
                list->Grid().GotoRow(row);
        list->SendMessage(WM_COMMAND, kHistory);
        QApplication::processEvents();
        // The history is a further view of the list's own document, hence the last of its views.
        // When nothing opened, the last view is of another type and the cast yields null.
        return dynamic_cast<CHistoriqueView*>(list->GetDocument()->GetViews().back());
    }
    // The lines listed, in the window's order, as "<prefix> <number> <item code>".
    static Strings Lines(CHistoriqueView& view) { return ListedLines(view.Grid()); }
    // The state is set first because BM_SETCHECK sends no click notification; the WM_COMMAND that
    // follows is what makes the view read the box.
    static void Click(CHistoriqueView& view, UINT id, int state) {
        CWnd* box = view.GetDlgItem(int(id));
        box->SendMessage(BM_SETCHECK, state);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)), LPARAM(box));
        QApplication::processEvents();
    }
    // Dates are typed as day/month/year. Setting the text is not enough: each field is validated
    // as when the user leaves it.
    static void Period(CHistoriqueView& view, const char* start, const char* end) {
        for (const auto& [id, text] :
             {std::pair{CHistoriqueView::kDu, start}, std::pair{CHistoriqueView::kAu, end}}) {
            auto* edit = dynamic_cast<CDateEdit*>(view.GetDlgItem(int(id)));
            edit->SetWindowText(text);
            edit->ValidateOnLeave(nullptr);
        }
        QApplication::processEvents();
    }
    // Replaces the whole text, then sends the change notification itself, so the view's handler
    // has run before the events are processed.
    static void TypeItem(CHistoriqueView& view, const char* text) {
        view.SetDlgItemText(CHistoriqueView::kArticle, text);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(CHistoriqueView::kArticle), WORD(EN_CHANGE)));
        QApplication::processEvents();
    }
    // Selecting a tab by code does not notify the parent, so the message is sent by hand with the
    // tab's index.
    static void PickTab(CHistoriqueView& view, int tab) {
        auto* tabs = dynamic_cast<CTabCtrl*>(view.GetDlgItem(CHistoriqueView::kOnglets));
        tabs->SetCurSel(tab);
        view.SendMessage(WM_TAB_SELECTION_CHANGED, CHistoriqueView::kOnglets, tab);
        QApplication::processEvents();
    }

    std::string m_currency;
};

TEST_F(HistoryTest, ListsACustomersLinesByPeriodKindAndItem) {
    CHistoriqueView* view = OpenHistory("CLI0042");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()), "Historique : CLI0042 - Boulangerie Martin");
    // Headed in French, not by the fields' names.
    Strings headings;
    const CGridData& data = *view->Grid().GetGridData();
    for (int col = 0; col < data.GetNumCols(); ++col)
        headings.emplace_back(data.GetColName(col).c_str());
    // The accented letters are single bytes. The literal is cut after \xE9 where a hexadecimal
    // digit follows, as the f of "fixe" does, because the escape would otherwise take that letter
    // in.
    EXPECT_EQ(headings, (Strings{"Date",
                                 "Pr\xE9"
                                 "fixe",
                                 "Num\xE9ro", "Article",
                                 "D\xE9sign"
                                 "ation",
                                 "Quantit\xE9", "P.U. net HT", "Montant HT"}));
    // The period leaves out FC 4 of 5 April. FC 3 is inside it but belongs to CLI0043, so its
    // absence shows the customer's restriction.
    Period(*view, "01/03/2026", "31/03/2026");
    // The invoices of March, from the last line.
    EXPECT_EQ(Lines(*view), (Strings{"FC 2 VIS12", "FC 1 ECROU8", "FC 1 VIS12"}));
    // The order is reversed down to the lines of one document: FC 1 now gives VIS12 before ECROU8.
    Click(*view, CHistoriqueView::kCroissant, 1);
    EXPECT_EQ(Lines(*view), (Strings{"FC 1 VIS12", "FC 1 ECROU8", "FC 2 VIS12"}));
    PickTab(*view, 1);
    EXPECT_EQ(view->GetKind(), kBonLivraison);
    EXPECT_EQ(Lines(*view), (Strings{"BL 1 ECROU8"}));
    PickTab(*view, 0);

    // By item: a whole code, then the beginning of codes, whatever the date.
    Click(*view, CHistoriqueView::kParArticle, 1);
    TypeItem(*view, "VIS12");
    EXPECT_EQ(Lines(*view), (Strings{"FC 1 VIS12", "FC 2 VIS12", "FC 4 VIS12"}));
    TypeItem(*view, "ECR");
    EXPECT_EQ(Lines(*view), (Strings{"FC 1 ECROU8"}));

    // The total net amount of the lines listed, in the customer's currency.
    Click(*view, CHistoriqueView::kAfficheTotal, 1);
    // Only the ECROU8 line of FC 1 is listed: 4 x 1 = 4.
    EXPECT_DOUBLE_EQ(view->GetTotal(), 4);
    TypeItem(*view, "VIS");
    // The total follows the list when the text changes: 2 x 10 + 1 x 10 + 9 x 10 = 120. The 7 x 10
    // of FC 3 would show here if the other customer's lines were counted.
    EXPECT_DOUBLE_EQ(view->GetTotal(), 120);
}

// The item is picked in the items' list; its designation, then, searches as its code does.
TEST_F(HistoryTest, TheItemIsPickedInTheItemsList) {
    for (const auto& [code, designation] : {std::pair{"VIS12", "Vis"}, {"ECROU8", "Ecrou"}}) {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation(designation);
        ASSERT_GE(items.Insert(), 0) << code;
    }
    CHistoriqueView* view = OpenHistory("CLI0042");
    ASSERT_NE(view, nullptr);
    Click(*view, CHistoriqueView::kParArticle, 1);
    auto* edit = dynamic_cast<GEditCombo*>(view->GetDlgItem(CHistoriqueView::kArticle));
    ASSERT_NE(edit, nullptr) << "the item is a lookup edit";

    // The script is prepared before the message that opens the list, because a modal dialog holds
    // the caller until it is closed.
    tx::ui::ModalScript lookup;
    lookup.ExpectDialog(IDD_BROWSE, [](CWnd& list) {
        CGridCtrl& grid = static_cast<CBrowseDlg&>(list).Grid();
        // The rows arrive while events are processed, so this waits for both items, at most 200 x
        // 10 ms, about two seconds.
        for (int wait = 0; wait < 200 && grid.GetNumberRows() < 2; ++wait) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        CArticle items;
        for (long row = 0; row < grid.GetNumberRows(); ++row)
            if (items.RePos(grid.GetGridData()->GetPosition(row)) >= 0 &&
                std::string(items.Rec().Code()) == "ECROU8")
                grid.GotoRow(row);
        // Closing with OK takes the current row, which the loop above has put on ECROU8.
        return IDOK;
    });
    view->SendMessage(tx::windows::kMsgOpenList, CHistoriqueView::kArticle, LPARAM(edit));
    QApplication::processEvents();
    EXPECT_EQ(lookup.Verify(), "");
    EXPECT_EQ(edit->GetWindowText(), "ECROU8");
    EXPECT_EQ(Lines(*view), (Strings{"FC 1 ECROU8"}));
    // No code begins with "Ecrou" in this case of letters, so the line can only be found through
    // the designation of the picked item. "Vis" below is a designation too, but of an item not
    // picked, and it finds nothing.
    TypeItem(*view, "Ecrou");
    EXPECT_EQ(Lines(*view), (Strings{"FC 1 ECROU8"})) << "the designation of the item picked";
    TypeItem(*view, "Vis");
    EXPECT_EQ(Lines(*view), (Strings{})) << "any other text: the codes that begin with it";
}

TEST_F(HistoryTest, OpensTheDocumentOfTheSelectedLine) {
    // The entry window needs a rate for the dossier's currency.
    ASSERT_GE(CHistDev().SetTaux(m_currency.c_str(), EDate(1, 1, 2020), 1), 0);
    CHistoriqueView* view = OpenHistory("CLI0042");
    ASSERT_NE(view, nullptr);
    // April leaves FC 4 alone in the list, so the line opened can be no other.
    Period(*view, "01/04/2026", "30/04/2026");
    ASSERT_EQ(Lines(*view), (Strings{"FC 4 VIS12"}));
    ExpectOpensDocument(*view, view->Grid(), kFacture, "FC", 4);
}

// While the window is in front the menu bar is its own: the main menu's with "Historique",
// whose entry consults the selected line's document; once it is closed, the main menu's again.
TEST_F(HistoryTest, ItsOwnMenuIsInTheMenuBarWhileItIsInFront) {
    auto* main = qobject_cast<QMainWindow*>(m_app->GetMainFrame()->GetWidget());
    ASSERT_NE(main, nullptr);
    // Reads the bar anew at each call, so the same function serves before opening, while the
    // window is in front and after closing.
    const auto titles = [main] {
        Strings shown;
        for (const QAction* action : main->menuBar()->actions())
            shown.push_back(action->text().toStdString());
        return shown;
    };
    const Strings before = titles();
    CHistoriqueView* view = OpenHistory("CLI0042");
    ASSERT_NE(view, nullptr);
    Strings expected = before;
    ASSERT_GE(expected.size(), 2u);
    // The added menu goes before the last two titles; the size check above keeps end() - 2 within
    // the vector.
    expected.insert(expected.end() - 2, "&Historique");
    EXPECT_EQ(titles(), expected);
    // Its mnemonic is its own in the menu bar: Alt and its letter open it.
    std::set<QChar> letters;
    for (const std::string& title : expected) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(title));
        // insert() reports false for a letter already present, which catches two menus sharing a
        // mnemonic. Titles without one are let through.
        EXPECT_TRUE(mnemonic.isEmpty() || letters.insert(QChar(mnemonic[0].key())).second) << title;
    }
    CMenu* own = view->GetParentFrame()->GetMenu();
    ASSERT_NE(own, nullptr);
    // `expected` already counts the added title, so its index is the size less three: with six
    // titles before, there are seven now and the menu is at 4.
    CMenu* history = own->GetSubMenu(int(expected.size()) - 3);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetMenuItemID(0), int(CHistoriqueView::kConsulter));
    // Closing the frame ends the view and its menu; `view`, `own` and `history` must not be used
    // after this.
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_EQ(titles(), before);
}

} // namespace
