// The consultations beside the master-file lists, opened with "&Historique" (6246) through the
// program's start on the demonstration dossier: the stock movements of an item, which are the
// lines the stock layer posted, by kind, period and warehouse; the purchase history of a
// supplier; and ("Historique des commandes", 20156) the order lines of an item.
#include "cards/consult/ConsultCmdeView.h"
#include "cards/consult/ConsultMvtView.h"
#include "cards/consult/HistoriqueFourn.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "entry/FactureDoc.h"
#include "lists/program/ListTables.h"
#include "shell/app/InstallConsultations.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"
#include "tests/shell/Warehouses.h"
#include "tests/support/ProgramListsTest.h"

#include <QAbstractButton>
#include <QTabBar>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;

// The first two name the lists that OpenList opens. The other two are the commands sent to such a
// list: kHistory is the default of OpenHistory, and OrderLinesTest::Open passes kOrderHistory
// instead.
constexpr unsigned kSuppliersList = 5595, kConsultItemsList = 5596, kHistory = 6246,
                   kOrderHistory = 20156;

// One document of a single line, as Post writes it. The tests fill it by position and let the
// trailing defaults stand, so a field inserted in the middle would silently shift the values of
// every longer initialiser.
struct Mouvement {
    int kind;
    // Keep it to four characters: Prefix packs no more than that into the key with which Post
    // reads the document back.
    const char* prefix;
    int32_t number;
    EDate date;
    double quantity;
    const char* depot = "";
    const char* destination = "";
    bool transferred = false;
    // The unit price, in the dossier's currency unless `devise` is given.
    double price = 10;
    // The line's date when not given.
    EDate livraison{};
    int lineKind = CLigne::kArticle;
    const char* devise = nullptr;
};

// Opens the consultations from a real list window and compares what their grids hold with the
// documents written beforehand. The helpers that use ASSERT_ return from themselves alone when
// they fail, so the calling test goes on and may report further failures that follow from the
// first.
class ConsultationsTest : public tx::test::ProgramListsTest {
protected:
    // The base fixture prepares its part first; the consultations are then installed before the
    // program starts, so that the lists find their history command.
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallConsultations();
    }
    void TearDown() override {
        // The registration is keyed by table and does not belong to the fixture object. Clearing
        // it here, while the base fixture still stands, keeps it from reaching the next test.
        for (const uint32_t table : {tx::rec::Article::kTable, tx::rec::Fourn::kTable})
            RegisterListHistory(table, nullptr);
        ProgramListsTest::TearDown();
    }
    static void NewItem(const char* code, bool horsStock = false) {
        CArticle items;
        // Starts from a blank record, so that the fields not set below hold nothing left from
        // another item.
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation("Vis inox");
        items.Rec().SetbNonStocke(horsStock ? 1 : 0);
        ASSERT_GE(items.Insert(), 0) << code;
    }
    // A document of one line of `item`, written and posted into stock as the document windows
    // post it.
    static void Post(const Mouvement& m, const char* item, const char* party = "") {
        CPiece pieces;
        pieces.InitBuffer();
        // `rec` is a view on the buffer of `pieces`, not a detached copy: Insert writes the fields
        // set through it without any step to hand them back.
        tx::rec::Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(m.kind));
        rec.SetPrefixe(m.prefix);
        rec.SetNumero(m.number);
        rec.SetDatePiece(m.date);
        rec.SetCodeTiers(party);
        rec.SetCodeDepot(m.depot);
        rec.SetEtatTransfert(m.transferred ? 1 : 0);
        ASSERT_GE(pieces.Insert(), 0);
        // The line goes through the document's own line table, the one that belongs to the object
        // whose MajStockLignes is called at the end.
        CLigne& lines = *pieces.Lignes();
        lines.InitBuffer();
        tx::rec::Ligne l = lines.Rec();
        // The leading nine bytes give the line the type, prefix and number of its document.
        // Nothing else sets them on the line, and Rows later reads the prefix and number from
        // there. The copy comes after InitBuffer, which would otherwise clear it.
        std::memcpy(l.Data(), pieces.GetBuffer(), 9);
        l.SetNumLigne(1);
        l.SetOrdre(1);
        l.SetTypeLigne(uint8_t(m.lineKind));
        l.SetCodeArticle(item);
        l.SetDesignation("Vis inox");
        l.SetQuantite(m.quantity);
        l.SetPrixUnitaireHT(m.price);
        l.SetDateLigne(m.date);
        l.SetCodeDepot(m.depot);
        l.SetCodeDepotDestination(m.destination);
        l.SetCodeTiers(party);
        l.SetCodeDevise(m.devise ? std::string(m.devise)
                                 : std::string(AppTables::Get().DeviseDossier().c_str()));
        // Without a delivery date the field stays as InitBuffer left it. Composant differs: it
        // writes the line's date in that case.
        if (m.livraison.IsValid())
            l.SetDateLivraison(m.livraison);
        ASSERT_GE(lines.Insert(), 0);
        // Makes the stored document the current record again before its lines are posted. The key
        // wants the prefix as an integer, hence Prefix, where SetPrefixe took the text.
        ASSERT_GE(pieces.GetEqualPiece(char(m.kind), Prefix(m.prefix), m.number), 0);
        ASSERT_TRUE(pieces.MajStockLignes(true));
    }
    // A component of the kit line 1 of a document.
    static void Composant(const Mouvement& m, const char* item) {
        // Writes the component record alone: it creates no document and posts nothing into stock.
        // The line and component numbers are fixed at 1, so it suits a document made by Post, with
        // one component each.
        CLigneComp components;
        components.InitBuffer();
        tx::rec::LigneComp c = components.Rec();
        c.SetTypePiece(int8_t(m.kind));
        c.SetPrefixe(m.prefix);
        c.SetNumero(m.number);
        c.SetNumLigne(1);
        c.SetOrdre(1);
        c.SetNumComposant(1);
        c.SetCodeArticle(item);
        c.SetDesignation("Vis inox");
        c.SetQuantite(m.quantity);
        c.SetDateLigne(m.date);
        c.SetDateLivraison(m.livraison.IsValid() ? m.livraison : m.date);
        c.SetCodeDevise(std::string(AppTables::Get().DeviseDossier().c_str()));
        ASSERT_GE(components.Insert(), 0);
    }
    // The dossier's currency among the currencies, as the currency combos list them.
    static void DeviseDossier() {
        // Call it before opening a window whose currency combo is used, since that combo needs the
        // currency in the list. It can be called again: a currency already stored is left as it
        // is.
        const std::string dossier = AppTables::Get().DeviseDossier().c_str();
        CDevises euro;
        // The zero fill matters: std::string::copy adds no terminator, and the comparison covers
        // the whole width of the key. Copying at most one byte less than the size keeps the last
        // byte zero.
        char key[CDevises::kCodeLength] = {};
        dossier.copy(key, sizeof key - 1);
        if (euro.GetEqual(0, key, sizeof key) >= 0)
            return;
        euro.InitBuffer();
        euro.Rec().SetCode(dossier);
        euro.Rec().SetLibelle("Euro");
        euro.Rec().SetTaux(1);
        ASSERT_GE(euro.Insert(), 0);
        // Reloads the list of currencies after the insertion, so that it includes the new one.
        euro.LoadListeDevises();
    }
    template <class View> void PickDevise(View& view, const std::string& devise) {
        // Finds the currency by its effect: it selects the entries in turn until the view's
        // criteria hold the code wanted, and so does not depend on how the combo words them. Entry
        // 0 is passed over, and nothing is selected if the criteria already match. A code that no
        // entry gives fails the last assertion.
        auto* currencies = dynamic_cast<CComboBox*>(view.GetDlgItem(int(View::kDevise)));
        ASSERT_NE(currencies, nullptr);
        for (int i = 1; i < currencies->GetCount() && view.Criteres().devise != devise; ++i)
            Select(view, View::kDevise, i);
        ASSERT_EQ(view.Criteres().devise, devise);
    }
    // Packs the characters into an integer in memory order, padded with zero bytes: "CC" becomes
    // the bytes 43 43 00 00 in hexadecimal. Characters after the fourth are dropped.
    static int32_t Prefix(const char* text) {
        int32_t prefix = 0;
        std::memcpy(&prefix, text, std::min<size_t>(std::strlen(text), sizeof prefix));
        return prefix;
    }
    // The window "&Historique" opens beside the list of `list` on the record `code`.
    template <class View>
    View* OpenHistory(unsigned list, uint32_t table, const char* code, int width,
                      unsigned command = kHistory) {
        // Kept in the fixture because the tests move this same list to another item later. The
        // result is null when the list does not open or when the card beside it is not a `View`,
        // so callers assert on it first. `width` is the width of the code in the key: 17 for items
        // and 11 for suppliers.
        m_list = OpenList(list);
        if (m_list == nullptr)
            return nullptr;
        // The command carries nothing but its number, so the record to consult has to be the
        // list's current row before it is sent.
        m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(table, code, width)));
        m_list->SendMessage(WM_COMMAND, command);
        QApplication::processEvents();
        return dynamic_cast<View*>(CardBeside(*m_list));
    }
    // The rows of a grid of lines or component lines, in its order, as "<prefix> <number>
    // <quantity>".
    static Strings Rows(CGridCtrl& grid) {
        // Reads the records behind the grid rather than the text of its cells. As a side effect
        // the grid's table is left on the last row visited.
        CGridData& data = *grid.GetGridData();
        Strings rows;
        for (long row = 0; row < data.GetRowsLoaded(); ++row) {
            EDataTable& table = *data.GetTable();
            // A row whose record can no longer be reached is left out, which shows up as a missing
            // entry in the comparison.
            if (table.RePos(data.GetPosition(row)) < 0)
                continue;
            unsigned char* record = table.GetBuffer();
            // The same helper serves both grids, and the actual class of the table tells which
            // record layout holds the quantity.
            const bool component = dynamic_cast<CLigneComp*>(&table) != nullptr;
            const double quantity = component ? tx::rec::LigneComp(record).Quantite()
                                              : tx::rec::Ligne(record).Quantite();
            char text[32];
            // %g drops useless zeros, so 20 is written "20" and a warehouse's outgoing 5 is
            // written "-5".
            std::snprintf(text, sizeof text, "%g", quantity);
            // Component records are read through the line layout too. This works because both have
            // the prefix and number at the same place; a change to either layout must keep that.
            const tx::rec::Ligne line(record);
            rows.push_back(std::string(line.Prefixe()) + " " + std::to_string(line.Numero()) + " " +
                           text);
        }
        return rows;
    }
    static void PickTab(CFichiersView& view, UINT tabs, int tab) {
        auto* strip = dynamic_cast<CTabCtrl*>(view.GetDlgItem(int(tabs)));
        ASSERT_NE(strip, nullptr);
        // Selecting the tab in code does not by itself stand for the user's click, so the message
        // that tells the view about the new tab is sent by hand.
        strip->SetCurSel(tab);
        view.SendMessage(WM_TAB_SELECTION_CHANGED, tabs, tab);
        QApplication::processEvents();
    }
    static void Period(CFichiersView& view, UINT start, UINT end, const char* from,
                       const char* to) {
        // The start is validated before the end is typed, so for a moment the new start stands
        // with the old end. The texts are day, month, year, and both bounds belong to the period.
        for (const auto& [id, text] : {std::pair{start, from}, std::pair{end, to}}) {
            auto* edit = dynamic_cast<CDateEdit*>(view.GetDlgItem(int(id)));
            ASSERT_NE(edit, nullptr);
            edit->SetWindowText(text);
            // Setting the text is not enough: this is the step the field goes through when the
            // user leaves it, and it makes the date count.
            edit->ValidateOnLeave(nullptr);
        }
        QApplication::processEvents();
    }
    static void Select(CFichiersView& view, UINT combo, int index) {
        auto* box = dynamic_cast<CComboBox*>(view.GetDlgItem(int(combo)));
        ASSERT_NE(box, nullptr);
        box->SetCurSel(index);
        // As in Win32, SetCurSel sends no notification, so the view is told with the message a
        // user's choice would cause: the combo's number in the low word, CBN_SELCHANGE in the high
        // word and the control in the last parameter.
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(combo), WORD(CBN_SELCHANGE)), LPARAM(box));
        QApplication::processEvents();
    }
    static bool Visible(CFichiersView& view, UINT id) {
        CWnd* control = view.GetDlgItem(int(id));
        // A control that does not exist counts as hidden, so a negative check also passes when the
        // view has no such control.
        return control != nullptr && control->IsWindowVisible();
    }
    // The theme name of the picture a button shows.
    static QString IconName(CFichiersView& view, UINT id) {
        CWnd* control = view.GetDlgItem(int(id));
        auto* button = control ? qobject_cast<QAbstractButton*>(control->GetWidget()) : nullptr;
        // The name is empty when the control is absent, is not a button, or has a picture that
        // does not come from the icon theme.
        return button ? button->icon().name() : QString();
    }
};

// One set of documents serves the whole test: 10 come in, then 2, 4 and 3 go out, leaving 1. The
// kind and period steps narrow those same four lines, until the list moves on to ZMV2.
TEST_F(ConsultationsTest, ItemMovementsAreTheLinesTheStockLayerPosted) {
    NewItem("ZMV1");
    NewItem("ZMV2");
    const Mouvement movements[] = {
        {kEntreeStock, "E", 1, {2, 3, 2026}, 10},
        {kFacture, "F", 1, {5, 3, 2026}, 2},
        {kBonLivraison, "B", 1, {6, 3, 2026}, 4},
        // Invoiced: its invoice moves the stock.
        {kBonLivraison, "B", 2, {6, 3, 2026}, 6, "", "", true},
        {kSortieStock, "S", 1, {7, 3, 2026}, 3},
        // A quote and an order move nothing.
        {kDevis, "D", 1, {8, 3, 2026}, 7},
        {kCommandeClient, "C", 1, {8, 3, 2026}, 9},
    };
    for (const Mouvement& m : movements)
        Post(m, "ZMV1");
    // Dated inside the period of ZMV1, so that the item alone keeps it out of the first listing.
    // It also lies between 3 and 6 March, the period still set when the window follows the list to
    // ZMV2 at the end.
    Post({kEntreeStock, "E", 2, {3, 3, 2026}, 50}, "ZMV2");

    auto* view =
        OpenHistory<CConsultMvtView>(kConsultItemsList, tx::rec::Article::kTable, "ZMV1", 17);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()),
              "Consultation des mouvements de stock : ZMV1 - Vis inox");
    // The period of every movement runs from the first to the last one, latest first.
    EXPECT_EQ(view->Criteres().debut, EDate(2, 3, 2026));
    // The end is the date of the quote and the order, although neither is listed; the latest line
    // shown is the exit of 7 March.
    EXPECT_EQ(view->Criteres().fin, EDate(8, 3, 2026));
    const Strings listed = Rows(view->LinesGrid());
    // With no warehouse chosen, quantities carry no sign: exits and entries alike show the number
    // entered in the document.
    EXPECT_EQ(listed, (Strings{"S 1 3", "B 1 4", "F 1 2", "E 1 10"}));
    // What is listed adds up to the stock the posting left.
    CArticle items;
    // The item is read again from its table, because the posting went through other objects. B 2
    // is not subtracted, since it is marked as transferred.
    ASSERT_GE(items.GetEqualCode("ZMV1"), 0);
    EXPECT_DOUBLE_EQ(items.Rec().StockReel(), 10 - 3 - 4 - 2);

    // One kind: the exits, without component grid.
    PickTab(*view, CConsultMvtView::kOnglets, 5);
    EXPECT_EQ(view->Criteres().kind, kSortieStock);
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"S 1 3"}));
    EXPECT_FALSE(Visible(*view, CConsultMvtView::kGrilleComposants));
    EXPECT_FALSE(view->GetDlgItem(int(CConsultMvtView::kVoirComposants))->IsWindowEnabled());
    PickTab(*view, CConsultMvtView::kOnglets, 0);
    EXPECT_TRUE(view->GetDlgItem(int(CConsultMvtView::kVoirComposants))->IsWindowEnabled());

    // A shorter period, read from the first movement.
    Period(*view, CConsultMvtView::kDu, CConsultMvtView::kAu, "03/03/2026", "06/03/2026");
    EXPECT_EQ(IconName(*view, CConsultMvtView::kCroissant), "view-sort-descending");
    // BM_SETCHECK changes the box without notifying the view, so the click is sent separately; the
    // order of the rows and the icon change on that second message.
    view->GetDlgItem(int(CConsultMvtView::kCroissant))->SendMessage(BM_SETCHECK, 1);
    view->SendMessage(WM_COMMAND, MAKELONG(WORD(CConsultMvtView::kCroissant), WORD(BN_CLICKED)));
    // The entry of 2 March falls before the period and the exit of 7 March after it. B 1, dated on
    // the last day, stays in.
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"F 1 2", "B 1 4"}));
    EXPECT_EQ(IconName(*view, CConsultMvtView::kCroissant), "view-sort-ascending");

    // The list moves to another item: the window follows it.
    m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(tx::rec::Article::kTable, "ZMV2", 17)));
    // Passing the list as the sender keeps it from being notified of its own move, while the
    // document's other views get the item's position as the hint.
    m_list->GetDocument()->UpdateAllViews(m_list, PositionOf(tx::rec::Article::kTable, "ZMV2", 17),
                                          m_list);
    QApplication::processEvents();
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"E 2 50"}));
}

// The total of one kind of movement in one currency, written as an amount (a total of a few
// hundreds once came out as "4,206E2").
TEST_F(ConsultationsTest, TheTotalOfAKindIsItsAmountsInTheCurrencyChosen) {
    DeviseDossier();
    NewItem("ZMV6");
    Post({kFacture, "F", 11, {5, 3, 2026}, 2, "", "", false, 150.05}, "ZMV6");
    Post({kFacture, "F", 12, {6, 3, 2026}, 1, "", "", false, 120.50}, "ZMV6");
    Post({kBonLivraison, "B", 11, {8, 3, 2026}, 4, "", "", false, 99.99}, "ZMV6");

    auto* view =
        OpenHistory<CConsultMvtView>(kConsultItemsList, tx::rec::Article::kTable, "ZMV6", 17);
    ASSERT_NE(view, nullptr);
    PickDevise(*view, AppTables::Get().DeviseDossier().c_str());
    CWnd* show = view->GetDlgItem(int(CConsultMvtView::kAfficheTotal));
    // Checked once, before any tab is picked: the choice has to survive the tab changes of the
    // loop below, which does not touch the box again.
    show->SendMessage(BM_SETCHECK, 1);
    view->SendMessage(WM_COMMAND, MAKELONG(WORD(CConsultMvtView::kAfficheTotal), WORD(BN_CLICKED)));
    // Sales count at their net amount.
    const std::pair<int, const char*> totals[] = {{8, "420,60"}, {7, "399,96"}};
    // Tab 8 holds the two invoices, 2 x 150.05 + 1 x 120.50 = 420.60, and tab 7 the delivery note,
    // 4 x 99.99 = 399.96. The amounts are written with a decimal comma.
    for (const auto& [tab, total] : totals) {
        PickTab(*view, CConsultMvtView::kOnglets, tab);
        ASSERT_TRUE(Visible(*view, CConsultMvtView::kTotal)) << tab;
        EXPECT_EQ(Text(view->GetDlgItem(int(CConsultMvtView::kTotal))), total) << tab;
    }
}

TEST_F(ConsultationsTest, AWarehouseSeesItsTransfersInAndOut) {
    // The warehouses must exist before the documents name them and before the window opens, as its
    // combo is expected to show and to offer them.
    tx::test::AddWarehouses({"ZW1", "ZW2", "ZW3"});
    ASSERT_TRUE(AppTables::Get().PlusieursDepots());
    NewItem("ZMV3");
    Post({kEntreeStock, "E", 3, {1, 4, 2026}, 20, "ZW1"}, "ZMV3");
    Post({kTransfert, "T", 1, {2, 4, 2026}, 5, "ZW1", "ZW2"}, "ZMV3");
    Post({kTransfert, "T", 2, {3, 4, 2026}, 2, "ZW2", "ZW1"}, "ZMV3");
    Post({kTransfert, "T", 3, {4, 4, 2026}, 1, "ZW2", "ZW3"}, "ZMV3");

    auto* view =
        OpenHistory<CConsultMvtView>(kConsultItemsList, tx::rec::Article::kTable, "ZMV3", 17);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Visible(*view, CConsultMvtView::kDepot));
    const auto& depots = AppTables::Get().ListeDepots;
    // The position in ListeDepots is also the index in the combo. The search starts at 1 because
    // entry 0 means all warehouses, as the end of the test uses it; -1 remains if ZW1 is not
    // found, and the assertion below stops the test.
    int w1 = -1;
    for (size_t i = 1; i < depots.size(); ++i)
        if (std::string(depots[i].code.c_str()) == "ZW1")
            w1 = int(i);
    ASSERT_GT(w1, 0);
    Select(*view, CConsultMvtView::kDepot, w1);
    EXPECT_EQ(view->Criteres().depot, "ZW1");
    // Leaving ZW1 counts negative, coming into it positive; between two others, nothing.
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"T 2 2", "T 1 -5", "E 3 20"}));
    Select(*view, CConsultMvtView::kDepot, 0);
    // Without a warehouse T 1 is back to 5 and T 3 appears. Since Rows reads records, the minus
    // sign seen for ZW1 was in the record supplied to the grid, not merely in the text displayed.
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"T 3 1", "T 2 2", "T 1 5", "E 3 20"}));
}

TEST_F(ConsultationsTest, SupplierHistoryListsItsPurchaseLinesByKind) {
    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("ZFRN1");
    suppliers.Rec().SetsFrnRaisonSoc("Quincaillerie Roux");
    ASSERT_GE(suppliers.Insert(), 0);
    NewItem("ZMV4");
    // The test sets no period, so the lines are dated today to fall within the one the window
    // opens with.
    const EDate today = [] {
        EDate date;
        date.Today();
        return date;
    }();
    Post({kFactureFournisseur, "FF", 1, today, 12}, "ZMV4", "ZFRN1");
    Post({kReception, "BR", 1, today, 5}, "ZMV4", "ZFRN1");
    // Same item and same kind as FF 1, so the supplier's code alone must keep this line out of the
    // history.
    Post({kFactureFournisseur, "FF", 2, today, 8}, "ZMV4", "ZOTHER");

    auto* view = OpenHistory<CHistoriqueFourn>(kSuppliersList, tx::rec::Fourn::kTable, "ZFRN1", 11);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()), "Historique : ZFRN1 - Quincaillerie Roux");
    // The window opens on the invoices; tabs 1 and 2 are the receptions and the orders. No
    // supplier order was posted, so the last grid has to be empty rather than keep the rows of the
    // tab before.
    EXPECT_EQ(view->GetKind(), kFactureFournisseur);
    EXPECT_EQ(Rows(view->Grid()), (Strings{"FF 1 12"}));
    PickTab(*view, CHistoriqueView::kOnglets, 1);
    EXPECT_EQ(view->GetKind(), kReception);
    EXPECT_EQ(Rows(view->Grid()), (Strings{"BR 1 5"}));
    PickTab(*view, CHistoriqueView::kOnglets, 2);
    EXPECT_EQ(view->GetKind(), kCommandeFournisseur);
    EXPECT_TRUE(Rows(view->Grid()).empty());
}

// The order lines of an item, beside the items list, with the document windows that open an
// order from a row.
class OrderLinesTest : public ConsultationsTest {
protected:
    void BeforeStart() override {
        ConsultationsTest::BeforeStart();
        tx::shell::InstallPieceWindows(*m_app);
    }
    // The order history is cleared while the program is still up, before the base classes take it
    // down. The removal of the document windows takes no application object, so it can come last.
    void TearDown() override {
        RegisterListOrderHistory(tx::rec::Article::kTable, nullptr);
        ConsultationsTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }
    CConsultCmdeView* Open(const char* item) {
        return OpenHistory<CConsultCmdeView>(kConsultItemsList, tx::rec::Article::kTable, item, 17,
                                             kOrderHistory);
    }
    // Waits for the timer that shows the total; its text then.
    static std::string Total(CConsultCmdeView& view) {
        CWnd* total = view.GetDlgItem(int(CConsultCmdeView::kTotal));
        // qWait runs the event loop, which lets the timer fire. The wait ends as soon as the total
        // shows and gives up after 100 turns of 5 ms, about half a second. A total already visible
        // is read at once, and "(hidden)" tells a missing total from an empty one.
        for (int i = 0; i < 100 && !total->IsWindowVisible(); ++i)
            QTest::qWait(5);
        return total->IsWindowVisible() ? Text(total) : std::string("(hidden)");
    }
    static void Check(CConsultCmdeView& view, UINT box, bool on) {
        // Sets the state, then sends the click that makes the view act on it. The view may put the
        // box back, so the state afterwards is not necessarily `on`.
        view.GetDlgItem(int(box))->SendMessage(BM_SETCHECK, on ? 1 : 0);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(box), WORD(BN_CLICKED)));
        QApplication::processEvents();
    }
};

TEST_F(OrderLinesTest, BothSidesOfAnItemsOrdersByKindPeriodAndOrder) {
    NewItem("ZCM1");
    NewItem("ZCM2");
    const Mouvement orders[] = {
        // Ordered before the period, delivered within it.
        {kCommandeClient, "CC", 1, {2, 3, 2026}, 4, "", "", false, 10, {10, 3, 2026}},
        {kCommandeFournisseur, "CF", 1, {3, 3, 2026}, 20, "", "", false, 10, {12, 3, 2026}},
        {kCommandeClient, "CC", 2, {5, 3, 2026}, 1, "", "", false, 10, {15, 3, 2026}},
        // Neither an invoice nor a quote, nor an order's text line.
        {kFacture, "F", 1, {6, 3, 2026}, 2},
        {kDevis, "D", 1, {8, 3, 2026}, 7},
        {kCommandeClient, "CC", 3, {9, 3, 2026}, 5, "", "", false, 10, {}, CLigne::kTexte},
    };
    for (const Mouvement& m : orders)
        Post(m, "ZCM1");
    Post({kCommandeClient, "CC", 4, {4, 3, 2026}, 9}, "ZCM2");
    // ZCM1 in the kits of an order and of a quote.
    Composant({kCommandeClient, "CC", 2, {5, 3, 2026}, 3, "", "", false, 10, {15, 3, 2026}},
              "ZCM1");
    // A quote is not an order, so this component of 6 must stay out of the components grid, which
    // expects just the 3 of CC 2.
    Composant({kDevis, "D", 1, {8, 3, 2026}, 6}, "ZCM1");

    CConsultCmdeView* view = Open("ZCM1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()),
              "Consultation des commandes clients et fournisseurs : ZCM1 - Vis inox");
    // One warehouse: the consultation keeps the application's current one.
    EXPECT_FALSE(Visible(*view, CConsultCmdeView::kDepot));
    EXPECT_EQ(view->Criteres().depot, std::string(TarlenApp()->GetDepotDefaut().c_str()));
    // "Toutes": from the first date of the item's lines to their last delivery.
    EXPECT_EQ(view->Criteres().debut, EDate(5, 3, 2026));
    // The end is the delivery of CC 2. Lines are placed by delivery: CC 1 is dated 2 March, before
    // the start, and is still listed because it is delivered on the 10th.
    EXPECT_EQ(view->Criteres().fin, EDate(15, 3, 2026));
    // Latest delivery first.
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"CC 2 1", "CF 1 20", "CC 1 4"}));
    EXPECT_EQ(Rows(view->ComponentsGrid()), (Strings{"CC 2 3"}));
    // No total over both sides.
    EXPECT_FALSE(Visible(*view, CConsultCmdeView::kAfficheTotal));
    // The sides bear the dossier's names of their kinds of documents.
    QWidget* strip = view->GetDlgItem(int(CConsultCmdeView::kOnglets))->GetWidget();
    // The control's widget may be the tab bar itself or a widget that contains one; both are
    // accepted.
    auto* bar = qobject_cast<QTabBar*>(strip) ? qobject_cast<QTabBar*>(strip)
                                              : strip->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->tabText(0).toStdString(), "Tous");
    EXPECT_EQ(bar->tabText(1).toStdString(), "Commandes Client");
    EXPECT_EQ(bar->tabText(2).toStdString(), "Commandes Fournisseur");

    const std::pair<int, Strings> sides[] = {{1, {"CC 2 1", "CC 1 4"}}, {2, {"CF 1 20"}}};
    for (const auto& [tab, rows] : sides) {
        PickTab(*view, CConsultCmdeView::kOnglets, tab);
        EXPECT_EQ(Rows(view->LinesGrid()), rows) << tab;
        EXPECT_TRUE(Visible(*view, CConsultCmdeView::kAfficheTotal)) << tab;
    }
    // The loop ends on tab 2, so the checks here still concern the supplier side. The one
    // component listed before belongs to a customer order and has to be gone.
    EXPECT_EQ(view->Criteres().kind, kCommandeFournisseur);
    EXPECT_TRUE(Rows(view->ComponentsGrid()).empty());
    PickTab(*view, CConsultCmdeView::kOnglets, 0);

    // A shorter period, read from the first delivery.
    Period(*view, CConsultCmdeView::kDu, CConsultCmdeView::kAu, "11/03/2026", "15/03/2026");
    Check(*view, CConsultCmdeView::kCroissant, true);
    // CC 1, delivered on 10 March, drops out; CF 1 on the 12th then precedes CC 2 on the 15th.
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"CF 1 20", "CC 2 1"}));

    // Hiding both grids is refused.
    Check(*view, CConsultCmdeView::kVoirLignes, false);
    EXPECT_FALSE(Visible(*view, CConsultCmdeView::kGrilleLignes));
    // The lines grid is already hidden, so this click would leave nothing to see. The view sets
    // the box again, which is why its state is read back below.
    Check(*view, CConsultCmdeView::kVoirComposants, false);
    EXPECT_TRUE(view->GetDlgItem(int(CConsultCmdeView::kVoirComposants))->SendMessage(BM_GETCHECK));
    EXPECT_TRUE(Visible(*view, CConsultCmdeView::kGrilleComposants));

    // The list moves to another item: the window follows it.
    Period(*view, CConsultCmdeView::kDu, CConsultCmdeView::kAu, "01/03/2026", "31/03/2026");
    // The period had to be widened first: CC 4 is dated 4 March, outside the 11 to 15 March used
    // above.
    const int32_t other = PositionOf(tx::rec::Article::kTable, "ZCM2", 17);
    m_list->Grid().GotoRow(RowOf(*m_list, other));
    m_list->GetDocument()->UpdateAllViews(m_list, other, m_list);
    QApplication::processEvents();
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"CC 4 9"}));
    EXPECT_EQ(std::string(view->GetTitle().c_str()),
              "Consultation des commandes clients et fournisseurs : ZCM2 - Vis inox");

    // The frame's command 2317 stays checked; the grids' menu opens a row's order.
    struct Probe : CCmdUI {
        // Records what the view answers about a command instead of changing a menu. Both values
        // start at "no", so a positive result comes from a call made during DoUpdate.
        void Enable(BOOL on) override { enabled = on != FALSE; }
        void SetCheck(int state) override { checked = state; }
        bool enabled = false;
        int checked = 0;
    } frameCommand, openOrder;
    frameCommand.m_nID = CConsultCmdeView::kFrameCommand;
    frameCommand.DoUpdate(view, TRUE);
    EXPECT_TRUE(frameCommand.enabled);
    EXPECT_EQ(frameCommand.checked, 1);
    // The lines grid was hidden by the earlier step; it is shown again and given a current row,
    // since the command that opens an order says nothing about which one.
    Check(*view, CConsultCmdeView::kVoirLignes, true);
    view->LinesGrid().GotoRow(0);
    openOrder.m_nID = ID_CARD_MODIFY;
    openOrder.DoUpdate(view, TRUE);
    ASSERT_TRUE(openOrder.enabled) << "offered by the grids' menu while a row is there";
    view->SendMessage(WM_COMMAND, ID_CARD_MODIFY);
    QApplication::processEvents();
    // The order opens as a child window of the frame and becomes the active one. The type and
    // number below identify it as CC 4, the single row of ZCM2.
    CMDIChildWnd* front = m_app->GetMainFrame()->MDIGetActive();
    auto* doc = front ? dynamic_cast<CFactureDoc*>(front->GetActiveDocument()) : nullptr;
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Stocke().Rec().TypePiece(), kCommandeClient);
    EXPECT_EQ(doc->Stocke().Rec().Numero(), 4);
}

// The total net amount excluding tax of one side, in the currency chosen, to the cent.
TEST_F(OrderLinesTest, TheTotalOfASideIsItsNetAmountsInTheCurrencyChosen) {
    DeviseDossier();
    NewItem("ZCM3");
    const EDate day{6, 3, 2026};
    Post({kCommandeClient, "CC", 11, day, 4, "", "", false, 12.35}, "ZCM3");
    Post({kCommandeClient, "CC", 12, day, 1, "", "", false, 100.07}, "ZCM3");
    // In another currency, so it is listed at first and leaves once the dossier's currency is
    // picked. Counted by mistake, it would raise the customer total from 149.47 to 205.02.
    Post({kCommandeClient, "CC", 13, day, 1, "", "", false, 55.55, {}, CLigne::kArticle, "ZUS"},
         "ZCM3");
    Post({kCommandeFournisseur, "CF", 11, day, 3, "", "", false, 7.10}, "ZCM3");

    CConsultCmdeView* view = Open("ZCM3");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view->LinesGrid()).size(), 4u);
    PickDevise(*view, AppTables::Get().DeviseDossier().c_str());
    EXPECT_EQ(Rows(view->LinesGrid()).size(), 3u);
    Check(*view, CConsultCmdeView::kAfficheTotal, true);
    // Over both sides the box and the total stay hidden.
    EXPECT_FALSE(Visible(*view, CConsultCmdeView::kTotal));
    const std::pair<int, const char*> totals[] = {{1, "149,47"}, {2, "21,30"}};
    // The customer side is 4 x 12.35 + 1 x 100.07 = 149.47 and the supplier side 3 x 7.10 = 21.30.
    // The box checked over both sides takes effect as soon as one side is picked.
    for (const auto& [tab, total] : totals) {
        PickTab(*view, CConsultCmdeView::kOnglets, tab);
        EXPECT_EQ(Total(*view), total) << tab;
    }
    Check(*view, CConsultCmdeView::kAfficheTotal, false);
    EXPECT_FALSE(Visible(*view, CConsultCmdeView::kTotal));
}

TEST_F(OrderLinesTest, AWarehouseListsItsOwnOrderLines) {
    tx::test::AddWarehouses({"ZW4", "ZW5", "ZW6"});
    NewItem("ZCM4");
    const EDate day{7, 3, 2026};
    Post({kCommandeClient, "CC", 21, day, 2, "ZW4"}, "ZCM4");
    Post({kCommandeFournisseur, "CF", 21, day, 8, "ZW5"}, "ZCM4");
    CConsultCmdeView* view = Open("ZCM4");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Visible(*view, CConsultCmdeView::kDepot));
    const auto& depots = AppTables::Get().ListeDepots;
    // The index in the list serves as the combo's index, from 1 on. If ZW5 were missing nothing
    // would be selected, and the check of the criteria after the loop would fail.
    for (size_t i = 1; i < depots.size(); ++i)
        if (std::string(depots[i].code.c_str()) == "ZW5")
            Select(*view, CConsultCmdeView::kDepot, int(i));
    EXPECT_EQ(view->Criteres().depot, "ZW5");
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"CF 21 8"}));
    // Entry 0 lifts the warehouse filter, so the customer order of ZW4 is listed again beside the
    // supplier order of ZW5.
    Select(*view, CConsultCmdeView::kDepot, 0);
    EXPECT_EQ(Rows(view->LinesGrid()).size(), 2u);
}

} // namespace
