// The agenda through the program's start: "Outils" > "Agenda" opens one agenda window; a new
// event made in its event dialog is stored in the dossier's agenda tables, shown in the window
// and, about a customer who keeps a history, recorded as the customer's action; the store
// converts and bounds what it keeps; a reminder due is listed by the reminders window until it
// is dismissed.
#include "core/ResourceText.h"
#include "crm/agenda/CalendarCategoryCombo.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarOptions.h"
#include "crm/agenda/CalendarPageSetupDlg.h"
#include "crm/agenda/CalendarPrint.h"
#include "crm/agenda/CalendarRecurrenceDlg.h"
#include "crm/agenda/CalendarRemindersDlg.h"
#include "crm/agenda/CalendarTreeTasks.h"
#include "crm/agenda/CalendarView.h"
#include "dictionary/rec/Fourn.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/calendar/Recurrence.h"
#include "print/framework/PrintDoc.h"
#include "resources/StringIds.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/InstallAgenda.h"
#include "shell/app/InstallPrints.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CHistAction.h"
#include "tests/crm/FramePlacement.h"
#include "tests/crm/LetterCustomers.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/HistActionFixture.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using tx::crm::CCalendarEventPropertiesDlg;
using tx::crm::CCalendarGlobals;
using tx::crm::CCalendarView;
using tx::ui::ModalScript;
using Dlg = CCalendarEventPropertiesDlg;

// The first command opens the agenda through the program, see OpenAgenda; the second is sent to
// the agenda's own view to show a single day.
constexpr unsigned kAgendaCommand = 6437, kDayViewCommand = 20508;
// The tests look this customer up without adding it, so the program's test data must hold it.
constexpr const char* kAgendaCustomer = "C0001";

// The program is started with the agenda and the prints installed, and the tables the tests read
// back are emptied. A test then works the windows by their messages and checks both the control
// shown and the records stored.
class AgendaTest : public tx::test::ProgramListsTest {
protected:
    // The base class's step comes first; both installations then add to the same m_app, before the
    // program starts.
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallAgenda(*m_app);
        tx::shell::InstallPrints(*m_app);
    }
    // With events, patterns and actions gone, a test may take the first record it finds as its own
    // and count the rest. Other tables, such as contacts and addresses, are not emptied here.
    void SetUp() override {
        ProgramListsTest::SetUp();
        tx::test::DeleteAllRecords<CCalendarEvents>();
        tx::test::DeleteAllRecords<CCalendarReccurencePatterns>();
        tx::test::DeleteAllRecords<CHistAction>();
    }

    // Gives the view of whichever child window is active after the command, or null when there is
    // none or it shows something else. Calling it again is how a test asks for the agenda a second
    // time.
    CCalendarView* OpenAgenda() {
        Run(kAgendaCommand);
        // Pending events are handled first, so that the window asked for has had its turn to
        // become the active one.
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CCalendarView*>(child->GetActiveView()) : nullptr;
    }
    // The agenda opened on the day view at the scale of command `scale`, its control sized for
    // the tests' points; null when the window did not open.
    tx::ui::calendar::CalendarControl* OpenDayView(UINT scale) {
        CCalendarView* view = OpenAgenda();
        if (view == nullptr)
            return nullptr;
        // The day view comes before the scale, so that the scale is set on the view the test will
        // use.
        view->SendMessage(WM_COMMAND, kDayViewCommand);
        view->SendMessage(WM_COMMAND, scale);
        // The searches by point below depend on this size: one test reads the hours at x = 200,
        // half of this width.
        view->GetCalendarCtrl()->resize(400, 600);
        return view->GetCalendarCtrl();
    }
    // The caller borrows this pointer from the agenda's resources and must not delete it.
    static tx::crm::CCalendarDataProvider* Store() {
        return CCalendarGlobals::GetCalendarResources(false)->GetAgendaDataProvider();
    }
    // Types as a user would: the text is set, then EN_CHANGE is sent by hand so that the dialog
    // reacts to it, for instance by enabling OK or looking up a customer's contact. WM_COMMAND
    // takes the control's number in the low word and the notification in the high one.
    static void Type(CWnd& dialog, UINT id, const char* text) {
        dialog.GetDlgItem(int(id))->SetWindowText(text);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(EN_CHANGE)),
                           LPARAM(dialog.GetDlgItem(int(id))->GetSafeHwnd()));
    }
    // Setting the mark does not tell the dialog about it; the BN_CLICKED sent after it does, so
    // the order of the two matters.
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
        // The dialog proposes the selected span as the event's times, so selecting first is how
        // `from` and `to` reach it.
        view.GetCalendarCtrl()->SetSelection(
            {true, QDateTime(today, from), QDateTime(today, to), false, 0});
        ModalScript script;
        // The script must be ready before the command is sent: the dialog is modal and runs inside
        // SendMessage. `fill` is captured by reference, which holds because the dialog closes
        // before this method returns.
        script.ExpectDialog(Dlg::kTemplate, [&](CWnd& dialog) {
            fill(dialog);
            return IDOK;
        });
        view.SendMessage(WM_COMMAND, CCalendarView::kNewEvent);
        // An empty text means that the script was played as written; otherwise the text tells what
        // differed.
        EXPECT_EQ(script.Verify(), "");
    }
    // Subjects come in the table's order, unsorted. A position below zero ends the walk, so an
    // empty table gives an empty list.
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
    // The second command must bring back the very same view, not build another.
    EXPECT_EQ(OpenAgenda(), view);
    // The template's count of documents would show a second agenda even if it were not in front.
    EXPECT_EQ(view->GetDocument()->GetDocTemplate()->GetDocuments().size(), 1u);
}

TEST_F(AgendaTest, AnEventMadeInTheDialogIsStoredShownAndRecordedAsAction) {
    // The action checked at the end is recorded for a customer who keeps a history, so this one is
    // told to.
    SetClientHistorise(kAgendaCustomer, 1);
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    NewEventInDialog(*view, QTime(9, 0), QTime(10, 30), [](CWnd& dialog) {
        // OK opens up with the first text typed as subject; the event has nothing else to be named
        // by at this point.
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        Type(dialog, Dlg::kSubject, "Visite annuelle");
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        Type(dialog, Dlg::kLocation, "Chez le client");
        Type(dialog, Dlg::kCode, kAgendaCustomer);
    });
    CCalendarEvents events;
    // A table without records gives a negative position; reading the record after that would mean
    // nothing, hence the ASSERT.
    ASSERT_GE(events.GetFirst(), 0);
    const auto r = events.Rec();
    EXPECT_EQ(r.Sujet(), "Visite annuelle");
    EXPECT_EQ(r.Lieu(), "Chez le client");
    const QDate today = QDate::currentDate();
    // EDate takes day, month, year, in that order.
    EXPECT_EQ(r.DateDebut(), EDate(today.day(), today.month(), today.year()));
    // RecTime's fields go from the smallest unit up to the hour: {0, 0, 30, 10} is 10:30.
    EXPECT_EQ(r.HeureDebut(), (tx::dico::RecTime{0, 0, 0, 9}));
    EXPECT_EQ(r.HeureFin(), (tx::dico::RecTime{0, 0, 30, 10}));
    // The dialog was not told of it: busy is what a new event gets by itself.
    EXPECT_EQ(r.Disponibilite(), tx::ui::calendar::kBusy);
    EXPECT_EQ(r.CodeTiers(), kAgendaCustomer);
    EXPECT_EQ(r.bFournisseur(), 0);
    // Not chosen in the dialog either; the action recorded for the customer must carry the same 2.
    EXPECT_EQ(r.TypeAction(), 2);
    EXPECT_EQ(r.CodeUtilisateur(), "");
    // No further record: one OK stores one event.
    EXPECT_EQ(events.GetNext(), -1);

    // The control is not repopulated by the test, so this also checks that storing the event
    // refreshed the window.
    const tx::ui::calendar::Events& shown = view->GetCalendarCtrl()->GetDayEvents(0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->subject, "Visite annuelle");

    CHistAction actions;
    ASSERT_GE(actions.GetFirst(), 0);
    EXPECT_EQ(actions.Rec().CodeClient(), kAgendaCustomer);
    EXPECT_EQ(actions.Rec().Objet(), "Visite annuelle");
    EXPECT_EQ(actions.Rec().TypeAction(), 2);
    // The length in minutes, from 09:00 to 10:30.
    EXPECT_EQ(actions.Rec().Duree(), 90);
    EXPECT_EQ(actions.GetNext(), -1);
}

// What the dialog cannot keep is said, the dialog stays and nothing is stored: a reminder delay
// that is no delay, an appointment ending before it starts.
TEST_F(AgendaTest, AnUnreadableDelayOrAnEndBeforeTheStartKeepsTheDialogAndStoresNothing) {
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, kDayViewCommand);
    // `type` puts the faulty value in the dialog, `message` is the text of the box that must
    // answer it.
    struct Case {
        const char* name;
        std::function<void(CWnd&)> type;
        std::string message;
    };
    const Case cases[] = {{"delay",
                           [](CWnd& dialog) {
                               // The box is ticked before the delay is typed, so that the event
                               // asks for a reminder and its delay has to be read.
                               Check(dialog, Dlg::kReminder);
                               Type(dialog, Dlg::kReminderDelay, "bientôt");
                           },
                           tx::core::ResourceText(tx::res::ids::kAgendaDelaiIllisible).c_str()},
                          {"end before start",
                           [](CWnd& dialog) {
                               // On the same day: an event proposed late in the evening ends
                               // the next day.
                               const std::string day = dialog.GetDlgItemText(int(Dlg::kStartDate));
                               // With both dates on one day, the hours alone decide which comes
                               // first.
                               Type(dialog, Dlg::kEndDate, day.c_str());
                               // The start goes past the end: 11:00 to 10:00 on the same day is
                               // what OK must refuse.
                               Type(dialog, Dlg::kStartTime, "11:00");
                               Type(dialog, Dlg::kEndTime, "10:00");
                           },
                           tx::core::ResourceText(tx::res::ids::kAgendaFinAvantDebut).c_str()},
                          // A time typed beside the one shown, a day the month lacks: told.
                          {"time", [](CWnd& dialog) { Type(dialog, Dlg::kStartTime, "100017:02"); },
                           "100017:02 n'est pas une heure valide."},
                          {"date", [](CWnd& dialog) { Type(dialog, Dlg::kEndDate, "31/02/2027"); },
                           "31/02/2027 n'est pas une date valide."}};
    for (const Case& c : cases) {
        // A fresh script for each case keeps one case's leftovers out of the next, and the name
        // printed tells which one failed.
        ModalScript script;
        script
            .ExpectDialog(Dlg::kTemplate,
                          [&c](CWnd& dialog) {
                              // A subject is typed first, so that OK is enabled and the refusal
                              // comes from the value under test.
                              Type(dialog, Dlg::kSubject, "Appel");
                              c.type(dialog);
                              return IDOK;
                          })
            .ExpectMessageBox(IDOK, c.message);
        view->SendMessage(WM_COMMAND, CCalendarView::kNewEvent);
        EXPECT_EQ(script.Verify(), "") << c.name;
        // Checked after each case, which also means that the next one starts from an empty table.
        EXPECT_TRUE(StoredSubjects().empty()) << c.name;
    }
}

// The days and hours are typed as the program's other fields take them: a whole date in any of
// its forms, an hour with or without its minutes' separator; the event keeps what was typed.
TEST_F(AgendaTest, TheDaysAndHoursTypedAreTheEventsOwn) {
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    NewEventInDialog(*view, QTime(9, 0), QTime(9, 30), [](CWnd& dialog) {
        // \xC9 is the capital E with acute accent in Windows-1252. The escape ends at the p, which
        // is no hexadecimal digit; a letter from a to f in its place would be read as part of the
        // number.
        Type(dialog, Dlg::kSubject, "Livraison chez l'\xC9picier");
        // The start typed replaces the one proposed, so nothing of today's 09:00 may be left in
        // the record.
        Type(dialog, Dlg::kStartDate, "05/01/2027");
        Type(dialog, Dlg::kStartTime, "14h30");
        // Day first and the year in two digits: this is the same 5 January 2027 as the start.
        Type(dialog, Dlg::kEndDate, "5/1/27");
        // Four digits without a separator are read as hour and minutes: 1545 is 15:45.
        Type(dialog, Dlg::kEndTime, "1545");
    });
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    const auto r = events.Rec();
    // The day comes from the dialog alone: the selection behind it was on today's date.
    EXPECT_EQ(r.DateDebut(), EDate(5, 1, 2027));
    EXPECT_EQ(r.HeureDebut(), (tx::dico::RecTime{0, 0, 30, 14}));
    EXPECT_EQ(r.HeureFin(), (tx::dico::RecTime{0, 0, 45, 15}));
}

// The agenda's days are headed in French, whatever the toolkit's own language: the days of
// the week by their short names and dates, the month's columns by their names.
TEST_F(AgendaTest, TheDaysAreHeadedInFrench) {
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    tx::ui::calendar::CalendarControl* control = view->GetCalendarCtrl();
    control->SwitchActiveView(tx::ui::calendar::kWorkWeekView);
    // 6 January 2027 is a Wednesday. Its working week runs from Monday the 4th to Friday the 8th,
    // the two ends whose headings are compared below.
    control->ShowDay(QDate(2027, 1, 6));
    const std::vector<QDate>& days = control->GetShownDays();
    // Heading 4 is asked for next, so five days must be there.
    ASSERT_GE(days.size(), 5u);
    EXPECT_EQ(control->DayHeading(0), "lun. 04/01");
    EXPECT_EQ(control->DayHeading(4), "ven. 08/01");
    // In this view a heading names a column and has no date; with Monday as first day, column 2 is
    // Wednesday.
    control->SwitchActiveView(tx::ui::calendar::kMonthView);
    EXPECT_EQ(control->DayHeading(0), "lundi");
    EXPECT_EQ(control->DayHeading(2), "mercredi");
}

// The customer typed in the event dialog brings its first contact; another of its contacts
// may be chosen, and the event keeps the one chosen. Choosing "Fournisseur" empties both.
TEST_F(AgendaTest, TheCustomerTypedBringsItsContactAndAnotherMayBeChosen) {
    tx::test::AddLetterCustomer("CT01", "Atelier Dupont");
    // Anne is added before Bruno, which makes her the first contact, the one the dialog must
    // bring.
    tx::test::AddMainContact("CT01", "Anne Dupont", "", "");
    tx::test::AddMainContact("CT01", "Bruno Petit", "", "");
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    NewEventInDialog(*view, QTime(9, 0), QTime(10, 0), [](CWnd& dialog) {
        Type(dialog, Dlg::kSubject, "Chantier");
        // Typing the code is enough: the change notification sent by Type makes the dialog look
        // the customer up.
        Type(dialog, Dlg::kCode, "CT01");
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kContact), "Anne Dupont");
        // A customer's code means nothing among the suppliers, so the party and its contact are
        // both emptied.
        Check(dialog, Dlg::kSupplier);
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kCode), "");
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kContact), "");
        // Going back does not restore the code, so it is typed again before a contact can be
        // chosen.
        Check(dialog, Dlg::kCustomer);
        Type(dialog, Dlg::kCode, "CT01");
        auto* contact = dynamic_cast<GEditCombo*>(dialog.GetDlgItem(Dlg::kContact));
        // A failed ASSERT leaves this lambda and not the test: NewEventInDialog would still answer
        // OK, and the checks after it would run.
        ASSERT_NE(contact, nullptr);
        // Part of the name is typed, and SetData then takes what SearchText finds for it, as
        // leaving the field with a choice would: "Bruno" becomes "Bruno Petit".
        contact->SetWindowText("Bruno");
        contact->SetData(contact->SearchText());
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kContact), "Bruno Petit");
    });
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(std::string(events.Rec().CodeTiers()), "CT01");
    // The event keeps the contact as a block laid out like the contact's record but beginning 12
    // bytes into it. The name's offset in the record, less 12, is therefore its place in the
    // block.
    const char* met = reinterpret_cast<const char*>(events.Rec().BlocContact()) +
                      (tx::rec::Contacts::kInterlocuteurOffset - 12);
    EXPECT_STREQ(met, "Bruno Petit");
}

// With two customers selected, the first of the list; the agenda window opens behind the
// event dialog.
TEST_F(AgendaTest, TheCustomersListMakesAnAppointmentWithTheSelectedCustomer) {
    m_list = OpenList(5579);
    ASSERT_NE(m_list, nullptr);
    // The row is found from the record's position in the table, so the test does not depend on how
    // the list is sorted.
    const long row = RowOf(*m_list, PositionOf(tx::rec::Client::kTable, kAgendaCustomer));
    ASSERT_GE(row, 0);
    // The row after it is selected too, so it has to exist.
    ASSERT_GT(m_list->Grid().GetNumberRows(), row + 1);
    m_list->Grid().GotoRow(row);
    // The false keeps the first row selected and adds this one; without it the second customer
    // would be the only one selected.
    m_list->Grid().GotoRow(row + 1, false);
    ModalScript script;
    script.ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
        // The code is there before anything is typed: it comes from the list's selection, the
        // upper of the two rows.
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kCode), kAgendaCustomer);
        // OK is already enabled without a typed subject, unlike in the empty dialog of the
        // agenda's own new-event command.
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        Type(dialog, Dlg::kSubject, "Presentation");
        return IDOK;
    });
    // The same command is sent to the contacts' lists in the next test; here the list of customers
    // receives it and opens the event dialog.
    m_list->SendMessage(WM_COMMAND, 20210);
    EXPECT_EQ(script.Verify(), "");
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(events.Rec().CodeTiers(), kAgendaCustomer);
    // 0 marks the party as a customer; a supplier has 2, as the next test shows.
    EXPECT_EQ(events.Rec().bFournisseur(), 0);
    EXPECT_EQ(events.Rec().TypeAction(), 2);
    // The command went to the list, yet the agenda is the active window once the dialog has
    // closed.
    CMDIChildWnd* front = m_app->GetMainFrame()->MDIGetActive();
    EXPECT_TRUE(front && dynamic_cast<CCalendarView*>(front->GetActiveView())) << "agenda shown";
}

// A contact's appointment is about its party, a supplier's contact about the supplier, and
// keeps the contact chosen in the list rather than the party's first one.
TEST_F(AgendaTest, TheContactsListMakesTheAppointmentWithTheContactsParty) {
    {
        // The block closes the table again before any list is opened.
        EDataTable suppliers{int(tx::rec::Fourn::kTable)};
        suppliers.InitBuffer();
        // The record object works on the table's own buffer: its setters fill the buffer that
        // Insert then stores, which is why InitBuffer comes first.
        tx::rec::Fourn supplier(suppliers.GetBuffer());
        supplier.SetsFrnCode("FAGENDA");
        supplier.SetsFrnRaisonSoc("Fournitures Agenda");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    // {party kind, party, its first contact, the contact chosen, the contacts' list}
    const struct {
        // 2 for a supplier, 0 for a customer. The event's bFournisseur is expected to hold the
        // same value.
        uint8_t kind;
        const char* code;
        const char* first;
        const char* chosen;
        // The command that opens the list of contacts for this kind of party.
        unsigned list;
    } cases[] = {
        {2, "FAGENDA", "Anne Achat", "Bruno Livraison", 20186},
        {0, kAgendaCustomer, "Claire Compta", "Denis Direction", 6428},
    };
    for (const auto& c : cases) {
        // The event of the previous case would otherwise be the first record found.
        tx::test::DeleteAllRecords<CCalendarEvents>();
        // Overwritten at each insertion, so after the loop it holds the second contact's position,
        // that of the one to choose.
        int32_t chosenPos = -1;
        {
            CContacts contacts;
            // The first contact is the main one and the second is not. Were the list's choice
            // ignored, the dialog would bring the main one and the comparison of names would fail.
            uint8_t principal = 1;
            for (const char* name : {c.first, c.chosen}) {
                // The buffer is cleared for each contact, so nothing set for the first is left in
                // the second.
                contacts.InitBuffer();
                auto r = contacts.Rec();
                r.SetTypeTiers(c.kind);
                r.SetCodeTiers(c.code);
                r.SetNom(name);
                r.SetInterlocuteur(name);
                r.SetbPrincipal1(principal);
                principal = 0;
                chosenPos = contacts.Insert();
                ASSERT_GE(chosenPos, 0);
            }
        }
        m_list = OpenList(c.list);
        ASSERT_NE(m_list, nullptr);
        const long row = RowOf(*m_list, chosenPos);
        ASSERT_GE(row, 0) << c.chosen;
        // Only the chosen contact is selected; its party is not named anywhere, the list has to
        // supply it.
        m_list->Grid().GotoRow(row);
        ModalScript script;
        script.ExpectDialog(Dlg::kTemplate, [&c](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(Dlg::kCode), c.code);
            EXPECT_EQ(dialog.GetDlgItemText(Dlg::kContact), c.chosen);
            Type(dialog, Dlg::kSubject, "Visite");
            return IDOK;
        });
        m_list->SendMessage(WM_COMMAND, 20210);
        EXPECT_EQ(script.Verify(), "") << c.code;
        CCalendarEvents events;
        ASSERT_GE(events.GetFirst(), 0) << c.code;
        EXPECT_EQ(events.Rec().CodeTiers(), c.code);
        // Compared with the party's kind, not with 0 or 1.
        EXPECT_EQ(events.Rec().bFournisseur(), c.kind);
        const char* met = reinterpret_cast<const char*>(events.Rec().BlocContact()) +
                          (tx::rec::Contacts::kInterlocuteurOffset - 12);
        EXPECT_STREQ(met, c.chosen);
    }
}

// What the store keeps of an event, read back through the store.
TEST_F(AgendaTest, TheStoreBoundsAndConvertsWhatItKeeps) {
    // Held until the end of the test, as the store used below is borrowed from it.
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    ASSERT_NE(store, nullptr);
    auto event = store->CreateNewEvent();
    // Longer than the record's subject, which keeps 255 characters: the last 45 are cut and
    // storing still succeeds.
    event->subject = std::string(300, 'x');
    // From 23:00 on the 2nd to 01:00 on the 4th is only 26 hours, but it touches three days.
    event->start = QDateTime(QDate(2026, 3, 2), QTime(23, 0));
    event->end = QDateTime(QDate(2026, 3, 4), QTime(1, 0));
    event->properties["CodeTiers"] = std::string("F0001");
    ASSERT_TRUE(store->AddEvent(event));
    // The number is read from the event after AddEvent, which gives it one. A new read through the
    // store shows what the record holds, not what the object in memory still says.
    const auto stored = store->GetEvent(event->GetEventID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->subject, std::string(255, 'x'));
    // Compared as a C string, so whatever may follow a first zero byte does not count.
    EXPECT_EQ(std::get<std::string>(stored->properties.at("CodeTiers")).c_str(),
              std::string("F0001"));
    // One index record per day it covers: found on each of the three days.
    for (int day : {2, 3, 4})
        EXPECT_EQ(store->RetrieveDayEvents(QDate(2026, 3, day)).size(), 1u) << day;
    EXPECT_TRUE(store->RetrieveDayEvents(QDate(2026, 3, 5)).empty());

    // An invalid QDateTime stands for an event without an end.
    stored->end = QDateTime();
    ASSERT_TRUE(store->ChangeEvent(stored));
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    // In the record, a missing end is a date made of -1 and an hour made of 0xFF. GetEvent must
    // turn these back into an invalid end, which is checked just below.
    EXPECT_EQ(events.Rec().DateFin(), EDate(-1, -1, -1));
    EXPECT_EQ(events.Rec().HeureFin(), (tx::dico::RecTime{0, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(store->GetEvent(event->GetEventID())->end.isValid());
    // Without an end the event is indexed on its start day alone.
    EXPECT_EQ(store->RetrieveDayEvents(QDate(2026, 3, 2)).size(), 1u);
    // The index records of the former length must go when the event changes: the 3rd had one until
    // then.
    EXPECT_TRUE(store->RetrieveDayEvents(QDate(2026, 3, 3)).empty());
}

TEST_F(AgendaTest, ADueReminderIsListedUntilDismissed) {
    ASSERT_NE(CCalendarGlobals::GetRemindersManager(), nullptr);
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    // The event starts in five minutes and reminds fifteen minutes ahead, so its reminder has been
    // due for ten.
    const QTime soon = QTime::currentTime().addSecs(5 * 60);
    // Seconds are dropped, as the dialog's hours are typed and shown as hours and minutes.
    const QTime from(soon.hour(), soon.minute());
    NewEventInDialog(*view, from, from.addSecs(1800), [](CWnd& dialog) {
        Type(dialog, Dlg::kSubject, "Rappeler le fournisseur");
        Check(dialog, Dlg::kReminder);
        // The delay is read from text, number and unit together.
        Type(dialog, Dlg::kReminderDelay, "15 minutes");
    });
    tx::crm::CCalendarRemindersDlg* reminders = CCalendarGlobals::GetRemindersDialog();
    ASSERT_NE(reminders, nullptr);
    const std::vector<std::string> lines = reminders->Lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 asks whether the line begins with the subject. A tab follows it; what
    // comes after depends on the time and is not compared.
    EXPECT_EQ(lines.front().rfind("Rappeler le fournisseur\t", 0), 0u) << lines.front();
    EXPECT_TRUE(reminders->IsWindowVisible());

    // Dismiss takes the place in the list; this is its only line.
    ASSERT_TRUE(CCalendarGlobals::GetRemindersManager()->Dismiss(0));
    EXPECT_TRUE(reminders->Lines().empty());
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    // Dismissing is written to the event as well, so the reminder does not return when the table
    // is read again.
    EXPECT_EQ(events.Rec().bRappel(), 0);
}

// A reminder snoozed leaves the list for the delay chosen and comes back after it; "Tout
// ignorer" ends every reminder, each event stored without reminder. A double click on a line
// opens its event.
TEST_F(AgendaTest, ASnoozedReminderComesBackAfterItsDelayAndAllCanBeDismissed) {
    namespace cal = tx::ui::calendar;
    using Reminders = tx::crm::CCalendarRemindersDlg;
    cal::RemindersManager* manager = CCalendarGlobals::GetRemindersManager();
    ASSERT_NE(manager, nullptr);
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    ASSERT_NE(store, nullptr);
    // Both reminders are due at once: start in five minutes, reminder fifteen minutes before it.
    const QDateTime soon = QDateTime::currentDateTime().addSecs(5 * 60);
    for (const char* subject : {"Relancer le devis", "Appeler le transporteur"}) {
        cal::EventPtr event = store->CreateNewEvent();
        event->subject = subject;
        event->start = soon;
        event->end = soon.addSecs(1800);
        event->reminder = true;
        event->reminderMinutes = 15;
        ASSERT_TRUE(store->AddEvent(event));
    }
    Reminders* reminders = CCalendarGlobals::GetRemindersDialog();
    ASSERT_NE(reminders, nullptr);
    // The test has not called Poll: storing the events is enough for the list to show them.
    ASSERT_EQ(reminders->Lines().size(), 2u);
    auto* list = static_cast<CListBox*>(reminders->GetDlgItem(Reminders::kList));
    // No line is selected yet, so there is nothing to snooze.
    EXPECT_FALSE(reminders->GetDlgItem(Reminders::kSnooze)->IsWindowEnabled());

    ModalScript opened;
    opened.ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kSubject), "Relancer le devis");
        // Cancelled, so the event and its reminder stay as they were for the steps that follow.
        return IDCANCEL;
    });
    list->SetCurSel(0);
    // Selecting a line in code sends no notification; the double click is therefore sent by hand,
    // and it acts on the selected line.
    reminders->SendMessage(WM_COMMAND, MAKELONG(WORD(Reminders::kList), WORD(LBN_DBLCLK)), 0);
    EXPECT_EQ(opened.Verify(), "");

    list->SetCurSel(0);
    // The window learns of the selection from this message, as it would from a click.
    reminders->SendMessage(WM_COMMAND, MAKELONG(WORD(Reminders::kList), WORD(LBN_SELCHANGE)), 0);
    auto* delays = static_cast<CComboBox*>(reminders->GetDlgItem(Reminders::kSnoozeDelay));
    delays->SetCurSel(1);
    // The item's data is its delay in minutes; the times polled below depend on this 10.
    ASSERT_EQ(delays->GetItemData(1), 10u);
    reminders->SendMessage(WM_COMMAND, Reminders::kSnooze);
    ASSERT_EQ(reminders->Lines().size(), 1u);
    EXPECT_EQ(reminders->Lines().front().rfind("Appeler le transporteur\t", 0), 0u);
    const QDateTime now = QDateTime::currentDateTime();
    // Poll takes the time as an argument, so the test need not wait: nine minutes on, the ten of
    // the snooze are not over.
    manager->Poll(now.addSecs(9 * 60));
    EXPECT_EQ(reminders->Lines().size(), 1u) << "still snoozed";
    // Eleven minutes on, the snoozed one returns. Both events have started by then, five minutes
    // from now, and their reminders are still listed.
    manager->Poll(now.addSecs(11 * 60));
    EXPECT_EQ(reminders->Lines().size(), 2u) << "back after its delay";

    reminders->SendMessage(WM_COMMAND, Reminders::kDismissAll);
    EXPECT_TRUE(reminders->Lines().empty());
    CCalendarEvents events;
    // The count shows that both records were read; over an empty table the loop would check
    // nothing.
    int stored = 0;
    for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext(), ++stored)
        EXPECT_EQ(events.Rec().bRappel(), 0) << events.Rec().Sujet();
    EXPECT_EQ(stored, 2);
}

// A daily series begun three days ago reminds of today's occurrence only; dismissed, that one
// is kept without reminder and tomorrow's reminds in its turn.
TEST_F(AgendaTest, ASeriesRemindsOfItsLatestDueOccurrenceOnly) {
    namespace cal = tx::ui::calendar;
    cal::RemindersManager* manager = CCalendarGlobals::GetRemindersManager();
    ASSERT_NE(manager, nullptr);
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    ASSERT_TRUE(resources && !resources->All().empty());
    // The series is stored through the provider of the first resource shown, by the calendar's
    // general interface.
    const cal::DataPtr data = resources->All().front()->GetDataProvider();
    ASSERT_TRUE(data);
    const QDateTime soon = QDateTime::currentDateTime().addSecs(5 * 60);
    // Cut to the whole minute. The starts reminded of are compared with this value exactly, so
    // seconds would have to survive storage.
    const QDateTime today(soon.date(), QTime(soon.time().hour(), soon.time().minute()));
    // The occurrences begin three days ago, two days ago, yesterday and today at this hour, and
    // tomorrow again.
    const QDateTime first = today.addDays(-3);
    cal::EventPtr master = data->CreateNewEvent();
    master->subject = "Relev\xC3\xA9 des compteurs";
    master->start = first;
    master->end = first.addSecs(1800);
    master->reminder = true;
    master->reminderMinutes = 15;
    master->recurrenceState = cal::kMaster;
    master->pattern = data->CreateNewRecurrencePattern();
    // The first occurrence gives both the series' first day and its hour.
    master->pattern->patternStart = master->pattern->startTime = first;
    master->pattern->durationMinutes = 30;
    // Daily, with a step of one day.
    master->pattern->options[0] = cal::kRecurDaily;
    master->pattern->options[1] = 1;
    ASSERT_TRUE(data->AddEvent(master));

    // Moves the reminders to a given time and returns the start of each event then listed. Polling
    // first matters, as the list is otherwise that of the last poll.
    const auto remindedOf = [&](const QDateTime& now) {
        manager->Poll(now);
        std::vector<QDateTime> starts;
        for (const cal::Reminder& r : manager->GetActiveReminders())
            starts.push_back(r.event->start);
        return starts;
    };
    const QDateTime now = QDateTime::currentDateTime();
    // The three earlier occurrences passed without being dismissed, and still today's is the only
    // one listed.
    EXPECT_EQ(remindedOf(now), std::vector<QDateTime>{today});
    // The series cannot drop its reminder for one day only, so today's occurrence becomes a record
    // of its own; hence the two stored subjects below.
    ASSERT_TRUE(manager->Dismiss(0));
    EXPECT_TRUE(remindedOf(now).empty());
    EXPECT_EQ(StoredSubjects().size(), 2u) << "the series and its dismissed occurrence";
    // One day on, tomorrow's occurrence is again five minutes away and within its fifteen minutes.
    EXPECT_EQ(remindedOf(now.addDays(1)), std::vector<QDateTime>{today.addDays(1)});
}

// A weekly series made in the event dialog: its occurrences show in the agenda, one moved in
// the dialog stays where it was put, one deleted leaves a hole, the series changed through any
// of its occurrences, and a series made an ordinary event again loses its pattern.
TEST_F(AgendaTest, ARecurringEventShowsItsOccurrencesKeepsItsExceptionsAndCanStopRecurring) {
    namespace cal = tx::ui::calendar;
    using Rec = tx::crm::CCalendarRecurrenceDlg;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    cal::CalendarControl* control = view->GetCalendarCtrl();
    view->SendMessage(WM_COMMAND, kDayViewCommand);
    const QDate today = QDate::currentDate();
    control->ShowDay(today);
    // One hour from 09:00: it gives the pattern its hour and its length of 60 minutes, both
    // checked below.
    control->SetSelection(
        {true, QDateTime(today, QTime(9, 0)), QDateTime(today, QTime(10, 0)), false, 0});
    {
        ModalScript script;
        script
            .ExpectDialog(Dlg::kTemplate,
                          [](CWnd& dialog) {
                              Type(dialog, Dlg::kSubject, "Point hebdomadaire");
                              // The rule's dialog opens inside this message, while the event's
                              // dialog is still open. The second expectation answers it, and only
                              // then does this function go on.
                              dialog.SendMessage(WM_COMMAND, Dlg::kRecurrence);
                              // A series' times are its pattern's.
                              EXPECT_FALSE(dialog.GetDlgItem(Dlg::kStartDate)->IsWindowEnabled());
                              return IDOK;
                          })
            .ExpectDialog(Rec::kTemplate, [](CWnd& rule) {
                // Weekly on today's day is offered; ended after three occurrences.
                auto* ends = dynamic_cast<CComboBox*>(rule.GetDlgItem(Rec::kEndMethod));
                // Without the list the rule is cancelled, and the checks on the stored pattern
                // then fail instead of the test crashing here.
                if (ends == nullptr)
                    return IDCANCEL;
                // The second item ends the series after a number of occurrences, as the stored
                // MethodeFin confirms.
                ends->SetCurSel(1);
                // The selection made in code sends nothing, so the dialog is told; this is what
                // enables the count.
                rule.SendMessage(WM_COMMAND, MAKELONG(WORD(Rec::kEndMethod), WORD(CBN_SELCHANGE)));
                EXPECT_TRUE(rule.GetDlgItem(Rec::kOccurrences)->IsWindowEnabled());
                Type(rule, Rec::kOccurrences, "3");
                return IDOK;
            });
        view->SendMessage(WM_COMMAND, CCalendarView::kNewEvent);
        EXPECT_EQ(script.Verify(), "");
    }
    CCalendarReccurencePatterns patterns;
    ASSERT_GE(patterns.GetFirst(), 0);
    // The record reads the table's buffer in place, so it describes the pattern only as long as
    // `patterns` stays on it.
    const tx::rec::CalendarReccurencePatterns p(patterns.GetBuffer());
    EXPECT_EQ(p.OptionsRecurrence(0), cal::kRecurWeekly);
    // For a weekly rule this option is the mask of days; one bit is set, that of today's weekday.
    EXPECT_EQ(p.OptionsRecurrence(2), cal::DayMaskBit(today));
    EXPECT_EQ(p.MethodeFin(), cal::RecurrencePattern::kEndAfterOccurrences);
    EXPECT_EQ(p.NbOccurrences(), 3);
    EXPECT_EQ(p.DureeOccurrence(), 60);
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(events.Rec().EtatRecurrence(), cal::kMaster);
    // The link goes both ways: the event holds its pattern's number and the pattern its master's.
    // Both must be kept in step, as either may be used to find the other.
    EXPECT_EQ(events.Rec().NumModeleRecurrence(), p.IdModele());
    EXPECT_EQ(p.IdEvenementMaitre(), events.Rec().IdEvenement());

    // Today, in a week and in two weeks; not in three, nor tomorrow.
    const auto shownOn = [&](const QDate& day) {
        control->ShowDay(day);
        // Populate makes the control read its events again, so that a change made through the
        // store is seen.
        control->Populate();
        std::vector<std::string> shown;
        for (const cal::EventPtr& e : control->GetDayEvents(0, 0))
            shown.push_back(e->subject + " " + e->start.toString("HH:mm").toStdString());
        return shown;
    };
    using Shown = std::vector<std::string>;
    // The count of three includes the first day: weeks 0, 1 and 2.
    for (int week : {0, 1, 2})
        EXPECT_EQ(shownOn(today.addDays(7 * week)), Shown{"Point hebdomadaire 09:00"}) << week;
    // This would be the fourth occurrence.
    EXPECT_TRUE(shownOn(today.addDays(21)).empty());
    EXPECT_TRUE(shownOn(today.addDays(1)).empty());

    // The occurrence of next week moved to 11:00 in the dialog.
    shownOn(today.addDays(7));
    // Yes to the question means this occurrence alone, No means the whole series. The box is
    // recognised by the subject in its text.
    ModalScript move;
    move.ExpectMessageBox(IDYES, "Point hebdomadaire")
        .ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
            // An occurrence edited alone may have hours of its own; for the series the field is
            // closed, see the next dialog.
            EXPECT_TRUE(dialog.GetDlgItem(Dlg::kStartTime)->IsWindowEnabled());
            Type(dialog, Dlg::kStartTime, "11:00");
            Type(dialog, Dlg::kEndTime, "12:00");
            return IDOK;
        });
    // The event comes from what the control shows, so shownOn must have been called for that day
    // just before.
    view->EditEvent(control->GetDayEvents(0, 0).front());
    EXPECT_EQ(move.Verify(), "");
    EXPECT_EQ(shownOn(today.addDays(7)), Shown{"Point hebdomadaire 11:00"});
    // The moved occurrence is now an exception: a stored event that replaces the one given by the
    // rule.
    EXPECT_EQ(control->GetDayEvents(0, 0).front()->recurrenceState, cal::kException);

    // The occurrence in two weeks deleted: a hole in the series.
    shownOn(today.addDays(14));
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    ASSERT_NE(store, nullptr);
    // An occurrence and not the master is passed, so the store must keep a trace of the deletion
    // instead of dropping the series.
    ASSERT_TRUE(store->DeleteEvent(control->GetDayEvents(0, 0).front()));
    EXPECT_TRUE(shownOn(today.addDays(14)).empty());

    // The series renamed through today's occurrence; the moved one keeps its own text.
    shownOn(today);
    ModalScript series;
    // No: the change goes to the master although today's occurrence was opened.
    series.ExpectMessageBox(IDNO, "Point hebdomadaire")
        .ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
            // The series' hours belong to its rule, so they can be changed in the recurrence
            // dialog and not here.
            EXPECT_FALSE(dialog.GetDlgItem(Dlg::kStartTime)->IsWindowEnabled());
            Type(dialog, Dlg::kSubject, "Revue hebdomadaire");
            return IDOK;
        });
    view->EditEvent(control->GetDayEvents(0, 0).front());
    EXPECT_EQ(series.Verify(), "");
    EXPECT_EQ(shownOn(today), Shown{"Revue hebdomadaire 09:00"});
    // The exception has a record of its own, and renaming the master does not reach it.
    EXPECT_EQ(shownOn(today.addDays(7)), Shown{"Point hebdomadaire 11:00"});
    EXPECT_TRUE(shownOn(today.addDays(14)).empty());

    // No longer recurring: the master alone, on its day; pattern and exceptions are gone.
    shownOn(today);
    ModalScript stop;
    stop.ExpectMessageBox(IDNO, "Revue hebdomadaire")
        .ExpectDialog(Dlg::kTemplate,
                      [](CWnd& dialog) {
                          // Opens the rule, where the next expectation removes it; back here the
                          // event's days can be typed again, as the event now has times of its
                          // own.
                          dialog.SendMessage(WM_COMMAND, Dlg::kRecurrence);
                          EXPECT_TRUE(dialog.GetDlgItem(Dlg::kStartDate)->IsWindowEnabled());
                          return IDOK;
                      })
        .ExpectDialog(Rec::kTemplate, [](CWnd& rule) {
            // The message does the removal; the value returned is the result with which the script
            // lets the dialog end.
            rule.SendMessage(WM_COMMAND, Rec::kRemove);
            return Rec::kRemove;
        });
    view->EditEvent(control->GetDayEvents(0, 0).front());
    EXPECT_EQ(stop.Verify(), "");
    EXPECT_EQ(shownOn(today), Shown{"Revue hebdomadaire 09:00"});
    EXPECT_TRUE(shownOn(today.addDays(7)).empty());
    // A single record is left: the moved and the deleted occurrences had theirs, and both went
    // with the pattern.
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Revue hebdomadaire"});
    // A negative first position means that the table is empty.
    EXPECT_LT(CCalendarReccurencePatterns().GetFirst(), 0);
}

// A weekly rule without a day can give nothing. OK must be answered by a message, and the pattern
// passed in must be left as it was, since the caller goes on using it.
TEST_F(AgendaTest, ARuleThatGivesNoOccurrenceIsRefused) {
    using Rec = tx::crm::CCalendarRecurrenceDlg;
    tx::ui::calendar::RecurrencePattern pattern(nullptr, 0);
    pattern.patternStart = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    // Each week on Monday: mask 2, the weekday of 2 March 2026.
    pattern.options[0] = tx::ui::calendar::kRecurWeekly;
    pattern.options[1] = 1;
    pattern.options[2] = 2;
    ModalScript script;
    script
        .ExpectDialog(Rec::kTemplate,
                      [](CWnd& rule) {
                          // The box of Monday, the one day ticked for this mask. Clearing it
                          // leaves the week without a day.
                          auto* monday = dynamic_cast<CButton*>(rule.GetDlgItem(1008));
                          if (monday != nullptr)
                              monday->SetCheck(0);
                          return IDOK;
                      })
        .ExpectMessageBox(IDOK, tx::core::ResourceText(tx::res::ids::kAgendaRecIllisible).c_str());
    // The dialog works on the caller's pattern, which is why a refused rule must not have been
    // written into it.
    Rec(pattern, m_app->GetMainFrame()).DoModal();
    EXPECT_EQ(script.Verify(), "");
    // Still Monday, although its box was cleared in the dialog.
    EXPECT_EQ(pattern.options[2], 2);
    EXPECT_EQ(pattern.endMethod, tx::ui::calendar::RecurrencePattern::kNoEndDate);
}

// The tree's lines, a level's indent before each, and "+" after an opened branch.
std::vector<std::string> TreeLines(const QTreeWidget& tree) {
    std::vector<std::string> lines;
    // A std::function and not a plain auto, because the lambda calls itself by this name.
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item,
                                                                int depth) {
        // Two spaces for each level, so a line shows its depth and a list of lines is enough to
        // compare whole trees.
        lines.push_back(std::string(size_t(depth) * 2, ' ') + item->text(0).toStdString() +
                        (item->isExpanded() ? "+" : ""));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

// This week's tasks: listed under their first day (one that began before the week is left
// out), a series by its occurrences, today's day opened; the tree follows the store's changes.
TEST_F(AgendaTest, TheWeeklyTasksListTheWeeksEventsUnderTheirFirstDay) {
    namespace cal = tx::ui::calendar;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetTasksTree(), nullptr);
    // The resource text is in Windows-1252 while the tree's lines are UTF-8; without the
    // conversion an accent would make equal texts differ.
    const std::string none =
        tx::ui::FromCp1252(tx::core::ResourceText(tx::res::ids::kAgendaAucuneTache).c_str())
            .toStdString();
    EXPECT_EQ(TreeLines(*view->GetTasksTree()), std::vector<std::string>{none});

    auto resources = CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    ASSERT_NE(store, nullptr);
    // Builds the event without storing it, so that the series below can be given its pattern
    // before AddEvent.
    const auto add = [&](const char* subject, QDateTime start, QDateTime end) {
        auto event = store->CreateNewEvent();
        event->subject = subject;
        event->start = start;
        event->end = end;
        return event;
    };
    const auto at = [](int day, int hour, int minute = 0) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
    };
    // 1 March 2026 is a Sunday, the day before the week asked for; the event runs on into Monday
    // and is still left out.
    ASSERT_TRUE(store->AddEvent(add("Veille", at(1, 23), at(2, 1))));
    ASSERT_TRUE(store->AddEvent(add("Appel fournisseur", at(2, 10), at(2, 11))));
    // Three days long, from Tuesday to Thursday, but listed once, under Tuesday.
    ASSERT_TRUE(store->AddEvent(add("Salon", at(3, 9), at(5, 18))));
    ASSERT_TRUE(store->AddEvent(add("Revue", at(4, 14), at(4, 15))));
    // The series begins on Wednesday 25 February. Its three occurrences fall on 25 February, 4
    // March and 11 March, and one of them is in the week shown.
    auto weekly = add("Point", QDateTime(QDate(2026, 2, 25), QTime(8, 30)),
                      QDateTime(QDate(2026, 2, 25), QTime(9, 0)));
    weekly->recurrenceState = cal::kMaster;
    weekly->pattern = store->CreateNewRecurrencePattern();
    weekly->pattern->patternStart = QDateTime(QDate(2026, 2, 25), QTime(0, 0));
    weekly->pattern->startTime = weekly->start;
    weekly->pattern->durationMinutes = 30;
    weekly->pattern->options[0] = cal::kRecurWeekly;
    weekly->pattern->options[1] = 1;
    weekly->pattern->options[2] = 8; // Wednesday
    weekly->pattern->endMethod = cal::RecurrencePattern::kEndAfterOccurrences;
    weekly->pattern->occurrences = 3;
    ASSERT_TRUE(store->AddEvent(weekly));

    // A tree of the test's own, filled for a chosen day, so that the expected lines do not depend
    // on the date on which the test runs.
    tx::crm::CCalendarTreeTasks tree;
    tx::crm::FillWeeklyTasks(tree, QDate(2026, 3, 4));
    // The root has no text, which leaves "+" alone for it. Wednesday is open because 4 March is
    // the day passed. Under it the occurrence at 08:30 follows the event at 14:00: a day's lines
    // are not sorted by hour.
    EXPECT_EQ(TreeLines(tree),
              (std::vector<std::string>{"+", "  lundi", "    10:00 : Appel fournisseur", "  mardi",
                                        "    09:00 : Salon", "  mercredi+", "    14:00 : Revue",
                                        "    08:30 : Point"}));
    // By June the series has used up its three occurrences, and the tree falls back to the single
    // line.
    tx::crm::FillWeeklyTasks(tree, QDate(2026, 6, 10));
    EXPECT_EQ(TreeLines(tree), std::vector<std::string>{none});

    // The window's own tree was refilled by each change: today's week holds none of these.
    EXPECT_EQ(TreeLines(*view->GetTasksTree()), std::vector<std::string>{none});
    const QDateTime now(QDateTime::currentDateTimeUtc().date(), QTime(12, 0));
    ASSERT_TRUE(store->AddEvent(add("Dejeuner", now, now.addSecs(3600))));
    const std::vector<std::string> lines = TreeLines(*view->GetTasksTree());
    // The root, today's branch and the event.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "    12:00 : Dejeuner");
}

// The options pane, opened by its command: the working days, hours, first day and scale go to
// the calendar at once (a week without working days keeps Sunday; an end before the start
// moves the start's list, not the calendar's start); the agenda settings are written.
TEST_F(AgendaTest, TheOptionsPaneSetsTheCalendarAndTheAgendaSettings) {
    namespace cal = tx::ui::calendar;
    using Opt = tx::crm::CCalendarOptions;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    Opt* options = view->GetOptionsPane();
    ASSERT_NE(options, nullptr);
    cal::CalendarControl* control = view->GetCalendarCtrl();
    // The pane exists from the start but is hidden until its command is sent.
    ASSERT_TRUE(view->Pane(CCalendarView::kToggleOptions)->isHidden());
    view->SendMessage(WM_COMMAND, CCalendarView::kToggleOptions);
    EXPECT_FALSE(view->Pane(CCalendarView::kToggleOptions)->isHidden());

    // The cast gives null for a control that is missing or of another kind; the loops below check
    // the ones used, before anything reads them.
    const auto box = [&](UINT id) { return dynamic_cast<CButton*>(options->GetDlgItem(int(id))); };
    const auto list = [&](UINT id) {
        return dynamic_cast<CComboBox*>(options->GetDlgItem(int(id)));
    };
    // Chooses as a user would: the selection made in code sends nothing, so the pane is told by
    // the message after it.
    const auto choose = [&](UINT id, int item) {
        list(id)->SetCurSel(item);
        options->SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(CBN_SELCHANGE)), 0);
    };
    // The mark is set first, since the pane reads it when the click reaches it.
    const auto click = [&](UINT id, int check) {
        box(id)->SetCheck(check);
        options->SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)), 0);
    };
    for (UINT id : tx::crm::kCalendarDayBoxes)
        ASSERT_NE(box(id), nullptr) << id;
    for (UINT id : {Opt::kStartTime, Opt::kEndTime, Opt::kFirstDay, Opt::kScale})
        ASSERT_NE(list(id), nullptr) << id;
    // The pane shows the calendar: Monday to Friday, 08:00 to 18:00.
    EXPECT_EQ(box(1008)->GetCheck(), 1);
    EXPECT_EQ(box(1015)->GetCheck(), 0);
    // The list goes by half hours from midnight: item 16 is 08:00, item 36 is 18:00.
    EXPECT_EQ(list(Opt::kStartTime)->GetCurSel(), 16);
    EXPECT_EQ(list(Opt::kEndTime)->GetCurSel(), 36);
    // No Outlook calendar here: the box says so and cannot be ticked.
    EXPECT_FALSE(box(Opt::kShowOutlook)->IsWindowEnabled());
    EXPECT_EQ(box(Opt::kShowOutlook)->GetCheck(), 0);
    EXPECT_EQ(box(Opt::kShowOutlook)->GetWindowText(), "Agenda Outlook : non disponible");

    // The days are cleared one after another. When the last one goes, the pane ticks Sunday, box
    // 1015, by itself, so the mask is 1 and not 0.
    for (UINT id : tx::crm::kCalendarDayBoxes)
        click(id, 0);
    EXPECT_EQ(box(1015)->GetCheck(), 1);
    EXPECT_EQ(control->GetWorkWeekMask(), 1);
    click(1008, 1);
    // Sunday's bit is 1 and Monday's is 2, so the two together make 3.
    EXPECT_EQ(control->GetWorkWeekMask(), 1 | 2);

    // Item 10 is 05:00, before the start of 08:00. The start's list follows to 05:00, while the
    // control keeps 08:00, as the two checks on the control show.
    choose(Opt::kEndTime, 10);
    EXPECT_EQ(list(Opt::kStartTime)->GetCurSel(), 10);
    EXPECT_EQ(control->GetWorkDayEndTime(), QTime(5, 0));
    EXPECT_EQ(control->GetWorkDayStartTime(), QTime(8, 0));

    choose(Opt::kFirstDay, 6); // Sunday, the last of the list
    // The control counts from Sunday as 1, whereas the list has Sunday as its item 6: the pane has
    // to convert.
    EXPECT_EQ(control->GetFirstDayOfWeek(), 1);
    view->SendMessage(WM_COMMAND, kDayViewCommand);
    choose(Opt::kScale, 2);
    // Item 2 is the scale of 15 minutes.
    EXPECT_EQ(control->GetScaleMinutes(), 15);
    view->SendMessage(WM_COMMAND, CCalendarView::kScale60);
    // It works the other way too: a scale set by the view's command moves the pane's list.
    EXPECT_EQ(list(Opt::kScale)->GetCurSel(), 0);

    click(Opt::kPurge, 1);
    // The box is ticked first, then the number of days is typed; each is written on its own.
    Type(*options, Opt::kPurgeDays, "45");
    click(Opt::kOpenAtStart, 1);
    click(Opt::kShowOthers, 0);
    // The default passed is the opposite of the value expected, here and in the lines below, so a
    // setting that was never written makes the check fail.
    EXPECT_TRUE(tx::crm::CalendarValue("Nettoyer").GetBool(false));
    EXPECT_EQ(tx::crm::CalendarValue("NbJoursNettoyage").Get(0), 45);
    EXPECT_TRUE(tx::crm::CalendarValue("LancerAuDemarrage").GetBool(false));
    EXPECT_FALSE(tx::crm::CalendarValue("AfficherAutresUtilisateurs").GetBool(true));
    // The columns were built again: the agenda still shows its one column, and stores events.
    ASSERT_NE(control->GetResources(), nullptr);
    // Showing other users or not changes the columns; after the rebuild one must be left, or new
    // events would have nowhere to go.
    EXPECT_EQ(control->GetResources()->GetCount(), 1u);
    EXPECT_NE(CCalendarGlobals::GetRemindersManager(), nullptr);
}

// The first point of the control whose hit meets `wanted`, scanning its rows down each column;
// (-1, -1) when none does.
QPoint PointWhere(const tx::ui::calendar::CalendarControl& control,
                  const std::function<bool(const tx::ui::calendar::HitTest&)>& wanted) {
    // The scan starts four points from the right edge and goes by steps of 7 across and 3 down. A
    // target smaller than a step can be missed, which is why the edge of an event has its own
    // search below.
    for (int x = control.width() - 4; x > 0; x -= 7)
        for (int y = 1; y < control.height(); y += 3)
            if (const auto hit = control.HitTestAt({x, y}); hit.valid && wanted(hit))
                return {x, y};
    // Outside the control, so no hit can be mistaken for it; callers compare with this value
    // before using the point.
    return {-1, -1};
}

// sendEvent delivers at once, so the menu and whatever dialogs it leads to are over when this
// returns. The script that answers them must therefore be set up before the call.
void RightClick(tx::ui::calendar::CalendarControl& control, const QPoint& at) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &click);
}

// The event menu's "Supprimer" asks first: an ordinary event goes on Yes and stays on No; an
// occurrence of a series goes alone on Yes, takes its series with it on No, and Cancel keeps
// all. Without the right to change events nothing is asked and nothing goes. "Propriétés" on
// an occurrence asks whether the occurrence or the series is meant.
TEST_F(AgendaTest, TheEventMenuDeletesAfterTheQuestion) {
    namespace cal = tx::ui::calendar;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    cal::CalendarControl* control = view->GetCalendarCtrl();
    view->SendMessage(WM_COMMAND, kDayViewCommand);
    // The search by point needs a control that has been laid out.
    ASSERT_GT(control->width(), 0);
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    ASSERT_NE(store, nullptr);
    const QDate today = QDate::currentDate();
    // Stored through the provider, without a dialog: the same hour for both kinds, with a weekly
    // rule on today's weekday when asked for.
    const auto addEvent = [&](const char* subject, bool weekly) {
        auto event = store->CreateNewEvent();
        event->subject = subject;
        event->start = QDateTime(today, QTime(9, 0));
        event->end = QDateTime(today, QTime(10, 0));
        if (weekly) {
            event->recurrenceState = cal::kMaster;
            event->pattern = store->CreateNewRecurrencePattern();
            event->pattern->patternStart = QDateTime(today, QTime(0, 0));
            event->pattern->startTime = event->start;
            event->pattern->durationMinutes = 60;
            event->pattern->options[0] = cal::kRecurWeekly;
            event->pattern->options[1] = 1;
            event->pattern->options[2] = cal::DayMaskBit(today);
        }
        // A failed ASSERT ends this lambda only; the case goes on and fails on what it finds
        // shown.
        ASSERT_TRUE(store->AddEvent(event));
    };
    const auto shownOn = [&](const QDate& day) {
        control->ShowDay(day);
        std::vector<std::string> shown;
        for (const cal::EventPtr& e : control->GetDayEvents(0, 0))
            shown.push_back(e->subject);
        return shown;
    };
    // Takes a script that is already filled in, shows today, finds a point on the event by hit
    // test and right-clicks there. The script is then checked, so a menu or question left
    // unanswered is reported here.
    const auto rightClickEvent = [&](ModalScript& script) {
        shownOn(today);
        // The double negation turns the event's pointer into the bool the search expects.
        const QPoint at = PointWhere(*control, [](const cal::HitTest& hit) { return !!hit.event; });
        ASSERT_NE(at, QPoint(-1, -1));
        RightClick(*control, at);
        EXPECT_EQ(script.Verify(), "");
    };
    using Shown = std::vector<std::string>;
    // `answer` goes to the question; `today` and `nextWeek` are the subjects that must be left on
    // these days. The two days together tell an occurrence deleted alone from a series deleted
    // whole.
    struct Case {
        const char* subject;
        bool weekly;
        int answer;
        Shown today, nextWeek;
    } const cases[] = {
        {"Visite", false, IDYES, {}, {}},
        {"Visite", false, IDNO, {"Visite"}, {}},
        {"Point", true, IDYES, {}, {"Point"}},
        {"Point", true, IDNO, {}, {}},
        {"Point", true, IDCANCEL, {"Point"}, {"Point"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subject) + " " + std::to_string(c.answer));
        // Emptied for each case, as the Yes on an occurrence leaves its series behind.
        tx::test::DeleteAllRecords<CCalendarEvents>();
        tx::test::DeleteAllRecords<CCalendarReccurencePatterns>();
        addEvent(c.subject, c.weekly);
        ModalScript script;
        // The menu comes first and the question after it; the question is recognised by the
        // event's subject.
        script.ExpectMenu(CCalendarView::kDeleteEvent).ExpectMessageBox(c.answer, c.subject);
        rightClickEvent(script);
        EXPECT_EQ(shownOn(today), c.today);
        EXPECT_EQ(shownOn(today.addDays(7)), c.nextWeek);
        // No on a series removes it whole, so its pattern's record must be gone and not just its
        // events.
        if (c.weekly && c.answer == IDNO) {
            EXPECT_LT(CCalendarReccurencePatterns().GetFirst(), 0) << "the series is gone";
        }
    }

    // "Propriétés" on an occurrence asks which is meant; Cancel closes the dialog unseen, so
    // an OK given to it stores nothing.
    ModalScript opened;
    // The first Cancel is the answer to the question; the OK after it is what the script gives the
    // event dialog.
    opened.ExpectMenu(CCalendarView::kEventProperties)
        .ExpectMessageBox(IDCANCEL, "Point")
        .ExpectDialog(Dlg::kTemplate, IDOK);
    rightClickEvent(opened);
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Point"});

    tx::test::DeleteAllRecords<CCalendarEvents>();
    addEvent("Visite", false);
    // The last function answers false whatever right it is asked about. It is put in place after
    // the event is stored, so the refusal meets an event that is there to delete.
    CCalendarGlobals::SetLogins({[] { return true; }, [] { return std::vector<Chaine>{}; },
                                 [](const Chaine& code) { return code; },
                                 [](int) { return false; }});
    ModalScript refused;
    // The menu is still offered and its command chosen, but no message box is listed: none must be
    // asked.
    refused.ExpectMenu(CCalendarView::kDeleteEvent);
    rightClickEvent(refused);
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Visite"});
}

// The other context menus: an empty time of the day view sets the scale or makes an event at
// that time; a day of the month view is shown alone in the day view.
TEST_F(AgendaTest, TheDayMenusSetTheScaleMakeAnEventAndGoToTheDay) {
    namespace cal = tx::ui::calendar;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    cal::CalendarControl* control = view->GetCalendarCtrl();
    view->SendMessage(WM_COMMAND, kDayViewCommand);
    // The scale commands follow one another from kScale60: + 1 gives half hours and + 2, chosen in
    // the menu below, gives 15 minutes.
    view->SendMessage(WM_COMMAND, CCalendarView::kScale60 + 1);
    // An hour alone would also match an event standing there, and a click on an event brings the
    // other menu; the event must be absent.
    const auto emptyTime = [](const cal::HitTest& hit) {
        return !hit.event && hit.time.time() == QTime(10, 0);
    };
    const QPoint at = PointWhere(*control, emptyTime);
    ASSERT_NE(at, QPoint(-1, -1));
    ModalScript scale;
    scale.ExpectMenu(CCalendarView::kScale60 + 2);
    RightClick(*control, at);
    EXPECT_EQ(scale.Verify(), "");
    EXPECT_EQ(control->GetScaleMinutes(), 15);

    ModalScript made;
    made.ExpectMenu(CCalendarView::kNewEvent).ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
        // The dialog proposes the hour that was clicked, though nothing had been selected by the
        // test.
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kStartTime), "10:00");
        Type(dialog, Dlg::kSubject, "Livraison");
        return IDOK;
    });
    // The point is searched again, because the finer scale has moved 10:00 to another place.
    RightClick(*control, PointWhere(*control, emptyTime));
    EXPECT_EQ(made.Verify(), "");
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Livraison"});

    view->SendMessage(WM_COMMAND, 20510);
    ASSERT_EQ(control->GetActiveViewType(), cal::kMonthView);
    // The tenth cell, well inside the grid. `at` throws if fewer days are shown, instead of
    // reading past the end.
    const QDate day = control->GetShownDays().at(9);
    // The hour does not matter in this view, so the cell is found by its date.
    const QPoint cell =
        PointWhere(*control, [&](const cal::HitTest& hit) { return hit.time.date() == day; });
    ASSERT_NE(cell, QPoint(-1, -1));
    ModalScript goTo;
    goTo.ExpectMenu(CCalendarView::kGoToDay);
    RightClick(*control, cell);
    EXPECT_EQ(goTo.Verify(), "");
    EXPECT_EQ(control->GetActiveViewType(), cal::kDayView);
    // One day is shown, the one clicked, and not the week around it.
    EXPECT_EQ(control->GetShownDays(), std::vector<QDate>{day});
    // The day is also selected as a whole, so that a new event made next would be about that day.
    EXPECT_TRUE(control->GetSelection().valid && control->GetSelection().allDay);
    EXPECT_EQ(control->GetSelection().start.date(), day);
}

// The last point of the control, scanning each column up from its bottom, whose hit meets
// `wanted`: the lowest pixels of an event lie on its lower edge.
QPoint LastPointWhere(const tx::ui::calendar::CalendarControl& control,
                      const std::function<bool(const tx::ui::calendar::HitTest&)>& wanted) {
    // Moves up one point at a time, unlike PointWhere: the strip that stretches an event is too
    // thin for steps of three.
    for (int x = control.width() - 4; x > 0; x -= 7)
        for (int y = control.height() - 1; y > 0; --y)
            if (const auto hit = control.HitTestAt({x, y}); hit.valid && wanted(hit))
                return {x, y};
    return {-1, -1};
}

// Press, two moves and a release, all on the same control. The halfway move makes the pointer
// travel before it arrives, as a hand would. The keys go with the press and the release, which is
// how Ctrl reaches the copy.
void Drag(tx::ui::calendar::CalendarControl& control, const QPoint& from, const QPoint& to,
          Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(&control, Qt::LeftButton, keys, from);
    QTest::mouseMove(&control, (from + to) / 2);
    QTest::mouseMove(&control, to);
    QTest::mouseRelease(&control, Qt::LeftButton, keys, to);
}

// Dragging in the day view: an event moves by the slots it is dragged over, its lower edge
// stretches it, Ctrl copies it; without the right to change events nothing moves. Dragging
// over empty time selects it, and the context menu's new event covers the whole selection.
TEST_F(AgendaTest, DraggingMovesStretchesAndCopiesEventsAndSelectsTime) {
    namespace cal = tx::ui::calendar;
    // Half-hour slots: the hours expected below all fall on them.
    cal::CalendarControl* control = OpenDayView(CCalendarView::kScale60 + 1);
    ASSERT_NE(control, nullptr);
    tx::crm::CCalendarDataProvider* store = Store();
    ASSERT_NE(store, nullptr);
    const QDate today = QDate::currentDate();
    control->ShowDay(today);
    auto visit = store->CreateNewEvent();
    visit->subject = "Visite";
    visit->start = QDateTime(today, QTime(9, 0));
    visit->end = QDateTime(today, QTime(10, 0));
    ASSERT_TRUE(store->AddEvent(visit));
    control->Populate();

    // Finds a slot by its hour, on an event or beside one. Where an event covers the slot, the
    // flag decides which of the two is wanted.
    const auto at = [&](QTime time, bool onEvent) {
        return PointWhere(*control, [&](const cal::HitTest& hit) {
            return hit.time.time() == time && !!hit.event == onEvent;
        });
    };
    const auto slotAt = [&](QTime time) {
        return PointWhere(*control, [&](const cal::HitTest& hit) {
            return hit.time.time() == time && !hit.event;
        });
    };
    // Each stored event as "subject start-end".
    const auto stored = [&] {
        control->Populate();
        std::vector<std::string> shown;
        for (const cal::EventPtr& e : control->GetDayEvents(0, 0))
            shown.push_back(e->subject + " " + e->start.time().toString("HH:mm").toStdString() +
                            "-" + e->end.time().toString("HH:mm").toStdString());
        // Sorted, so that a moved or copied event is compared by its hours and not by the order in
        // which the control keeps it.
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    using Shown = std::vector<std::string>;

    // Grabbed in its first slot and dropped two hours later: both ends move by two hours and the
    // length stays one hour.
    Drag(*control, at(QTime(9, 0), true), slotAt(QTime(11, 0)));
    EXPECT_EQ(stored(), Shown{"Visite 11:00-12:00"});

    // From 11:00 to 12:00, the last half-hour slot is the one of 11:30; its lowest point on the
    // event is the edge to pull.
    const QPoint edge = LastPointWhere(*control, [](const cal::HitTest& hit) {
        return hit.event && hit.time.time() == QTime(11, 30);
    });
    ASSERT_NE(edge, QPoint(-1, -1));
    // The edge is dropped in the slot of 12:30 and the event takes that slot whole, so it ends at
    // 13:00.
    Drag(*control, edge, slotAt(QTime(12, 30)));
    EXPECT_EQ(stored(), Shown{"Visite 11:00-13:00"});

    // With Ctrl the first event stays where it is, and the copy, four hours later, keeps its
    // length of two hours.
    Drag(*control, at(QTime(11, 0), true), slotAt(QTime(15, 0)), Qt::ControlModifier);
    EXPECT_EQ(stored(), (Shown{"Visite 11:00-13:00", "Visite 15:00-17:00"}));
    CCalendarEvents events;
    int records = 0;
    for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
        ++records;
    // Both events are seen in the table too, so the copy is not just another view of one record.
    EXPECT_EQ(records, 2) << "the copy is an event of its own";

    // Without the right to change events nothing is written.
    CCalendarGlobals::SetLogins({[] { return true; }, [] { return std::vector<Chaine>{}; },
                                 [](const Chaine& code) { return code; },
                                 [](int) { return false; }});
    // Aimed at a free slot, so that the refused right is the one reason left for the event to
    // stay.
    Drag(*control, at(QTime(15, 0), true), slotAt(QTime(9, 0)));
    EXPECT_EQ(stored(), (Shown{"Visite 11:00-13:00", "Visite 15:00-17:00"}));

    Drag(*control, slotAt(QTime(8, 0)), slotAt(QTime(9, 30)));
    // The slots of 08:00 and 09:30 are both included, so the selection ends at 10:00.
    EXPECT_EQ(control->GetSelection().start, QDateTime(today, QTime(8, 0)));
    EXPECT_EQ(control->GetSelection().end, QDateTime(today, QTime(10, 0)));
    ModalScript made;
    made.ExpectMenu(CCalendarView::kNewEvent).ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kStartTime), "08:00");
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kEndTime), "10:00");
        // Cancelled: the hours proposed are all that is checked here.
        return IDCANCEL;
    });
    // The click falls inside the selection, at 09:00; the dialog must still start at 08:00 and not
    // at the hour clicked.
    RightClick(*control, slotAt(QTime(9, 0)));
    EXPECT_EQ(made.Verify(), "");
}

// The day view shows the working hours (those the settings hold), widened to the whole hours of an
// appointment that starts before them or ends after them.
TEST_F(AgendaTest, AnAppointmentOutsideTheWorkingHoursWidensTheDay) {
    namespace cal = tx::ui::calendar;
    cal::CalendarControl* control = OpenDayView(CCalendarView::kScale60);
    ASSERT_NE(control, nullptr);
    const QDate today = QDate::currentDate();
    control->ShowDay(today);
    // Reads the hours off the screen: going up the column at x = 200, it notes each change of
    // hour. The list runs from the latest to the earliest, so its back is the first hour shown and
    // its front the last. Without any hit it gives -1 twice.
    const auto shownHours = [&] {
        std::vector<int> hours;
        for (int y = control->height() - 1; y > 0; --y)
            if (const auto hit = control->HitTestAt({200, y});
                hit.valid && (hours.empty() || hours.back() != hit.time.time().hour()))
                hours.push_back(hit.time.time().hour());
        return std::pair(hours.empty() ? -1 : hours.back(), hours.empty() ? -1 : hours.front());
    };
    const auto [first, last] = shownHours();
    // If the day already showed 6 or 19 o'clock, the widening would prove nothing.
    ASSERT_GT(first, 6);
    ASSERT_LT(last, 19);

    auto evening = Store()->CreateNewEvent();
    evening->subject = "Salon";
    // 06:30 opens the day at 6, and 19:15 needs the hour that begins at 19:00: the limits go out
    // to whole hours on both sides.
    evening->start = QDateTime(today, QTime(6, 30));
    evening->end = QDateTime(today, QTime(19, 15));
    ASSERT_TRUE(evening->GetDataProvider()->AddEvent(evening));
    control->Populate();
    EXPECT_EQ(shownHours(), std::pair(6, 19));
    const QPoint late = PointWhere(*control, [](const cal::HitTest& hit) {
        return hit.event && hit.time.time() == QTime(19, 0);
    });
    EXPECT_NE(late, QPoint(-1, -1)) << "the evening's hour shows the appointment";
}

// "Imprimer" prints the view shown on one page, under the agenda's title and the days shown;
// the page's picture is the view with its appointments.
TEST_F(AgendaTest, TheViewShownPrintsOnOnePageUnderItsDays) {
    namespace cal = tx::ui::calendar;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    cal::CalendarControl* control = view->GetCalendarCtrl();
    view->SendMessage(WM_COMMAND, 20509);
    const std::vector<QDate> days = control->GetShownDays();
    ASSERT_FALSE(days.empty());
    // The picture of the view is the second operation on the page. Only its right half is
    // compared, where the last day shown has its column, as the appointment is put on that day.
    const auto blankPicture = [&] {
        const tx::report::ReportPages pages = tx::crm::CalendarPages(*control);
        const QImage& picture = *pages.Pages().at(0).ops.at(1).image;
        return picture.copy(QRect(picture.width() / 2, 0, picture.width() / 2, picture.height()));
    };
    // Taken before the event is stored; everything else on the page stays the same, so a
    // difference comes from the appointment.
    const QImage before = blankPicture();
    auto event = Store()->CreateNewEvent();
    event->subject = "Inventaire";
    event->start = QDateTime(days.back(), QTime(10, 0));
    event->end = QDateTime(days.back(), QTime(12, 0));
    ASSERT_TRUE(event->GetDataProvider()->AddEvent(event));
    // The pages are drawn from the control, so it has to read the new event first.
    control->Populate();
    EXPECT_NE(blankPicture(), before) << "the appointment is drawn on the page";

    const std::filesystem::path printer =
        std::filesystem::temp_directory_path() / "agenda-imprimante.pdf";
    // A file left by an earlier run would be read as if it had just been printed.
    std::filesystem::remove(printer);
    // The default printer is replaced by a file, which lets the test read the printed page as
    // text.
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterDefault, printer.string().c_str());
    Run(CCalendarView::kPrint);
    const std::string text = tx::test::PdfText(printer);
    // The text has one form feed for each page, so one means a single page.
    EXPECT_EQ(tx::test::Count(text, "\f"), 1u) << text;
    const std::string title = tx::core::ResourceText(tx::res::ids::kAgendaTitle).c_str();
    // The heading is one string: the title, the first day and the last day, joined by " - ".
    EXPECT_NE(text.find(title + " - " + days.front().toString("dd/MM/yyyy").toStdString() + " - " +
                        days.back().toString("dd/MM/yyyy").toStdString()),
              std::string::npos)
        << text;
    std::filesystem::remove(printer);
}

// Out of the workbook mode the agenda comes back where it was closed; the navigation panel's
// "Agenda" links work the window in front.
TEST_F(AgendaTest, TheWindowComesBackWhereItWasAndThePanelWorksIt) {
    // The helper is handed the way to open the agenda, so it can close the window and open it
    // again; it gives back the reopened view.
    CCalendarView* view =
        tx::tests::ReopenedWhereItWasLeft(*m_app->GetMainFrame(), [&] { return OpenAgenda(); });
    ASSERT_NE(view, nullptr);

    CXTPTaskPanel& panel = m_app->GetMainFrame()->GetTaskPanel();
    ASSERT_GE(panel.FindGroupByCmd(CCalendarView::kNewEvent), 0);
    // The panel's link has the same number as the view's own month command, and the window in
    // front is the one that must obey it.
    ASSERT_TRUE(panel.ClickLink(20510));
    // The window may get the command after the click returns, so pending events are handled before
    // the view is read.
    QApplication::processEvents();
    EXPECT_EQ(view->GetCalendarCtrl()->GetActiveViewType(), tx::ui::calendar::kMonthView);
}

// A subject typed over a span of the day view makes an appointment there; F2 types the selected
// appointment's subject again, Escape drops what was typed; without the right to change events
// no editor opens.
TEST_F(AgendaTest, SubjectsAreTypedInPlace) {
    namespace cal = tx::ui::calendar;
    cal::CalendarControl* control = OpenDayView(CCalendarView::kScale60 + 1);
    ASSERT_NE(control, nullptr);
    const QDate today = QDate::currentDate();
    control->ShowDay(today);
    // An hour and a half with no event in it: the typed subject must fill exactly this span.
    control->SetSelection(
        {true, QDateTime(today, QTime(14, 0)), QDateTime(today, QTime(15, 30)), false, 0});
    // The key pressed on the control opens the editor and is also its first letter: "R", then
    // "appel" typed in the editor, make "Rappel".
    QTest::keyClicks(control, "R");
    QLineEdit* editor = control->GetSubjectEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "appel");
    // Return stores the subject and closes the editor, so `editor` must not be used after this
    // line.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(control->IsEditingSubject());
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Rappel"});
    ASSERT_EQ(control->GetDayEvents(0, 0).size(), 1u);
    const cal::EventPtr made = control->GetDayEvents(0, 0).front();
    EXPECT_EQ(made->start, QDateTime(today, QTime(14, 0)));
    EXPECT_EQ(made->end, QDateTime(today, QTime(15, 30)));

    // Selects the day's one appointment, opens its subject with F2, replaces the text and ends
    // with the key given: Return keeps it, Escape drops it. The event is taken from the control at
    // each call, as a stored change may have replaced the object.
    const auto retype = [&](const char* text, Qt::Key end) {
        control->SelectEvent(control->GetDayEvents(0, 0).front());
        QTest::keyClick(control, Qt::Key_F2);
        QLineEdit* again = control->GetSubjectEditor();
        ASSERT_NE(again, nullptr);
        // True in both calls, because the first one ends with Escape and leaves the subject alone.
        EXPECT_EQ(again->text(), "Rappel");
        again->setText(text);
        QTest::keyClick(again, end);
    };
    retype("Rappel client", Qt::Key_Escape);
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Rappel"});
    retype("Rappel client", Qt::Key_Return);
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Rappel client"});

    CCalendarGlobals::SetLogins({[] { return true; }, [] { return std::vector<Chaine>{}; },
                                 [](const Chaine& code) { return code; },
                                 [](int) { return false; }});
    // Selected before F2 as in `retype`, so that the refused right is what keeps the editor
    // closed.
    control->SelectEvent(control->GetDayEvents(0, 0).front());
    QTest::keyClick(control, Qt::Key_F2);
    EXPECT_FALSE(control->IsEditingSubject());
    // With an event still selected, the key typed next might be meant for it; an empty span is
    // what this second check is about.
    control->ClearSelectedEvents();
    control->SetSelection(
        {true, QDateTime(today, QTime(16, 0)), QDateTime(today, QTime(17, 0)), false, 0});
    QTest::keyClicks(control, "X");
    EXPECT_FALSE(control->IsEditingSubject());
    // Neither the F2 nor the "X" has left anything in the table.
    EXPECT_EQ(StoredSubjects(), std::vector<std::string>{"Rappel client"});
}

// "Mise en page" (the agenda's toolbar) chooses the page's orientation and the hours printed,
// an end before the start showing the start; the print follows, and "Aperçu avant impression"
// from the program's menu shows it in a preview window.
TEST_F(AgendaTest, ThePageSetUpLaysOutThePrintAndThePreviewShowsIt) {
    using Setup = tx::crm::CCalendarPageSetupDlg;
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    // Kept to tell later whether the preview opened in another window than the agenda's.
    CWnd* agenda = m_app->GetMainFrame()->MDIGetActive();
    // As in the options pane, the selection made in code has to be followed by its notification.
    const auto choose = [](CWnd& dialog, UINT id, int item) {
        static_cast<CComboBox*>(dialog.GetDlgItem(int(id)))->SetCurSel(item);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(CBN_SELCHANGE)), 0);
    };
    ModalScript script;
    script.ExpectDialog(Setup::kTemplate, [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(Setup::kFrom), "08:00");
        EXPECT_EQ(dialog.GetDlgItemText(Setup::kTo), "18:00");
        Check(dialog, Setup::kPortrait);
        // Items are half hours from midnight: the start goes to 10:00, then the end to item 18,
        // 09:00. That lies before the start, so the start is pulled back to 09:00.
        choose(dialog, Setup::kFrom, 20);
        choose(dialog, Setup::kTo, 18);
        EXPECT_EQ(dialog.GetDlgItemText(Setup::kFrom), "09:00") << "no end before the start";
        // The end moves on to 12:00 while the start stays at 09:00, where the correction left it.
        choose(dialog, Setup::kTo, 24);
        return IDOK;
    });
    Run(CCalendarView::kPageSetup);
    EXPECT_EQ(script.Verify(), "");
    // OK hands the choices to the view, which keeps them for both the print and the preview.
    const tx::crm::CalendarPrintOptions& options = view->GetPrintOptions();
    EXPECT_FALSE(options.landscape);
    EXPECT_EQ(options.from, QTime(9, 0));
    EXPECT_EQ(options.to, QTime(12, 0));
    // The width that goes with the portrait page; the preview's page is compared with the same
    // number.
    EXPECT_EQ(tx::crm::CalendarPages(*view->GetCalendarCtrl(), options).Pages().at(0).width, 210);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(159));
    bool listed = false;
    // Looks one level down, in the items of each popup of the menu. An entry of the bar that opens
    // no popup gives null and is passed over.
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (CMenu* popup = menu.GetSubMenu(i))
            for (int j = 0; j < popup->GetMenuItemCount(); ++j)
                listed = listed || popup->GetMenuItemID(j) == int(CCalendarView::kPrintPreview);
    EXPECT_TRUE(listed);
    Run(CCalendarView::kPrintPreview);
    QApplication::processEvents();
    // The active window is no longer the agenda.
    EXPECT_NE(m_app->GetMainFrame()->MDIGetActive(), agenda)
        << "the preview opens in a window of its own";
    CDocTemplate* print = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Print);
    ASSERT_NE(print, nullptr);
    // One document in the print template: the preview that has just been opened.
    ASSERT_EQ(print->GetDocuments().size(), 1u);
    auto* shown = dynamic_cast<CPrintDoc*>(print->GetDocuments().front());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->GetPages(), nullptr);
    ASSERT_EQ(shown->GetPages()->Count(), 1);
    EXPECT_EQ(shown->GetPages()->Pages().at(0).width, 210) << "as the page set-up laid it out";
}

// A billing address of customer `code`: its number.
uint8_t AddBillingAddress(const char* code, const char* text) {
    // Stores the address and returns its number as read from the record after the insertion. A
    // failure is told by EXPECT, as ASSERT cannot be used in a function that returns a value.
    CAdresses addresses;
    addresses.InitBuffer();
    auto a = addresses.Rec();
    a.SetTypeTiers(0);
    a.SetCodeTiers(code);
    a.SetTypeAdresse(1);
    a.SetAdresse(text);
    EXPECT_GE(addresses.Insert(), 0);
    return addresses.Rec().NumAdresse();
}

// The party's list opens over the customers, or the suppliers once "Fournisseur" is chosen; a
// contact with an address of its own offers it; another address of the party may be chosen; the
// categories checked are kept with the event.
TEST_F(AgendaTest, TheEventDialogTakesThePartysAddressesAndTheCategories) {
    tx::test::AddLetterCustomer("CT02", "Garage Martin");
    // The number is kept for the contact set up below; the second address serves only as the other
    // choice.
    const uint8_t lyon = AddBillingAddress("CT02", "Atelier de Lyon");
    AddBillingAddress("CT02", "Depot de Vienne");
    // Anne comes first and is given no address, so the dialog brings her without a question; Bruno
    // is the one with an address.
    tx::test::AddMainContact("CT02", "Anne Martin", "", "");
    tx::test::AddMainContact("CT02", "Bruno Martin", "", "");
    // Bruno's own billing address is the one in Lyon.
    CContacts contacts;
    // Looks through the whole table, since the helper that adds a contact is not asked for its
    // position here.
    for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetNext())
        if (std::string(contacts.Rec().Interlocuteur()) == "Bruno Martin") {
            // The setter changes the table's current buffer, and Update writes that record back.
            contacts.Rec().SetNumAdresseFact(lyon);
            ASSERT_GE(contacts.Update(), 0);
        }
    CCalendarView* view = OpenAgenda();
    ASSERT_NE(view, nullptr);
    // Opens the party's list from the code field and looks at the table it browses, then cancels
    // so that the dialog's fields stay as they are. It has a script of its own, played while the
    // one for the event dialog is still running.
    const auto listOf = [](CWnd& dialog, uint32_t table) {
        ModalScript lists;
        lists.ExpectDialog(IDD_BROWSE, [table](CWnd& browse) {
            // Cast by reference: a window of another class throws instead of giving null.
            EXPECT_EQ(dynamic_cast<CBrowseDlg&>(browse).GetTableId(), table);
            return IDCANCEL;
        });
        dialog.SendMessage(tx::windows::kMsgOpenList, Dlg::kCode, 0);
        EXPECT_EQ(lists.Verify(), "");
    };
    NewEventInDialog(*view, QTime(9, 0), QTime(10, 0), [&](CWnd& dialog) {
        // Without a party there is no address to choose from; the field opens once the code is
        // known.
        EXPECT_FALSE(dialog.GetDlgItem(Dlg::kAddress)->IsWindowEnabled());
        // The list is that of the customers before anything is chosen, so "Client" is where the
        // dialog starts.
        listOf(dialog, tx::rec::Client::kTable);
        Check(dialog, Dlg::kSupplier);
        listOf(dialog, tx::rec::Fourn::kTable);
        Check(dialog, Dlg::kCustomer);
        Type(dialog, Dlg::kSubject, "Revision");
        Type(dialog, Dlg::kCode, "CT02");
        EXPECT_TRUE(dialog.GetDlgItem(Dlg::kAddress)->IsWindowEnabled());
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kContact), "Anne Martin");
        auto* contact = dynamic_cast<GEditCombo*>(dialog.GetDlgItem(Dlg::kContact));
        ASSERT_NE(contact, nullptr);
        // Choosing a contact who has a billing address brings up a question, and Yes takes that
        // address. The script must exist before SetData, which raises the question.
        ModalScript question;
        question.ExpectMessageBox(IDYES, "Facturation");
        contact->SetWindowText("Bruno");
        contact->SetData(contact->SearchText());
        EXPECT_EQ(question.Verify(), "");
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kAddress), "Atelier de Lyon");
        auto* address = dynamic_cast<GEditCombo*>(dialog.GetDlgItem(Dlg::kAddress));
        ASSERT_NE(address, nullptr);
        // Chosen after the contact, so it replaces the address the question had just brought; the
        // record must hold this later choice.
        address->SetWindowText("Depot");
        address->SetData(address->SearchText());
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kAddress), "Depot de Vienne");
        auto* categories =
            dynamic_cast<tx::crm::CCalendarCategoryCombo*>(dialog.GetDlgItem(Dlg::kCategories));
        ASSERT_NE(categories, nullptr);
        // Toggling twice takes a category out again: 0, 4, 0, 1 leaves the entries 4 and 1.
        categories->Toggle(0);
        categories->Toggle(4);
        categories->Toggle(0);
        categories->Toggle(1);
    });
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(events.Rec().BlocAdresse()), "Depot de Vienne");
    // Entries count from 0 and the record from 1, so 1 and 4 are kept as 2 and 5, in the list's
    // order and not in the order of the clicks. The next place holds 0, for no category.
    EXPECT_EQ(events.Rec().Categories(0), 2);
    EXPECT_EQ(events.Rec().Categories(1), 5);
    EXPECT_EQ(events.Rec().Categories(2), 0);
}

} // namespace
