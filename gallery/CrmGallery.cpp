// The customer relations windows of the gallery: the action history of a customer with a
// call, a note and two e-mails, over a throw-away dossier, on its "Tous" tab; the agenda with
// this week's appointments in its day, work-week and month views.
#include "crm/HistoriqueActions.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarView.h"
#include "dictionary/rec/Client.h"
#include "gallery/GalleryFrame.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QSize>

namespace {

// Adds one customer and four actions joined to it by the code "C0001", which must be the same in
// both places.
void AddCrmRecords() {
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("C0001");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Marchand");
    customers.Rec().SetHistoriserPieces(1);
    customers.Insert();
    // One row each for the call, the note and the two e-mails, in that order, with four different
    // priorities.
    const struct {
        uint16_t type;
        const char* objet;
        uint16_t priorite;
    } actions[] = {{1, "Rappeler pour le devis", 1},
                   {3, "Livraison le mardi matin", 0},
                   {4, "Envoi du catalogue", 2},
                   {5, "Demande de tarifs", 3}};
    // The agenda of the calls is not needed for a picture.
    CHistAction history;
    // Set before the first Insert; it holds for the whole loop because the same object adds all
    // the actions.
    history.SetSynchroAgenda(false);
    for (const auto& action : actions) {
        history.InitBuffer();
        history.Rec().SetCodeClient("C0001");
        // The number is asked for once the customer code is in the buffer, and both come after
        // InitBuffer, which would clear them.
        history.SetNextNum();
        history.Rec().SetTypeAction(action.type);
        history.Rec().SetObjet(action.objet);
        history.Rec().SetPriorite(action.priorite);
        history.Insert();
    }
}

// A few appointments on each working day of this week, and two today.
void AddAgendaEvents() {
    auto resources = tx::crm::CCalendarGlobals::GetCalendarResources(false);
    tx::crm::CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    // Without a data provider no appointment is added; the agenda pictures are taken all the same.
    if (store == nullptr)
        return;
    const QDate today = QDate::currentDate();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. A Wednesday gives 1 - 3 = -2 days; a
    // Sunday gives -6, the Monday before it.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // On a working day today has three entries, its own two and the one of the week; on a Monday
    // 8:30-9:30 and 9:00-10:30 overlap. After a \x escape the next letter must not be a hex digit,
    // or it would be read as part of the code.
    const struct {
        QDate day;
        QTime from, to;
        const char* subject;
    } events[] = {
        {today, {9, 0}, {10, 30}, "Visite Boulangerie Marchand"},
        {today, {14, 0}, {15, 0}, "Appel du transporteur"},
        {monday, {8, 30}, {9, 30}, "R\xE9union commerciale"},
        {monday.addDays(1), {11, 0}, {12, 0}, "Devis cuisine Lefort"},
        {monday.addDays(2), {15, 30}, {17, 0}, "Inventaire du d\xE9p\xF4t"},
        {monday.addDays(3), {10, 0}, {11, 0}, "Rendez-vous banque"},
        {monday.addDays(4), {16, 0}, {17, 30}, "Livraison Martin"},
    };
    for (const auto& e : events) {
        auto event = store->CreateNewEvent();
        event->subject = e.subject;
        event->start = QDateTime(e.day, e.from);
        event->end = QDateTime(e.day, e.to);
        store->AddEvent(event);
    }
}

} // namespace

void CrmWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddCrmRecords();
    GalleryMasterFiles frame;
    GDataTable customers{int(tx::rec::Client::kTable)};
    frame.SaveView(save, tx::rec::Client::kTable, RUNTIME_CLASS(CHistoriqueActions),
                   customers.GetFirst(), "crm-action-history", QSize(1000, 620));

    // The appointments are stored before the first agenda window opens.
    AddAgendaEvents();
    CMultiDocTemplate* agenda = tx::crm::NewCalendarTemplate();
    AfxGetApp()->AddDocTemplate(agenda);
    const struct {
        UINT command;
        const char* name;
    } views[] = {
        {20508, "crm-agenda-day"}, {20509, "crm-agenda-work-week"}, {20510, "crm-agenda-month"}};
    for (const auto& view : views) {
        // Each round opens a new window and leaves the earlier ones open, so the active child is
        // the one just made.
        agenda->OpenDocumentFile(nullptr);
        QApplication::processEvents();
        // The cast is unchecked: the main window must be an MDI frame at this point.
        auto* main = static_cast<CMDIFrameWnd*>(AfxGetApp()->m_pMainWnd);
        if (CMDIChildWnd* child = main->MDIGetActive())
            if (CView* calendar = child->GetActiveView())
                calendar->SendMessage(WM_COMMAND, view.command);
        frame.SaveFrame(save, view.name, QSize(1000, 620));
    }
    // Done after the last picture, while the dossier is still open.
    tx::crm::CCalendarGlobals::ReleaseCalendarResources();
}
