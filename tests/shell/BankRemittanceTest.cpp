// The bank remittance through the program's start on the demonstration dossier: "Remise en
// Banque (Clients)" lists the customer receipts not yet remitted, completes their bank account
// and mandate from their customer, and validating a remittance of direct debits writes the SEPA
// file, one block per sequence type, then marks the payments remitted and turns the first
// debits' mandates recurrent. A bank without a valid IBAN is refused and nothing is written;
// a remittance of bills of exchange writes the bills' records.
#include "core/BankIdentifiers.h"
#include "payments/PaymentSeams.h"
#include "payments/RemiseBqView.h"
#include "payments/RemiseDialogs.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "platform/xml/XmlDocument.h"
#include "resources/StringIds.h"
#include "shell/app/ProgramPayments.h"
#include "tables/company/AppTables.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tests/shell/DemoAppTest.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

using tx::ui::ModalScript;
using tx::xml::XmlElement;

constexpr const char* kDebtorIban = "FR1420041010050500013M02606";

class BankRemittanceTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallProgramPayments(*m_app); }
    void SetUp() override {
        DemoAppTest::SetUp();
        CModeRegl modes;
        for (auto [code, kind] : {std::pair{"PRLV", CModeRegl::kPrelevement},
                                  {"LCR", CModeRegl::kLettreDeChange},
                                  {"CHQ", CModeRegl::kCheque}}) {
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
    }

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
        std::memcpy(b.Data() + tx::rec::Banque::kIBANPaysOffset, &compte, sizeof compte);
        EBIC bic;
        bic.SetBIC("CCBPFRPP");
        std::memcpy(b.BICBanque(), &bic, sizeof bic);
        ASSERT_GE(banques.Insert(), 0);
    }
    // The customer's first account and mandate.
    static void Mandat(const char* code, const char* rum, uint8_t sequence) {
        CClient clients;
        const auto cle = tx::parties::CodeKey(code);
        ASSERT_GE(clients.GetEqual(0, cle.data(), int(cle.size())), 0);
        auto c = clients.Rec();
        EIBAN iban;
        iban.SetIBAN(kDebtorIban);
        std::memcpy(c.BanqueBIC(0) + sizeof(EBIC), &iban, sizeof iban);
        EBIC bic;
        bic.SetBIC("AGRIFRPP");
        std::memcpy(c.BanqueBIC(0), &bic, sizeof bic);
        c.SetBanqueNom(0, "CREDIT AGRICOLE");
        c.SetMandatRUM(0, rum);
        c.SetMandatDateSignature(0, EDate(12, 3, 2024));
        c.SetMandatSequence(0, sequence);
        ASSERT_GE(clients.Update(), 0);
    }
    // A customer receipt of `montant` by method `mode`, dated `decalage` days from today.
    int32_t Paiement(const char* code, const char* mode, double montant, int decalage = 0) {
        CPaiement paiements;
        paiements.InitBuffer();
        auto p = paiements.Rec();
        p.SetCote(0);
        p.SetCodeTiers(code);
        p.SetNumPaiement(++m_numero);
        p.SetOrdre(m_numero);
        p.SetCodeModeRegl(mode);
        EDate date;
        date.Today();
        date.AddDays(decalage);
        p.SetDatePaiement(date);
        p.SetMontant(montant);
        p.SetMontantDevise(montant);
        p.SetCodeDeviseRef(AppTables::Get().DeviseDossier().c_str());
        p.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        const int32_t pos = paiements.Insert();
        EXPECT_GE(pos, 0);
        return pos;
    }
    // The payment's account, as the bank account dialog leaves it.
    static void Compte(int32_t pos, const char* iban) {
        CPaiement paiements;
        ASSERT_GE(paiements.RePos(pos), 0);
        EIBAN compte;
        compte.SetIBAN(iban);
        std::memcpy(paiements.Rec().IBAN(), &compte, sizeof compte);
        ASSERT_GE(paiements.Update(pos), 0);
    }
    static int SequenceClient(const char* code) {
        CClient clients;
        const auto cle = tx::parties::CodeKey(code);
        EXPECT_GE(clients.GetEqual(0, cle.data(), int(cle.size())), 0);
        return clients.Rec().MandatSequence(0);
    }
    static tx::rec::Paiement Lu(CPaiement& paiements, int32_t pos) {
        EXPECT_GE(paiements.RePos(pos), 0);
        return paiements.Rec();
    }

    CRemiseBqView* OpenRemittance() {
        Run(5748);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CRemiseBqView*>(child->GetActiveView()) : nullptr;
    }
    // The window listing the payments of kind `kind`, all of them ticked.
    CRemiseBqView* AllTicked(int kind) {
        CRemiseBqView* view = OpenRemittance();
        if (view != nullptr) {
            ChoisitType(*view, kind);
            view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
        }
        return view;
    }
    // The "Type :" entry of payment-method kind `kind`, chosen as the user does.
    static void ChoisitType(CRemiseBqView& view, int kind) {
        auto* combo = dynamic_cast<CComboBox*>(view.GetDlgItem(CRemiseBqView::kType));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i)
            if (int(combo->GetItemData(i)) == kind)
                combo->SetCurSel(i);
        view.SendMessage(WM_COMMAND, WPARAM((UINT(CBN_SELCHANGE) << 16) | CRemiseBqView::kType),
                         LPARAM(combo));
    }
    static std::function<int(CWnd&)> SavesAs(const std::string& path) {
        return [path](CWnd& window) {
            dynamic_cast<CFileDialog&>(window).SetPathName(path);
            return IDOK;
        };
    }
    std::string Fichier(const char* name) const { return (m_folder / name).string(); }

    int32_t m_numero = 0;
};

std::string TextAt(XmlElement e, std::initializer_list<const char*> path) {
    for (const char* name : path)
        e = e.Child(name);
    return e ? e.Text() : "<absent>";
}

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
        CPaiement paiements;
        auto p = Lu(paiements, suivant);
        EIBAN iban;
        iban.SetIBAN(kDebtorIban);
        std::memcpy(p.IBAN(), &iban, sizeof iban);
        EBIC bic;
        bic.SetBIC("AGRIFRPP");
        std::memcpy(p.BIC(), &bic, sizeof bic);
        p.SetMandatRUM("rum-1");
        p.SetMandatDateSignature(EDate(12, 3, 2024));
        p.SetMandatSequence(2);
        ASSERT_GE(paiements.Update(suivant), 0);
    }

    CRemiseBqView* view = OpenRemittance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetLignes().GetItemCount(), 4) << "every kind is listed first";
    ChoisitType(*view, CModeRegl::kPrelevement);
    ASSERT_EQ(view->GetLignes().GetItemCount(), 3);
    {
        // Listing the payments gave them their customer's account and mandate.
        CPaiement paiements;
        const auto p = Lu(paiements, premier);
        EIBAN iban;
        std::memcpy(&iban, p.IBAN(), sizeof iban);
        EXPECT_TRUE(iban.IsValid());
        EXPECT_EQ(p.MandatRUM(), "RUM-1");
        EXPECT_EQ(p.MandatSequence(), 2);
    }
    view->SendMessage(WM_COMMAND, CRemiseBqView::kToutPointer);
    EXPECT_EQ(view->GetTotaux().devise, ECurrency("175.50"));

    const std::string path = Fichier("prelevements.xml");
    ModalScript script;
    script.ExpectDialog(CPrelevementDlg::IDD, IDOK)
        .ExpectDialog(CFileDialog::kTemplateId, SavesAs(path));
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(script.Verify(), "");

    std::string error;
    const auto doc = tx::xml::XmlDocument::ParseFile(path, error);
    ASSERT_TRUE(doc) << error;
    const XmlElement initiation = doc->Root().Child("CstmrDrctDbtInitn");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(initiation, {"GrpHdr", "CtrlSum"}), "175.50");
    const std::vector<XmlElement> blocks = initiation.Children("PmtInf");
    ASSERT_EQ(blocks.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"OOFF", "25.50"}, {"FRST", "100.00"}, {"RCUR", "50.00"}};
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(TextAt(blocks[i], {"PmtTpInf", "SeqTp"}), expected[i].first);
        EXPECT_EQ(TextAt(blocks[i], {"NbOfTxs"}), "1");
        EXPECT_EQ(TextAt(blocks[i], {"CtrlSum"}), expected[i].second);
        EXPECT_EQ(TextAt(blocks[i], {"CdtrSchmeId", "Id", "PrvtId", "Othr", "Id"}),
                  "FR72ZZZ123456");
        EXPECT_EQ(TextAt(blocks[i], {"DrctDbtTxInf", "DbtrAcct", "Id", "IBAN"}), kDebtorIban);
    }
    EXPECT_EQ(TextAt(blocks[1], {"DrctDbtTxInf", "DrctDbtTx", "MndtRltdInf", "MndtId"}), "RUM-1");

    // The remitted payments leave the list; the cheque, not of the kind, stays unremitted.
    EXPECT_EQ(view->GetLignes().GetItemCount(), 0);
    EXPECT_EQ(view->GetTotaux().absolu, ECurrency());
    CPaiement paiements;
    for (int32_t pos : {premier, recurrent, ponctuel})
        EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 1);
    EXPECT_EQ(Lu(paiements, premier).CodeBanqueRemise(), "BQ1");
    EXPECT_EQ(Lu(paiements, cheque).RemisEnBanque(), 0);
    // The first debit's mandate is now recurrent, on the customer and on every payment of it.
    EXPECT_EQ(Lu(paiements, suivant).MandatSequence(), 3);
    EXPECT_EQ(Lu(paiements, premier).MandatSequence(), 3);
    for (auto [code, sequence] : {std::pair{"C0001", 3}, {"C0002", 3}, {"C0003", 1}})
        EXPECT_EQ(SequenceClient(code), sequence) << code;
}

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
                          dialog.SendMessage(WM_COMMAND, IDOK);
                          return IDCANCEL;
                      })
        .ExpectMessageBox(IDOK, "L'IBAN de la banque n'est pas valide !");
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(view->ValidationEnCours());
    EXPECT_EQ(view->GetLignes().GetItemCount(), 1);
    CPaiement paiements;
    EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 0);
    EXPECT_EQ(SequenceClient("C0001"), 2);
}

TEST_F(BankRemittanceTest, BillsOfExchangeFileCancelledByAnInvalidAccountThenWritten) {
    Banque("FR7630006000011234567890189");
    Mandat("C0001", "RUM-1", 0);
    const int32_t pos = Paiement("C0001", "LCR", 12.50);
    CRemiseBqView* view = AllTicked(CModeRegl::kLettreDeChange);
    ASSERT_NE(view, nullptr);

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

    Compte(pos, kDebtorIban);
    ModalScript written;
    written.ExpectDialog(CLCRDlg::IDD, IDOK).ExpectDialog(CFileDialog::kTemplateId, SavesAs(path));
    view->SendMessage(WM_COMMAND, CRemiseBqView::kValider);
    EXPECT_EQ(written.Verify(), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 3 * 160u) << "header, bill and total on one line";
    EXPECT_EQ(bytes.substr(160, 4), "0660");
    EXPECT_EQ(bytes.substr(160 + 81, 21), "20041"
                                          "01005"
                                          "0500013M026");
    EXPECT_EQ(bytes.substr(160 + 102, 12), "000000001250");
    EXPECT_EQ(bytes.substr(320 + 102, 12), "000000001250");
    EXPECT_EQ(Lu(paiements, pos).RemisEnBanque(), 1);
}

TEST_F(BankRemittanceTest, RefusedWhileCustomerPaymentsAreEntered) {
    const auto saisie = tx::payments::OpenLock(tx::res::ids::kLockCustomerPayments);
    ASSERT_NE(saisie, nullptr);
    ModalScript script;
    script.ExpectMessageBox(IDOK, "Vous devez quitter la saisie");
    EXPECT_EQ(OpenRemittance(), nullptr);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
