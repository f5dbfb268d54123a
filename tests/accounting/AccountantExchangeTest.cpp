// The transfer handed over to the accountant ("&Corvalis...", 20502) through the program's
// start: with the exchange folder named on this workstation, the dialog without a choice of
// format runs the transfer in the program's text format and the file lands in that folder with
// its description; without the exchange, the user is told and no dialog opens.
#include "tests/accounting/AccountingTransferFixture.h"

#include "accounting/transfer/TransfertComptaRSDlg.h"
#include "accounting/transfer/TransfertSociete.h"
#include "core/Cp1252.h"
#include "platform/os/IniDocument.h"
#include "platform/os/RegKey.h"

#include <filesystem>
#include <iterator>

namespace tx::test {
namespace {

constexpr unsigned kEchangeCabinet = 20502;

class AccountantExchangeTest : public AccountingTransferTest {
protected:
    // Writes the value under the machine-wide key, creating the key first. Each call replaces the
    // folder named before, which the second test uses to go through its two cases.
    static void NameExchangeFolder(const std::filesystem::path& folder) {
        ERegKey key(kRegLocalMachine, "Corvalis");
        key.Create();
        ERegValue(key, "DossierEchange").Set(Chaine(folder.c_str()));
    }
};

TEST_F(AccountantExchangeTest, TheTransferLandsInTheAccountantsFolder) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 3, 10, 1}});
    const std::filesystem::path folder = m_folder / "cabinet";
    // The folder has to exist before the command is sent: a folder that is named but absent is
    // refused, as the second test checks.
    std::filesystem::create_directories(folder);
    NameExchangeFolder(folder);

    // The answers are prepared before the command because the dialog is modal and runs inside
    // OnCmdMsg.
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaRSDlg::IDD, [&](CWnd& dialog) {
        // The id is the format list's in the ordinary transfer dialog; finding no such control
        // shows that this dialog leaves no choice.
        EXPECT_EQ(dialog.GetDlgItem(CTransfertComptaDlg::kTypes), nullptr) << "no format";
        FillTransferDialog(dialog, {CTransfertComptaDlg::kVentes}, "01/02/2026", "28/02/2026");
        return IDOK;
    });
    // Messages from the preparation are dropped, so the comparison below also proves that the run
    // shows this one box and no other.
    m_boxes.shown.clear();
    m_app->GetMainFrame()->OnCmdMsg(kEchangeCabinet, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown,
              std::vector<std::string>{tx::core::Utf8ToCp1252Lossy("3 écritures générées")});

    // The name carries the period's bounds as year, month and day: 01/02/2026 becomes 20260201.
    const std::filesystem::path handed = folder / "Transfert_20260201_20260228.txt";
    ASSERT_TRUE(std::filesystem::exists(handed));
    const std::vector<TransferLine> entries = Entries(handed.string());
    ASSERT_FALSE(entries.empty());
    // The map must hold this one document, with debits and credits cancelling out.
    EXPECT_EQ(Balances(entries), (std::map<std::string, int64_t>{{"FC1", 0}}));
    const IniDocument description((folder / "Transfert_20260201_20260228.ini").c_str());
    EXPECT_EQ(description.GetText("Transfert", "Fichier"), "Transfert_20260201_20260228.txt");
    // Compared with the company's settings rather than a fixed code, so the test does not depend
    // on the currency of the prepared dossier.
    EXPECT_EQ(description.GetText("Transfert", "Devise"),
              tx::accounting::TransfertSociete::Lire().devise);
    EXPECT_EQ(description.GetText("Transfert", "Du"), "20260201");
    EXPECT_EQ(description.GetText("Transfert", "Au"), "20260228");
    // The default of -1 makes a missing entry fail instead of passing for a real value.
    EXPECT_EQ(description.GetInt("Transfert", "Decimales", -1), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2)
        << "the file and its description, nothing half-written";
    // The invoice is marked as it would be by an ordinary transfer.
    EXPECT_EQ(AccountingState(invoice), 2);
}

TEST_F(AccountantExchangeTest, WithoutTheExchangeTheUserIsToldAndNothingOpens) {
    // With an invoice at hand, the refusal cannot come from having nothing to transfer.
    Invoice(1, {{"VIS12", "Vis", 3, 10, 1}});
    // Not named on this workstation, then named but gone.
    for (const bool named : {false, true}) {
        // The "absent" folder is never created, so the second pass has a name that leads nowhere.
        // Both passes must end in the same message.
        NameExchangeFolder(named ? m_folder / "absent" : std::filesystem::path());
        m_boxes.shown.clear();
        // The script expects nothing, so Verify stays empty only if no dialog asked for an answer.
        tx::ui::ModalScript script;
        m_app->GetMainFrame()->OnCmdMsg(kEchangeCabinet, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "") << "no dialog";
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{tx::core::Utf8ToCp1252Lossy(
                                     "L'échange avec l'expert-comptable n'est pas installé sur "
                                     "ce poste.")})
            << named;
    }
}

} // namespace
} // namespace tx::test
