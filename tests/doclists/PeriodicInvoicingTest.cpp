// Periodic invoicing: the customers' periodic invoices due in a period become pending invoices,
// once each, their next dates advanced; the pending invoices become invoices numbered in date
// order, and one that cannot be written leaves nothing of itself. Run from the application's
// menu as the user does, and over a fixed period.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "doclists/periodic/ChangerDateFactPerDlg.h"
#include "doclists/periodic/FacturationPeriodique.h"
#include "doclists/periodic/FacturationPeriodiqueDlg.h"
#include "doclists/periodic/MajFactPeriodiqueWizard.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "lists/program/ProgramList.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WndBridge.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionPeriode.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/reference/CFactPeriode.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/RefuseWrites.h"
#include "tests/support/ScriptedDialogs.h"

#include <filesystem>

#include <map>

namespace {

using namespace tx::documents;

// Command numbers run through the application's menu, except kCustomerInvoices, which is sent to
// the view of the customers list because it works on the row selected there.
constexpr unsigned kPeriodicInvoicing = 6267, kMajFactPeriodique = 20577;
constexpr unsigned kInvoicesToGenerate = 20586, kCustomersList = 5579, kCustomerInvoices = 20600;
// The frequencies are also the keys of the map NextDates returns. kFixedDay goes into the day
// type, so that the day given with SetJourLe is the one used.
constexpr uint8_t kMonthly = 1, kQuarterly = 2, kFixedDay = 127;

// Each test starts with customer PER01 and quote DV 1, the usual model. The helpers read the
// tables afresh through their own table objects, so the expectations see what was written and not
// what the code under test still holds in memory.
class PeriodicInvoicingTest : public tx::test::DocListsFixture {
protected:
    // The base fixture comes first, since the inserts need the dossier it sets up. PER01 is
    // inserted before the quote made out to it.
    void SetUp() override {
        DocListsFixture::SetUp();
        GDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client(customers.GetBuffer()).SetsCliCode("PER01");
        tx::rec::Client(customers.GetBuffer()).SetsCliRaisonSoc("Fromagerie Roux");
        ASSERT_GE(customers.Insert(), 0);
        m_model = Make(kDevis, "DV", 1, {2, 1, 2026}, "PER01");
    }
    // Year first and zero-padded, so that comparing two texts compares the dates: 1 March 2026
    // gives "20260301". The test on invoice order sorts on this.
    static std::string Text(const EDate& date) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", int(date.year), int(date.month),
                      int(date.day));
        return text;
    }
    // A periodic invoice of `model` on the first day of the month, from `start`; its first date
    // is computed as it is written.
    void Periodic(uint8_t frequency, EDate start, const sPieceKey& model, uint8_t holder = 0,
                  const char* code = "PER01", uint8_t day = 1) {
        CFactPeriode periodics;
        periodics.InitBuffer();
        // r writes into the buffer of periodics, so the table object has to live until the insert.
        auto r = periodics.Rec();
        // 0 makes the holder a customer and 1 a customer family; code is then read as a code of
        // that kind.
        r.SetTypeTiers(holder);
        r.SetCodeTiers(code);
        r.SetFrequence(frequency);
        r.SetTypeJour(kFixedDay);
        r.SetJourLe(day);
        r.SetDateDebut(start);
        r.SetTypePiece(uint8_t(model.type));
        r.SetPiecePrefixe(model.Prefixe());
        r.SetPieceNumero(model.numero);
        // A fatal assertion returns from this helper only. The calling test is marked as failed
        // but goes on.
        ASSERT_GE(periodics.Insert(), 0);
    }
    // The period kept for the menu's print of the invoices to generate: custom, from `start`
    // to `end` (yyyy-mm-dd).
    static ERegKey KeepMenuPeriod(const char* start, const char* end) {
        // The key is returned so that a test can later change the print order under it or check
        // that the period is unchanged.
        const ERegKey period(kRegAppUser, "Aper\xE7u des factures \xE0 g\xE9n\xE9rer");
        ERegValue(period, "P\xE9riode").Set(16);
        ERegValue(period, "Date D\xE9"
                          "but")
            .Set(Chaine(start));
        ERegValue(period, "Date Fin").Set(Chaine(end));
        return period;
    }
    // The pending invoices' dates (yyyymmdd).
    static std::vector<std::string> PendingDates() {
        CFPeriode pending;
        std::vector<std::string> dates;
        // Positions are zero or more while there is a record; a negative one ends the scan, so an
        // empty table gives an empty list.
        for (int32_t pos = pending.GetFirst(); pos >= 0; pos = pending.GetNext())
            dates.push_back(Text(pending.Rec().DateFacture()));
        return dates;
    }
    // The next date of each periodic invoice, by frequency.
    static std::map<int, std::string> NextDates() {
        // One entry per frequency: when two periodic invoices share a frequency, the one read last
        // replaces the other. Exact expectations therefore need a single invoice for each
        // frequency.
        CFactPeriode periodics;
        std::map<int, std::string> next;
        for (int32_t pos = periodics.GetFirst(); pos >= 0; pos = periodics.GetNext())
            next[periodics.Rec().Frequence()] = Text(periodics.Rec().DateSuivante());
        return next;
    }
    // The invoices of the dossier: number -> date (yyyymmdd).
    static std::map<int32_t, std::string> Invoices() {
        CPiece pieces;
        const char kind = char(kFacture);
        // The range is the one-byte document kind at the start of key 0, so quotes and other kinds
        // are left out of the scan.
        pieces.SetKeyRange(0, &kind, 1, nullptr, 0);
        // Keyed by number, so iterating gives the invoices in number order, whatever order the
        // table returned them in.
        std::map<int32_t, std::string> invoices;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            invoices[pieces.Rec().Numero()] = Text(pieces.Rec().DatePiece());
        return invoices;
    }

    // A monthly periodic invoice with two months due before today, neither on today, and an
    // invoice of today that the chronology refuses them to come before; today.
    EDate TwoMonthsDueBeforeAnInvoiceOfToday() {
        // With today at 15 May, the start is 1 March and the due dates are 1 April and 1 May, as
        // the first date comes after the start. On 1 May itself the second would fall on today, so
        // day 28 is used instead: 28 March and 28 April are due, and the next is still ahead.
        EDate today;
        today.Today();
        EDate start(1, today.month, today.year);
        start.SetNbMonths(-2);
        Periodic(kMonthly, start, m_model, 0, "PER01", today.day == 1 ? 28 : 1);
        Make(kFacture, "FA", 900, today, "PER01");
        CSociete company;
        company.ReadSociete();
        // The mode is written to the company's record, not just set in memory, so that the menu
        // command finds it when it reads the company.
        company.Rec().SetModeChronologie(0);
        // EXPECT and not ASSERT: the fatal form cannot be used in a function that returns a value.
        // The qualified name calls the base table's Update directly, bypassing any override.
        EXPECT_GE(company.GDataTable::Update(), 0);
        return today;
    }

    // Key of quote DV 1 of PER01, made in SetUp and used as the model of most periodic invoices
    // here.
    sPieceKey m_model;
};

// Covers the whole path: periodic invoices give pending ones, which give numbered invoices. Two
// frequencies are mixed so that their dates interleave and the numbering has to follow the dates,
// not one periodic invoice after the other.
TEST_F(PeriodicInvoicingTest, AYearOfMonthlyAndQuarterlyInvoicesOnceEachInDateOrder) {
    // A first day of the month comes after the start: from 1 January 2026 on, quarterly from
    // March.
    Periodic(kMonthly, {31, 12, 2025}, m_model);
    Periodic(kQuarterly, {31, 12, 2025}, Make(kDevis, "DV", 2, {2, 1, 2026}, "PER01"));
    m_boxes.answer = kResultYes;
    CFPeriode pending;
    ASSERT_GE(tx::doclists::PreparerFactures(pending, {31, 12, 2026}), 0);
    // Monthly gives 1 January to 1 December, 12 dates; quarterly gives March, June, September and
    // December, 4 dates.
    EXPECT_EQ(PendingDates().size(), 12u + 4u);
    EXPECT_EQ(NextDates(),
              (std::map<int, std::string>{{kMonthly, "20270101"}, {kQuarterly, "20270301"}}));
    // Prepared again, nothing new.
    ASSERT_GE(tx::doclists::PreparerFactures(pending, {31, 12, 2026}), 0);
    // The next dates now lie in 2027, past the end of the period, so a second run finds nothing
    // due and must not duplicate the 16.
    EXPECT_EQ(PendingDates().size(), 16u);

    const std::vector<int32_t> created = tx::doclists::GenererFactures(pending);
    EXPECT_EQ(created.size(), 16u);
    EXPECT_TRUE(PendingDates().empty());
    const std::map<int32_t, std::string> invoices = Invoices();
    ASSERT_EQ(invoices.size(), 16u);
    // Continuous numbers, following the dates.
    std::vector<std::string> dates;
    // Only continuity is checked, not the first number, which depends on the counter of the
    // dossier: each following number has to be one higher.
    int32_t expected = invoices.begin()->first;
    for (const auto& [number, date] : invoices) {
        EXPECT_EQ(number, expected++);
        dates.push_back(date);
    }
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    // 1 March is due both monthly and quarterly. Two periodic invoices falling on one day must
    // give two invoices, not one.
    EXPECT_EQ(std::count(dates.begin(), dates.end(), "20260301"), 2);
}

// Checks that generating one invoice is all or nothing across the invoice, its pending invoice and
// the number counter.
TEST_F(PeriodicInvoicingTest, AnInvoiceThatCannotBeWrittenLeavesItsPendingInvoiceAndNoNumber) {
    Periodic(kMonthly, {31, 12, 2025}, m_model);
    m_boxes.answer = kResultYes;
    CFPeriode pending;
    ASSERT_GE(tx::doclists::PreparerFactures(pending, {15, 1, 2026}), 0);
    ASSERT_EQ(PendingDates(), (std::vector<std::string>{"20260101"}));
    // Read before the attempt: the counter must come back to this value, or the next invoice would
    // leave a gap in the numbers.
    const int32_t counter = Counter(kFacture);
    // The refused write is a delete in the pending invoices' own file, not the writing of the
    // invoice. Whatever was already written for the invoice has to be undone when its pending
    // invoice cannot be removed.
    ASSERT_TRUE(RefuseWritesIn(pending.GetPathFileName().c_str(), 8551, "DELETE"));
    EXPECT_TRUE(tx::doclists::GenererFactures(pending).empty());
    EXPECT_TRUE(Invoices().empty());
    EXPECT_EQ(PendingDates(), (std::vector<std::string>{"20260101"}));
    EXPECT_EQ(Counter(kFacture), counter);
}

TEST_F(PeriodicInvoicingTest, CtrlHeldComputesTheNextDatesAgainBeforePreparing) {
    Periodic(kMonthly, {31, 12, 2025}, m_model);
    // A next date left behind, later than it should be.
    CFactPeriode periodics;
    const int32_t pos = periodics.GetFirst();
    ASSERT_GE(pos, 0);
    // 15 March lies after the 15 January the run goes up to, so a run that believes the stored
    // date prepares nothing. That is the first half of the test.
    periodics.Rec().SetDateSuivante(EDate(15, 3, 2026));
    ASSERT_GE(periodics.GDataTable::Update(pos), 0);
    CFPeriode pending;
    ASSERT_GE(tx::doclists::PreparerFactures(pending, {15, 1, 2026}), 0);
    EXPECT_TRUE(PendingDates().empty());

    tx::ui::SetKeyModifiers(true, false, false);
    // The status is kept and the modifiers released before the assertion. A failed ASSERT leaves
    // the test at once, and Ctrl would otherwise still be held for the tests that follow.
    const int status = tx::doclists::PreparerFactures(pending, {15, 1, 2026});
    tx::ui::SetKeyModifiers(false, false, false);
    ASSERT_GE(status, 0);
    EXPECT_EQ(PendingDates(), (std::vector<std::string>{"20260101"}));
    // The date was first recomputed to 1 January, which made that month due, then advanced by one
    // month once prepared.
    EXPECT_EQ(NextDates(), (std::map<int, std::string>{{kMonthly, "20260201"}}));
}

TEST_F(PeriodicInvoicingTest, TheMenuCommandPreparesShowsAndGeneratesUpToToday) {
    EDate today;
    today.Today();
    // Due on the first of last month and of this month.
    EDate start(1, today.month, today.year);
    // With today at 15 May this gives 1 March. The first invoice comes after the start, so 1 April
    // and 1 May are due: two invoices on whatever day the test runs.
    start.SetNbMonths(-2);
    Periodic(kMonthly, start, m_model);
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    // The script names the dialogs in the order they must open. Each callback plays the user while
    // the dialog is up, and its return value is the result the dialog closes with.
    script.ExpectDialog(CFacturationPeriodiqueDlg::kTemplate, [](CWnd& dialog) {
        auto& list = dynamic_cast<CFacturationPeriodiqueDlg&>(dialog).List();
        EXPECT_EQ(list.GetCount(), 2);
        EXPECT_NE(list.GetText(0).find("PER01      - Fromagerie Roux"), std::string::npos);
        return IDOK;
    });
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, [](CWnd& generated) {
        EXPECT_EQ(generated.GetWindowText(), "Facturation p\xE9riodique");
        return IDCANCEL;
    });
    Command(kPeriodicInvoicing);
    // Empty when the dialogs opened as scripted; otherwise the text says what differed.
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Invoices().size(), 2u);
    EXPECT_TRUE(PendingDates().empty());

    // Nothing left to generate today.
    m_boxes.shown.clear();
    // No dialog is scripted for this second run: the command has to stop at the message box.
    Command(kPeriodicInvoicing);
    EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{"Il n'existe aucune facture \xE0 "
                                                       "g\xE9n\xE9rer !"}));
}

// Unchecking an invoice must leave it pending with its own date, while the checked one is moved to
// a date the chronology accepts.
TEST_F(PeriodicInvoicingTest, CheckedInvoicesBeforeTheLastInvoiceTakeTheDateTheUserGives) {
    const EDate today = TwoMonthsDueBeforeAnInvoiceOfToday();
    EDate yesterday = today;
    yesterday.PreviousDay();
    m_boxes.answer = kResultYes;
    std::string kept;
    tx::ui::ModalScript script;
    script.ExpectDialog(CFacturationPeriodiqueDlg::kTemplate, [&kept](CWnd& dialog) {
        auto& list = dynamic_cast<CFacturationPeriodiqueDlg&>(dialog).List();
        // The second invoice is left for later: it keeps its date.
        list.SetCheck(1, 0);
        // The row starts with the date as dd/mm/yyyy, ten characters. It is kept to be compared
        // with what stays pending after the run.
        kept = list.GetText(1).substr(0, 10);
        return IDOK;
    });
    script.ExpectDialog(CChangerDateFactPerDlg::kTemplate, [&](CWnd& dialog) {
        auto& change = dynamic_cast<CChangerDateFactPerDlg&>(dialog);
        // The text quotes the date of the last invoice, here FA 900 of today, just before a
        // closing bracket.
        EXPECT_NE(change.GetDlgItemText(CChangerDateFactPerDlg::kTexte)
                      .find(std::string(today.DateToString(1).c_str()) + ")"),
                  std::string::npos);
        // The date offered at first is the earliest one the chronology allows, that of the last
        // invoice.
        EXPECT_EQ(Text(change.Date()), Text(today));
        // Still before the last invoice: refused, the dialog stays.
        m_boxes.shown.clear();
        change.GetDlgItem(CChangerDateFactPerDlg::kDate)
            ->SetWindowText(yesterday.DateToString(1).c_str());
        // OnOK is called directly, so the refusal can be seen while the dialog is still open and
        // the date corrected afterwards.
        change.OnOK();
        EXPECT_EQ(m_boxes.shown.size(), 1u);
        change.GetDlgItem(CChangerDateFactPerDlg::kDate)
            ->SetWindowText(today.DateToString(1).c_str());
        return IDOK;
    });
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
    Command(kPeriodicInvoicing);
    EXPECT_EQ(script.Verify(), "");
    const std::map<int32_t, std::string> invoices = Invoices();
    // FA 900 and the one checked invoice.
    ASSERT_EQ(invoices.size(), 2u);
    for (const auto& [number, date] : invoices)
        EXPECT_EQ(date, Text(today)) << number;
    const std::vector<std::string> left = PendingDates();
    ASSERT_EQ(left.size(), 1u);
    // Turns the yyyymmdd text into the form of the list: "20260401" becomes "01/04/2026".
    EXPECT_EQ(kept, left[0].substr(6, 2) + "/" + left[0].substr(4, 2) + "/" + left[0].substr(0, 4));
}

// Two months of one periodic invoice due before the dossier's last invoice both take the date
// the user gives; a date after today is refused, since every invoice entered today would then
// come before it.
TEST_F(PeriodicInvoicingTest, TwoMonthsBeforeTheLastInvoiceTakeOneDateNeverALaterOneThanToday) {
    const EDate today = TwoMonthsDueBeforeAnInvoiceOfToday();
    // Tomorrow comes after the last invoice, so the chronology itself would accept it. Only the
    // upper limit of today can refuse it, which is what the message compared below must say.
    EDate tomorrow = today;
    tomorrow.NextDay();
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CFacturationPeriodiqueDlg::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dynamic_cast<CFacturationPeriodiqueDlg&>(dialog).List().GetCount(), 2);
        return IDOK;
    });
    script.ExpectDialog(CChangerDateFactPerDlg::kTemplate, [&](CWnd& dialog) {
        auto& change = dynamic_cast<CChangerDateFactPerDlg&>(dialog);
        m_boxes.shown.clear();
        change.GetDlgItem(CChangerDateFactPerDlg::kDate)
            ->SetWindowText(tomorrow.DateToString(1).c_str());
        change.OnOK();
        EXPECT_EQ(m_boxes.shown,
                  std::vector<std::string>{"La date ne peut pas d\xE9passer le " +
                                           std::string(today.DateToString(1).c_str()) +
                                           " : les factures saisies ensuite \xE0 la date du jour "
                                           "seraient refus\xE9"
                                           "es par la chronologie des factures."});
        change.GetDlgItem(CChangerDateFactPerDlg::kDate)
            ->SetWindowText(today.DateToString(1).c_str());
        return IDOK;
    });
    script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
    Command(kPeriodicInvoicing);
    EXPECT_EQ(script.Verify(), "");
    const std::map<int32_t, std::string> invoices = Invoices();
    ASSERT_EQ(invoices.size(), 3u) << "FA 900 and both months";
    for (const auto& [number, date] : invoices)
        EXPECT_EQ(date, Text(today)) << number;
    EXPECT_TRUE(PendingDates().empty());
}

// Two families with one customer each, and a periodic invoice for each of the four holders.
// Updating the range FAM1 to FAM1 must reach FAM1 and its customer, and leave FAM2 and PER02
// alone.
TEST_F(PeriodicInvoicingTest, TheUpdateWizardSwitchesAFamilyRangeAndItsCustomers) {
    // PER01 and PER02 of families FAM1 and FAM2; FAM1 alone has a periodic invoice of its own.
    for (const char* family : {"FAM1", "FAM2"}) {
        GDataTable families{int(tx::rec::FamCli::kTable)};
        families.InitBuffer();
        tx::rec::FamCli(families.GetBuffer()).SetCodeFam(family);
        ASSERT_GE(families.Insert(), 0);
    }
    GDataTable customers{int(tx::rec::Client::kTable)};
    customers.InitBuffer();
    tx::rec::Client(customers.GetBuffer()).SetsCliCode("PER02");
    tx::rec::Client(customers.GetBuffer()).SetCodeFamille("FAM2");
    ASSERT_GE(customers.Insert(), 0);
    // The loop below reads the buffer before it moves on, so a first record has to be loaded.
    // SetUp created PER01 without a family; it is given one here.
    ASSERT_GE(customers.GetFirst(), 0);
    do {
        if (std::string(tx::rec::Client(customers.GetBuffer()).sCliCode()) == "PER01") {
            tx::rec::Client(customers.GetBuffer()).SetCodeFamille("FAM1");
            ASSERT_GE(customers.Update(), 0);
        }
    } while (customers.GetNext() >= 0);
    Periodic(kMonthly, {1, 1, 2026}, m_model, 0, "PER01");
    Periodic(kMonthly, {1, 1, 2026}, m_model, 0, "PER02");
    // Holder kind 1: the code is that of a family.
    Periodic(kMonthly, {1, 1, 2026}, m_model, 1, "FAM1");
    Periodic(kMonthly, {1, 1, 2026}, m_model, 1, "FAM2");
    // The two settings of each periodic invoice by holder code. Customer and family codes differ
    // in this test, so no entry replaces another.
    const auto flags = [] {
        std::map<std::string, std::pair<int, int>> all;
        CFactPeriode periodics;
        for (int32_t pos = periodics.GetFirst(); pos >= 0; pos = periodics.GetNext())
            all[std::string(periodics.Rec().CodeTiers())] = {periodics.Rec().MajPrix(),
                                                             periodics.Rec().Promotions()};
        return all;
    };
    m_boxes.answer = kResultYes;
    tx::ui::ModalScript script;
    script.ExpectDialog(CMajFactPeriodique::kCaption, [](CWnd& w) {
        auto& sheet = dynamic_cast<CMajFactPeriodique&>(w);
        const auto active = [&sheet] { return sheet.GetActivePage()->GetTemplateId(); };
        // Clicks go to the page shown at the time. The same control number exists on two pages,
        // with another meaning on each, so the page must be reached before the click.
        const auto click = [&sheet](UINT id) {
            sheet.GetActivePage()->SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)));
        };
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(active(), UINT(IDD_MAJFP_CIBLE));
        // Customers without a range: the summary goes back to the target.
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(active(), UINT(IDD_MAJFP_RECAP));
        EXPECT_EQ(sheet.m_recap.GetDlgItemText(27078), "4) Tous le clients");
        // One Back returns to the target although two Next led to the summary.
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
        EXPECT_EQ(active(), UINT(IDD_MAJFP_CIBLE));
        click(26114); // the customer families
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        click(26114); // a range of them
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(active(), UINT(IDD_MAJFP_FAMILLES));
        // FAM1 to FAM1: both lookups on the first family.
        CFamCli families;
        const int32_t first = families.GetFirst();
        sheet.m_familleDe.SetData(first);
        // Both ends of the range are the same family, so this also checks that the bounds are
        // included.
        sheet.m_familleA.SetData(first);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(active(), UINT(IDD_MAJFP_RECAP));
        EXPECT_EQ(sheet.m_recap.GetDlgItemText(27077),
                  "3) Mettre \xE0 jour les familles clients et leurs clients associ\xE9s");
        EXPECT_EQ(sheet.m_recap.GetDlgItemText(27078),
                  "4) Les familles clients ayant : - le code compris entre 'FAM1' et 'FAM1'");
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    Command(kMajFactPeriodique);
    EXPECT_EQ(script.Verify(), "");
    using Flags = std::map<std::string, std::pair<int, int>>;
    // The first figure is the price update, switched on for FAM1 and PER01 only. The second, the
    // promotions, stays 0 everywhere as the wizard was not asked to change it.
    EXPECT_EQ(flags(),
              (Flags{{"FAM1", {1, 0}}, {"FAM2", {0, 0}}, {"PER01", {1, 0}}, {"PER02", {0, 0}}}));
}

// The list of the invoices to generate, from the menu over a quarter then from the customers
// list for one customer: each due date with its model's amount, grouped by model and by
// customer with their totals, and nothing of the dossier changed.
TEST_F(PeriodicInvoicingTest, TheInvoicesToGenerateArePrintedWithoutWritingAnything) {
    {
        // PER02 belongs to a family and PER01 to none, which gives the print ordered by family its
        // two groups.
        GDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client(customers.GetBuffer()).SetsCliCode("PER02");
        tx::rec::Client(customers.GetBuffer()).SetsCliRaisonSoc("Cave Morel");
        tx::rec::Client(customers.GetBuffer()).SetCodeFamille("VIN");
        ASSERT_GE(customers.Insert(), 0);
        CFamCli families;
        families.InitBuffer();
        families.Rec().SetCodeFam("VIN");
        families.Rec().SetLibFam("Vins et spiritueux");
        ASSERT_GE(families.Insert(), 0);
    }
    Periodic(kMonthly, {31, 12, 2025}, m_model);
    // The amounts differ by model so that each total points to its invoices: one line of 3 at 10
    // makes 30 here, and 5 at 10 makes 50 for DV 3.
    Periodic(kQuarterly, {31, 12, 2025},
             Make(kDevis, "DV", 2, {2, 1, 2026}, "PER01", {{"VIS12", "Vis", 3, 10, 1}}));
    Periodic(kMonthly, {31, 12, 2025},
             Make(kDevis, "DV", 3, {2, 1, 2026}, "PER02", {{"VIS12", "Vis", 5, 10, 1}}), 0,
             "PER02");
    KeepPdfsInFolder();
    // Taken before any print, with the counter, to prove that printing advances nothing.
    const std::map<int, std::string> next = NextDates();
    const int32_t counter = Counter(kFacture);
    // The period kept for the menu's print: the first quarter of 2026.
    const ERegKey period = KeepMenuPeriod("2026-01-01", "2026-03-31");
    // Runs start, which must open the print dialog, exports to PDF and returns the text of the
    // file. With from and to left null the dialog keeps the period it opened with.
    const auto print = [&](const std::function<void()>& start, const char* from = nullptr,
                           const char* to = nullptr) {
        tx::ui::ModalScript script;
        script
            .ExpectDialog(
                CPrintDlg::kTemplate,
                [&](CWnd& dialog) {
                    tx::test::Pump();
                    // The period typed on the first page.
                    for (auto [id, date] : {std::pair{COptionPeriode::IDC_START, from},
                                            {COptionPeriode::IDC_END, to}})
                        if (date != nullptr) {
                            auto* edit = dynamic_cast<CDateEdit*>(
                                dynamic_cast<CPrintDlg&>(dialog).GetPage(0)->GetDlgItem(int(id)));
                            EXPECT_NE(edit, nullptr);
                            // This callback returns a value, so ASSERT cannot be used in it; the
                            // test on null keeps a missing edit from being a crash.
                            if (edit != nullptr) {
                                edit->SetWindowText(date);
                                edit->ValidateOnLeave(nullptr);
                            }
                        }
                    // Opens the menu of the preview button, where the script then picks the PDF
                    // entry. Only after that is the dialog cancelled.
                    tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
                    return IDCANCEL;
                })
            .ExpectMenu(tx::print::IDC_PDF);
        start();
        EXPECT_EQ(script.Verify(), "");
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.path().extension() == ".pdf") {
                text = tx::test::PdfText(entry.path());
                // Removed once read, so that the next call finds its own PDF alone in the folder.
                std::filesystem::remove(entry.path());
            }
        return text;
    };
    const std::string all = print([&] { Command(kInvoicesToGenerate); });
    for (const char* shown : {"Fromagerie Roux", "Cave Morel", "01/01/2026", "01/03/2026"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
    // Three months of DV 1 (20), one quarter of DV 2 (30), three months of DV 3 (50).
    EXPECT_EQ(tx::test::Count(all, "Total mod\xC3\xA8le"), 3u) << all;
    // DV 1 makes 3 x 20 = 60 and DV 2 makes 30, so PER01 totals 90. DV 3 makes 3 x 50 = 150, which
    // is also the total of PER02.
    for (const char* total : {"60,00", "30,00", "90,00", "150,00"})
        EXPECT_NE(all.find(total), std::string::npos) << total << "\n" << all;
    EXPECT_EQ(tx::test::Count(all, "Total client"), 2u) << all;
    EXPECT_EQ(NextDates(), next) << "the periodic invoices are not advanced";
    EXPECT_TRUE(PendingDates().empty());
    EXPECT_TRUE(Invoices().empty());
    EXPECT_EQ(Counter(kFacture), counter);

    // Ordered by date: a total after each date, none per customer.
    ERegValue(period, "DynKey").Set(Chaine("52683.0.4"));
    const std::string byDate = print([&] { Command(kInvoicesToGenerate); });
    // Three due dates in the quarter: 1 January, 1 February and 1 March.
    EXPECT_EQ(tx::test::Count(byDate, "Total du"), 3u) << byDate;
    EXPECT_EQ(tx::test::Count(byDate, "Total client"), 0u) << byDate;
    // January and February: DV 1 and DV 3; March adds DV 2.
    EXPECT_EQ(tx::test::Count(byDate, "70,00"), 2u) << byDate;
    // March adds up the three models: 20 + 30 + 50.
    EXPECT_NE(byDate.find("100,00"), std::string::npos) << byDate;
    // Ordered by family: the customers without one, then the family's, each with its total.
    ERegValue(period, "DynKey").Set(Chaine("52681.0.7"));
    const std::string byFamily = print([&] { Command(kInvoicesToGenerate); });
    EXPECT_EQ(tx::test::Count(byFamily, "Total famille"), 2u) << byFamily;
    EXPECT_NE(byFamily.find("Vins et spiritueux"), std::string::npos) << byFamily;
    // The family's total is that of PER02, its only customer.
    EXPECT_NE(byFamily.find("150,00"), std::string::npos) << byFamily;
    ERegValue(period, "DynKey").Delete();

    // One customer, from the customers list: its invoices only.
    Command(kCustomersList);
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    // Null when there is no active window or its view is not a list; the assertion below then
    // stops the test before the grid is used.
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    CGridData& data = *list->Grid().GetGridData();
    // RePos loads the record of each row, whose buffer starts with the customer's code. The row of
    // PER02 is made current because the command prints the selected customer.
    for (long row = 0; row < data.GetRowsLoaded(); ++row)
        if (data.GetTable()->RePos(data.GetPosition(row)) >= 0 &&
            std::string(reinterpret_cast<const char*>(data.GetTable()->GetBuffer())) == "PER02")
            list->Grid().GotoRow(row);
    // The typed period covers February alone, so of the three months of DV 3 only 1 February may
    // appear.
    const std::string one = print([&] { list->SendMessage(WM_COMMAND, kCustomerInvoices); },
                                  "01/02/2026", "28/02/2026");
    EXPECT_NE(one.find("Cave Morel"), std::string::npos) << one;
    EXPECT_NE(one.find("01/02/2026"), std::string::npos) << one;
    EXPECT_EQ(one.find("01/03/2026"), std::string::npos) << one;
    EXPECT_EQ(one.find("Fromagerie Roux"), std::string::npos) << one;
    EXPECT_TRUE(m_boxes.shown.empty());
    // The menu's print keeps its own period.
    EXPECT_EQ(std::string(ERegValue(period, "Date Fin").Get("").c_str()), "2026-03-31");
}

// The menu's list of invoices to generate bounds its customers on its customers page.
TEST_F(PeriodicInvoicingTest, TheCustomersPageBoundsTheInvoicesToGenerate) {
    GDataTable customers{int(tx::rec::Client::kTable)};
    customers.InitBuffer();
    tx::rec::Client(customers.GetBuffer()).SetsCliCode("PER02");
    tx::rec::Client(customers.GetBuffer()).SetsCliRaisonSoc("Cave Morel");
    ASSERT_GE(customers.Insert(), 0);
    // Both customers have an invoice due on 1 January, inside the period kept. If PER01 is absent
    // from the print, the bounds on the customers page are the reason.
    Periodic(kMonthly, {31, 12, 2025}, m_model);
    Periodic(kMonthly, {31, 12, 2025},
             Make(kDevis, "DV", 3, {2, 1, 2026}, "PER02", {{"VIS12", "Vis", 5, 10, 1}}), 0,
             "PER02");
    KeepPdfsInFolder();
    KeepMenuPeriod("2026-01-01", "2026-01-31");
    tx::ui::ModalScript script;
    script
        .ExpectDialog(CPrintDlg::kTemplate,
                      [&](CWnd& wnd) {
                          auto& dialog = dynamic_cast<CPrintDlg&>(wnd);
                          tx::test::Pump();
                          EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
                          // The customers page is the second one, after the period. It is shown
                          // first and events are let through, so that its fields exist before they
                          // are typed into.
                          dialog.GetSheet().SetActivePage(1);
                          tx::test::Pump();
                          CWnd& page = *dialog.GetSheet().GetPage(1);
                          // The same code as lower and upper bound keeps that one customer.
                          tx::test::TypeText(page, 25067, "PER02");
                          tx::test::TypeText(page, 25068, "PER02");
                          tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(tx::print::IDC_PDF);
    Command(kInvoicesToGenerate);
    EXPECT_EQ(script.Verify(), "");
    std::string text;
    // A single print is made here, so the folder holds one PDF at most. Without one the text stays
    // empty and the next expectation fails.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        if (entry.path().extension() == ".pdf")
            text = tx::test::PdfText(entry.path());
    EXPECT_NE(text.find("Cave Morel"), std::string::npos) << text;
    EXPECT_EQ(text.find("Fromagerie Roux"), std::string::npos) << text;
}

} // namespace
