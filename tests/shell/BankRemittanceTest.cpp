// The bank remittance through the program's start on the demonstration dossier: "Remise en
// Banque (Clients)" lists the customer receipts not yet remitted, completes their bank account
// and mandate from their customer, and validating a remittance of direct debits writes the SEPA
// file, one block per sequence type, then marks the payments remitted and turns the first
// debits' mandates recurrent; the SEPA files follow the messages' schemas (tests/data/sepa).
// A bank without a valid IBAN, or a debtor without mandate or valid IBAN, is refused and
// nothing is written nor marked, as when the validation is cancelled; a remittance of bills of
// exchange writes the bills' records. Each validation ends with the remittance's slip,
// previewed here, which records the remittance.
#include "core/BankIdentifiers.h"
#include "payments/GridRemiseMsg.h"
#include "payments/ModifRIBDlg.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/RemiseBqView.h"
#include "payments/RemiseDialogs.h"
#include "platform/banking/SepaText.h"
#include "platform/banking/SepaXml.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "platform/xml/XmlDocument.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPayments.h"
#include "shell/app/InstallPrints.h"
#include "tables/base/AppTables.h"
#include "tables/company/CInfos.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/payments/ModelesSepa.h"
#include "tables/reference/CDevises.h"
#include "tests/support/DemoAppTest.h"
#include "tests/support/DossierIdentity.h"
#include "tests/support/XmlSchema.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QTableWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tx::ui::ModalScript;
using tx::xml::XmlElement;

// In the French layout this IBAN is the check digits 14, then bank 20041, branch 01005, account
// 0500013M026 and key 06. The tests of the fixed-width files look for these pieces at their
// columns, so another value here has to be followed there. Ending it in 07 instead of 06, as
// several tests do, makes the checks fail.
constexpr const char* kDebtorIban = "FR1420041010050500013M02606";

// The tests put their bank, accounts and payments straight into the tables, then open the window
// and act on it by the messages and dialogs a user would cause. The results are read back from the
// tables through separate table objects, so that a check sees what was saved and not what the
// window shows.
class BankRemittanceTest : public tx::test::DemoAppTest {
protected:
    // Both installers take the program by reference, so m_app has to exist already when this runs.
    void BeforeStart() override {
        tx::shell::InstallPrints(*m_app);
        tx::shell::InstallPayments(*m_app);
    }
    // The base fixture comes first, since the payment methods are inserted into its dossier. The
    // codes are the ones the tests pass to Paiement, and the kinds are the ones ChoisitType looks
    // for in the "Type :" combo: a payment in "LCR" is listed under kLettreDeChange. "ECA" is the
    // write-off, which the disbursements must leave out.
    void SetUp() override {
        DemoAppTest::SetUp();
        CModeRegl modes;
        // Only the first pair is spelt out: the type of the list is deduced from it and the other
        // braces are converted to that type.
        for (auto [code, kind] : {std::pair{"PRLV", CModeRegl::kPrelevement},
                                  {"LCR", CModeRegl::kLettreDeChange},
                                  {"CHQ", CModeRegl::kCheque},
                                  {"VIR", CModeRegl::kVirement},
                                  {"ECA", CModeRegl::kEcart}}) {
            // One table object inserts all the methods, so its buffer is reset before each of
            // them; otherwise a field set for one method could stay in the next.
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
    }

    // Inserts the bank BQ1. The IBAN is stored without any check, which lets a test store a wrong
    // one; the refusal is expected later, at the validation. OptionsSepa looks this record up by
    // its code, so it has to be called after this one.
    static void Banque(const char* iban) {
        CBanque banques;
        banques.InitBuffer();
        auto b = banques.Rec();
        b.SetCodeBanque("BQ1");
        b.SetNomBanque("BANQUE POPULAIRE");
        b.SetNumEmetteur("123456");
        b.SetICS("FR72ZZZ123456");
        EIBAN compte;
        compte.SetIBAN(iban);
        // The bytes of the EIBAN object are copied over the record from the country field on. This
        // holds only while the object's layout in memory is that of the record's consecutive IBAN
        // fields.
        std::memcpy(b.Data() + tx::rec::Banque::kIBANPaysOffset, &compte, sizeof compte);
        EBIC bic;
        bic.SetBIC("CCBPFRPP");
        std::memcpy(b.BICBanque(), &bic, sizeof bic);
        ASSERT_GE(banques.Insert(), 0);
    }
    // The customer's account `k` (the first by default) and the mandate beside it.
    static void Mandat(const char* code, const char* rum, uint8_t sequence, int k = 0,
                       const char* compte = kDebtorIban, EDate signe = EDate(12, 3, 2024)) {
        // The customer is one of the demonstration dossier's, found by its key in index 0; an
        // unknown code fails the test here. An empty `rum` with the sequence 0 gives the customer
        // an account without a mandate, which is what the tests of transfers and bills need.
        CClient clients;
        const auto cle = tx::parties::CodeKey(code);
        ASSERT_GE(clients.GetEqual(0, cle.data(), int(cle.size())), 0);
        auto c = clients.Rec();
        EIBAN iban;
        iban.SetIBAN(compte);
        // In the account's slot the IBAN follows the BIC directly, hence the offset by the size of
        // an EBIC. The two copies must use the same `k`, or the account would be split between two
        // slots.
        std::memcpy(c.BanqueBIC(k) + sizeof(EBIC), &iban, sizeof iban);
        EBIC bic;
        bic.SetBIC("AGRIFRPP");
        std::memcpy(c.BanqueBIC(k), &bic, sizeof bic);
        c.SetBanqueNom(k, "CREDIT AGRICOLE");
        c.SetMandatRUM(k, rum);
        c.SetMandatDateSignature(k, signe);
        // The sequence decides the block of the SEPA file: 1 gives OOFF, 2 gives FRST and 3 gives
        // RCUR. A value outside these, such as the 5 that one test stores, has the remittance
        // refused.
        c.SetMandatSequence(k, sequence);
        ASSERT_GE(clients.Update(), 0);
    }
    void PaiementsDesPieces();
    // A customer receipt of `montant` by method `mode`, dated `decalage` days from today.
    int32_t Paiement(const char* code, const char* mode, double montant, int decalage = 0,
                     uint8_t cote = 0) {
        // Inserts the payment with neither account nor mandate: listing it in the window copies
        // them from its customer or supplier. `cote` is the payment's side, 0 for a customer's
        // receipt and 2 for a supplier's payment in these tests. The party's code is not looked
        // up, so a test can name a customer that does not exist.
        CPaiement paiements;
        paiements.InitBuffer();
        auto p = paiements.Rec();
        p.SetCote(cote);
        p.SetCodeTiers(code);
        // The counter is raised before use, so the payments of a test are numbered 1, 2, 3 in the
        // order they are entered, and the same number serves as their rank.
        p.SetNumPaiement(++m_numero);
        p.SetOrdre(m_numero);
        p.SetCodeModeRegl(mode);
        EDate date;
        date.Today();
        // The windows open on a period that ends today, so a positive `decalage` keeps the payment
        // out of the list.
        date.AddDays(decalage);
        p.SetDatePaiement(date);
        p.SetMontant(montant);
        // The amount and the amount in currency are equal because both currencies are the
        // dossier's own: no rate comes into the totals.
        p.SetMontantDevise(montant);
        p.SetCodeDeviseRef(AppTables::Get().DeviseDossier().c_str());
        p.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        const int32_t pos = paiements.Insert();
        // An expectation and not an assertion, since GoogleTest's fatal assertions can only be
        // used in functions that return nothing. The position returned is the handle by which the
        // tests find the payment again.
        EXPECT_GE(pos, 0);
        return pos;
    }
    // The payment's account, as the bank account dialog leaves it.
    static void Compte(int32_t pos, const char* iban) {
        // Only the IBAN is changed; the BIC and the mandate keep their values. Called before the
        // window opens, it gives the payment an account that the listing then leaves alone; called
        // afterwards, it replaces the one the listing brought from the customer.
        CPaiement paiements;
        ASSERT_GE(paiements.RePos(pos), 0);
        EIBAN compte;
        compte.SetIBAN(iban);
        std::memcpy(paiements.Rec().IBAN(), &compte, sizeof compte);
        ASSERT_GE(paiements.Update(pos), 0);
    }
    // Reads the sequence of the account 0, the one Mandat fills by default, through a table object
    // of its own, so that the value is the saved one.
    static int SequenceClient(const char* code) {
        CClient clients;
        const auto cle = tx::parties::CodeKey(code);
        EXPECT_GE(clients.GetEqual(0, cle.data(), int(cle.size())), 0);
        return clients.Rec().MandatSequence(0);
    }
    // The record returned stands on the buffer of `paiements`: tests set fields through it and
    // then update the table object to save them. The caller therefore keeps that object alive
    // while using the record, and a second read through the same object changes what the first
    // record shows.
    static tx::rec::Paiement Lu(CPaiement& paiements, int32_t pos) {
        EXPECT_GE(paiements.RePos(pos), 0);
        return paiements.Rec();
    }

    // Returns null when the command leaves no active window, or one whose view is not a `View`, so
    // callers check the result before using it. The default command opens the customers'
    // remittance; 6300 opens the suppliers' disbursements, whose view also passes for a
    // CRemiseBqView.
    template <class View = CRemiseBqView> View* OpenRemittance(unsigned command = 5748) {
        Run(command);
        // The events still waiting are handled before the active window is asked for, so that the
        // opening is finished by then.
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<View*>(child->GetActiveView()) : nullptr;
    }
    // The window listing the payments of kind `kind`, all of them ticked.
    CRemiseBqView* AllTicked(int kind) {
        CRemiseBqView* view = OpenRemittance();
        if (view != nullptr) {
            ChoisitType(*view, kind);
            // The ticking comes after the choice of the kind, because the command ticks the
            // payments listed at that moment. In the other order payments of the other kinds would
            // be ticked too.
            view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
        }
        return view;
    }
    // The "Type :" entry of payment-method kind `kind`, chosen as the user does.
    static void ChoisitType(CRemiseBqView& view, int kind) {
        // The entry is found by the kind kept in its item data, not by its text or its rank. When
        // no entry carries the kind the selection stays as it was, and the row counts checked
        // afterwards show it.
        auto* combo = dynamic_cast<CComboBox*>(view.GetDlgItem(CRemiseBqView::kType));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i)
            if (int(combo->GetItemData(i)) == kind)
                combo->SetCurSel(i);
        // The notification a choice in the list would send: its code in the high word, the
        // control's number in the low word, and the combo itself as the second parameter. This
        // message is what has the view list its payments again.
        view.SendMessage(WM_COMMAND, WPARAM((UINT(CBN_SELCHANGE) << 16) | CRemiseBqView::kType),
                         LPARAM(combo));
    }
    // Makes the answer to the file dialog. The path is captured by value because the answer runs
    // later, inside the validation, when the string passed here may be gone. The cast is to a
    // reference, so a window of another kind throws instead of being taken for the file dialog.
    static std::function<int(CWnd&)> SavesAs(const std::string& path) {
        return [path](CWnd& window) {
            dynamic_cast<CFileDialog&>(window).SetPathName(path);
            return IDOK;
        };
    }
    std::string Fichier(const char* name) const { return (m_folder / name).string(); }
    // Validates the ticked payments of `view` into `path` through the options dialog `dialogue`,
    // a file the message box holding `boite` refuses: the refusal shown; nothing is written.
    static std::string Refus(CRemiseBqView& view, UINT dialogue, const std::string& path,
                             const char* boite) {
        // The steps are scripted in the order the validation takes them: the options, the file's
        // name, then the refusal. The refusal thus comes once the name is known, and a file must
        // still not be left behind. `path` must name a file that does not exist yet, or the check
        // below would fail for a file that was there before.
        ModalScript script;
        script.ExpectDialog(dialogue, IDOK)
            .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path))
            .ExpectMessageBox(IDOK, boite);
        view.SendMessage(WM_COMMAND, CRemiseBqView::kValider);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_FALSE(std::filesystem::exists(path));
        // The refusal is the last window of the script, hence the last text seen. With nothing
        // seen an empty string is returned, on which the caller's search fails normally, where
        // reading the back of an empty list would be undefined.
        return script.Seen().empty() ? std::string() : script.Seen().back();
    }
    static std::string DebitsRefuses(CRemiseBqView& view, const std::string& path) {
        return Refus(view, CPrelevementDlg::IDD, path, "Le fichier n'a pas");
    }
    // The slip that ends a validation of `view`, previewed.
    static void BordereauApercu(ModalScript& script, CRemiseBqView& view) {
        // The suppliers' window ends with a slip dialog of its own, so the number expected depends
        // on the view's real class and not on the type of the reference.
        const UINT dialogue = dynamic_cast<CRemiseVirementView*>(&view) ? 4380 : 4196;
        script.ExpectDialog(dialogue, [](CWnd& dialog) {
            // The preview command is what records the remittance. The IDCANCEL returned afterwards
            // merely closes the dialog; the same answer without this command abandons the
            // remittance, which the test of the cancelled slip relies on.
            dialog.SendMessage(WM_COMMAND, 27252);
            return IDCANCEL;
        });
    }
    // Validates the remittance by `view`'s command `valider`: the bank file's dialog
    // `dialogue` is answered by `act`, the file saved as `name`, the slip previewed; the file
    // read back.
    std::unique_ptr<tx::xml::XmlDocument> Valide(CRemiseBqView& view, UINT valider, UINT dialogue,
                                                 std::function<int(CWnd&)> act, const char* name) {
        // The slip is added to the script after the bank file's two dialogs, since that is the
        // order in which the validation shows them. The result is null when the file is missing or
        // is not XML: the error is reported here, and the caller asserts the pointer before
        // reading the document.
        const std::string path = Fichier(name);
        ModalScript script;
        script.ExpectDialog(dialogue, std::move(act))
            .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path));
        BordereauApercu(script, view);
        view.SendMessage(WM_COMMAND, valider);
        EXPECT_EQ(script.Verify(), "");
        std::string error;
        auto doc = tx::xml::XmlDocument::ParseFile(path, error);
        EXPECT_TRUE(doc) << error;
        return doc;
    }
    // Leaves the options dialog as it opened and accepts it, so a test using it checks the values
    // proposed.
    static int Accepte(CWnd&) { return IDOK; }
    // Validates a remittance of bills of exchange of `view` into `path`; the file's bytes.
    static std::string ValideLettres(CRemiseBqView& view, const std::string& path) {
        // A bill file is fixed-width text and not XML, so its bytes are returned for the caller to
        // cut into records of 160. It is read in binary mode, so that the size counts each byte of
        // the file; a file that cannot be opened gives an empty string.
        ModalScript written;
        written.ExpectDialog(CLCRDlg::IDD, IDOK)
            .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path));
        BordereauApercu(written, view);
        view.SendMessage(WM_COMMAND, CRemiseBqView::kValider);
        EXPECT_EQ(written.Verify(), "");
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    int32_t m_numero = 0;
};

// Follows the first child of each name downwards. The loop does not stop at a missing element, it
// goes on from the absent one, and the end is tested once. The text "<absent>" tells a missing
// element from an empty one, so a test can also check that an element was left out.
std::string TextAt(XmlElement e, std::initializer_list<const char*> path) {
    for (const char* name : path)
        e = e.Child(name);
    return e ? e.Text() : "<absent>";
}

// The sequence 2 of C0001 should give a FRST block, the 3 of C0002 a RCUR block and the 1 of C0003
// an OOFF block. The cheque checks the filter by kind, and the debit dated thirty days ahead
// checks what happens to a payment the remittance does not contain.
TEST_F(BankRemittanceTest, DirectDebitsWrittenByMandateSequenceThenFirstDebitsBecomeRecurrent) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 2);
    Mandat("C0002", "RUM-2", 3);
    Mandat("C0003", "RUM-3", 1);
    const int32_t premier = Paiement("C0001", "PRLV", 100.00);
    const int32_t recurrent = Paiement("C0002", "PRLV", 50.00);
    const int32_t ponctuel = Paiement("C0003", "PRLV", 25.50);
    const int32_t cheque = Paiement("C0004", "CHQ", 80.00);
    // A later debit of the same mandate, still waiting for its first debit.
    const int32_t suivant = Paiement("C0001", "PRLV", 100.00, 30);
    {
        // This debit is outside the period, so the window never lists it and never gives it the
        // customer's account and mandate. They are written by hand here.
        CPaiement paiements;
        auto p = Lu(paiements, suivant);
        EIBAN iban;
        iban.SetIBAN(kDebtorIban);
        std::memcpy(p.IBAN(), &iban, sizeof iban);
        EBIC bic;
        bic.SetBIC("AGRIFRPP");
        std::memcpy(p.BIC(), &bic, sizeof bic);
        // In lower case on purpose for the check at the end: the later debit has to be found as
        // one of the mandate "RUM-1" whatever the case of its reference.
        p.SetMandatRUM("rum-1");
        p.SetMandatDateSignature(EDate(12, 3, 2024));
        p.SetMandatSequence(2);
        ASSERT_GE(paiements.Update(suivant), 0);
    }

    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    // The three debits and the cheque of today; the debit thirty days ahead is not among them.
    EXPECT_EQ(view->GetGrille().GetRowCount(), 4) << "every kind is listed first";
    ChoisitType(*view, CModeRegl::kPrelevement);
    ASSERT_EQ(view->GetGrille().GetRowCount(), 3);
    {
        // Listing the payments gave them their customer's account and mandate.
        CPaiement paiements;
        // Read from the table before any validation: the account and the mandate are saved in the
        // payment by the listing itself. The payment was inserted without them.
        const auto p = Lu(paiements, premier);
        EIBAN iban;
        std::memcpy(&iban, p.IBAN(), sizeof iban);
        EXPECT_TRUE(iban.IsValid());
        EXPECT_EQ(p.MandatRUM(), "RUM-1");
        EXPECT_EQ(p.MandatSequence(), 2);
    }
    view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
    // 100.00 + 50.00 + 25.50. The header's control sum below has to be the same amount.
    EXPECT_EQ(view->GetTotaux().devise, ECurrency("175.50"));

    const auto doc =
        Valide(*view, CRemiseBqView::kValider, CPrelevementDlg::IDD, Accepte, "prelevements.xml");
    ASSERT_TRUE(doc);
    const XmlElement initiation = doc->Root().Child("CstmrDrctDbtInitn");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "CtrlSum"}), "175.50");
    const std::vector<XmlElement> blocks = initiation.Children("PmtInf");
    ASSERT_EQ(blocks.size(), 3u);
    // The blocks follow the order of the sequence numbers 1, 2, 3 and not that of the entry, so
    // the 25.50 entered last comes first.
    const std::pair<const char*, const char*> expected[] = {
        {"OOFF", "25.50"}, {"FRST", "100.00"}, {"RCUR", "50.00"}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(TextAt(blocks[i], {"PmtTpInf", "SeqTp"}), expected[i].first);
        EXPECT_EQ(TextAt(blocks[i], {"NbOfTxs"}), "1");
        EXPECT_EQ(TextAt(blocks[i], {"CtrlSum"}), expected[i].second);
        // The creditor identifier is the bank record's ICS, repeated in each block.
        EXPECT_EQ(TextAt(blocks[i], {"CdtrSchmeId", "Id", "PrvtId", "Othr", "Id"}),
                  "FR72ZZZ123456");
        EXPECT_EQ(TextAt(blocks[i], {"DrctDbtTxInf", "DbtrAcct", "Id", "IBAN"}), kDebtorIban);
    }
    EXPECT_EQ(TextAt(blocks[1], {"DrctDbtTxInf", "DrctDbtTx", "MndtRltdInf", "MndtId"}), "RUM-1");

    // The remitted payments leave the list; the cheque, not of the kind, stays unremitted.
    EXPECT_EQ(view->GetGrille().GetRowCount(), 0);
    // The ticks leave with the remitted payments, so the total returns to nothing and a second
    // validation cannot count them again.
    EXPECT_EQ(view->GetTotaux().absolu, ECurrency());
    CPaiement paiements;
    for (int32_t pos : {premier, recurrent, ponctuel})
        EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 1);
    EXPECT_EQ(Lu(paiements, premier).CodeBanqueRemise(), "BQ1");
    EXPECT_EQ(Lu(paiements, cheque).RemisEnBanque(), 0);
    // The first debit's mandate is now recurrent, on the customer and on every payment of it.
    EXPECT_EQ(Lu(paiements, suivant).MandatSequence(), 3);
    EXPECT_EQ(Lu(paiements, premier).MandatSequence(), 3);
    // Only a first debit moves on: C0001 goes from 2 to 3, C0002 was recurrent already, and the
    // one-off mandate of C0003 stays at 1.
    for (auto [code, sequence] : {std::pair{"C0001", 3}, {"C0002", 3}, {"C0003", 1}})
        EXPECT_EQ(SequenceClient(code), sequence) << code;
}

// The IBAN ends in 188 where the valid one ends in 189, so its check digits no longer agree.
TEST_F(BankRemittanceTest, ABankWithoutValidIbanIsRefusedAndNothingIsWritten) {
    Banque("FR7630006000011234567890188");
    Mandat("C0001", "RUM-1", 2);
    const int32_t pos = Paiement("C0001", "PRLV", 100.00);
    CRemiseBqView* view = AllTicked(CModeRegl::kPrelevement);
    ASSERT_NE(view, nullptr);

    ModalScript script;
    script
        .ExpectDialog(CPrelevementDlg::IDD,
                      [](CWnd& dialog) {
                          // The OK is sent as a message while the dialog is open, so that the
                          // dialog checks itself, shows the refusal and stays. Returning IDCANCEL
                          // then closes it. Returning IDOK would end the dialog instead of showing
                          // that it stays.
                          dialog.SendMessage(WM_COMMAND, IDOK);
                          return IDCANCEL;
                      })
        .ExpectMessageBox(IDOK, "L'IBAN de la banque n'est pas valide !");
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(script.Verify(), "");
    // The view must have left its validating state, and the payment must still be listed, so that
    // the user can correct the bank and start again.
    EXPECT_FALSE(view->ValidationEnCours());
    EXPECT_EQ(view->GetGrille().GetRowCount(), 1);
    CPaiement paiements;
    EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);
    EXPECT_EQ(SequenceClient("C0001"), 2);
}

// The names come from the dossier, so the tests compare with the customer's record and hold no
// name of their own that a change of the demonstration data would make wrong.
Chaine NomClient(const char* code) {
    CClient clients;
    const auto cle = tx::parties::CodeKey(code);
    EXPECT_GE(clients.GetEqual(0, cle.data(), int(cle.size())), 0);
    return Chaine(std::string(clients.Rec().sCliRaisonSoc()).c_str());
}

// The customer's name as the files write it (the bank takes UTF-8 unless told otherwise).
std::string NomSepa(const char* code) {
    // 70 characters is the length the SEPA scheme allows for a party's name. The expected value
    // goes through the program's own conversion, so this checks that the right name is written,
    // not how the conversion treats its letters.
    return tx::banking::SepaText(NomClient(code).c_str(), 70, true);
}

// The dossier's identity record (made when the dossier has none) gets the SIRET `siret`.
void SiretDossier(const char* siret) {
    tx::test::ChangeDossierIdentity(
        [siret](sInfos& identite) { identite.SetText(infos::kSiret, siret); });
}

// Binary, so that the bytes are compared and counted as they are on disk. A file that cannot be
// opened gives an empty string.
std::string Contenu(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The amounts are chosen for their cents: 1234.56 + 0.99 = 1235.55, and the amount under one euro
// must keep its leading zero. The second debtor has a German account, which a SEPA debit accepts
// while the fixed-width files refuse it.
TEST_F(BankRemittanceTest, TwoCustomersDebitsGiveAFileOfTheSchemaToTheCent) {
    Banque("FR7630006000011234567890189");
    SiretDossier("73282932000074");
    Mandat("C0001", "RUM-A-2024", 2, 0, kDebtorIban, EDate(12, 3, 2024));
    Mandat("C0002", "RUM-B-2019", 3, 0, "DE89370400440532013000", EDate(31, 12, 2019));
    const int32_t premier = Paiement("C0001", "PRLV", 1234.56);
    const int32_t recurrent = Paiement("C0002", "PRLV", 0.99);
    CRemiseBqView* view = AllTicked(CModeRegl::kPrelevement);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetGrille().GetRowCount(), 2);

    const auto doc =
        Valide(*view, CRemiseBqView::kValider, CPrelevementDlg::IDD, Accepte, "deux.xml");
    ASSERT_TRUE(doc);
    // The schema checks the order and the form of the elements; the comparisons below check the
    // values, which a valid file could still have wrong.
    EXPECT_EQ(tx::test::SepaSchemaErrors(Contenu(Fichier("deux.xml")), "pain.008.001.02"), "");
    const XmlElement initiation = doc->Root().Child("CstmrDrctDbtInitn");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "NbOfTxs"}), "2");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "CtrlSum"}), "1235.55");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "InitgPty", "Id", "OrgId", "Othr", "Id"}),
              "73282932000074");

    EDate aujourdhui;
    aujourdhui.Today();
    // The options dialog is accepted as it opens, so the collection date asked of the bank is the
    // day it proposes, today.
    const std::string collecte = tx::banking::sepa::IsoDate(aujourdhui);
    struct Attendu {
        const char* client;
        const char* sequence;
        const char* montant;
        const char* iban;
        const char* mandat;
        const char* signe;
    };
    // The dates were given as day, month, year, so EDate(12, 3, 2024) must come out as 2024-03-12,
    // the ISO order of the messages.
    const Attendu attendus[] = {
        {"C0001", "FRST", "1234.56", kDebtorIban, "RUM-A-2024", "2024-03-12"},
        {"C0002", "RCUR", "0.99", "DE89370400440532013000", "RUM-B-2019", "2019-12-31"}};
    const std::vector<XmlElement> blocks = initiation.Children("PmtInf");
    // Asserted and not just expected, because the loop below takes the expected line by the
    // block's index.
    ASSERT_EQ(blocks.size(), std::size(attendus));
    // Each block carries the remittance's number and its sequence.
    const std::string remise = TextAt(blocks[0], {"PmtInfId"}).substr(0, 3);
    // The dossier's first remittance has the prefix RE and the number 1, so the blocks are
    // identified as RE1-FRST and RE1-RCUR. The sequence is what keeps two blocks of one remittance
    // apart.
    EXPECT_EQ(remise, "RE1");
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Attendu& a = attendus[i];
        SCOPED_TRACE(a.client);
        const XmlElement b = blocks[i];
        EXPECT_EQ(TextAt(b, {"PmtInfId"}), remise + "-" + a.sequence);
        EXPECT_EQ(TextAt(b, {"NbOfTxs"}), "1");
        EXPECT_EQ(TextAt(b, {"CtrlSum"}), a.montant);
        EXPECT_EQ(TextAt(b, {"PmtTpInf", "LclInstrm", "Cd"}), "CORE");
        EXPECT_EQ(TextAt(b, {"PmtTpInf", "SeqTp"}), a.sequence);
        EXPECT_EQ(TextAt(b, {"ReqdColltnDt"}), collecte);
        EXPECT_EQ(TextAt(b, {"CdtrAcct", "Id", "IBAN"}), "FR7630006000011234567890189");
        EXPECT_EQ(TextAt(b, {"CdtrAgt", "FinInstnId", "BIC"}), "CCBPFRPP");
        const std::vector<XmlElement> debits = b.Children("DrctDbtTxInf");
        ASSERT_EQ(debits.size(), 1u);
        const XmlElement t = debits[0];
        EXPECT_EQ(TextAt(t, {"InstdAmt"}), a.montant);
        EXPECT_EQ(TextAt(t, {"DrctDbtTx", "MndtRltdInf", "MndtId"}), a.mandat);
        EXPECT_EQ(TextAt(t, {"DrctDbtTx", "MndtRltdInf", "DtOfSgntr"}), a.signe);
        EXPECT_EQ(TextAt(t, {"DbtrAgt", "FinInstnId", "BIC"}), "AGRIFRPP");
        EXPECT_EQ(TextAt(t, {"DbtrAcct", "Id", "IBAN"}), a.iban);
        EXPECT_EQ(TextAt(t, {"Dbtr", "Nm"}), NomSepa(a.client));
    }
    CPaiement paiements;
    for (int32_t pos : {premier, recurrent})
        EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 1);
}

// A ticked debit the file cannot carry (a mandate sequence the files do not know, a customer
// that cannot be read) refuses the remittance naming it: nothing is written nor remitted, so no
// money is booked as collected that the bank never received.
TEST_F(BankRemittanceTest, ADebitTheFileCannotCarryRefusesTheRemittanceNamingIt) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 2);
    // No block of the file corresponds to the sequence 5. The mandate is otherwise complete, so
    // the refusal can come from the sequence alone.
    Mandat("C0003", "RUM-C", 5);
    const struct {
        const char* client;
        std::string attendu;
    } cas[] = {{"C0003", std::string(NomClient("C0003").c_str()) + " : le type de s"},
               {"DISPARU", "Le client DISPARU du r"}};
    // A good debit goes with the refused one in each round, to show that the refusal covers the
    // whole remittance and does not quietly leave one payment out. The expected texts stop before
    // the first accented letter, so they are plain ASCII whatever the encoding of the message.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.client);
        const int32_t bon = Paiement("C0001", "PRLV", 10.00);
        const int32_t refuse = Paiement(c.client, "PRLV", 7.00);
        CRemiseBqView* view = AllTicked(CModeRegl::kPrelevement);
        ASSERT_NE(view, nullptr);
        const std::string message = DebitsRefuses(*view, Fichier("refus.xml"));
        EXPECT_NE(message.find(c.attendu), std::string::npos) << message;
        CPaiement paiements;
        for (int32_t pos : {bon, refuse}) {
            EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);
            ASSERT_GE(paiements.RePos(pos), 0);
            // The payments of this round are deleted, or the next round would list and tick them
            // too and be refused for the wrong debtor.
            ASSERT_TRUE(paiements.DeleteOne(pos));
        }
        EXPECT_EQ(SequenceClient("C0001"), 2);
        // The window is closed, so that the next round opens a new one and lists its own payments.
        view->GetParentFrame()->SendMessage(WM_CLOSE);
    }
}

// The whole file is refused for one debtor without mandate and one whose account is wrong; the
// message says who and why; nothing is written, remitted, nor turned recurrent.
TEST_F(BankRemittanceTest, ADebtorWithoutMandateOrValidIbanRefusesTheWholeFile) {
    // C0002 has an account but no mandate at all. C0003 has a mandate, but its IBAN has the check
    // digits 15 where 14 would be right. One message has to name them both, so the checking cannot
    // stop at the first fault, and it must not name C0001, whose debit is good.
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 2);
    Mandat("C0002", "", 0, 0, kDebtorIban, EDate());
    Mandat("C0003", "RUM-3", 3, 0, "FR1520041010050500013M02606");
    // The values in braces are evaluated from left to right, so the payments are numbered in the
    // order written.
    const int32_t positions[] = {Paiement("C0001", "PRLV", 10.00), Paiement("C0002", "PRLV", 20.00),
                                 Paiement("C0003", "PRLV", 30.00)};
    CRemiseBqView* view = AllTicked(CModeRegl::kPrelevement);
    ASSERT_NE(view, nullptr);

    const std::string message = DebitsRefuses(*view, Fichier("refus.xml"));
    EXPECT_NE(message.find(std::string(NomClient("C0002").c_str()) + " : la r"), std::string::npos)
        << message;
    EXPECT_NE(message.find("unique du mandat est absente"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string(NomClient("C0003").c_str()) + " : l'IBAN du d"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find(std::string(NomClient("C0001").c_str())), std::string::npos) << message;
    EXPECT_FALSE(view->ValidationEnCours());
    EXPECT_EQ(view->GetGrille().GetRowCount(), 3);
    CPaiement paiements;
    for (int32_t pos : positions)
        EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);
    EXPECT_EQ(SequenceClient("C0001"), 2);
}

// Cancelling the debit's dialog, its file name or the slip that records the remittance ends
// the validation with nothing recorded: the direct-debit file written before the slip goes (a
// file of that name already there stays as it was) and the mandate keeps its first debit, so
// that the next validation sends it again as FRST, the one a bank takes first.
TEST_F(BankRemittanceTest, CancellingTheDebitItsFileNameOrItsSlipRecordsNothing) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 2);
    const int32_t pos = Paiement("C0001", "PRLV", 10.00);
    CRemiseBqView* view = AllTicked(CModeRegl::kPrelevement);
    ASSERT_NE(view, nullptr);
    const std::string path = Fichier("prelevements d'avril.xml");
    // The stream is a temporary, closed at the end of this statement, so the old content is on
    // disk before the validation starts. The name holds a space and an apostrophe, which must
    // reach the file system as they are.
    std::ofstream(path) << "ancien";
    CPaiement paiements;
    // The three rounds use the same window and the same tick: a round that recorded anything would
    // spoil the next one. Each goes one step further than the one before.
    for (const char* annule : {"dialog", "file name", "slip"}) {
        SCOPED_TRACE(annule);
        ModalScript script;
        // A view is used so that the comparisons below are of the texts; comparing the two const
        // char* would compare addresses.
        const std::string_view etape = annule;
        script.ExpectDialog(CPrelevementDlg::IDD, etape == "dialog" ? IDCANCEL : IDOK);
        if (etape == "file name")
            script.ExpectDialog(CFileDialog::kTemplateId, IDCANCEL);
        // The slip is cancelled without its preview, so the remittance is not recorded although
        // the bank's file was already prepared. The program must then say so and take that file
        // back.
        if (etape == "slip")
            script.ExpectDialog(CFileDialog::kTemplateId, SavesAs(path))
                .ExpectDialog(4196, IDCANCEL)
                .ExpectMessageBox(IDOK, "La remise n'a pas \xE9t\xE9 enregistr\xE9"
                                        "e");
        view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Contenu(path), "ancien");
        // The new content must not be left beside the old file either, under the temporary name.
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        EXPECT_FALSE(view->ValidationEnCours());
        EXPECT_EQ(view->GetGrille().GetRowCount(), 1);
        EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);
        EXPECT_EQ(Lu(paiements, pos).MandatSequence(), 2);
        EXPECT_EQ(SequenceClient("C0001"), 2);
    }
    // The same debit, validated to its end this time: the file now replaces the old one, the debit
    // is still a first one, and the mandate turns recurrent only now.
    const auto doc = Valide(*view, CRemiseBqView::kValider, CPrelevementDlg::IDD, Accepte,
                            "prelevements d'avril.xml");
    ASSERT_TRUE(doc);
    EXPECT_EQ(TextAt(doc->Root().Child("CstmrDrctDbtInitn").Child("PmtInf"), {"PmtTpInf", "SeqTp"}),
              "FRST");
    EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 1);
    EXPECT_EQ(SequenceClient("C0001"), 3);
}

TEST_F(BankRemittanceTest, BillsOfExchangeFileCancelledByAnInvalidAccountThenWritten) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 0);
    const int32_t pos = Paiement("C0001", "LCR", 12.50);
    CRemiseBqView* view = AllTicked(CModeRegl::kLettreDeChange);
    ASSERT_NE(view, nullptr);

    // The window is already open and the bill ticked: the account saved now must be the one the
    // validation reads. The key ends in 07 where 06 would be right.
    Compte(pos, "FR1420041010050500013M02607");
    const std::string path = Fichier("lcr.txt");
    ModalScript refused;
    refused.ExpectDialog(CLCRDlg::IDD, IDOK)
        .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path))
        .ExpectMessageBox(IDOK, "R.I.B invalide");
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(refused.Verify(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    CPaiement paiements;
    EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);

    // The refused bill has kept its tick, so correcting its account is enough to validate it from
    // the same window.
    Compte(pos, kDebtorIban);
    const std::string bytes = ValideLettres(*view, path);
    // The records have 160 bytes and nothing between them, no line end either, so the record `n`
    // starts at 160 * n, counted from the header at 0.
    ASSERT_EQ(bytes.size(), 3 * 160u) << "header, bill and total on one line";
    EXPECT_EQ(bytes.substr(160, 4), "0660");
    // Bank, branch and account of the debtor's IBAN, 5 + 5 + 11 characters, without the country,
    // the check digits and the final key. The letter of the account number is kept.
    EXPECT_EQ(bytes.substr(160 + 81, 21), "20041"
                                          "01005"
                                          "0500013M026");
    // The amount is in cents, filled with zeros on the left to 12 digits: 12.50 is written
    // 000000001250. The total's record carries it at the same column.
    EXPECT_EQ(bytes.substr(160 + 102, 12), "000000001250");
    EXPECT_EQ(bytes.substr(320 + 102, 12), "000000001250");
    EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 1);
}

// A bill the bank cannot take (a credit note's negative amount, a foreign account, a customer
// that cannot be read) or a file that cannot be created cancels the validation with a message
// naming the reason; nothing is remitted.
TEST_F(BankRemittanceTest, BillsTheBankCannotTakeOrAnUnwritableFileCancelTheValidation) {
    // Each case differs in one thing from a bill the bank would take: the amount, the account, the
    // customer or the file. The folder "absent" is never created, so the last file cannot be
    // either.
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 0);
    const std::string nom(NomClient("C0001").c_str());
    const struct {
        const char* client;
        double montant;
        const char* compte;
        const char* fichier;
        std::string attendu;
    } cas[] = {
        {"C0001", -12.50, kDebtorIban, "lcr.txt", nom + " : le montant doit"},
        {"C0001", 12.50, "DE89370400440532013000", "lcr.txt", nom + " : le compte du d"},
        {"DISPARU", 12.50, kDebtorIban, "lcr.txt", "Le client DISPARU du r"},
        {"C0001", 12.50, kDebtorIban, "absent/lcr.txt", "absent/lcr.txt n'a pas pu"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        const int32_t pos = Paiement(c.client, "LCR", c.montant);
        // Set before the window opens, the payment's own account is kept by the listing, even for
        // C0001 whose customer record has another. This is how the German account reaches the
        // validation.
        Compte(pos, c.compte);
        CRemiseBqView* view = AllTicked(CModeRegl::kLettreDeChange);
        ASSERT_NE(view, nullptr);
        const std::string message =
            Refus(*view, CLCRDlg::IDD, Fichier(c.fichier), "de remise annul");
        EXPECT_NE(message.find(c.attendu), std::string::npos) << message;
        CPaiement paiements;
        EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);
        // Deleted so that the next round has its own bill alone to tick; this one, never remitted,
        // would still be listed.
        ASSERT_TRUE(paiements.DeleteOne(pos));
        view->GetParentFrame()->SendMessage(WM_CLOSE);
    }
}

// Each bill's amount is rounded once to the cent, as the SEPA files do, and the total is the sum
// of the amounts written: three bills of 0.125 give 13 cents each and 39 in all.
TEST_F(BankRemittanceTest, TheBillsTotalIsTheSumOfTheAmountsWritten) {
    // Rounding the total by itself would show: 3 * 0.125 = 0.375, which gives 38 cents, while the
    // amounts written add up to 39. The value 0.125 is exact in binary, so it really lies half way
    // between two cents.
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 0);
    for (int i = 0; i < 3; ++i)
        Compte(Paiement("C0001", "LCR", 0.125), kDebtorIban);
    CRemiseBqView* view = AllTicked(CModeRegl::kLettreDeChange);
    ASSERT_NE(view, nullptr);
    const std::string bytes = ValideLettres(*view, Fichier("arrondi.txt"));
    // The header, three bills and the total. The header takes the place 0, so the bills are the
    // records 1 to 3 and the total is the record 4.
    ASSERT_EQ(bytes.size(), 5 * 160u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(bytes.substr(160 * i + 102, 12), "000000000013") << i;
    EXPECT_EQ(bytes.substr(160 * 4 + 102, 12), "000000000039");
}

// Types `texte` into the cell of `colonne` on line `ligne` as the user does.
void Tape(EGrid& grille, int ligne, uint32_t colonne, const char* texte) {
    // Writing to the Qt item makes the table report a changed cell, as an edit by the user does,
    // so the grid's own checks run during this call. A message box they show must therefore be
    // scripted before it.
    auto* table = qobject_cast<QTableWidget*>(grille.GetWidget());
    const std::vector<uint32_t> colonnes = grille.GetColumns();
    const auto trouvee = std::find(colonnes.begin(), colonnes.end(), colonne);
    // The cell's place comes from the grid's current columns, since they change with the kind of
    // payment and with the comment column. A column that is not shown fails here.
    ASSERT_NE(trouvee, colonnes.end()) << colonne;
    QTableWidgetItem* cellule = table->item(ligne, int(trouvee - colonnes.begin()));
    // The tick is a check state and not a text, so `texte` is not used for it.
    if (colonne == CGridRemiseMsg::kCoche)
        cellule->setCheckState(Qt::Checked);
    else
        cellule->setText(QString::fromUtf8(texte));
}

TEST_F(BankRemittanceTest, BillsCarryTheDraweeReferenceAndAccountTypedInTheGrid) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 0);
    const int32_t pos = Paiement("C0001", "LCR", 100.10);
    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    ChoisitType(*view, CModeRegl::kLettreDeChange);
    EGrid& grille = view->GetGrille();
    ASSERT_EQ(grille.GetRowCount(), 1);

    // The tick is kept at once, with the total.
    Tape(grille, 0, CGridRemiseMsg::kCoche, "");
    QApplication::processEvents();
    CPaiement paiements;
    // Read from the table while the line is still being edited: the tick does not wait for the
    // line to be left, unlike the texts typed below.
    EXPECT_EQ(Lu(paiements, pos).Coche(), 1);
    EXPECT_EQ(view->GetTotaux().absolu, ECurrency(100.10));
    // The total reads as an amount of the remittance's currency: its symbol, else its code.
    const std::string symbole = CDevises::Symbole("EUR");
    EXPECT_EQ(view->GetDlgItemText(CRemiseBqView::kTotal),
              "100,10 " + (symbole.empty() ? std::string("EUR") : symbole));

    Tape(grille, 0, CGridRemiseMsg::kRefTire, "REF-42");
    ModalScript refus;
    // The check happens as soon as the cell is typed, so the script has to be in place before the
    // text is.
    refus.ExpectMessageBox(IDOK, "L'IBAN n'est pas valide !");
    Tape(grille, 0, CGridRemiseMsg::kIBAN, "FR1420041010050500013M02607");
    EXPECT_EQ(refus.Verify(), "");
    // The IBAN is accepted with its spaces and is a valid one of another bank than the customer's,
    // so the file shows which of the two accounts was used.
    Tape(grille, 0, CGridRemiseMsg::kIBAN, "FR76 3000 4000 0312 3456 7890 143");
    // Writes the typed line to the table; the reads below would otherwise find the values from
    // before.
    ASSERT_TRUE(grille.SaveCurrent());
    {
        const auto p = Lu(paiements, pos);
        EXPECT_EQ(p.RefTire(), "REF-42");
        EXPECT_EQ(std::string(p.IBANTexte()), "FR76 3000 4000 0312 3456 7890 143");
        EXPECT_EQ(p.Coche(), 1) << "the typed line keeps its tick";
    }
    // Saving the line again must replace its amount in the total, not add it: 100.10 and not
    // 200.20.
    EXPECT_EQ(view->GetTotaux().absolu, ECurrency(100.10)) << "a line written again counts once";
    // Typed, not yet left: the validation writes it first.
    Tape(grille, 0, CGridRemiseMsg::kNomTireur, "Tireur et Fils");

    const std::string bytes = ValideLettres(*view, Fichier("lcr-tire.txt"));
    ASSERT_EQ(bytes.size(), 3 * 160u);
    // The drawee's reference fills a field of ten characters, blanks on the right. The account
    // that follows is the one typed in the grid, and the amount is 100.10 in cents.
    EXPECT_EQ(bytes.substr(160 + 20, 10), "REF-42    ");
    EXPECT_EQ(bytes.substr(160 + 81, 21), "30004"
                                          "00003"
                                          "12345678901");
    EXPECT_EQ(bytes.substr(160 + 102, 12), "000000010010");
    EXPECT_EQ(Lu(paiements, pos).NomTireur(), "Tireur et Fils");
    EXPECT_EQ(grille.GetRowCount(), 0) << "the remitted bill leaves the list";
}

TEST_F(BankRemittanceTest, BothWindowsProposeTheDossiersDefaultBank) {
    Banque("FR7630006000011234567890189");
    CBanque banques;
    banques.InitBuffer();
    banques.Rec().SetCodeBanque("BQ2");
    banques.Rec().SetNomBanque("CIC");
    ASSERT_GE(banques.Insert(), 0);
    // The text of the selected entry, so the tests compare the bank's name as the user sees it.
    const auto banqueProposee = [](CRemiseBqView& view) {
        auto* liste = dynamic_cast<CComboBox*>(view.GetDlgItem(CRemiseBqView::kBanque));
        return liste->GetLBText(liste->GetCurSel());
    };
    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(banqueProposee(*view), "BANQUE POPULAIRE") << "without a default, the first";
    view->GetParentFrame()->SendMessage(WM_CLOSE);

    // This is the company table the program itself holds, not a copy opened by the test, so the
    // window opened next finds the new default.
    CSociete& societe = *AppTables::Get().societe;
    societe.Rec().SetBanqueDefaut("BQ2");
    ASSERT_GE(societe.Update(-1), 0);
    view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(banqueProposee(*view), "CIC");
    // Opened while the first window is still there. The template argument also checks that the
    // command gives the suppliers' view and not the customers' one.
    auto* decaissements = OpenRemittance<CRemiseVirementView>(6300);
    ASSERT_NE(decaissements, nullptr);
    EXPECT_EQ(banqueProposee(*decaissements), "CIC");
}

// The disbursements open on the day of the supplier payments just generated, whatever period
// their combo kept, and keep their period under the window's title when they close.
TEST_F(BankRemittanceTest, TheDisbursementsOpenOnTheGeneratedDayAndKeepTheirPeriod) {
    using namespace tx::payments;
    const sDate jour(12, 5, 2026);
    // The day is left where the generation of the supplier payments would leave it, without
    // running that generation.
    EcritDate(ERegKey(kRegAppUser, kCleGenererFourn), kValeurDateGeneres, jour);
    // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit
    // that follows: the "ca" of the next letters would be read as part of it.
    const ERegKey periode(kRegAppUser, "D\xE9"
                                       "caissements");
    auto* decaissements = OpenRemittance<CRemiseVirementView>(6300);
    ASSERT_NE(decaissements, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(TexteDate(decaissements->GetRemise().du), TexteDate(jour));
    // Nothing is written while the window opens; the period is saved when it closes. Its presence
    // here would mean that the proposed day had been stored as the user's own period.
    EXPECT_FALSE(ERegValue(periode, kValeurDebut).Exists());
    decaissements->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    // A single day was shown, so the beginning and the end of the period are both that day.
    EXPECT_EQ(TexteDate(DateLue(periode, kValeurDebut)), TexteDate(jour));
    EXPECT_EQ(TexteDate(DateLue(periode, kValeurFin)), TexteDate(jour));
}

TEST_F(BankRemittanceTest, TheCommentColumnShowsOnDemandAndEachKindKeepsItsColumns) {
    Paiement("C0001", "LCR", 10);
    Paiement("C0001", "CHQ", 20);
    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    EGrid& grille = view->GetGrille();
    ChoisitType(*view, CModeRegl::kLettreDeChange);
    // The order is checked too, since it is the order on screen. The two last columns, the
    // drawee's reference and name, belong to the bills.
    EXPECT_EQ(grille.GetColumns(),
              (std::vector<uint32_t>{CGridRemiseMsg::kCoche, CGridRemiseMsg::kTiers,
                                     CGridRemiseMsg::kMode, CGridRemiseMsg::kDate,
                                     CGridRemiseMsg::kMontant, CGridRemiseMsg::kBanqueNom,
                                     CGridRemiseMsg::kBIC, CGridRemiseMsg::kIBAN,
                                     CGridRemiseMsg::kRefTire, CGridRemiseMsg::kNomTireur}));
    view->SendMessage(WM_COMMAND, CRemiseBqView::kCommentaire);
    ASSERT_TRUE(grille.HasCol(CGridRemiseMsg::kCommentaire));
    EXPECT_EQ(grille.GetActiveCol(), CGridRemiseMsg::kCommentaire);
    // The line is not saved by hand: changing the kind below must write the pending text, or the
    // comment would be lost when the bills are listed again.
    Tape(grille, 0, CGridRemiseMsg::kCommentaire, "remis au guichet");

    ChoisitType(*view, CModeRegl::kCheque);
    EXPECT_FALSE(grille.HasCol(CGridRemiseMsg::kCommentaire));
    EXPECT_FALSE(grille.HasCol(CGridRemiseMsg::kIBAN)) << "cheques show no account";
    ASSERT_EQ(grille.GetRowCount(), 1);
    EXPECT_EQ(grille.GetCellText(0, CGridRemiseMsg::kMontant), "20,00");

    ChoisitType(*view, CModeRegl::kLettreDeChange);
    EXPECT_TRUE(grille.HasCol(CGridRemiseMsg::kCommentaire)) << "kept for the bills";
    EXPECT_EQ(grille.GetCellText(0, CGridRemiseMsg::kCommentaire), "remis au guichet");
    // The name under which the columns are kept ends with the number of the kind shown, which is
    // why the cheques do not take over the bills' comment column, and why the list of every kind
    // has an arrangement of its own.
    EXPECT_EQ(view->NomDisposition(), Chaine("Remise en banque110"));
    ChoisitType(*view, sRemiseBanque::kTousTypes);
    EXPECT_EQ(view->NomDisposition(), Chaine("Remise en banque10000"));
}

// The document numbers of the listed payments, in the grid's order.
std::vector<int32_t> Numeros(CRemiseBqView& view) {
    // The records are found by the positions the grid keeps for its lines, so the result tells the
    // order shown, whatever the columns displayed. An empty grid gives an empty list.
    std::vector<int32_t> numeros;
    CPaiement paiements;
    EGrid& grille = view.GetGrille();
    for (int ligne = 0; ligne < grille.GetRowCount(); ++ligne) {
        EXPECT_GE(paiements.RePos(grille.GetRowPosition(ligne)), 0);
        numeros.push_back(paiements.Rec().Numero());
    }
    return numeros;
}

// The view takes the method when the edit loses the focus, so setting the text is not enough: the
// notification is sent as well. An empty `code` lifts the filter.
void TapeMode(CRemiseBqView& view, const char* code) {
    view.SetDlgItemText(CRemiseBqView::kMode, code);
    view.SendMessage(WM_COMMAND, MAKELONG(WORD(CRemiseBqView::kMode), WORD(EN_KILLFOCUS)),
                     LPARAM(view.GetDlgItem(CRemiseBqView::kMode)));
}

QAbstractButton* Boite(CRemiseBqView& view, UINT boite) {
    return qobject_cast<QAbstractButton*>(view.GetDlgItem(int(boite))->GetWidget());
}

// In Qt, setChecked does not emit the clicked signal, so the command that a click would send is
// sent by hand once the box has its new state.
void CliqueTri(CRemiseBqView& view, UINT boite, bool coche) {
    Boite(view, boite)->setChecked(coche);
    view.SendMessage(WM_COMMAND, MAKELONG(WORD(boite), WORD(BN_CLICKED)));
}

bool Cochee(CRemiseBqView& view, UINT boite) {
    return Boite(view, boite)->isChecked();
}

// Today's payments of documents FA30, FA10 (cheques) and FA20 (a bill), entered in that order.
void BankRemittanceTest::PaiementsDesPieces() {
    // Entered neither in ascending nor descending order, so each sort gives a list that differs
    // from the entry's. Each amount equals the document's number, so the three add up to 60.
    for (const int32_t numero : {30, 10, 20}) {
        CPaiement paiements;
        const int32_t pos = Paiement("C0001", numero == 20 ? "LCR" : "CHQ", numero);
        // Paiement knows nothing of documents, so the payment is inserted first, then read again
        // to receive its prefix and number.
        ASSERT_GE(paiements.RePos(pos), 0);
        paiements.Rec().SetPrefixe("FA");
        paiements.Rec().SetNumero(numero);
        ASSERT_GE(paiements.Update(pos), 0);
    }
}

TEST_F(BankRemittanceTest, TheListSortsByDocumentNumberAndTheChoiceIsKept) {
    PaiementsDesPieces();
    // A payment of another document and a later day, outside the period.
    Paiement("C0001", "CHQ", 5, 1);
    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{30, 10, 20}))
        << "the day's payments as entered";

    CliqueTri(*view, CRemiseBqView::kTriPieces, true);
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{10, 20, 30}));
    view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
    // Sorting changes the index that is read, and this checks that no payment is lost or listed
    // twice through it: 10 + 20 + 30.
    EXPECT_EQ(view->GetTotaux().absolu, ECurrency(60)) << "the sorted list is the same list";

    // A method typed leads the index: the cheques alone, still sorted.
    TapeMode(*view, "CHQ");
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{10, 30}));
    // The method edit looks the payment methods up: a code begun is completed when one method
    // alone begins so.
    auto* mode = dynamic_cast<GEditCombo*>(view->GetDlgItem(CRemiseBqView::kMode));
    ASSERT_NE(mode, nullptr);
    // Only "LCR" begins with "LC" among the methods, so leaving the edit completes the code and
    // the list follows it: the bill FA20 alone.
    mode->SetWindowText("LC");
    mode->CheckOnLeave(nullptr);
    EXPECT_EQ(view->GetDlgItemText(CRemiseBqView::kMode), "LCR");
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{20}));
    TapeMode(*view, "");

    CliqueTri(*view, CRemiseBqView::kTriDatesPieces, true);
    EXPECT_FALSE(Cochee(*view, CRemiseBqView::kTriPieces)) << "one sort at a time";
    EXPECT_EQ(view->Tri(), TriRemise::DatesPieces);
    // The three payments have the same date, so within that day the document number decides and
    // the order is that of the sort by document.
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{10, 20, 30}));
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Cochee(*view, CRemiseBqView::kTriDatesPieces)) << "kept for the next opening";
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{10, 20, 30}));
    // Without any sort ticked the list falls back to the dates, and payments of one day come in
    // the order of their entry.
    CliqueTri(*view, CRemiseBqView::kTriDatesPieces, false);
    EXPECT_EQ(view->Tri(), TriRemise::Dates);
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{30, 10, 20}));
}

// A sort whose index cannot be prepared (here, while another operation holds a transaction
// open) says so and leaves the list in the dates' order.
TEST_F(BankRemittanceTest, ASortThatCannotBePreparedSaysSoAndKeepsTheDates) {
    PaiementsDesPieces();
    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    // The transaction is opened through another table object than the window's, and lasts until it
    // is aborted below. It has to be open before the click, which is when the index is prepared.
    CPaiement enCours;
    ASSERT_TRUE(enCours.StartTransaction());
    ModalScript script;
    script.ExpectMessageBox(IDOK, "la liste reste tri");
    CliqueTri(*view, CRemiseBqView::kTriPieces, true);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(enCours.AbortTransaction());
    EXPECT_EQ(Numeros(*view), (std::vector<int32_t>{30, 10, 20}));
}

// The day's count of SEPA files starts again: the next file is the first of the day.
void PremierFichierSepaDuJour() {
    // The count belongs to the day saved beside it. With that day set to 0 the saved count is not
    // today's, so the next file takes 001 whatever was sent before. Tests that expect "001" call
    // this before they validate.
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(nullptr), 0);
    ASSERT_TRUE(societe.SetJourFichiersSepa(0));
}

// Today as the identification templates write it: the year's last two digits, then the day.
std::string JourSepa() {
    // Five digits whatever the day: for the day 7 of 2026 it gives 26007. The zeros keep the
    // length fixed, as in the identifications compared with it.
    sDate today{};
    today.Today();
    char jour[16];
    std::snprintf(jour, sizeof jour, "%02d%03d", today.year % 100, today.GetDayOfYear());
    return jour;
}

// The bank's SEPA options that the transfer file takes.
void OptionsSepa(const char* messageId, const char* endToEnd) {
    CBanque banques;
    // The key has the full width of the field, the rest filled with zeros by the initialisation,
    // because the search compares that whole width and not just the three letters.
    char cle[tx::rec::Banque::kCodeBanqueWidth] = "BQ1";
    ASSERT_GE(banques.GetEqual(0, cle, int(sizeof cle)), 0);
    auto b = banques.Rec();
    // The option 0 is the template of the message's identification and the option 1 that of each
    // payment's end-to-end identification. In these tests $A$J$X becomes the text of JourSepa
    // followed by the file's three-digit count, and $P the payment's number.
    b.SetOptionSepa(0, messageId);
    b.SetOptionSepa(1, endToEnd);
    b.SetCodeSepa("SUPP");
    SetPrioriteSepa(b, "HIGH");
    // With this value the file carries BtchBookg as "true". A bank left without it writes no such
    // element, which the test of the disbursements checks.
    b.SetComptabilisation(2);
    ASSERT_GE(banques.Update(), 0);
}

// A message template longer than the 35 characters of the identification keeps its day and
// file count, so that two files of one day never share it; an end-to-end template that expands
// to nothing gives the identification the banks take for none.
TEST_F(BankRemittanceTest, TemplatesKeepTheirCountWithinTheIdentifiersLength) {
    Banque("FR7630006000011234567890189");
    // Expanded, this makes 48 characters: 32 before the digits, 8 for the day and the count, and 8
    // after them. Cutting at 35 would keep just three of the eight digits, so the text around them
    // has to be shortened instead.
    OptionsSepa("PRELEVEMENTS-DU-MOIS-DE-FEVRIER-$A$J$X-ATELIER", ".xml");
    Mandat("C0001", "", 0);
    Paiement("C0001", "VIR", 10.00);
    PremierFichierSepaDuJour();
    CRemiseBqView* view = AllTicked(CModeRegl::kVirement);
    ASSERT_NE(view, nullptr);
    const auto doc =
        Valide(*view, CRemiseBqView::kValider, CRemiseVirDlg::IDD, Accepte, "long.xml");
    ASSERT_TRUE(doc);
    EXPECT_EQ(tx::test::SepaSchemaErrors(Contenu(Fichier("long.xml")), "pain.001.001.03"), "");
    const XmlElement initiation = doc->Root().Child("CstmrCdtTrfInitn");
    const std::string id = TextAt(initiation, {"GrpHdr", "MsgId"});
    EXPECT_LE(id.size(), 35u) << id;
    // The beginning of the template remains recognisable, and the digits remain whole, somewhere
    // after it.
    EXPECT_EQ(id.rfind("PRELEVEMENTS-DU-MOIS", 0), 0u) << id;
    EXPECT_NE(id.find(JourSepa() + "001"), std::string::npos) << id;
    EXPECT_EQ(TextAt(initiation, {"PmtInf", "CdtTrfTxInf", "PmtId", "EndToEndId"}), "NOTPROVIDED");
}

TEST_F(BankRemittanceTest, TransfersOfThreeCustomersWrittenAsSepaWithTheBanksTemplates) {
    Banque("FR7630006000011234567890189");
    OptionsSepa("VIR$A$J$X", "E2E-$P");
    SiretDossier("73282932000074");
    const char* const codes[] = {"C0001", "C0002", "C0003"};
    // The sum is 2234.60. The 0.05 checks that cents below ten keep their zero, and the final zero
    // of the total must be written too.
    const double montants[] = {1234.56, 0.05, 999.99};
    int32_t positions[3];
    for (int i = 0; i < 3; ++i) {
        Mandat(codes[i], "", 0);
        positions[i] = Paiement(codes[i], "VIR", montants[i]);
    }
    // The first file of the day is 001, whatever the day's count was.
    PremierFichierSepaDuJour();
    CRemiseBqView* view = AllTicked(CModeRegl::kVirement);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetGrille().GetRowCount(), 3);
    EXPECT_EQ(view->GetTotaux().devise, ECurrency("2234.60"));

    // SEPA first: the kind of transfer is the fixed-width format's.
    const auto doc = Valide(
        *view, CRemiseBqView::kValider, CRemiseVirDlg::IDD,
        [](CWnd& dialog) {
            EXPECT_FALSE(dialog.GetDlgItem(CRemiseVirDlg::kOperations)->IsWindowEnabled());
            // The dialog shows the account of the bank that will be debited, in groups of four,
            // while the file below carries it without spaces.
            EXPECT_EQ(dialog.GetDlgItemText(28347), "FR76 3000 6000 0112 3456 7890 189");
            return IDOK;
        },
        "virements.xml");
    ASSERT_TRUE(doc);
    EXPECT_EQ(tx::test::SepaSchemaErrors(Contenu(Fichier("virements.xml")), "pain.001.001.03"), "");
    const XmlElement initiation = doc->Root().Child("CstmrCdtTrfInitn");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "MsgId"}), "VIR" + JourSepa() + "001");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "CtrlSum"}), "2234.60");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "InitgPty", "Id", "OrgId", "Othr", "Id"}),
              "73282932000074");
    const std::vector<XmlElement> blocks = initiation.Children("PmtInf");
    // Transfers have no sequence type to separate them, so the three go into one block, where
    // direct debits would be split.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(TextAt(blocks[0], {"PmtMtd"}), "TRF");
    EXPECT_EQ(TextAt(blocks[0], {"BtchBookg"}), "true");
    EXPECT_EQ(TextAt(blocks[0], {"NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(blocks[0], {"CtrlSum"}), "2234.60");
    EXPECT_EQ(TextAt(blocks[0], {"PmtTpInf", "InstrPrty"}), "HIGH");
    EXPECT_EQ(TextAt(blocks[0], {"PmtTpInf", "CtgyPurp", "Cd"}), "SUPP");
    EXPECT_EQ(TextAt(blocks[0], {"DbtrAcct", "Id", "IBAN"}), "FR7630006000011234567890189");
    EXPECT_EQ(TextAt(blocks[0], {"DbtrAgt", "FinInstnId", "BIC"}), "CCBPFRPP");
    EXPECT_EQ(TextAt(blocks[0], {"Dbtr", "Nm"}),
              tx::banking::SepaText(tx::payments::GetCompanyName().c_str(), 70, true));
    const std::vector<XmlElement> virements = blocks[0].Children("CdtTrfTxInf");
    ASSERT_EQ(virements.size(), 3u);
    const char* const sommes[] = {"1234.56", "0.05", "999.99"};
    CPaiement paiements;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(codes[i]);
        const auto p = Lu(paiements, positions[i]);
        EXPECT_EQ(TextAt(virements[i], {"PmtId", "EndToEndId"}),
                  "E2E-" + std::to_string(p.IdPaiement()));
        EXPECT_EQ(TextAt(virements[i], {"Amt", "InstdAmt"}), sommes[i]);
        EXPECT_EQ(TextAt(virements[i], {"Cdtr", "Nm"}), NomSepa(codes[i]));
        EXPECT_EQ(TextAt(virements[i], {"CdtrAcct", "Id", "IBAN"}), kDebtorIban);
        EXPECT_EQ(TextAt(virements[i], {"CdtrAgt", "FinInstnId", "BIC"}), "AGRIFRPP");
        EXPECT_EQ(p.RemisEnBanque(), 1);
    }
    // The file counts in the day's files.
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(nullptr), 0);
    // The number saved is that of the next file: the file just written took 001, so 2 is left.
    EXPECT_EQ(societe.Rec().NbFichiersSepaJour(), 2);
    EXPECT_EQ(view->GetGrille().GetRowCount(), 0);
}

TEST_F(BankRemittanceTest, FixedWidthTransfersRefuseAForeignAccountThenAreWritten) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "", 0);
    Mandat("C0002", "", 0, 0, "DE89370400440532013000");
    const int32_t francais = Paiement("C0001", "VIR", 12.50);
    const int32_t etranger = Paiement("C0002", "VIR", 40.00);
    CRemiseBqView* view = AllTicked(CModeRegl::kVirement);
    ASSERT_NE(view, nullptr);

    // On the due date two days ahead, in the fixed-width format.
    const auto enCfonb = [](CWnd& dialog) {
        auto* cfonb =
            qobject_cast<QAbstractButton*>(dialog.GetDlgItem(CRemiseVirDlg::kCfonb)->GetWidget());
        // Unlike setChecked, click() emits the clicked signal, so the dialog changes its state as
        // for a user; the list of operations becomes available by it.
        cfonb->click();
        QApplication::processEvents();
        EXPECT_TRUE(dialog.GetDlgItem(CRemiseVirDlg::kOperations)->IsWindowEnabled());
        dynamic_cast<CComboBox*>(dialog.GetDlgItem(CRemiseVirDlg::kOperations))->SetCurSel(2);
        return IDOK;
    };
    const std::string path = Fichier("virements.txt");
    ModalScript refused;
    refused.ExpectDialog(CRemiseVirDlg::IDD, enCfonb)
        .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path))
        .ExpectMessageBox(IDOK, "n'est pas un compte");
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(refused.Verify(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    CPaiement paiements;
    // The French transfer was good, and yet it is not remitted: one foreign account refuses the
    // whole file.
    EXPECT_EQ(Lu(paiements, francais).RemisEnBanque(), 0);

    // The tick is removed by the view's own method, without retyping anything, and the French
    // transfer stays ticked for the second validation.
    view->Coche(etranger, false);
    ModalScript written;
    written.ExpectDialog(CRemiseVirDlg::IDD, enCfonb)
        .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path));
    BordereauApercu(written, *view);
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(written.Verify(), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 3 * 160u) << "sender, transfer and total on one line";
    // The last two digits of each record's code are the operation, 28 for the choice made in the
    // dialog, and the two first tell the sender's record from the transfer's.
    EXPECT_EQ(bytes.substr(0, 4), "0328");
    EXPECT_EQ(bytes.substr(160, 4), "0628");
    // From this column come the branch and the account, 5 + 11 characters; the amount follows
    // directly, on 16 digits where a bill has 12.
    EXPECT_EQ(bytes.substr(160 + 86, 16), "01005"
                                          "0500013M026");
    EXPECT_EQ(bytes.substr(160 + 102, 16), "0000000000001250");
    EXPECT_EQ(bytes.substr(320 + 102, 16), "0000000000001250");
    EXPECT_EQ(Lu(paiements, francais).RemisEnBanque(), 1);
    EXPECT_EQ(Lu(paiements, etranger).RemisEnBanque(), 0);
}

// The fixed-width format, accelerated: one block of records per sequence type under operation
// 85, each debit named by its payment's number whatever the bank's SEPA templates; the mandates
// keep their sequence types and the day's count of SEPA files stays.
TEST_F(BankRemittanceTest, FixedWidthDebitsKeepTheMandatesAndTheSepaCount) {
    Banque("FR7630006000011234567890189");
    // The templates are filled so that the test can show they are not used: the debits below carry
    // the plain payment number.
    OptionsSepa("PRL$A$J$X", "E2E-$P");
    Mandat("C0001", "RUM-1", 2);
    Mandat("C0002", "RUM-2", 3);
    const int32_t premier = Paiement("C0001", "PRLV", 100.00);
    const int32_t recurrent = Paiement("C0002", "PRLV", 0.99);
    // A new table object for each call, so that the count after the validation is read again and
    // not remembered from before.
    const auto fichiersDuJour = [] {
        CSociete societe;
        EXPECT_GE(societe.ReadSociete(nullptr), 0);
        return societe.Rec().NbFichiersSepaJour();
    };
    const int avant = fichiersDuJour();
    CRemiseBqView* view = AllTicked(CModeRegl::kPrelevement);
    ASSERT_NE(view, nullptr);

    const std::string path = Fichier("prelevements.txt");
    ModalScript script;
    script
        .ExpectDialog(
            CPrelevementDlg::IDD,
            [](CWnd& dialog) {
                // The dialog opens on the SEPA format, so the types of the other format are greyed
                // until it is chosen, and the reverse holds after the click.
                EXPECT_FALSE(dialog.GetDlgItem(CPrelevementDlg::kTypesCfonb)->IsWindowEnabled());
                qobject_cast<QAbstractButton*>(
                    dialog.GetDlgItem(CPrelevementDlg::kCfonb)->GetWidget())
                    ->click();
                QApplication::processEvents();
                EXPECT_FALSE(dialog.GetDlgItem(CPrelevementDlg::kSchemasSepa)->IsWindowEnabled());
                dynamic_cast<CComboBox*>(dialog.GetDlgItem(CPrelevementDlg::kTypesCfonb))
                    ->SetCurSel(1);
                return IDOK;
            })
        .ExpectDialog(CFileDialog::kTemplateId, [path](CWnd& window) {
            auto& dialogue = dynamic_cast<CFileDialog&>(window);
            // The extension follows the format chosen in the dialog before: txt here.
            EXPECT_EQ(dialogue.GetDefExt(), "txt");
            dialogue.SetPathName(path);
            return IDOK;
        });
    BordereauApercu(script, *view);
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(script.Verify(), "");

    const std::string bytes = Contenu(path);
    ASSERT_EQ(bytes.size(), 6 * 160u) << "a sender, a debit and a total for each sequence";
    CPaiement paiements;
    const struct {
        int32_t pos;
        const char* montant;
    } blocs[] = {{premier, "0000000000010000"}, {recurrent, "0000000000000099"}};
    for (size_t i = 0; i < std::size(blocs); ++i) {
        // A block is three records, 3 * 160 = 480 bytes, and the second sequence's block starts
        // where the first one ends.
        const std::string bloc = bytes.substr(i * 480, 480);
        EXPECT_EQ(bloc.substr(0, 4), "0385");
        EXPECT_EQ(bloc.substr(160, 4), "0685");
        // The payment's number is on the left of a field of twelve characters, completed with
        // blanks; the expected value is padded, then cut to that width.
        EXPECT_EQ(bloc.substr(160 + 18, 12),
                  (std::to_string(Lu(paiements, blocs[i].pos).IdPaiement()) + "            ")
                      .substr(0, 12));
        EXPECT_EQ(bloc.substr(160 + 102, 16), blocs[i].montant);
        EXPECT_EQ(bloc.substr(320, 4), "0885");
        EXPECT_EQ(Lu(paiements, blocs[i].pos).RemisEnBanque(), 1);
    }
    // The payment was remitted, and yet its mandate is still at the first debit: in this format
    // the sequence does not move on, where a SEPA file would have turned it to 3.
    EXPECT_EQ(Lu(paiements, premier).MandatSequence(), 2);
    EXPECT_EQ(SequenceClient("C0001"), 2);
    EXPECT_EQ(fichiersDuJour(), avant);
}

// "Modifier la banque..." of the line menu: the customer's filled accounts are offered (the
// payment's own account among them is selected); choosing another brings its mandate; an IBAN
// typed that is none keeps the dialog open.
TEST_F(BankRemittanceTest, TheBankAccountOfAPaymentIsChosenAmongItsCustomersAccounts) {
    constexpr const char* kTroisieme = "FR7630006000011234567890189";
    // The accounts 0 and 2 are filled and the account 1 is left out, to see that the list skips
    // empty accounts without renumbering those after them.
    Mandat("C0001", "RUM-A", 2, 0);
    Mandat("C0001", "RUM-C", 3, 2, kTroisieme);
    const int32_t pos = Paiement("C0001", "PRLV", 70.00);
    Compte(pos, kTroisieme);
    {
        // With the BIC too, the payment's account is the same as the customer's third one. The
        // dialog can then select that entry instead of adding one for the payment.
        CPaiement paiements;
        auto p = Lu(paiements, pos);
        EBIC bic;
        bic.SetBIC("AGRIFRPP");
        std::memcpy(p.BIC(), &bic, sizeof bic);
        ASSERT_GE(paiements.Update(pos), 0);
    }
    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    ChoisitType(*view, CModeRegl::kPrelevement);
    // The command works on the line that has the focus, so one is chosen before the menu is
    // opened.
    view->GetGrille().SetFocusLine(0);

    ModalScript script;
    script.ExpectMenu(CRemiseBqView::kModifierBanque)
        .ExpectDialog(CModifRIBDlg::IDD, [](CWnd& dialog) {
            auto* liste = dynamic_cast<CListBox*>(dialog.GetDlgItem(CModifRIBDlg::kComptes));
            EXPECT_EQ(liste->GetCount(), 2) << "no entry of the payment's own";
            EXPECT_EQ(liste->GetItemData(0), 0u);
            // The second line of the list is the account 2: the item data keeps the account's own
            // index, by which its mandate is found.
            EXPECT_EQ(liste->GetItemData(1), 2u);
            EXPECT_EQ(liste->GetCurSel(), 1);
            // The row is changed on the Qt list itself, so the dialog is notified as for a user's
            // choice and shows the IBAN of that account.
            qobject_cast<QListWidget*>(liste->GetWidget())->setCurrentRow(0);
            EXPECT_EQ(dialog.GetDlgItemText(CModifRIBDlg::kIBAN),
                      "FR14 2004 1010 0505 0001 3M02 606");
            return IDOK;
        });
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
    EXPECT_EQ(script.Verify(), "");
    CPaiement paiements;
    {
        const auto p = Lu(paiements, pos);
        // Choosing the account also brings its mandate: the reference and the sequence are now
        // those of the account 0, where the payment had an account of its own.
        EXPECT_EQ(std::string(p.IBANTexte()), "FR14 2004 1010 0505 0001 3M02 606");
        EXPECT_EQ(p.MandatRUM(), "RUM-A");
        EXPECT_EQ(p.MandatSequence(), 2);
    }

    ModalScript invalid;
    invalid
        .ExpectDialog(CModifRIBDlg::IDD,
                      [](CWnd& dialog) {
                          dialog.GetDlgItem(CModifRIBDlg::kIBAN)
                              ->SetWindowText("FR1420041010050500013M02607");
                          // The dialog must refuse and stay open, so the OK is sent from inside,
                          // and the IDCANCEL returned afterwards is what closes it. The account
                          // saved by the first choice has to remain.
                          dialog.SendMessage(WM_COMMAND, IDOK);
                          return IDCANCEL;
                      })
        .ExpectMessageBox(IDOK, "L'IBAN n'est pas valide !");
    view->GetGrille().SetFocusLine(0);
    view->SendMessage(WM_COMMAND, CRemiseBqView::kModifierBanque);
    EXPECT_EQ(invalid.Verify(), "");
    EXPECT_EQ(std::string(Lu(paiements, pos).IBANTexte()), "FR14 2004 1010 0505 0001 3M02 606");
}

// The supplier's account.
void CompteFournisseur(const char* code, const char* compte) {
    // The supplier's counterpart of Mandat: one account and no mandate, as the supplier is paid
    // and not debited. The record must exist in the demonstration dossier.
    CFourn fournisseurs;
    const auto cle = tx::parties::CodeKey(code);
    ASSERT_GE(fournisseurs.GetEqual(0, cle.data(), int(cle.size())), 0);
    auto f = fournisseurs.Rec();
    EIBAN iban;
    iban.SetIBAN(compte);
    std::memcpy(f.Data() + tx::rec::Fourn::kIBANPaysOffset, &iban, sizeof iban);
    EBIC bic;
    bic.SetBIC("AGRIFRPP");
    std::memcpy(f.BIC(), &bic, sizeof bic);
    ASSERT_GE(fournisseurs.Update(), 0);
}

// The file proposed is named after the remittance or the disbursement being validated, the
// number the window shows, which is the one the validated payments carry; the next one follows.
TEST_F(BankRemittanceTest, TheProposedFileIsNamedAfterTheRemittanceShown) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 0);
    CompteFournisseur("F0001", kDebtorIban);
    const struct {
        unsigned commande;
        int genre;
        UINT valider, dialogue;
        const char* extension;
    } cas[] = {
        {5748, CModeRegl::kLettreDeChange, CRemiseBqView::kValider, CLCRDlg::IDD, ".txt"},
        {6300, CModeRegl::kVirement, CRemiseVirementView::kValider, CRemiseVirDlg::IDD, ".xml"}};
    for (const auto& c : cas) {
        std::string precedent;
        // Two remittances follow one another for each window, so that the second must show a new
        // number and propose a new file name.
        for (int remise = 0; remise < 2; ++remise) {
            SCOPED_TRACE(c.extension + std::to_string(remise));
            const int32_t pos = c.genre == CModeRegl::kVirement
                                    ? Paiement("F0001", "VIR", 10.00, 0, 2)
                                    : Paiement("C0001", "LCR", 10.00);
            if (c.genre == CModeRegl::kLettreDeChange)
                Compte(pos, kDebtorIban);
            CRemiseBqView* view = OpenRemittance(c.commande);
            ASSERT_NE(view, nullptr);
            ChoisitType(*view, c.genre);
            view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
            // The file's name uses the prefix and the number together, while the payment stores
            // the number alone, which is why both texts are read. They are read before the
            // validation, as the window then passes to the next number.
            const std::string numero = view->GetDlgItemText(CRemiseBqView::kPrefixe) +
                                       view->GetDlgItemText(CRemiseBqView::kNumero);
            const std::string seul = view->GetDlgItemText(CRemiseBqView::kNumero);
            EXPECT_NE(numero, precedent);
            precedent = numero;
            std::string propose;
            const std::string path =
                Fichier(("nom" + std::to_string(remise) + c.extension).c_str());
            ModalScript script;
            script.ExpectDialog(c.dialogue, IDOK)
                .ExpectDialog(CFileDialog::kTemplateId, [&](CWnd& window) {
                    auto& dialogue = dynamic_cast<CFileDialog&>(window);
                    // The proposal is kept before it is replaced: the file itself goes to the
                    // test's folder under another name.
                    propose = dialogue.GetPathName();
                    dialogue.SetPathName(path);
                    return IDOK;
                });
            BordereauApercu(script, *view);
            view->SendMessage(WM_COMMAND, c.valider);
            EXPECT_EQ(script.Verify(), "");
            EXPECT_EQ(propose, numero + c.extension);
            CPaiement paiements;
            EXPECT_EQ(std::to_string(Lu(paiements, pos).NumeroPaiement()), seul);
            // Closed, so that the next round opens a window on the number that follows.
            view->GetParentFrame()->SendMessage(WM_CLOSE);
        }
    }
}

// "&Décaissements (Fournisseurs)": the supplier payments (never a customer's, never a write-off)
// with their suppliers' accounts; validating the transfers writes the transfer order file to
// each supplier, then marks the payments disbursed under the transfers' counter.
TEST_F(BankRemittanceTest, DisbursementOfThreeSuppliersWritesTheirTransferOrderFile) {
    Banque("FR7630006000011234567890189");
    const char* const codes[] = {"F0001", "F0002", "F0003"};
    const double montants[] = {100.10, 2500.00, 0.99};
    int32_t positions[3];
    for (int i = 0; i < 3; ++i) {
        CompteFournisseur(codes[i], kDebtorIban);
        positions[i] = Paiement(codes[i], "VIR", montants[i], 0, 2);
    }
    {
        // A deposit's comment holds the order's title, whose short prefix is padded.
        CPaiement paiements;
        // The prefix CF and the number are separated by two spaces here; the file must contain the
        // title with one, " CF 12".
        ASSERT_GE(paiements.RePos(positions[1]), 0);
        paiements.Rec().SetTexte("Acompte sur Commande N\xB0 CF  12");
        ASSERT_GE(paiements.Update(), 0);
    }
    // Two payments that the disbursements must not list: a write-off of a supplier, on the right
    // side but of a kind that moves no money, and a customer's transfer, of the right method but
    // on the other side.
    const int32_t ecart = Paiement("F0001", "ECA", 0.02, 0, 2);
    const int32_t client = Paiement("C0001", "VIR", 10.00);
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(nullptr), 0);
    sNumeroPiece attendu;
    // The next number of the transfers' counter is read without being taken, so the validation
    // must give this very number to the payments.
    societe.GetNextNumPiece(nullptr, 2, &attendu, false);

    auto* view = OpenRemittance<CRemiseVirementView>(6300);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGrille().GetRowCount(), 3) << "no write-off, no customer's payment";
    ChoisitType(*view, CModeRegl::kVirement);
    view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
    // 100.10 + 2500.00 + 0.99, without the write-off's 0.02 or the customer's 10.00.
    EXPECT_EQ(view->GetTotaux().devise, ECurrency("2601.09"));

    const auto doc = Valide(*view, CRemiseVirementView::kValider, CRemiseVirDlg::IDD, Accepte,
                            "decaissement.xml");
    ASSERT_TRUE(doc);
    const XmlElement initiation = doc->Root().Child("CstmrCdtTrfInitn");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "CtrlSum"}), "2601.09");
    const XmlElement bloc = initiation.Child("PmtInf");
    EXPECT_EQ(TextAt(bloc, {"CtrlSum"}), "2601.09");
    EXPECT_EQ(TextAt(bloc, {"BtchBookg"}), "<absent>") << "the bank states no booking";
    const std::vector<XmlElement> virements = bloc.Children("CdtTrfTxInf");
    ASSERT_EQ(virements.size(), 3u);
    const char* const sommes[] = {"100.10", "2500.00", "0.99"};
    CPaiement paiements;
    CFourn fournisseurs;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(codes[i]);
        const auto cle = tx::parties::CodeKey(codes[i]);
        ASSERT_GE(fournisseurs.GetEqual(0, cle.data(), int(cle.size())), 0);
        const auto p = Lu(paiements, positions[i]);
        // The bank has no template for the end-to-end identification here, so the payment's number
        // stands alone.
        EXPECT_EQ(TextAt(virements[i], {"PmtId", "EndToEndId"}), std::to_string(p.IdPaiement()));
        EXPECT_EQ(TextAt(virements[i], {"Amt", "InstdAmt"}), sommes[i]);
        EXPECT_EQ(TextAt(virements[i], {"Cdtr", "Nm"}),
                  tx::banking::SepaText(std::string(fournisseurs.Rec().sFrnRaisonSoc()), 70, true));
        EXPECT_EQ(TextAt(virements[i], {"CdtrAcct", "Id", "IBAN"}), kDebtorIban);
        const std::string texte = TextAt(virements[i], {"RmtInf", "Ustrd"});
        // The text for the creditor begins with a fixed word. Only the payment whose comment names
        // an order gets its title added; the others have the word and nothing more.
        EXPECT_EQ(texte.substr(0, texte.find(' ')), "Virement");
        if (i == 1) {
            EXPECT_TRUE(texte.ends_with(" CF 12")) << texte;
        } else {
            EXPECT_EQ(texte, "Virement");
        }
        EXPECT_EQ(p.RemisEnBanque(), 1);
        EXPECT_EQ(p.NumeroPaiement(), attendu.numero);
    }
    EXPECT_EQ(Lu(paiements, ecart).RemisEnBanque(), 0);
    EXPECT_EQ(Lu(paiements, client).RemisEnBanque(), 0);
    EXPECT_EQ(view->GetGrille().GetRowCount(), 0);
}

// The debit and transfer dialogs show the date they propose, which validates as it stands; a
// date emptied is refused and the dialog stays, nothing remitted; a date typed is the one the
// bank is asked to execute the order on.
TEST_F(BankRemittanceTest, TheExecutionDateIsShownRequiredAndCarriedByTheFile) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 2);
    const int32_t debit = Paiement("C0001", "PRLV", 100.00);
    CompteFournisseur("F0001", kDebtorIban);
    const int32_t virement = Paiement("F0001", "VIR", 50.00, 0, 2);
    // The two windows go through the same steps, and differ by the kind, the refusal's text and
    // the element of the file that carries the date.
    const struct {
        unsigned commande;
        int genre;
        UINT valider, dialogue;
        int32_t paiement;
        const char* refus;
        const char* initiation;
        const char* date;
    } cas[] = {
        {5748, CModeRegl::kPrelevement, CRemiseBqView::kValider, CPrelevementDlg::IDD, debit,
         "Veuillez indiquer la date de pr\xE9l\xE8vement", "CstmrDrctDbtInitn", "ReqdColltnDt"},
        {6300, CModeRegl::kVirement, CRemiseVirementView::kValider, CRemiseVirDlg::IDD, virement,
         "Veuillez indiquer la date du virement", "CstmrCdtTrfInitn", "ReqdExctnDt"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date);
        CRemiseBqView* view = OpenRemittance(c.commande);
        ASSERT_NE(view, nullptr);
        // The window shows the remittance's date and its period's end, today both.
        const std::string aujourdhui = tx::payments::TexteDate(tx::payments::Aujourdhui()).c_str();
        EXPECT_EQ(view->GetDlgItemText(CRemiseBqView::kDateRemise), aujourdhui);
        EXPECT_EQ(view->GetDlgItemText(PeriodeSaisie::kAu), aujourdhui);
        ChoisitType(*view, c.genre);
        view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
        std::string propose;
        ModalScript script;
        script
            .ExpectDialog(c.dialogue,
                          [&propose](CWnd& dialog) {
                              // The control has the same number in both dialogs, so the one
                              // constant serves for the transfer as well.
                              propose = dialog.GetDlgItemText(CPrelevementDlg::kDate);
                              dialog.SetDlgItemText(CPrelevementDlg::kDate, "");
                              // The emptied date is refused by the dialog itself, which stays
                              // open. The proposed text was read before it was emptied.
                              dialog.SendMessage(WM_COMMAND, IDOK);
                              return IDCANCEL;
                          })
            .ExpectMessageBox(IDOK, c.refus);
        view->SendMessage(WM_COMMAND, c.valider);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(propose, aujourdhui);
        CPaiement paiements;
        EXPECT_EQ(Lu(paiements, c.paiement).RemisEnBanque(), 0);

        // The cancelled validation has kept the ticks, so the same window can be validated again.
        // The date typed as 15/01/2027 must reach the file as 2027-01-15.
        const auto doc = Valide(
            *view, c.valider, c.dialogue,
            [](CWnd& dialog) {
                dialog.SetDlgItemText(CPrelevementDlg::kDate, "15/01/2027");
                return IDOK;
            },
            (std::string(c.date) + ".xml").c_str());
        ASSERT_TRUE(doc);
        EXPECT_EQ(TextAt(doc->Root().Child(c.initiation), {"PmtInf", c.date}), "2027-01-15");
        EXPECT_EQ(Lu(paiements, c.paiement).RemisEnBanque(), 1);
        view->GetParentFrame()->SendMessage(WM_CLOSE);
    }
}

// The remittance and the disbursement are refused while the payments of their side are entered:
// the refusal says why with no window behind it, and none is left.
TEST_F(BankRemittanceTest, RefusedWhileTheSidesPaymentsAreEntered) {
    const struct {
        unsigned command;
        uint32_t entry;
    } cases[] = {{5748, tx::res::ids::kLockCustomerPayments},
                 {6300, tx::res::ids::kLockSupplierPayments}};
    QMdiArea& area = *m_app->GetMainFrame()->GetMdiArea();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Holds the lock that the entry of payments would hold, until the end of this round; the
        // command must therefore run while this variable lives.
        const auto saisie = tx::payments::OpenLock(c.entry);
        ASSERT_NE(saisie, nullptr);
        const qsizetype before = area.subWindowList().size();
        // Starts at a count no area can have, so the comparison fails if the box is never shown
        // and the function below never runs.
        qsizetype behind = -1;
        ModalScript script;
        // The function runs while the message is on screen. It counts the windows at that moment,
        // which a count taken afterwards could not tell if one had been opened and then closed.
        script.ExpectShownMessageBox(IDOK, "Vous devez quitter la saisie ou la modification des r",
                                     [&](QWidget&) { behind = area.subWindowList().size(); });
        Run(c.command);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(behind, before);
        EXPECT_EQ(area.subWindowList().size(), before);
    }
}

// A remittance of every kind writes no bank file: before its slip the user is shown the ticked
// payments that go to the bank as a file (a supplier's transfer, a customer's direct debit),
// and "Non" stops it with nothing recorded; "Oui" remits them without a file.
TEST_F(BankRemittanceTest, ARemittanceOfEveryKindNamesThePaymentsLeftWithoutTheirFile) {
    Banque("FR7630006000011234567890189");
    CompteFournisseur("F0001", kDebtorIban);
    Mandat("C0001", "RUM-1", 2);
    // Each case has one payment that needs a file and one cheque that does not. They are inserted
    // as the table is built, before either window opens.
    const struct {
        unsigned command;
        int32_t transfer, other;
        const char* named;
    } cases[] = {{6300, Paiement("F0001", "VIR", 120.00, 0, 2),
                  Paiement("F0001", "CHQ", 5.00, 0, 2), "F0001   VIR   120,00"},
                 {5748, Paiement("C0001", "PRLV", 30.00), Paiement("C0001", "CHQ", 7.00),
                  "C0001   PRLV   30,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CRemiseBqView* view = OpenRemittance<CRemiseBqView>(c.command);
        ASSERT_NE(view, nullptr);
        // No kind is chosen, so the window is on every kind, the case where no bank file is
        // written.
        EXPECT_EQ(view->GetRemise().type, sRemiseBanque::kTousTypes);
        view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
        // Each view has its own constant for the command; the conversions give the two branches
        // one type.
        const UINT valider =
            c.command == 6300 ? UINT(CRemiseVirementView::kValider) : UINT(CRemiseBqView::kValider);
        CPaiement paiements;
        // "Non" comes first, since it must leave everything as it was: the same window and the
        // same ticks then serve for "Oui", which does remit the payments.
        for (const int answer : {IDNO, IDYES}) {
            ModalScript script;
            script.ExpectMessageBox(answer, "sans fichier pour la banque");
            if (answer == IDYES)
                BordereauApercu(script, *view);
            view->SendMessage(WM_COMMAND, valider);
            EXPECT_EQ(script.Verify(), "");
            ASSERT_FALSE(script.Seen().empty());
            // The warning is the first window shown, before the slip, and is searched for the
            // party, the method and the amount of the payment concerned.
            EXPECT_NE(script.Seen().front().find(c.named), std::string::npos)
                << script.Seen().front();
            EXPECT_EQ(script.Seen().front().find("   CHQ   "), std::string::npos)
                << "a cheque needs no file";
            // Both payments share the answer's result: with "Non" the cheque is not remitted
            // either, although it needed no file.
            for (const int32_t pos : {c.transfer, c.other})
                EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), answer == IDYES ? 1 : 0);
        }
        view->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
}

} // namespace
