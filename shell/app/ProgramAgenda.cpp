/*
 * Connects the calendar to the application: its document template, the login functions it queries
 * and the making of an appointment from a customers or suppliers list. One opener serves both
 * lists, its flag choosing which event call receives the record.
 */
#include "shell/app/ProgramAgenda.h"

#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarView.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "lists/program/ListTables.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/TarlenApp.h"
#include "shell/users/UserLogin.h"

namespace tx::shell {

namespace {

constexpr int16_t kAppointmentKind = 2; // tasks and appointments

// A new event about the record at `pos` of a customers (or suppliers) list.
CBrowseView::CardOpener AppointmentOpener(bool supplier) {
    // The flag is captured by value because the returned function outlives this call.
    return [supplier](EDataTable& table, int32_t pos) {
        auto resources = tx::crm::CCalendarGlobals::GetCalendarResources(false);
        tx::crm::CCalendarDataProvider* agenda = resources->GetAgendaDataProvider();
        // RePos has to succeed before GetBuffer is used, since the event is made from the table's
        // current record.
        if (agenda == nullptr || table.RePos(pos) < 0)
            return;
        if (supplier)
            agenda->NewEventForSupplier(table.GetBuffer(), nullptr, kAppointmentKind);
        else
            agenda->NewEventForCustomer(table.GetBuffer(), nullptr, kAppointmentKind);
    };
}

} // namespace

void InstallProgramAgenda(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Calendar, tx::crm::NewCalendarTemplate());
    // The calendar receives functions, not values, so the login state, users and rights are looked
    // up when it asks.
    tx::crm::CCalendarGlobals::SetLogins(
        {[] { return EUserLogin::Instance().IsLoginActive(); },
         [] { return EUserLogin::Instance().GetUsers(); }, [](const Chaine& code) { return code; },
         [](int right) { return EUserLogin::Instance().HasCommandRight(unsigned(right)); }});
    RegisterListAppointment(tx::rec::Client::kTable, AppointmentOpener(false));
    RegisterListAppointment(tx::rec::Fourn::kTable, AppointmentOpener(true));
}

} // namespace tx::shell
