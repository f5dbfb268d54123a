// The deletion of an agenda event from the agenda window, with the user's rights and answer.
#pragma once

#include "platform/ui/calendar/CalendarEvent.h"

class CWnd;

namespace tx::crm {

// Deletes `event` from its store when the user may change it and agrees: an ordinary event
// after the question naming it (No keeps it); an occurrence of a series, that occurrence alone
// (Yes) or the whole series (No), Cancel keeping both. False when nothing was deleted.
bool AskAndDeleteCalendarEvent(CWnd* parent, const tx::ui::calendar::EventPtr& event);

} // namespace tx::crm
