// The advanced dunning over the program's own start: "Opérations" > "Relances" > "Relances
// Avancées..." opens one window, whose generation lists the customers the criteria pick with
// the amount and the number of due dates to dun; the selection rules, run on the dossier the
// program opened, give each overdue due date its level and leave out the customers that are not
// due a reminder; the window refuses a level out of range and thresholds that do not rise; the
// list's commands print the schedule, the letters and the telephone list, narrow the list by a
// saved filter, open the payments of the selected customer and e-mail its letter.
#include "core/ResourceText.h"
#include "crm/dunning/ClientRelanceAvancee.h"
#include "crm/dunning/RelanceView.h"
#include "crm/dunning/VisuEcheancesDlg.h"
#include "crm/letters/FaxPiecesDlg.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Villes.h"
#include "lists/grid/GridCtrl.h"
#include "lists/program/ProgramList.h"
#include "payments/ReglementsView.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "shell/app/InstallDunning.h"
#include "shell/app/InstallLetters.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallPayments.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/payments/CEchLink.h"
#include "tests/crm/FramePlacement.h"
#include "tests/support/MailReader.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/PaymentPrintFixture.h"
#include "tests/support/SavedFilters.h"
#include "tests/support/SmtpSink.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/filters/FilterListDlg.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kAdvancedDunning = 20602;

struct Dunned {
    int16_t dueDates;
    double amount;
    bool operator==(const Dunned&) const = default;
};

class AdvancedDunningTest : public PaymentPrintTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallPayments(*m_app);
        tx::shell::InstallDunning(*m_app);
        tx::shell::InstallLetters();
    }

    static void Customer(const char* code, double outstanding, double limit = 0,
                         int16_t cardLevel = 0) {
        EDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client r(customers.GetBuffer());
        r.SetsCliCode(code);
        r.SetsCliRaisonSoc(code);
        r.SetTotalFacture(outstanding);
        r.SetEncoursMax(limit);
        r.SetNiveauRelance(cardLevel);
        ASSERT_GE(customers.Insert(), 0);
    }
    // A due date of the customer `late` days overdue today, at level `level` already.
    static int32_t Due(const char* code, int32_t number, int late, double amount, uint8_t level = 0,
                       int32_t matching = 0) {
        EDate due;
        due.Today();
        due.AddDays(-late);
        const int32_t pos = WriteDueDate({.kind = 23,
                                          .code = code,
                                          .number = number,
                                          .due = due,
                                          .amount = amount,
                                          .matching = matching});
        CGEcheance dueDates;
        if (level != 0 && dueDates.RePos(pos) >= 0) {
            dueDates.Rec().SetNiveauRelance(level);
            dueDates.Update(pos);
        }
        return pos;
    }
    // A link of the due date at `dueDate` to a payment `payment` of its customer.
    static void LinkToPayment(int32_t dueDate, int32_t payment) {
        CGEcheance dueDates;
        ASSERT_GE(dueDates.RePos(dueDate), 0);
        const tx::rec::GEcheance e = dueDates.Rec();
        ASSERT_GE(Write(tx::rec::EchLink::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::EchLink l(buffer);
                            l.SetTypeTiers(0);
                            l.SetCodeTiers(std::string(e.CodeTiers()).c_str());
                            l.SetNumPaiement(payment);
                            l.SetNumEcheance(e.NumEcheance());
                            l.SetOrdreEcheance(e.Ordre());
                            l.SetPrefixePiece(std::string(e.Prefixe()).c_str());
                            l.SetNumPiece(e.Numero());
                        }),
                  0);
    }
    static SRelanceAvancee Criteria() {
        SRelanceAvancee c = SRelanceAvancee::ParDefaut();
        std::strcpy(c.codeDe, "R");
        std::strcpy(c.codeA, "RZZ");
        std::strcpy(c.nomA, "RZZ");
        std::strcpy(c.representantA, "ZZZZZZ");
        std::strcpy(c.familleA, "ZZZZZZ");
        std::strcpy(c.deviseA, "\xff");
        return c;
    }
    // The customers the criteria pick, with what they found.
    static std::map<std::string, Dunned> Pick(const SRelanceAvancee& criteria) {
        tx::crm::CClientRelanceAvancee customers;
        customers.SetCriteres(&criteria);
        std::map<std::string, Dunned> picked;
        for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext()) {
            const tx::rec::Client r = customers.Rec();
            picked[std::string(r.sCliCode())] = {r.NbEcheancesARelancer(), r.MontantARelancer()};
        }
        return picked;
    }
    CRelanceView* OpenWindow() {
        RunMenu(kAdvancedDunning);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CRelanceView*>(child->GetActiveView()) : nullptr;
    }
    static void Type(CRelanceView& view, UINT id, const char* text) {
        CWnd* edit = view.GetDlgItem(id);
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText(text);
        view.SendMessage(WM_COMMAND, WPARAM(id | (EN_CHANGE << 16)), LPARAM(0));
    }
    // Types `text` in the range edit `id` and leaves it for the generation button, as the user
    // does: the record the text names is taken, a postcode the towns do not know as typed.
    static GEditCombo* Choose(CRelanceView& view, UINT id, const char* text) {
        auto* edit = dynamic_cast<GEditCombo*>(view.GetDlgItem(id));
        if (edit == nullptr)
            return nullptr;
        edit->SetWindowText(text);
        edit->CheckOnLeave(view.GetDlgItem(CRelanceView::kGenerer));
        return edit;
    }
    // The text `width` bytes from `offset` of the last record of `table` in the order of `key`.
    static std::string LastText(uint32_t table, int key, uint32_t offset, size_t width) {
        EDataTable records{int(table)};
        records.SetCurKey(key);
        if (records.GetLast() < 0)
            return {};
        const char* text = reinterpret_cast<const char*>(records.GetBuffer() + offset);
        return std::string(text, strnlen(text, width));
    }
    static void Check(CRelanceView& view, UINT id) {
        auto* button = dynamic_cast<CButton*>(view.GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->SetCheck(1);
        view.SendMessage(WM_COMMAND, WPARAM(id | (BN_CLICKED << 16)), LPARAM(0));
    }
    // Generates; the texts of the message boxes it showed.
    std::vector<std::string> Generate(CRelanceView& view) {
        m_boxes.shown.clear();
        view.SendMessage(WM_COMMAND, CRelanceView::kGenerer);
        QApplication::processEvents();
        std::vector<std::string> shown = m_boxes.shown;
        m_boxes.shown.clear();
        return shown;
    }
    static std::vector<std::string> Texts(std::initializer_list<uint32_t> ids) {
        std::vector<std::string> texts;
        for (uint32_t id : ids)
            texts.emplace_back(tx::core::ResourceText(id).c_str());
        return texts;
    }
    static std::vector<std::string> ListedCodes(CRelanceView& view) {
        std::vector<std::string> codes;
        CGridData& data = *view.Grille().GetGridData();
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (const int32_t pos = data.GetPosition(row);
                pos >= 0 && view.Clients().RePos(pos) >= 0)
                codes.emplace_back(view.Clients().Rec().sCliCode());
        return codes;
    }
    // Makes the row of customer `code` the list's current one.
    static void SelectCustomer(CRelanceView& view, const char* code) {
        CGridData& data = *view.Grille().GetGridData();
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (view.Clients().RePos(data.GetPosition(row)) >= 0 &&
                view.Clients().Rec().sCliCode() == code)
                view.Grille().GotoRow(row);
    }
    // Runs a command of the list whose print dialog goes to a PDF; the PDF's text.
    std::string PrintFromList(CRelanceView& view, UINT command, const std::string& title) {
        return PrintToPdf([&view, command] { view.SendMessage(WM_COMMAND, command); }, title);
    }
    static int Level(int32_t dueDate) {
        CGEcheance dueDates;
        return dueDates.RePos(dueDate) >= 0 ? dueDates.Rec().NiveauRelance() : -1;
    }
    static bool Enabled(CRelanceView& view, UINT command) {
        struct Probe : CCmdUI {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = FALSE;
        } probe;
        probe.m_nID = command;
        view.OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return probe.enabled;
    }
};

TEST_F(AdvancedDunningTest, TheLevelRuleOfEachModeAndTheLimitsOfTheCustomersPicked) {
    Customer("RZERO", 0);
    Due("RZERO", 1, 40, 100);
    Customer("RJOURS", 1000);
    Due("RJOURS", 2, 9, 1);
    Due("RJOURS", 3, 10, 10);
    Due("RJOURS", 4, 25, 20);
    Due("RJOURS", 5, 35, 40);
    Customer("REGAL", 70, 70);
    Due("REGAL", 6, 20, 70);
    Customer("RSANSMAX", 5, 0);
    Due("RSANSMAX", 7, 20, 5);

    SRelanceAvancee byDays = Criteria();
    byDays.modeNiveau = kModeNiveauJours;
    byDays.nbJoursMin = byDays.joursNiveau1 = 10;
    byDays.joursNiveau2 = 20;
    byDays.joursNiveau3 = 30;
    // Nothing outstanding, or an amount only equal to the limit: no reminder.
    EXPECT_EQ(Pick(byDays),
              (std::map<std::string, Dunned>{{"RJOURS", {3, 70}}, {"RSANSMAX", {1, 5}}}));

    // The levels themselves: 9 days is below the minimum, then 1, 2, 3.
    tx::crm::CEcheanceRelanceAvancee levels;
    levels.SetCriteres(&byDays);
    const char key[11] = "RJOURS";
    CClient withOutstanding;
    ASSERT_GE(withOutstanding.GetEqual(0, key, 11), 0);
    std::map<int32_t, int> found;
    for (int32_t pos = levels.GetFirst(); pos >= 0; pos = levels.GetNext())
        if (levels.Rec().CodeTiers() == "RJOURS")
            found[levels.Rec().Numero()] = levels.GetNiveauRelance(withOutstanding.Rec());
    EXPECT_EQ(found, (std::map<int32_t, int>{{2, 0}, {3, 1}, {4, 2}, {5, 3}}));

    const struct {
        int32_t mode;
        int expected; // the level of RJOURS's 35-day due date, at level 0 before
    } modes[] = {{kModeNiveauFixe, 2}, {kModeNiveauIncremente, 1}, {kModeNiveauFiche, 0}};
    for (const auto& m : modes) {
        SRelanceAvancee c = byDays;
        c.modeNiveau = m.mode;
        c.niveauFixe = 2;
        EDate due;
        due.Today();
        due.AddDays(-35);
        EXPECT_EQ(NiveauRelanceAvancee(c, 1000, 0, 40, due, 0), m.expected) << m.mode;
    }
    SRelanceAvancee increment = byDays;
    increment.modeNiveau = kModeNiveauIncremente;
    EDate due;
    due.Today();
    due.AddDays(-35);
    EXPECT_EQ(NiveauRelanceAvancee(increment, 1000, 0, 40, due, 3), 3);
}

TEST_F(AdvancedDunningTest, ResendingMatchedDueDatesAndTheCustomersFilters) {
    // Every due date already at the level it would get: dunned only while resending is allowed.
    Customer("RDEJA", 300);
    Due("RDEJA", 1, 40, 100, 3);
    Due("RDEJA", 2, 40, 200, 3);
    // One rising due date lists the customer with all its counted due dates.
    Customer("RMONTE", 300);
    Due("RMONTE", 3, 40, 100, 3);
    Due("RMONTE", 4, 40, 200, 0);
    // A matched due date whose payment is gone is skipped, and so is the matched one after it,
    // until a due date without matching.
    Customer("RLETTRE", 1000);
    LinkToPayment(Due("RLETTRE", 5, 40, 100, 0, 7), 999);
    Due("RLETTRE", 6, 40, 200, 0, 7);
    Due("RLETTRE", 7, 40, 400);
    // Dunned by e-mail, yesterday.
    Customer("RMAIL", 50);
    Due("RMAIL", 8, 40, 50);
    {
        EDataTable customers{int(tx::rec::Client::kTable)};
        const char key[11] = "RMAIL";
        ASSERT_GE(customers.GetEqual(0, key, 11), 0);
        tx::rec::Client r(customers.GetBuffer());
        r.SetModeContact(kTypeRelanceEmail);
        EDate yesterday;
        yesterday.Today();
        yesterday.AddDays(-1);
        r.SetDateRelance(yesterday);
        ASSERT_GE(customers.Update(), 0);
    }

    SRelanceAvancee c = Criteria();
    c.modeNiveau = kModeNiveauJours;
    c.joursNiveau1 = 10;
    c.joursNiveau2 = 20;
    c.joursNiveau3 = 30;
    c.nbJoursMin = 10;
    const std::map<std::string, Dunned> all = {
        {"RDEJA", {2, 300}}, {"RMONTE", {2, 300}}, {"RLETTRE", {1, 400}}, {"RMAIL", {1, 50}}};
    EXPECT_EQ(Pick(c), all);

    c.renvoiAutorise = false;
    std::map<std::string, Dunned> rising = all;
    rising.erase("RDEJA");
    EXPECT_EQ(Pick(c), rising);

    c.typeRelance = kTypeRelanceEmail;
    EXPECT_EQ(Pick(c), (std::map<std::string, Dunned>{{"RMAIL", {1, 50}}}));
    c.typeRelance = kTypeRelanceTous;
    // Dunned a day ago: hidden for two days, not for 0 days.
    c.masquerRelancesRecentes = true;
    c.joursDepuisRelance = 2;
    EXPECT_EQ(Pick(c).count("RMAIL"), 0u);
    c.joursDepuisRelance = 0;
    EXPECT_EQ(Pick(c).count("RMAIL"), 1u);
    // A code range.
    std::strcpy(c.codeDe, "RLETTRE");
    std::strcpy(c.codeA, "RMAIL");
    EXPECT_EQ(Pick(c).size(), 2u);
}

TEST_F(AdvancedDunningTest, TheWindowGeneratesItsListOnceItsCriteriaHold) {
    Customer("RJOURS", 1000);
    Due("RJOURS", 3, 15, 10);
    Due("RJOURS", 4, 25, 20);
    Customer("RRECENT", 1000);
    Due("RRECENT", 5, 5, 10);

    CRelanceView* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetDocument()->GetTitle().c_str()), "Relances Avanc\xE9"
                                                                    "es");
    // A second request brings the same window forward.
    EXPECT_EQ(OpenWindow(), view);
    EXPECT_EQ(view->GetDocument()->GetDocTemplate()->GetDocuments().size(), 1u);

    // The minimum days and the level-1 days follow one another.
    Type(*view, CRelanceView::kJoursMin, "12");
    EXPECT_EQ(view->GetDlgItem(CRelanceView::kJours1)->GetWindowText(), "12");
    EXPECT_EQ(view->Criteres().joursNiveau1, 12);

    // A fixed level out of range is refused whatever the mode.
    Type(*view, CRelanceView::kNiveauFixe, "4");
    EXPECT_EQ(Generate(*view), Texts({tx::res::ids::kNiveauRelance}));
    Type(*view, CRelanceView::kNiveauFixe, "1");

    // By days overdue the thresholds must rise.
    Check(*view, CRelanceView::kModeJours);
    EXPECT_EQ(view->Criteres().modeNiveau, kModeNiveauJours);
    EXPECT_FALSE(view->GetDlgItem(CRelanceView::kJoursMin)->IsWindowEnabled());
    Type(*view, CRelanceView::kJours1, "10");
    Type(*view, CRelanceView::kJours2, "10");
    Type(*view, CRelanceView::kJours3, "20");
    EXPECT_EQ(Generate(*view), Texts({tx::res::ids::kJoursNiveauxRelance}));
    Type(*view, CRelanceView::kJours2, "11");
    Type(*view, CRelanceView::kJours3, "12");
    EXPECT_EQ(Generate(*view), Texts({}));
    EXPECT_EQ(view->CriteresAppliques().nbJoursMin, 10);
    EXPECT_EQ(view->GetDlgItem(CRelanceView::kJoursMin)->GetWindowText(), "10");

    std::vector<std::string> codes = ListedCodes(*view);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "RJOURS"), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), "RRECENT"), codes.end());
    // The row read again shows what the generation found.
    CGridData& data = *view->Grille().GetGridData();
    for (long row = 0; row < data.GetRowsLoaded(); ++row)
        if (view->Clients().RePos(data.GetPosition(row)) >= 0 &&
            view->Clients().Rec().sCliCode() == "RJOURS") {
            EXPECT_EQ(view->Clients().Rec().NbEcheancesARelancer(), 2);
            EXPECT_DOUBLE_EQ(view->Clients().Rec().MontantARelancer(), 30);
        }

    // The viewer shows the customer's due dates to dun under the applied criteria.
    view->Grille().GotoRow(data.GetRowsLoaded() > 0 ? 0 : -1);
    for (long row = 0; row < data.GetRowsLoaded(); ++row)
        if (view->Clients().RePos(data.GetPosition(row)) >= 0 &&
            view->Clients().Rec().sCliCode() == "RJOURS")
            view->Grille().GotoRow(row);
    EXPECT_TRUE(Enabled(*view, CRelanceView::kVisualiser));
    std::string caption;
    std::vector<int32_t> shown;
    ModalScript script;
    script.ExpectDialog(CVisuEcheancesDlg::kTemplate, [&](CWnd& dialog) {
        auto& viewer = dynamic_cast<CVisuEcheancesDlg&>(dialog);
        caption = viewer.GetWindowText();
        for (long row = 0; row < viewer.Donnees().GetRowsLoaded(); ++row)
            if (viewer.Echeances().RePos(viewer.Donnees().GetPosition(row)) >= 0)
                shown.push_back(viewer.Echeances().Rec().Numero());
        return IDOK;
    });
    view->SendMessage(WM_COMMAND, CRelanceView::kVisualiser);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_NE(caption.find("RJOURS"), std::string::npos) << caption;
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 4}));

    // Criteria edited after the generation wait for the next one.
    Type(*view, CRelanceView::kJours1, "20");
    EXPECT_EQ(view->CriteresAppliques().joursNiveau1, 10);

    // A code range whose one customer is not due empties the list, and the viewer needs a row.
    Type(*view, CRelanceView::kJours1, "10");
    ASSERT_NE(Choose(*view, CRelanceView::kCodeDe, "RRECENT"), nullptr);
    ASSERT_NE(Choose(*view, CRelanceView::kCodeA, "RRECENT"), nullptr);
    EXPECT_EQ(Generate(*view), Texts({}));
    EXPECT_TRUE(ListedCodes(*view).empty());
    EXPECT_FALSE(Enabled(*view, CRelanceView::kVisualiser));
}

// Printed from the window, the letters' dialog shows on its "Clients" and "Devises" pages the
// window's bounds and currency choice rather than the settings kept for the menu's letters.
TEST_F(AdvancedDunningTest, TheLettersDialogShowsTheWindowsCustomersAndCurrencies) {
    Customer("RAPPEL", 1000);
    Due("RAPPEL", 7001, 40, 120.50);
    Customer("RTEL", 1000);
    Due("RTEL", 7002, 40, 80.25);
    Customer("RZLOIN", 1000);
    Due("RZLOIN", 7004, 40, 55.55);
    CRelanceView* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Choose(*view, CRelanceView::kCodeDe, "RA"), nullptr);
    ASSERT_NE(Choose(*view, CRelanceView::kCodeA, "RTEL"), nullptr);
    EXPECT_EQ(Generate(*view), Texts({}));
    SelectCustomer(*view, "RAPPEL");
    ASSERT_NE(view->GetDlgItem(CRelanceView::kDeviseLocale), nullptr);
    const bool local = view->GetDlgItem(CRelanceView::kDeviseLocale)->SendMessage(BM_GETCHECK) == 1;

    const std::string pdf = PrintToPdf(
        [view] { view->SendMessage(WM_COMMAND, 20605); }, "Impression des Lettres de Relance",
        [local](CPrintDlg& dialog) {
            CWnd& customers = Page(dialog, 1);
            EXPECT_EQ(customers.GetDlgItemText(CRelanceView::kCodeDe), "RAPPEL");
            EXPECT_EQ(customers.GetDlgItemText(CRelanceView::kCodeA), "RTEL");
            CWnd& currencies = Page(dialog, 2);
            EXPECT_EQ(currencies.GetDlgItem(COptionPrintDevises::IDC_DEVISE_LOCALE)
                              ->SendMessage(BM_GETCHECK) == 1,
                      local);
            Page(dialog, 0);
        });

    EXPECT_NE(pdf.find("7001"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("7004"), std::string::npos) << "beyond the bounds typed";
}

// The list's commands act on the customers of the last generation: the due-date schedule of
// the selected customer, the telephone list and the letters under the window's criteria (not
// the options kept for the menu's letters), and the payments entry of the selected customer.
TEST_F(AdvancedDunningTest, TheListsCommandsPrintUnderItsCriteriaAndOpenThePayments) {
    Customer("RAPPEL", 1000);
    const int32_t rappel = Due("RAPPEL", 7001, 40, 120.50);
    Customer("RTEL", 1000);
    const int32_t tel1 = Due("RTEL", 7002, 35, 80.25);
    const int32_t tel2 = Due("RTEL", 7003, 20, 19.75);
    Customer("RZLOIN", 1000);
    const int32_t loin = Due("RZLOIN", 7004, 40, 55.55);
    KeepPeriod("Impression de l'\xE9"
               "ch\xE9"
               "ancier",
               "2000-01-01", "2099-12-31");

    CRelanceView* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Choose(*view, CRelanceView::kCodeDe, "RA"), nullptr);
    ASSERT_NE(Choose(*view, CRelanceView::kCodeA, "RTEL"), nullptr);
    EXPECT_EQ(Generate(*view), Texts({}));
    EXPECT_EQ(ListedCodes(*view), (std::vector<std::string>{"RAPPEL", "RTEL"}));
    SelectCustomer(*view, "RTEL");
    for (UINT command : {20604u, 20605u, 20608u, 20609u})
        EXPECT_TRUE(Enabled(*view, command)) << command;

    std::string pdf = PrintFromList(*view, 20604, "Impression de l'échéancier");
    EXPECT_NE(pdf.find("7002"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("7003"), std::string::npos);
    EXPECT_EQ(pdf.find("7001"), std::string::npos);

    const std::string letters = "Impression des Lettres de Relance";
    pdf = PrintFromList(*view, 20608, letters);
    EXPECT_NE(pdf.find("Relance téléphonique"), std::string::npos) << pdf;
    for (const char* listed : {"RAPPEL", "RTEL", "7001", "7002", "7003"})
        EXPECT_NE(pdf.find(listed), std::string::npos) << listed;
    EXPECT_EQ(pdf.find("7004"), std::string::npos);
    EXPECT_EQ(pdf.find("rappel"), std::string::npos) << "a list, not letters";
    EXPECT_EQ((std::vector<int>{Level(rappel), Level(tel1), Level(tel2), Level(loin)}),
              (std::vector<int>{1, 1, 1, 0}));

    // The window's fixed level, not the kept options, gives the letters' level.
    Check(*view, CRelanceView::kModeFixe);
    Type(*view, CRelanceView::kNiveauFixe, "3");
    EXPECT_EQ(Generate(*view), Texts({}));
    SelectCustomer(*view, "RTEL");
    pdf = PrintFromList(*view, 20605, letters);
    EXPECT_EQ(Count(pdf, "Mise en demeure"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, tx::report::FormatNumber(100.00, 2, true)), 1u);
    EXPECT_EQ(pdf.find("7004"), std::string::npos);
    EXPECT_EQ((std::vector<int>{Level(rappel), Level(tel1), Level(tel2), Level(loin)}),
              (std::vector<int>{3, 3, 3, 0}));

    // A saved filter of the customers narrows the next generation to its customers.
    ASSERT_GT(SaveCustomerFilter("Rappel seul", EConditionOp::Equal, "RAPPEL"), 0);
    // The filter list, once closed, fills the choice again.
    ModalScript filterList;
    filterList.ExpectDialog(CFilterListDlgBase::kTemplate, IDCANCEL);
    view->SendMessage(WM_COMMAND, CRelanceView::kEditeFiltres);
    EXPECT_EQ(filterList.Verify(), "");
    auto* saved = dynamic_cast<CComboBox*>(view->GetDlgItem(CRelanceView::kFiltres));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetCount(), 2) << "Aucun and the saved filter";
    saved->SetCurSel(1);
    view->SendMessage(WM_COMMAND, WPARAM(CRelanceView::kFiltres | (CBN_SELCHANGE << 16)),
                      LPARAM(saved));
    EXPECT_EQ(Generate(*view), Texts({}));
    EXPECT_EQ(ListedCodes(*view), (std::vector<std::string>{"RAPPEL"}));
    saved->SetCurSel(0);
    view->SendMessage(WM_COMMAND, WPARAM(CRelanceView::kFiltres | (CBN_SELCHANGE << 16)),
                      LPARAM(saved));
    EXPECT_EQ(Generate(*view), Texts({}));
    SelectCustomer(*view, "RTEL");

    view->SendMessage(WM_COMMAND, 20609);
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* payments = child ? dynamic_cast<CReglementsView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(payments, nullptr);
    EXPECT_EQ(payments->GetFenetre().code, "RTEL");
    EXPECT_EQ(payments->GetTotaux().du, ECurrency("100.00"));
}

// The customers' ranges are lookups of their tables: the upper bounds start on the last code,
// name, family and representative there are, a postcode on none; a text typed is taken as the
// record it names, and the postcodes are those of the dossier's country. A range's button opens
// the list of its table for it: the customer picked there bounds the next generation.
TEST_F(AdvancedDunningTest, TheCustomersRangesAreLookupsOfTheirTables) {
    Customer("RAPPEL", 1000);
    Due("RAPPEL", 7001, 40, 120.50);
    Customer("RTEL", 1000);
    Due("RTEL", 7002, 35, 80.25);
    constexpr int16_t kPays = 7;
    CSociete* company = AppTables::Get().societe;
    ASSERT_NE(company, nullptr);
    company->Rec().SetPaysDefaut(kPays);
    ASSERT_GE(company->Update(), 0);
    for (const auto& [postcode, country] : {std::pair{"75001", kPays}, {"99999", int16_t(8)}})
        ASSERT_GE(Write(tx::rec::Villes::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::Villes town(buffer);
                            town.SetCodePostal(postcode);
                            town.SetVille("Ville");
                            town.SetPaysVille(country);
                        }),
                  0);
    // A family and a representative, so that their tables have a last record.
    for (const uint32_t table : {tx::rec::FamCli::kTable, tx::rec::Representant::kTable})
        ASSERT_GE(Write(table, [](unsigned char* buffer) { buffer[0] = 'Z'; }), 0);

    CRelanceView* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    using V = CRelanceView;
    const std::string lastCode = LastText(tx::rec::Client::kTable, 0, 0, 11);
    const std::string lastName =
        LastText(tx::rec::Client::kTable, 1, tx::rec::Client::ksCliRaisonSocOffset, 36);
    const struct {
        UINT id;
        uint32_t table;
        std::string shown;
        const char* criteria;
    } ranges[] = {
        {V::kCodeDe, tx::rec::Client::kTable, "", view->Criteres().codeDe},
        {V::kCodeA, tx::rec::Client::kTable, lastCode, view->Criteres().codeA},
        {V::kNomDe, tx::rec::Client::kTable, "", view->Criteres().nomDe},
        {V::kNomA, tx::rec::Client::kTable, lastName, view->Criteres().nomA},
        {V::kFamilleDe, tx::rec::FamCli::kTable, "", view->Criteres().familleDe},
        {V::kFamilleA, tx::rec::FamCli::kTable, LastText(tx::rec::FamCli::kTable, 0, 0, 6),
         view->Criteres().familleA},
        {V::kCodePostalDe, tx::rec::Villes::kTable, "", view->Criteres().codePostalDe},
        {V::kCodePostalA, tx::rec::Villes::kTable, "", view->Criteres().codePostalA},
        {V::kRepresentantDe, tx::rec::Representant::kTable, "", view->Criteres().representantDe},
        {V::kRepresentantA, tx::rec::Representant::kTable,
         LastText(tx::rec::Representant::kTable, 0, 0, 6), view->Criteres().representantA},
    };
    for (const auto& r : ranges) {
        auto* edit = dynamic_cast<GEditCombo*>(view->GetDlgItem(r.id));
        ASSERT_NE(edit, nullptr) << r.id;
        ASSERT_NE(edit->GetTable(), nullptr) << r.id;
        EXPECT_EQ(edit->GetTable()->GetTableNumber(), r.table) << r.id;
        EXPECT_EQ(edit->GetWindowText(), r.shown) << r.id;
        EXPECT_EQ(r.criteria, r.shown) << r.id;
    }

    // A prefix names its one customer; a postcode is sought in the dossier's country.
    Choose(*view, V::kNomDe, "RAP");
    EXPECT_STREQ(view->Criteres().nomDe, "RAPPEL");
    auto* postcode = dynamic_cast<ECountryKeyEdit*>(Choose(*view, V::kCodePostalDe, "75001"));
    ASSERT_NE(postcode, nullptr);
    EXPECT_GE(postcode->GetFoundPosition(), 0);
    postcode = dynamic_cast<ECountryKeyEdit*>(Choose(*view, V::kCodePostalA, "99999"));
    ASSERT_NE(postcode, nullptr);
    EXPECT_LT(postcode->GetFoundPosition(), 0) << "a town of another country";
    EXPECT_STREQ(view->Criteres().codePostalA, "99999") << "kept as typed";
    for (const UINT id : {V::kNomDe, V::kCodePostalDe, V::kCodePostalA})
        Choose(*view, id, "");

    // The list opened for the code's lower bound gives it the customer picked.
    auto* from = dynamic_cast<GEditCombo*>(view->GetDlgItem(V::kCodeDe));
    ASSERT_NE(from, nullptr);
    from->OnClicked();
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRequester(), from);
    CGridData& rows = *list->Grid().GetGridData();
    CClient customers;
    for (long row = 0; row < rows.GetRowsLoaded(); ++row)
        if (customers.RePos(rows.GetPosition(row)) >= 0 && customers.Rec().sCliCode() == "RTEL")
            list->Grid().GotoRow(row);
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    EXPECT_STREQ(view->Criteres().codeDe, "RTEL");
    EXPECT_EQ(from->GetWindowText(), "RTEL");
    EXPECT_EQ(Generate(*view), Texts({}));
    EXPECT_EQ(ListedCodes(*view), std::vector<std::string>{"RTEL"});
}

// The navigation panel's "Relance avancée" links work the dunning window in front: greyed
// without one, they run on its selected customer (the fax stays unavailable).
TEST_F(AdvancedDunningTest, ThePanelLinksWorkTheSelectedCustomers) {
    Customer("RJOURS", 1000);
    Due("RJOURS", 3, 15, 10);
    CXTPTaskPanel& panel = m_app->GetMainFrame()->GetTaskPanel();
    const auto enabled = [&panel](UINT id) {
        panel.UpdateLinks();
        const QAction* link = panel.FindLink(id);
        return link != nullptr && link->isEnabled();
    };
    EXPECT_FALSE(enabled(CRelanceView::kVisualiser)) << "no dunning window";
    CRelanceView* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Generate(*view), Texts({}));
    SelectCustomer(*view, "RJOURS");
    for (const UINT id : {20603u, 20604u, 20605u, 20607u, 20608u, 20609u})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(CRelanceView::kTelecopie));

    std::string caption;
    ModalScript script;
    script.ExpectDialog(CVisuEcheancesDlg::kTemplate, [&caption](CWnd& dialog) {
        caption = dialog.GetWindowText();
        return IDOK;
    });
    ASSERT_TRUE(panel.ClickLink(CRelanceView::kVisualiser));
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_NE(caption.find("RJOURS"), std::string::npos) << caption;
}

// Out of the workbook mode (where windows fill the frame) the window comes back where it was.
TEST_F(AdvancedDunningTest, TheWindowComesBackWhereItWasClosed) {
    tx::tests::ReopenedWhereItWasLeft(*m_app->GetMainFrame(), [&] { return OpenWindow(); });
}

// "Envoi par e-mail..." sends the selected customer's letter, asked for in the send dialog,
// as a PDF named after "Relance au <date>", or in the format chosen; its due dates take their
// level only once the server took it. No fax service is installed: "Télécopier..." stays
// unavailable.
TEST_F(AdvancedDunningTest, TheSelectedCustomersLetterLeavesByEmail) {
    Customer("CLI0042", 1000);
    const int32_t late = Due("CLI0042", 7101, 40, 150.40);
    ASSERT_GE(AddMailContact("CLI0042"), 0);
    Customer("CLI0043", 1000);
    const int32_t other = Due("CLI0043", 7102, 40, 60.00);
    ASSERT_GE(AddMailContact("CLI0043"), 0);
    EDate today;
    today.Today();
    const std::string date = today.DateToString(229).c_str();
    std::string named = "Relance au " + date;
    std::erase(named, '/');

    CRelanceView* view = OpenWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Generate(*view), Texts({}));
    SelectCustomer(*view, "CLI0042");
    EXPECT_TRUE(Enabled(*view, CRelanceView::kEmail));
    EXPECT_FALSE(Enabled(*view, CRelanceView::kTelecopie));

    // Sends the selected customer's letter, the dialog checked by `check`; what it showed.
    const auto send = [&](std::function<void(CWnd&)> check) {
        ModalScript script;
        script.ExpectDialog(CFaxPiecesDlg::kTemplate, [check](CWnd& dialog) {
            Pump();
            check(dialog);
            Click(dialog, CFaxPiecesDlg::kEnvoyer);
            return IDCANCEL;
        });
        m_boxes.shown.clear();
        view->SendMessage(WM_COMMAND, CRelanceView::kEmail);
        EXPECT_EQ(script.Verify(), "");
        return m_boxes.shown;
    };

    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    UseMailServer(sink.Port());
    EXPECT_EQ(send([&](CWnd& dialog) {
                  EXPECT_EQ(dialog.GetWindowText(), "Envoyer un e-mail : CLI0042 CLI0042");
                  EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kAdresse), "paul@martin.test");
                  EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kSujet), "Relance au " + date);
                  EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kMessage), "Relance au " + date);
                  TypeText(dialog, CFaxPiecesDlg::kMessage,
                           "Merci de r\xE9gler cette \xE9"
                           "ch\xE9"
                           "ance.");
              }),
              std::vector<std::string>{});
    const auto received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    const ReadMail mail = ReadBackMail(received[0], m_folder / "read");
    EXPECT_NE(mail.headers.at("To").find("Paul Martin <paul@martin.test>"), std::string::npos);
    EXPECT_EQ(mail.headers.at("Subject"), "Relance au " + date);
    EXPECT_NE(mail.body.find("Merci de régler cette échéance."), std::string::npos) << mail.body;
    ASSERT_EQ(mail.attachments.count(named + ".pdf"), 1u);
    const std::string pdf = PdfText(mail.attachments.at(named + ".pdf"));
    EXPECT_NE(pdf.find("7101"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find(tx::report::FormatNumber(150.40, 2, true)), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("7102"), std::string::npos) << "the other customer's letter";
    EXPECT_EQ((std::vector<int>{Level(late), Level(other)}), (std::vector<int>{1, 0}));
    // The choices are kept under the letter's title, the slashes of the date left out.
    EXPECT_TRUE(
        std::filesystem::exists(tx::core::NativePath(tx::print::GetPrintHost().dossierFolder()) /
                                std::filesystem::path(named + ".ini")));

    // The letter sent again in another format arrives in it, under its extension.
    EXPECT_EQ(send([](CWnd& dialog) {
                  EXPECT_TRUE(tx::test::Choose(dialog, CFaxPiecesDlg::kFormat, "RTF"));
              }),
              std::vector<std::string>{});
    std::filesystem::path rtf;
    for (const std::string& message : sink.Messages())
        if (const ReadMail again = ReadBackMail(message, m_folder / "again");
            again.attachments.count(named + ".rtf") == 1)
            rtf = again.attachments.at(named + ".rtf");
    ASSERT_FALSE(rtf.empty());
    std::ifstream in(rtf, std::ios::binary);
    Chaine letter(std::string(std::istreambuf_iterator<char>(in), {}).c_str());
    EXPECT_NE(std::string(letter.RtfToText().c_str()).find("7101"), std::string::npos);

    // An unreachable server is told; the letter is not taken as sent.
    UseMailServer(SmtpSink::FreePort());
    SelectCustomer(*view, "CLI0043");
    const std::vector<std::string> shown = send([](CWnd&) {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("127.0.0.1"), std::string::npos) << shown[0];
    EXPECT_EQ(Level(other), 0);
    EXPECT_EQ(sink.Messages().size(), 2u);
}

} // namespace
