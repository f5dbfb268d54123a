// The transfer into the linked accounting dossier through the program's start: the company
// record names an accounting dossier known on this machine, the opening links it, and the
// transfer dialog offers "QVX Sorbane" first; its run writes no file but adds the entries to
// the accounting dossier's transfer tables, with the marks and the history, and a document
// already there is not written again.
#include "tests/accounting/AccountingDossierFixture.h"
#include "tests/accounting/AccountingTransferFixture.h"

#include "accounting/transfer/TransfertSociete.h"
#include "core/Cp1252.h"
#include "dossier/AppContext.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/LienCompta.h"

namespace tx::test {
namespace {

constexpr const char* kCle = "4242";

class AccountingDossierTransferTest : public AccountingTransferTest {
protected:
    // The accounting dossier in `currency` named by the company record, and the program started
    // again on the dossier: its opening links it.
    void LinkAccountingDossier(const char* currency) {
        MakeAccountingDossier(m_folder / "compta", "Compta Dupont", kCle, currency);
        ChangeCompany([](tx::rec::Societe company) {
            tx::tables::SetCleDossierCompta(company, std::stoull(kCle));
        });
        RunVerbOnDossier({}, [](ShellTestApp& app) { tx::shell::InstallProgramAccounting(app); });
    }
    // The user transfers the February sales into the kind the dialog chooses first; `boxes`
    // are the messages the run shows.
    void TransferSales(const std::vector<std::string>& boxes, bool again = false) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertComptaDlg::IDD, [&](CWnd& dialog) {
            auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CTransfertComptaDlg::kTypes));
            EXPECT_EQ(int(types->GetItemData(types->GetCurSel())), 2) << "chosen first";
            std::vector<UINT> sides = {CTransfertComptaDlg::kVentes};
            if (again)
                sides.push_back(CTransfertComptaDlg::kRetransfert);
            FillTransferDialog(dialog, sides, "01/02/2026", "28/02/2026");
            return IDOK;
        });
        if (again)
            script.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy("Attention !"));
        for (const std::string& box : boxes)
            script.ExpectMessageBox(IDOK, box);
        m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    // The entries of the accounting dossier's transfer table: account and balance in cents.
    static std::map<std::string, int64_t> AccountingEntries() {
        std::map<std::string, int64_t> entries;
        CTransfert table;
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
            const tx::rec::Transfert e(table.GetBuffer());
            entries[std::string(e.Compte())] += std::llround((e.Debit() - e.Credit()) * 100);
        }
        return entries;
    }
};

TEST_F(AccountingDossierTransferTest, TheLinkedDossierTakesTheEntriesOnce) {
    const sPieceKey invoice =
        Invoice(1, {{"VIS12", "Vis", 3, 10, 1}, {"LIV", "Livre", 2, 12.5, 2}});
    LinkAccountingDossier(tx::accounting::TransfertSociete::Lire().devise.c_str());
    ASSERT_EQ(AppContext::Get().LienCompta, 1);

    TransferSales({tx::core::Utf8ToCp1252Lossy("écritures générées")});

    const std::map<std::string, int64_t> entries = AccountingEntries();
    ASSERT_FALSE(entries.empty());
    int64_t balance = 0;
    for (const auto& [account, cents] : entries)
        balance += cents;
    EXPECT_EQ(balance, 0) << "the document balances";
    EXPECT_EQ(entries.begin()->second, std::llround(NetTTC(invoice) * 100))
        << "the customer owes the document's total";
    EXPECT_EQ(AccountingState(invoice), 2);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "transfert.txt")) << "no file";

    // Sent again, the document is found in the accounting dossier: nothing is added.
    TransferSales({tx::core::Utf8ToCp1252Lossy("Aucune pièce trouvée")}, true);
    EXPECT_EQ(AccountingEntries(), entries);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
}

// An accounting dossier in another currency than the dossier's takes nothing: the user is told
// why and the dialog stays.
TEST_F(AccountingDossierTransferTest, AnotherCurrencyIsRefused) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 1, 10, 1}});
    LinkAccountingDossier("XYZ");
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [&](CWnd& dialog) {
        FillTransferDialog(dialog, {CTransfertComptaDlg::kVentes}, "01/02/2026", "28/02/2026");
        dialog.SendMessage(WM_COMMAND, IDOK);
        return IDCANCEL;
    });
    script.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy(
                                      "Transfert d'écritures impossible !\nLa devise du dossier "
                                      "comptable doit être identique"));
    m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(AccountingEntries(), (std::map<std::string, int64_t>{}));
    EXPECT_EQ(AccountingState(invoice), 0);
}

// Without a known accounting dossier of the company record's key, the opening leaves the link
// off and the dialog does not offer the accounting dossier.
TEST_F(AccountingDossierTransferTest, AnUnknownDossierIsNotLinked) {
    ChangeCompany([](tx::rec::Societe company) { tx::tables::SetCleDossierCompta(company, 99); });
    RunVerbOnDossier({}, [](ShellTestApp& app) { tx::shell::InstallProgramAccounting(app); });
    EXPECT_EQ(AppContext::Get().LienCompta, 0);
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [](CWnd& dialog) {
        auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CTransfertComptaDlg::kTypes));
        for (int i = 0; i < types->GetCount(); ++i)
            EXPECT_NE(int(types->GetItemData(i)), 2);
        return IDCANCEL;
    });
    m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
} // namespace tx::test
