// The user's rights over an agenda event, and its deletion from the agenda window with the
// user's answer.
#pragma once

#include "platform/ui/calendar/CalendarEvent.h"

class CWnd;

namespace tx::crm {

// Whether the user may change `event`: the agenda's own events follow the rights to change
// events and other users' events; those of another store are never held back.
bool MayChangeCalendarEvent(const tx::ui::calendar::Event& event);

// Deletes `event` from its store when the user may change it and agrees: an ordinary event
// after the question naming it (No keeps it); an occurrence of a series, that occurrence alone
// (Yes) or the whole series (No), Cancel keeping both. False when nothing was deleted.
bool AskAndDeleteCalendarEvent(CWnd* parent, const tx::ui::calendar::EventPtr& event);

} // namespace tx::crm
