// The accounting entries of a customer's account, opened from the customers list with
// "&Consultation des écritures comptables" (6173) through the program's start, over an
// accounting dossier linked to the demonstration dossier: the entries up to the end of the
// chosen month, the balance before the period, the totals of the entries chosen and the
// balance at the end of the period, to the cent; the lists' menu greys it without that link.
#include "cards/consult/ConsulteCptaView.h"
#include "cards/parties/ClientComptaPage.h"
#include "cards/parties/ClientView.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/AppContext.h"
#include "entry/FactureDoc.h"
#include "entry/tabs/EnteteTabView.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/program/ListTables.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallConsultations.h"
#include "shell/app/InstallPieceWindows.h"
#include "tables/parties/CClient.h"
#include "tests/support/ProgramListsTest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr unsigned kCustomersList = 5579, kAccountEntries = 6173, kNewInvoice = 6212;
constexpr int kComptaPlacement = 1;
using Numbers = std::vector<int32_t>;
// The labels of the totals row, in the program's character set.
const std::string kToutes = "Total toutes \xE9"
                            "critures :";
const std::string kLettrees = "Ecritures lettr\xE9"
                              "es :";
const std::string kNonLettrees = "Ecritures non lettr\xE9"
                                 "es :";

struct EntreeCompta {
    const char* compte;
    EDate date;
    double debit, credit;
    uint8_t lettree = 0, aNouveau = 0;
    // The entry's date when none is given.
    EDate echeance{};
};

class AccountEntriesConsultationTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallPieceWindows(*m_app);
        tx::shell::InstallConsultations();
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        // The accounting dossier beside the dossier's data, its financial year 2026.
        const std::string compta = std::string(ESchema::Current()->GetPath(0).c_str()) + "/compta";
        std::filesystem::create_directories(compta);
        ESchema::Current()->InsertPath(kComptaPlacement, compta.c_str());
        AppContext::Get().LienCompta = 1;
        GDataTable dossier(int(tx::rec::Dossier::kTable), nullptr, kComptaPlacement, 0, false);
        dossier.InitBuffer();
        tx::rec::Dossier d(dossier.GetBuffer());
        d.SetDebutExercice(EDate(1, 1, 2026));
        d.SetFinExercice(EDate(31, 12, 2026));
        ASSERT_GE(dossier.Insert(), 0);
    }
    void TearDown() override {
        AppContext::Get().LienCompta = 0;
        for (const uint32_t table : {tx::rec::Client::kTable, tx::rec::Fourn::kTable}) {
            RegisterListHistory(table, nullptr);
            RegisterListAccountEntries(table, nullptr);
        }
        ProgramListsTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }
    static void Customer(const char* code, const char* compte) {
        CClient c;
        c.InitBuffer();
        c.Rec().SetsCliCode(code);
        c.Rec().SetsCliRaisonSoc("Quincaillerie Martin");
        c.Rec().SetCompteComptable(compte);
        ASSERT_GE(c.Insert(), 0) << code;
    }
    void Write(const EntreeCompta& e) {
        GDataTable t(int(tx::rec::Ecriture::kTable), nullptr, kComptaPlacement, 0, false);
        t.InitBuffer();
        tx::rec::Ecriture r(t.GetBuffer());
        r.SetNumEcriture(++m_numero);
        r.SetCompteEcriture(e.compte);
        r.SetDateEcriture(e.date);
        r.SetDateEcheance(e.echeance.IsEmpty() ? e.date : e.echeance);
        r.SetDebit(e.debit);
        r.SetCredit(e.credit);
        r.SetbLettree(e.lettree);
        r.SetbANouveau(e.aNouveau);
        ASSERT_GE(t.Insert(), 0);
    }
    static void Account(const char* numero) {
        GDataTable t(int(tx::rec::Compte::kTable), nullptr, kComptaPlacement, 0, false);
        t.InitBuffer();
        tx::rec::Compte(t.GetBuffer()).SetNumCompte(numero);
        ASSERT_GE(t.Insert(), 0);
    }
    static void TypeAccount(CConsulteCptaView& view, const char* numero) {
        view.SetDlgItemText(int(CConsulteCptaView::kCompte), numero);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(CConsulteCptaView::kCompte), WORD(EN_KILLFOCUS)),
                         LPARAM(view.GetDlgItem(int(CConsulteCptaView::kCompte))));
        QApplication::processEvents();
    }
    // The monthly totals the accounting dossier keeps for the account.
    static void Cumul(const char* compte, int month, double debit, double credit) {
        GDataTable t(int(tx::rec::Cumul::kTable), nullptr, kComptaPlacement, 0, false);
        t.InitBuffer();
        tx::rec::Cumul c(t.GetBuffer());
        c.SetTypeCumul(2);
        c.SetNumCompte(compte);
        c.SetAnneeCumul(2026);
        c.SetMoisCumul(int16_t(month));
        c.SetDebit(debit);
        c.SetCredit(credit);
        ASSERT_GE(t.Insert(), 0);
    }
    CConsulteCptaView* Open(const char* code) {
        m_list = OpenList(kCustomersList);
        if (m_list == nullptr)
            return nullptr;
        m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(tx::rec::Client::kTable, code)));
        m_list->SendMessage(WM_COMMAND, kAccountEntries);
        QApplication::processEvents();
        return dynamic_cast<CConsulteCptaView*>(CardBeside(*m_list));
    }
    // The numbers of the entries the grid lists, in its order.
    static Numbers Rows(CConsulteCptaView& view) {
        CGridData& data = *view.Grid().GetGridData();
        Numbers rows;
        for (long row = 0; row < data.GetRowsLoaded(); ++row) {
            EDataTable& table = *data.GetTable();
            if (table.RePos(data.GetPosition(row)) >= 0)
                rows.push_back(tx::rec::Ecriture(table.GetBuffer()).NumEcriture());
        }
        return rows;
    }
    static void Select(CConsulteCptaView& view, UINT combo, int index) {
        auto* box = dynamic_cast<CComboBox*>(view.GetDlgItem(int(combo)));
        ASSERT_NE(box, nullptr);
        box->SetCurSel(index);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(combo), WORD(CBN_SELCHANGE)), LPARAM(box));
        QApplication::processEvents();
    }
    static int Selected(CConsulteCptaView& view, UINT combo) {
        return dynamic_cast<CComboBox*>(view.GetDlgItem(int(combo)))->GetCurSel();
    }
    static void Choose(CConsulteCptaView& view, UINT radio) {
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(radio), WORD(BN_CLICKED)));
        QApplication::processEvents();
    }
    // Debit, credit and balance of a row of the window, as shown.
    static std::vector<std::string> Row(CConsulteCptaView& view, std::initializer_list<UINT> ids) {
        std::vector<std::string> texts;
        for (const UINT id : ids)
            texts.push_back(Text(view.GetDlgItem(int(id))));
        return texts;
    }
    static std::vector<std::string> Totals(CConsulteCptaView& view) {
        using Cpta = CConsulteCptaView;
        return Row(view, {Cpta::kLibelleTotaux, Cpta::kDebitTotaux, Cpta::kCreditTotaux,
                          Cpta::kSoldeTotaux});
    }
    static std::vector<std::string> End(CConsulteCptaView& view) {
        using Cpta = CConsulteCptaView;
        return Row(view, {Cpta::kLibelleFin, Cpta::kDebitFin, Cpta::kCreditFin, Cpta::kSoldeFin});
    }
    // The colour a balance is written in.
    static QColor Colour(CConsulteCptaView& view, UINT id) {
        return view.GetDlgItem(int(id))->GetWidget()->palette().color(QPalette::WindowText);
    }
    static std::vector<std::string> Opening(CConsulteCptaView& view) {
        using Cpta = CConsulteCptaView;
        return Row(view, {Cpta::kLibelleOuverture, Cpta::kDebitOuverture, Cpta::kCreditOuverture,
                          Cpta::kSoldeOuverture});
    }

    // The running balance stored in each entry, by entry number.
    static std::vector<double> StoredBalances(int count) {
        GDataTable t(int(tx::rec::Ecriture::kTable), nullptr, kComptaPlacement, 0, false);
        std::vector<double> balances(size_t(count), -1);
        for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext()) {
            const tx::rec::Ecriture e(t.GetBuffer());
            if (e.NumEcriture() >= 1 && e.NumEcriture() <= count)
                balances[size_t(e.NumEcriture() - 1)] = e.SoldeProgressif();
        }
        return balances;
    }
    static EDate FromToday(int days) {
        EDate date;
        date.Today();
        date.AddDays(days);
        return date;
    }

    int32_t m_numero = 0;
};

using Cpta = CConsulteCptaView;
using Texts = std::vector<std::string>;

TEST_F(AccountEntriesConsultationTest, ThePeriodChosenGivesItsEntriesAndBalancesToTheCent) {
    Customer("ZC1", "411ZC1");
    Write({"411ZC1", {10, 1, 2026}, 120.50, 0, 1}); // 1, matched
    Write({"411ZC1", {20, 1, 2026}, 0, 120.50, 1}); // 2, matched
    Write({"411ZC1", {5, 2, 2026}, 300.10, 0});     // 3
    Write({"411ZC1", {15, 3, 2026}, 99.99, 0});     // 4
    Write({"411ZC1", {18, 3, 2026}, 0, 50.05});     // 5
    Write({"411ZC2", {6, 2, 2026}, 10, 0});         // 6, another account
    // The next year's opening entry repeats the balance: listed, never counted.
    Write({"411ZC1", {1, 1, 2027}, 350.04, 0, 0, 1}); // 7
    Cumul("411ZC1", 1, 120.50, 120.50);
    Cumul("411ZC1", 2, 300.10, 0);

    CConsulteCptaView* view = Open("ZC1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetTitle().c_str()),
              "Consultation des Ecritures Comptables : ZC1 - Quincaillerie Martin");
    EXPECT_EQ(Text(view->GetDlgItem(int(Cpta::kCompte))), "411ZC1");

    // January to February: the first month of the year has no balance before it.
    Select(*view, Cpta::kDe, 0);
    Select(*view, Cpta::kA, 1);
    EXPECT_EQ(Rows(*view), (Numbers{1, 2, 3}));
    EXPECT_FALSE(view->GetDlgItem(int(Cpta::kSoldeOuverture))->IsWindowVisible());
    EXPECT_EQ(Totals(*view), (Texts{kToutes, "420,60", "120,50", "300,10"}));
    EXPECT_EQ(End(*view), (Texts{"Au 28/02/2026 :", "420,60", "120,50", "300,10"}));

    // To March: its entries join the list and the totals.
    Select(*view, Cpta::kA, 2);
    EXPECT_EQ(Rows(*view), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(End(*view), (Texts{"Au 31/03/2026 :", "520,59", "170,55", "350,04"}));

    // From March: the balance before it comes from the monthly totals.
    Select(*view, Cpta::kDe, 2);
    EXPECT_TRUE(view->GetDlgItem(int(Cpta::kSoldeOuverture))->IsWindowVisible());
    EXPECT_EQ(Opening(*view), (Texts{"Au 28/02/2026 :", "420,60", "120,50", "300,10"}));

    // The unmatched entries, then the matched ones: the end row is theirs too.
    Choose(*view, Cpta::kRadioNonLettrees);
    EXPECT_EQ(Rows(*view), (Numbers{3, 4, 5}));
    EXPECT_EQ(Totals(*view), (Texts{kNonLettrees, "400,09", "50,05", "350,04"}));
    EXPECT_EQ(End(*view), (Texts{"Au 31/03/2026 :", "400,09", "50,05", "350,04"}));
    Choose(*view, Cpta::kRadioLettrees);
    EXPECT_EQ(Rows(*view), (Numbers{1, 2}));
    EXPECT_EQ(Totals(*view), (Texts{kLettrees, "120,50", "120,50", "0,00"}));
    // A debit balance is written red, a settled one black.
    EXPECT_EQ(Colour(*view, Cpta::kSoldeTotaux), QColor(0, 0, 0));
    EXPECT_EQ(Colour(*view, Cpta::kSoldeOuverture), QColor(255, 0, 0));
    Choose(*view, Cpta::kRadioToutes);

    // Another account typed: its entries when the dossier has it, else nothing changes.
    Account("411ZC1");
    Account("411ZC2");
    TypeAccount(*view, "411ZC9");
    EXPECT_EQ(Rows(*view), (Numbers{1, 2, 3, 4, 5}));
    TypeAccount(*view, "411ZC2");
    EXPECT_EQ(Rows(*view), (Numbers{6}));
    TypeAccount(*view, "411ZC1");

    // To the dossier's last month: the next year's opening entry changes no total.
    const int last = dynamic_cast<CComboBox*>(view->GetDlgItem(int(Cpta::kA)))->GetCount() - 1;
    EXPECT_EQ(last, 23);
    Select(*view, Cpta::kA, last);
    EXPECT_EQ(Rows(*view), (Numbers{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(End(*view), (Texts{"Au 31/12/2027 :", "520,59", "170,55", "350,04"}));

    // A start after the end moves the end to it, and the other way round.
    Select(*view, Cpta::kA, 1);
    EXPECT_EQ(Selected(*view, Cpta::kDe), 1);
    Select(*view, Cpta::kDe, 4);
    EXPECT_EQ(Selected(*view, Cpta::kA), 4);
}

// The unmatched entries split by their due date against today, and the running balance
// written back into every entry listed, from the first one.
TEST_F(AccountEntriesConsultationTest, DueDatesSplitTheUnmatchedBalanceAndEntriesKeepTheirRunning) {
    Customer("ZC6", "411ZC6");
    const EDate past = FromToday(-10), today = FromToday(0), later = FromToday(30);
    Write({"411ZC6", {10, 1, 2026}, 200.00, 0, 0, 0, past});  // 1, overdue
    Write({"411ZC6", {15, 1, 2026}, 0, 50.25, 0, 0, past});   // 2, overdue
    Write({"411ZC6", {20, 1, 2026}, 100.10, 0, 0, 0, today}); // 3, due today: not yet due
    Write({"411ZC6", {25, 1, 2026}, 33.33, 0, 0, 0, later});  // 4, not yet due
    Write({"411ZC6", {1, 2, 2026}, 80.00, 0, 1, 0, past});    // 5, matched
    Write({"411ZC6", {2, 2, 2026}, 0, 80.00, 1, 0, past});    // 6, matched
    Write({"411ZC6", {1, 1, 2027}, 283.18, 0, 0, 1, past});   // 7, next year's opening
    Write({"411ZC7", {12, 1, 2026}, 999.99, 0, 0, 0, past});  // 8, another account

    CConsulteCptaView* view = Open("ZC6");
    ASSERT_NE(view, nullptr);
    Select(*view, Cpta::kA, 23);
    EXPECT_EQ(Row(*view, {Cpta::kEchu, Cpta::kAEchoir, Cpta::kTotalEcheances}),
              (Texts{"149,75", "133,43", "283,18"}));
    EXPECT_EQ(Colour(*view, Cpta::kTotalEcheances), QColor(255, 0, 0));
    EXPECT_EQ(StoredBalances(8),
              (std::vector<double>{200.00, 149.75, 249.85, 283.18, 363.18, 283.18, 283.18, 0}));

    Choose(*view, Cpta::kRadioNonLettrees);
    EXPECT_EQ(Row(*view, {Cpta::kEchu, Cpta::kAEchoir, Cpta::kTotalEcheances}),
              (Texts{"149,75", "133,43", "283,18"}));
    // A credit overdue settles the account: nothing due, in black.
    Write({"411ZC6", {3, 2, 2026}, 0, 283.18, 0, 0, past}); // 9
    Choose(*view, Cpta::kRadioToutes);
    EXPECT_EQ(Row(*view, {Cpta::kEchu, Cpta::kAEchoir, Cpta::kTotalEcheances}),
              (Texts{"-133,43", "133,43", "0,00"}));
    EXPECT_EQ(Colour(*view, Cpta::kTotalEcheances), QColor(0, 0, 0));
    EXPECT_EQ(StoredBalances(9).back(), 0);
}

// The customer card's accounting page shows the account's balances, each a link to the
// account's entries for a user with the right of the consultation.
TEST_F(AccountEntriesConsultationTest, TheCustomerCardsBalancesOpenItsEntries) {
    using Page = tx::parties::CCliCompta;
    Customer("ZC8", "411ZC8");
    Account("411ZC8");
    Write({"411ZC8", {10, 1, 2026}, 200.00, 0, 0, 0, FromToday(-5)}); // 1, overdue
    Write({"411ZC8", {12, 1, 2026}, 0, 50.50, 0, 0, FromToday(20)});  // 2, not yet due
    Write({"411ZC9", {12, 1, 2026}, 10.00, 0});                       // 3, another account
    auto* card = StoredCard<CClientView>(kCustomersList, tx::rec::Client::kTable, "ZC8");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CClientView::kAccounting);
    QApplication::processEvents();
    CPropertyPage* page = card->GetPage(CClientView::kAccounting);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> shown;
    for (const UINT id :
         {Page::kEchu, Page::kAEchoir, Page::kTotal, Page::kDebit, Page::kCredit, Page::kSolde})
        shown.push_back(Text(page->GetDlgItem(int(id))));
    EXPECT_EQ(shown, (Texts{"200,00", "-50,50", "149,50", "200,00", "50,50", "149,50"}));

    {
        LoggedUser bob("BOB");
        ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("BOB", "33"));
        tx::ui::ModalScript told;
        told.ExpectMessageBox(IDOK, "Vous n'avez pas le droit");
        Click(page->GetDlgItem(int(Page::kEchu)));
        EXPECT_EQ(told.Verify(), "");
        EXPECT_EQ(dynamic_cast<CConsulteCptaView*>(CardBeside(*m_list)), nullptr);
    }
    Click(page->GetDlgItem(int(Page::kTotal)));
    auto* view = dynamic_cast<CConsulteCptaView*>(CardBeside(*m_list));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->GetDlgItem(int(Cpta::kCompte))), "411ZC8");
    Select(*view, Cpta::kA, 11);
    EXPECT_EQ(Rows(*view), (Numbers{1, 2}));
    EXPECT_EQ(Row(*view, {Cpta::kEchu, Cpta::kAEchoir, Cpta::kTotalEcheances}),
              (Texts{"200,00", "-50,50", "149,50"}));
}

TEST_F(AccountEntriesConsultationTest, AnAccountWithoutEntriesShowsNothingAndZeros) {
    Customer("ZC3", "411ZC3");
    Write({"411ZC1", {5, 2, 2026}, 300.10, 0});
    CConsulteCptaView* view = Open("ZC3");
    ASSERT_NE(view, nullptr);
    Select(*view, Cpta::kDe, 0);
    Select(*view, Cpta::kA, 11);
    EXPECT_TRUE(Rows(*view).empty());
    EXPECT_EQ(Totals(*view), (Texts{kToutes, "0,00", "0,00", "0,00"}));
    EXPECT_EQ(End(*view), (Texts{"Au 31/12/2026 :", "0,00", "0,00", "0,00"}));
}

TEST_F(AccountEntriesConsultationTest, AnInvoiceHeaderShowsItsCustomersEntries) {
    Customer("ZC5", "411ZC5");
    Write({"411ZC5", {12, 2, 2026}, 75.25, 0});
    Run(kNewInvoice);
    QApplication::processEvents();
    CMDIChildWnd* invoice = m_app->GetMainFrame()->MDIGetActive();
    auto* doc = invoice ? dynamic_cast<CFactureDoc*>(invoice->GetActiveDocument()) : nullptr;
    ASSERT_NE(doc, nullptr);
    auto* header = dynamic_cast<CEnteteTabView*>(doc->FindView(RUNTIME_CLASS(CEnteteTabView)));
    ASSERT_NE(header, nullptr);
    header->SetDlgItemText(EntetePieceView::kCodeTiers, "ZC5");
    header->SendMessage(WM_COMMAND, MAKELONG(WORD(EntetePieceView::kCodeTiers), WORD(EN_KILLFOCUS)),
                        LPARAM(header->GetDlgItem(EntetePieceView::kCodeTiers)));
    QApplication::processEvents();

    Run(kAccountEntries);
    QApplication::processEvents();
    CMDIChildWnd* front = m_app->GetMainFrame()->MDIGetActive();
    auto* view = front ? dynamic_cast<CConsulteCptaView*>(front->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->GetDlgItem(int(Cpta::kCompte))), "411ZC5");
    Select(*view, Cpta::kA, 11);
    EXPECT_EQ(Rows(*view), (Numbers{1}));
    EXPECT_EQ(End(*view), (Texts{"Au 31/12/2026 :", "75,25", "0,00", "75,25"}));
    Write({"411ZC5", {13, 2, 2026}, 0, 100});
    Select(*view, Cpta::kA, 10);
    EXPECT_EQ(End(*view), (Texts{"Au 30/11/2026 :", "75,25", "100,00", "-24,75"}));
    EXPECT_EQ(Colour(*view, Cpta::kSoldeFin), QColor(0, 0, 255));
}

// The customers list's context menu greys the consultation while no accounting dossier is
// linked.
TEST_F(AccountEntriesConsultationTest, TheListsMenuGreysTheEntriesWithoutALinkedDossier) {
    CBrowseViewTarlen* list = OpenList(kCustomersList);
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(0);
    for (const int32_t link : {0, 1}) {
        AppContext::Get().LienCompta = link;
        CMenu menu;
        CMenu* popup = list->Method()->PrepareContextMenu(menu, list);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ((popup->GetMenuState(kAccountEntries, MF_BYCOMMAND) & MF_GRAYED) != 0, link == 0)
            << link;
    }
}

TEST_F(AccountEntriesConsultationTest, TheCommandWaitsForALinkedAccountingDossier) {
    Customer("ZC4", "411ZC4");
    AppContext::Get().LienCompta = 0;
    CConsulteCptaView* view = Open("ZC4");
    EXPECT_EQ(view, nullptr);
}

} // namespace
