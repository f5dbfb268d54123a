// Supplier orders generated from the customer orders selected in the sales list: the transfer
// dialog's "Commande F&ournisseur", the options dialog, and the orders written per supplier.
#include "doclists/transfers/CmdeClientCmdeFourn.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "doclists/transfers/TransfertPieceDlg.h"
#include "documents/CLigneComp.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tests/support/DocListsFixture.h"

#include <map>

namespace {

using namespace tx::documents;
using Orders = std::map<std::string, std::vector<std::string>>;

constexpr unsigned kCustomerOrdersList = 6215;

// Sets up suppliers, items and their links, then lets each test run the transfer from the customer
// order list. `SupplierOrders` reads the result back from the tables, so the checks rest on what
// was stored and not on what the dialogs display.
class SupplierOrdersTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        for (const char* code : {"F0001", "F0002"}) {
            CFourn suppliers;
            suppliers.InitBuffer();
            suppliers.Rec().SetsFrnCode(code);
            ASSERT_GE(suppliers.Insert(), 0);
        }
        // Items to order but RONDELLE; CLOU has no supplier; VIS12's main supplier is its
        // second link.
        struct Item {
            const char* code;
            bool toOrder;
            std::vector<std::pair<const char*, bool>> links; // supplier, main
        };
        // Each item stands for one case. VIS12 must go to F0001, though that link comes second.
        // ECROU8 has a single link, not marked main, and is still ordered from it. RONDELLE has a
        // main supplier, so its absence from an order can come only from its option.
        const Item items[] = {{"VIS12", true, {{"F0002", false}, {"F0001", true}}},
                              {"ECROU8", true, {{"F0002", false}}},
                              {"CLOU", true, {}},
                              {"RONDELLE", false, {{"F0001", true}}}};
        for (const Item& item : items) {
            CArticle articles;
            articles.InitBuffer();
            articles.Rec().SetCode(item.code);
            articles.Rec().SetDesignation(item.code);
            // Option 0 of an item marks it as one to be ordered.
            articles.Rec().SetOption(0, item.toOrder ? 1 : 0);
            ASSERT_GE(articles.Insert(), 0);
            for (const auto& [supplier, main] : item.links) {
                CArtFourn links;
                links.InitBuffer();
                links.Rec().SetCodeArticle(item.code);
                links.Rec().SetCodeFournisseur(supplier);
                links.Rec().SetFournPrincipal(main ? 1 : 0);
                ASSERT_GE(links.Insert(), 0);
            }
        }
    }
    // A comment line at the end of the document.
    static void AddComment(const sPieceKey& key, const char* text) {
        // Expects the document to exist already. The line is added to the table that the document
        // itself gives for its lines.
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(key), 0);
        CLigne& lines = *piece.Lignes();
        lines.InitBuffer();
        tx::rec::Ligne line = lines.Rec();
        // The document's key opens the line's record and ties the line to that document.
        std::memcpy(line.Data(), &key, sizeof key);
        // Number 99 and the highest order value keep the comment clear of the item lines and after
        // them.
        line.SetNumLigne(99);
        line.SetOrdre(CLigne::kOrdreMax);
        line.SetTypeLigne(CLigne::kTexte);
        line.SetDesignation(text);
        ASSERT_GE(lines.Insert(), 0);
    }
    // The supplier orders of the dossier, per supplier: their lines as "<item> <quantity>",
    // comments as "# <text>".
    static Orders SupplierOrders() {
        Orders orders;
        CPiece pieces;
        const int8_t kind = kCommandeFournisseur;
        // The range is on the first byte of the key, the document kind, so the walk meets supplier
        // orders and nothing else.
        pieces.SetKeyRange(0, &kind, 1, nullptr, 0);
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            std::vector<std::string>& lines = orders[std::string(pieces.Rec().CodeTiers())];
            // `orders[...]` creates the entry on first sight of a supplier. Finding lines there
            // already means that the supplier got a second order.
            EXPECT_TRUE(lines.empty()) << "one order per supplier";
            CLigne& walk = *pieces.Lignes();
            // The range of lines follows the current document, so it is set again for each one,
            // before its first line is read.
            pieces.SetKeyRangeLignes(true);
            for (int32_t at = walk.GetFirst(); at >= 0; at = walk.GetNext()) {
                const tx::rec::Ligne line = walk.Rec();
                // Quantities are cut to whole numbers, so 10.0 reads as "VIS12 10".
                lines.push_back(line.TypeLigne() == CLigne::kTexte
                                    ? "# " + std::string(line.Designation())
                                    : std::string(line.CodeArticle()) + " " +
                                          std::to_string(int(line.Quantite())));
            }
        }
        return orders;
    }
    // `BM_SETCHECK` changes the box without notifying its dialog. The command sent after it makes
    // the dialog react, and finds the new state in place.
    static void Click(CWnd& dialog, UINT id, int state) {
        CWnd* box = dialog.GetDlgItem(int(id));
        box->SendMessage(BM_SETCHECK, state);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)), LPARAM(box));
    }
    static bool Enabled(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->IsWindowEnabled() != FALSE;
    }
    // Returns null when the list doesn't open, which the tests check before they select anything.
    CDocListView* OrdersOfMarch() {
        CDocListView* list = OpenList(kCustomerOrdersList);
        if (list != nullptr)
            TypePeriod(*list, "01/03/2026", "31/03/2026");
        return list;
    }
};

// The two orders come from different customers and share VIS12, so grouping has something to add
// up across orders as well as within one.
TEST_F(SupplierOrdersTest, GroupedCustomerOrdersMakeOneOrderPerSupplierWithTheirComments) {
    const sPieceKey first = Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042",
                                 {{"VIS12", "Vis", 2, 10, 1},
                                  {"VIS12", "Vis", 3, 10, 1},
                                  {"ECROU8", "Ecrou", 4, 1, 1},
                                  {"RONDELLE", "Rondelle", 1, 1, 1}});
    AddComment(first, "Livrer le matin");
    Make(kCommandeClient, "CC", 2, {4, 3, 2026}, "CLI0043", {{"VIS12", "Vis", 5, 10, 1}});
    CDocListView* list = OrdersOfMarch();
    ASSERT_NE(list, nullptr);
    Select(*list, {"CC 1", "CC 2"});
    m_boxes.answer = kResultYes;
    // The dialogs must come in the order scripted: transfer, options, then the window of generated
    // documents. `Verify` gives an empty text when the script was followed.
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertPieceDlg::kTemplate, [](CWnd& dialog) {
        dialog.GetDlgItem(25144)->SetWindowText("10/03/2026");
        Click(dialog, CTransfertPieceDlg::kCheckCommandeFournisseur, 1);
        // Checking the supplier order box turns the whole dialog to purchases: its title changes,
        // and the delivery note and new date controls are no longer offered.
        EXPECT_EQ(dialog.GetWindowText(), "Transfert en Commande Fournisseur");
        EXPECT_FALSE(Enabled(dialog, CTransfertPieceDlg::kRadioBonLivraison));
        EXPECT_FALSE(Enabled(dialog, CTransfertPieceDlg::kNouvelleDate));
        // The copy of text lines into supplier orders is remembered apart: off at first.
        EXPECT_EQ(dialog.GetDlgItem(CTransfertPieceDlg::kTextes)->SendMessage(BM_GETCHECK), 0);
        Click(dialog, CTransfertPieceDlg::kTextes, 1);
        return IDOK;
    });
    script.ExpectDialog(CCmdeClientCmdeFourn::kTemplate, [](CWnd& dialog) {
        // Grouping is offered because two orders are selected; the next test expects it disabled
        // with one.
        EXPECT_TRUE(Enabled(dialog, CCmdeClientCmdeFourn::kRegroupement));
        Click(dialog, CCmdeClientCmdeFourn::kRegroupement, 1);
        return IDOK;
    });
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, [](CWnd& window) {
        // One document for F0001 and one for F0002. Cancel closes this window, and the orders are
        // still there when read below.
        EXPECT_EQ(dynamic_cast<CPiecesGenereesDlg&>(window).List().GetCount(), 2);
        return IDCANCEL;
    });
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(script.Verify(), "");
    // The confirmation and the final count, with no warning between them: every item to order here
    // has a supplier. The second text is split before "e(s)", as "e" would be read as part of the
    // hexadecimal escape.
    EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{"Confirmez-vous l'op\xE9ration ?",
                                                       "2 Commande(s) Fournisseur g\xE9n\xE9r\xE9"
                                                       "e(s) !"}));
    // The comment goes to every supplier of its order; the two orders' screws add up at their
    // main supplier; RONDELLE is not to be ordered.
    EXPECT_EQ(SupplierOrders(), (Orders{{"F0001", {"# Livrer le matin", "VIS12 10"}},
                                        {"F0002", {"# Livrer le matin", "ECROU8 4"}}}));
    const ERegKey settings(kRegAppUser, "Transfert Pi\xE8"
                                        "ces Vente");
    // The choice made for supplier orders is stored under its own name, and the one for other
    // transfers stays off.
    EXPECT_TRUE(ERegValue(settings, "Copier Textes2").GetBool(false));
    EXPECT_FALSE(ERegValue(settings, "Copier Textes").GetBool(false));
}

// CLOU, to be ordered but without a supplier, is tried alone and then beside VIS12: first nothing
// can be ordered, then the rest of the order must still go through.
TEST_F(SupplierOrdersTest, EachOrderAloneAndItemsWithoutSupplierLeftOut) {
    Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042", {{"CLOU", "Clou", 2, 1, 1}});
    Make(kCommandeClient, "CC", 2, {4, 3, 2026}, "CLI0043",
         {{"VIS12", "Vis", 5, 10, 1}, {"CLOU", "Clou", 2, 1, 1}});
    CDocListView* list = OrdersOfMarch();
    ASSERT_NE(list, nullptr);
    // Runs one transfer of the given orders. `offered` tells whether the window of generated
    // documents is expected, which is the case only when an order is made.
    const auto generate = [&](const std::vector<std::string>& orders, bool offered) {
        Select(*list, orders);
        // Leaves in `shown` the boxes of this run alone, so that `back()` gives its last message.
        m_boxes.shown.clear();
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertPieceDlg::kTemplate, [](CWnd& dialog) {
            dialog.GetDlgItem(25144)->SetWindowText("10/03/2026");
            Click(dialog, CTransfertPieceDlg::kCheckCommandeFournisseur, 1);
            return IDOK;
        });
        script.ExpectDialog(CCmdeClientCmdeFourn::kTemplate, [](CWnd& dialog) {
            EXPECT_FALSE(Enabled(dialog, CCmdeClientCmdeFourn::kRegroupement));
            return IDOK;
        });
        // Scripted only on request: an expected dialog that never opens would make `Verify` fail.
        if (offered)
            script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
        list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
        EXPECT_EQ(script.Verify(), "");
    };
    m_boxes.answer = kResultYes;
    generate({"CC 1"}, false);
    // The warning about items without a supplier must be the last box, with no count of orders
    // after it.
    EXPECT_EQ(m_boxes.shown.back(), "Attention, il existe un ou plusieurs articles \xE0 commander "
                                    "qui n'ont aucun fournisseur principal...");
    EXPECT_TRUE(SupplierOrders().empty());

    generate({"CC 2"}, true);
    // CLOU is left out and the 5 VIS12 are ordered. As the first run wrote nothing, this is the
    // only supplier order.
    EXPECT_EQ(SupplierOrders(), (Orders{{"F0001", {"VIS12 5"}}}));
}

// A kit line is ordered as its components, from their suppliers, never as the kit itself.
TEST_F(SupplierOrdersTest, AKitLineOrdersItsComponents) {
    constexpr uint8_t kKit = 2;
    CArticle kits;
    kits.InitBuffer();
    kits.Rec().SetCode("KIT1");
    kits.Rec().SetDesignation("Kit de fixation");
    // The kit is itself marked to be ordered and has no supplier link, so a transfer that didn't
    // replace it by its components would have no supplier for it.
    kits.Rec().SetOption(0, 1);
    kits.Rec().SetTypeArticle(kKit);
    ASSERT_GE(kits.Insert(), 0);
    const sPieceKey key =
        Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042", {{"KIT1", "Kit", 2, 30, 1}});
    {
        // Its components, as the entry window writes them under the kit's line.
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(key), 0);
        piece.SetKeyRangeLignes(true);
        CLigne& lines = *piece.Lignes();
        // Moves to the kit's line, the document's only one, whose buffer is copied into each
        // component below.
        ASSERT_GE(lines.GetFirst(), 0);
        CLigneComp parts;
        int16_t number = 0;
        for (const auto& [code, quantity] : {std::pair{"VIS12", 8.0}, {"ECROU8", 4.0}}) {
            parts.InitBuffer();
            tx::rec::LigneComp part = parts.Rec();
            // The leading fields, up to the order value, are the same in both records and tie the
            // component to its line. The copy comes before the setters, which then fill in the
            // component's own fields.
            std::memcpy(part.Data(), lines.GetBuffer(), tx::rec::LigneComp::kOrdreOffset);
            // Components are numbered from 1 under their line, which tells the two records apart.
            part.SetNumComposant(++number);
            part.SetCodeArticle(code);
            part.SetDesignation(code);
            // The quantity is for the whole line, not for one kit: with 2 kits, the 8 stored here
            // must be ordered as 8, not 16.
            part.SetQuantite(quantity);
            ASSERT_GE(parts.Insert(), 0) << code;
        }
    }
    CDocListView* list = OrdersOfMarch();
    ASSERT_NE(list, nullptr);
    Select(*list, {"CC 1"});
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertPieceDlg::kTemplate, [](CWnd& dialog) {
        dialog.GetDlgItem(25144)->SetWindowText("10/03/2026");
        Click(dialog, CTransfertPieceDlg::kCheckCommandeFournisseur, 1);
        return IDOK;
    });
    script.ExpectDialog(CCmdeClientCmdeFourn::kTemplate, IDOK);
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(script.Verify(), "");
    // Each component goes to its own supplier, and KIT1 appears in neither order.
    EXPECT_EQ(SupplierOrders(), (Orders{{"F0001", {"VIS12 8"}}, {"F0002", {"ECROU8 4"}}}));
}

// With the dossier numbering its purchase documents by hand, the supplier order made from one
// customer order takes the number the user types, and the dossier's options of purchase
// documents.
TEST_F(SupplierOrdersTest, TheSupplierOrderTakesTheTypedNumberAndTheDossiersOptions) {
    {
        // Changed and stored before the list and the dialogs open, so that they work with these
        // options.
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNumeroteAvantFourn(1);
        company.Rec().SetDefautPiecesAutres(1);
        ASSERT_GE(company.Update(), 0);
    }
    Make(kCommandeClient, "CC", 1, {3, 3, 2026}, "CLI0042", {{"VIS12", "Vis", 5, 10, 1}});
    CDocListView* list = OrdersOfMarch();
    ASSERT_NE(list, nullptr);
    Select(*list, {"CC 1"});
    m_boxes.answer = kResultYes;
    const auto numberShown = [](CWnd& dialog) {
        // `isHidden` tells whether the field itself was hidden, whatever the state of the windows
        // around it.
        return !dialog.GetDlgItem(25450)->GetWidget()->isHidden();
    };
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertPieceDlg::kTemplate, [&](CWnd& dialog) {
        dialog.GetDlgItem(25144)->SetWindowText("10/03/2026");
        EXPECT_FALSE(numberShown(dialog)) << "sales documents take their counter's numbers";
        // The same dialog first hides the number, then shows it once a purchase document is
        // chosen. The number can therefore be typed only after this click.
        Click(dialog, CTransfertPieceDlg::kCheckCommandeFournisseur, 1);
        EXPECT_TRUE(numberShown(dialog));
        TypeNumber(dialog, "CF 77");
        return IDOK;
    });
    script.ExpectDialog(CCmdeClientCmdeFourn::kTemplate, IDOK);
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(script.Verify(), "");
    CPiece order;
    // Found by its full key, which proves that the typed prefix and number were both used.
    ASSERT_GE(order.GetEqualPiece(Key(kCommandeFournisseur, "CF", 77)), 0);
    EXPECT_EQ(std::string(order.Rec().CodeTiers()), "F0001");
    // The 1 set as the dossier's default above has reached the new order.
    EXPECT_EQ(order.Rec().DEEEHorsNet(), 1);
    // The counter follows the typed number, so it stands at 77 although no number was drawn from
    // it.
    EXPECT_EQ(Counter(kCommandeFournisseur), 77);
}

} // namespace
