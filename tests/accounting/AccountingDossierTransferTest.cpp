// The transfer into the linked accounting dossier through the program's start: the company
// record names an accounting dossier known on this machine, the opening links it, and the
// transfer dialog offers "QVX Sorbane" first; its run writes no file but adds the entries to
// the accounting dossier's transfer tables, with the marks and the history, and a document
// already there is not written again.
#include "tests/accounting/AccountingTransferFixture.h"
#include "tests/support/AccountingDossierFixture.h"

#include "accounting/transfer/TransfertSociete.h"
#include "core/Cp1252.h"
#include "dossier/AppContext.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/LienCompta.h"
#include "tables/parties/CContacts.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CPays.h"

#include <algorithm>
#include <set>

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
        RunVerbOnDossier({}, [](ShellTestApp& app) { tx::shell::InstallAccounting(app); });
    }
    // The user transfers the February sales (and what `more` checks) into the kind the dialog
    // chooses first; `boxes` are the messages the run shows, answered with `answer`.
    void TransferSales(const std::vector<std::string>& boxes, bool again = false,
                       const std::vector<UINT>& more = {}, int answer = IDOK) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertComptaDlg::IDD, [&](CWnd& dialog) {
            auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CTransfertComptaDlg::kTypes));
            EXPECT_EQ(int(types->GetItemData(types->GetCurSel())), 2) << "chosen first";
            std::vector<UINT> sides = {CTransfertComptaDlg::kVentes};
            sides.insert(sides.end(), more.begin(), more.end());
            if (again)
                sides.push_back(CTransfertComptaDlg::kRetransfert);
            FillTransferDialog(dialog, sides, "01/02/2026", "28/02/2026");
            return IDOK;
        });
        if (again)
            script.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy("Attention !"));
        for (const std::string& box : boxes)
            script.ExpectMessageBox(answer, box);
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

// The entries take their accounts' labels from the accounting dossier's chart, except a party's
// account, which keeps the party's name; the payments' rate converts into that dossier's
// currency; and the run leaves there the record of the party it posted to.
TEST_F(AccountingDossierTransferTest, TheLinkedDossierLabelsTheAccountsAndKnowsTheParties) {
    CustomerMethodsAndBank();
    {
        CPays countries;
        Chaine belgium("Belgique");
        const int32_t country = countries.GetOrInsertPays(belgium);
        ASSERT_GT(country, 0);
        CClient customers;
        ASSERT_GE(customers.GetEqual(0, "CLI0042", 11), 0);
        tx::rec::Client c = customers.Rec();
        c.SetCivilite("Madame Veuve");
        c.SetAdresseFact("12 rue des Lilas");
        c.SetCodePostalFact("1000");
        c.SetVilleFact("Bruxelles");
        c.SetPaysFact(int16_t(country));
        c.SetRegimeTaxe(1);
        ASSERT_GE(customers.GDataTable::Update(), 0);
        // Its billing contact, which the customer record reads with it.
        CContacts contacts;
        contacts.InitBuffer();
        tx::rec::Contacts k = contacts.Rec();
        k.SetTypeTiers(0);
        k.SetCodeTiers("CLI0042");
        k.SetInterlocuteur("Jeanne Martin");
        k.SetNom("Martin");
        k.SetFonction("Gerante");
        k.SetTelephone("0102030405");
        k.SetTelecopie("0102030406");
        k.SetbPrincipal1(1);
        ASSERT_GE(contacts.Insert(), 0);
    }
    Invoice(1, {{"VIS12", "Vis", 3, 10, 1}});
    Payment(1, "CHQ", 120, true);
    {
        // A payment in dollars, worth 1,25 euros each at its date.
        CDevises currencies;
        currencies.InitBuffer();
        currencies.Rec().SetCode("USD");
        currencies.Rec().SetLibelle("Dollar US");
        ASSERT_GE(currencies.Insert(), 0);
        ASSERT_GE(currencies.Historique().SetTaux(Chaine("USD"), EDate(1, 2, 2026), 1.25), 0);
        CPaiement payments;
        ASSERT_GE(payments.RePos(Payment(2, "CHQ", 40, true), true), 0);
        payments.Rec().SetCodeDevise("USD");
        ASSERT_GE(payments.GDataTable::Update(), 0);
    }
    LinkAccountingDossier(tx::accounting::TransfertSociete::Lire().devise.c_str());
    {
        GDataTable chart(int(tx::rec::Compte::kTable), nullptr, 1, 0, false);
        for (const auto& [number, label] :
             {std::pair{"512000", "Banque Populaire"}, std::pair{"411MARTIN", "Clients divers"}}) {
            chart.InitBuffer();
            tx::rec::Compte account(chart.GetBuffer());
            account.SetNumCompte(number);
            account.SetLibelle(label);
            ASSERT_GE(chart.Insert(), 0);
        }
    }

    TransferSales({tx::core::Utf8ToCp1252Lossy("écritures générées")}, false,
                  {CTransfertComptaDlg::kPaiementsClients});

    std::map<std::string, std::set<std::string>> labels;
    std::set<double> paymentRates;
    CTransfert entries;
    for (int32_t pos = entries.GetFirst(); pos >= 0; pos = entries.GetNext()) {
        const tx::rec::Transfert e(entries.GetBuffer());
        labels[std::string(e.Compte())].insert(std::string(e.LibelleCompte()));
        if (e.Journal() != "VE")
            paymentRates.insert(e.TauxDevise());
    }
    EXPECT_EQ(labels["512000"], std::set<std::string>{"Banque Populaire"}) << "from the chart";
    EXPECT_EQ(labels["5112"], std::set<std::string>{"CHQ"}) << "not in the chart";
    EXPECT_EQ(labels["411MARTIN"], std::set<std::string>{"Boulangerie Martin"}) << "the party's";
    EXPECT_EQ(paymentRates, (std::set<double>{1.0, 1.25}))
        << "the same currency converts at 1, dollars at their rate into euros";

    CTransAdr parties;
    ASSERT_EQ(parties.GetNbDatas(true), 1);
    ASSERT_GE(parties.GetEqual(0, "411MARTIN", 16), 0);
    const tx::rec::TransAdr party(parties.GetBuffer());
    EXPECT_EQ(party.Civilite(), "Madam") << "five characters";
    EXPECT_EQ(party.Nom(), "Boulangerie Martin");
    EXPECT_EQ(party.Adresse(), "12 rue des Lilas");
    EXPECT_EQ(party.CodePostal(), "1000");
    EXPECT_EQ(party.Ville(), "Bruxelles");
    EXPECT_EQ(party.Pays(), "BELGIQUE");
    EXPECT_EQ(party.Contact1(), "Jeanne Martin");
    EXPECT_EQ(party.Contact2(), "Gerante");
    EXPECT_EQ(party.Contact3(), "0102030405");
    EXPECT_EQ(party.Contact4(), "0102030406");
    EXPECT_EQ(party.Valeur(), 2) << "the tax regime counted from 1";
}

// A file for another accounting program written from a linked dossier carries that dossier's
// whole chart of accounts and its journals with their labels, whatever the entries use.
TEST_F(AccountingDossierTransferTest, AFileFromALinkedDossierCarriesItsChartAndJournals) {
    Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    LinkAccountingDossier(tx::accounting::TransfertSociete::Lire().devise.c_str());
    GDataTable chart(int(tx::rec::Compte::kTable), nullptr, 1, 0, false);
    for (const auto& [number, label] :
         {std::pair{"512000", "Banque Populaire"}, std::pair{"411", "Clients divers"}}) {
        chart.InitBuffer();
        tx::rec::Compte account(chart.GetBuffer());
        account.SetNumCompte(number);
        account.SetLibelle(label);
        ASSERT_GE(chart.Insert(), 0);
    }
    GDataTable journals(int(tx::rec::Codejal::kTable), nullptr, 1, 0, false);
    const struct {
        const char* code;
        int32_t kind;
        const char* label;
    } codes[] = {{"VE", 1, "Ventes marchandises"}, {"BQ", 2, "Banque Populaire"}};
    for (const auto& c : codes) {
        journals.InitBuffer();
        tx::rec::Codejal journal(journals.GetBuffer());
        journal.SetCodeJournal(c.code);
        journal.SetTypeJournal(c.kind);
        journal.SetLibelle(c.label);
        ASSERT_GE(journals.Insert(), 0);
    }
    // COALA, offered with Ctrl held: a section of accounts, one of journals, then the entries.
    m_transferType = 7;
    const std::string file = (m_folder / "coala.txt").string();
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [this](CWnd& dialog) {
        FillTransferDialog(dialog, {CTransfertComptaDlg::kVentes}, "01/02/2026", "28/02/2026");
        return IDOK;
    });
    script.ExpectDialog(CFileDialog::kTemplateId, [&file](CWnd& w) {
        dynamic_cast<CFileDialog&>(w).SetPathName(file);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy("écritures générées"));
    tx::ui::SetKeyModifiers(true, false, false);
    m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    tx::ui::SetKeyModifiers(false, false, false);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");

    const std::vector<std::string> lines = FileLines(file);

    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
              (std::vector<std::string>{"\t411 \"Clients divers\"", "\t512000 \"Banque Populaire\"",
                                        "", "JOURNAUX", "", "\tBQ \"Banque Populaire\" T",
                                        "\tVE \"Ventes marchandises\" V", "", "ECRITURES", ""}));
    EXPECT_TRUE(std::all_of(lines.begin() + 10, lines.end(), [](const std::string& line) {
        return line.find(" VE ") != std::string::npos;
    }));
}

// The accounts a transfer posts keep the linked accounting dossier's rules: a party's account
// longer than the dossier's length for parties plus 6, or a root account of its chart, fails
// the run, which says why and keeps nothing.
TEST_F(AccountingDossierTransferTest, AnAccountTheLinkedDossierRefusesFailsTheTransfer) {
    CClient customers;
    for (const auto& [code, account] :
         {std::pair{"CLI0042", "411MARTINDUPONT"}, std::pair{"CLI0043", "411"}}) {
        customers.InitBuffer();
        customers.Rec().SetsCliCode(code);
        customers.Rec().SetsCliRaisonSoc(code);
        customers.Rec().SetCompteComptable(account);
        ASSERT_GE(customers.GDataTable::Insert(), 0);
    }
    const sPieceKey first = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    m_party = "CLI0043";
    const sPieceKey second = Invoice(2, {{"VIS12", "Vis", 1, 10, 1}});
    LinkAccountingDossier(tx::accounting::TransfertSociete::Lire().devise.c_str());
    {
        GDataTable parameters(int(tx::rec::Dossier::kTable), nullptr, 1, 0, false);
        ASSERT_GE(parameters.GetFirst(), 0);
        tx::rec::Dossier record(parameters.GetBuffer());
        record.SetRacineClients("411");
        record.SetLongueurComptesTiers(4);
        ASSERT_GE(parameters.Update(), 0);
        GDataTable chart(int(tx::rec::Compte::kTable), nullptr, 1, 0, false);
        chart.InitBuffer();
        tx::rec::Compte root(chart.GetBuffer());
        root.SetNumCompte("411");
        root.SetTypeCompte(1);
        ASSERT_GE(chart.Insert(), 0);
    }

    TransferSales({tx::core::Utf8ToCp1252Lossy(
                      "Le N° de compte 411 n'est pas autorisé, car c'est un compte racine.\n"
                      "Le N° de compte 411MARTINDUPONT est trop long.")},
                  false, {}, IDNO);

    EXPECT_EQ(AccountingState(first), 0);
    EXPECT_EQ(AccountingState(second), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
    EXPECT_EQ(AccountingEntries(), (std::map<std::string, int64_t>{}));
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
    RunVerbOnDossier({}, [](ShellTestApp& app) { tx::shell::InstallAccounting(app); });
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
