// The slips of the remittance windows over the program's own start: "Remise en Banque
// (Clients)" and "&Décaissements (Fournisseurs)" opened from their menu commands, their slips
// sent to a PDF and read back. Printed alone, a slip lists the ticked payments under the next
// remittance number and records nothing; printed by a validation it reserves that number and
// writes it, the bank, label and date on each payment it prints, which leave the window.
// Cancelling the slip's dialog records nothing. The disbursement window's cheque letters show
// the remittance it prepares and record nothing either.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "payments/RemiseBqView.h"
#include "print/framework/PrintDefaultPage.h"
#include "shell/app/InstallPayments.h"
#include "shell/frame/MainFrame.h"
#include "tables/company/CSociete.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace tx::test;
using tx::rec::Paiement;

constexpr UINT kRemiseEnBanque = 5748, kDecaissements = 6300;
constexpr UINT kBankSlipDialog = 4196, kDisbursementSlipDialog = 4380;
constexpr int kBankCounter = 255, kDisbursementCounter = 2;
constexpr const char* kBankSlip = "Bordereau de Remise en Banque";
constexpr const char* kDisbursementSlip = "Bordereau de décaissements";
// The reserved code a recorded remittance empties.
constexpr uint32_t kTransferCodeOffset = 514;

class RemittanceSlipTest : public PaymentPrintTest {
protected:
    void BeforeStart() override { tx::shell::InstallPayments(*m_app); }
    void SetUp() override {
        PaymentPrintTest::SetUp();
        Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
        Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
        Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
        Party(tx::rec::Fourn::kTable, "MOULIN", "Moulin Rouge");
        CBanque banks;
        banks.InitBuffer();
        banks.Rec().SetCodeBanque("BQ1");
        banks.Rec().SetNomBanque("Banque Populaire");
        ASSERT_GE(banks.Insert(), 0);
    }
    // A payment of today not remitted yet, in the dossier's currency, paying document `prefix`
    // <number> when given, its reserved code filled; `ticked` puts it in the remittance. Its
    // position.
    static int32_t Today(uint8_t side, const char* code, const char* mode, double amount,
                         bool ticked, const char* prefix = "", int32_t number = 0) {
        CPaiement payments;
        payments.InitBuffer();
        Paiement p = payments.Rec();
        p.SetCote(side);
        p.SetCodeTiers(code);
        p.SetCodeModeRegl(mode);
        EDate today;
        today.Today();
        p.SetDatePaiement(today);
        p.SetMontant(amount);
        p.SetMontantDevise(amount);
        p.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        p.SetCodeDeviseRef(AppTables::Get().DeviseDossier().c_str());
        p.SetPrefixe(prefix);
        p.SetNumero(number);
        p.SetCoche(ticked ? 1 : 0);
        std::memcpy(p.Data() + kTransferCodeOffset, "ABCD", 4);
        payments.SetNextNumLigne(false);
        const int32_t pos = payments.Insert();
        EXPECT_GE(pos, 0);
        return pos;
    }
    // The payment at `pos` assigned to invoice FC <number> of its customer.
    static void Settles(int32_t pos, int32_t number) {
        CPaiement payments;
        const Paiement p = Stored(payments, pos);
        CGEcheance dueDates;
        ASSERT_GE(dueDates.RePos(WriteDueDate({23, std::string(p.CodeTiers()).c_str(), number,
                                               EDate(1, 12, 2026), p.Montant()})),
                  0);
        CEchLink links;
        ASSERT_GE(links.InsertLien(0, payments.GetBuffer(), dueDates.GetBuffer(), true), 0);
    }
    // The payment at `pos` as it is now on file.
    static Paiement Stored(CPaiement& payments, int32_t pos) {
        EXPECT_GE(payments.RePos(pos), 0);
        return payments.Rec();
    }
    static sNumeroPiece NextNumber(int counter) {
        CSociete company;
        sNumeroPiece next{};
        EXPECT_GE(company.ReadSociete(nullptr), 0);
        EXPECT_TRUE(company.GetNextNumPiece(nullptr, counter, &next, false));
        return next;
    }
    template <class View> View* OpenWindow(UINT command) {
        m_app->GetMainFrame()->OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
        Pump();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<View*>(child->GetActiveView()) : nullptr;
    }
    // Sends `command` to the window; its slip's dialog `dialog`, once `act` has worked it, sends
    // the slip to the PDF titled `title`, whose text is returned. `asked`, when given, is what
    // the one question answered yes before the dialog names.
    std::string Slip(CWnd& view, UINT command, UINT dialog, const std::string& title,
                     std::function<void(CWnd&)> act = nullptr, const std::string& asked = {}) {
        std::filesystem::remove(m_folder / (title + ".pdf"));
        if (!asked.empty())
            m_boxes.answer = kResultYes;
        tx::ui::ModalScript script;
        script
            .ExpectDialog(dialog,
                          [act](CWnd& shown) {
                              Pump();
                              if (act)
                                  act(shown);
                              DropMenu(shown, tx::print::IDC_PREVIEW);
                              return IDCANCEL;
                          })
            .ExpectMenu(tx::print::IDC_PDF);
        view.SendMessage(WM_COMMAND, command);
        EXPECT_EQ(script.Verify(), "");
        if (!asked.empty()) {
            EXPECT_EQ(m_boxes.shown.size(), 1u);
            EXPECT_NE(m_boxes.lastContent.find(asked), std::string::npos) << m_boxes.lastContent;
            m_boxes.shown.clear();
            m_boxes.answer = kResultOk;
        }
        return Pdf(title);
    }
    // The lines of the slip's title that show remittance `number`.
    static size_t NumberLines(const std::string& pdf, const sNumeroPiece& number) {
        return LinesWith(pdf,
                         {"Bordereau de", std::string(number.prefixe, strnlen(number.prefixe, 4)),
                          " " + std::to_string(number.numero)});
    }
};

// The bank slip's receipts: Dupont's cheque of invoice FC 61007, Martin's cheque assigned to
// two invoices, Dupont's transfer, all ticked; Martin's cheque left out of the remittance.
class BankSlipTest : public RemittanceSlipTest {
protected:
    void SetUp() override {
        RemittanceSlipTest::SetUp();
        m_cheque = Today(0, "DUPONT", "CHQ", 100.00, true, "FC", 61007);
        m_assigned = Today(0, "MARTIN", "CHQ", 50.50, true);
        Settles(m_assigned, 61011);
        Settles(m_assigned, 61012);
        m_transfer = Today(0, "DUPONT", "VIR", 20.00, true);
        m_left = Today(0, "MARTIN", "CHQ", 7.77, false);
        Today(2, "FRN", "VIR", 999.99, true); // a supplier's payment: never on the bank slip
    }
    int32_t m_cheque = -1, m_assigned = -1, m_transfer = -1, m_left = -1;
};

TEST_F(BankSlipTest, PrintedAloneTheSlipShowsTheNextNumberAndRecordsNothing) {
    const sNumeroPiece next = NextNumber(kBankCounter);
    auto* view = OpenWindow<CRemiseBqView>(kRemiseEnBanque);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetGrille().GetRowCount(), 4);
    // Twice the same number: printing does not move the counter.
    for (const char* copies : {"0", "2"}) {
        SCOPED_TRACE(copies);
        const std::string pdf =
            Slip(*view, CRemiseBqView::kImprimer, kBankSlipDialog, kBankSlip,
                 [copies](CWnd& dialog) { dialog.SetDlgItemText(25289, copies); });
        EXPECT_EQ(NumberLines(pdf, next), 1u) << pdf;
        EXPECT_EQ(LinesWith(pdf, {"Banque : BQ1"}), 1u);
        EXPECT_EQ(
            LinesWith(pdf, {"DUPONT", "Boulangerie Dupont", "CHQ", "FC", "61007", Amount(100.00)}),
            1u);
        // The document of its last due date.
        EXPECT_EQ(LinesWith(pdf, {"MARTIN", "Epicerie Martin", "CHQ", "61012", Amount(50.50)}), 1u);
        EXPECT_EQ(Count(pdf, "61011"), 0u);
        EXPECT_EQ(LinesWith(pdf, {"DUPONT", "VIR", Amount(20.00)}), 1u);
        EXPECT_EQ(LinesWith(pdf, {"Total de la remise", Amount(170.50)}), 1u);
        EXPECT_EQ(LinesWith(pdf, {"CHQ", "2 paiement(s)", Amount(150.50)}), 1u);
        EXPECT_EQ(LinesWith(pdf, {"VIR", "1 paiement(s)", Amount(20.00)}), 1u);
        EXPECT_EQ(LinesWith(pdf, {"Total des modes", Amount(170.50)}), 1u);
        EXPECT_EQ(Count(pdf, Amount(7.77)), 0u);
        EXPECT_EQ(Count(pdf, Amount(999.99)), 0u);
    }
    EXPECT_EQ(NextNumber(kBankCounter).numero, next.numero);
    CPaiement payments;
    for (const int32_t pos : {m_cheque, m_assigned, m_transfer}) {
        const Paiement p = Stored(payments, pos);
        EXPECT_EQ(p.RemisEnBanque(), 0);
        EXPECT_EQ(p.NumeroPaiement(), 0);
        EXPECT_EQ(p.CodeBanqueRemise(), "");
        EXPECT_EQ(std::memcmp(p.Data() + kTransferCodeOffset, "ABCD", 4), 0);
    }
    EXPECT_EQ(view->GetGrille().GetRowCount(), 4);
    EXPECT_EQ(view->GetTotaux().devise, ECurrency("170.50"));
}

TEST_F(BankSlipTest, TheValidationsSlipRecordsEachPrintedPaymentUnderTheReservedNumber) {
    const sNumeroPiece next = NextNumber(kBankCounter);
    auto* view = OpenWindow<CRemiseBqView>(kRemiseEnBanque);
    ASSERT_NE(view, nullptr);
    view->SetDlgItemText(CRemiseBqView::kLibelle, "Remise du matin");
    // Kind "Tous" and no method: no bank file, the slip alone validates once the user accepts
    // that the transfer goes without its file.
    const std::string pdf = Slip(*view, CRemiseBqView::kValider, kBankSlipDialog, kBankSlip,
                                 nullptr, "DUPONT   VIR   ");
    EXPECT_EQ(NumberLines(pdf, next), 1u) << pdf;
    EXPECT_EQ(LinesWith(pdf, {"Total de la remise", Amount(170.50)}), 1u);

    EDate today;
    today.Today();
    CPaiement payments;
    for (const int32_t pos : {m_cheque, m_assigned, m_transfer}) {
        const Paiement p = Stored(payments, pos);
        SCOPED_TRACE(std::string(p.CodeTiers()) + " " + std::to_string(p.Montant()));
        EXPECT_EQ(p.RemisEnBanque(), 1);
        EXPECT_EQ(p.PrefixePaiement(),
                  std::string(next.prefixe, strnlen(next.prefixe, sizeof next.prefixe)));
        EXPECT_EQ(p.NumeroPaiement(), next.numero);
        EXPECT_EQ(EDate(p.Date2()), today);
        EXPECT_EQ(p.Libelle(), "Remise du matin");
        EXPECT_EQ(p.CodeBanqueRemise(), "BQ1");
        const unsigned char empty[4] = {};
        EXPECT_EQ(std::memcmp(p.Data() + kTransferCodeOffset, empty, 4), 0);
    }
    // The document printed for the assigned cheque is not written into it.
    EXPECT_EQ(Stored(payments, m_assigned).Numero(), 0);
    EXPECT_EQ(Stored(payments, m_left).RemisEnBanque(), 0);
    // The recorded payments left the window, which shows the following number.
    EXPECT_EQ(NextNumber(kBankCounter).numero, next.numero + 1);
    EXPECT_EQ(view->GetGrille().GetRowCount(), 1);
    EXPECT_EQ(view->GetTotaux().absolu, ECurrency());
    EXPECT_EQ(view->GetDlgItemText(CRemiseBqView::kNumero), std::to_string(next.numero + 1));
    EXPECT_FALSE(view->ValidationEnCours());
}

TEST_F(BankSlipTest, CancellingTheValidationsSlipRecordsNothing) {
    const sNumeroPiece next = NextNumber(kBankCounter);
    auto* view = OpenWindow<CRemiseBqView>(kRemiseEnBanque);
    ASSERT_NE(view, nullptr);
    tx::ui::ModalScript script;
    script.ExpectDialog(kBankSlipDialog, IDCANCEL);
    // The transfer ticked goes without its file, as the user accepts.
    m_boxes.answer = kResultYes;
    view->SendMessage(WM_COMMAND, CRemiseBqView::kEnregistrer);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_FALSE(view->ValidationEnCours());
    EXPECT_EQ(NextNumber(kBankCounter).numero, next.numero);
    CPaiement payments;
    EXPECT_EQ(Stored(payments, m_cheque).RemisEnBanque(), 0);
    EXPECT_EQ(view->GetGrille().GetRowCount(), 4);
}

// The disbursement window's sheet: "Impression" shows the next number of the transfers'
// counter twice without recording; "Enregistrer" cancelled records nothing, confirmed records
// the ticked supplier payment only.
TEST_F(RemittanceSlipTest, DisbursementSheetPrintsThenRecordsTheTickedSupplierPayments) {
    const int32_t paid = Today(2, "FRN", "VIR", 500.00, true, "FF", 82001);
    const int32_t waiting = Today(2, "MOULIN", "CHQ", 250.25, false);
    Today(0, "DUPONT", "CHQ", 44.44, true); // a customer's receipt: never disbursed
    const sNumeroPiece next = NextNumber(kDisbursementCounter);
    auto* view = OpenWindow<CRemiseVirementView>(kDecaissements);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetGrille().GetRowCount(), 2);

    for (int print = 0; print < 2; ++print) {
        const std::string pdf =
            Slip(*view, CRemiseBqView::kImpression, kDisbursementSlipDialog, kDisbursementSlip);
        EXPECT_EQ(NumberLines(pdf, next), 1u) << pdf;
        EXPECT_EQ(
            LinesWith(pdf, {"FRN", "Minoterie Blanche", "VIR", "FF", "82001", Amount(500.00)}), 1u);
        EXPECT_EQ(LinesWith(pdf, {"VIR", "1 paiement(s)", Amount(500.00)}), 1u);
        EXPECT_EQ(Count(pdf, Amount(500.00)), 4u); // line, total, method, methods' total
        EXPECT_EQ(Count(pdf, Amount(250.25)), 0u);
        EXPECT_EQ(Count(pdf, Amount(44.44)), 0u);
    }
    EXPECT_EQ(NextNumber(kDisbursementCounter).numero, next.numero);

    tx::ui::ModalScript cancelled;
    cancelled.ExpectDialog(kDisbursementSlipDialog, IDCANCEL);
    m_boxes.answer = kResultYes;
    view->SendMessage(WM_COMMAND, CRemiseBqView::kEnregistrer);
    EXPECT_EQ(cancelled.Verify(), "");
    // Recorded with the kind "Tous", the transfer is named as going without its file.
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.lastContent.find("FRN   VIR   "), std::string::npos) << m_boxes.lastContent;
    m_boxes.shown.clear();
    CPaiement payments;
    EXPECT_EQ(Stored(payments, paid).RemisEnBanque(), 0);
    EXPECT_EQ(NextNumber(kDisbursementCounter).numero, next.numero);

    Slip(*view, CRemiseBqView::kEnregistrer, kDisbursementSlipDialog, kDisbursementSlip, nullptr,
         "FRN   VIR   ");
    const Paiement p = Stored(payments, paid);
    EXPECT_EQ(p.RemisEnBanque(), 1);
    EXPECT_EQ(p.NumeroPaiement(), next.numero);
    EXPECT_EQ(p.CodeBanqueRemise(), "BQ1");
    EXPECT_EQ(Stored(payments, waiting).RemisEnBanque(), 0);
    EXPECT_EQ(NextNumber(kDisbursementCounter).numero, next.numero + 1);
    EXPECT_EQ(view->GetGrille().GetRowCount(), 1);
}

// "&Imprimer une lettre-chèque" with the cheques listed: one letter per ticked cheque, under the
// next disbursement number and the window's bank and label; nothing is recorded.
TEST_F(RemittanceSlipTest, DisbursementChequeLettersShowTheRemittanceBeingPrepared) {
    Today(2, "FRN", "CHQ", 1234.56, true);
    Today(2, "MOULIN", "CHQ", 300.00, true);
    Today(2, "FRN", "CHQ", 77.00, false);
    Today(2, "FRN", "VIR", 500.00, true); // not a cheque: no letter
    const sNumeroPiece next = NextNumber(kDisbursementCounter);
    auto* view = OpenWindow<CRemiseVirementView>(kDecaissements);
    ASSERT_NE(view, nullptr);
    auto* kinds = dynamic_cast<CComboBox*>(view->GetDlgItem(CRemiseBqView::kType));
    ASSERT_NE(kinds, nullptr);
    for (int i = 0; i < kinds->GetCount(); ++i)
        if (int(kinds->GetItemData(i)) == CModeRegl::kCheque)
            kinds->SetCurSel(i);
    view->SendMessage(WM_COMMAND, WPARAM((UINT(CBN_SELCHANGE) << 16) | CRemiseBqView::kType),
                      LPARAM(kinds));
    ASSERT_EQ(view->GetGrille().GetRowCount(), 3);
    view->SetDlgItemText(CRemiseBqView::kLibelle, "Fournitures de mars");

    const std::string pdf =
        Slip(*view, CRemiseVirementView::kBoutonLettreCheque, 4383, "Aperçu des lettres-chèques");
    EXPECT_EQ(Count(pdf, "Veuillez trouver"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, "Fournitures de mars"), 2u);
    // The number and the date the remittance will take, on the cheque's line.
    EXPECT_EQ(LinesWith(pdf, {" " + std::to_string(next.numero) + " ", "Le "}), 2u) << pdf;
    EXPECT_EQ(Count(pdf, "*1234.56"), 1u);
    EXPECT_EQ(Count(pdf, "*300.00"), 1u);
    EXPECT_EQ(Count(pdf, "*77.00"), 0u);
    EXPECT_EQ(Count(pdf, "*500.00"), 0u);
    EXPECT_EQ(NextNumber(kDisbursementCounter).numero, next.numero);
    CPaiement payments;
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        EXPECT_EQ(payments.Rec().RemisEnBanque(), 0);
        EXPECT_EQ(payments.Rec().NumeroPaiement(), 0);
    }
}

} // namespace
