// The agenda's print: the view shown (its days, columns and appointments) on one landscape
// page under the agenda's title and the period it covers.
#pragma once

#include "platform/report/ReportPages.h"
#include "platform/ui/calendar/CalendarControl.h"

#include <QString>

namespace tx::crm {

// "<title> - <first day>" for one day, "<title> - <first day> - <last day>" for several.
QString CalendarPrintTitle(const tx::ui::calendar::CalendarControl& control);
tx::report::ReportPages CalendarPages(const tx::ui::calendar::CalendarControl& control);

} // namespace tx::crm
