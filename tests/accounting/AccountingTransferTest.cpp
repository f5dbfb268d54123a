// The accounting transfer through the program's start: invoices written as the program writes
// them, the transfer run by the menu command through its dialog, and the file, the marks and the
// history it leaves.
#include "tests/accounting/AccountingTransferFixture.h"

#include "accounting/export/ExportOptionsDlg.h"
#include "accounting/transfer/TransfertCptJlBqDlg.h"
#include "accounting/transfer/TransfertRun.h"
#include "core/Cp1252.h"
#include "core/Loc.h"
#include "core/Rounding.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Transfert.h"
#include "platform/os/RegKey.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/WndBridge.h"
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/TransferFileNote.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DossierIdentity.h"
#include "tests/support/RecordingUsageLog.h"
#include "tests/support/SmallDisk.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <tuple>

namespace tx::test {
namespace {

// Two invoices with two VAT rates and a supplier invoice: one entry per account and
// document, every document balanced to the cent, the customer's account carrying each
// invoice's total; the documents marked transferred and the run kept in the history.
TEST_F(AccountingTransferTest, TheMenuCommandTransfersThePeriodsInvoicesBalanced) {
    // The reduced rate has a VAT account of its own: its VAT gets an entry of its own.
    ChangeCompany([](tx::rec::Societe company) { company.SetCompteTva2B("445755"); });
    const sPieceKey first = Invoice(1, {{"VIS12", "Vis", 3, 10.335, 1},
                                        {"ECR8", "Ecrous", 7, 1.19, 1},
                                        {"LIV", "Livre", 2, 12.5, 2}});
    const sPieceKey second = Invoice(2, {{"VIS12", "Vis", 1, 99.99, 1}});
    m_date = EDate(10, 2, 2026);
    const sPieceKey purchase =
        Document(tx::documents::kFactureFournisseur, "AC", 7, {{"VIS12", "Vis", 10, 4.125, 1}});
    m_date = EDate(3, 3, 2026);
    const sPieceKey later = Invoice(3, {{"VIS12", "Vis", 1, 5, 1}});

    const std::string file =
        RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kAchats});

    const std::vector<std::string> lines = FileLines(file);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "###QVXTarlenix");
    EXPECT_EQ(lines[1].rfind("###QVXINFOS:soft=", 0), 0u) << lines[1];
    const std::vector<TransferLine> entries = Entries(file);
    // Party, sales account and one VAT per account for the first invoice; party, sales and VAT
    // for the second; supplier, purchases and VAT for the purchase.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    EXPECT_EQ(entries.size(), 10u) << text;
    const std::map<std::string, int64_t> balances = Balances(entries);
    EXPECT_EQ(balances.size(), 3u);
    for (const auto& [reference, balance] : balances)
        EXPECT_EQ(balance, 0) << reference;
    std::map<std::string, int64_t> party;
    for (const TransferLine& e : entries)
        if (e.account == "41" || e.account == "40")
            party[e.reference] += e.cents;
    EXPECT_EQ(party["FC1"], std::llround(NetTTC(first) * 100));
    EXPECT_EQ(party["FC2"], std::llround(NetTTC(second) * 100));
    EXPECT_EQ(party["AC7"], std::llround(NetTTC(purchase) * 100));
    for (const TransferLine& e : entries) {
        EXPECT_EQ(e.journal, e.reference == "AC7" ? "AC" : "VE");
        if (e.reference == "FC1" && e.account == "4457") {
            EXPECT_TRUE(e.label.rfind("Facture N", 0) == 0) << e.label;
        }
    }

    EXPECT_EQ(AccountingState(first), 2);
    EXPECT_EQ(AccountingState(purchase), 2);
    EXPECT_EQ(AccountingState(later), 0);
    CHistoTransfertsCompta history;
    ASSERT_EQ(history.GetNbDatas(true), 1);
    ASSERT_GE(history.GetFirst(), 0);
    EXPECT_EQ(history.Rec().Option1(), 1);
    EXPECT_EQ(history.Rec().Option2(), 1);
    EXPECT_EQ(CEcrituresCompta().GetNbDatas(true), int64_t(entries.size()));
    EXPECT_NE(std::find(m_boxes.shown.begin(), m_boxes.shown.end(),
                        tx::core::Utf8ToCp1252Lossy("10 écritures générées")),
              m_boxes.shown.end());

    // The same period again: everything there is transferred already.
    m_boxes.shown.clear();
    RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kAchats});
    EXPECT_EQ(m_boxes.shown,
              std::vector<std::string>{tx::core::Utf8ToCp1252Lossy("Aucune pièce trouvée...")});
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
}

// Each run goes into the usage log with its type, its success, its entries, whether an
// accounting dossier is linked and its action.
TEST_F(AccountingTransferTest, ARunIsRecordedInTheUsageLog) {
    RecordingUsageLog log;
    Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});

    RunTransfer({CTransfertComptaDlg::kVentes});
    // A refused journal fails the next run.
    m_boxes.answer = IDNO;
    ChangeCompany([](tx::rec::Societe s) { s.SetJlVente("#VE"); });
    Invoice(2, {{"VIS12", "Vis", 1, 10, 1}});
    RunTransfer({CTransfertComptaDlg::kVentes});

    const std::string yes = ELoc::Instance().StandardWord(7).c_str();
    const std::string no = ELoc::Instance().StandardWord(8).c_str();
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"2500 Action=Corvalis DossierComptaQVX=" + no +
                                            " Entries=3 Success=" + yes + " TransfertType=0",
                                        "2500 Action=Corvalis DossierComptaQVX=" + no +
                                            " Entries=0 Success=" + no + " TransfertType=0"}));
}

// A down payment from which a down-payment invoice was made also posts that invoice: the
// customer debited, its VAT and the down-payment account credited, in the sales journal.
TEST_F(AccountingTransferTest, ADownPaymentPostsItsDownPaymentInvoice) {
    CustomerMethodsAndBank();
    const int32_t pos = Payment(1, "CHQ", 52.75, true);
    {
        CPaiement payments;
        ASSERT_GE(payments.RePos(pos, true), 0);
        tx::rec::Paiement p = payments.Rec();
        p.SetAcompte(1);
        p.SetPrefixeAcompte("FA");
        p.SetNumeroAcompte(12);
        p.SetCodeTVAAcompte(2);
        p.SetTauxTVAAcompte(5.5);
        p.SetAcompteHT(50);
        p.SetTVAAcompte(2.75);
        ASSERT_GE(payments.GDataTable::Update(pos), 0);
    }

    const std::vector<TransferLine> entries =
        Entries(RunTransfer({CTransfertComptaDlg::kPaiementsClients}));

    std::vector<std::string> invoice;
    for (const TransferLine& e : entries)
        if (e.reference == "FA12")
            invoice.push_back(e.journal + " " + e.account + " " + e.sense + " " +
                              std::to_string(e.cents) + " " +
                              e.label.substr(0, e.label.find_last_not_of(' ') + 1));
    // The label names the invoice and its customer (the name filling the label to its end).
    const std::string label = "Facture N\xb0 FA12 Boulangerie Martin";
    EXPECT_EQ(invoice,
              (std::vector<std::string>{"VE 411MARTIN D 5275 " + label, "VE 4457 C 275 " + label,
                                        "VE 487 C 5000 " + label}));
    const std::map<std::string, int64_t> balances = Balances(entries);
    EXPECT_EQ(balances.at("FA12"), 0);
    EXPECT_EQ(PaymentState(pos), 1);
}

// With the analytic transfer, the lines of items whose families give sections to entries keep
// those sections: two families of other sections give two sales entries where the transfer
// without analytic gives one.
TEST_F(AccountingTransferTest, TheAnalyticTransferKeepsTheFamiliesSectionsApart) {
    for (const auto& [family, section, item] :
         {std::tuple{"ATEL", "ATL", "VIS12"}, std::tuple{"PARIS", "PAR", "ECR8"}}) {
        CFamille families;
        families.InitBuffer();
        families.Rec().SetCodeFam(family);
        families.Rec().SetModeAnalytiqueVente(1);
        families.Rec().SetGrilleVente1(section);
        ASSERT_GE(families.GDataTable::Insert(), 0);
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(item);
        items.Rec().SetCodeFam(family);
        ASSERT_GE(items.GDataTable::Insert(), 0);
    }
    const std::vector<LineSpec> lines = {{"VIS12", "Vis", 2, 10, 1}, {"ECR8", "Ecrous", 3, 5, 1}};
    Invoice(1, lines);
    Invoice(2, lines);
    const auto sales = [](const std::vector<TransferLine>& entries, const char* reference) {
        std::vector<int64_t> amounts;
        for (const TransferLine& e : entries)
            if (e.account == "70" && e.reference == reference)
                amounts.push_back(e.cents);
        return amounts;
    };

    const std::vector<TransferLine> analytic =
        Entries(RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kAnalytique},
                            "03/02/2026", "03/02/2026"));
    EXPECT_EQ(sales(analytic, "FC1"), (std::vector<int64_t>{2000, 1500}));
    for (const auto& [reference, balance] : Balances(analytic))
        EXPECT_EQ(balance, 0) << reference;

    // The dialog proposes the analytic choice of the last run: the user clears it.
    ERegValue(ERegKey(kRegAppUser, "Transfert Comptable"), "Transfert Analytique").Set(0);
    m_date = EDate(4, 2, 2026);
    Invoice(3, lines);
    const std::vector<TransferLine> plain =
        Entries(RunTransfer({CTransfertComptaDlg::kVentes}, "04/02/2026", "04/02/2026"));
    EXPECT_EQ(sales(plain, "FC3"), (std::vector<int64_t>{3500}));
}

// A method that posts at the due date: the bank entries are dated at the payment's due date,
// the method's own journal at the payment date; without a journal of its own (and no company
// journal of values) the customer's entry goes with the bank's.
TEST_F(AccountingTransferTest, AMethodPostingAtTheDueDateDatesTheBankEntriesThen) {
    CustomerMethodsAndBank();
    CModeRegl methods;
    for (const char* code : {"CHQ", "VIR"}) {
        ASSERT_GE(methods.GetEqual(0, Chaine(code).c_str(), 7), 0) << code;
        methods.Rec().SetDateEcheanceBanque(1);
        ASSERT_GE(methods.GDataTable::Update(), 0);
    }
    for (const auto& [number, method] : {std::pair{1, "CHQ"}, std::pair{2, "VIR"}}) {
        CPaiement payments;
        ASSERT_GE(payments.RePos(Payment(number, method, 100, true), true), 0);
        payments.Rec().SetDateEcheance(EDate(20, 2, 2026));
        ASSERT_GE(payments.GDataTable::Update(), 0);
    }

    const std::vector<TransferLine> entries =
        Entries(RunTransfer({CTransfertComptaDlg::kPaiementsClients}));

    std::vector<std::string> seen;
    for (const TransferLine& e : entries)
        seen.push_back(e.journal + " " + e.date + " " + e.account + " " + e.sense + " " +
                       std::to_string(e.cents));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"BQ 200226 5112 C 10000", "BQ 200226 512000 D 20000",
                                        "BQ 200226 411MARTIN C 10000", "CH 050226 5112 D 10000",
                                        "CH 050226 411MARTIN C 10000"}));
}

// The bank BNP of CustomerMethodsAndBank, without its journal.
void BankWithoutJournal() {
    CBanque banks;
    ASSERT_GE(banks.GetEqual(0, "BNP\0\0\0", 7), 0);
    banks.Rec().SetCodeJournal("");
    ASSERT_GE(banks.GDataTable::Update(), 0);
}

// A bank without journal in a company without bank journal: the user is asked the journal
// once per remittance and the bank entries take it; asked not to be asked again, the run does
// not ask for the other remittance and its checks refuse the entries left without journal.
TEST_F(AccountingTransferTest, TheBankJournalIsAskedOncePerRemittance) {
    CustomerMethodsAndBank();
    BankWithoutJournal();
    Payment(1, "CHQ", 120, true);
    Payment(2, "CHQ", 80, true);
    std::vector<std::string> asked;
    const auto answer = [&asked](int result) {
        return [&asked, result](CWnd& w) {
            asked.push_back(w.GetDlgItemText(CTransfertCptJlBqDlg::kTexte));
            // "Créer" without a journal leaves the question open.
            w.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(dynamic_cast<CDialog&>(w).GetModalResult(), -1);
            w.SetDlgItemText(CTransfertCptJlBqDlg::kJournal, "bq2");
            return result;
        };
    };
    m_laterDialogs.emplace_back(CTransfertCptJlBqDlg::IDD, answer(IDOK));

    const std::vector<TransferLine> entries =
        Entries(RunTransfer({CTransfertComptaDlg::kPaiementsClients}));

    EXPECT_EQ(asked, std::vector<std::string>{tx::core::Utf8ToCp1252Lossy(
                         "Aucun journal de banque n'a été trouvé pour le Cheque.")});
    std::map<std::string, int> journals;
    for (const TransferLine& e : entries)
        ++journals[e.journal];
    EXPECT_EQ(journals, (std::map<std::string, int>{{"CH", 2}, {"BQ2", 2}}));

    // Two more remittances: not asked again after the first refusal.
    for (const int32_t number : {3, 4}) {
        CPaiement payments;
        ASSERT_GE(payments.RePos(Payment(number, "CHQ", 10, true), true), 0);
        payments.Rec().SetNumeroPaiement(number);
        ASSERT_GE(payments.GDataTable::Update(), 0);
    }
    asked.clear();
    m_laterDialogs = {{CTransfertCptJlBqDlg::IDD, answer(IDCANCEL)}};
    m_boxes.answer = IDNO;
    RunTransfer({CTransfertComptaDlg::kPaiementsClients});
    EXPECT_EQ(asked.size(), 1u);
    ASSERT_FALSE(m_boxes.shown.empty());
    EXPECT_NE(m_boxes.shown.back().find("journaux"), std::string::npos) << m_boxes.shown.back();
}

// A run whose payments find no journal code (a bank with none in a company with none, a
// write-off method with none in a company with no journal of values) names each journal
// missing and where its code is given; the dialog stays open with the user's choices, for a
// next try or Cancel.
TEST_F(AccountingTransferTest, AFailedTransferNamesTheJournalsWithoutCodeAndKeepsTheDialog) {
    CustomerMethodsAndBank();
    BankWithoutJournal();
    {
        CModeRegl methods;
        methods.InitBuffer();
        methods.Rec().SetCodeModeRegl("ECART");
        methods.Rec().SetTypeModeRegl(CModeRegl::kEcart);
        methods.Rec().SetCompteEncaissement("658000");
        methods.Rec().SetJournalEncaissement("");
        ASSERT_GE(methods.GDataTable::Insert(), 0);
    }
    Payment(1, "CHQ", 120, true);
    Payment(2, "ECART", 0.04, false);
    m_boxes.answer = IDNO;
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [this](CWnd& dialog) {
        FillTransferDialog(dialog, {CTransfertComptaDlg::kPaiementsClients}, "01/02/2026",
                           "28/02/2026");
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(dynamic_cast<CDialog&>(dialog).GetModalResult(), -1) << "the dialog stays";
        EXPECT_EQ(dialog.GetDlgItem(int(CTransfertComptaDlg::kPaiementsClients))
                      ->SendMessage(BM_GETCHECK),
                  1)
            << "with its choices";
        return IDCANCEL;
    });
    script.ExpectDialog(CFileDialog::kTemplateId, [this](CWnd& w) {
        dynamic_cast<CFileDialog&>(w).SetPathName((m_folder / "transfert.txt").string());
        return IDOK;
    });
    script.ExpectDialog(CTransfertCptJlBqDlg::IDD, IDCANCEL);
    m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    ASSERT_FALSE(m_boxes.shown.empty());
    const std::string told = tx::core::Cp1252ToUtf8(m_boxes.shown.front());
    for (const char* named : {"le journal de la banque BNP",
                              "le journal du mode de règlement ECART", "page « Comptabilité »"})
        EXPECT_NE(told.find(named), std::string::npos) << named << "\n" << told;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "transfert.txt"));
}

// The customer's entry of an invoice is due at the invoice's first due date (a due date of 0 is
// not kept); entries without due date are due the day they are written.
TEST_F(AccountingTransferTest, TheCustomerEntryIsDueAtTheInvoicesFirstDueDate) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    DueDate(invoice, EDate(15, 3, 2026), 0);
    DueDate(invoice, EDate(31, 3, 2026), 12);
    DueDate(invoice, EDate(30, 4, 2026), NetTTC(invoice) - 12);
    EDate today;
    today.Today();
    const std::string todayText =
        Chaine().Format("%02d%02d%02d", today.day, today.month, today.year % 100).c_str();

    const std::vector<std::string> lines = FileLines(RunTransfer({CTransfertComptaDlg::kVentes}));

    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 2; i < lines.size(); ++i) {
        const bool customer = lines[i].find(",41,") != std::string::npos;
        EXPECT_NE(lines[i].find(customer ? ",D,310326,EUR" : "," + todayText + ",EUR"),
                  std::string::npos)
            << lines[i];
    }
    EXPECT_EQ(CEcheancesCompta().GetNbDatas(true), 2);
}

// Random invoices and credit notes (several VAT rates, prices with three decimals, global
// discounts, down payments, some in dollars) with random customer payments, some remitted:
// every document and every journal balances, debits equal credits, the customer's account
// carries in the sales journal the documents' net to pay (their totals less their down
// payments) and in the others the payments remitted.
TEST_F(AccountingTransferTest, RandomDocumentsAndPaymentsBalancePerDocumentAndPerJournal) {
    CustomerMethodsAndBank();
    std::mt19937 random(68);
    std::uniform_int_distribution<int> lineCount(1, 5), quantity(1, 40), millis(1, 250000),
        vat(1, 3), discount(0, 3), chance(0, 3), cents(100, 90000);
    int64_t netToPay = 0;
    for (int32_t number = 1; number <= 24; ++number) {
        // One document in four is a credit note: its quantities go negative.
        const bool credit = chance(random) == 0;
        std::vector<LineSpec> lines;
        const int n = lineCount(random);
        for (int i = 0; i < n; ++i)
            lines.push_back({i % 2 ? "VIS12" : "ECR8", "Article",
                             (credit ? -1 : 1) * double(quantity(random)), millis(random) / 1000.0,
                             vat(random)});
        const sPieceKey key =
            Document(tx::documents::kFacture, credit ? "AV" : "FC", number, lines);
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        if (const int rate = discount(random); rate != 0) {
            pieces.Rec().SetRemise1(2.5 * rate);
            ASSERT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
        }
        if (!credit && pieces.Rec().NetTTC() > 60 && chance(random) == 0) {
            DownPayment(key, 1, 20, 25, 5);
            ASSERT_GE(pieces.GetEqualPiece(key), 0);
        } else if (chance(random) == 0) {
            pieces.Rec().SetCodeDevise("USD");
            pieces.Rec().SetTauxDevise(1.0825);
            ASSERT_GE(pieces.GDataTable::Update(), 0);
        }
        const tx::rec::Piece r = pieces.Rec();
        // A document in dollars is owed what it is worth in euros.
        double owed = r.NetTTC() - r.AcomptesHT() - r.AcomptesTVA();
        if (r.CodeDevise() == "USD")
            DivideRound(r.NetTTC(), owed, r.TauxDevise(), 2);
        netToPay += std::llround(owed * 100);
    }
    int64_t remitted = 0;
    for (int32_t number = 1; number <= 8; ++number) {
        const bool toBank = chance(random) != 0;
        const int amount = cents(random);
        Payment(number, number % 2 ? "CHQ" : "VIR", amount / 100.0, toBank);
        if (toBank)
            remitted += amount;
    }

    const std::vector<TransferLine> entries = Entries(
        RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kPaiementsClients}));

    const std::map<std::string, int64_t> balances = Balances(entries);
    EXPECT_EQ(balances.size(), 25u) << "24 documents and the remittance";
    for (const auto& [reference, balance] : balances)
        EXPECT_EQ(balance, 0) << reference;
    std::map<std::string, int64_t> journals;
    int64_t salesCustomer = 0, paidCustomer = 0, debits = 0, credits = 0;
    std::set<std::string> currencies;
    for (const TransferLine& e : entries) {
        const int64_t signedCents = e.sense == "D" ? e.cents : -e.cents;
        journals[e.journal] += signedCents;
        if (e.account == "411MARTIN")
            (e.journal == "VE" ? salesCustomer : paidCustomer) += signedCents;
        (e.sense == "D" ? debits : credits) += e.cents;
        currencies.insert(e.currency);
    }
    EXPECT_EQ(journals.size(), 3u) << "sales, the cheques' journal and the bank";
    for (const auto& [journal, balance] : journals)
        EXPECT_EQ(balance, 0) << journal;
    EXPECT_EQ(salesCustomer, netToPay);
    EXPECT_EQ(paidCustomer, -remitted);
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(currencies, (std::set<std::string>{"EUR", "USD"}));
}

// Customer payments remitted to the bank: the method's journal between the method's account
// and the customer's, the bank journal between the method's account and the bank's, the
// remittance's bank entry one for all; a method without journal puts the customer straight
// against the bank. A payment not yet remitted waits.
TEST_F(AccountingTransferTest, RemittedPaymentsGoThroughTheirMethodsJournalThenTheBanks) {
    CustomerMethodsAndBank();
    const int32_t cheques[] = {Payment(1, "CHQ", 120, true), Payment(2, "CHQ", 80, true)};
    const int32_t transfer = Payment(3, "VIR", 50, true);
    const int32_t waiting = Payment(4, "CHQ", 30, false);

    const std::vector<TransferLine> entries =
        Entries(RunTransfer({CTransfertComptaDlg::kPaiementsClients}));

    std::vector<std::string> seen;
    for (const TransferLine& e : entries)
        seen.push_back(e.journal + " " + e.date + " " + e.account + " " + e.reference + " " +
                       e.sense + " " + std::to_string(e.cents));
    // The file gives the entries journal by journal.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "BQ 060226 5112 RB3 C 20000", "BQ 060226 512000 RB3 D 25000",
                        "BQ 060226 411MARTIN RB3 C 5000", "CH 050226 5112 RB3 D 20000",
                        "CH 050226 411MARTIN RB3 C 20000"}));
    // The payments name no document: their label gives no number.
    for (const TransferLine& e : entries) {
        if (e.account == "411MARTIN") {
            EXPECT_EQ(e.label.find("N\xB0 0"), std::string::npos) << e.label;
        }
    }
    for (const int32_t pos : {cheques[0], cheques[1], transfer})
        EXPECT_EQ(PaymentState(pos), 1);
    EXPECT_EQ(PaymentState(waiting), 0);
}

// An invoice whose only line (untaxed) posts nothing cannot balance: it is left out whole, shown in
// the sheet of what was not transferred, and not marked; the other invoice goes.
TEST_F(AccountingTransferTest, AnInvoiceThatCannotBalanceIsLeftOutAndShown) {
    const sPieceKey good = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    const sPieceKey bad = Invoice(2, {{"", "Prestation", 1, 40, 0}});
    std::vector<std::string> rows;
    const std::string file =
        RunTransfer({CTransfertComptaDlg::kVentes}, "01/02/2026", "28/02/2026", [&rows](CWnd& w) {
            auto& sheet = dynamic_cast<CPieceNonTransferes&>(w);
            EXPECT_EQ(sheet.GetPageCount(), 1);
            sheet.SetActivePage(0);
            CWnd* page = sheet.GetPage(0);
            auto* list = dynamic_cast<CListBox*>(page->GetDlgItem(CPageNonTransferes::kListe));
            EXPECT_NE(list, nullptr);
            for (int i = 0; list && i < list->GetCount(); ++i)
                rows.push_back(list->GetText(i));
            EXPECT_EQ(page->GetDlgItemText(CPageNonTransferes::kNombre), "1 enregistrement(s)");
            return IDOK;
        });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find("CLI0042 - Boulangerie Martin"), std::string::npos) << rows[0];
    const std::map<std::string, int64_t> balances = Balances(Entries(file));
    EXPECT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances.count("FC1"), 1u);
    EXPECT_EQ(AccountingState(good), 2);
    EXPECT_EQ(AccountingState(bad), 0);
}

// A journal code the checks refuse: the transfer fails, says why, marks nothing, records no
// history and writes no file.
TEST_F(AccountingTransferTest, ARefusedJournalFailsTheTransferAndKeepsNothing) {
    ChangeCompany([](tx::rec::Societe company) { company.SetJlVente("#VE"); });
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    m_boxes.answer = IDNO;

    const std::string file = RunTransfer({CTransfertComptaDlg::kVentes});

    ASSERT_FALSE(m_boxes.shown.empty());
    EXPECT_EQ(m_boxes.shown[0].rfind(
                  tx::core::Utf8ToCp1252Lossy("Le transfert en comptabilité a échoué"), 0),
              0u)
        << tx::core::Cp1252ToUtf8(m_boxes.shown[0]);
    EXPECT_NE(m_boxes.shown[0].find("#VE"), std::string::npos) << m_boxes.shown[0];
    EXPECT_EQ(AccountingState(invoice), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A file that cannot be written (its folder is gone): the run says so and marks nothing, records
// no history; the same run into a folder that exists then transfers the invoice.
TEST_F(AccountingTransferTest, AFileThatCannotBeWrittenLeavesNothingMarked) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    m_transferFile = (m_folder / "parti" / "transfert.txt").string();

    RunTransfer({CTransfertComptaDlg::kVentes});

    const std::string folder = (m_folder / "parti").string();
    EXPECT_NE(
        std::find(m_boxes.shown.begin(), m_boxes.shown.end(),
                  tx::core::Utf8ToCp1252Lossy("Le fichier " + m_transferFile +
                                              " n'a pas pu être écrit : le dossier " + folder +
                                              " n'existe pas.\nAucune pièce n'a "
                                              "été marquée transférée.")),
        m_boxes.shown.end())
        << ::testing::PrintToString(m_boxes.shown);
    EXPECT_EQ(AccountingState(invoice), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
    EXPECT_EQ(CEcrituresCompta().GetNbDatas(true), 0);
    EXPECT_FALSE(std::filesystem::exists(m_transferFile));

    m_transferFile.clear();
    EXPECT_EQ(Balances(Entries(RunTransfer({CTransfertComptaDlg::kVentes}))).count("FC1"), 1u);
    EXPECT_EQ(AccountingState(invoice), 2);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
}

// A transfer file its disk cannot hold: the user reads which file and why, nothing is marked,
// nothing is left on that disk (a small filesystem, already full, that only this test's thread
// sees: the transfer writes its dossier, which a forked child may not share).
TEST_F(AccountingTransferTest, AFileItsDiskCannotHoldIsNamedAndMarksNothing) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    const std::filesystem::path small = m_folder / "small";
    std::filesystem::create_directories(small);
    if (!MountSmallDisk(small, "size=4k"))
        GTEST_SKIP() << "no filesystem of its own can be mounted here";
    std::ofstream(small / "plein") << std::string(4096, 'x');
    m_transferFile = (small / "transfert.txt").string();

    RunTransfer({CTransfertComptaDlg::kVentes});

    EXPECT_NE(std::find_if(m_boxes.shown.begin(), m_boxes.shown.end(),
                           [&](const std::string& m) {
                               return m.find(m_transferFile + " n'a pas pu") != std::string::npos &&
                                      m.find("disque plein") != std::string::npos;
                           }),
              m_boxes.shown.end());
    EXPECT_EQ(AccountingState(invoice), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(small), {}), 1);
    ::umount2(small.c_str(), MNT_DETACH);
}

// A run whose marking stops half-way (the second invoice is gone by the time it is marked: it
// was deleted while the user answered the bank-journal question) marks nothing, not even the
// invoice marked before, records no history and leaves no file under the name chosen.
TEST_F(AccountingTransferTest, AMarkingInterruptedHalfWayLeavesNothingMarkedNorAFile) {
    CustomerMethodsAndBank();
    BankWithoutJournal();
    const sPieceKey first = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    const sPieceKey second = Invoice(2, {{"VIS12", "Vis", 1, 10, 1}});
    const int32_t payment = Payment(1, "CHQ", 120, true);
    m_laterDialogs.emplace_back(CTransfertCptJlBqDlg::IDD, [this, second](CWnd& question) {
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(second), 0);
        EXPECT_TRUE(pieces.GDataTable::DeleteOne(Position(second)));
        question.SetDlgItemText(CTransfertCptJlBqDlg::kJournal, "BQ");
        return IDOK;
    });

    const std::string file =
        RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kPaiementsClients});

    EXPECT_EQ(AccountingState(first), 0);
    EXPECT_EQ(PaymentState(payment), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
    EXPECT_EQ(CEcrituresCompta().GetNbDatas(true), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(std::find(m_boxes.shown.begin(), m_boxes.shown.end(),
                        tx::core::Utf8ToCp1252Lossy(
                            "Erreur lors de la création.\nVérifiez l'espace disque.")),
              m_boxes.shown.end());
}

// The transfer's process ended before each change its file and its commit make on disk (its
// note, the file, the note's record, the commit, the file's name, the note's removal), in turn,
// then the dossier opened again and the transfer run again into another file: each invoice is in
// exactly one of the files left, marked, and the history holds one transfer per file. The file of
// a transfer that did not commit is never left under its name, with its documents unmarked for
// the next transfer to take again.
TEST_F(AccountingTransferTest, ATransferEndedAtAnyStepOfItsCommitPostsNoDocumentTwice) {
    const std::vector<sPieceKey> invoices = {Invoice(1, {{"VIS12", "Vis", 2, 10, 1}}),
                                             Invoice(2, {{"VIS12", "Vis", 1, 10, 1}}),
                                             Invoice(3, {{"ECR8", "Ecrous", 5, 1.19, 1}})};
    const std::filesystem::path dossiers = m_folder / "dossiers";
    const std::filesystem::path saved = m_folder / "saved";
    ASSERT_EQ(m_app->CloseDossier(), 1);
    std::filesystem::copy(dossiers, saved, std::filesystem::copy_options::recursive);
    const std::string first = (m_folder / "premier transfert.txt").string();
    const std::string again = (m_folder / "transfert repris.txt").string();
    constexpr int kEnded = 77;
    static int stepsLeft = 0;
    int kills = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("ended before step " + std::to_string(step));
        std::filesystem::remove_all(dossiers);
        std::filesystem::copy(saved, dossiers, std::filesystem::copy_options::recursive);
        for (const std::string& file : {first, again})
            std::filesystem::remove(file);
        // The run the dialog makes, without its windows: a forked child may not paint (the
        // painter's threads stayed in the parent).
        ChildProcess child([&](const std::function<void()>& ready) {
            ready();
            if (m_app->OpenDocumentFile(m_dossierArgument.c_str()) == nullptr)
                return 1;
            stepsLeft = step;
            tx::tables::WatchTransferSteps([] {
                if (--stepsLeft == 0)
                    _exit(kEnded);
            });
            tx::accounting::ParamTransfert param;
            param.dateDebut = EDate(1, 2, 2026);
            param.dateFin = EDate(28, 2, 2026);
            param.ExercicesDepuisPeriode();
            param.ventes = true;
            tx::accounting::TransfertRun run;
            tx::accounting::OptionsExport options;
            options.debutExercice = param.debutExercice;
            options.finExercice = param.finExercice;
            return run.TransfererPieces(param, true) && run.Exporter(first.c_str(), 0, options) ==
                                                            tx::accounting::ResultatExport::Ecrit
                       ? 0
                       : 1;
        });
        ASSERT_TRUE(child.WaitReady());
        const int exit = child.Wait();
        ASSERT_TRUE(exit == 0 || exit == kEnded) << exit;
        ASSERT_NE(m_app->OpenDocumentFile(m_dossierArgument.c_str()), nullptr);
        m_transferFile = again;
        RunTransfer({CTransfertComptaDlg::kVentes});
        std::map<std::string, int> files;
        int written = 0;
        for (const std::string& file : {first, again}) {
            if (!std::filesystem::exists(file))
                continue;
            ++written;
            for (const auto& [reference, balance] : Balances(Entries(file)))
                ++files[reference];
        }
        EXPECT_EQ(files, (std::map<std::string, int>{{"FC1", 1}, {"FC2", 1}, {"FC3", 1}}));
        for (const sPieceKey& invoice : invoices)
            EXPECT_EQ(AccountingState(invoice), 2);
        EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), written);
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            EXPECT_NE(entry.path().extension().string(), ".tmp") << entry.path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dossiers))
            EXPECT_NE(entry.path().filename().string().rfind(".tarlenix-transfert", 0), 0u)
                << entry.path();
        ASSERT_EQ(m_app->CloseDossier(), 1);
        if (exit == 0)
            break;
        ++kills;
    }
    tx::tables::WatchTransferSteps(nullptr);
    // The note begun, the file written, the note's record, the commit, the file's name, the
    // note's removal.
    EXPECT_EQ(kills, 6);
    ASSERT_NE(m_app->OpenDocumentFile(m_dossierArgument.c_str()), nullptr);
}

// A format of another accounting program carries the dossier's currency only: an invoice in
// dollars is left out (shown, not marked) and the one in euros goes; in the program's own text
// format both go.
TEST_F(AccountingTransferTest, AnotherProgramsFormatLeavesOutADocumentInAnotherCurrency) {
    const sPieceKey euros = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    const sPieceKey dollars = Invoice(2, {{"VIS12", "Vis", 1, 30, 1}});
    {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(dollars), 0);
        pieces.Rec().SetCodeDevise("USD");
        ASSERT_GE(pieces.GDataTable::Update(), 0);
    }
    m_transferType = 4;
    int pages = 0;
    const std::vector<std::string> lines = FileLines(
        RunTransfer({CTransfertComptaDlg::kVentes}, "01/02/2026", "28/02/2026", [&pages](CWnd& w) {
            pages = dynamic_cast<CPieceNonTransferes&>(w).GetPageCount();
            return IDOK;
        }));
    EXPECT_EQ(pages, 1);
    const auto mentions = [&lines](const char* reference) {
        return std::count_if(lines.begin(), lines.end(), [reference](const std::string& line) {
            return line.find(reference) != std::string::npos;
        });
    };
    EXPECT_GT(mentions("\"FC1\""), 0);
    EXPECT_EQ(mentions("\"FC2\""), 0);
    EXPECT_EQ(AccountingState(euros), 2);
    EXPECT_EQ(AccountingState(dollars), 0);

    m_transferType = -1;
    const std::map<std::string, int64_t> balances =
        Balances(Entries(RunTransfer({CTransfertComptaDlg::kVentes})));
    EXPECT_EQ(balances.count("FC2"), 1u);
    EXPECT_EQ(AccountingState(dollars), 2);
}

// An invoice of 120 USD at 1.25 dollars to the euro reaches the books as the 96 euros it is
// worth: 80 of sales and 16 of VAT against the customer, in every format that takes documents
// in another currency, each entry still naming the document's currency and its rate.
TEST_F(AccountingTransferTest, AForeignCurrencyInvoiceIsPostedInTheDossiersCurrency) {
    const struct {
        int type;
        const char* name;
    } formats[] = {{0, "texte"}, {1, "Expert"}, {11, "Gestimum"}};
    int32_t number = 0;
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        const sPieceKey dollars = Invoice(++number, {{"VIS12", "Vis", 1, 100, 1}});
        {
            CPiece pieces;
            ASSERT_GE(pieces.GetEqualPiece(dollars), 0);
            pieces.Rec().SetCodeDevise("USD");
            pieces.Rec().SetTauxDevise(1.25);
            ASSERT_GE(pieces.GDataTable::Update(), 0);
        }
        m_transferType = format.type;
        m_transferFile = (m_folder / (std::string(format.name) + ".txt")).string();
        const std::vector<std::string> lines =
            FileLines(RunTransfer({CTransfertComptaDlg::kVentes}));
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        for (const char* amount : {"96.00", "80.00", "16.00"})
            EXPECT_NE(text.find(amount), std::string::npos) << amount << " in\n" << text;
        for (const char* amount : {"120.00", "100.00", "20.00"})
            EXPECT_EQ(text.find(amount), std::string::npos) << amount << " in\n" << text;
        EXPECT_EQ(AccountingState(dollars), 2);
    }
    CEcrituresCompta entries;
    ASSERT_GT(entries.GetNbDatas(true), 0);
    for (int32_t pos = entries.GetFirst(); pos >= 0; pos = entries.GetNext()) {
        // The kept copy of an entry is the entry after its number.
        std::vector<unsigned char> entry(sizeof(int32_t) + CEcrituresCompta::kImage);
        std::memcpy(entry.data() + sizeof(int32_t), entries.Rec().ImageEcriture(),
                    CEcrituresCompta::kImage);
        const tx::rec::Transfert e(entry.data());
        EXPECT_EQ(e.Devise(), "USD");
        EXPECT_DOUBLE_EQ(e.TauxDevise(), 1.25);
    }
}

// A customer in dollars, the euro at 1.25 dollars: an invoice of 120 USD, its payment of 120 USD
// and a down payment of 60 USD (20 % VAT) from which a down-payment invoice was made reach the
// books in euros only, so that the customer's account balances; each payment entry names the
// dollar and its rate. A payment in a currency without a rate at its date is left out, unmarked.
TEST_F(AccountingTransferTest, AForeignCurrencyPaymentIsPostedInTheDossiersCurrency) {
    CustomerMethodsAndBank();
    CDevises currencies;
    currencies.InitBuffer();
    currencies.Rec().SetCode("USD");
    ASSERT_GE(currencies.Insert(), 0);
    ASSERT_GE(currencies.Historique().SetTaux(Chaine("USD"), EDate(1, 1, 2026), 1.25), 0);
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 1, 100, 1}});
    {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(invoice), 0);
        pieces.Rec().SetCodeDevise("USD");
        pieces.Rec().SetTauxDevise(1.25);
        ASSERT_GE(pieces.GDataTable::Update(), 0);
    }
    // Payments in a currency of their own, for documents of that currency.
    const auto inCurrency = [](int32_t pos, const char* currency, auto&& change) {
        CPaiement payments;
        ASSERT_GE(payments.RePos(pos, true), 0);
        tx::rec::Paiement p = payments.Rec();
        p.SetCodeDevise(currency);
        p.SetCodeDeviseRef(currency);
        change(p);
        ASSERT_GE(payments.GDataTable::Update(pos), 0);
    };
    const int32_t paid = Payment(1, "CHQ", 120, true);
    inCurrency(paid, "USD", [](tx::rec::Paiement) {});
    const int32_t deposit = Payment(2, "CHQ", 60, true);
    inCurrency(deposit, "USD", [](tx::rec::Paiement p) {
        p.SetAcompte(1);
        p.SetPrefixeAcompte("FA");
        p.SetNumeroAcompte(21);
        p.SetCodeTVAAcompte(1);
        p.SetTauxTVAAcompte(20);
    });
    const int32_t unrated = Payment(3, "CHQ", 1000, true);
    inCurrency(unrated, "JPY", [](tx::rec::Paiement) {});

    const std::vector<TransferLine> entries =
        Entries(RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kPaiementsClients},
                            "01/02/2026", "28/02/2026", [](CWnd&) { return IDOK; }));

    int64_t customer = 0;
    std::vector<std::string> downPayment;
    for (const TransferLine& e : entries) {
        EXPECT_EQ(e.currency, "USD") << e.reference << " " << e.account;
        if (e.account == "411MARTIN")
            customer += e.sense == "D" ? e.cents : -e.cents;
        if (e.reference == "FA21")
            downPayment.push_back(e.account + " " + e.sense + " " + std::to_string(e.cents));
    }
    EXPECT_EQ(customer, 0) << "96 invoiced and paid, 48 invoiced as a down payment and paid";
    EXPECT_EQ(downPayment,
              (std::vector<std::string>{"411MARTIN D 4800", "4457 C 800", "487 C 4000"}));
    const std::map<std::string, int64_t> balances = Balances(entries);
    for (const auto& [reference, balance] : balances)
        EXPECT_EQ(balance, 0) << reference;
    EXPECT_EQ(balances.at("FC1"), 0);
    int64_t remitted = 0;
    for (const TransferLine& e : entries)
        if (e.account == "512000")
            remitted += e.cents;
    EXPECT_EQ(remitted, 9600 + 4800);
    EXPECT_EQ(PaymentState(paid), 1);
    EXPECT_EQ(PaymentState(deposit), 1);
    EXPECT_EQ(PaymentState(unrated), 0);
    CEcrituresCompta kept;
    for (int32_t pos = kept.GetFirst(); pos >= 0; pos = kept.GetNext()) {
        std::vector<unsigned char> entry(sizeof(int32_t) + CEcrituresCompta::kImage);
        std::memcpy(entry.data() + sizeof(int32_t), kept.Rec().ImageEcriture(),
                    CEcrituresCompta::kImage);
        EXPECT_DOUBLE_EQ(tx::rec::Transfert(entry.data()).TauxDevise(), 1.25);
    }
}

// A refused account: the detail file the user saves tells, under the account, each entry that
// uses it by the item of its line; the run keeps nothing.
TEST_F(AccountingTransferTest, TheErrorDetailTellsEachEntryOfARefusedAccountByItsItem) {
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode("VIS12");
    items.Rec().SetTexteB(1, "7X1");
    ASSERT_GE(items.GDataTable::Insert(), 0);
    const sPieceKey first = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    Invoice(2, {{"VIS12", "Vis", 1, 30, 1}});
    m_boxes.answer = IDYES;
    // A folder named with accents: the dialog hands its path in the program's text, the file
    // is made under the system's own name of it.
    const std::string detail =
        (m_folder / "erreurs d'\xC3\xA9t\xC3\xA9" / "ErreursTransfertCompta.txt").string();
    m_laterDialogs.emplace_back(CFileDialog::kTemplateId, [&detail](CWnd& w) {
        dynamic_cast<CFileDialog&>(w).SetPathName(tx::core::Utf8ToCp1252Lossy(detail));
        return IDOK;
    });
    const char* opener = tx::os::SetOpenerProgram("true");

    RunTransfer({CTransfertComptaDlg::kVentes});

    tx::os::SetOpenerProgram(opener);
    std::ifstream in(detail, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string refused = "7X1 est incorrect : le num\xe9ro d'un compte doit commencer par "
                                "deux chiffres.";
    const std::string entry = "\tArticle : VIS12 \t => " + refused + "\n";
    EXPECT_EQ(text, "Le transfert en comptabilit\xe9 a \xe9"
                    "chou\xe9 pour les raisons suivantes :\n" +
                        refused + "\n\n*****************************\nN\xb0 de Compte : " +
                        "7X1\n*****************************\n" + entry + entry)
        << tx::core::Cp1252ToUtf8(text);
    EXPECT_EQ(AccountingState(first), 0);
}

// The down payments' VAT is taken back from the invoice's VAT of their code: on an entry of
// its own when the invoice has no VAT of that code; the VAT entry it brings to nothing goes.
// An invoice paid whole by a down payment has no customer entry and still goes.
TEST_F(AccountingTransferTest, DownPaymentVatIsTakenBackFromTheVatOfItsCode) {
    ChangeCompany([](tx::rec::Societe company) { company.SetCompteTva2B("445755"); });
    const sPieceKey other = Invoice(1, {{"VIS12", "Vis", 1, 100, 1}});
    DownPayment(other, 2, 5.5, 50, 2.75);
    const sPieceKey whole = Invoice(3, {{"VIS12", "Vis", 1, 100, 1}});
    DownPayment(whole, 1, 20, 100, 20);

    const std::vector<TransferLine> entries = Entries(RunTransfer({CTransfertComptaDlg::kVentes}));

    std::map<std::string, std::vector<std::string>> accounts;
    for (const TransferLine& e : entries) {
        accounts[e.reference].push_back(e.account + " " + e.sense + " " + std::to_string(e.cents));
        // The down-payment entry names the down-payment invoices.
        if (e.account == "487") {
            const int number = std::stoi(e.reference.substr(2));
            EXPECT_EQ(e.label, "Factures d'acompte : FA" + std::to_string(10 + number));
        }
    }
    using Lines = std::vector<std::string>;
    EXPECT_EQ(accounts["FC1"],
              (Lines{"41 D 6725", "487 D 5000", "70 C 10000", "4457 C 2000", "445755 D 275"}));
    EXPECT_EQ(accounts["FC3"], (Lines{"487 D 10000", "70 C 10000"}));
    for (const auto& [reference, balance] : Balances(entries))
        EXPECT_EQ(balance, 0) << reference;
    EXPECT_EQ(AccountingState(whole), 2);
}

// The date edit `id` of `dialog` given `text` as the user types it.
void TypeDate(CWnd& dialog, UINT id, const char* text) {
    auto* edit = dynamic_cast<EDateEdit*>(dialog.GetDlgItem(int(id)));
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(text);
    edit->ValidateOnLeave(nullptr);
}

// With Ctrl held the command lists every format the program writes. A CEGID Sisco run asks the
// target dossier's options, then only the folder: the file takes the name its dossier number
// gives it, with the accounts moved to the target's roots; its name is not proposed next time,
// and the financial year confirmed is proposed by both option dialogs.
TEST_F(AccountingTransferTest, WithCtrlACegidRunWritesTheFileItsDossierNumberNames) {
    ChangeCompany([](tx::rec::Societe company) {
        company.SetCompteDefaut8("411");
        company.SetCompteDefaut7("401");
    });
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("CLI0042");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Martin");
    customers.Rec().SetCompteComptable("411MARTIN");
    ASSERT_GE(customers.GDataTable::Insert(), 0);
    Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});

    int kinds = 0;
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [&](CWnd& dialog) {
        QApplication::processEvents();
        TypeDate(dialog, 25265, "01/02/2026");
        TypeDate(dialog, 25267, "28/02/2026");
        auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CTransfertComptaDlg::kTypes));
        EXPECT_NE(types, nullptr);
        kinds = types ? types->GetCount() : 0;
        for (int i = 0; i < kinds; ++i)
            if (types->GetItemData(i) == 5)
                types->SetCurSel(i);
        CWnd* sales = dialog.GetDlgItem(CTransfertComptaDlg::kVentes);
        sales->SendMessage(BM_SETCHECK, 1);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(CTransfertComptaDlg::kVentes), BN_CLICKED),
                           LPARAM(sales));
        return IDOK;
    });
    script.ExpectDialog(CExportComptaExpertCEGIDDlg::IDD, [](CWnd& dialog) {
        // First use: dossier 1, accounts of 10, no roots.
        EXPECT_EQ(dialog.GetDlgItemText(CExportComptaExpertCEGIDDlg::kNumeroDossier), "1");
        EXPECT_EQ(dialog.GetDlgItemText(CExportComptaExpertCEGIDDlg::kLongueurComptes), "10");
        EXPECT_EQ(dialog.GetDlgItemText(CExportComptaExpertCEGIDDlg::kRacineClient), "");
        dialog.SetDlgItemText(CExportComptaExpertCEGIDDlg::kNumeroDossier, "12");
        dialog.SetDlgItemText(CExportComptaExpertCEGIDDlg::kLongueurComptes, "8");
        dialog.SetDlgItemText(CExportComptaExpertCEGIDDlg::kRacineClient, "9");
        dialog.SetDlgItemText(CExportComptaExpertCEGIDDlg::kRacineFournisseur, "8");
        TypeDate(dialog, CExportComptaExpertCEGIDDlg::kDebut, "01/01/2026");
        TypeDate(dialog, CExportComptaExpertCEGIDDlg::kFin, "31/12/2026");
        return IDOK;
    });
    script.ExpectDialog(CFolderDialog::kTemplateId, [this](CWnd& w) {
        dynamic_cast<CFolderDialog&>(w).SetPathName(m_folder.string());
        return IDOK;
    });
    tx::ui::SetKeyModifiers(true, false, false);
    m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    tx::ui::SetKeyModifiers(false, false, false);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(kinds, 11);

    const std::vector<std::string> lines = FileLines((m_folder / "SI00012.TRT").string());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "***DEBUT***");
    EXPECT_EQ(lines[1].substr(0, 22), "0000012010126311226J08") << lines[1];
    EXPECT_EQ(lines.back(), "***FIN***");
    const auto has = [&lines](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("C9MARTIN000"));
    EXPECT_TRUE(has("05VE"));
    EXPECT_TRUE(has("M02"));
    EXPECT_TRUE(has("E039MARTIN000"));
    EXPECT_FALSE(
        ERegValue(ERegKey(kRegAppUser, "Transfert en comptabilit\xe9"), "Fichier de transfert")
            .Exists());
    const CExportComptaExpertCEGIDDlg cegid(nullptr);
    EXPECT_EQ(cegid.m_numeroDossier, Chaine("12"));
    EXPECT_EQ(cegid.m_longueurComptes, 8);
    const CExportComptaExpertCoalaExpertDlg coala(nullptr);
    EXPECT_EQ(coala.m_debut, EDate(1, 1, 2026));
    EXPECT_EQ(coala.m_fin, EDate(31, 12, 2026));
}

// A length of accounts outside 6 to 10 keeps the dialog open with its message; Escape then
// leaves the values as they were loaded, nothing kept.
TEST_F(AccountingTransferTest, TheCegidOptionsRefuseABadLengthAndEscapeKeepsNothing) {
    tx::ui::ModalScript script;
    script.ExpectDialog(CExportComptaExpertCEGIDDlg::IDD, [](CWnd& w) {
        auto& dialog = dynamic_cast<CExportComptaExpertCEGIDDlg&>(w);
        dialog.SetDlgItemText(CExportComptaExpertCEGIDDlg::kNumeroDossier, "77");
        for (const char* length : {"11", "5"}) {
            dialog.SetDlgItemText(CExportComptaExpertCEGIDDlg::kLongueurComptes, length);
            dialog.OnOK();
            EXPECT_EQ(dialog.GetModalResult(), -1) << length;
        }
        return IDCANCEL;
    });
    script.ExpectMessageBox(IDOK).ExpectMessageBox(IDOK);
    CExportComptaExpertCEGIDDlg dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(dialog.m_numeroDossier, Chaine("1"));
    EXPECT_EQ(dialog.m_longueurComptes, 10);
    EXPECT_FALSE(
        ERegKey(kRegAppUser, "Transfert en comptabilit\xe9").HasValue("Num\xe9ro de dossier"));
}

// The expert interface heads its file with the company's name: without it the format takes no
// entry, and a file that carries none of them is a failure told to the user, nothing marked.
TEST_F(AccountingTransferTest, AFileThatLacksItsEntriesIsAFailureAndMarksNothing) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    tx::test::ChangeDossierIdentity(
        [](sInfos& identite) { identite.SetText(infos::kRaisonSociale, ""); });
    m_transferType = 9;
    m_laterDialogs = {{CExportComptaExpertCoalaExpertDlg::IDD, [](CWnd& dialog) {
                           TypeDate(dialog, CExportComptaExpertCoalaExpertDlg::kDebut,
                                    "01/01/2026");
                           TypeDate(dialog, CExportComptaExpertCoalaExpertDlg::kFin, "31/12/2026");
                           return IDOK;
                       }}};

    const std::string file = RunTransfer({CTransfertComptaDlg::kVentes});

    EXPECT_NE(std::find_if(m_boxes.shown.begin(), m_boxes.shown.end(),
                           [](const std::string& m) {
                               return m.find("pas pu être écrit entièrement") !=
                                          std::string::npos ||
                                      m.find(tx::core::Utf8ToCp1252Lossy(
                                          "pas pu être écrit entièrement")) != std::string::npos;
                           }),
              m_boxes.shown.end());
    EXPECT_EQ(AccountingState(invoice), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace tx::test
