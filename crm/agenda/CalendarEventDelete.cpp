// The rights over an agenda event; its deletion: question, and the occurrence or its series.
#include "crm/agenda/CalendarEventDelete.h"

#include "core/AppServices.h"
#include "core/Chaine.h"
#include "core/ResourceText.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarGlobals.h"
#include "resources/StringIds.h"

namespace tx::crm {

namespace {

namespace cal = tx::ui::calendar;

Chaine Question(uint32_t text, const cal::Event& event) {
    return Chaine().FormatRes(text, event.subject.c_str());
}

} // namespace

// The cast gives null both for an event with no provider and for one from another kind of store,
// so the rights in CCalendarGlobals are consulted only when a CCalendarDataProvider holds the
// event.
bool MayChangeCalendarEvent(const cal::Event& event) {
    return dynamic_cast<CCalendarDataProvider*>(event.GetDataProvider()) == nullptr ||
           CCalendarGlobals::CanChangeEventOf(event.scheduleId);
}

bool AskAndDeleteCalendarEvent(CWnd* parent, const cal::EventPtr& event) {
    namespace ids = tx::res::ids;
    // The provider is tested here because MayChangeCalendarEvent answers true for an event without
    // one, and the next line dereferences it.
    if (!event || event->GetDataProvider() == nullptr || !MayChangeCalendarEvent(*event))
        return false;
    cal::CalendarData& data = *event->GetDataProvider();
    // The && order matters: DeleteEvent runs only after a Yes, and its own result is what the
    // caller gets.
    if (event->recurrenceState != cal::kOccurrence && event->recurrenceState != cal::kException)
        return TaskMessageBox(parent, Question(ids::kAgendaSupprimerEvenement, *event),
                              kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                              0) == kResultYes &&
               data.DeleteEvent(event);
    const Chaine series = tx::core::ResourceText(ids::kAgendaSupprimerLaSerie);
    switch (TaskMessageBox(parent, Question(ids::kAgendaSupprimerOccurrence, *event),
                           kTaskYes | kTaskNo | kTaskCancel, &series, TaskIcon::Information, 0)) {
    case kResultYes:
        return data.DeleteEvent(event);
    case kResultNo: {
        // The occurrence carries only its pattern's number, so the series is deleted through its
        // master event. When no master is found, nothing is deleted and the result is false.
        const cal::EventPtr master = data.GetMasterEvent(event->patternId);
        return master && data.DeleteEvent(master);
    }
    default:
        return false;
    }
}

} // namespace tx::crm
