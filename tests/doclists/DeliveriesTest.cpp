// Global and partial deliveries of customer orders and receptions of supplier orders, as the user
// runs them from the order lists and the application's menu: the orders checked or given
// quantities, the documents generated, what the orders keep, what closing the window clears,
// and the search for customer orders the received goods can serve.
#include "core/Cp1252.h"
#include "doclists/transfers/CommandesALivrer.h"
#include "doclists/transfers/CommandesGlobalesDlg.h"
#include "doclists/transfers/LivraisonPartielleDlg.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "doclists/transfers/ReceptionPartielleDlg.h"
#include "doclists/transfers/TransfertCommandeDlg.h"
#include "doclists/transfers/TransfertPieceDlg.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPieceTxt.h"
#include "documents/EffetsDossier.h"
#include "entry/MajTarifsAchatDlg.h"
#include "lists/grid/EGridPropSheet.h"
#include "platform/ui/ModalRunner.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tests/support/DocListsFixture.h"
#include "users/UserLogin.h"
#include "windows/CardView.h"
#include "windows/frames/RuptureStockDlg.h"

#include <QAbstractButton>
#include <QTableWidget>

#include <algorithm>
#include <tuple>

namespace {

using namespace tx::documents;
using Quantities = std::vector<double>;

constexpr unsigned kOrdersList = 6215, kSupplierOrdersList = 6233;
constexpr unsigned kLivraisonGlobale = 6181, kReceptionGlobale = 6269;

// The tests queue in a ModalScript what is to happen in the dialogs, run the command that opens
// them, and then read the tables back through Read, Lines, Next and Flags. These use table objects
// of their own, so what is compared is what was written and not what a window holds. The helpers
// called from the dialog handlers are static, which lets lambdas without captures use them.
class DeliveriesTest : public tx::test::DocListsFixture {
protected:
    // The two items get no stock here: a test that depends on a quantity in stock sets it with
    // SetStock, brings it in with a document, or compares with the quantity read at its start. A
    // failed ASSERT in SetUp keeps the test body from running on incomplete data.
    void SetUp() override {
        DocListsFixture::SetUp();
        for (const char* code : {"VIS12", "ECROU8"}) {
            CArticle items;
            items.InitBuffer();
            items.Rec().SetCode(code);
            items.Rec().SetDesignation(code);
            ASSERT_GE(items.Insert(), 0);
        }
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("F0001");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    // The record returned works on the buffer of `piece`: setters called on Rec() change what
    // Update then writes. The caller therefore supplies the table object, keeps it alive as long
    // as it uses the record, and must expect an earlier record to change when it reads another key
    // with the same object.
    static tx::rec::Piece Read(CPiece& piece, const sPieceKey& key) {
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        return piece.Rec();
    }
    // A field of the document's item lines, in line order.
    static Quantities Lines(const sPieceKey& key, double (tx::rec::Ligne::*field)() const) {
        CLigne lines;
        // With the document's key as the start of the range and no end key, the walk covers the
        // rows that begin with that key; a negative position ends it. Text and subtotal lines are
        // left out, so a document with headings gives the same vector as one without.
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        Quantities values;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            if (lines.Rec().TypeLigne() == CLigne::kArticle)
                values.push_back((lines.Rec().*field)());
        return values;
    }
    // The order keeps the key of the document it went into: type, prefix and number. Type 0 means
    // that it has gone into none. After several partial deliveries this is the latest document,
    // which is how the test of the copied lines gets a different note from each run.
    static sPieceKey Next(const sPieceKey& key) {
        CPiece piece;
        const tx::rec::Piece rec = Read(piece, key);
        sPieceKey next;
        next.type = int8_t(rec.TypePieceSuite());
        next.SetPrefixe(rec.PrefixeSuite());
        next.numero = rec.NumeroSuite();
        return next;
    }
    // The work flags the windows leave on an order: checked, partial, stock evaluated.
    static std::vector<int> Flags(const sPieceKey& key) {
        // The tests rely on this order of the values: {0, 1, 1} is a customer order not checked,
        // given partial quantities, with its stock evaluated. A supplier order in the same state
        // gives {0, 1, 0}, and a closed window leaves {0, 0, 0}.
        CPiece piece;
        const tx::rec::Piece rec = Read(piece, key);
        return {rec.EtatTransfertSuite(), rec.EtatTransfertSuite2(), rec.StockEvalue()};
    }
    static void Click(CWnd& dialog, UINT id) {
        // The notification goes straight to the dialog, as the button would send it, so a disabled
        // button does not hold it back; the tests ask Enabled for that. SendMessage returns when
        // the handler has ended, and therefore after the modal dialogs opened by the handler have
        // closed.
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)));
    }
    static bool Enabled(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->IsWindowEnabled() != FALSE;
    }
    // The transfer dialog dated 10/03/2026, then OK; left open on the documents it generated,
    // it is closed.
    static void ExpectTransfer(tx::ui::ModalScript& script, UINT templateId) {
        // Expectations are met in the order they are queued. The transfer dialog opens from within
        // the handler of the delivery or reception window, so this is called after that window's
        // own expectation, and both are queued before the command runs.
        script.ExpectDialog(templateId, [](CWnd& dialog) {
            dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
            return IDOK;
        });
    }
    // The partial dialog: one unit of the order's first line delivered, then OK.
    static void ExpectOneOfFirstLine(tx::ui::ModalScript& script) {
        script.ExpectDialog(CLivraisonPartielleDlg::kTemplate, [](CWnd& dialog) {
            auto& grid = dynamic_cast<CLivraisonPartielleDlg&>(dialog).Grid();
            // The quantity goes into the focused line, as SetCellText is given a column and no
            // row; without the focus set first it could land on another line. The cast to a
            // reference throws if the dialog opened is of another class, so a wrong window cannot
            // go unnoticed.
            grid.SetFocusLine(0);
            grid.SetCellText(CLivraisonPartielleDlg::kColALivrer, "1");
            return IDOK;
        });
    }
    static double Stock(const char* code) {
        CArticle items;
        // The key is passed at the full width of the code field, so the array is zero-filled and
        // at most width - 1 characters are copied, which leaves a final zero.
        char key[tx::rec::Article::kCodeWidth] = {};
        std::strncpy(key, code, sizeof key - 1);
        EXPECT_GE(items.GetEqual(0, key, sizeof key), 0);
        return items.Rec().StockReel();
    }
    // The component quantities to receive of the order's first line, which becomes a kit of
    // `perLine` units of ECROU8 for each of its units.
    static double ComponentToReceive(const sPieceKey& order) {
        CLigne lines;
        lines.SetKeyRange(0, &order, sizeof order, nullptr, 0);
        EXPECT_GE(lines.GetFirst(), 0);
        CLigneComp components;
        EXPECT_GE(components.GetFirstForLigne(lines.GetBuffer()), 0);
        return components.Rec().QuantiteALivrer();
    }
    static void MakeKit(const sPieceKey& order, double perLine) {
        CLigne lines;
        lines.SetKeyRange(0, &order, sizeof order, nullptr, 0);
        ASSERT_GE(lines.GetFirst(), 0);
        CLigneComp components;
        components.InitBuffer();
        // A component's record starts with the key of its line, and copying those bytes is what
        // attaches it to the line. The copy comes after InitBuffer, which resets the buffer, and
        // before the component's own number completes the key.
        std::memcpy(components.GetBuffer(), lines.GetBuffer(), CLigneComp::kLineKeyLength);
        components.Rec().SetNumComposant(1);
        components.Rec().SetCodeArticle("ECROU8");
        // The component's quantity is for the whole line: 4 kits of 2 nuts make 8.
        components.Rec().SetQuantite(lines.Rec().Quantite() * perLine);
        components.Rec().SetDateLigne(lines.Rec().DateLigne());
        ASSERT_GE(components.Insert(), 0);
    }
    // The window's own period choice settled, then the orders from March on listed.
    static void FromMarch(CCommandesGlobalesDlg& global) {
        // Events still queued from the window's opening run first; if its own choice of period
        // came after the date below, it would replace that date. The modified message then makes
        // the window list the orders from the new date.
        QApplication::processEvents();
        global.GetDlgItem(CCommandesGlobalesDlg::kDebut)->SetWindowText("01/03/2026");
        global.SendMessage(tx::windows::kMsgFieldModified, CCommandesGlobalesDlg::kDebut);
    }
    // The headings of a grid.
    static std::vector<std::string> Headings(EGrid& grid) {
        // A widget that is not a QTableWidget gives an empty result. Qt's text comes back as
        // UTF-8, which is why headings are expected with plain accents while message boxes are
        // compared with code page 1252 bytes.
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        std::vector<std::string> titles;
        for (int column = 0; table != nullptr && column < table->columnCount(); ++column)
            titles.push_back(table->horizontalHeaderItem(column)->text().toStdString());
        return titles;
    }
    // The global delivery window: every order from March on checked, then their delivery notes.
    static void ExpectAllDelivered(tx::ui::ModalScript& script) {
        // This queues the delivery window alone; the caller queues the transfer dialog that
        // kTransfertBL opens. That dialog has closed when the second Click returns, so IDCANCEL
        // ends the window after the run and not during it.
        script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [](CWnd& dialog) {
            auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
            FromMarch(global);
            Click(global, CLivraisonGlobaleDlg::kPointeTout);
            Click(global, CLivraisonGlobaleDlg::kTransfertBL);
            return IDCANCEL;
        });
    }
    // SetStock writes QteEntrees while Stock reads StockReel, so the two do not touch the same
    // field. A failed ASSERT ends this helper and not the test that called it.
    void SetStock(const char* code, double stock) {
        CArticle items;
        char key[tx::rec::Article::kCodeWidth] = {};
        std::strncpy(key, code, sizeof key - 1);
        ASSERT_GE(items.GetEqual(0, key, sizeof key), 0);
        items.Rec().SetQteEntrees(stock);
        ASSERT_GE(items.Update(), 0);
    }
};

TEST_F(DeliveriesTest, APartialDeliveryFromTheOrdersListLeavesTheRestOnTheOrder) {
    const sPieceKey order = Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042",
                                 {{"VIS12", "Vis", 5, 10, 1}, {"ECROU8", "Ecrou", 3, 2, 1}});
    CDocListView* list = OpenList(kOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CC 1"});
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    // One order given: its partial dialog opens at once.
    script.ExpectDialog(CLivraisonPartielleDlg::kTemplate, [](CWnd& dialog) {
        auto& partial = dynamic_cast<CLivraisonPartielleDlg&>(dialog);
        EXPECT_EQ(Headings(partial.Grid()),
                  (std::vector<std::string>{"Article", "Désignation", "Quantité", "Qté déjà livrée",
                                            "Qté à livrer", "Qté restante"}));
        EXPECT_EQ(partial.Grid().GetRowCount(), 2);
        EXPECT_TRUE(partial.Grid().SetFocusLine(0));
        EXPECT_TRUE(partial.Grid().SetCellText(CLivraisonPartielleDlg::kColALivrer, "2"));
        // 5 ordered less 2 to deliver leaves 3, shown with a decimal comma. The cell is recomputed
        // as soon as the quantity is set, before OK.
        EXPECT_EQ(partial.Grid().GetCellText(0, CLivraisonPartielleDlg::kColRestante), "3,00");
        return IDOK;
    });
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        // The partial dialog has opened and closed before this handler runs, so its OK has already
        // marked the order: partial without being checked, which is enough to enable the transfer.
        EXPECT_EQ(Flags(order), (std::vector<int>{0, 1, 1}));
        EXPECT_TRUE(Enabled(dialog, CLivraisonGlobaleDlg::kTransfertBL));
        Click(global, CLivraisonGlobaleDlg::kTransfertBL);
        return IDCANCEL;
    });
    // Chosen from the window.
    ExpectTransfer(script, CTransfertCommandeDlg::kTemplateVente);
    list->SendMessage(WM_COMMAND, CDocListView::ID_DELIVER_PART);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");

    const sPieceKey note = Next(order);
    ASSERT_EQ(note.type, kBonLivraison);
    EXPECT_EQ(Lines(note, &tx::rec::Ligne::Quantite), (Quantities{2}));
    CPiece piece;
    const tx::rec::Piece rec = Read(piece, order);
    // The order stays open with a partial mark. The 2 units have moved from the quantity to
    // deliver into the quantity delivered, so a later delivery starts from zero and does not send
    // them again.
    EXPECT_EQ(rec.EtatTransfert(), 0);
    EXPECT_EQ(rec.PartiellementLivre(), 1);
    EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteLivree), (Quantities{2, 0}));
    EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteALivrer), (Quantities{0, 0}));
    EXPECT_EQ(Flags(order), (std::vector<int>{0, 0, 0}));
}

// The lines left with nothing to deliver are written with no quantity when the transfer asks for
// the items never delivered, or for those delivered before.
TEST_F(DeliveriesTest, LinesWithNothingToDeliverAreCopiedAsTheTransferAsks) {
    const sPieceKey order = Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042",
                                 {{"VIS12", "Vis", 5, 10, 1}, {"ECROU8", "Ecrou", 3, 2, 1}});
    CDocListView* list = OpenList(kOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    m_boxes.answer = kResultYes;
    // One partial delivery of `quantity` on line `row`, the transfer's box `box` checked.
    const auto deliver = [&](int row, const char* quantity, UINT box) {
        // The order is selected again for each run, and each run has a script of its own, so a
        // dialog that fails to open is reported against the run it belongs to.
        Select(*list, {"CC 1"});
        tx::ui::ModalScript script;
        script.ExpectDialog(CLivraisonPartielleDlg::kTemplate, [&](CWnd& dialog) {
            auto& partial = dynamic_cast<CLivraisonPartielleDlg&>(dialog);
            EXPECT_TRUE(partial.Grid().SetFocusLine(row));
            EXPECT_TRUE(partial.Grid().SetCellText(CLivraisonPartielleDlg::kColALivrer, quantity));
            return IDOK;
        });
        script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [](CWnd& dialog) {
            Click(dynamic_cast<CCommandesGlobalesDlg&>(dialog), CLivraisonGlobaleDlg::kTransfertBL);
            return IDCANCEL;
        });
        script.ExpectDialog(CTransfertCommandeDlg::kTemplateVente, [box](CWnd& dialog) {
            dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
            dialog.GetDlgItem(int(box))->SendMessage(BM_SETCHECK, 1);
            return IDOK;
        });
        list->SendMessage(WM_COMMAND, CDocListView::ID_DELIVER_PART);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        return Next(order);
    };
    // The nuts were never delivered.
    EXPECT_EQ(
        Lines(deliver(0, "2", CTransfertCommandeDlg::kLignesNonLivrees), &tx::rec::Ligne::Quantite),
        (Quantities{2, 0}));
    // The screws were delivered before.
    EXPECT_EQ(
        Lines(deliver(1, "3", CTransfertCommandeDlg::kLignesLivrees), &tx::rec::Ligne::Quantite),
        (Quantities{0, 3}));
    // 3 screws were still due when the nuts went out, yet their line came out with quantity 0,
    // since nothing was set on it. Lines copied in this way add nothing to the quantities
    // delivered: 2 from the first run, 3 from the second. The runs depend on their order, as the
    // screws count as delivered before only after the first.
    EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteLivree), (Quantities{2, 3}));
}

TEST_F(DeliveriesTest, TheCustomerFilterTakesATypedPrefixOrACustomerPickedInItsList) {
    // The codes and names mix capitals and small letters to show that the filters ignore case, and
    // ADU contains du without starting with it, to show that they match the beginning.
    const std::pair<const char*, const char*> customers[] = {
        {"DUPONT", "Dupont SA"}, {"dumas", "Dumas et fils"}, {"ADU", "Adu"}};
    int32_t number = 0;
    for (const auto& [code, name] : customers) {
        CClient clients;
        clients.InitBuffer();
        clients.Rec().SetsCliCode(code);
        clients.Rec().SetsCliRaisonSoc(name);
        ASSERT_GE(clients.Insert(), 0) << code;
        const sPieceKey key = Make(kCommandeClient, "CC", ++number, {3, 3, 2026}, code);
        CPiece orders;
        ASSERT_GE(orders.GetEqualPiece(key), 0);
        // The name is put on the order itself, in addition to the customer's record. The qualified
        // call runs the base table's Update directly, whatever CPiece does in one of its own.
        orders.Rec().SetNomTiers(name);
        ASSERT_GE(orders.GDataTable::Update(), 0);
    }
    tx::ui::ModalScript script;
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CLivraisonGlobaleDlg&>(dialog);
        FromMarch(global);
        // The customers of the orders listed, in alphabetical order.
        const auto listed = [&] {
            // std::sort compares bytes, so capitals come before small letters: dumas follows
            // DUPONT here although m comes before P in the alphabet.
            std::vector<std::string> codes;
            for (int row = 0; row < global.Grid().GetRowCount(); ++row)
                codes.emplace_back(global.Grid().GetCellText(row, 17416).c_str());
            std::sort(codes.begin(), codes.end());
            return codes;
        };
        const auto type = [&](UINT id, const char* text) {
            // Pumping the events lets what the window does after the typing finish before the rows
            // are read.
            global.GetDlgItem(int(id))->SetWindowText(text);
            QApplication::processEvents();
        };
        EXPECT_EQ(listed(), (std::vector<std::string>{"ADU", "DUPONT", "dumas"}));
        type(CLivraisonGlobaleDlg::kCode, "du");
        EXPECT_EQ(listed(), (std::vector<std::string>{"DUPONT", "dumas"}));
        // The name filter replaces the code filter instead of adding to it. Going back to the code
        // applies the du still in its field, and the DUMAS left in the name field no longer
        // counts.
        global.SendMessage(WM_COMMAND, CLivraisonGlobaleDlg::kParNom);
        type(CLivraisonGlobaleDlg::kNom, "DUMAS");
        EXPECT_EQ(listed(), (std::vector<std::string>{"dumas"}));
        global.SendMessage(WM_COMMAND, CLivraisonGlobaleDlg::kParCode);
        EXPECT_EQ(listed(), (std::vector<std::string>{"DUPONT", "dumas"}));
        type(CLivraisonGlobaleDlg::kCode, "");
        EXPECT_EQ(listed().size(), 3u);
        // The code's list: the customer picked there filters alone.
        tx::ui::ModalScript lookup;
        lookup.ExpectDialog(IDD_BROWSE, [](CWnd& list) { return PickCustomer(list, 3, "ADU"); });
        CWnd* code = global.GetDlgItem(CLivraisonGlobaleDlg::kCode);
        global.SendMessage(tx::windows::kMsgOpenList, CLivraisonGlobaleDlg::kCode, LPARAM(code));
        QApplication::processEvents();
        EXPECT_EQ(lookup.Verify(), "");
        EXPECT_EQ(code->GetWindowText(), "ADU");
        EXPECT_EQ(listed(), (std::vector<std::string>{"ADU"}));
        return IDCANCEL;
    });
    Command(kLivraisonGlobale);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(DeliveriesTest, TheColumnsChosenInTheDisplayPropertiesAreKeptForTheNextTime) {
    Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 4, 10, 1}});
    static constexpr uint32_t kAdresse = 17419, kDateLigne = 18660;
    // The sheet of `dialog`'s grid removes the column of `variable`; `hidden` is not offered.
    const auto remove = [](CWnd& dialog, UINT command, uint32_t variable, uint32_t hidden) {
        tx::ui::ModalScript sheet;
        sheet.ExpectDialog(UINT(4740), [&](CWnd& wnd) {
            CGridPropData& page = *static_cast<EGridPropSheet&>(wnd).GetFieldsPage();
            // A field the dialog withholds is not found in the page. The delivery's partial dialog
            // withholds 18660, which the reception's dialog offers, as a later test checks; for
            // the global window 0 is passed, which no field has.
            EXPECT_EQ(page.FindField(hidden, {}), nullptr);
            page.SelectTreeItem(page.FindField(variable, {}));
            page.OnRemove();
            return IDOK;
        });
        dialog.OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(sheet.Verify(), "");
    };
    // The global dialog on the order, whose partial dialog `partial` works.
    const auto deliver = [&](std::function<void(CCommandesGlobalesDlg&)> global,
                             std::function<void(CLivraisonPartielleDlg&)> partial) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
            auto& orders = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
            orders.GetDlgItem(CCommandesGlobalesDlg::kDebut)->SetWindowText("01/03/2026");
            orders.SendMessage(tx::windows::kMsgFieldModified, CCommandesGlobalesDlg::kDebut);
            global(orders);
            // OnPartielle opens the partial dialog from within this handler, on the focused order,
            // so it gets an inner script. Leaving both dialogs with Cancel shows that the layout
            // is kept without an OK.
            tx::ui::ModalScript inner;
            inner.ExpectDialog(CLivraisonPartielleDlg::kTemplate, [&](CWnd& wnd) {
                partial(dynamic_cast<CLivraisonPartielleDlg&>(wnd));
                return IDCANCEL;
            });
            orders.Grid().SetFocusLine(0);
            orders.OnPartielle();
            EXPECT_EQ(inner.Verify(), "");
            return IDCANCEL;
        });
        Command(kLivraisonGlobale);
        EXPECT_EQ(script.Verify(), "");
    };
    const auto has = [](const EGrid& grid, uint32_t variable) {
        const std::vector<uint32_t> columns = grid.GetColumns();
        return std::find(columns.begin(), columns.end(), variable) != columns.end();
    };
    // The callbacks return void because ASSERT_TRUE leaves a function by a plain return. It is
    // used for the starting state: if the column were absent from the beginning, its absence
    // afterwards would prove nothing.
    deliver(
        [&](CCommandesGlobalesDlg& global) {
            ASSERT_TRUE(has(global.Grid(), kAdresse));
            remove(global, CCommandesGlobalesDlg::kCmdProprietes, kAdresse, 0);
            EXPECT_FALSE(has(global.Grid(), kAdresse));
        },
        [&](CLivraisonPartielleDlg& partial) {
            ASSERT_TRUE(has(partial.Grid(), CLivraisonPartielleDlg::kColRestante));
            remove(partial, CLivraisonPartielleDlg::kCmdProprietes,
                   CLivraisonPartielleDlg::kColRestante, kDateLigne);
            EXPECT_FALSE(has(partial.Grid(), CLivraisonPartielleDlg::kColRestante));
        });
    // New dialogs are built for the second pass, so a column absent from them was left out by the
    // kept layout. The quantity to deliver is still there: the removal took one column and not the
    // whole choice.
    deliver([&](CCommandesGlobalesDlg& global) { EXPECT_FALSE(has(global.Grid(), kAdresse)); },
            [&](CLivraisonPartielleDlg& partial) {
                EXPECT_FALSE(has(partial.Grid(), CLivraisonPartielleDlg::kColRestante));
                EXPECT_TRUE(has(partial.Grid(), CLivraisonPartielleDlg::kColALivrer));
            });
}

TEST_F(DeliveriesTest, TheOrdersFlagsShowAsCheckBoxesThatOnlyTheWindowToggles) {
    SetStock("VIS12", 10);
    const sPieceKey order =
        Make(kCommandeClient, "CC", 1, {2, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 6, 10, 1}});
    // The second opening reads back the layout the first one kept; closing clears the check.
    for (int opening = 0; opening < 2; ++opening) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
            auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
            FromMarch(global);
            auto* table = qobject_cast<QTableWidget*>(global.Grid().GetWidget());
            const std::vector<uint32_t> columns = global.Grid().GetColumns();
            const auto index = [&](uint32_t variable) {
                const auto at = std::find(columns.begin(), columns.end(), variable);
                EXPECT_NE(at, columns.end());
                return int(at - columns.begin());
            };
            // The grid's columns follow the kept layout, so the index is looked up from the
            // variable. The item is fetched anew at each use, since toggling may refill the row
            // and replace it.
            const auto cell = [&](uint32_t variable) { return table->item(0, index(variable)); };
            using Global = CCommandesGlobalesDlg;
            // Nothing is checked or partial at first, and the stock box is on because 10 in stock
            // cover the 6 ordered. Were an item user-checkable, Qt would flip its box on a click
            // by itself, without the flag being written on the order.
            for (const auto& [variable, state] :
                 {std::pair{uint32_t(Global::kColPointee), Qt::Unchecked},
                  std::pair{uint32_t(Global::kColPartielle), Qt::Unchecked},
                  std::pair{uint32_t(Global::kColStock), Qt::Checked}}) {
                QTableWidgetItem* item = cell(variable);
                EXPECT_EQ(item->text(), "");
                EXPECT_EQ(item->checkState(), state) << variable;
                EXPECT_FALSE(item->flags().testFlag(Qt::ItemIsUserCheckable)) << variable;
            }
            // A click on the checked column goes through the window's own toggling.
            emit table->cellClicked(0, index(Global::kColPointee));
            EXPECT_EQ(cell(Global::kColPointee)->checkState(), Qt::Checked);
            EXPECT_EQ(global.SelectedCount(), 1);
            return IDCANCEL;
        });
        Command(kLivraisonGlobale);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Flags(order)[0], 0);
}

TEST_F(DeliveriesTest, CheckedOrdersAreInvoicedWholeFromTheMenuAndMarkedWithTheKind) {
    SetStock("VIS12", 10);
    const sPieceKey first =
        Make(kCommandeClient, "CC", 1, {2, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 6, 10, 1}});
    const sPieceKey second =
        Make(kCommandeClient, "CC", 2, {4, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 5, 10, 1}});
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        global.GetDlgItem(CCommandesGlobalesDlg::kDebut)->SetWindowText("01/03/2026");
        global.SendMessage(tx::windows::kMsgFieldModified, CCommandesGlobalesDlg::kDebut);
        EXPECT_EQ(global.Grid().GetRowCount(), 2);
        // Earlier orders have first claim on the stock; reading again changes nothing.
        const auto sufficient = [&] {
            return std::vector<std::string>{
                global.Grid().GetCellText(0, CCommandesGlobalesDlg::kColStock).c_str(),
                global.Grid().GetCellText(1, CCommandesGlobalesDlg::kColStock).c_str()};
        };
        const std::vector<std::string> stock = sufficient();
        // The stock of 10 covers the first order's 6 and leaves 4 for the second's 5, so the two
        // cells differ. If a second reading took the first order's claim off the stock again, the
        // cells would change.
        EXPECT_NE(stock[0], stock[1]);
        global.Grid().Reset();
        EXPECT_EQ(sufficient(), stock);
        EXPECT_FALSE(Enabled(dialog, CLivraisonGlobaleDlg::kTransfertFacture));
        Click(global, CLivraisonGlobaleDlg::kPointeTout);
        EXPECT_EQ(global.SelectedCount(), 2);
        EXPECT_TRUE(Enabled(dialog, CLivraisonGlobaleDlg::kTransfertFacture));
        // Unchecking one and checking it again.
        global.Grid().SetFocusLine(1);
        EXPECT_TRUE(global.Orders().Bascule(&global, global.Grid().GetRowPosition(1)));
        EXPECT_EQ(global.SelectedCount(), 1);
        EXPECT_TRUE(global.Orders().Bascule(&global, global.Grid().GetRowPosition(1)));
        Click(global, CLivraisonGlobaleDlg::kTransfertFacture);
        // The transferred orders leave the list at once, since their state is no longer that of an
        // open order.
        EXPECT_EQ(global.Grid().GetRowCount(), 0);
        return IDCANCEL;
    });
    ExpectTransfer(script, CTransfertCommandeDlg::kTemplateVente);
    Command(kLivraisonGlobale);
    EXPECT_EQ(script.Verify(), "");
    for (const sPieceKey& order : {first, second}) {
        CPiece piece;
        EXPECT_EQ(Read(piece, order).EtatTransfert(), kFacture);
        EXPECT_EQ(Next(order).type, kFacture);
        EXPECT_EQ(Flags(order), (std::vector<int>{0, 0, 0}));
    }
    // All 5 are invoiced although 4 were left in stock after the first order: the stock column
    // informs and does not by itself limit the transfer.
    EXPECT_EQ(Lines(Next(second), &tx::rec::Ligne::Quantite), (Quantities{5}));
}

// Grouped per customer: one invoice for the orders of one customer, each order's lines under
// a line naming it and closed by its subtotal, a partial order taking only what was set on it.
TEST_F(DeliveriesTest, TheOrdersOfOneCustomerAreGroupedIntoOneDocumentWithASubtotalEach) {
    SetStock("VIS12", 100);
    SetStock("ECROU8", 100);
    // Orders 1 and 3 share a customer and order 2 has another, so grouping by customer has to join
    // orders that do not follow each other in the list.
    const sPieceKey first = Make(kCommandeClient, "CC", 1, {2, 3, 2026}, "CLI0042",
                                 {{"VIS12", "Vis", 2, 10.15, 1}, {"ECROU8", "Ecrou", 3, 4.33, 1}});
    const sPieceKey other =
        Make(kCommandeClient, "CC", 2, {3, 3, 2026}, "CLI0050", {{"VIS12", "Vis", 5, 10.15, 1}});
    const sPieceKey partial =
        Make(kCommandeClient, "CC", 3, {4, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 4, 10.15, 1}});
    const std::string note = "Livrer au quai 3";
    {
        CPieceTxt texts;
        texts.InitBuffer();
        // The note goes on the first order alone, which lets the end of the test tell a text taken
        // from the order from one put on every document.
        ASSERT_TRUE(texts.SetBlob(0, note));
        ASSERT_GE(texts.UpdateOrInsertPiece(first), 0);
    }
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        FromMarch(global);
        EXPECT_EQ(global.Grid().GetRowCount(), 3);
        // Rows 0 and 1 go whole; row 2 gets 1 of its 4 through the partial dialog, and is
        // transferred with them without being checked.
        for (int row : {0, 1})
            EXPECT_TRUE(global.Orders().Bascule(&global, global.Grid().GetRowPosition(row)));
        global.Grid().SetFocusLine(2);
        global.OnPartielle();
        Click(global, CLivraisonGlobaleDlg::kTransfertFacture);
        return IDCANCEL;
    });
    ExpectOneOfFirstLine(script);
    script.ExpectDialog(CTransfertCommandeDlg::kTemplateVente, [](CWnd& dialog) {
        dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
        CWnd* subtotal = dialog.GetDlgItem(CTransfertCommandeDlg::kSousTotalCommande);
        // A subtotal per order is offered only to a grouping.
        EXPECT_FALSE(subtotal->IsWindowEnabled());
        dialog.GetDlgItem(CTransfertCommandeDlg::kRegrouper)->SendMessage(BM_SETCHECK, 1);
        // BM_SETCHECK changes the box without notifying the parent, so the click is sent by hand
        // for the dialog to enable the subtotal.
        dialog.SendMessage(WM_COMMAND,
                           MAKELONG(WORD(CTransfertCommandeDlg::kRegrouper), WORD(BN_CLICKED)));
        EXPECT_TRUE(subtotal->IsWindowEnabled());
        subtotal->SendMessage(BM_SETCHECK, 1);
        return IDOK;
    });
    Command(kLivraisonGlobale);
    EXPECT_EQ(script.Verify(), "");
    // Counted once per document, not per order.
    EXPECT_NE(std::find(m_boxes.shown.begin(), m_boxes.shown.end(),
                        tx::core::Utf8ToCp1252Lossy("2 Pièce(s) générée(s)")),
              m_boxes.shown.end());

    const sPieceKey grouped = Next(first), alone = Next(other);
    ASSERT_EQ(grouped.type, kFacture);
    const int32_t number = grouped.numero;
    EXPECT_EQ(int32_t(Next(partial).numero), number);
    EXPECT_NE(int32_t(alone.numero), number);
    // (line kind, quantity, text's opening) in line order.
    using Row = std::tuple<int, double, std::string>;
    const auto rows = [](const sPieceKey& key) {
        CLigne lines;
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        std::vector<Row> found;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const tx::rec::Ligne line = lines.Rec();
            // The text is copied before GetNext moves the buffer on. Headings and subtotals are
            // cut to 10 characters, the length of Sous-total, because what follows can vary from
            // order to order; the dossier's own label is cut in the same way below.
            const std::string text(line.Designation());
            found.emplace_back(line.TypeLigne(), line.Quantite(),
                               line.TypeLigne() == CLigne::kArticle ? text : text.substr(0, 10));
        }
        return found;
    };
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    const std::string origin = std::string(company.Rec().LibellePieceOrigine()).substr(0, 10);
    const std::string subtotal = "Sous-total";
    // The partial order's 1 screw stands under its own heading and subtotal, apart from the 2 of
    // the first order: lines of the same item are not added together.
    EXPECT_EQ(rows(grouped), (std::vector<Row>{{CLigne::kTexte, 0, origin},
                                               {CLigne::kArticle, 2, "Vis"},
                                               {CLigne::kArticle, 3, "Ecrou"},
                                               {CLigne::kSousTotal, 0, subtotal},
                                               {CLigne::kTexte, 0, origin},
                                               {CLigne::kArticle, 1, "Vis"},
                                               {CLigne::kSousTotal, 0, subtotal}}));
    EXPECT_EQ(rows(alone), (std::vector<Row>{{CLigne::kTexte, 0, origin},
                                             {CLigne::kArticle, 5, "Vis"},
                                             {CLigne::kSousTotal, 0, subtotal}}));
    CPiece piece;
    // 2 x 10.15 + 3 x 4.33 + 1 x 10.15; the single order's invoice pays what it did.
    EXPECT_DOUBLE_EQ(Read(piece, grouped).TotalHT(), 43.44);
    // A new document takes the text of the first order put into it.
    CPieceTxt texts;
    ASSERT_GE(texts.GetEqualPiece(grouped), 0);
    const EBlobValue& text = texts.GetBlob(0);
    EXPECT_EQ(std::string(text.GetData(), size_t(text.GetSize())), note);
    EXPECT_LT(texts.GetEqualPiece(alone), 0) << "its order had none";
    EXPECT_EQ(Read(piece, grouped).CodeTiers(), "CLI0042");
    const double orderTtc = tx::montants::Arrondi(Read(piece, other).NetAPayer());
    EXPECT_EQ(tx::montants::Arrondi(Read(piece, alone).NetAPayer()), orderTtc);
    EXPECT_EQ(Read(piece, first).EtatTransfert(), kFacture);
    EXPECT_EQ(Read(piece, other).EtatTransfert(), kFacture);
    const tx::rec::Piece rest = Read(piece, partial);
    EXPECT_EQ(rest.EtatTransfert(), 0);
    EXPECT_EQ(rest.PartiellementLivre(), 1);
    EXPECT_EQ(Lines(partial, &tx::rec::Ligne::QuantiteLivree), (Quantities{1}));
}

// The run over, the transfer dialog stays open on the documents it generated: the checked ones
// open in their windows, and the dialog and the delivery window close.
TEST_F(DeliveriesTest, TheDocumentsGeneratedAreListedInTheTransferDialogAndOpenFromIt) {
    SetStock("VIS12", 100);
    const sPieceKey order =
        Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 4, 10, 1}});
    m_boxes.answer = kResultYes;
    const int windows = WindowCount();
    tx::ui::ModalScript script;
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        FromMarch(global);
        EXPECT_TRUE(global.Orders().Bascule(&global, global.Grid().GetRowPosition(0)));
        Click(global, CLivraisonGlobaleDlg::kTransfertBL);
        // Choosing to open a document ends the transfer dialog and also the window below it, which
        // is seen here right after the Click, before this handler has returned a value of its own.
        EXPECT_EQ(global.GetModalResult(), IDCANCEL) << "the delivery window ended too";
        return IDOK;
    });
    script.ExpectDialog(CTransfertCommandeDlg::kTemplateVente, [](CWnd& dialog) {
        auto& transfer = dynamic_cast<CTransfertCommandeDlg&>(dialog);
        dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
        CCheckListBox& list = transfer.Generees();
        EXPECT_FALSE(list.IsWindowEnabled()) << "nothing generated yet";
        // OK is sent as a command and not returned from the handler, so that the handler goes on
        // after the run and can look at the list in the dialog still open.
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(transfer.GetModalResult(), -1) << "it stays open";
        EXPECT_FALSE(Enabled(dialog, IDOK)) << "one run per opening";
        EXPECT_TRUE(list.IsWindowEnabled());
        EXPECT_EQ(list.GetCount(), 1);
        // Nothing is checked after the run, so there is no document to open yet; checking the one
        // in the list enables the commands that act on it.
        EXPECT_FALSE(Enabled(dialog, CTransfertCommandeDlg::kModifier));
        list.SetCheck(0, 1);
        EXPECT_TRUE(Enabled(dialog, CTransfertCommandeDlg::kImprimer));
        Click(dialog, CTransfertCommandeDlg::kModifier);
        EXPECT_EQ(transfer.GetModalResult(), IDCANCEL);
        return IDCANCEL;
    });
    // The document window opening on a dossier without exchange rates says so.
    script.ExpectMessageBox(IDOK, "cours pour une devise");
    Command(kLivraisonGlobale);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Next(order).type, kBonLivraison);
    EXPECT_EQ(WindowCount(), windows + 1) << "the delivery note opened in its window";
}

TEST_F(DeliveriesTest, ClosingTheWindowClearsWhatItLeftOnTheOrders) {
    const sPieceKey checked =
        Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 4, 10, 1}});
    const sPieceKey partial =
        Make(kCommandeClient, "CC", 2, {4, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 4, 10, 1}});
    CDocListView* list = OpenList(kOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CC 1", "CC 2"});
    tx::ui::ModalScript script;
    // Two orders given: they are only listed.
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        EXPECT_EQ(global.Grid().GetRowCount(), 2);
        // The two orders are marked in different ways, one by the check and one by the partial
        // dialog, because closing has to undo a flag in the first case and a flag with line
        // quantities in the second.
        EXPECT_TRUE(global.Orders().Bascule(&global, global.Grid().GetRowPosition(0)));
        global.Grid().SetFocusLine(1);
        global.OnPartielle();
        // The flags are already in the table while the window is open, as Flags reads the order
        // with a CPiece of its own; that is why closing has to write the orders again to clear
        // them.
        EXPECT_EQ(Flags(checked)[0], 1);
        EXPECT_EQ(Flags(partial)[1], 1);
        EXPECT_EQ(Lines(partial, &tx::rec::Ligne::QuantiteALivrer), (Quantities{1}));
        return IDCANCEL;
    });
    ExpectOneOfFirstLine(script);
    list->SendMessage(WM_COMMAND, CDocListView::ID_DELIVER_PART);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Flags(checked), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Flags(partial), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Lines(partial, &tx::rec::Ligne::QuantiteALivrer), (Quantities{0}));
    CPiece piece;
    EXPECT_EQ(Read(piece, partial).EtatTransfert(), 0);
}

TEST_F(DeliveriesTest, AGlobalReceptionPutsTheGoodsInStockThenLooksForOrdersToDeliver) {
    const double initial = Stock("VIS12");
    const sPieceKey order =
        Make(kCommandeFournisseur, "CF", 1, {3, 3, 2026}, "F0001", {{"VIS12", "Vis", 12, 1, 1}});
    CDocListView* list = OpenList(kSupplierOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CF 1"});
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CReceptionGlobaleDlg::kTemplate, [](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        EXPECT_EQ(global.SelectedCount(), 1);
        EXPECT_TRUE(Enabled(dialog, CReceptionGlobaleDlg::kPartielle));
        Click(global, CReceptionGlobaleDlg::kTransfertReception);
        return IDCANCEL;
    });
    ExpectTransfer(script, CTransfertCommandeDlg::kTemplateAchat);
    list->SendMessage(WM_COMMAND, CDocListView::ID_RECEIVE_ALL);
    EXPECT_EQ(script.Verify(), "");
    const sPieceKey reception = Next(order);
    ASSERT_EQ(reception.type, kReception);
    CPiece piece;
    EXPECT_EQ(Read(piece, order).EtatTransfert(), kReception);
    EXPECT_DOUBLE_EQ(Stock("VIS12"), initial + 12);
    // No customer order waits for the screws.
    ASSERT_GE(m_boxes.shown.size(), 2u);
    // The question is the last box but one and its outcome the last. The literals are cut after
    // \xE9 where the next letter is c or e, because a hexadecimal escape takes in every
    // hexadecimal digit that follows it.
    EXPECT_EQ(m_boxes.shown[m_boxes.shown.size() - 2],
              "Voulez-vous rechercher les commandes client \xE0 livrer en rapport avec cette "
              "r\xE9"
              "ception ?");
    EXPECT_EQ(m_boxes.shown.back(), "Aucune commande client trouv\xE9"
                                    "e...");
}

TEST_F(DeliveriesTest, APartialReceptionFromTheMenuInvoicesWhatEachLineWasGiven) {
    const double initial = Stock("ECROU8");
    const sPieceKey order = Make(kCommandeFournisseur, "CF", 1, {3, 3, 2026}, "F0001",
                                 {{"VIS12", "Vis", 10, 1, 1}, {"ECROU8", "Ecrou", 4, 1, 1}});
    // Before the period listed.
    Make(kCommandeFournisseur, "CF", 2, {27, 2, 2026}, "F0001", {{"VIS12", "Vis", 1, 1, 1}});
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CReceptionGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        FromMarch(global);
        EXPECT_EQ(global.Grid().GetRowCount(), 1);
        EXPECT_FALSE(global.Grid().HasCol(CCommandesGlobalesDlg::kColStock));
        EXPECT_FALSE(Enabled(dialog, CReceptionGlobaleDlg::kTransfertFacture));
        {
            tx::ui::ModalScript inner;
            inner.ExpectDialog(CReceptionPartielleDlg::kTemplate, [](CWnd& wnd) {
                EGrid& grid = dynamic_cast<CReceptionPartielleDlg&>(wnd).Grid();
                const std::vector<std::string> headings = Headings(grid);
                for (const char* title : {"Qté à réceptionner", "Qté déjà réceptionnée"})
                    EXPECT_NE(std::find(headings.begin(), headings.end(), title), headings.end());
                EXPECT_TRUE(grid.SetFocusLine(0));
                EXPECT_TRUE(grid.SetCellText(CReceptionPartielleDlg::kColALivrer, "4"));
                EXPECT_TRUE(grid.SetFocusLine(1));
                // More than ordered is received: nothing remains.
                EXPECT_TRUE(grid.SetCellText(CReceptionPartielleDlg::kColALivrer, "6"));
                // 6 received of 4 ordered would give -2; the column stops at 0,00.
                EXPECT_EQ(grid.GetCellText(1, CReceptionPartielleDlg::kColRestante), "0,00");
                return IDOK;
            });
            global.Grid().SetFocusLine(0);
            Click(global, CReceptionGlobaleDlg::kPartielle);
            EXPECT_EQ(inner.Verify(), "");
        }
        EXPECT_EQ(Flags(order), (std::vector<int>{0, 1, 0}));
        Click(global, CReceptionGlobaleDlg::kTransfertFacture);
        return IDCANCEL;
    });
    // The invoice is the kind chosen, and stays so beside the reception date's own choice.
    script.ExpectDialog(CTransfertCommandeDlg::kTemplateAchat, [](CWnd& dialog) {
        const auto button = [&dialog](UINT id) {
            return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(int(id))->GetWidget());
        };
        const auto checked = [&button](UINT id) { return button(id)->isChecked(); };
        EXPECT_TRUE(checked(CTransfertCommandeDlg::kRadioFacture));
        EXPECT_FALSE(checked(CTransfertCommandeDlg::kRadioLivraison));
        EXPECT_TRUE(checked(CTransfertCommandeDlg::kDatePlusDelai));
        // Radio buttons with the same parent are exclusive in Qt unless they are grouped, so a
        // click on a date choice could uncheck the document's kind. The clicks move the date
        // choice away and back, and the invoice must stay checked in between.
        button(CTransfertCommandeDlg::kNouvelleDate)->click();
        button(CTransfertCommandeDlg::kDateSeule)->click();
        EXPECT_TRUE(checked(CTransfertCommandeDlg::kDateSeule));
        EXPECT_TRUE(checked(CTransfertCommandeDlg::kRadioFacture));
        button(CTransfertCommandeDlg::kDatePlusDelai)->click();
        button(CTransfertCommandeDlg::kNouvelleDate)->click();
        dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
        return IDOK;
    });
    // The dossier's menu offers the command.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(159));
    EXPECT_NE(menu.GetMenuState(kReceptionGlobale, MF_BYCOMMAND), UINT(-1));
    Command(kReceptionGlobale);
    EXPECT_EQ(script.Verify(), "");

    const sPieceKey invoice = Next(order);
    ASSERT_EQ(invoice.type, kFactureFournisseur);
    // Each line takes the quantity given to it, even above the quantity ordered for the nuts, and
    // the stock of nuts rises by those 6. The order remains open because 6 of its 10 screws are
    // still due.
    EXPECT_EQ(Lines(invoice, &tx::rec::Ligne::Quantite), (Quantities{4, 6}));
    EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteLivree), (Quantities{4, 6}));
    EXPECT_DOUBLE_EQ(Stock("ECROU8"), initial + 6);
    CPiece piece;
    EXPECT_EQ(Read(piece, order).EtatTransfert(), 0);
    EXPECT_EQ(Flags(order), (std::vector<int>{0, 0, 0}));
    // The invoice is a reception too: customer orders may now be served.
    ASSERT_GE(m_boxes.shown.size(), 2u);
    EXPECT_NE(m_boxes.shown[m_boxes.shown.size() - 2].find("commandes client \xE0 livrer"),
              std::string::npos);
}

TEST_F(DeliveriesTest, ClosingTheReceptionWindowTakesBackWhatPartialOrdersAndKitsWereGiven) {
    const sPieceKey order =
        Make(kCommandeFournisseur, "CF", 1, {3, 3, 2026}, "F0001", {{"VIS12", "Kit", 4, 1, 1}});
    // With 2 nuts per kit, receiving 1 of the 4 kits must put 1 on the line and 2 on the
    // component; closing has to bring both back to 0.
    MakeKit(order, 2);
    CDocListView* list = OpenList(kSupplierOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CF 1"});
    // The handler is built from the quantity: a text is typed, a null pointer leaves the line as
    // it was. The pointer itself is captured, which holds because string literals last for the
    // whole program.
    const auto receive = [](const char* quantity) {
        return [quantity](CWnd& wnd) {
            // Heading 4 is where the delivery's partial dialog shows its own quantity to deliver,
            // so a title carried over from that dialog would be seen there.
            EGrid& grid = dynamic_cast<CReceptionPartielleDlg&>(wnd).Grid();
            // The reception's headings, also over the columns kept from the last time.
            EXPECT_EQ(Headings(grid)[4], "Qté à réceptionner");
            grid.SetFocusLine(0);
            if (quantity != nullptr)
                grid.SetCellText(CReceptionPartielleDlg::kColALivrer, quantity);
            return IDOK;
        };
    };
    tx::ui::ModalScript script;
    // One order given: its partial reception opens at once.
    script.ExpectDialog(CReceptionPartielleDlg::kTemplate, receive("1"));
    script.ExpectDialog(CReceptionGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteALivrer), (Quantities{1}));
        EXPECT_DOUBLE_EQ(ComponentToReceive(order), 2);
        EXPECT_EQ(Flags(order), (std::vector<int>{0, 1, 0}));
        tx::ui::ModalScript again;
        again.ExpectDialog(CReceptionPartielleDlg::kTemplate, [&](CWnd& wnd) {
            // The dialog's menu opens the grid's properties, every field of the lines offered.
            tx::ui::ModalScript menu;
            menu.ExpectMenu(CCommandePartielleDlg::kCmdProprietes);
            menu.ExpectDialog(UINT(4740), [](CWnd& sheet) {
                CGridPropData& page = *static_cast<EGridPropSheet&>(sheet).GetFieldsPage();
                EXPECT_NE(page.FindField(18660, {}), nullptr);
                return IDCANCEL;
            });
            wnd.SendMessage(WM_CONTEXTMENU, 0, 0);
            EXPECT_EQ(menu.Verify(), "");
            return receive(nullptr)(wnd);
        });
        global.OnPartielle();
        EXPECT_EQ(again.Verify(), "");
        return IDCANCEL;
    });
    list->SendMessage(WM_COMMAND, CDocListView::ID_RECEIVE_PART);
    EXPECT_EQ(script.Verify(), "");
    // Neither the 1 on the line nor the 2 on the component outlives the window, though the partial
    // dialog was confirmed with OK: its quantities are held for a transfer made from this window.
    EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteALivrer), (Quantities{0}));
    EXPECT_DOUBLE_EQ(ComponentToReceive(order), 0);
    EXPECT_EQ(Flags(order), (std::vector<int>{0, 0, 0}));
}

TEST_F(DeliveriesTest, TheReceptionMenuRepeatsTheButtonsAndATransferNeedsItsRight) {
    // 1 + 2 x number dates the orders 3 and 5 March, and those two dates are the period the window
    // must show.
    for (int number : {1, 2})
        Make(kCommandeFournisseur, "CF", number, {1 + 2 * number, 3, 2026}, "F0001",
             {{"VIS12", "Vis", 3, 1, 1}});
    CDocListView* list = OpenList(kSupplierOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CF 1", "CF 2"});
    EUserLogin& login = EUserLogin::Instance();
    ASSERT_TRUE(login.SetUser("PAUL", "secret"));
    // PAUL is denied 135 and becomes the current user just for the transfer at the end, so the
    // earlier choices run without that restriction.
    ASSERT_TRUE(login.SetDeniedCommands("PAUL", "135"));
    tx::ui::ModalScript script;
    script.ExpectDialog(CReceptionGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        // The period is that of the orders given, not to be changed.
        EXPECT_EQ(global.Periode().GetCurSel(), 16);
        EXPECT_FALSE(global.Periode().IsWindowEnabled());
        EXPECT_EQ(global.GetDlgItem(CCommandesGlobalesDlg::kDebut)->GetWindowText(), "03/03/2026");
        EXPECT_EQ(global.GetDlgItem(CCommandesGlobalesDlg::kFin)->GetWindowText(), "05/03/2026");
        // Everything given is checked; the partial reception stays offered.
        EXPECT_EQ(global.SelectedCount(), 2);
        EXPECT_TRUE(Enabled(dialog, CReceptionGlobaleDlg::kPartielle));
        // An empty result means that the menu opened and the command could be chosen. A command
        // that cannot be chosen gives a message instead, so the EXPECT_NE below is how the test
        // sees that the menu follows the buttons.
        const auto choose = [&](UINT command) {
            tx::ui::ModalScript menu;
            menu.ExpectMenu(command);
            global.SendMessage(WM_CONTEXTMENU, 0, 0);
            return menu.Verify();
        };
        EXPECT_EQ(choose(CReceptionGlobaleDlg::kMenuDepointeTout), "");
        EXPECT_EQ(global.SelectedCount(), 0);
        EXPECT_FALSE(Enabled(dialog, CReceptionGlobaleDlg::kPartielle));
        EXPECT_FALSE(Enabled(dialog, CReceptionGlobaleDlg::kTransfertReception));
        // Unchecked, nothing can be transferred from the menu either.
        EXPECT_NE(choose(CReceptionGlobaleDlg::kMenuTransfertReception), "");
        // A click checks one again: what acts on the selection follows it, nothing else.
        auto* table = qobject_cast<QTableWidget*>(global.Grid().GetWidget());
        EXPECT_NE(table, nullptr);
        if (table != nullptr)
            emit table->cellClicked(0, 0);
        EXPECT_EQ(global.SelectedCount(), 1);
        EXPECT_TRUE(Enabled(dialog, CReceptionGlobaleDlg::kTransfertReception));
        EXPECT_FALSE(Enabled(dialog, CReceptionGlobaleDlg::kPartielle));
        EXPECT_EQ(choose(CReceptionGlobaleDlg::kMenuPointeTout), "");
        EXPECT_EQ(global.SelectedCount(), 2);
        login.SetCurrentUser("PAUL");
        // No transfer dialog is queued: the refusal has to come before one would open. The current
        // user is reset at once, as the login object is shared and outlives this handler.
        EXPECT_EQ(choose(CReceptionGlobaleDlg::kMenuTransfertReception), "");
        login.SetCurrentUser("");
        return IDCANCEL;
    });
    list->SendMessage(WM_COMMAND, CDocListView::ID_RECEIVE_ALL);
    // The user is deleted before the ASSERT that can leave the test, so that the account does not
    // stay behind for another one.
    login.DeleteUser("PAUL");
    EXPECT_EQ(script.Verify(), "");
    ASSERT_FALSE(m_boxes.shown.empty());
    EXPECT_EQ(m_boxes.shown.back(),
              "Vous n'avez pas le droit d'utiliser cette fonctionnalit\xE9 !");
    for (int number : {1, 2}) {
        CPiece piece;
        EXPECT_EQ(Read(piece, Key(kCommandeFournisseur, "CF", number)).EtatTransfert(), 0);
        EXPECT_EQ(Flags(Key(kCommandeFournisseur, "CF", number)), (std::vector<int>{0, 0, 0}));
    }
}

TEST_F(DeliveriesTest, ASupplierOrderTransferredFromItsListOffersTheCustomerOrdersItServes) {
    const sPieceKey waiting =
        Make(kCommandeClient, "CC", 1, {2, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 5, 1, 1}});
    const sPieceKey order =
        Make(kCommandeFournisseur, "CF", 1, {3, 3, 2026}, "F0001", {{"VIS12", "Vis", 12, 1, 1}});
    CDocListView* list = OpenList(kSupplierOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CF 1"});
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    // The dialogs follow one another from the single command: transfer, purchase prices, documents
    // generated, then the delivery window, which comes last because customer orders are looked for
    // once the goods are received.
    script.ExpectDialog(CTransfertPieceFrnDlg::kTemplate, [](CWnd& dialog) {
        dialog.GetDlgItem(25144)->SetWindowText("10/03/2026");
        return IDOK;
    });
    // Bought at another price than the item's: the price update is offered.
    script.ExpectDialog(CMajTarifsAchatDlg::kTemplate, IDCANCEL);
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
    // -1 tells a window that never opened from one with no order checked.
    int offered = -1;
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        offered = dynamic_cast<CCommandesGlobalesDlg&>(dialog).SelectedCount();
        return IDCANCEL;
    });
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(Next(order).type, kReception);
    // The waiting order can go in full: it is offered checked.
    EXPECT_EQ(offered, 1);
    CPiece piece;
    EXPECT_EQ(Read(piece, waiting).EtatTransfert(), 0);
}

TEST_F(DeliveriesTest, TheReceivedStockIsSharedAmongOpenOrdersInDateOrder) {
    // Twelve screws come into stock.
    Make(kEntreeStock, "ES", 1, {1, 3, 2026}, "", {{"VIS12", "Vis", 12, 1, 1}});
    // `proposed` counts the orders that get anything, `allFull` tells whether those orders are
    // covered completely, and `allotted` is what they take together from the 12 in stock.
    struct Case {
        std::vector<double> needs;
        size_t proposed;
        bool allFull;
        double allotted;
    };
    // Three orders of 5 get 5, 5 and the 2 left: all are proposed, not all in full, and 12 is
    // used. One of 14 gets 12. Orders of 4 and 6 are both covered, so 10 is used and 2 remain.
    const Case cases[] = {
        {{5, 5, 5}, 3, false, 12},
        {{14}, 1, false, 12},
        {{4, 6}, 2, true, 10},
    };
    // The numbers run on across the cases, so no order key is used twice.
    int number = 0;
    for (const Case& c : cases) {
        std::vector<sPieceKey> orders;
        for (const double need : c.needs)
            orders.push_back(Make(kCommandeClient, "CC", ++number, {2, 3, 2026}, "CLI0042",
                                  {{"VIS12", "Vis", need, 10, 1}}));
        const tx::doclists::CommandesALivrer found =
            tx::doclists::ChercheCommandesALivrer({"VIS12"}, {});
        EXPECT_EQ(found.orders.size(), c.proposed);
        EXPECT_EQ(found.allFull, c.allFull);
        EXPECT_DOUBLE_EQ(found.allotted.at("VIS12"), c.allotted);
        // The next case starts from orders of its own.
        for (const sPieceKey& key : orders) {
            // A state other than 0 takes the order out of the search. The record is changed
            // directly and no goods leave, so the next case has 12 screws again.
            CPiece piece;
            ASSERT_GE(piece.GetEqualPiece(key), 0);
            piece.Rec().SetEtatTransfert(1);
            ASSERT_GE(piece.GDataTable::Update(), 0);
        }
    }
    EXPECT_TRUE(tx::doclists::ChercheCommandesALivrer({"ECROU8"}, {}).orders.empty());
}

// Every order checked goes with one question on the stock, asked before anything is written
// and naming each order short of it: No writes nothing and leaves the transfer dialog open.
TEST_F(DeliveriesTest, TheStockIsAskedAboutOnceForEveryOrderToDeliver) {
    {
        // The dossier's stock control is switched on for the question to be asked; the block ends
        // the company's table object before the orders are made.
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetControleRuptureStock(1);
        ASSERT_GE(company.Update(), 0);
    }
    SetStock("VIS12", 4);
    // The second order takes the screws the first one left short; the nuts are out of stock.
    const sPieceKey orders[] = {
        Make(kCommandeClient, "CC", 1, {2, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 2, 10, 1}}),
        Make(kCommandeClient, "CC", 2, {3, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 3, 10, 1}}),
        Make(kCommandeClient, "CC", 3, {4, 3, 2026}, "CLI0042", {{"ECROU8", "Ecrou", 1, 2, 1}})};
    std::vector<std::string> titles;
    for (const sPieceKey& order : orders) {
        CPiece piece;
        Read(piece, order);
        titles.push_back(piece.GetTitre(false).c_str());
    }
    m_boxes.answer = kResultYes;
    // No comes first, as it has to leave the three orders open for the Yes pass to deliver.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        const int32_t counter = Counter(kBonLivraison);
        std::string details;
        bool stillOpen = false;
        tx::ui::ModalScript script;
        ExpectAllDelivered(script);
        script.ExpectDialog(CTransfertCommandeDlg::kTemplateVente, [&](CWnd& dialog) {
            dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
            // The command is sent from the handler so that the dialog can be looked at afterwards.
            // OK is still enabled after No, as nothing ran, and disabled after Yes, as an opening
            // allows one run.
            dialog.SendMessage(WM_COMMAND, IDOK);
            stillOpen = Enabled(dialog, IDOK);
            return IDCANCEL;
        });
        script.ExpectDialog(IDD_RUPTURE_STOCK, [&](CWnd& dialog) {
            details = dialog.GetDlgItemText(IDC_RUPTURE_DETAILS).c_str();
            return answer;
        });
        Command(kLivraisonGlobale);
        EXPECT_EQ(script.Verify(), "") << "one question";
        // The first order takes 2 of the 4 screws and is not named. The second needs 3 and finds 2
        // left, and the nuts have no stock, so both are named in the same text.
        EXPECT_EQ(details.find(titles[0]), std::string::npos);
        EXPECT_NE(details.find(titles[1]), std::string::npos);
        EXPECT_NE(details.find(titles[2]), std::string::npos);
        EXPECT_EQ(stillOpen, answer == IDNO);
        // A refused run must not use up numbers: the counter moves by 3, one for each order, or
        // not at all.
        EXPECT_EQ(Counter(kBonLivraison), counter + (answer == IDYES ? 3 : 0));
        for (const sPieceKey& order : orders)
            EXPECT_EQ(Next(order).type, answer == IDYES ? kBonLivraison : 0);
    }
}

// The effects of a delivery note written for one customer refused.
class RefusingDeliveryOf : public tx::documents::EffetsDossier {
public:
    explicit RefusingDeliveryOf(const char* customer) : m_customer(customer) {}
    // False makes the writing of the document fail. The test on the customer comes first and cuts
    // the expression short, so the base class's effects are not run for a refused note, while
    // other documents keep theirs.
    bool ApresEcriture(CPiece& piece, bool chiffres) override {
        const tx::rec::Piece rec = piece.Rec();
        return !(rec.TypePiece() == kBonLivraison && rec.CodeTiers() == m_customer) &&
               EffetsDossier::ApresEcriture(piece, chiffres);
    }

private:
    std::string m_customer;
};

// The checked orders go in one run, each whole or not at all: an order whose delivery note
// cannot be written stays open as it was and its number goes to the next order; a counter at
// its maximum stops the run at that order, with one message.
TEST_F(DeliveriesTest, EachOrderIsDeliveredWholeOrNotAtAllAndAFullCounterStopsTheRun) {
    SetStock("VIS12", 100);
    // The number also gives the day, so the orders stand in the same sequence by number and by
    // date. 100 screws cover 2 for each, and stock plays no part.
    const auto make = [&](int32_t number, const char* customer) {
        return Make(kCommandeClient, "CC", number, EDate(int(number), 3, 2026), customer,
                    {{"VIS12", "Vis", 2, 10, 1}});
    };
    const sPieceKey first = make(1, "CLI0042"), refused = make(2, "CLI0043"),
                    third = make(3, "CLI0044"), fourth = make(4, "CLI0042");
    m_boxes.answer = kResultYes;
    const auto deliverChecked = [&] {
        tx::ui::ModalScript script;
        ExpectAllDelivered(script);
        ExpectTransfer(script, CTransfertCommandeDlg::kTemplateVente);
        Command(kLivraisonGlobale);
        EXPECT_EQ(script.Verify(), "");
    };
    // Three traces of a delivery are looked for: the order's state, the document it points to and
    // the quantity on its line; a delivery undone in part would leave one of them.
    const auto undelivered = [&](const sPieceKey& order) {
        CPiece piece;
        EXPECT_EQ(Read(piece, order).EtatTransfert(), 0);
        EXPECT_EQ(Next(order).type, 0);
        EXPECT_EQ(Lines(order, &tx::rec::Ligne::QuantiteLivree), (Quantities{0}));
    };

    const int32_t counter = Counter(kBonLivraison);
    RefusingDeliveryOf refusing("CLI0043");
    // Install is given the address of a local object, so it is taken out again right after the
    // run, before that object can go out of scope. The second run needs it gone as well, since the
    // refused order is then to be delivered.
    DocumentEffects::Install(&refusing);
    deliverChecked();
    DocumentEffects::Install(nullptr);
    undelivered(refused);
    // The refused order stands second and would have had counter + 2. That number goes to the
    // third order, and the counter ends 3 higher for four orders tried.
    EXPECT_EQ(int32_t(Next(first).numero), counter + 1);
    EXPECT_EQ(int32_t(Next(third).numero), counter + 2) << "no number lost";
    EXPECT_EQ(int32_t(Next(fourth).numero), counter + 3);
    EXPECT_EQ(Counter(kBonLivraison), counter + 3);

    // Two numbers short of the maximum: the refused order takes the last one.
    const sPieceKey fifth = make(5, "CLI0044"), sixth = make(6, "CLI0042");
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        sNumeroPiece full;
        ASSERT_TRUE(company.GetCompteur(kBonLivraison, full));
        // The counter holds the last number given: from kNumeroMax - 2, the next note gets
        // kNumeroMax - 1 and the fifth order can be given none.
        full.numero = CSociete::kNumeroMax - 2;
        ASSERT_TRUE(company.SetCompteurPiece(kBonLivraison, full));
    }
    m_boxes.shown.clear();
    deliverChecked();
    EXPECT_EQ(int32_t(Next(refused).numero), CSociete::kNumeroMax - 1);
    // The run ended at the fifth order, so the sixth is untouched although it was checked too, and
    // there is one message and not one for each order left.
    undelivered(fifth);
    undelivered(sixth);
    EXPECT_EQ(std::count_if(m_boxes.shown.begin(), m_boxes.shown.end(),
                            [](const std::string& text) {
                                return text.find("2147483647") != std::string::npos;
                            }),
              1);
}

} // namespace
