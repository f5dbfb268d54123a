// The consultations beside the master-file lists, opened with "&Historique" (6246) through the
// program's start on the demonstration dossier: the stock movements of an item, which are the
// lines the stock layer posted, by kind, period and warehouse; and the purchase history of a
// supplier.
#include "cards/consult/ConsultMvtView.h"
#include "cards/consult/HistoriqueFourn.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "lists/program/ListTables.h"
#include "shell/app/ProgramConsultations.h"
#include "tables/company/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"
#include "tests/shell/ProgramListsTest.h"
#include "tests/shell/Warehouses.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;

constexpr unsigned kSuppliersList = 5595, kItemsList = 5596, kHistory = 6246;

struct Mouvement {
    int kind;
    const char* prefix;
    int32_t number;
    EDate date;
    double quantity;
    const char* depot = "";
    const char* destination = "";
    bool transferred = false;
    // The unit price, in the dossier's currency.
    double price = 10;
};

class ConsultationsTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallProgramConsultations();
    }
    void TearDown() override {
        for (const uint32_t table : {tx::rec::Article::kTable, tx::rec::Fourn::kTable})
            RegisterListHistory(table, nullptr);
        ProgramListsTest::TearDown();
    }
    static void NewItem(const char* code, bool horsStock = false) {
        CArticle items;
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
        tx::rec::Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(m.kind));
        rec.SetPrefixe(m.prefix);
        rec.SetNumero(m.number);
        rec.SetDatePiece(m.date);
        rec.SetCodeTiers(party);
        rec.SetCodeDepot(m.depot);
        rec.SetEtatTransfert(m.transferred ? 1 : 0);
        ASSERT_GE(pieces.Insert(), 0);
        CLigne& lines = *pieces.Lignes();
        lines.InitBuffer();
        tx::rec::Ligne l = lines.Rec();
        std::memcpy(l.Data(), pieces.GetBuffer(), 9);
        l.SetNumLigne(1);
        l.SetOrdre(1);
        l.SetTypeLigne(CLigne::kArticle);
        l.SetCodeArticle(item);
        l.SetDesignation("Vis inox");
        l.SetQuantite(m.quantity);
        l.SetPrixUnitaireHT(m.price);
        l.SetDateLigne(m.date);
        l.SetCodeDepot(m.depot);
        l.SetCodeDepotDestination(m.destination);
        l.SetCodeTiers(party);
        l.SetCodeDevise(std::string(AppTables::Get().DeviseDossier().c_str()));
        ASSERT_GE(lines.Insert(), 0);
        ASSERT_GE(pieces.GetEqualPiece(char(m.kind), Prefix(m.prefix), m.number), 0);
        ASSERT_TRUE(pieces.MajStockLignes(true));
    }
    static int32_t Prefix(const char* text) {
        int32_t prefix = 0;
        std::memcpy(&prefix, text, std::min<size_t>(std::strlen(text), sizeof prefix));
        return prefix;
    }
    // The window "&Historique" opens beside the list of `list` on the record `code`.
    template <class View>
    View* OpenHistory(unsigned list, uint32_t table, const char* code, int width) {
        m_list = OpenList(list);
        if (m_list == nullptr)
            return nullptr;
        m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(table, code, width)));
        m_list->SendMessage(WM_COMMAND, kHistory);
        QApplication::processEvents();
        return dynamic_cast<View*>(CardBeside(*m_list));
    }
    // The rows of a grid, in its order, as "<prefix> <number> <quantity>".
    static Strings Rows(CGridCtrl& grid) {
        CGridData& data = *grid.GetGridData();
        Strings rows;
        for (long row = 0; row < data.GetRowsLoaded(); ++row) {
            EDataTable& table = *data.GetTable();
            if (table.RePos(data.GetPosition(row)) < 0)
                continue;
            const tx::rec::Ligne line(table.GetBuffer());
            char quantity[32];
            std::snprintf(quantity, sizeof quantity, "%g", line.Quantite());
            rows.push_back(std::string(line.Prefixe()) + " " + std::to_string(line.Numero()) + " " +
                           quantity);
        }
        return rows;
    }
    static void PickTab(CFichiersView& view, UINT tabs, int tab) {
        auto* strip = dynamic_cast<CTabCtrl*>(view.GetDlgItem(int(tabs)));
        ASSERT_NE(strip, nullptr);
        strip->SetCurSel(tab);
        view.SendMessage(WM_TAB_SELECTION_CHANGED, tabs, tab);
        QApplication::processEvents();
    }
    static void Period(CFichiersView& view, UINT start, UINT end, const char* from,
                       const char* to) {
        for (const auto& [id, text] : {std::pair{start, from}, std::pair{end, to}}) {
            auto* edit = dynamic_cast<CDateEdit*>(view.GetDlgItem(int(id)));
            ASSERT_NE(edit, nullptr);
            edit->SetWindowText(text);
            edit->ValidateOnLeave(nullptr);
        }
        QApplication::processEvents();
    }
    static void Select(CFichiersView& view, UINT combo, int index) {
        auto* box = dynamic_cast<CComboBox*>(view.GetDlgItem(int(combo)));
        ASSERT_NE(box, nullptr);
        box->SetCurSel(index);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(combo), WORD(CBN_SELCHANGE)), LPARAM(box));
        QApplication::processEvents();
    }
    static bool Visible(CFichiersView& view, UINT id) {
        CWnd* control = view.GetDlgItem(int(id));
        return control != nullptr && control->IsWindowVisible();
    }
};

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
    Post({kEntreeStock, "E", 2, {3, 3, 2026}, 50}, "ZMV2");

    auto* view = OpenHistory<CConsultMvtView>(kItemsList, tx::rec::Article::kTable, "ZMV1", 17);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()),
              "Consultation des mouvements de stock : ZMV1 - Vis inox");
    // The period of every movement runs from the first to the last one, latest first.
    EXPECT_EQ(view->Criteres().debut, EDate(2, 3, 2026));
    EXPECT_EQ(view->Criteres().fin, EDate(8, 3, 2026));
    const Strings listed = Rows(view->LinesGrid());
    EXPECT_EQ(listed, (Strings{"S 1 3", "B 1 4", "F 1 2", "E 1 10"}));
    // What is listed adds up to the stock the posting left.
    CArticle items;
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
    view->GetDlgItem(int(CConsultMvtView::kCroissant))->SendMessage(BM_SETCHECK, 1);
    view->SendMessage(WM_COMMAND, MAKELONG(WORD(CConsultMvtView::kCroissant), WORD(BN_CLICKED)));
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"F 1 2", "B 1 4"}));

    // The list moves to another item: the window follows it.
    m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(tx::rec::Article::kTable, "ZMV2", 17)));
    m_list->GetDocument()->UpdateAllViews(m_list, PositionOf(tx::rec::Article::kTable, "ZMV2", 17),
                                          m_list);
    QApplication::processEvents();
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"E 2 50"}));
}

// The total of one kind of movement in one currency, written as an amount (a total of a few
// hundreds once came out as "4,206E2").
TEST_F(ConsultationsTest, TheTotalOfAKindIsItsAmountsInTheCurrencyChosen) {
    const std::string dossier = AppTables::Get().DeviseDossier().c_str();
    CDevises euro;
    char key[CDevises::kCodeLength] = {};
    dossier.copy(key, sizeof key - 1);
    if (euro.GetEqual(0, key, sizeof key) < 0) {
        euro.InitBuffer();
        euro.Rec().SetCode(dossier);
        euro.Rec().SetLibelle("Euro");
        euro.Rec().SetTaux(1);
        ASSERT_GE(euro.Insert(), 0);
        euro.LoadListeDevises();
    }
    NewItem("ZMV6");
    Post({kFacture, "F", 11, {5, 3, 2026}, 2, "", "", false, 150.05}, "ZMV6");
    Post({kFacture, "F", 12, {6, 3, 2026}, 1, "", "", false, 120.50}, "ZMV6");
    Post({kBonLivraison, "B", 11, {8, 3, 2026}, 4, "", "", false, 99.99}, "ZMV6");

    auto* view = OpenHistory<CConsultMvtView>(kItemsList, tx::rec::Article::kTable, "ZMV6", 17);
    ASSERT_NE(view, nullptr);
    auto* currencies = dynamic_cast<CComboBox*>(view->GetDlgItem(int(CConsultMvtView::kDevise)));
    ASSERT_NE(currencies, nullptr);
    for (int i = 1; i < currencies->GetCount() && view->Criteres().devise != dossier; ++i)
        Select(*view, CConsultMvtView::kDevise, i);
    ASSERT_EQ(view->Criteres().devise, dossier);
    CWnd* show = view->GetDlgItem(int(CConsultMvtView::kAfficheTotal));
    show->SendMessage(BM_SETCHECK, 1);
    view->SendMessage(WM_COMMAND, MAKELONG(WORD(CConsultMvtView::kAfficheTotal), WORD(BN_CLICKED)));
    // Sales count at their net amount.
    const std::pair<int, const char*> totals[] = {{8, "420,60"}, {7, "399,96"}};
    for (const auto& [tab, total] : totals) {
        PickTab(*view, CConsultMvtView::kOnglets, tab);
        ASSERT_TRUE(Visible(*view, CConsultMvtView::kTotal)) << tab;
        EXPECT_EQ(Text(view->GetDlgItem(int(CConsultMvtView::kTotal))), total) << tab;
    }
}

TEST_F(ConsultationsTest, AWarehouseSeesItsTransfersInAndOut) {
    tx::test::AddWarehouses({"ZW1", "ZW2", "ZW3"});
    ASSERT_TRUE(AppTables::Get().PlusieursDepots());
    NewItem("ZMV3");
    Post({kEntreeStock, "E", 3, {1, 4, 2026}, 20, "ZW1"}, "ZMV3");
    Post({kTransfert, "T", 1, {2, 4, 2026}, 5, "ZW1", "ZW2"}, "ZMV3");
    Post({kTransfert, "T", 2, {3, 4, 2026}, 2, "ZW2", "ZW1"}, "ZMV3");
    Post({kTransfert, "T", 3, {4, 4, 2026}, 1, "ZW2", "ZW3"}, "ZMV3");

    auto* view = OpenHistory<CConsultMvtView>(kItemsList, tx::rec::Article::kTable, "ZMV3", 17);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Visible(*view, CConsultMvtView::kDepot));
    const auto& depots = AppTables::Get().ListeDepots;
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
    EXPECT_EQ(Rows(view->LinesGrid()), (Strings{"T 3 1", "T 2 2", "T 1 5", "E 3 20"}));
}

TEST_F(ConsultationsTest, SupplierHistoryListsItsPurchaseLinesByKind) {
    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("ZFRN1");
    suppliers.Rec().SetsFrnRaisonSoc("Quincaillerie Roux");
    ASSERT_GE(suppliers.Insert(), 0);
    NewItem("ZMV4");
    const EDate today = [] {
        EDate date;
        date.Today();
        return date;
    }();
    Post({kFactureFournisseur, "FF", 1, today, 12}, "ZMV4", "ZFRN1");
    Post({kReception, "BR", 1, today, 5}, "ZMV4", "ZFRN1");
    Post({kFactureFournisseur, "FF", 2, today, 8}, "ZMV4", "ZOTHER");

    auto* view = OpenHistory<CHistoriqueFourn>(kSuppliersList, tx::rec::Fourn::kTable, "ZFRN1", 11);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()), "Historique : ZFRN1 - Quincaillerie Roux");
    EXPECT_EQ(view->GetKind(), kFactureFournisseur);
    EXPECT_EQ(Rows(view->Grid()), (Strings{"FF 1 12"}));
    PickTab(*view, CHistoriqueView::kOnglets, 1);
    EXPECT_EQ(view->GetKind(), kReception);
    EXPECT_EQ(Rows(view->Grid()), (Strings{"BR 1 5"}));
    PickTab(*view, CHistoriqueView::kOnglets, 2);
    EXPECT_EQ(view->GetKind(), kCommandeFournisseur);
    EXPECT_TRUE(Rows(view->Grid()).empty());
}

} // namespace
