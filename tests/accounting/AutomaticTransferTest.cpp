// The automatic transfer: the settings saved from the transfer dialog in the parameters file
// beside the dossier, then the program started with the "transfertauto:" verb on the dossiers'
// folder, which runs every test of the file without a user.
#include "tests/accounting/AccountingTransferFixture.h"
#include "tests/support/AccountingDossierFixture.h"

#include "accounting/transfer/FichierIniSauvegarde.h"
#include "accounting/transfer/TransfertSociete.h"
#include "core/Cp1252.h"
#include "platform/os/IniDocument.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/LienCompta.h"
#include "tables/company/CSociete.h"

#include <QWidget>

#include <cstdlib>

namespace tx::test {
namespace {

class AutomaticTransferTest : public AccountingTransferTest {
protected:
    void TearDown() override {
        unsetenv("TARLENIX_OPTIONS");
        AccountingTransferTest::TearDown();
    }
    // The program ended, then started again on `arguments`; what its start answered.
    bool Restart(const std::vector<std::string>& arguments) {
        SetMessageBoxHandler(m_previous);
        m_app->ExitInstance();
        m_app = std::make_unique<ShellTestApp>(arguments);
        tx::shell::InstallPrints(*m_app);
        BeforeStart();
        m_previous = SetMessageBoxHandler(&m_boxes);
        return m_app->InitInstance();
    }
    // The program started on the dossiers' folder with the automatic transfer's verb: it runs
    // and ends by itself.
    void RunAutomaticTransfer() {
        EXPECT_FALSE(Restart({"/transfertauto:" + Dossiers().string()}));
    }
    std::filesystem::path Dossiers() const { return m_folder / "dossiers"; }
    static std::string Text(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

void Check(CWnd& dialog, UINT id) {
    CWnd* box = dialog.GetDlgItem(int(id));
    box->SendMessage(BM_SETCHECK, 1);
    dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)), LPARAM(box));
}

// "Sauvegarder ini" (offered by the environment's options) writes the test beside the dossier;
// the verb then runs each test of the file in its order, with the journals it names in place
// of the company's and its own log, and shows no box. Only the text "1" switches a kind on.
TEST_F(AutomaticTransferTest, TheSavedTestsRunWithoutAUser) {
    Invoice(1, {{"VIS12", "Vis", 3, 10.335, 1}, {"LIV", "Livre", 2, 12.5, 2}});
    Invoice(2, {{"VIS12", "Vis", 1, 99.99, 1}});
    setenv("TARLENIX_OPTIONS", "0x400", 1);
    bool editsOff = false;
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [](CWnd& dialog) {
        QApplication::processEvents();
        for (const auto& [id, text] : {std::pair{25265, "01/02/2026"}, {25267, "28/02/2026"}}) {
            auto* edit = dynamic_cast<CDateEdit*>(dialog.GetDlgItem(id));
            edit->SetWindowText(text);
            edit->ValidateOnLeave(nullptr);
        }
        Check(dialog, CTransfertComptaDlg::kVentes);
        CWnd* save = dialog.GetDlgItem(CTransfertComptaDlg::kSauvegarderIni);
        EXPECT_FALSE(save->GetWidget()->isHidden());
        EXPECT_GE(save->GetWidget()->width(), save->GetWidget()->sizeHint().width())
            << "the button's whole caption shows";
        dialog.SendMessage(WM_COMMAND,
                           MAKELONG(WORD(CTransfertComptaDlg::kSauvegarderIni), WORD(BN_CLICKED)),
                           LPARAM(save));
        // Only saved: nothing is transferred.
        return IDCANCEL;
    });
    script.ExpectDialog(CFichierIniSauvegarde::IDD, [&editsOff](CWnd& dialog) {
        editsOff = !dialog.GetDlgItem(CFichierIniSauvegarde::kNomTest)->IsWindowEnabled();
        EXPECT_EQ(dialog.GetWindowText(), "Sauvegarde des param\xE8tres du transfert");
        EXPECT_EQ(dialog.GetDlgItemText(IDCANCEL), "Annuler");
        Check(dialog, CFichierIniSauvegarde::kSauvegarder);
        const std::pair<UINT, const char*> edits[] = {
            {CFichierIniSauvegarde::kNomTest, "Ventes"},
            {CFichierIniSauvegarde::kFichierResultat, "resultat.txt"},
            {CFichierIniSauvegarde::kFichierLog, "ventes.log"},
            {CFichierIniSauvegarde::kFichierErreur, "erreurs.txt"}};
        for (const auto& [id, text] : edits) {
            EXPECT_TRUE(dialog.GetDlgItem(int(id))->IsWindowEnabled());
            dialog.GetDlgItem(int(id))->SetWindowText(text);
        }
        return IDOK;
    });
    m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(editsOff);
    EXPECT_EQ(m_boxes.shown,
              std::vector<std::string>{tx::core::Utf8ToCp1252Lossy("Sauvegarde effectuée.")});

    IniDocument file(Chaine((Dossiers() / "param.ini").c_str()));
    EXPECT_EQ(file.Sections(), std::vector<Chaine>{"Ventes"});
    EXPECT_EQ(file.GetText("Ventes", "DateDebTransfert"), "01/02/2026");
    EXPECT_EQ(file.GetText("Ventes", "Ventes"), "1");
    EXPECT_EQ(file.GetText("Ventes", "Achats"), "0");
    EXPECT_EQ(file.GetText("Ventes", "FichierLog"), "ventes.log");
    // The user's own edits: the sales journal of the run, and a second test whose switch is not
    // the text "1".
    file.SetText("Ventes", "JlVente", "VX");
    file.SetText("Seconde", "DateDebTransfert", "01/02/2026");
    file.SetText("Seconde", "DateFinTransfert", "28/02/2026");
    file.SetText("Seconde", "Ventes", "11");
    file.SetText("Seconde", "FichierLog", "seconde p\xE9riode.log");
    ASSERT_TRUE(file.Save());
    m_boxes.shown.clear();

    RunAutomaticTransfer();

    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{});
    const std::vector<TransferLine> entries = Entries((Dossiers() / "resultat.txt").string());
    EXPECT_EQ(entries.size(), 6u);
    for (const TransferLine& e : entries)
        EXPECT_EQ(e.journal, "VX");
    for (const auto& [reference, balance] : Balances(entries))
        EXPECT_EQ(balance, 0) << reference;
    EXPECT_EQ(Text(Dossiers() / "ventes.log"),
              tx::core::Utf8ToCp1252Lossy("6 écritures générées\n"));
    EXPECT_EQ(Text(Dossiers() / "seconde p\xC3\xA9riode.log"),
              tx::core::Utf8ToCp1252Lossy("Aucune pièce trouvée...\n"));
}

// Without a parameters file the verb transfers nothing and says nothing: no box waits for a
// user who is not there.
TEST_F(AutomaticTransferTest, WithoutTheParametersFileNothingRuns) {
    Invoice(1, {{"VIS12", "Vis", 1, 10, 1}});
    RunAutomaticTransfer();
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{});
}

// The "Transfer" verb sends the entries into the linked accounting dossier: on a dossier linked
// to none it says so, transfers nothing and ends as not done.
TEST_F(AutomaticTransferTest, TheTransferVerbWithoutALinkedAccountingDossierTransfersNothing) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 1, 10, 1}});
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy(
                                      "Vérifiez le dossier de la compta dans les préférences..."));
    EXPECT_TRUE(
        Restart({(Dossiers() / "Atelier Dupont").string() + CTarlenDoc::kExtension, "/Transfer"}));
    Pump(300);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_app->m_nExitCode, kVerbNotDone);
    EXPECT_EQ(AccountingState(invoice), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
}

// Linked, the verb transfers the documents of the day it names into the accounting dossier,
// whatever kinds the user last chose, and ends done without a word.
TEST_F(AutomaticTransferTest, TheTransferVerbFillsTheLinkedAccountingDossier) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    m_date = EDate(4, 2, 2026);
    const sPieceKey later = Invoice(2, {{"VIS12", "Vis", 1, 10, 1}});
    MakeAccountingDossier(m_folder / "compta", "Compta Dupont", "77",
                          tx::accounting::TransfertSociete::Lire().devise.c_str());
    ChangeCompany([](tx::rec::Societe company) { tx::tables::SetCleDossierCompta(company, 77); });
    tx::ui::ModalScript script;
    EXPECT_TRUE(Restart({(Dossiers() / "Atelier Dupont").string() + CTarlenDoc::kExtension,
                         "/Transfer", "20260203"}));
    Pump(300);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_app->m_nExitCode, 0);
    EXPECT_EQ(AccountingState(invoice), 2);
    EXPECT_EQ(AccountingState(later), 0) << "another day";
    int64_t balance = 0;
    int entries = 0;
    CTransfert table;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext(), ++entries)
        balance += std::llround((tx::rec::Transfert(table.GetBuffer()).Debit() -
                                 tx::rec::Transfert(table.GetBuffer()).Credit()) *
                                100);
    EXPECT_GT(entries, 0);
    EXPECT_EQ(balance, 0);
}

} // namespace
} // namespace tx::test
