#include "shell/app/InstallAgenda.h"

#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarView.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/DossierApp.h"
#include "lists/program/ListTables.h"
#include "platform/ui/Document.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/TarlenApp.h"
#include "tables/parties/PartyKeys.h"
#include "users/UserLogin.h"
#include "windows/AppointmentRequest.h"

namespace tx::shell {

namespace {

constexpr int16_t kAppointmentKind = 2; // tasks and appointments

// The agenda window, opened or brought to the front; its view, null when it did not open.
tx::crm::CCalendarView* ShowAgenda(CTarlenApp& app) {
    CDocTemplate* agenda = app.GetDocTemplate(DocTemplateSlot::Calendar);
    if (agenda == nullptr)
        return nullptr;
    agenda->OpenDocumentFile(nullptr);
    for (CDocument* document : agenda->GetDocuments())
        for (CView* view : document->GetViews())
            if (auto* calendar = dynamic_cast<tx::crm::CCalendarView*>(view))
                return calendar;
    return nullptr;
}

// A new event in the agenda about the customer (or supplier) record at `pos` of its list.
CBrowseView::CardOpener PartyAppointment(CTarlenApp& app, uint8_t kind) {
    return [&app, kind](EDataTable& table, int32_t pos) {
        if (table.RePos(pos) < 0)
            return;
        if (tx::crm::CCalendarView* view = ShowAgenda(app))
            view->NewEventForParty(kind, table.GetBuffer(), nullptr, kAppointmentKind);
    };
}

// A new event about the party of the contact at `pos`, with that contact: the supplier of its
// code for a contact of any kind but a customer's.
CBrowseView::CardOpener ContactAppointment(CTarlenApp& app) {
    return [&app](EDataTable& contacts, int32_t pos) {
        if (contacts.RePos(pos) < 0)
            return;
        const tx::rec::Contacts contact(contacts.GetBuffer());
        const uint8_t kind = contact.TypeTiers() != tx::parties::kClient ? tx::parties::kFourn
                                                                         : tx::parties::kClient;
        std::unique_ptr<EDataTable> parties =
            DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(kind)));
        const auto key = tx::parties::CodeKey(contact.CodeTiers());
        if (!parties || parties->GetEqual(0, key.data(), int(key.size())) < 0)
            return;
        if (tx::crm::CCalendarView* view = ShowAgenda(app))
            view->NewEventForParty(kind, parties->GetBuffer(), contacts.GetBuffer(),
                                   kAppointmentKind);
    };
}

} // namespace

void InstallAgenda(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Calendar, tx::crm::NewCalendarTemplate());
    tx::crm::CCalendarGlobals::SetLogins(
        {[] { return EUserLogin::Instance().IsLoginActive(); },
         [] { return EUserLogin::Instance().GetUsers(); }, [](const Chaine& code) { return code; },
         [](int right) { return EUserLogin::Instance().HasCommandRight(unsigned(right)); }});
    RegisterListAppointment(tx::rec::Client::kTable, PartyAppointment(app, tx::parties::kClient));
    RegisterListAppointment(tx::rec::Fourn::kTable, PartyAppointment(app, tx::parties::kFourn));
    RegisterListAppointment(tx::rec::Contacts::kTable, ContactAppointment(app));
    tx::windows::SetAppointmentService(
        [&app](uint8_t kind, const unsigned char* party, const unsigned char* contact) {
            if (tx::crm::CCalendarView* view = ShowAgenda(app))
                view->NewEventForParty(kind, party, contact, kAppointmentKind);
        });
}

} // namespace tx::shell
