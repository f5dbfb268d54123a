// The settlement of one invoice from the sales or purchase list, as the user reaches it from
// the main frame's menus: the dialog's defaults from the party, the payment it records against
// the due date of the net to pay, and what it refuses.
#include "entry/ReglerPieceDlg.h"
#include "platform/ui/ModalRunner.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/DocListsFixture.h"
#include "windows/controls/LookupDialog.h"

#include <cstring>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;
using Dlg = CReglerPieceDlg;

// Ids handed to OpenList: the first brings up the list in which the customer invoices are settled,
// the second the one for the supplier invoice.
constexpr unsigned kSettleInvoices = 6217, kSettleSupplierInvoices = 6236;
// Every invoice here is made from this one line, so 120 is the net to pay that each due date,
// payment and total below is measured against.
const std::vector<tx::test::LineSpec> k120{{"VIS12", "Vis", 10, 10, 1}}; // 100.00 + 20 % VAT

// Each test builds its data in the same order: the party, the invoice made for it, then a due date
// for that invoice, since DueDate reads the stored piece. Only then is the list opened, its period
// typed and Settle called. The checks read the tables again rather than trust what the dialog
// showed.
class SettleTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        CModeRegl modes;
        // The first pair spells out its type so that the element type of the braced list can be
        // deduced; the second is converted to it.
        for (auto [code, kind] :
             {std::pair{"CHQ", CModeRegl::kCheque}, {"PRL", CModeRegl::kPrelevement}}) {
            // Starts each record afresh, so that the second method inherits nothing from the
            // first.
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            modes.Insert();
        }
    }
    // The mandate goes into slot 0. Its date and sequence are filled even when no mandate is
    // given, so CLI0042 has both without a reference. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    static void Customer(const char* code, const char* mode, const char* mandate = "") {
        CClient customers;
        customers.InitBuffer();
        // The record object is a view: setting fields through this copy fills the buffer that
        // Insert writes.
        auto c = customers.Rec();
        c.SetsCliCode(code);
        c.SetModeReglement(mode);
        c.SetMandatRUM(0, mandate);
        c.SetMandatDateSignature(0, EDate(1, 2, 2026));
        c.SetMandatSequence(0, 2);
        ASSERT_GE(customers.Insert(), 0);
    }
    // The only due date of `key`, of `amount`, in the dossier's currency.
    static void DueDate(const sPieceKey& key, double amount) {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(key), 0);
        CGEcheance dueDates;
        dueDates.InitBuffer();
        // The piece key lies at the start of the due date's record, and copying it there is what
        // attaches the due date to the invoice.
        std::memcpy(dueDates.GetBuffer(), &key, sizeof key);
        // Party and currency come from the stored invoice, so the two cannot disagree. Only the
        // amount is left to the caller, which lets a test make it differ from the net to pay.
        dueDates.Rec().SetCodeTiers(piece.Rec().CodeTiers());
        dueDates.Rec().SetMontant(amount);
        dueDates.Rec().SetDeviseReglement(piece.Rec().CodeDevise());
        dueDates.SetNextNumLigne(key.type, false);
        ASSERT_GE(dueDates.Insert(), 0);
    }
    // The caller supplies the table because the returned record is read through its buffer, and
    // because the table stays positioned on the due date for a later GetEqualLien. EXPECT is used
    // since ASSERT needs a function returning void.
    static tx::rec::GEcheance FirstDueDate(const sPieceKey& key, CGEcheance& dueDates) {
        CPiece piece;
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        piece.SetKeyRangeEcheances(dueDates);
        EXPECT_GE(dueDates.GetFirst(), 0);
        return dueDates.Rec();
    }
    // Walks the table with an object of its own, so a caller's current payment does not move. A
    // negative position ends the walk, which gives 0 for an empty table.
    static int PaymentCount() {
        CPaiement payments;
        int count = 0;
        for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
            ++count;
        return count;
    }
    // Reads the piece from the table again, so amounts changed by a settlement are seen.
    // Afterwards the caller's piece holds the fresh record too.
    static tx::rec::Piece Stored(const sPieceKey& key, CPiece& piece) {
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        return piece.Rec();
    }
    // The settle command on the one document selected, its dialog answered by `act`.
    std::string Settle(CDocListView& list, const char* document, std::function<int(CWnd&)> act) {
        Select(list, {document});
        tx::ui::ModalScript script;
        // With a null act no dialog is scripted: the caller expects the command to be refused
        // before one opens.
        if (act)
            script.ExpectDialog(Dlg::IDD, std::move(act));
        // SendMessage returns only when the command has been handled, dialog included, so the
        // script must be ready beforehand and can be verified straight after.
        list.SendMessage(WM_COMMAND, CDocListView::ID_SETTLE);
        return script.Verify();
    }
    static bool Enabled(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->IsWindowEnabled() != FALSE;
    }
    static bool Checked(CWnd& dialog, UINT id) {
        return dialog.GetDlgItem(int(id))->SendMessage(BM_GETCHECK) != 0;
    }
    static int Sequence(CWnd& dialog) {
        // The index of the chosen entry, or -1 when none is selected.
        return dynamic_cast<CComboBox*>(dialog.GetDlgItem(Dlg::kSequence))->GetCurSel();
    }
};

// Two invoices of 120 differ only in their due dates, 120 and 119.99. The first is settled and
// then refused a second time; the other is refused after its dialog is accepted.
TEST_F(SettleTest, AnInvoiceSettledByChequeHasItsPaymentLinkedToItsDueDate) {
    Customer("CLI0042", "CHQ");
    const sPieceKey invoice = Make(kFacture, "FC", 1, {3, 3, 2026}, "CLI0042", k120);
    const sPieceKey other = Make(kFacture, "FC", 2, {4, 3, 2026}, "CLI0042", k120);
    CPiece piece;
    ASSERT_DOUBLE_EQ(Stored(invoice, piece).NetAPayer(), 120);
    DueDate(invoice, 120);
    DueDate(other, 119.99);
    CDocListView* list = OpenList(kSettleInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");

    EXPECT_EQ(Settle(*list, "FC 1",
                     [](CWnd& dialog) {
                         EXPECT_NE(dialog.GetWindowText().find("FC"), std::string::npos);
                         // Searching backwards from position 0 succeeds only for a prefix, so
                         // whatever follows the amount in the label is left unchecked.
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kMontant)
                                       .rfind("Montant \xE0 r\xE9gler : 120,00", 0),
                                   0u);
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kMode), "CHQ");
                         EXPECT_FALSE(Enabled(dialog, Dlg::kRUM));
                         EXPECT_FALSE(Checked(dialog, Dlg::kCopie));
                         dialog.SetDlgItemText(Dlg::kCommentaire, "Au comptoir");
                         dialog.GetDlgItem(Dlg::kCopie)->SendMessage(BM_SETCHECK, 1);
                         return IDOK;
                     }),
              "");
    CPaiement payments;
    ASSERT_GE(payments.GetFirst(), 0);
    const auto p = payments.Rec();
    // Counting does not disturb the payment that p and the link check below still read.
    EXPECT_EQ(PaymentCount(), 1);
    EXPECT_DOUBLE_EQ(p.Montant(), 120);
    EXPECT_DOUBLE_EQ(p.MontantAffecte(), 120);
    EXPECT_EQ(p.Cote(), 0);
    EXPECT_EQ(p.NumLettrage(), 1);
    EXPECT_EQ(p.CodeModeRegl(), "CHQ");
    EXPECT_EQ(p.Texte(), "Au comptoir");
    // With the copy box ticked, the payment carries the invoice's key from its piece type onwards;
    // nine bytes are compared.
    EXPECT_EQ(std::memcmp(p.Data() + tx::rec::Paiement::kTypePieceOffset, &invoice, 9), 0)
        << "copied into the invoice";
    CGEcheance dueDates;
    const auto due = FirstDueDate(invoice, dueDates);
    EXPECT_DOUBLE_EQ(due.Regle(), 120);
    EXPECT_DOUBLE_EQ(due.RegleDevise(), 120);
    EXPECT_EQ(due.NumLettrage(), 1);
    // The link is looked up from the two current records, so both tables must still stand on the
    // payment and on its due date.
    EXPECT_TRUE(CEchLink().GetEqualLien(0, payments.GetBuffer(), dueDates.GetBuffer()));
    CClient customers;
    ASSERT_GE(customers.GetEqual(0, tx::parties::CodeKey("CLI0042").data(), 11), 0);
    EXPECT_DOUBLE_EQ(customers.Rec().TotalRegle(), 120);
    EXPECT_DOUBLE_EQ(Stored(invoice, piece).MontantEchelonne(), 0);
    EXPECT_DOUBLE_EQ(piece.Rec().TotalPaiements(), 120);

    // Settled once: refused.
    EXPECT_EQ(Settle(*list, "FC 1", nullptr), "");
    // The literals are split because a hex escape swallows every hex digit after it: the "ce" that
    // follows would be read as part of the character.
    EXPECT_EQ(m_boxes.shown, (Strings{"Cette pi\xE8"
                                      "ce a \xE9t\xE9 r\xE9gl\xE9"
                                      "e en partie ou en totalit\xE9..."}));
    // A due date a cent short of the net to pay: nothing written. The copy choice is kept.
    m_boxes.shown.clear();
    EXPECT_EQ(Settle(*list, "FC 2",
                     [](CWnd& dialog) {
                         EXPECT_TRUE(Checked(dialog, Dlg::kCopie));
                         return IDOK;
                     }),
              "");
    EXPECT_EQ(m_boxes.shown, (Strings{"Aucune \xE9"
                                      "ch\xE9"
                                      "ance comporte le montant du r\xE8glement !"}));
    // The one payment is still that of FC 1.
    EXPECT_EQ(PaymentCount(), 1);
    EXPECT_DOUBLE_EQ(FirstDueDate(other, dueDates).Regle(), 0);
}

// The first dialog is altered and cancelled, the second accepted untouched. The second payment
// must carry the customer's mandate, which shows that the emptied reference was not kept.
TEST_F(SettleTest, ADirectDebitTakesTheCustomersMandateAndACancelWritesNothing) {
    Customer("CLI0077", "PRL", "RUM-2026-001");
    const sPieceKey invoice = Make(kFacture, "FC", 3, {3, 3, 2026}, "CLI0077", k120);
    DueDate(invoice, 120);
    CDocListView* list = OpenList(kSettleInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    EXPECT_EQ(Settle(*list, "FC 3",
                     [](CWnd& dialog) {
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kMode), "PRL");
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kRUM), "RUM-2026-001");
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kSignature), "01/02/2026");
                         EXPECT_TRUE(Enabled(dialog, Dlg::kSignature));
                         EXPECT_EQ(Sequence(dialog), 2);
                         // Emptying the reference clears the sequence and disables the date and
                         // sequence, while the reference itself stays open for typing.
                         dialog.SetDlgItemText(Dlg::kRUM, "");
                         EXPECT_EQ(Sequence(dialog), -1);
                         EXPECT_TRUE(Enabled(dialog, Dlg::kRUM));
                         EXPECT_FALSE(Enabled(dialog, Dlg::kSignature));
                         EXPECT_FALSE(Enabled(dialog, Dlg::kSequence));
                         // A method that is no direct debit takes the mandate away.
                         dialog.SetDlgItemText(Dlg::kMode, "CHQ");
                         EXPECT_FALSE(Enabled(dialog, Dlg::kRUM));
                         // The method's button lists the payment methods; the one chosen
                         // there gives the mandate back.
                         auto* method = dynamic_cast<GEditCombo*>(dialog.GetDlgItem(Dlg::kMode));
                         // ASSERT cannot be used in a lambda that returns a value, so the failure
                         // is recorded and the dialog cancelled.
                         if (method == nullptr) {
                             ADD_FAILURE() << "the method is typed without its list";
                             return IDCANCEL;
                         }
                         uint32_t listed = 0;
                         // Stands in for the lookup window: it notes which table the button would
                         // list, then types PRL, searches for it and hands the current record to
                         // the field, as a user's choice would.
                         tx::windows::SetLookupDialogOpener([&](GEditCombo& edit, CWnd*) {
                             listed = edit.GetTable()->GetTableNumber();
                             edit.SetWindowText("PRL");
                             edit.SearchText();
                             edit.SetData(edit.GetTable()->GetCurrent());
                         });
                         method->OnClicked();
                         // The opener holds a reference to a local variable, so it must be removed
                         // before this lambda returns.
                         tx::windows::SetLookupDialogOpener(nullptr);
                         EXPECT_EQ(listed, tx::rec::ModeRegl::kTable);
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kMode), "PRL");
                         EXPECT_TRUE(Enabled(dialog, Dlg::kRUM));
                         return IDCANCEL;
                     }),
              "");
    EXPECT_EQ(PaymentCount(), 0);
    CGEcheance dueDates;
    EXPECT_DOUBLE_EQ(FirstDueDate(invoice, dueDates).Regle(), 0);
    CPiece piece;
    EXPECT_DOUBLE_EQ(Stored(invoice, piece).TotalPaiements(), 0);

    EXPECT_EQ(Settle(*list, "FC 3", [](CWnd&) { return IDOK; }), "");
    CPaiement payments;
    ASSERT_GE(payments.GetFirst(), 0);
    EXPECT_EQ(payments.Rec().MandatRUM(), "RUM-2026-001");
    EXPECT_EQ(payments.Rec().MandatDateSignature(), EDate(1, 2, 2026));
    EXPECT_EQ(payments.Rec().MandatSequence(), 2);
    EXPECT_EQ(payments.Rec().TypePiece(), 0) << "not copied into the invoice";
    EXPECT_DOUBLE_EQ(FirstDueDate(invoice, dueDates).Regle(), 120);
}

// The supplier has the same direct debit method as the customer above, yet the mandate stays
// disabled: the side decides, not the method alone. The payment and its link are on side 2, where
// a customer's are on side 0.
TEST_F(SettleTest, ASupplierInvoiceIsSettledOnTheSupplierSideWithoutMandate) {
    {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("F0001");
        suppliers.Rec().SetModeReglement("PRL");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    const sPieceKey invoice = Make(kFactureFournisseur, "FF", 1, {3, 3, 2026}, "F0001", k120);
    DueDate(invoice, 120);
    CDocListView* list = OpenList(kSettleSupplierInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    EXPECT_EQ(Settle(*list, "FF 1",
                     [](CWnd& dialog) {
                         EXPECT_EQ(dialog.GetDlgItemText(Dlg::kMode), "PRL");
                         EXPECT_FALSE(Enabled(dialog, Dlg::kRUM));
                         return IDOK;
                     }),
              "");
    CPaiement payments;
    ASSERT_GE(payments.GetFirst(), 0);
    EXPECT_EQ(payments.Rec().Cote(), 2);
    EXPECT_EQ(payments.Rec().MandatRUM(), "");
    CGEcheance dueDates;
    // Called only to position dueDates for the link check; the returned record is not needed.
    FirstDueDate(invoice, dueDates);
    EXPECT_TRUE(CEchLink().GetEqualLien(2, payments.GetBuffer(), dueDates.GetBuffer()));
    CFourn suppliers;
    ASSERT_GE(suppliers.GetEqual(0, tx::parties::CodeKey("F0001").data(), 11), 0);
    EXPECT_DOUBLE_EQ(suppliers.Rec().TotalRegle(), 120);
    CPiece piece;
    EXPECT_DOUBLE_EQ(Stored(invoice, piece).MontantEchelonne(), 0);
}

} // namespace
