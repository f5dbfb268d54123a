// The generation of payments from the invoices' due dates through the program's start on the
// demonstration dossier ("Générer les Prélèvements/Virements des factures échues..."): the
// wizard's choices keep the due dates of the period, currency, parties and payment-method kind
// that are still open; the validation dialog lists them and counts what is ticked; OK makes
// one payment per ticked line, assigned to its due date, with its party's bank account (and a
// customer's mandate), added to the party's running total; the remittance windows are offered.
#include "core/BankIdentifiers.h"
#include "payments/GenererReglements.h"
#include "payments/RemiseBqView.h"
#include "payments/ValiderRegDlg.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPayments.h"
#include "tables/base/AppTables.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/DemoAppTest.h"
#include "users/UserLogin.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

using tx::ui::ModalScript;

// The menu command that each test runs to start the wizard, through RunWizard.
constexpr unsigned kGenererCommand = 20495;
constexpr const char* kCustomerIban = "FR1420041010050500013M02606";
constexpr const char* kSupplierIban = "FR7630006000011234567890189";

// One due date to insert, written as an aggregate whose trailing fields may be left out: {0,
// "C0001", "PRLV", 100.00} is a customer's, due today, unpaid, in the dossier's currency. In these
// tests cote is 0 for a customer and 2 for a supplier.
struct DueDate {
    uint8_t cote;
    const char* tiers;
    const char* mode;
    double montant;
    int jours = 0;                // from today
    // Equal to montant, it makes the due date settled, as with 60.00 paid of 60.00.
    double regle = 0;             // already paid
    const char* devise = nullptr; // the dossier's when null
};

// Gives every test a started program with three payment methods, one customer and one supplier
// whose bank accounts are known. Helpers insert due dates, drive the wizard and read the tables
// back, so a test compares what is stored with what was ticked.
class PaymentGenerationTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallPayments(*m_app); }
    // The base set-up runs first, as the records changed below come from the dossier it provides.
    // A failed ASSERT here also keeps the test body from running on incomplete data.
    void SetUp() override {
        DemoAppTest::SetUp();
        CModeRegl modes;
        for (auto [code, kind] : {std::pair{"PRLV", CModeRegl::kPrelevement},
                                  {"CHQ", CModeRegl::kCheque},
                                  {"VIR", CModeRegl::kVirement}}) {
            // Each method starts from a fresh buffer, so nothing of the one inserted before is
            // carried over.
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
        CClient clients;
        const auto cle = tx::parties::CodeKey("C0001");
        ASSERT_GE(clients.GetEqual(0, cle.data(), int(cle.size())), 0);
        // Rec() is a view on the table's buffer: what is set through c is what Update() writes.
        auto c = clients.Rec();
        EIBAN iban;
        iban.SetIBAN(kCustomerIban);
        // The IBAN sits directly behind the BIC in the bank block, hence the offset of
        // sizeof(EBIC). The raw bytes are copied, and Iban() reads a payment's account back in the
        // same way.
        std::memcpy(c.BanqueBIC(0) + sizeof(EBIC), &iban, sizeof iban);
        c.SetBanqueNom(0, "CREDIT AGRICOLE");
        // The mandate goes on account 0, the one given the IBAN, and the first test expects to
        // find it on the payment.
        c.SetMandatRUM(0, "RUM-1");
        c.SetMandatSequence(0, 2);
        ASSERT_GE(clients.Update(), 0);
        CFourn fournisseurs;
        // The temporary key lives until the end of the full expression, so its data() stays valid
        // during the lookup.
        ASSERT_GE(fournisseurs.GetEqual(0, tx::parties::CodeKey("F0001").data(), 11), 0);
        EIBAN compte;
        compte.SetIBAN(kSupplierIban);
        std::memcpy(fournisseurs.Rec().BIC() + sizeof(EBIC), &compte, sizeof compte);
        ASSERT_GE(fournisseurs.Update(), 0);
    }

    // Inserts an invoice's due date and returns its position, which Regle() later takes to see
    // whether it was paid.
    int32_t Echeance(const DueDate& d) {
        CGEcheance e;
        e.InitBuffer();
        auto r = e.Rec();
        r.SetTypePiece(d.cote == 0 ? 23 : 12);
        r.SetPrefixe("FT");
        // A new number for each call keeps due dates of the same type and prefix on separate
        // documents.
        r.SetNumero(++m_numero);
        r.SetCote(d.cote);
        r.SetCodeTiers(d.tiers);
        r.SetCodeModeRegl(d.mode);
        r.SetMontant(d.montant);
        r.SetMontantDevise(d.montant);
        r.SetRegle(d.regle);
        EDate date;
        date.Today();
        // Dates are relative to today because the tests leave the wizard's period as it comes: 0
        // falls inside it, while 1 and -1 fall just outside.
        date.AddDays(d.jours);
        r.SetDateEcheance(date);
        // The currency is held in a local so that the pointer given to both setters below stays
        // valid.
        const Chaine devise = d.devise ? Chaine(d.devise) : AppTables::Get().DeviseDossier();
        r.SetDeviseReglement(devise.c_str());
        r.SetCodeDevise(devise.c_str());
        // Takes the document type from the record, so it has to come after SetTypePiece and before
        // Insert.
        e.SetNextNumLigne(r.TypePiece(), false);
        const int32_t pos = e.Insert();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_GE(pos, 0);
        return pos;
    }

    static UINT Active(CWizGenererRegl& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // An ASSERT failing here leaves only Click, not the calling test. A disabled button ignores
    // click(), so the effect has to be checked by the caller.
    static void Click(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
    }
    // Through every page to Finish, on the side chosen; `kind` chosen on the methods' page
    // (none: as it comes).
    static int Traverse(CWizGenererRegl& sheet, bool fournisseurs, std::optional<int> kind,
                        const char* commentaire) {
        // The customers' side is the one selected at the start, so only the suppliers' needs a
        // click.
        if (fournisseurs)
            Click(sheet.m_page1, CWizGenererRegl1::kFournisseurs);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        // The second page depends on the side, 4633 for suppliers and 4630 for customers; both
        // paths then meet on 4634 and end on 4631. Checking each page shows that Next really moved
        // on.
        EXPECT_EQ(Active(sheet), fournisseurs ? 4633u : 4630u);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4634u);
        if (kind) {
            auto* combo =
                dynamic_cast<CComboBox*>(sheet.m_page5.GetDlgItem(CWizGenererRegl5::kType));
            // The kind is looked up by item data, not by row, so the order of the list does not
            // matter. A kind that isn't listed leaves the selection as it was.
            for (int i = 0; combo && i < combo->GetCount(); ++i)
                if (int(combo->GetItemData(i)) == *kind)
                    combo->SetCurSel(i);
        }
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), 4631u);
        sheet.m_page3.SetDlgItemText(CWizGenererRegl3::kCommentaire, commentaire);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        // Becomes the wizard's result when the script's handler returns it.
        return int(ID_WIZFINISH);
    }
    // The wizard run by the menu command: `act` works it, `after` scripts what follows.
    std::string RunWizard(std::function<int(CWizGenererRegl&)> act,
                          std::function<void(ModalScript&)> after) {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kGenererReglTitre,
                            [&](CWnd& w) { return act(dynamic_cast<CWizGenererRegl&>(w)); });
        // All expectations have to be queued before the command runs, since the dialogs are
        // answered from the script while it executes.
        after(script);
        Run(kGenererCommand);
        return script.Verify();
    }

    // The payments of a party: amount -> payment.
    static std::map<double, std::vector<unsigned char>> Payments(uint8_t cote, const char* tiers) {
        // Keyed by amount, so two payments of equal amount would count as one: give a party's due
        // dates distinct amounts when the size is checked.
        std::map<double, std::vector<unsigned char>> found;
        CPaiement paiements;
        // A negative position ends the scan.
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
            const auto p = paiements.Rec();
            if (p.Cote() == cote && std::string(p.CodeTiers()) == tiers)
                found[p.Montant()].assign(p.Data(), p.Data() + tx::rec::Paiement::kStoredLength);
        }
        return found;
    }
    // Gives the amount paid once the due date carries assignment number 1, otherwise -1. That
    // keeps an unassigned due date apart from one assigned with 0 paid.
    static double Regle(int32_t pos) {
        CGEcheance e;
        EXPECT_GE(e.RePos(pos), 0);
        return e.Rec().NumLettrage() == 1 ? e.Rec().Regle() : -1;
    }
    // Opens the table anew on each call, so a value taken before the wizard and one taken after it
    // can be compared.
    static double TotalRegleClient(const char* code) {
        CClient clients;
        EXPECT_GE(clients.GetEqual(0, tx::parties::CodeKey(code).data(), 11), 0);
        return clients.Rec().TotalRegle();
    }
    static std::string Iban(const tx::rec::Paiement& p) {
        EIBAN iban;
        std::memcpy(&iban, p.IBAN(), sizeof iban);
        return std::string(IBANText(iban).c_str());
    }

    // Starts again at 0 for each test, as every test gets its own fixture object; the first
    // document is number 1.
    int32_t m_numero = 0;
};

TEST_F(PaymentGenerationTest, TickedDirectDebitsOfThePeriodBecomePaymentsAssignedToTheirDueDates) {
    const int32_t e100 = Echeance({0, "C0001", "PRLV", 100.00});
    const int32_t e50 = Echeance({0, "C0002", "PRLV", 50.00});
    const int32_t e20 = Echeance({0, "C0002", "PRLV", 20.00});
    // Not candidates (the period is today): another kind, tomorrow, yesterday, settled, another
    // currency, a supplier's.
    Echeance({0, "C0001", "CHQ", 30.00});
    Echeance({0, "C0001", "PRLV", 40.00, 1});
    Echeance({0, "C0001", "PRLV", 45.00, -1});
    Echeance({0, "C0001", "PRLV", 60.00, 0, 60.00});
    Echeance({0, "C0001", "PRLV", 70.00, 0, 0, "USD"});
    Echeance({2, "F0001", "PRLV", 80.00});
    // Taken before the run because the demonstration customer may already have a total; only the
    // increase is checked.
    const double avant = TotalRegleClient("C0001");
    std::vector<std::string> listes;
    std::string caption;
    EXPECT_EQ(RunWizard(
                  [](CWizGenererRegl& sheet) {
                      return Traverse(sheet, false, std::nullopt, "Auto PRLV");
                  },
                  [&](ModalScript& s) {
                      s.ExpectDialog(
                           CValiderRegDlg::IDD,
                           [&](CWnd& w) {
                               auto& dlg = dynamic_cast<CValiderRegDlg&>(w);
                               caption = w.GetWindowText().c_str();
                               EGrid& grid = dlg.Grid();
                               // The amounts are only collected here; they are sorted before being
                               // compared, so the test does not depend on the grid's order.
                               for (int row = 0; row < grid.GetRowCount(); ++row)
                                   listes.emplace_back(grid.GetCellText(row, 50509).c_str());
                               // SendMessage returns once the command is handled, so the count and
                               // total can be read at once: 100 + 50 + 20 = 170.
                               dlg.SendMessage(WM_COMMAND, CValiderRegDlg::kToutPointer);
                               EXPECT_EQ(dlg.Nombre(), 3);
                               EXPECT_DOUBLE_EQ(dlg.Total(), 170.00);
                               EXPECT_EQ(dlg.GetDlgItemText(CValiderRegDlg::kTotal), "170,00");
                               // The 20,00 one is left for later.
                               for (int row = 0; row < grid.GetRowCount(); ++row)
                                   if (grid.GetCellText(row, 50509) == "20,00") {
                                       // The cell is set on the focused line, so the focus moves
                                       // first; SaveCurrent then commits the line. Unticking 20,00
                                       // brings 3 lines and 170 down to 2 and 150.
                                       grid.SetFocusLine(row);
                                       grid.SetCellText(3888, "0");
                                       grid.SaveCurrent();
                                   }
                               EXPECT_EQ(dlg.Nombre(), 2);
                               EXPECT_DOUBLE_EQ(dlg.Total(), 150.00);
                               return IDOK;
                           })
                          .ExpectMessageBox(IDYES, "Confirmez-vous")
                          .ExpectMessageBox(IDNO, "2 ligne(s) de paiement");
                  }),
              "");
    // Sorted as text, which puts "100,00" before "20,00".
    std::sort(listes.begin(), listes.end());
    EXPECT_EQ(listes, (std::vector<std::string>{"100,00", "20,00", "50,00"}));
    EXPECT_NE(caption.find(" (Pr"), std::string::npos) << caption;

    const auto c1 = Payments(0, "C0001");
    // Fatal, because at(100.00) below throws if that payment is missing.
    ASSERT_EQ(c1.size(), 1u);
    // The record class takes a non-const pointer, though it is only read here. It views the bytes
    // held by c1, which must outlive it.
    const tx::rec::Paiement p(const_cast<unsigned char*>(c1.at(100.00).data()));
    EXPECT_EQ(p.NumLettrage(), 1);
    // The payment does not take over the invoice's type (23) or number; the link to the due date
    // is the assignment number.
    EXPECT_EQ(p.TypePiece(), 0);
    EXPECT_EQ(p.Numero(), 0);
    EXPECT_EQ(std::string(p.CodeModeRegl()), "PRLV");
    EXPECT_EQ(std::string(p.Texte()), "Auto PRLV");
    EXPECT_EQ(Iban(p), IBANText([] {
                           EIBAN i;
                           i.SetIBAN(kCustomerIban);
                           return i;
                       }())
                           .c_str());
    EXPECT_EQ(std::string(p.MandatRUM()), "RUM-1");
    // C0002 had two due dates listed, but only the ticked 50,00 became a payment.
    EXPECT_EQ(Payments(0, "C0002").size(), 1u);
    EXPECT_DOUBLE_EQ(Regle(e100), 100.00);
    EXPECT_DOUBLE_EQ(Regle(e50), 50.00);
    EXPECT_DOUBLE_EQ(Regle(e20), -1);
    EXPECT_DOUBLE_EQ(TotalRegleClient("C0001"), avant + 100.00);

    // The choices are kept for the remittance window.
    const ERegKey cle(kRegAppUser, "G\xE9n\xE9rer R\xE8glements/Client");
    EXPECT_EQ(ERegValue(cle, "Type Mode de r\xE8glement").Get(0), 2);
    EXPECT_EQ(ERegValue(cle, "Devise").Get(""), AppTables::Get().DeviseDossier());
}

TEST_F(PaymentGenerationTest, SupplierTransfersTakeTheSuppliersAccountAndOfferTheDisbursement) {
    // The methods' page is left as it comes, and on this side that selects transfers: the cheque
    // below must not be listed.
    const int32_t e = Echeance({2, "F0001", "VIR", 750.25});
    Echeance({2, "F0001", "CHQ", 99.00});
    EXPECT_EQ(RunWizard([](CWizGenererRegl& sheet) { return Traverse(sheet, true, {}, ""); },
                        [&](ModalScript& s) {
                            s.ExpectDialog(CValiderRegDlg::IDD,
                                           [&](CWnd& w) {
                                               auto& dlg = dynamic_cast<CValiderRegDlg&>(w);
                                               EXPECT_EQ(dlg.Grid().GetRowCount(), 1);
                                               // Without bank columns: kind 8.
                                               EXPECT_FALSE(dlg.Grid().HasCol(23697));
                                               dlg.SendMessage(WM_COMMAND,
                                                               CValiderRegDlg::kToutPointer);
                                               return IDOK;
                                           })
                                .ExpectMessageBox(IDYES, "Confirmez-vous")
                                .ExpectMessageBox(IDYES, "Voulez-vous effectuer un d");
                        }),
              "");
    const auto payments = Payments(2, "F0001");
    // Fatal, because begin() is dereferenced next.
    ASSERT_EQ(payments.size(), 1u);
    const tx::rec::Paiement p(const_cast<unsigned char*>(payments.begin()->second.data()));
    EXPECT_DOUBLE_EQ(p.Montant(), 750.25);
    EXPECT_TRUE(std::string(p.MandatRUM()).empty());
    EXPECT_FALSE(Iban(p).empty());
    EXPECT_DOUBLE_EQ(Regle(e), 750.25);
    // Yes opened the disbursement window on the transfers just made, and the choices left for it
    // are read once.
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    // Without an active child the view stays null, so the ASSERT reports it instead of the test
    // crashing.
    auto* view = child ? dynamic_cast<CRemiseVirementView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRemise().type, CModeRegl::kVirement);
    EXPECT_EQ(view->GetRemise().devise, std::string(AppTables::Get().DeviseDossier().c_str()));
    EXPECT_EQ(view->GetGrille().GetRowCount(), 1);
    EXPECT_FALSE(ERegValue(ERegKey(kRegAppUser, "G\xE9n\xE9rer R\xE8glements/Fourn"),
                           "Type Mode de r\xE8glement")
                     .Exists());
}

TEST_F(PaymentGenerationTest, NothingToPaySaysSoAndCancelOrNoTickWritesNothing) {
    // No due date in the period.
    EXPECT_EQ(RunWizard([](CWizGenererRegl& sheet) { return Traverse(sheet, false, {}, ""); },
                        [](ModalScript& s) { s.ExpectMessageBox(IDOK, "Aucune "); }),
              "");
    // Added only after the first run, which needed an empty period to get the message instead of
    // the validation dialog.
    const int32_t e = Echeance({0, "C0001", "CHQ", 10.00});
    // Every kind: the cheque is listed; OK without a tick stays, Cancel leaves it unpaid.
    EXPECT_EQ(RunWizard(
                  [](CWizGenererRegl& sheet) {
                      // Every kind has to be asked for, as the wizard's initial choice would leave
                      // the cheque out.
                      return Traverse(sheet, false, CWizGenererRegl::kTousTypes, "");
                  },
                  [](ModalScript& s) {
                      s.ExpectDialog(CValiderRegDlg::IDD, [](CWnd& w) {
                          auto& dlg = dynamic_cast<CValiderRegDlg&>(w);
                          // With every kind chosen the caption names none in brackets, unlike the
                          // direct debits' caption.
                          EXPECT_EQ(std::string(dlg.GetWindowText().c_str()).find('('),
                                    std::string::npos);
                          EXPECT_EQ(std::string(dlg.NomDisposition().c_str()).back(), '1');
                          EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
                          dlg.SendMessage(WM_COMMAND, CValiderRegDlg::kToutPointer);
                          dlg.SendMessage(WM_COMMAND, CValiderRegDlg::kToutDepointer);
                          EXPECT_EQ(dlg.Nombre(), 0);
                          // The command is sent directly although the button is disabled, to check
                          // that the handler refuses too. A modal result of -1 means the dialog is
                          // still open.
                          dlg.SendMessage(WM_COMMAND, IDOK);
                          EXPECT_EQ(dlg.GetModalResult(), -1);
                          return IDCANCEL;
                      });
                  }),
              "");
    EXPECT_TRUE(Payments(0, "C0001").empty());
    EXPECT_DOUBLE_EQ(Regle(e), -1);
}

// With command 31 denied, the customers' side is disabled and Next stays off until the suppliers'
// side is chosen.
TEST_F(PaymentGenerationTest, EachSideNeedsItsRight) {
    EUserLogin::Instance().SetUser("compta", "secret");
    EUserLogin::Instance().SetCurrentUser("compta");
    EUserLogin::Instance().SetDeniedCommands("compta", "31");
    EXPECT_EQ(RunWizard(
                  [](CWizGenererRegl& sheet) {
                      EXPECT_FALSE(
                          sheet.m_page1.GetDlgItem(CWizGenererRegl1::kClients)->IsWindowEnabled());
                      EXPECT_EQ(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
                      Click(sheet.m_page1, CWizGenererRegl1::kFournisseurs);
                      EXPECT_NE(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
                      return IDCANCEL;
                  },
                  [](ModalScript&) {}),
              "");
    // The login object is shared by the whole process, so the user is reset and removed to keep
    // the denied right out of later tests. The checks above are not fatal to the test, so this
    // point is reached even when one fails.
    EUserLogin::Instance().SetCurrentUser("");
    EUserLogin::Instance().DeleteUser("compta");
}

} // namespace
