// The sales and purchase lists as the user reaches them from the main frame's menus: the
// documents of a kind, narrowed by period, party and states, sorted by a column, opened in
// their entry window, and the list's runs over the selected documents.
#include "entry/AjoutComEtatDevisDlg.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/grid/UGCell.h"
#include "tables/base/AppTables.h"
#include "tables/base/EFilters.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "users/UserLogin.h"
#include "windows/filters/ConditionDlg.h"
#include "windows/filters/FilterListDlg.h"

#include <QAbstractButton>

#include <algorithm>
#include <set>

#include <unistd.h>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;

// PickKind takes one of these two sets along with the kind to show, so a test that switches tabs
// passes the set of the side whose list it opened: kSalesKinds for a sales list, kPurchaseKinds
// for a purchase list.
const std::vector<uint8_t> kSalesKinds{19, 20, 21, 22, 23};
const std::vector<uint8_t> kPurchaseKinds{10, 11, 12};

// Menu commands of the main frame.
constexpr unsigned kQuotes = 6214, kOrders = 6215, kInvoices = 6217, kSupplierOrders = 6233,
                   kSupplierInvoices = 6236;

// Adds nothing to the fixture but the suite's name. The test bodies reach m_app, m_boxes and
// helpers such as Make, OpenList and Rows through the base class, and googletest builds a new
// object for each test.
class DocListsTest : public tx::test::DocListsFixture {};

// Whether the panel offers box `id` for the kind shown.
bool Shown(CDocSearchPanel& panel, UINT id) {
    // Box gives null for a box the panel does not have, so false covers both a missing box and a
    // hidden one; a test that needs the difference compares Box with nullptr itself. isHidden
    // reads the widget's own flag, so a parent that is not on screen does not make the box count
    // as hidden.
    CThreeStateBox* box = panel.Box(id);
    return box != nullptr && !box->GetWidget()->isHidden();
}

// Whether the list's grid has the keyboard of its window.
bool HasKeyboard(CDocListView& list) {
    // The window's focusWidget is the child that holds the focus or gets it once the window is
    // active, so the answer does not need the window to be the active one. A descendant of the
    // grid counts too, as the focus may sit on a widget inside it.
    QWidget* grid = list.Grid().GetWidget();
    QWidget* focused = grid->window()->focusWidget();
    return focused != nullptr && (focused == grid || grid->isAncestorOf(focused));
}

TEST_F(DocListsTest, TheListShowsAKindsDocumentsOfThePeriodAndOfAParty) {
    // FC 1 is dated in February and the others in March, which is what the March period typed
    // below separates. A document made without a party gets Make's own customer, found further
    // down under CLI0042.
    Make(kFacture, "FC", 1, {3, 2, 2026});
    Make(kFacture, "FC", 2, {10, 3, 2026});
    Make(kFacture, "FC", 3, {15, 3, 2026}, "CLI0007");
    Make(kDevis, "DV", 1, {20, 3, 2026}, "CLI0007");
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKind(), kFacture);
    // The literal is cut after \xE8 because a hex escape takes in every hex digit that follows:
    // the "c" of "ces" would become part of the character. The other accented texts here are split
    // for the same reason wherever a letter from a to f comes next.
    EXPECT_EQ(list->GetDocument()->GetTitle(), "Pi\xE8"
                                               "ces de vente");
    EXPECT_TRUE(HasKeyboard(*list)) << "Insert or Return go to the documents at once";
    // The pane searches: no search box or order above the grid, whose tabs start at the top;
    // with no group kept from the last time, the pane opens on the number.
    EXPECT_TRUE(list->SearchBox().GetWidget()->isHidden());
    EXPECT_TRUE(list->SortCombo().GetWidget()->isHidden());
    EXPECT_LE(list->Tabs().GetWidget()->geometry().top(), 5);
    EXPECT_TRUE(Panel(*list).IsGroupExpanded(CDocSearchPanel::kGroupNumber));
    EXPECT_EQ(Rows(*list), (Strings{"FC 1", "FC 2", "FC 3"}));

    TypePeriod(*list, "01/03/2026", "31/03/2026");
    EXPECT_EQ(Rows(*list), (Strings{"FC 2", "FC 3"}));
    // The code searches under its own group, whatever the period; the period again under its.
    OpenGroup(*list, CDocSearchPanel::kGroupCodeClient);
    // Setting the text starts the search, and processEvents lets the queued work finish before the
    // rows are read. FC 1 comes back although it is dated February, since the period counts only
    // while its own group is open; FC 3 belongs to CLI0007 and drops out.
    Panel(*list).CodeEdit().SetWindowText("CLI0042");
    QApplication::processEvents();
    EXPECT_EQ(Rows(*list), (Strings{"FC 1", "FC 2"}));
    OpenGroup(*list, CDocSearchPanel::kGroupDate);
    EXPECT_EQ(Rows(*list), (Strings{"FC 2", "FC 3"}));

    PickKind(*list, kSalesKinds, kDevis);
    EXPECT_EQ(list->GetKind(), kDevis);
    EXPECT_EQ(Rows(*list), (Strings{"DV 1"}));
    EXPECT_EQ(m_app->m_nOpeningKind, kDevis) << "the kind shown becomes the current one";

    // Asking for the list again brings this one forward on the kind asked for.
    const int windows = WindowCount();
    // The focus is moved to the tabs first, so the keyboard check after OpenList proves that the
    // call brings it back to the grid and not that it never left. The same pointer and an
    // unchanged window count show that no second list was opened.
    list->Tabs().SetFocus();
    EXPECT_EQ(OpenList(kInvoices), list);
    EXPECT_EQ(WindowCount(), windows);
    EXPECT_TRUE(HasKeyboard(*list));
    EXPECT_EQ(list->GetKind(), kFacture);
    EXPECT_EQ(Rows(*list), (Strings{"FC 2", "FC 3"}));
}

// The list in front again after a window over it closed has the keyboard in its grid, not on
// the search pane's button the toolkit leaves it on.
TEST_F(DocListsTest, TheListInFrontAgainHasTheKeyboardInItsGrid) {
    // Focus moves between widgets only inside an active window, and no user activates the main
    // frame during a test run, so it is done here before the lists open.
    QApplication::setActiveWindow(m_app->GetMainFrame()->GetWidget());
    CDocListView* sales = OpenList(kInvoices);
    ASSERT_NE(sales, nullptr);
    CDocListView* purchases = OpenList(kSupplierOrders);
    ASSERT_NE(purchases, sales);
    // The purchase list was opened last and lies over the sales list. Putting the sales window's
    // focus on a button of its pane sets up the state to be corrected; closing the purchase list
    // then brings the sales list forward, which must move the focus to its grid.
    Panel(*sales).GetWidget()->findChild<QAbstractButton*>()->setFocus();
    purchases->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_TRUE(HasKeyboard(*sales));
}

TEST_F(DocListsTest, StateBoxesKeepTheDocumentsWithOrWithoutTheirState) {
    Make(kCommandeClient, "CC", 1, {3, 3, 2026});
    Make(kCommandeClient, "CC", 2, {4, 3, 2026});
    {
        CPiece piece;
        // GetEqualPiece loads the document with this key into the record and returns its record
        // number, negative when there is none. Make has to run first, and the flags must be set
        // between the read and the Update, which writes that same record back.
        ASSERT_GE(piece.GetEqualPiece(Make(kCommandeClient, "CC", 3, {5, 3, 2026})), 0);
        piece.Rec().SetPartiellementLivre(1);
        piece.Rec().SetImprime(1);
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    CDocListView* list = OpenList(kOrders);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/01/2026", "31/12/2026");
    // Each case names a box, its state and the rows expected: 1 keeps the documents with the
    // state, 2 those without it, 0 does not narrow. A box stays as its case left it. Thus CC 3 is
    // missing from the credit notes case because the printed box is still on 2 and CC 3 is
    // printed, not because of the credit notes box.
    ExpectBoxCases(*list, {
                              {CDocSearchPanel::kPartialSales, 1, {"CC 3"}},
                              {CDocSearchPanel::kPartialSales, 2, {"CC 1", "CC 2"}},
                              {CDocSearchPanel::kPartialSales, 0, {"CC 1", "CC 2", "CC 3"}},
                              {CDocSearchPanel::kPrinted, 2, {"CC 1", "CC 2"}},
                              // Credit notes concern invoices only: the box leaves orders alone.
                              {CDocSearchPanel::kCreditNotes, 1, {"CC 1", "CC 2"}},
                          });
    CDocSearchPanel& panel = Panel(*list);
    EXPECT_FALSE(Shown(panel, CDocSearchPanel::kCreditNotes));
    EXPECT_TRUE(Shown(panel, CDocSearchPanel::kPartialSales));
}

// A currency of the dossier's currencies table, offered by the lists from then on.
void AddCurrency(const char* code, const char* label) {
    // Must run before the list is opened: LoadListeDevises refreshes the currencies that the
    // combos are filled from, and the insert alone would not do that. The assertion ends only this
    // helper, so after a failure the calling test goes on.
    CDevises currencies;
    currencies.InitBuffer();
    currencies.Rec().SetCode(code);
    currencies.Rec().SetLibelle(label);
    currencies.Rec().SetTaux(1);
    ASSERT_GE(currencies.Insert(), 0);
    currencies.LoadListeDevises();
}

// Document `key` rewritten by `change`.
void Rewrite(const sPieceKey& key, const std::function<void(tx::rec::Piece)>& change) {
    // The callback receives its Piece by value, yet what it sets reaches the record that Update
    // writes, so it need not return anything. The assertions end only this helper, and a document
    // that is not found leaves the callback uncalled.
    CPiece piece;
    ASSERT_GE(piece.GetEqualPiece(key), 0);
    change(piece.Rec());
    ASSERT_GE(piece.GDataTable::Update(), 0);
}

// The image of each row's cell in the column of document field `field` (added when absent).
std::vector<UINT> CellImages(CDocListView& list, const char* field) {
    // Columns are identified by the accelerator of their field, not by position, so the lookup
    // holds whatever columns the grid shows. A column added here stays in the grid's data after
    // the call. The result has one entry per loaded row, in the order of the rows.
    CGridData& data = *list.Grid().GetGridData();
    const uint32_t id = list.Table().GetRubric()->FindVariable(field)->GetAccelerator();
    if (data.FindColumn(id) < 0)
        data.AddVariableColumn(id);
    std::vector<UINT> images;
    for (long row = 0; row < data.GetRowsLoaded(); ++row) {
        CUGCell cell;
        data.GetCell(data.FindColumn(id), row, cell);
        images.push_back(cell.image);
    }
    return images;
}

// The user picks entry `index` of the panel's combo `id`.
void Choose(CDocSearchPanel& panel, CComboBox& combo, UINT id, int index) {
    // SetCurSel changes the selection without notifying the parent, as in Win32. The WM_COMMAND a
    // real pick would produce is therefore sent by hand, with the control's id in the low word,
    // CBN_SELCHANGE in the high word and the combo as the last parameter; without it the panel
    // would not search again.
    combo.SetCurSel(index);
    panel.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(CBN_SELCHANGE)), LPARAM(&combo));
    QApplication::processEvents();
}

TEST_F(DocListsTest, SettledStateCurrencyAndQuoteStateNarrowTheList) {
    // Both currencies are added before the list opens, so that the pane's combo can offer them.
    // Three invoices, two orders and two quotes follow, each differing in the one field that a
    // later step narrows by.
    AddCurrency("EUR", "Euro");
    AddCurrency("USD", "Dollar");
    Make(kFacture, "FC", 1, {3, 3, 2026});
    Rewrite(Make(kFacture, "FC", 2, {4, 3, 2026}), [](tx::rec::Piece p) {
        // An amount still scheduled makes an invoice unsettled: FC 2 with 100 and FC 3 with 50
        // fall under state 2 of the box, and FC 1, left without one, under state 1. The order CC 1
        // below is settled by a net to pay of 0 instead.
        p.SetMontantEchelonne(100);
        p.SetImprime(1);
    });
    Rewrite(Make(kFacture, "FC", 3, {5, 3, 2026}), [](tx::rec::Piece p) {
        p.SetMontantEchelonne(50);
        p.SetCodeDevise("USD");
    });
    Rewrite(Make(kCommandeClient, "CC", 1, {3, 3, 2026}),
            [](tx::rec::Piece p) { p.SetNetAPayer(0); });
    Make(kCommandeClient, "CC", 2, {4, 3, 2026});
    Make(kDevis, "DV", 1, {3, 3, 2026});
    Rewrite(Make(kDevis, "DV", 2, {4, 3, 2026}), [](tx::rec::Piece p) { p.SetEtatDevis(2); });
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    // Invoices are settled on their due dates, other documents on their net to pay.
    ExpectBoxCases(*list, {
                              {CDocSearchPanel::kSettled, 1, {"FC 1"}},
                              {CDocSearchPanel::kSettled, 2, {"FC 2", "FC 3"}},
                              {CDocSearchPanel::kSettled, 0, {"FC 1", "FC 2", "FC 3"}},
                          });
    CDocSearchPanel& panel = Panel(*list);
    CComboBox& currency = panel.CurrencyCombo();
    // Entry 0 of the combo stands for no choice of currency, and choosing it further down brings
    // all three invoices back. A real currency must therefore have an index above 0, which also
    // rules out the negative result of a failed search.
    const int dollar = currency.FindStringExact(-1, "Dollar");
    ASSERT_GT(dollar, 0);
    Choose(panel, currency, CDocSearchPanel::kCurrency, dollar);
    EXPECT_EQ(Rows(*list), (Strings{"FC 3"}));
    // The choice is stored under the application's user key as the label shown in the combo, not
    // as the code USD or the index.
    EXPECT_EQ(std::string(
                  ERegValue(ERegKey(kRegAppUser, "FiltresPiecesVente"), "Devise").Get("").c_str()),
              "Dollar")
        << "kept for the next opening";
    Choose(panel, currency, CDocSearchPanel::kCurrency, 0);
    EXPECT_EQ(Rows(*list), (Strings{"FC 1", "FC 2", "FC 3"}));
    // The document in another currency is marked in its currency's column, the printed one in
    // the printed flag's.
    EXPECT_EQ(CellImages(*list, "CodeDevise"), (std::vector<UINT>{0, 0, 4111}));
    EXPECT_EQ(CellImages(*list, "Imprime"), (std::vector<UINT>{0, 4178, 0}));

    PickKind(*list, kSalesKinds, kCommandeClient);
    // The box is put back to 0 in the last case, so it does not go on narrowing the kinds looked
    // at next.
    ExpectBoxCases(*list, {{CDocSearchPanel::kSettled, 1, {"CC 1"}},
                           {CDocSearchPanel::kSettled, 0, {"CC 1", "CC 2"}}});

    PickKind(*list, kSalesKinds, kDevis);
    EXPECT_FALSE(panel.QuoteStateCombo().GetWidget()->isHidden());
    // The combo's entries run one ahead of the stored state, because entry 0 is the choice that
    // does not narrow: entry 3 finds DV 2, whose EtatDevis was set to 2.
    Choose(panel, panel.QuoteStateCombo(), CDocSearchPanel::kQuoteState, 3); // "Accepté"
    EXPECT_EQ(Rows(*list), (Strings{"DV 2"}));
    Choose(panel, panel.QuoteStateCombo(), CDocSearchPanel::kQuoteState, 0);
    EXPECT_EQ(Rows(*list), (Strings{"DV 1", "DV 2"}));

    PickKind(*list, kSalesKinds, kFactureAcompte);
    EXPECT_FALSE(Shown(panel, CDocSearchPanel::kSettled));
    EXPECT_TRUE(panel.QuoteStateCombo().GetWidget()->isHidden());
    // This box is expected to be absent altogether, not merely hidden, which is why Shown is not
    // used: it would return false in both cases.
    EXPECT_EQ(panel.Box(CDocSearchPanel::kValidated), nullptr)
        << "no validation of invoices in this dossier";
}

// Each group searches alone: its value over documents of every date, the values of the closed
// groups waiting.
TEST_F(DocListsTest, NameNumberAndRepresentativeNarrowTheListUnderTheirGroup) {
    Rewrite(Make(kFacture, "FC", 7, {3, 3, 2026}), [](tx::rec::Piece p) {
        p.SetNomTiers("Dupont SA");
        p.SetCodeRepresentant("REP1");
    });
    Rewrite(Make(kFacture, "FC", 9, {4, 3, 2026}),
            [](tx::rec::Piece p) { p.SetNomTiers("Durand"); });
    Make(kFacture, "FD", 8, {5, 3, 2026});
    // FC 5 is dated in February, outside the period typed below. Finding it by name and by
    // representative shows that those groups do not apply the period.
    Rewrite(Make(kFacture, "FC", 5, {5, 2, 2026}), [](tx::rec::Piece p) {
        p.SetNomTiers("Dubois");
        p.SetCodeRepresentant("REP2");
    });
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    CDocSearchPanel& panel = Panel(*list);
    // The edit is held by reference, so each case types into the panel's own field. Consecutive
    // cases of one group replace the text, and the last one stays in the field after the loop: the
    // name keeps "DUP", which the end of the test relies on.
    struct Case {
        UINT group;
        CEdit& edit;
        const char* text;
        Strings rows; // sorted
    };
    for (const Case& c : {
             // The text is matched against the beginning of the field, whatever its case: "du"
             // finds Dubois, Dupont and Durand, "DUP" only Dupont.
             Case{CDocSearchPanel::kGroupName, panel.NameEdit(), "du", {"FC 5", "FC 7", "FC 9"}},
             Case{CDocSearchPanel::kGroupName, panel.NameEdit(), "DUP", {"FC 7"}},
             Case{CDocSearchPanel::kGroupRepresentative,
                  panel.RepresentativeEdit(),
                  "rep",
                  {"FC 5", "FC 7"}},
             Case{CDocSearchPanel::kGroupRepresentative,
                  panel.RepresentativeEdit(),
                  "REP1",
                  {"FC 7"}},
         }) {
        OpenGroup(*list, c.group);
        c.edit.SetWindowText(c.text);
        QApplication::processEvents();
        Strings rows = Rows(*list);
        // Only which documents are found matters in these cases, so the rows are put in text order
        // before comparing and the order given by the open group plays no part.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows) << c.text;
    }
    // A prefix and a number: the documents of that prefix from that number on.
    OpenGroup(*list, CDocSearchPanel::kGroupNumber);
    // No FC 6 exists, so the list begins at the next number, FC 7. FC 5 comes before it, and FD 8
    // has another prefix although its number is higher. The value is set by code, and
    // OnModifyValue is then called to make the panel react as it does to typing.
    panel.NumberEdit().SetInputData("FC 6");
    panel.NumberEdit().OnModifyValue();
    QApplication::processEvents();
    EXPECT_EQ(Rows(*list), (Strings{"FC 7", "FC 9"}));
    OpenGroup(*list, CDocSearchPanel::kGroupDate);
    EXPECT_EQ(Rows(*list), (Strings{"FC 7", "FC 9", "FD 8"})) << "the period alone";
    // A heading clicked opens the search of its field.
    list->SortByVariable(list->Table().GetRubric()->FindVariable("NomTiers")->GetAccelerator());
    EXPECT_TRUE(panel.IsGroupExpanded(CDocSearchPanel::kGroupName));
    EXPECT_EQ(Rows(*list), (Strings{"FC 7"})) << "the name typed searches again";
}

TEST_F(DocListsTest, TheCustomerCodeIsTypedOrPickedInTheCustomersList) {
    // The codes mix cases on purpose, and ADU and EDU contain "du" without beginning with it, so a
    // search that matched inside the code would show up as extra rows.
    for (const char* code : {"DUPONT", "ADU", "Dupuis", "dup2", "EDU"}) {
        CClient clients;
        clients.InitBuffer();
        clients.Rec().SetsCliCode(code);
        clients.Rec().SetsCliRaisonSoc(code);
        ASSERT_GE(clients.Insert(), 0) << code;
    }
    Make(kFacture, "FC", 1, {3, 3, 2026}, "DUPONT");
    Make(kFacture, "FC", 2, {4, 3, 2026}, "ADU");
    Make(kFacture, "FC", 3, {5, 3, 2026}, "dup2");
    Make(kFacture, "FC", 4, {6, 3, 2026}, "Dupuis");
    Make(kFacture, "FC", 5, {7, 3, 2026}, "EDU");
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    OpenGroup(*list, CDocSearchPanel::kGroupCodeClient);
    CDocSearchPanel& panel = Panel(*list);
    panel.CodeEdit().SetWindowText("du");
    QApplication::processEvents();
    // A beginning typed, whatever its case, in the order of the codes.
    EXPECT_EQ(Rows(*list), (Strings{"FC 1", "FC 4", "FC 3"}));
    panel.CodeEdit().SetWindowText("dUpU");
    QApplication::processEvents();
    EXPECT_EQ(Rows(*list), (Strings{"FC 4"}));
    // The field is emptied so that the ADU read at the end can only come from the customers' list.
    panel.CodeEdit().SetWindowText("");
    QApplication::processEvents();

    tx::ui::ModalScript lookup;
    // The expectation is registered before the message is sent, because the dialog runs modally
    // inside SendMessage and nothing after that call executes until it has closed. The lambda's
    // own parameter named list is the browse window, not the document list of the test.
    lookup.ExpectDialog(IDD_BROWSE, [](CWnd& list) { return PickCustomer(list, 5, "ADU"); });
    panel.SendMessage(tx::windows::kMsgOpenList, CDocSearchPanel::kCodeClient,
                      LPARAM(&panel.CodeEdit()));
    QApplication::processEvents();
    EXPECT_EQ(lookup.Verify(), "");
    EXPECT_EQ(panel.CodeEdit().GetWindowText(), "ADU");
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));
}

TEST_F(DocListsTest, DepositInvoicesKeepColumnsOfTheirOwn) {
    Make(kFacture, "FC", 1, {3, 3, 2026});
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    const uint32_t currency =
        list->Table().GetRubric()->FindVariable("CodeDevise")->GetAccelerator();
    // The lambda asks the grid again at each call, so the same check serves before the column is
    // added and after each change of kind. The assertion that follows makes sure that the column
    // is not there from the start, or the test would prove nothing.
    const auto shown = [&] { return list->Grid().GetGridData()->FindColumn(currency) >= 0; };
    ASSERT_FALSE(shown());
    list->Grid().GetGridData()->AddVariableColumn(currency);
    // The grid takes the column as the display properties give it.
    list->Grid().ResetColumns();
    PickKind(*list, kSalesKinds, kFactureAcompte);
    EXPECT_FALSE(shown()) << "the deposit invoices' columns";
    // The column was added while invoices were shown and is found again under quotes: these two
    // kinds share one set of columns, and passing through the deposit invoices' own set has not
    // disturbed it.
    PickKind(*list, kSalesKinds, kDevis);
    EXPECT_TRUE(shown()) << "the columns of the other kinds, as left";
}

// Sales and purchase documents are listed with their total excluding tax, to the cent, under a
// French heading; deposit invoices keep columns of their own.
TEST_F(DocListsTest, TheDocumentsAreListedWithTheirTotal) {
    // The totals expected below follow from these lines: 3 at 2.25 make 6.75, shown as "6,75", and
    // 4 at 1.5 make 6, shown with both decimals as "6,00".
    Make(kFacture, "FC", 1, {3, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 3, 2.25, 1}});
    Make(kFactureFournisseur, "FF", 1, {3, 3, 2026}, "F0001", {{"VIS12", "Vis", 4, 1.5, 1}});
    const auto total = [](CDocListView& list) -> std::string {
        CGridData& data = *list.Grid().GetGridData();
        const int col =
            data.FindColumn(list.Table().GetRubric()->FindVariable("TotalHT")->GetAccelerator());
        // The missing column is reported before any cell is read, so the lambda also works for the
        // deposit invoices, of which none were made. Otherwise it reads the first row only, so the
        // list must hold the one document meant.
        if (col < 0)
            return "no column";
        CUGCell cell;
        data.GetCell(col, 0, cell);
        return std::string(data.GetColName(col).c_str()) + ": " + cell.text.c_str();
    };
    CDocListView* sales = OpenList(kInvoices);
    ASSERT_NE(sales, nullptr);
    TypePeriod(*sales, "01/03/2026", "31/03/2026");
    EXPECT_EQ(total(*sales), "Total HT: 6,75");
    PickKind(*sales, kSalesKinds, kFactureAcompte);
    EXPECT_EQ(total(*sales), "no column");
    CDocListView* purchases = OpenList(kSupplierInvoices);
    ASSERT_NE(purchases, nullptr);
    TypePeriod(*purchases, "01/03/2026", "31/03/2026");
    EXPECT_EQ(total(*purchases), "Total HT: 6,00");
}

TEST_F(DocListsTest, DeletionRefusesATransferredInvoiceAndSkipsADocumentHeldElsewhere) {
    const sPieceKey fc1 = Make(kFacture, "FC", 1, {3, 3, 2026});
    {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(fc1), 0);
        piece.Rec().SetEtatTransfert(1);
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    const sPieceKey dv1 = Make(kDevis, "DV", 1, {3, 3, 2026});
    const sPieceKey dv2 = Make(kDevis, "DV", 2, {4, 3, 2026});
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    // Every message box is answered yes, so an invoice that survives was kept by the refusal and
    // not by a declined question.
    m_boxes.answer = kResultYes;
    Select(*list, {"FC 1"});
    list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_TRUE(Exists(fc1));
    // One box only: the refusal itself, with no question about deleting. Its text and its content
    // are searched together, so either may carry the word.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE((m_boxes.shown[0] + m_boxes.lastContent).find("comptabilis"), std::string::npos)
        << m_boxes.shown[0];

    // The record number is read before the child starts and is captured by value, as the lock is
    // taken on a record number and not on a key.
    const int32_t held = CPiece().GetEqualPiece(dv1);
    // The child, in a session of its own, takes the lock on DV 1 and then waits to be killed,
    // because the lock must last while the list tries to delete. If the record is already locked
    // it returns before calling ready, WaitReady fails and the test stops there instead of passing
    // for the wrong reason.
    ChildProcess other([held](const std::function<void()>& ready) {
        setsid();
        CPiece pieces;
        if (pieces.IsPieceLocked(nullptr, held, false, false))
            return 1;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(other.WaitReady());
    PickKind(*list, kSalesKinds, kDevis);
    // The held quote comes first in the selection, so the deletion of DV 2 shows that the run goes
    // on after a document it has to skip.
    Select(*list, {"DV 1", "DV 2"});
    m_boxes.shown.clear();
    list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_TRUE(Exists(dv1)) << "held by another station: skipped";
    EXPECT_FALSE(Exists(dv2));
    EXPECT_EQ(m_boxes.shown.size(), 2u) << "the lock's message, then the question of DV 2";
}

TEST_F(DocListsTest, ClosingOrdersAndSettingQuoteStates) {
    const sPieceKey order = Make(kCommandeClient, "CC", 1, {3, 3, 2026});
    CDocListView* list = OpenList(kOrders);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CC 1"});
    m_boxes.answer = kResultYes;
    list->SendMessage(WM_COMMAND, CDocListView::ID_CLOSE_ORDER);
    CPiece piece;
    // The order is read again after the command, since the list writes to the table through its
    // own record and this one would not hold the change. Closing sets both fields checked here.
    ASSERT_GE(piece.GetEqualPiece(order), 0);
    EXPECT_EQ(piece.Rec().EtatTransfert(), 1);
    EXPECT_EQ(piece.Rec().EtatCopie3(), 1);
    // The boxes of the first closing are forgotten, so the comparison sees only those of the
    // second. With its one order already closed, the command shows this message and asks nothing.
    m_boxes.shown.clear();
    list->SendMessage(WM_COMMAND, CDocListView::ID_CLOSE_ORDER);
    EXPECT_EQ(m_boxes.shown, (Strings{"Les pi\xE8"
                                      "ces s\xE9lectionn\xE9"
                                      "es ont d\xE9j\xE0 \xE9t\xE9 trait\xE9"
                                      "es..."}));

    const sPieceKey quote = Make(kDevis, "DV", 1, {3, 3, 2026});
    PickKind(*list, kSalesKinds, kDevis);
    Select(*list, {"DV 1"});
    // The list's menu offers the states a quote in preparation may take.
    EXPECT_FALSE(MenuEnabled(*list, CDocListView::ID_QUOTE_PREPARATION));
    EXPECT_TRUE(MenuEnabled(*list, CDocListView::ID_QUOTE_ACCEPTED));
    {
        // A cancelled comment still sets the state.
        tx::ui::ModalScript script;
        script.ExpectDialog(CAjoutComEtatDevisDlg::kTemplate, IDCANCEL);
        list->SendMessage(WM_COMMAND, CDocListView::ID_QUOTE_ACCEPTED);
        EXPECT_EQ(script.Verify(), "");
    }
    ASSERT_GE(piece.GetEqualPiece(quote), 0);
    EXPECT_EQ(piece.Rec().EtatDevis(), 2);
    {
        // An accepted quote does not go back in progress.
        tx::ui::ModalScript script;
        script.ExpectDialog(CAjoutComEtatDevisDlg::kTemplate, IDOK);
        // The comment dialog still appears and is confirmed with OK, so the state that stays at 2
        // is kept by the list's own rule and not by a cancelled dialog.
        list->SendMessage(WM_COMMAND, CDocListView::ID_QUOTE_IN_PROGRESS);
        EXPECT_EQ(script.Verify(), "");
    }
    ASSERT_GE(piece.GetEqualPiece(quote), 0);
    EXPECT_EQ(piece.Rec().EtatDevis(), 2);
    EXPECT_FALSE(MenuEnabled(*list, CDocListView::ID_QUOTE_REFUSED)) << "accepted stays accepted";
}

TEST_F(DocListsTest, ThePurchaseListShowsSupplierDocumentsAndRefusesATransferredInvoice) {
    const sPieceKey invoice = Make(kFactureFournisseur, "FF", 1, {3, 3, 2026}, "F0001");
    {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(invoice), 0);
        piece.Rec().SetEtatTransfert(1);
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    Make(kCommandeFournisseur, "CF", 1, {3, 3, 2026}, "F0001");
    CDocListView* list = OpenList(kSupplierInvoices);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSide(), tx::doclists::Side::Purchase);
    EXPECT_EQ(list->GetDocument()->GetTitle(), "Pi\xE8"
                                               "ces d'achat");
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    EXPECT_EQ(Rows(*list), (Strings{"FF 1"}));
    CDocSearchPanel& panel = Panel(*list);
    EXPECT_TRUE(Shown(panel, CDocSearchPanel::kCreditNotes));
    EXPECT_FALSE(Shown(panel, CDocSearchPanel::kPartialPurchase));

    m_boxes.answer = kResultYes;
    Select(*list, {"FF 1"});
    list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_TRUE(Exists(invoice));
    // Exactly one box is expected, naming the document: the transferred invoice is refused before
    // any question is asked, even though every answer would be yes.
    EXPECT_EQ(m_boxes.shown, (Strings{"La pi\xE8"
                                      "ce N\xB0 FF 1 a d\xE9j\xE0 \xE9t\xE9 comptabilis\xE9"
                                      "e !"}));

    // The list already open is reused and moves to the orders' tab with its period kept, which is
    // why the panel reference taken above can still be used for the checks that follow.
    EXPECT_EQ(OpenList(kSupplierOrders), list);
    EXPECT_EQ(list->GetKind(), kCommandeFournisseur);
    EXPECT_EQ(Rows(*list), (Strings{"CF 1"}));
    EXPECT_TRUE(Shown(panel, CDocSearchPanel::kPartialPurchase));
    EXPECT_FALSE(Shown(panel, CDocSearchPanel::kCreditNotes));
}

// The purchase list in front answers the application's new purchase documents with a document
// of the tab's kind, under that kind's right.
TEST_F(DocListsTest, ThePurchaseListOpensANewDocumentOfItsTabsKind) {
    {
        // A document opens only once the dossier's currency has a rate.
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        ASSERT_GE(CHistDev().SetTaux(TexteChamp(company.Rec().CodeDevise()), EDate(1, 1, 2020), 1),
                  0);
    }
    CDocListView* list = OpenList(kSupplierInvoices);
    ASSERT_NE(list, nullptr);
    struct Case {
        // Command and tab are mismatched on purpose: ID_NEW_SUPPLIER_INVOICE on the kReception tab
        // must open a reception. The tab decides the kind, whatever the command is called.
        unsigned command;
        uint8_t tab;
    } const cases[] = {{COuvrirPiecesFrnView::ID_NEW_PURCHASE_PIECE, kReception},
                       {COuvrirPiecesFrnView::ID_ENTER_NEW_PIECE, kCommandeFournisseur},
                       {COuvrirPiecesFrnView::ID_NEW_SUPPLIER_INVOICE, kReception},
                       {CDocListView::ID_NEW_OF_KIND, kFactureFournisseur}};
    for (const Case& c : cases) {
        // The entry window opened by the previous case is in front by now. The command is answered
        // by the window in front, so the list has to be activated again before each one.
        m_app->GetMainFrame()->MDIActivate(list->GetParentFrame());
        PickKind(*list, kPurchaseKinds, c.tab);
        Command(c.command);
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        // Null when no window is active or when the active one is not a document's entry, so the
        // assertion also catches a command that opened nothing and left the list in front.
        auto* entry = child ? dynamic_cast<CFactureDoc*>(child->GetActiveDocument()) : nullptr;
        ASSERT_NE(entry, nullptr) << c.command;
        EXPECT_EQ(entry->GetKind(), c.tab) << c.command;
        EXPECT_FALSE(entry->IsStored()) << c.command;
        EXPECT_EQ(m_app->m_nPurchaseKind, c.tab) << c.command;
    }

    EUserLogin& login = EUserLogin::Instance();
    ASSERT_TRUE(login.SetUser("PAUL", "secret"));
    ASSERT_TRUE(login.SetDeniedCommands("PAUL", "131"));
    // The login is a single shared instance that outlives the test. PAUL is therefore signed out
    // and deleted right after the command, before the results are checked, or his denied commands
    // would also bind later tests in the same process.
    login.SetCurrentUser("PAUL");
    m_app->GetMainFrame()->MDIActivate(list->GetParentFrame());
    PickKind(*list, kPurchaseKinds, kCommandeFournisseur);
    const int windows = WindowCount();
    m_boxes.shown.clear();
    Command(COuvrirPiecesFrnView::ID_NEW_PURCHASE_PIECE);
    login.SetCurrentUser("");
    login.DeleteUser("PAUL");
    EXPECT_EQ(WindowCount(), windows);
    EXPECT_EQ(m_boxes.shown,
              (Strings{"Vous n'avez pas le droit d'utiliser cette fonctionnalit\xE9 !"}));
}

// A document list switched to another tab offers the commands of the documents there as a list
// opened on that tab does.
TEST_F(DocListsTest, AListReachedByItsTabHasTheWholeContextMenu) {
    CDocListView* quotes = OpenList(6214); // the sales quotes, then their orders' tab
    ASSERT_NE(quotes, nullptr);
    quotes->ShowKind(kCommandeClient);
    QApplication::processEvents();
    CMenu menu;
    // GetMenuState returns -1 for a command the menu does not hold, so the loop checks presence
    // only and a disabled entry passes. The popup belongs to menu and must not be used once
    // DestroyMenu has run.
    CMenu* popup = quotes->Method()->PrepareContextMenu(menu, quotes);
    ASSERT_NE(popup, nullptr);
    // Modifier, Nouveau, Supprimer, Dupliquer and Imprimer.
    for (const UINT command : {5581u, 5582u, 5580u, 6171u, 57607u})
        EXPECT_NE(popup->GetMenuState(command, MF_BYCOMMAND), UINT(-1)) << command;
    menu.DestroyMenu();
}

// A saved filter of the documents chosen under "Filtres" narrows the list on every tab; the
// choice is kept for the next opening and applied again.
TEST_F(DocListsTest, ASavedFilterOfThePaneNarrowsTheListAndIsKeptForTheNextOpening) {
    Make(kFacture, "FC", 1, {3, 3, 2026});
    Make(kFacture, "FC", 2, {4, 3, 2026}, "CLI0007");
    Make(kDevis, "DV", 1, {5, 3, 2026}, "CLI0007");
    Make(kDevis, "DV", 2, {6, 3, 2026});
    const DRubricTable* documents = COpenPiece().GetRubric();
    ASSERT_NE(documents, nullptr);
    CCondition oneCustomer(documents);
    SConditionClause clause;
    // The clause refers to its field by accelerator, taken from the same rubric that the condition
    // was built on.
    clause.variable = documents->FindVariable("CodeTiers")->GetAccelerator();
    clause.op = EConditionOp::StartsWith;
    clause.value = "CLI0007";
    oneCustomer.Add(clause);
    EFilters filters;
    // The filter is stored under the documents' file name, and this has to happen before the list
    // opens for the pane to offer it. The two entries counted below are "Aucun" and this filter.
    ASSERT_GT(CFilterTableStorage(&filters).SaveFilter(documents->GetFileName().c_str(), 0,
                                                       "Client 7", oneCustomer),
              0);

    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    CDocSearchPanel& panel = Panel(*list);
    CComboBox& choice = panel.SavedFilterCombo();
    ASSERT_EQ(choice.GetCount(), 2);
    EXPECT_EQ(choice.GetLBText(0), "Aucun");
    EXPECT_TRUE(list->FilterCombo().GetWidget()->isHidden()) << "the pane holds the choice";
    Choose(panel, choice, CDocSearchPanel::kSavedFilter, 1);
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));
    PickKind(*list, kSalesKinds, kDevis);
    // The choice stays selected on the other tab and narrows it as well: DV 2 was made with the
    // default customer and drops out.
    EXPECT_EQ(choice.GetCurSel(), 1);
    EXPECT_EQ(Rows(*list), (Strings{"DV 1"}));

    // Closing the window ends the panel and the combo that the references above point to. From
    // here on the list is reopened and Panel is called again instead of using them.
    list->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    EXPECT_EQ(Panel(*list).SavedFilterCombo().GetCurSel(), 1);
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"})) << "the kept filter applies at opening";
    Choose(Panel(*list), Panel(*list).SavedFilterCombo(), CDocSearchPanel::kSavedFilter, 0);
    EXPECT_EQ(Rows(*list), (Strings{"FC 1", "FC 2"})) << "\"Aucun\": every invoice";
}

// "Nouveau Filtre..." leaves the pane on the filter it made, kept for the next opening; when it
// makes none, the choice stays.
TEST_F(DocListsTest, TheFilterMadeByNewFilterIsChosenInThePane) {
    Make(kFacture, "FC", 1, {3, 3, 2026});
    Make(kFacture, "FC", 2, {4, 3, 2026}, "CLI0007");
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    CComboBox& choice = Panel(*list).SavedFilterCombo();
    const uint32_t code = list->Table().GetRubric()->FindVariable("CodeTiers")->GetAccelerator();
    tx::ui::ModalScript script;
    // Clicking New inside the first dialog's handler opens the condition dialog while the list of
    // filters is still running, so the second expectation is used before the first handler
    // returns. They must be registered in this order, and both before the command is sent.
    script.ExpectDialog(CFilterListDlgBase::kTemplate, [](CWnd& dlg) {
        tx::test::Click(dlg, CFilterListDlgBase::IDC_FILTER_NEW);
        return IDOK;
    });
    script.ExpectDialog(CConditionDlg::kTemplate, [code](CWnd& wnd) {
        auto& dlg = static_cast<CConditionDlg&>(wnd);
        dlg.SetDlgItemText(CConditionDlg::IDC_CONDITION_NAME, "Client 7");
        EXPECT_TRUE(dlg.SelectVariable(code));
        EXPECT_TRUE(dlg.SelectOperator(EConditionOp::StartsWith));
        dlg.SetDlgItemText(CConditionDlg::IDC_CONDITION_VALUE, "CLI0007");
        // The clause typed joins the condition only when Add is clicked; OK then closes the dialog
        // with it.
        tx::test::Click(dlg, CConditionDlg::IDC_CONDITION_ADD);
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, ID_LIST_NEW_FILTER);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_GE(choice.GetCurSel(), 0);
    EXPECT_EQ(choice.GetLBText(choice.GetCurSel()), "Client 7");
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));

    tx::ui::ModalScript nothing;
    // The filters' list is closed with OK without making a filter, which must leave "Client 7"
    // chosen instead of falling back to "Aucun".
    nothing.ExpectDialog(CFilterListDlgBase::kTemplate, IDOK);
    list->SendMessage(WM_COMMAND, ID_LIST_NEW_FILTER);
    EXPECT_EQ(nothing.Verify(), "");
    EXPECT_EQ(choice.GetLBText(choice.GetCurSel()), "Client 7") << "no filter made: kept";
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));

    list->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"})) << "the filter made is kept for the next opening";

    // The filters' list asks for the right of 6200.
    EUserLogin& login = EUserLogin::Instance();
    ASSERT_TRUE(login.SetUser("PAUL", "secret"));
    ASSERT_TRUE(login.SetDeniedCommands("PAUL", "6200"));
    login.SetCurrentUser("PAUL");
    m_boxes.shown.clear();
    // A script with no expectation: an empty Verify means that no dialog came up, and the only
    // trace of the command is the refusal in m_boxes.
    tx::ui::ModalScript refused;
    list->SendMessage(WM_COMMAND, CDocListView::ID_MANAGE_FILTERS);
    login.SetCurrentUser("");
    login.DeleteUser("PAUL");
    EXPECT_EQ(refused.Verify(), "") << "no filters' list";
    EXPECT_EQ(m_boxes.shown,
              (Strings{"Vous n'avez pas le droit d'utiliser cette fonctionnalit\xE9 !"}));
}

// "Autre recherche" offers the documents' other orders (never those of the pane's own groups)
// and narrows the chosen one by the value typed for its first field.
TEST_F(DocListsTest, AnotherOrderIsNarrowedByTheValueTyped) {
    AddCurrency("USD", "Dollar");
    Make(kFacture, "FC", 1, {3, 3, 2026});
    Rewrite(Make(kFacture, "FC", 2, {4, 3, 2026}),
            [](tx::rec::Piece p) { p.SetCodeDevise("USD"); });
    Make(kFacture, "FC", 3, {5, 3, 2026});
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    CDocSearchPanel& panel = Panel(*list);
    panel.ToggleGroup(CDocSearchPanel::kGroupOther);
    QApplication::processEvents();
    ASSERT_TRUE(panel.IsGroupExpanded(CDocSearchPanel::kGroupOther));
    const uint32_t currency =
        list->Table().GetRubric()->FindVariable("CodeDevise")->GetAccelerator();
    CTriVariableCombo& orders = panel.OrderChoice();
    ASSERT_GT(orders.GetCount(), 0);
    int byCurrency = -1;
    for (int item = 0; item < orders.GetCount(); ++item) {
        // Selecting by code does not notify the panel, so walking through the orders does not
        // start a search for each. The loop leaves the last order selected, and ChooseIndex
        // afterwards makes the real choice.
        orders.SetCurSel(item);
        const SortKey* order = orders.GetSelectedIndex();
        ASSERT_NE(order, nullptr);
        ASSERT_GT(order->Count(), 1);
        // The field an order is known by here is its second segment, which is why each order must
        // have more than one. The set holds the accelerators of the fields that the pane's own
        // groups search on; none may lead an order offered here.
        const uint32_t first = order->Segments()[1].variable->GetAccelerator();
        EXPECT_EQ(std::set<uint32_t>({17412, 17413, 17414, 17416, 17417, 17440}).count(first), 0u)
            << first;
        // Several orders may begin with the currency; the first one found is kept.
        if (first == currency && byCurrency < 0)
            byCurrency = item;
    }
    ASSERT_GE(byCurrency, 0) << "the currency is offered";
    tx::test::ChooseIndex(panel, CDocSearchPanel::kOrderChoice, byCurrency);
    QApplication::processEvents();
    EXPECT_EQ(Rows(*list).size(), 3u) << "no value: every invoice";
    // The beginning of the code is enough: "US" finds the invoice in USD and leaves out the two
    // made without a currency of their own.
    panel.ValueEditor().TextEdit().SetWindowText("US");
    QApplication::processEvents();
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));

    // A heading clicked opens the group that searches on its field.
    list->SortByVariable(list->Table().GetRubric()->FindVariable("DatePiece")->GetAccelerator());
    EXPECT_TRUE(panel.IsGroupExpanded(CDocSearchPanel::kGroupDate));
    EXPECT_EQ(Rows(*list).size(), 3u) << "the value typed searches only under its group";
    // Another order may be selected when the currency's heading is used, so SortByVariable has to
    // choose the matching order itself as well as open the group.
    orders.SetCurSel(0);
    list->SortByVariable(currency);
    EXPECT_TRUE(panel.IsGroupExpanded(CDocSearchPanel::kGroupOther));
    EXPECT_EQ(orders.GetSelectedIndex()->Segments()[1].variable->GetAccelerator(), currency);
}

// With "Numéro de pièce" open the documents are listed by prefix and number, from the number
// searched on.
TEST_F(DocListsTest, TheNumberGroupListsTheDocumentsFromTheNumberSearched) {
    // The numbers are made out of order, so the rows expected below cannot simply be the order of
    // creation.
    for (const auto& [prefix, number] :
         std::vector<std::pair<const char*, int32_t>>{{"FC", 12}, {"FC", 7}, {"FD", 8}, {"FC", 9}})
        Make(kFacture, prefix, number, {3, 3, 2026});
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    CDocSearchPanel& panel = Panel(*list);
    panel.ToggleGroup(CDocSearchPanel::kGroupNumber);
    QApplication::processEvents();
    struct Case {
        const char* number;
        Strings rows;
    };
    // Numbers compare as numbers: "FC 8" starts at FC 9 and goes on to FC 12, which as text would
    // come before FC 9. The list also stays within the prefix: "FC 13" finds nothing and does not
    // run on into FD 8.
    for (const Case& c : {Case{"FC 8", {"FC 9", "FC 12"}}, Case{"FD 1", {"FD 8"}},
                          Case{"FC 13", {}}, Case{"FC 7", {"FC 7", "FC 9", "FC 12"}}}) {
        panel.NumberEdit().SetInputData(c.number);
        panel.NumberEdit().OnModifyValue();
        QApplication::processEvents();
        EXPECT_EQ(Rows(*list), c.rows) << c.number;
    }
}

// The list opens again on the group and the period it was left on.
TEST_F(DocListsTest, TheListOpensAgainOnItsGroupAndPeriod) {
    // The period chosen below depends on the day of the run, so the dates are built from today's
    // year: FC 1 falls in the year before and FC 2 in the current one.
    sDate today;
    today.Today();
    Make(kFacture, "FC", 1, {3, 3, today.year - 1});
    Make(kFacture, "FC", 2, {4, 1, today.year});
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    OpenGroup(*list, CDocSearchPanel::kGroupDate);
    EComboDefaultDate& periods = Panel(*list).Dates().PeriodCombo();
    const int thisYear = periods.FindStringExact(-1, "Ann\xE9"
                                                     "e en cours");
    ASSERT_GE(thisYear, 0);
    periods.SetCurSel(thisYear);
    // The message goes to the period combo itself, not to its parent as in Choose, so that it
    // works out its dates from the new entry. SetCurSel alone would change only the text shown.
    periods.SendMessage(WM_COMMAND, MAKELONG(WORD(periods.GetDlgCtrlID()), WORD(CBN_SELCHANGE)),
                        LPARAM(&periods));
    QApplication::processEvents();
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));

    list->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Panel(*list).IsGroupExpanded(CDocSearchPanel::kGroupDate));
    // The index can be compared across the two windows because the combo offers the same entries
    // in each. The rows are checked as well, to show that the kept period is applied and not just
    // displayed.
    EXPECT_EQ(Panel(*list).Dates().PeriodCombo().GetCurSel(), thisYear);
    EXPECT_EQ(Rows(*list), (Strings{"FC 2"}));
}

} // namespace
