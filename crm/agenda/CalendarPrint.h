// The agenda's print: the view shown (its days, columns and appointments) on one page under the
// agenda's title and the period it covers. The page set-up chooses the page's orientation and
// the hours of the day the day and work-week views print (the working day to start with).
#pragma once

#include "platform/report/ReportPages.h"
#include "platform/ui/calendar/CalendarControl.h"

#include <QString>
#include <QTime>

namespace tx::crm {

// "<title> - <first day>" for one day, "<title> - <first day> - <last day>" for several.
QString CalendarPrintTitle(const tx::ui::calendar::CalendarControl& control);

struct CalendarPrintOptions {
    bool landscape = true;
    QTime from{8, 0}, to{18, 0};
};

tx::report::ReportPages CalendarPages(const tx::ui::calendar::CalendarControl& control,
                                      const CalendarPrintOptions& options = {});

} // namespace tx::crm
