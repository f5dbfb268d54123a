// The two texts that tell an event everywhere in the agenda: its title (the subject, else the
// name of its customer or supplier, else "(pas de sujet)") and its details (the notes, then
// the party, its contact and their telephone numbers).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/calendar/CalendarEvent.h"

namespace tx::crm {

Chaine GetCalendarEventTitle(const tx::ui::calendar::Event& event);
Chaine GetCalendarEventDetails(const tx::ui::calendar::Event& event);

} // namespace tx::crm
