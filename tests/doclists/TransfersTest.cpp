// Transfers and copies of documents as the user runs them from the sales and purchase lists:
// the dialog, the documents generated, what becomes of their sources, the stock, and a
// transfer the dossier refuses half-way.
#include "doclists/transfers/CopiePieceDlg.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "doclists/transfers/TransferChoices.h"
#include "doclists/transfers/TransfertPieceDlg.h"
#include "documents/CLigne.h"
#include "entry/MajTarifsAchatDlg.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/RefuseWrites.h"
#include "windows/frames/RuptureStockDlg.h"

namespace {

using namespace tx::documents;
using tx::doclists::TransferChoices;
using Kinds = std::vector<uint8_t>;

constexpr unsigned kQuotesList = 6214, kInvoicesList = 6217, kSupplierOrderList = 6233;
// Opened straight on customer orders, so the stock test can select them without going through
// PickKind as the tests that start from the quotes list do.
constexpr unsigned kShortOrdersList = 6215;
// Handed to PickKind with the kind to show next, which lets one list opened on quotes go on to the
// orders and delivery notes made from them.
const Kinds kTransferKinds{19, 20, 21, 22, 23};

// Checks the rules behind the dialog's radio buttons without opening a dialog. No row offers a
// kind as its own target, and a document already transferred loses the kinds further down the
// chain, except a quote, which keeps all three.
TEST(TransferChoicesTest, KindsOfferedBySourceAndTransferState) {
    // `sales` picks the function under test. `enabled` is compared as a whole vector, so the order
    // of the kinds counts as well as their presence.
    struct Case {
        bool sales;
        uint8_t source;
        bool transferred;
        Kinds enabled;
        uint8_t target;
    };
    // The target is the next kind in the chain while the source is still open, otherwise the first
    // kind enabled. An order not yet transferred offers quote, delivery note and invoice with the
    // delivery note preselected; once transferred it offers the quote alone, which becomes the
    // target.
    const Case cases[] = {
        {true, kDevis, false, {kCommandeClient, kBonLivraison, kFacture}, kCommandeClient},
        {true, kDevis, true, {kCommandeClient, kBonLivraison, kFacture}, kCommandeClient},
        {true, kCommandeClient, false, {kDevis, kBonLivraison, kFacture}, kBonLivraison},
        {true, kCommandeClient, true, {kDevis}, kDevis},
        {true, kBonLivraison, false, {kDevis, kCommandeClient, kFacture}, kFacture},
        {true, kBonLivraison, true, {kDevis, kCommandeClient}, kDevis},
        {true, kFacture, false, {kDevis, kCommandeClient, kBonLivraison}, kDevis},
        {false, kCommandeFournisseur, false, {kReception, kFactureFournisseur}, kReception},
        {false,
         kReception,
         false,
         {kCommandeFournisseur, kFactureFournisseur},
         kFactureFournisseur},
        {false, kReception, true, {kCommandeFournisseur}, kCommandeFournisseur},
        {false,
         kFactureFournisseur,
         false,
         {kCommandeFournisseur, kReception},
         kCommandeFournisseur},
    };
    for (const Case& c : cases) {
        const TransferChoices got =
            c.sales ? tx::doclists::SalesTransferChoices(c.source, c.transferred)
                    : tx::doclists::PurchaseTransferChoices(c.source, c.transferred);
        // The source is cast to int for the failure message because a uint8_t would be streamed as
        // a character.
        EXPECT_EQ(got.enabled, c.enabled) << int(c.source) << " " << c.transferred;
        EXPECT_EQ(got.target, c.target) << int(c.source) << " " << c.transferred;
    }
}

// Helpers shared by the tests below. Those that return a value use EXPECT, since gtest's ASSERT
// macros only compile in functions returning void: a failed read is recorded and the helper still
// returns what the record holds.
class TransfersTest : public tx::test::DocListsFixture {
protected:
    // The document `key` was carried over to, from its link.
    static sPieceKey Next(const sPieceKey& key) {
        CPiece piece;
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        // Built from the three link fields of the source record. A document that was not carried
        // over gives a type of 0, which the refusal tests use to prove that no successor was
        // linked.
        sPieceKey next;
        next.type = int8_t(piece.Rec().TypePieceSuite());
        next.SetPrefixe(piece.Rec().PrefixeSuite());
        next.numero = piece.Rec().NumeroSuite();
        return next;
    }
    // Gives the form Select and TypeNumber take, such as "DV 1", so a key found through Next can
    // be picked in the list directly.
    static std::string Name(const sPieceKey& key) {
        return std::string(key.Prefixe()) + " " + std::to_string(key.numero);
    }
    // Returns the record by value, so a later read through the same CPiece does not alter it. It
    // also leaves `piece` positioned on `key`, and callers may go on using piece.Rec().
    static tx::rec::Piece Read(CPiece& piece, const sPieceKey& key) {
        EXPECT_GE(piece.GetEqualPiece(key), 0) << Name(key);
        return piece.Rec();
    }
    // The quantities of the document's item lines.
    static std::vector<double> Quantities(const sPieceKey& key) {
        // Lines of other types are skipped and the order of the walk is kept, so a result of {2}
        // means exactly one item line, with quantity 2.
        CLigne lines;
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        std::vector<double> quantities;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            if (lines.Rec().TypeLigne() == CLigne::kArticle)
                quantities.push_back(lines.Rec().Quantite());
        return quantities;
    }
    static bool Enabled(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->IsWindowEnabled() != FALSE;
    }
    static bool Checked(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->SendMessage(BM_GETCHECK) != 0;
    }
    // Asks the Qt widget whether it was itself hidden. A test of visibility would also depend on
    // whether its parent windows are shown.
    static bool Hidden(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->GetWidget()->isHidden();
    }
    // The item the documents' lines carry, stored with a stock of 0.
    static void AddScrews() {
        // A failed ASSERT here leaves this helper only; the calling test carries on, with the
        // failure recorded.
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode("VIS12");
        items.Rec().SetDesignation("Vis");
        ASSERT_GE(items.Insert(), 0);
    }
    // That item, read again; true when found.
    static bool ReadScrews(CArticle& items) {
        // The initialiser fills the rest of the array with zeros, and the full width of the code
        // is passed as the key, not just the five letters.
        char key[tx::rec::Article::kCodeWidth] = "VIS12";
        return items.GetEqual(0, key, sizeof key) >= 0;
    }
    // Runs `command` on the list with the dialog `id` answered by `act`; the script's problems.
    static std::string Run(CDocListView& list, UINT command, UINT id,
                           std::function<int(CWnd&)> act) {
        // The expectation must be in place before the command is sent: SendMessage returns only
        // once the command has been handled, and `act` runs on the dialog in the meantime. An
        // empty string means everything went as scripted.
        tx::ui::ModalScript script;
        script.ExpectDialog(id, std::move(act));
        list.SendMessage(WM_COMMAND, command);
        return script.Verify();
    }
    static void Click(CWnd& dialog, UINT id) {
        // Sends the dialog the notification a clicked button would send, so the dialog's own
        // handler runs. BM_SETCHECK, used elsewhere in these tests, changes the state of the box
        // without that notification.
        CWnd* control = dialog.GetDlgItem(int(id));
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)), LPARAM(control));
    }
    // The number the dialog's number field shows, as "<prefix> <number>".
    static std::string Typed(CWnd& dialog) {
        auto* edit = dynamic_cast<EEditNoPiece*>(dialog.GetDlgItem(CTargetPieceDlg::kNumero));
        // The first three characters are the prefix and the rest is the number, each padded with
        // spaces, so "CC" padded to three and a padded 6 read back as "CC 6". The data must hold
        // at least three characters, as substr(3) throws on less.
        const std::string data = edit->GetInputData().c_str();
        auto trim = [](std::string text) {
            // Text made only of spaces is emptied here, since the search gives npos. The next
            // search then gives npos too, and adding 1 wraps it to 0, a valid position in an empty
            // string.
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        return trim(data.substr(0, 3)) + " " + trim(data.substr(3));
    }
    // The dialog given the date 10/03/2026, then OK.
    static int DatedOk(CWnd& dialog, UINT dateId = 25144) {
        // The default id is the date field of the transfer dialogs; the copy dialog has another
        // and its callers pass it. The date differs from those the sources are made with, so a
        // test can tell that the new document took the dialog's date.
        dialog.GetDlgItem(int(dateId))->SetWindowText("10/03/2026");
        return IDOK;
    }
};

// Each step transfers the document the step before produced, found through Next, so the ASSERT on
// each type guards everything that follows it.
TEST_F(TransfersTest, AQuoteBecomesAnOrderADeliveryNoteThenAnInvoice) {
    const sPieceKey quote = Make(kDevis, "DV", 1, {3, 3, 2026});
    CDocListView* list = OpenList(kQuotesList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"DV 1"});
    // No declines the offer to list the generated documents, so the script expects no second
    // dialog. The order's transfer further down answers Yes and does expect it.
    m_boxes.answer = kResultNo;
    {
        // Chosen in the grid's context menu, where the list's commands are offered.
        tx::ui::ModalScript script;
        script.ExpectMenu(CDocListView::ID_TRANSFER_PIECES);
        script.ExpectDialog(CTransfertPieceDlg::kTemplate, [](CWnd& dialog) {
            EXPECT_FALSE(Enabled(dialog, CTransfertPieceDlg::kRadioDevis));
            EXPECT_TRUE(Checked(dialog, CTransfertPieceDlg::kRadioCommande));
            EXPECT_EQ(dialog.GetWindowText(), "Transfert en Commande Client");
            return DatedOk(dialog);
        });
        // The message carries the address of this point, so it has to stay alive while the message
        // is handled.
        CPoint at(5, 5);
        list->SendMessage(WM_GRID_CONTEXTMENU, 0, LPARAM(&at));
        // Lets events still queued run before the script is verified.
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    // The literal is cut after each accented byte because a hex escape takes in every hex digit
    // that follows: written whole, "\xE8ce" would read as one escape instead of three characters.
    // The other accented texts are cut for the same reason.
    EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{"1 pi\xE8"
                                                       "ce(s) g\xE9n\xE9r\xE9"
                                                       "e(s)"}));
    CPiece piece;
    EXPECT_EQ(Read(piece, quote).EtatTransfert(), 1);
    EXPECT_EQ(Read(piece, quote).EtatDevis(), 2) << "accepted";
    const sPieceKey order = Next(quote);
    ASSERT_EQ(order.type, kCommandeClient);
    EXPECT_TRUE(Read(piece, order).DatePiece() == EDate(10, 3, 2026));
    EXPECT_EQ(Quantities(order), (std::vector<double>{2}));

    // The order into a delivery note; the documents generated are offered and listed.
    PickKind(*list, kTransferKinds, kCommandeClient);
    Select(*list, {Name(order)});
    m_boxes.answer = kResultYes;
    {
        // Run scripts a single dialog, and this command opens two in a row, so the script is
        // written out here in the order they appear.
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertPieceDlg::kTemplate, [](CWnd& dialog) {
            EXPECT_TRUE(Checked(dialog, CTransfertPieceDlg::kRadioBonLivraison));
            return DatedOk(dialog);
        });
        script.ExpectDialog(CPiecesGenereesDlg::kTemplate, [](CWnd& window) {
            auto& dialog = dynamic_cast<CPiecesGenereesDlg&>(window);
            EXPECT_EQ(dialog.GetWindowText(), "Transfert des pi\xE8"
                                              "ces s\xE9lectionn\xE9"
                                              "es...");
            EXPECT_EQ(dialog.List().GetCount(), 1);
            // Ticking the only row enables the buttons and clearing it disables them again. The
            // dialog is then cancelled with nothing ticked.
            dialog.List().SetCheck(0, 1);
            EXPECT_TRUE(Enabled(dialog, CPiecesGenereesDlg::kModifier));
            dialog.List().SetCheck(0, 0);
            EXPECT_FALSE(Enabled(dialog, CPiecesGenereesDlg::kImprimer));
            EXPECT_EQ(dialog.GetCheckedCount(), 0);
            return IDCANCEL;
        });
        list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
        EXPECT_EQ(script.Verify(), "");
    }
    const sPieceKey delivery = Next(order);
    ASSERT_EQ(delivery.type, kBonLivraison);
    EXPECT_EQ(Read(piece, order).EtatTransfert(), 1);
    EXPECT_EQ(Quantities(delivery), (std::vector<double>{2}));

    // Carried over, the order only goes back to a quote; Cancel still keeps the options.
    Select(*list, {Name(order)});
    EXPECT_EQ(
        Run(*list, CDocListView::ID_TRANSFER_PIECES, CTransfertPieceDlg::kTemplate,
            [](CWnd& dialog) {
                EXPECT_FALSE(Enabled(dialog, CTransfertPieceDlg::kRadioBonLivraison));
                EXPECT_FALSE(Enabled(dialog, CTransfertPieceDlg::kRadioFacture));
                EXPECT_TRUE(Checked(dialog, CTransfertPieceDlg::kRadioDevis));
                dialog.GetDlgItem(CTransfertPieceDlg::kQuantiteNulle)->SendMessage(BM_SETCHECK, 1);
                return IDCANCEL;
            }),
        "");
    // Read with a default of false, so only a value really stored by the cancelled dialog can make
    // this true.
    EXPECT_TRUE(ERegValue(ERegKey(kRegAppUser, "Transfert Pi\xE8"
                                               "ces Vente"),
                          "Quantit\xE9 nulle")
                    .GetBool(false));

    PickKind(*list, kTransferKinds, kBonLivraison);
    Select(*list, {Name(delivery)});
    m_boxes.answer = kResultNo;
    EXPECT_EQ(Run(*list, CDocListView::ID_TRANSFER_PIECES, CTransfertPieceDlg::kTemplate,
                  [](CWnd& dialog) {
                      EXPECT_TRUE(Checked(dialog, CTransfertPieceDlg::kRadioFacture));
                      EXPECT_FALSE(Hidden(dialog, CTransfertPieceDlg::kInitCommentaire));
                      return DatedOk(dialog);
                  }),
              "");
    const sPieceKey invoice = Next(delivery);
    ASSERT_EQ(invoice.type, kFacture);
    EXPECT_EQ(Read(piece, delivery).EtatTransfert(), 1);
    EXPECT_EQ(Quantities(invoice), (std::vector<double>{2}));
    // The customer is checked on the last document only: to be found here, the code has to have
    // come through all three transfers.
    EXPECT_EQ(Read(piece, invoice).CodeTiers(), "CLI0042");
}

TEST_F(TransfersTest, RefusedQuotesStopBeforeTheDialog) {
    const sPieceKey quote = Make(kDevis, "DV", 1, {3, 3, 2026});
    {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(quote), 0);
        // State 3 is a refused quote, as the message checked below confirms; an accepted one has
        // state 2.
        piece.Rec().SetEtatDevis(3);
        // The qualified call runs the Update of GDataTable itself and not one CPiece may define,
        // so the changed state is written by the base table code alone.
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    CDocListView* list = OpenList(kQuotesList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"DV 1"});
    tx::ui::ModalScript script; // no dialog expected
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(script.Verify(), "");
    // Must stop the test when the count is wrong, because the next line indexes the first message.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0], "Op\xE9ration impossible !");
    EXPECT_NE(m_boxes.lastContent.find("refus\xE9s"), std::string::npos) << m_boxes.lastContent;
}

// The lines of the document to generate cannot be written: nothing is generated, the quote
// stays as it was and no number is taken.
TEST_F(TransfersTest, ATransferRefusedHalfWayLeavesTheSourceAndTheDossierUnchanged) {
    const sPieceKey quote = Make(kDevis, "DV", 1, {3, 3, 2026});
    // The stored bytes and the counter are taken before anything runs, so the comparison at the
    // end covers the whole record and not just the transfer state.
    const std::vector<unsigned char> before = Stored(quote);
    const int32_t counter = Counter(kCommandeClient);
    CDocListView* list = OpenList(kQuotesList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"DV 1"});
    // Set up only after the quote is made and the list filled, because making the quote writes
    // lines too. Only inserts into the lines file are refused.
    ASSERT_TRUE(RefuseWritesIn(CLigne().GetPathFileName().c_str(), 1818, "INSERT"));
    EXPECT_EQ(Run(*list, CDocListView::ID_TRANSFER_PIECES, CTransfertPieceDlg::kTemplate,
                  [](CWnd& dialog) { return DatedOk(dialog); }),
              "");
    EXPECT_TRUE(m_boxes.shown.empty()) << "no document generated";
    EXPECT_EQ(Stored(quote), before);
    EXPECT_EQ(Counter(kCommandeClient), counter);
    EXPECT_EQ(Next(quote).type, 0);
}

// The reception changes two things on the item as well as creating a document: its stock rises by
// the quantity received, and its purchase price is updated once the user agrees.
TEST_F(TransfersTest, ASupplierOrderReceivedInFullGoesIntoStock) {
    AddScrews();
    {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("F0001");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    // Reads the item through a new table object at each call, so the value after the transfer
    // comes from storage and not from a buffer filled earlier.
    const auto stock = [] {
        CArticle items;
        EXPECT_TRUE(ReadScrews(items));
        return items.Rec().StockReel();
    };
    const double initial = stock();
    const sPieceKey order = Make(kCommandeFournisseur, "CF", 1, {3, 3, 2026}, "F0001");
    CDocListView* list = OpenList(kSupplierOrderList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"CF 1"});
    m_boxes.answer = kResultNo;
    tx::ui::ModalScript transfer;
    transfer.ExpectDialog(CTransfertPieceFrnDlg::kTemplate, [](CWnd& dialog) {
        EXPECT_FALSE(Enabled(dialog, CTransfertPieceDlg::kRadioCommande));
        EXPECT_TRUE(Checked(dialog, CTransfertPieceFrnDlg::kRadioReception));
        EXPECT_EQ(dialog.GetWindowText(), "Transfert en Bon de r\xE9"
                                          "ception");
        return DatedOk(dialog);
    });
    // Bought at 10, an item with no purchase price: its price follows the reception.
    transfer.ExpectDialog(CMajTarifsAchatDlg::kTemplate, [](CWnd& question) {
        // The click makes the choice, and the IDOK returned after it closes the dialog.
        Click(question, CMajTarifsAchatDlg::kOui);
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(transfer.Verify(), "");
    const sPieceKey reception = Next(order);
    ASSERT_EQ(reception.type, kReception);
    CPiece piece;
    EXPECT_EQ(Read(piece, order).EtatTransfert(), 1);
    EXPECT_EQ(Quantities(reception), (std::vector<double>{2}));
    EXPECT_DOUBLE_EQ(stock(), initial + 2);
    CArticle items;
    ASSERT_TRUE(ReadScrews(items));
    EXPECT_DOUBLE_EQ(items.Rec().PxAchat(), 10);

    // Received, the order is not offered again.
    Select(*list, {"CF 1"});
    // Drops the message left by the first transfer, so the comparison below sees only what the
    // second attempt shows.
    m_boxes.shown.clear();
    // No dialog is expected: a supplier order already received stops at a message, whereas a
    // customer order already transferred still opens the dialog to go back to a quote.
    tx::ui::ModalScript script;
    list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{"Les pi\xE8"
                                                       "ces s\xE9lectionn\xE9"
                                                       "es ont d\xE9j\xE0 \xE9t\xE9 trait\xE9"
                                                       "es..."}));
}

// The credit note is an ordinary invoice by type. What sets it apart is the sign of its
// quantities, 2 in the source becoming -2 in the copy.
TEST_F(TransfersTest, AnInvoiceCopiedAsACreditNote) {
    const sPieceKey invoice = Make(kFacture, "FC", 1, {3, 3, 2026});
    const std::vector<unsigned char> before = Stored(invoice);
    CDocListView* list = OpenList(kInvoicesList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"FC 1"});
    EXPECT_EQ(Run(*list, CDocListView::ID_COPY_PIECE, CCopiePieceDlg::kTemplate,
                  [](CWnd& dialog) {
                      EXPECT_EQ(dialog.GetWindowText(), "Copie Facture");
                      EXPECT_FALSE(Hidden(dialog, CCopiePieceDlg::kTransformer));
                      EXPECT_EQ(dialog.GetDlgItem(CCopiePieceDlg::kTransformer)->GetWindowText(),
                                "&Transformer en Avoir");
                      dialog.GetDlgItem(CCopiePieceDlg::kTransformer)->SendMessage(BM_SETCHECK, 1);
                      return DatedOk(dialog, 26841);
                  }),
              "");
    EXPECT_EQ(Stored(invoice), before) << "the source is left as it was";
    // The copy: the other invoice of the dossier.
    CPiece piece;
    // A copy leaves no link in its source, whose bytes have just been found unchanged, so Next
    // cannot lead to it and the documents are walked instead.
    sPieceKey copy;
    for (int32_t pos = piece.GetFirst(); pos >= 0; pos = piece.GetNext())
        if (piece.Rec().TypePiece() == kFacture && Name(piece.Key()) != Name(invoice))
            copy = piece.Key();
    ASSERT_EQ(copy.type, kFacture);
    EXPECT_TRUE(Read(piece, copy).DatePiece() == EDate(10, 3, 2026));
    EXPECT_EQ(Quantities(copy), (std::vector<double>{-2}));
    // `piece` is still on the copy, where Read left it two lines above; Quantities walks a table
    // of its own.
    EXPECT_EQ(piece.Rec().EtatTransfert(), 0);
}

// A copy dated after the end of the period of every document ("Toutes") moves that end to its
// date and is listed; a period of the user's keeps its end.
TEST_F(TransfersTest, ACopyAfterThePeriodOfEveryDocumentExtendsIt) {
    Make(kFacture, "FC", 1, {3, 3, 2026});
    Make(kFacture, "FC", 2, {5, 3, 2026});
    CDocListView* list = OpenList(kInvoicesList);
    ASSERT_NE(list, nullptr);
    OpenGroup(*list, CDocSearchPanel::kGroupDate);
    CSearchDateDlg& dates = Panel(*list).Dates();
    // The entry is then selected by index, so its text is checked first.
    ASSERT_EQ(dates.PeriodCombo().GetLBText(0), "Toutes");
    dates.PeriodCombo().SetCurSel(0);
    // Setting the selection from code does not notify the dialog, so the handler a user's choice
    // would trigger is called directly.
    dates.PeriodCombo().OnSelChange();
    QApplication::processEvents();
    // With every document shown, the period ends on the date of the latest one, FC 2. This is the
    // starting point for the extension checked below.
    ASSERT_TRUE(EDate(dates.GetEndDate()) == EDate(5, 3, 2026));
    const auto copyDatedTenth = [](CWnd& dialog) { return DatedOk(dialog, 26841); };
    Select(*list, {"FC 1"});
    EXPECT_EQ(Run(*list, CDocListView::ID_COPY_PIECE, CCopiePieceDlg::kTemplate, copyDatedTenth),
              "");
    EXPECT_TRUE(EDate(dates.GetEndDate()) == EDate(10, 3, 2026));
    EXPECT_EQ(Rows(*list).size(), 3u) << "the copy is listed";

    TypePeriod(*list, "01/03/2026", "09/03/2026");
    Select(*list, {"FC 1"});
    EXPECT_EQ(Run(*list, CDocListView::ID_COPY_PIECE, CCopiePieceDlg::kTemplate, copyDatedTenth),
              "");
    EXPECT_TRUE(EDate(dates.GetEndDate()) == EDate(9, 3, 2026));
    // The period ends on the 9th and both copies are dated the 10th, so only FC 1 and FC 2 remain
    // listed.
    EXPECT_EQ(Rows(*list).size(), 2u);
}

// With the dossier numbering its sales documents by hand, one document transferred or copied
// takes the number the user types: a number in use is refused or replaced by the counter's
// next one, a free one becomes the counter; invoices always follow their counter.
TEST_F(TransfersTest, TheUserNumbersTheOneDocumentGenerated) {
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNumeroteAvantClient(1);
        ASSERT_GE(company.Update(), 0);
    }
    const sPieceKey quote = Make(kDevis, "DV", 1, {3, 3, 2026});
    // Gives the test a number already in use and sets where the order counter stands: the next
    // number is 6.
    Make(kCommandeClient, "CC", 5, {2, 3, 2026});
    CDocListView* list = OpenList(kQuotesList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"DV 1"});
    m_boxes.answer = kResultNo;
    EXPECT_EQ(Run(*list, CDocListView::ID_TRANSFER_PIECES, CTransfertPieceDlg::kTemplate,
                  [&](CWnd& window) {
                      auto& dialog = dynamic_cast<CTransfertPieceDlg&>(window);
                      EXPECT_FALSE(Hidden(dialog, CTargetPieceDlg::kNumero));
                      // A real click is needed, because the dialog shows or hides the number field
                      // when it handles the choice of kind.
                      Click(dialog, CTransfertPieceDlg::kRadioFacture);
                      EXPECT_TRUE(Hidden(dialog, CTargetPieceDlg::kNumero)) << "invoice";
                      EXPECT_TRUE(Hidden(dialog, CTargetPieceDlg::kBoutonNumero));
                      Click(dialog, CTransfertPieceDlg::kRadioCommande);
                      EXPECT_FALSE(Hidden(dialog, CTargetPieceDlg::kNumero));
                      // The number after the last order.
                      Click(dialog, CTargetPieceDlg::kBoutonNumero);
                      EXPECT_EQ(Typed(dialog), "CC 6");
                      TypeNumber(dialog, "CC 5");
                      // Called for the date alone, its result being dropped. OK is then pressed
                      // through OnOK, so the refusal can be examined from inside the dialog before
                      // it is finally closed.
                      DatedOk(dialog);
                      dialog.OnOK();
                      EXPECT_EQ(m_boxes.shown,
                                (std::vector<std::string>{
                                    "Le Num\xE9ro de pi\xE8"
                                    "ce : Commande Client N\xB0 CC  5 existe d\xE9j\xE0,\n"
                                    "Voulez-vous affecter le prochain n\xB0 de pi\xE8"
                                    "ce ?"}));
                      // A modal result of -1 means the dialog has not been ended.
                      EXPECT_EQ(dialog.GetModalResult(), -1) << "No keeps the dialog open";
                      TypeNumber(dialog, "CC 40");
                      return IDOK;
                  }),
              "");
    EXPECT_EQ(Name(Next(quote)), "CC 40");
    // The counter jumps to the number typed, leaving 6 to 39 unused. The next number it gives is
    // 41, as the copy below shows.
    EXPECT_EQ(Counter(kCommandeClient), 40);

    // A copy numbered as an order in use takes, on Yes, the counter's next number.
    PickKind(*list, kTransferKinds, kCommandeClient);
    Select(*list, {"CC 40"});
    m_boxes.answer = kResultYes;
    EXPECT_EQ(Run(*list, CDocListView::ID_COPY_PIECE, CCopiePieceDlg::kTemplate,
                  [](CWnd& dialog) {
                      EXPECT_FALSE(Hidden(dialog, CTargetPieceDlg::kNumero));
                      TypeNumber(dialog, "CC 5");
                      return DatedOk(dialog, 26841);
                  }),
              "");
    EXPECT_TRUE(Exists(Key(kCommandeClient, "CC", 41)));
    EXPECT_EQ(Counter(kCommandeClient), 41);
}

// With the dossier's stock check on, an order whose item is short asks before it becomes a
// delivery note: No leaves the order, the dossier and the counter as they were.
TEST_F(TransfersTest, AnOrderShortOfStockAsksBeforeItIsDelivered) {
    AddScrews();
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetControleRuptureStock(1);
        ASSERT_GE(company.Update(), 0);
    }
    // The item's stock brought to `quantity`, whatever went out before.
    const auto setStock = [](double quantity) {
        CArticle items;
        ASSERT_TRUE(ReadScrews(items));
        // Stock is what came in less what went out, so the outgoing quantity is added back: with 2
        // already delivered, a stock of 1 needs 3 in.
        items.Rec().SetQteEntrees(quantity + items.Rec().QteSorties());
        ASSERT_GE(items.Update(), 0);
        ASSERT_TRUE(ReadScrews(items));
        ASSERT_DOUBLE_EQ(items.Rec().StockReel(), quantity);
    };
    struct Case {
        double stock; // against the order's 2
        int answer;   // to the question; 0 when it must not be asked
        bool delivered;
    };
    // The last case is the boundary: a stock of exactly 2 covers the order and no question is
    // asked. The two cases with a stock of 1 differ only by the answer, and Yes delivers in spite
    // of the shortage.
    const Case cases[] = {{5, 0, true}, {1, IDNO, false}, {1, IDYES, true}, {2, 0, true}};
    // One order for each case, made beforehand, since an order once delivered no longer offers the
    // delivery note.
    std::vector<sPieceKey> orders;
    for (size_t i = 0; i < std::size(cases); ++i)
        orders.push_back(Make(kCommandeClient, "CC", int32_t(i + 1), {3, 3, 2026}));
    CDocListView* list = OpenList(kShortOrdersList);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    m_boxes.answer = kResultNo;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        // Set again for each case, as a delivery made by an earlier one has changed the stock.
        setStock(c.stock);
        const sPieceKey& order = orders[i];
        const std::vector<unsigned char> before = Stored(order);
        const int32_t counter = Counter(kBonLivraison);
        Select(*list, {Name(order)});
        m_boxes.shown.clear();
        std::string details;
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertPieceDlg::kTemplate, [](CWnd& dialog) {
            EXPECT_TRUE(Checked(dialog, CTransfertPieceDlg::kRadioBonLivraison));
            return DatedOk(dialog);
        });
        // The question is scripted only where it must appear, after the transfer dialog, and its
        // answer is returned as the dialog's result.
        if (c.answer != 0)
            script.ExpectDialog(IDD_RUPTURE_STOCK, [&](CWnd& dialog) {
                // Copied out while the dialog still exists, to be compared once the command is
                // over.
                details = dialog.GetDlgItemText(IDC_RUPTURE_DETAILS);
                return c.answer;
            });
        list->SendMessage(WM_COMMAND, CDocListView::ID_TRANSFER_PIECES);
        EXPECT_EQ(script.Verify(), "");
        if (c.answer != 0) {
            EXPECT_EQ(details, "VIS12 Vis");
        }
        CPiece piece;
        if (c.delivered) {
            const sPieceKey delivery = Next(order);
            ASSERT_EQ(delivery.type, kBonLivraison);
            EXPECT_EQ(Quantities(delivery), (std::vector<double>{2}));
            EXPECT_EQ(Read(piece, order).EtatTransfert(), 1);
            // Exactly one number is used for each delivery, including the one confirmed despite
            // the shortage.
            EXPECT_EQ(Counter(kBonLivraison), counter + 1);
        } else {
            EXPECT_TRUE(m_boxes.shown.empty()) << "no document generated";
            EXPECT_EQ(Stored(order), before);
            EXPECT_EQ(Next(order).type, 0);
            EXPECT_EQ(Counter(kBonLivraison), counter);
        }
    }
}

} // namespace
