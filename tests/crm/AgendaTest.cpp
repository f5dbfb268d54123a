// The agenda through the program's start: "Outils" > "Agenda" opens one agenda window; a new
// event made in its event dialog is stored in the dossier's agenda tables, shown in the window
// and, about a customer who keeps a history, recorded as the customer's action; the store
// converts and bounds what it keeps; a reminder due is listed by the reminders window until it
// is dismissed.
#include "core/ResourceText.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarRemindersDlg.h"
#include "crm/agenda/CalendarView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/ProgramAgenda.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CHistAction.h"
#include "tests/shell/ProgramListsTest.h"
#include "tests/support/HistActionFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tx::crm::CCalendarEventPropertiesDlg;
using tx::crm::CCalendarGlobals;
using tx::crm::CCalendarView;
using tx::ui::ModalScript;
using Dlg = CCalendarEventPropertiesDlg;

constexpr unsigned kAgendaCommand = 6437, kDayViewCommand = 20508;
constexpr const char* kAgendaCustomer = "C0001";

class AgendaTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallProgramAgenda(*m_app);
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        tx::test::DeleteAllRecords<CCalendarEvents>();
        tx::test::DeleteAllRecords<CHistAction>();
    }

    CCalendarView* OpenAgenda() {
        Run(kAgendaCommand);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CCalendarView*>(child->GetActiveView()) : nullptr;
    }
    static void Type(CWnd& dialog, UINT id, const char* text) {
        dialog.GetDlgItem(int(id))->SetWindowText(text);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(EN_CHANGE)),
                           LPARAM(dialog.GetDlgItem(int(id))->GetSafeHwnd()));
    }
    static void Check(CWnd& dialog, UINT id) {
        static_cast<CButton*>(dialog.GetDlgItem(int(id)))->SetCheck(1);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)), 0);
    }
    // A new event made in the dialog the view's new-event command opens, over today's
    // `from`-`to` in the day view; `fill` works the dialog before OK.
    static void NewEventInDialog(CCalendarView& view, QTime from, QTime to,
                                 const std::function<void(CWnd&)>& fill) {
        view.SendMessage(WM_COMMAND, kDayViewCommand);
        const QDate today = QDate::currentDate();
        view.GetCalendarCtrl()->SetSelection(
            {true, QDateTime(today, from), QDateTime(today, to), false, 0});
        ModalScript script;
        script.ExpectDialog(Dlg::kTemplate, [&](CWnd& dialog) {
            fill(dialog);
            return IDOK;
        });
        view.SendMessage(WM_COMMAND, CCalendarView::kNewEvent);
        EXPECT_EQ(script.Verify(), "");
    }
    static std::vector<std::string> StoredSubjects() {
        CCalendarEvents events;
        std::vector<std::string> subjects;
        for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
            subjects.emplace_back(events.Rec().Sujet());
        return subjects;
    }
};

TEST_F(AgendaTest, OpensOneWindowTitledAfterTheAgenda) {
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument()->GetTitle(),
              std::string(tx::core::ResourceText(tx::res::ids::kAgendaTitle).c_str()));
    EXPECT_EQ(OpenAgenda(), view);
    EXPECT_EQ(view->GetDocument()->GetDocTemplate()->GetDocuments().size(), 1u);
}

TEST_F(AgendaTest, AnEventMadeInTheDialogIsStoredShownAndRecordedAsAction) {
    SetClientHistorise(kAgendaCustomer, 1);
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    NewEventInDialog(*view, QTime(9, 0), QTime(10, 30), [](CWnd& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        Type(dialog, Dlg::kSubject, "Visite annuelle");
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        Type(dialog, Dlg::kLocation, "Chez le client");
        Type(dialog, Dlg::kCode, kAgendaCustomer);
    });
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    const auto r = events.Rec();
    EXPECT_EQ(r.Sujet(), "Visite annuelle");
    EXPECT_EQ(r.Lieu(), "Chez le client");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(r.DateDebut(), EDate(today.day(), today.month(), today.year()));
    EXPECT_EQ(r.HeureDebut(), (tx::dico::RecTime{0, 0, 0, 9}));
    EXPECT_EQ(r.HeureFin(), (tx::dico::RecTime{0, 0, 30, 10}));
    EXPECT_EQ(r.Disponibilite(), tx::ui::calendar::kBusy);
    EXPECT_EQ(r.CodeTiers(), kAgendaCustomer);
    EXPECT_EQ(r.bFournisseur(), 0);
    EXPECT_EQ(r.TypeAction(), 2);
    EXPECT_EQ(r.CodeUtilisateur(), "");
    EXPECT_EQ(events.GetNext(), -1);

    const tx::ui::calendar::Events& shown = view->GetCalendarCtrl()->GetDayEvents(0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->subject, "Visite annuelle");

    CHistAction actions;
    ASSERT_GE(actions.GetFirst(), 0);
    EXPECT_EQ(actions.Rec().CodeClient(), kAgendaCustomer);
    EXPECT_EQ(actions.Rec().Objet(), "Visite annuelle");
    EXPECT_EQ(actions.Rec().TypeAction(), 2);
    EXPECT_EQ(actions.Rec().Duree(), 90);
    EXPECT_EQ(actions.GetNext(), -1);
}

TEST_F(AgendaTest, AnUnreadableReminderDelayKeepsTheDialogAndStoresNothing) {
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, kDayViewCommand);
    ModalScript script;
    script
        .ExpectDialog(Dlg::kTemplate,
                      [](CWnd& dialog) {
                          Type(dialog, Dlg::kSubject, "Appel");
                          Check(dialog, Dlg::kReminder);
                          Type(dialog, Dlg::kReminderDelay, "bientôt");
                          return IDOK;
                      })
        .ExpectMessageBox(IDOK,
                          tx::core::ResourceText(tx::res::ids::kAgendaDelaiIllisible).c_str());
    view->SendMessage(WM_COMMAND, CCalendarView::kNewEvent);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(StoredSubjects().empty());
}

TEST_F(AgendaTest, TheCustomersListMakesAnAppointmentWithTheSelectedCustomer) {
    m_list = OpenList(5579);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(tx::rec::Client::kTable, kAgendaCustomer)));
    ModalScript script;
    script.ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kCode), kAgendaCustomer);
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        Type(dialog, Dlg::kSubject, "Presentation");
        return IDOK;
    });
    m_list->SendMessage(WM_COMMAND, 20210);
    EXPECT_EQ(script.Verify(), "");
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(events.Rec().CodeTiers(), kAgendaCustomer);
    EXPECT_EQ(events.Rec().bFournisseur(), 0);
    EXPECT_EQ(events.Rec().TypeAction(), 2);
}

// What the store keeps of an event, read back through the store.
TEST_F(AgendaTest, TheStoreBoundsAndConvertsWhatItKeeps) {
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    ASSERT_NE(store, nullptr);
    auto event = store->CreateNewEvent();
    event->subject = std::string(300, 'x');
    event->start = QDateTime(QDate(2026, 3, 2), QTime(23, 0));
    event->end = QDateTime(QDate(2026, 3, 4), QTime(1, 0));
    event->properties["CodeTiers"] = std::string("F0001");
    ASSERT_TRUE(store->AddEvent(event));
    const auto stored = store->GetEvent(event->GetEventID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->subject, std::string(255, 'x'));
    EXPECT_EQ(std::get<std::string>(stored->properties.at("CodeTiers")).c_str(),
              std::string("F0001"));
    // One index record per day it covers: found on each of the three days.
    for (int day : {2, 3, 4})
        EXPECT_EQ(store->RetrieveDayEvents(QDate(2026, 3, day)).size(), 1u) << day;
    EXPECT_TRUE(store->RetrieveDayEvents(QDate(2026, 3, 5)).empty());

    stored->end = QDateTime();
    ASSERT_TRUE(store->ChangeEvent(stored));
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(events.Rec().DateFin(), EDate(-1, -1, -1));
    EXPECT_EQ(events.Rec().HeureFin(), (tx::dico::RecTime{0, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(store->GetEvent(event->GetEventID())->end.isValid());
    // Without an end the event is indexed on its start day alone.
    EXPECT_EQ(store->RetrieveDayEvents(QDate(2026, 3, 2)).size(), 1u);
    EXPECT_TRUE(store->RetrieveDayEvents(QDate(2026, 3, 3)).empty());
}

TEST_F(AgendaTest, ADueReminderIsListedUntilDismissed) {
    ASSERT_NE(CCalendarGlobals::GetRemindersManager(), nullptr);
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    const QTime soon = QTime::currentTime().addSecs(5 * 60);
    const QTime from(soon.hour(), soon.minute());
    NewEventInDialog(*view, from, from.addSecs(1800), [](CWnd& dialog) {
        Type(dialog, Dlg::kSubject, "Rappeler le fournisseur");
        Check(dialog, Dlg::kReminder);
        Type(dialog, Dlg::kReminderDelay, "15 minutes");
    });
    tx::crm::CCalendarRemindersDlg* reminders = CCalendarGlobals::GetRemindersDialog();
    ASSERT_NE(reminders, nullptr);
    const std::vector<std::string> lines = reminders->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().rfind("Rappeler le fournisseur\t", 0), 0u) << lines.front();
    EXPECT_TRUE(reminders->IsWindowVisible());

    ASSERT_TRUE(CCalendarGlobals::GetRemindersManager()->Dismiss(0));
    EXPECT_TRUE(reminders->Lines().empty());
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(events.Rec().bRappel(), 0);
}

} // namespace
