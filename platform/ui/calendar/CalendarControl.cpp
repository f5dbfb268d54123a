// The calendar control's views: layout, drawing, hit tests and the owner's notifications.
#include "platform/ui/calendar/CalendarControl.h"

#include "core/Loc.h"
#include "platform/ui/Text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <tuple>

namespace tx::ui::calendar {

namespace {

// Pixel sizes at the top and left of the grid. The month view keeps the header but sets its left
// offset to 0, as it has no hour column.
constexpr int kHeaderHeight = 20;
constexpr int kGutterWidth = 48;
// How close to an event's lower edge a press stretches it rather than moves it.
constexpr int kResizeMargin = 5;

// 1 Sunday ... 7 Saturday, the numbering of the week settings.
int WeekDayNumber(const QDate& day) {
    // Qt counts Monday 1 to Sunday 7. Sunday gives 7 % 7 + 1 = 1, Monday 1 % 7 + 1 = 2, Saturday 6
    // % 7 + 1 = 7.
    return day.dayOfWeek() % 7 + 1;
}

// Goes back 0 to 6 days to the nearest `firstDay`. The + 7 keeps the remainder from going
// negative: with Monday (2) first, a Sunday gives (1 - 2 + 7) % 7 = 6 days back, a Wednesday (4 -
// 2 + 7) % 7 = 2.
QDate StartOfWeek(const QDate& day, int firstDay) {
    return day.addDays(-((WeekDayNumber(day) - firstDay + 7) % 7));
}

// What GetDayEvents answers for a day or resource outside the table. It lives as long as the
// program, so the returned reference stays valid.
const Events kNoEvents;

// The in-place subject editor: Enter keeps what was typed, Escape drops it, leaving it keeps it.
class SubjectEditor : public QLineEdit {
public:
    // `end` is called from inside the editor's own event handlers, so it must not delete the
    // editor directly; EndEditSubject uses deleteLater for that reason.
    SubjectEditor(QWidget* parent, std::function<void(bool keep)> end)
        : QLineEdit(parent), m_end(std::move(end)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_end(true);
        else if (event->key() == Qt::Key_Escape)
            m_end(false);
        else
            QLineEdit::keyPressEvent(event);
    }
    // Hiding the editor after Enter or Escape also takes its focus away, so `m_end(true)` can
    // follow an `m_end(false)`. EndEditSubject ignores the second call because it has already
    // cleared m_editor; without that, Escape would save the text.
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        m_end(true);
    }

private:
    std::function<void(bool keep)> m_end;
};

// The longest subject the stores keep.
constexpr int kSubjectLength = 255;

int MinuteOfDay(const QTime& time) {
    return time.hour() * 60 + time.minute();
}

} // namespace

// The grid for one size and one range of hours, worked out anew by Layout for each paint, hit test
// or editor placement. In time views a column is day * ColumnCount() + resource, in the month view
// a cell is week * 7 + weekday; painting and hit tests must use the same numbering.
struct CalendarControl::Geometry {
    int columns = 1; // time views: shown days x resources; month: 7
    int rows = 1;    // time views: slots; month: weeks
    double columnWidth = 1, rowHeight = 1;
    int left = kGutterWidth, top = kHeaderHeight;
    int width = 1, height = 1;
    int firstMinute = 0, lastMinute = 0; // of the day, as the time views show it
};

// The days are computed here, before any Populate, because hit tests and painting index m_days and
// need at least one day in it. Events come only with the first Populate.
CalendarControl::CalendarControl(QWidget* parent)
    : QWidget(parent), m_current(QDate::currentDate()) {
    setFocusPolicy(Qt::StrongFocus);
    ComputeDays();
}

CalendarControl::~CalendarControl() = default;

// Only swaps the list: m_events keeps what it held until the next Populate.
void CalendarControl::SetResources(std::shared_ptr<Resources> resources) {
    m_resources = std::move(resources);
    m_selectedEvents.clear();
}

// Fills m_days from m_current. The month view starts at the week that holds the 1st, so it can
// begin in the previous month: for a 1st on a Wednesday and weeks starting on Monday, the first
// cell is two days earlier.
void CalendarControl::ComputeDays() {
    m_days.clear();
    if (m_viewType == kDayView) {
        m_days.push_back(m_current);
    } else if (m_viewType == kMonthView) {
        const QDate first = StartOfWeek(QDate(m_current.year(), m_current.month(), 1), m_firstDay);
        for (int i = 0; i < 7 * m_monthWeeks; ++i)
            m_days.push_back(first.addDays(i));
    } else {
        const QDate first = StartOfWeek(m_current, m_firstDay);
        // Bit 0 of the mask is Sunday, bit 6 Saturday, so 62 (2 + 4 + 8 + 16 + 32) shows Monday to
        // Friday. The days come out in the order of the week as m_firstDay sets it.
        for (int i = 0; i < 7; ++i)
            if (m_workWeekMask & (1 << (WeekDayNumber(first.addDays(i)) - 1)))
                m_days.push_back(first.addDays(i));
    }
}

// At least 1 even without resources, since the column arithmetic divides by it.
int CalendarControl::ColumnCount() const {
    return m_resources && m_resources->GetCount() > 0 ? int(m_resources->GetCount()) : 1;
}

// Rebuilds everything derived from the date, the view and the resources. All event changes made
// through the control end here, and so do view and date switches. References got from GetDayEvents
// do not survive it, and the event selection is dropped because the events are fetched anew.
void CalendarControl::Populate() {
    // A call that arrives while the events are being fetched returns at once, so the table is not
    // replaced in the middle of the loop that fills it.
    if (m_populating)
        return;
    m_populating = true;
    ComputeDays();
    // m_events[d][r] runs parallel to m_days[d], so the days must be computed first. Without
    // resources each day still gets one empty column.
    m_events.assign(m_days.size(), std::vector<Events>(size_t(ColumnCount())));
    if (m_resources)
        for (size_t d = 0; d < m_days.size(); ++d)
            for (size_t r = 0; r < m_resources->GetCount(); ++r)
                m_events[d][r] = m_resources->All()[r]->RetrieveDayEvents(m_days[d]);
    // Must come after the events are in: the shown hours stretch to hold them.
    ComputeShownHours();
    m_selectedEvents.clear();
    update();
    m_populating = false;
}

// The reference is good until the next Populate. Bad indexes give an empty list, so callers can
// loop over the result without checking, also when the view has changed but the table has not.
const Events& CalendarControl::GetDayEvents(int day, int resource) const {
    if (day < 0 || size_t(day) >= m_events.size() || resource < 0 ||
        size_t(resource) >= m_events[size_t(day)].size())
        return kNoEvents;
    return m_events[size_t(day)][size_t(resource)];
}

// Any value other than the day and month views falls back to the work week.
void CalendarControl::SwitchActiveView(int type) {
    m_viewType = type == kDayView || type == kMonthView ? type : kWorkWeekView;
    Populate();
}

// An invalid date keeps the current day but still reloads the events.
void CalendarControl::ShowDay(const QDate& day) {
    if (day.isValid())
        m_current = day;
    Populate();
}

// The scale is a divisor in Layout and EventBox, so it must never be 0. The events are not fetched
// again, as the scale changes only how they are laid out.
void CalendarControl::SetScaleMinutes(int minutes) {
    m_scale = std::clamp(minutes, 1, 60);
    update();
}

// Each end is taken on its own: an invalid time leaves that end as it was.
void CalendarControl::SetWorkDayTimes(const QTime& start, const QTime& end) {
    if (start.isValid())
        m_workStart = start;
    if (end.isValid())
        m_workEnd = end;
    ComputeShownHours();
    update();
}

void CalendarControl::ComputeShownHours() {
    std::tie(m_firstMinute, m_lastMinute) =
        HoursAround(MinuteOfDay(m_workStart), MinuteOfDay(m_workEnd));
}

// Widens a range of minutes of the day to whole hours around the timed events of the shown days.
// With 480 to 1080 (08:00 to 18:00) and an event from 07:20 to 18:10, first becomes 440 / 60 * 60
// = 420 and last (1090 + 59) / 60 * 60 = 1140, that is 07:00 to 19:00. It changes no member, so
// Render can ask for other hours than those on screen.
std::pair<int, int> CalendarControl::HoursAround(int first, int last) const {
    last = std::max(first + 60, last);
    for (size_t d = 0; d < m_events.size() && d < m_days.size(); ++d)
        for (const Events& column : m_events[d])
            for (const EventPtr& e : column) {
                // An all-day event would stretch the range to the full 24 hours.
                if (e->allDay)
                    continue;
                const QDateTime dayStart(m_days[d], QTime(0, 0));
                // An event that began the day before or ends the day after counts only for its
                // part of this day: the minutes are held between 0 and 1440.
                const int from = int(std::clamp<qint64>(dayStart.secsTo(e->start) / 60, 0, 1440));
                const int to = int(std::clamp<qint64>(dayStart.secsTo(e->end) / 60, 0, 1440));
                // Whole hours around the appointment.
                first = std::min(first, from / 60 * 60);
                last = std::max(last, std::min(1440, (to + 59) / 60 * 60));
            }
    return {first, last};
}

// The moment at the top edge of the grid on `day`; rows and boxes are measured from it.
QDateTime CalendarControl::ShownStart(const Geometry& g, const QDate& day) {
    return QDateTime(day, QTime(0, 0)).addSecs(60LL * g.firstMinute);
}

// Stored only; the shown days follow at the next Populate. Bits above the seventh are ignored. At
// least one day must remain, since the time views index m_days without asking whether it is empty.
void CalendarControl::SetWorkWeekMask(int mask) {
    // A week without working day shows Sunday alone.
    m_workWeekMask = (mask & 127) != 0 ? mask & 127 : 1;
}

// Numbered 1 Sunday to 7 Saturday; anything else means Monday (2). It takes effect at the next
// Populate.
void CalendarControl::SetFirstDayOfWeek(int day) {
    m_firstDay = day >= 1 && day <= 7 ? day : 2;
}

void CalendarControl::SetCompressWeekend(bool on) {
    m_compressWeekend = on;
}

// Layout uses the new count at once, but m_days grows or shrinks only at the next Populate.
// HitTestAt therefore checks a month cell against m_days.
void CalendarControl::SetMonthWeeks(int weeks) {
    m_monthWeeks = std::clamp(weeks, 1, 6);
}

void CalendarControl::SetSelection(const Selection& selection) {
    m_selection = selection;
    update();
}

// Replaces the event selection with this one event. The selected time span, m_selection, is
// separate and stays.
void CalendarControl::SelectEvent(const EventPtr& event) {
    m_selectedEvents.assign(1, event);
    update();
}

void CalendarControl::ClearSelectedEvents() {
    m_selectedEvents.clear();
    update();
}

// Null for a resource out of range; StartNewEventInPlace and DropEvent take that as a refusal.
DataPtr CalendarControl::GetResourceProvider(int resource) const {
    if (!m_resources || resource < 0 || size_t(resource) >= m_resources->GetCount())
        return nullptr;
    return m_resources->All()[size_t(resource)]->GetDataProvider();
}

// The resource's first schedule, or 0 when it has none or does not exist. Callers read 0 as "leave
// the event's schedule alone".
uint32_t CalendarControl::GetResourceSchedule(int resource) const {
    if (!m_resources || resource < 0 || size_t(resource) >= m_resources->GetCount())
        return 0;
    const std::vector<uint32_t>& schedules = m_resources->All()[size_t(resource)]->GetSchedules();
    return schedules.empty() ? 0 : schedules.front();
}

// The owner's `eventText` hook decides the drawn text when it is set. The in-place editor does not
// use it: it edits the plain subject.
std::string CalendarControl::TextOf(const Event& event) const {
    return eventText ? eventText(event) : event.subject;
}

CalendarControl::Geometry CalendarControl::Layout(const QSize& size) const {
    return Layout(size, m_firstMinute, m_lastMinute);
}

// Takes size and hours as arguments so that Render can draw on a surface other than the widget.
// Five days with two resources make 10 columns; 08:00 to 18:00 at a scale of 30 makes 600 / 30 =
// 20 rows, which at a height of 420 are (420 - 20) / 20 = 20 pixels each.
CalendarControl::Geometry CalendarControl::Layout(const QSize& size, int firstMinute,
                                                  int lastMinute) const {
    Geometry g;
    g.width = size.width();
    g.height = size.height();
    g.firstMinute = firstMinute;
    g.lastMinute = lastMinute;
    if (m_viewType == kMonthView) {
        g.left = 0;
        g.columns = 7;
        g.rows = m_monthWeeks;
    } else {
        g.columns = std::max<int>(1, int(m_days.size()) * ColumnCount());
        const int minutes = g.lastMinute - g.firstMinute;
        g.rows = std::max(1, minutes / m_scale);
    }
    // Cells are at least one pixel wide and high, so that a tiny or still unsized widget does not
    // lead HitTestAt to divide by zero.
    g.columnWidth = std::max(1.0, double(g.width - g.left) / g.columns);
    g.rowHeight = std::max(1.0, double(g.height - g.top) / g.rows);
    return g;
}

// Finds the cell under a point, then the event in it. Callers must look at `valid` first: on the
// header, the hour column or outside the grid it stays false and the other fields mean nothing.
HitTest CalendarControl::HitTestAt(const QPoint& point) const {
    HitTest hit;
    const Geometry g = Layout(size());
    const int column = int((point.x() - g.left) / g.columnWidth);
    const int row = int((point.y() - g.top) / g.rowHeight);
    // Compares the point itself with the edges, since a small negative offset is cut to column or
    // row 0 by the conversion to int.
    if (point.x() < g.left || point.y() < g.top || column >= g.columns || row >= g.rows)
        return hit;
    if (m_viewType == kMonthView) {
        hit.day = row * 7 + column;
        hit.resource = 0;
        if (size_t(hit.day) >= m_days.size())
            return hit;
        hit.time = QDateTime(m_days[size_t(hit.day)], QTime(0, 0));
        hit.allDay = true;
    } else {
        // The reverse of day * ColumnCount() + resource: with two resources, column 7 is day 3,
        // resource 1. Row 3 at a scale of 30 in a grid starting at 08:00 is 09:30.
        hit.day = column / ColumnCount();
        hit.resource = column % ColumnCount();
        hit.time = ShownStart(g, m_days[size_t(hit.day)]).addSecs(60LL * m_scale * row);
    }
    hit.valid = true;
    const QDateTime slotEnd = hit.allDay ? hit.time.addDays(1) : hit.time.addSecs(60 * m_scale);
    // The first event that overlaps the slot wins. Its end is exclusive, so one that ends at 09:30
    // is not found in the 09:30 slot. The test for an equal start catches an event of no length
    // lying exactly on the slot's start. The match goes by slot, not by the drawn box.
    for (const EventPtr& e : GetDayEvents(hit.day, hit.resource))
        if (e->start < slotEnd && (e->end > hit.time || e->start == hit.time)) {
            hit.event = e;
            break;
        }
    return hit;
}

bool CalendarControl::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const HitTest hit = HitTestAt(help->pos());
    if (hit.event && eventToolTip)
        QToolTip::showText(help->globalPos(), FromCp1252(eventToolTip(*hit.event).c_str()), this);
    else
        QToolTip::hideText();
    return true;
}

// The drag outline is drawn here and not in Render, so a picture made through Render alone does
// not contain it.
void CalendarControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, size());
    PaintDrag(painter, Layout(size()));
}

// When both times are valid they replace the working hours as the base range, still widened around
// the events. Otherwise the hours on screen are used. Neither case alters the control's state.
void CalendarControl::Render(QPainter& painter, const QSize& size, const QTime& from,
                             const QTime& to) const {
    painter.fillRect(QRect(QPoint(0, 0), size), palette().base());
    const auto [first, last] = from.isValid() && to.isValid()
                                   ? HoursAround(MinuteOfDay(from), MinuteOfDay(to))
                                   : std::pair(m_firstMinute, m_lastMinute);
    const Geometry g = Layout(size, first, last);
    if (m_viewType == kMonthView)
        PaintMonthView(painter, g);
    else
        PaintTimeView(painter, g);
}

// The box of an event in a time view, in pixels. What lies before the first shown hour is cut off,
// and the box is at least one slot high so that a short event stays readable. At a scale of 30 and
// rows of 20 pixels in a grid from 08:00, an event from 09:00 to 09:10 runs from 60 to 90 minutes:
// top 20 + 40 = 60, height 20.
QRectF CalendarControl::EventBox(const Geometry& g, int column, const QDate& day,
                                 const Event& e) const {
    const QDateTime dayStart = ShownStart(g, day);
    const double from = std::max<qint64>(0, dayStart.secsTo(e.start)) / 60.0;
    const double to = std::max(from + m_scale, dayStart.secsTo(e.end) / 60.0);
    return QRectF(g.left + column * g.columnWidth + 2, g.top + from / m_scale * g.rowHeight,
                  g.columnWidth - 4, (to - from) / m_scale * g.rowHeight);
}

// The outline of where the dragged event would go.
void CalendarControl::PaintDrag(QPainter& painter, const Geometry& g) {
    if (!m_drag.started || (m_drag.kind != Drag::kMove && m_drag.kind != Drag::kResize))
        return;
    painter.setPen(QPen(palette().highlight().color(), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // A move is outlined where the pointer is; a resize stays in the column where it began, since
    // only the end changes.
    const HitTest& at = m_drag.kind == Drag::kMove ? m_drag.to : m_drag.from;
    if (m_viewType == kMonthView) {
        painter.drawRect(QRectF(g.left + at.day % 7 * g.columnWidth,
                                g.top + at.day / 7 * g.rowHeight, g.columnWidth, g.rowHeight));
        return;
    }
    // A stand-alone event that only carries the two times to EventBox; it belongs to no store.
    Event shadow(nullptr, 0);
    std::tie(shadow.start, shadow.end) = DragTarget(m_drag);
    painter.drawRect(
        EventBox(g, at.day * ColumnCount() + at.resource, m_days[size_t(at.day)], shadow));
}

void CalendarControl::PaintTimeView(QPainter& painter, const Geometry& g) const {
    // One pass more than there are rows, to draw the closing line. That last pass must not shade
    // or label: at 24:00 the QTime has wrapped round to 00:00.
    for (int row = 0; row <= g.rows; ++row) {
        const int y = g.top + int(row * g.rowHeight);
        const QTime time = QTime(0, 0).addSecs(60 * (g.firstMinute + m_scale * row));
        // The hours outside the working day are shaded.
        if (row < g.rows && (time < m_workStart || time >= m_workEnd))
            painter.fillRect(QRectF(g.left, y, g.width - g.left, g.rowHeight),
                             palette().alternateBase());
        painter.setPen(palette().mid().color());
        painter.drawLine(g.left, y, g.width, y);
        if (row < g.rows)
            painter.drawText(QRect(0, y, g.left - 4, int(g.rowHeight)),
                             Qt::AlignRight | Qt::AlignTop, time.toString("HH:mm"));
    }
    const int columns = ColumnCount();
    for (size_t d = 0; d < m_days.size(); ++d)
        for (int r = 0; r < columns; ++r) {
            const int column = int(d) * columns + r;
            const int x = g.left + int(column * g.columnWidth);
            painter.setPen(palette().mid().color());
            painter.drawLine(x, 0, x, g.height);
            QString header = DayHeading(int(d));
            if (m_resources && size_t(r) < m_resources->GetCount() &&
                !m_resources->All()[size_t(r)]->GetName().empty())
                header += " " + FromCp1252(m_resources->All()[size_t(r)]->GetName().c_str());
            painter.setPen(palette().text().color());
            painter.drawText(QRect(x, 0, int(g.columnWidth), g.top), Qt::AlignCenter, header);
            // The selection is cut to the hours of each day, so one from Monday 16:00 to Tuesday
            // 10:00 in a grid from 08:00 to 18:00 fills Monday 16:00 to 18:00 and Tuesday 08:00 to
            // 10:00. On other days `from` is not before `to` and nothing is drawn. It comes before
            // the events so that they lie on top.
            if (m_selection.valid && m_selection.resource == r) {
                const QDateTime dayStart = ShownStart(g, m_days[d]);
                const QDateTime dayEnd = dayStart.addSecs(60LL * (g.lastMinute - g.firstMinute));
                const QDateTime from = std::max(m_selection.start, dayStart);
                const QDateTime to = std::min(m_selection.end, dayEnd);
                if (from < to) {
                    Event span(nullptr, 0);
                    span.start = from;
                    span.end = to;
                    painter.fillRect(EventBox(g, column, m_days[d], span),
                                     palette().highlight().color().lighter(170));
                }
            }
            for (const EventPtr& e : GetDayEvents(int(d), r)) {
                const QRectF box = EventBox(g, column, m_days[d], *e);
                const bool selected = std::find(m_selectedEvents.begin(), m_selectedEvents.end(),
                                                e) != m_selectedEvents.end();
                const Category* category =
                    e->GetDataProvider() ? e->GetDataProvider()->FirstCategoryOf(*e) : nullptr;
                // Selected beats category, category beats the plain button colour.
                painter.fillRect(box, selected   ? palette().highlight()
                                      : category ? QBrush(QColor(category->color).lighter(150))
                                                 : palette().button());
                painter.drawRect(box);
                painter.drawText(box.adjusted(2, 1, -2, -1), Qt::TextWordWrap,
                                 FromCp1252(TextOf(*e).c_str()));
            }
        }
}

// The month view gives the weekday name alone, because its heading stands over several weeks; the
// time views add the date. A day outside m_days gives an empty string.
QString CalendarControl::DayHeading(int day) const {
    if (day < 0 || size_t(day) >= m_days.size())
        return QString();
    const QDate& date = m_days[size_t(day)];
    const bool month = m_viewType == kMonthView;
    // Qt's own names are English whatever the locale: the names come from the program's.
    const PTableau<Chaine>& names = ELoc::Instance().Language().DayNames(!month);
    // The name table starts at Monday. An invalid date has day of week 0, hence the test for a
    // negative index.
    const int index = date.dayOfWeek() - 1;
    const QString name =
        index >= 0 && index < names.GetSize() ? FromCp1252(names[index].c_str()) : QString();
    return month ? name : name + date.toString(" dd/MM");
}

// Seven cells to a row in the order of m_days. Only the events of resource 0 are listed, which
// matches HitTestAt answering resource 0 in this view.
void CalendarControl::PaintMonthView(QPainter& painter, const Geometry& g) const {
    for (size_t d = 0; d < m_days.size(); ++d) {
        const QRectF cell(g.left + int(d % 7) * g.columnWidth, g.top + int(d / 7) * g.rowHeight,
                          g.columnWidth, g.rowHeight);
        const QDateTime dayStart(m_days[d], QTime(0, 0));
        // Both ends are exclusive: a selection that ends at midnight does not colour the day that
        // starts then.
        if (m_selection.valid && m_selection.start < dayStart.addDays(1) &&
            m_selection.end > dayStart)
            painter.fillRect(cell, palette().highlight().color().lighter(170));
        painter.setPen(palette().mid().color());
        painter.drawRect(cell);
        painter.setPen(palette().text().color());
        painter.drawText(cell.adjusted(2, 1, -2, -1), Qt::AlignRight | Qt::AlignTop,
                         QString::number(m_days[d].day()));
        double y = cell.top() + 14;
        for (const EventPtr& e : GetDayEvents(int(d), 0)) {
            painter.drawText(QRectF(cell.left() + 2, y, cell.width() - 4, 14), Qt::AlignLeft,
                             e->start.time().toString("HH:mm ") + FromCp1252(TextOf(*e).c_str()));
            y += 14;
        }
    }
    for (int c = 0; c < 7 && size_t(c) < m_days.size(); ++c)
        painter.drawText(QRectF(g.left + c * g.columnWidth, 0, g.columnWidth, g.top),
                         Qt::AlignCenter, DayHeading(c));
}

// Decides what a drag would do, but m_drag.started stays false until the pointer has moved far
// enough, so a plain click changes no event.
void CalendarControl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const HitTest hit = HitTestAt(at);
    m_drag = {};
    if (!hit.valid)
        return;
    const bool left = event->button() == Qt::LeftButton;
    if (hit.event) {
        SelectEvent(hit.event);
        if (!left)
            return;
        const QRectF box = EventBox(Layout(size()), hit.day * ColumnCount() + hit.resource,
                                    m_days[size_t(hit.day)], *hit.event);
        // The hit goes by slot, so the pointer may even be below the box; the difference is then
        // negative and counts as the edge too. Month cells show no duration, so there an event can
        // only be moved.
        const bool edge = m_viewType != kMonthView && box.bottom() - at.y() <= kResizeMargin;
        m_drag = {edge ? Drag::kResize : Drag::kMove, hit, hit, at, false};
        return;
    }
    // A right click inside the selection keeps it for the context menu's new event.
    if (!left && m_selection.valid && m_selection.resource == hit.resource &&
        hit.time >= m_selection.start && hit.time < m_selection.end)
        return;
    m_selectedEvents.clear();
    // The current day follows the click without a Populate, so the shown days stay put until the
    // next one.
    m_current = m_days[size_t(hit.day)];
    SetSelection(SpanOf(hit, hit));
    if (left)
        m_drag = {Drag::kSelect, hit, hit, at, false};
}

void CalendarControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The distance is tested only until the drag has started; afterwards the pointer may come back
    // close to where it was pressed.
    if (m_drag.kind == Drag::kNone || !(event->buttons() & Qt::LeftButton) ||
        (!m_drag.started &&
         (at - m_drag.pressed).manhattanLength() < QApplication::startDragDistance()))
        return;
    m_drag.started = true;
    const HitTest hit = HitTestAt(at);
    // Outside the grid `to` keeps the last valid place, and a release there drops the event at
    // that place.
    if (!hit.valid)
        return;
    m_drag.to = hit;
    if (m_drag.kind == Drag::kSelect) {
        // A selection holds a single resource, so moving over another resource's column leaves the
        // span as it was.
        if (hit.resource == m_drag.from.resource)
            SetSelection(SpanOf(m_drag.from, hit));
        return;
    }
    setCursor(m_drag.kind == Drag::kResize                       ? Qt::SizeVerCursor
              : event->modifiers().testFlag(Qt::ControlModifier) ? Qt::DragCopyCursor
                                                                 : Qt::SizeAllCursor);
    update();
}

void CalendarControl::mouseReleaseEvent(QMouseEvent* event) {
    // Takes the drag out of the member first: the change below repopulates and repaints, and must
    // not find a drag still under way. The local copy also keeps the dragged event alive while the
    // table is replaced.
    const Drag drag = std::exchange(m_drag, {});
    unsetCursor();
    if (!drag.started || (drag.kind != Drag::kMove && drag.kind != Drag::kResize)) {
        update();
        return;
    }
    const auto [start, end] = DragTarget(drag);
    // Ctrl is read at the release, so the key's state at that moment decides between copy and
    // move, whatever the cursor showed before. It has no effect on a resize.
    if (drag.kind == Drag::kResize)
        ResizeEvent(drag.from.event, end);
    else
        DropEvent(drag.from.event, start, drag.to.resource,
                  event->modifiers().testFlag(Qt::ControlModifier));
    update();
}

// The span covers both slots whole, whichever way the mouse went: at a scale of 30, slots 09:00
// and 10:30 in either order give 09:00 to 11:00. In the month view the end is midnight after the
// later day. `a`, where the drag began, gives the resource.
Selection CalendarControl::SpanOf(const HitTest& a, const HitTest& b) const {
    const auto [first, last] = std::minmax(a.time, b.time);
    return {true, first, a.allDay ? last.addDays(1) : last.addSecs(60 * m_scale), a.allDay,
            a.resource};
}

// A move shifts the event by the distance between the two slots, not to the slot itself, so it
// keeps its offset. Pressed in the Monday 09:00 slot and released in Wednesday 10:30, an event
// starting at 09:15 goes 2 days and 5400 seconds on, to Wednesday 10:45. A resize ends at the
// lower edge of the slot under the pointer, at least one slot after the start.
std::pair<QDateTime, QDateTime> CalendarControl::DragTarget(const Drag& drag) const {
    const Event& e = *drag.from.event;
    if (drag.kind == Drag::kResize)
        return {e.start,
                std::max(drag.to.time.addSecs(60 * m_scale), e.start.addSecs(60 * m_scale))};
    // Whole days, then the time of day, so that a change of clock time does not shift it.
    const int64_t days = drag.from.time.date().daysTo(drag.to.time.date());
    const int seconds = drag.from.time.time().secsTo(drag.to.time.time());
    return {e.start.addDays(days).addSecs(seconds), e.end.addDays(days).addSecs(seconds)};
}

// Moves or copies the event to `start`, keeping its duration. It works only between resources that
// share one data provider. Returns false when nothing was written, also when the event was dropped
// where it already was.
bool CalendarControl::DropEvent(const EventPtr& event, const QDateTime& start, int resource,
                                bool copy) {
    if (!event || event->GetDataProvider() == nullptr || !start.isValid() ||
        GetResourceProvider(resource).get() != event->GetDataProvider())
        return false;
    // All changes go to a clone, so a refusal leaves the event shown on screen untouched.
    const EventPtr changed = event->Clone();
    changed->end = start.addSecs(event->start.secsTo(event->end));
    changed->start = start;
    if (const uint32_t schedule = GetResourceSchedule(resource))
        changed->scheduleId = schedule;
    if (!copy && changed->start == event->start && changed->scheduleId == event->scheduleId)
        return false;
    if (copy) {
        // The copy of an occurrence is an event of its own.
        changed->SetEventID(0);
        changed->recurrenceState = kNotRecurring;
        changed->patternId = 0;
        changed->pattern = nullptr;
        changed->deletedOccurrence = false;
        changed->replacedStart = changed->replacedEnd = QDateTime();
    }
    // Both states are asked about: whether the event may be touched as it is, and whether it may
    // become what it would be.
    return Allowed(*event) && Allowed(*changed) && Write(changed, copy);
}

// Holds the end to at least one slot after the start, whatever the caller passes. An unchanged end
// writes nothing and returns false.
bool CalendarControl::ResizeEvent(const EventPtr& event, const QDateTime& end) {
    if (!event || event->GetDataProvider() == nullptr || !end.isValid())
        return false;
    const EventPtr changed = event->Clone();
    changed->end = std::max(end, event->start.addSecs(60 * m_scale));
    return changed->end != event->end && Allowed(*event) && Write(changed, false);
}

// The event must have a data provider, which is not tested here. The view is reloaded even when
// the store refuses, so it shows what the store holds; this also clears the event selection.
bool CalendarControl::Write(const EventPtr& changed, bool isNew) {
    CalendarData& data = *changed->GetDataProvider();
    const bool written = isNew ? data.AddEvent(changed) : data.ChangeEvent(changed);
    Populate();
    return written;
}

void CalendarControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Ends an open edit before the hit test: saving repopulates, and a hit taken earlier would
    // name an event from the old table.
    EndEditSubject(true);
    const HitTest hit = HitTestAt(event->position().toPoint());
    if (hit.valid && onDoubleClick)
        onDoubleClick(hit);
}

void CalendarControl::contextMenuEvent(QContextMenuEvent* event) {
    const HitTest hit = HitTestAt(event->pos());
    if (hit.valid && onContextMenu)
        onContextMenu(hit, event->globalPos());
}

// F2 edits the one selected event, a printable character starts a new event in the selected span
// with that character as its first letter. When either cannot start, the key goes on to the
// owner's `onKey`, or to Qt if there is none.
void CalendarControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2 && m_selectedEvents.size() == 1 &&
        StartEditSubject(m_selectedEvents.front()))
        return;
    const QString typed = event->text();
    // With Ctrl, Alt or Meta held the key is a shortcut and not text.
    const bool character =
        !typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (character && m_selectedEvents.empty() && StartNewEventInPlace(typed))
        return;
    if (onKey)
        onKey(event->key());
    else
        QWidget::keyPressEvent(event);
}

QRect CalendarControl::EditorBox(const Event& event, int resource) const {
    const Geometry g = Layout(size());
    const auto day = std::find(m_days.begin(), m_days.end(), event.start.date());
    // An event that starts before the first shown day, or on a hidden one, is edited in the first
    // day's column.
    const int d = day == m_days.end() ? 0 : int(day - m_days.begin());
    const int height = fontMetrics().height() + 6;
    if (m_viewType == kMonthView)
        return QRectF(g.left + d % 7 * g.columnWidth, g.top + d / 7 * g.rowHeight + 14,
                      g.columnWidth, height)
            .toRect();
    QRectF box = EventBox(g, d * ColumnCount() + std::max(0, resource), m_days[size_t(d)], event);
    // A box of one short slot may be lower than a line of text, so the editor is made at least one
    // line high.
    box.setHeight(std::max<double>(box.height(), height));
    return box.toRect();
}

// Only one editor exists at a time: an open one is ended first and its text kept. The new event or
// the edited one waits in m_edited until EndEditSubject.
void CalendarControl::OpenEditor(const EventPtr& event, bool isNew, int resource,
                                 const QString& text) {
    EndEditSubject(true);
    m_edited = event;
    m_editedIsNew = isNew;
    m_editor = new SubjectEditor(this, [this](bool keep) { EndEditSubject(keep); });
    m_editor->setMaxLength(kSubjectLength);
    m_editor->setText(text);
    m_editor->setGeometry(EditorBox(*event, resource));
    m_editor->show();
    m_editor->setFocus();
}

bool CalendarControl::StartEditSubject(const EventPtr& event) {
    if (!event || event->GetDataProvider() == nullptr || !Allowed(*event))
        return false;
    // Looks up the column by identity of the pointer. An event that stands in several columns gets
    // the last one found, one that is not in the table gets resource 0.
    int resource = 0;
    for (size_t d = 0; d < m_events.size(); ++d)
        for (size_t r = 0; r < m_events[d].size(); ++r)
            if (std::find(m_events[d][r].begin(), m_events[d][r].end(), event) !=
                m_events[d][r].end())
                resource = int(r);
    OpenEditor(event, false, resource, FromCp1252(event->subject));
    return true;
}

// The event is prepared from the selection but not yet added to the store; that happens in
// EndEditSubject, so Escape or an empty subject simply lets it go.
bool CalendarControl::StartNewEventInPlace(const QString& typed) {
    const DataPtr data = m_selection.valid ? GetResourceProvider(m_selection.resource) : nullptr;
    if (!data)
        return false;
    const EventPtr event = data->CreateNewEvent(0);
    event->start = m_selection.start;
    event->end = m_selection.end;
    event->allDay = m_selection.allDay;
    if (!m_selection.allDay)
        event->busyStatus = kBusy;
    if (const uint32_t schedule = GetResourceSchedule(m_selection.resource))
        event->scheduleId = schedule;
    if (!Allowed(*event))
        return false;
    OpenEditor(event, true, m_selection.resource, typed);
    return true;
}

// May be called at any time and more than once for one edit; without an open editor it does
// nothing.
void CalendarControl::EndEditSubject(bool keep) {
    if (m_editor == nullptr)
        return;
    // The members are cleared before anything touches the focus: setFocus and hide make the editor
    // lose it, which calls back into this method. That nested call must find m_editor null.
    QLineEdit* editor = std::exchange(m_editor, nullptr);
    const EventPtr edited = std::exchange(m_edited, nullptr);
    const bool isNew = std::exchange(m_editedIsNew, false);
    const std::string subject = ToCp1252(editor->text().trimmed());
    // Enter or Escape give the focus back; a click elsewhere keeps it where it went.
    if (editor->hasFocus())
        setFocus();
    editor->hide();
    // The call may come from one of the editor's own handlers, which is still running, so the
    // widget is destroyed later by the event loop.
    editor->deleteLater();
    // Nothing is written for a dropped edit, a new event without subject or an unchanged subject.
    // An existing event may be given an empty subject.
    if (!keep || (isNew && subject.empty()) || (!isNew && subject == edited->subject)) {
        update();
        return;
    }
    // An existing event is changed through a clone, so the one in the table stays as it is until
    // Populate. A new one is in no table yet and can be used directly.
    const EventPtr changed = isNew ? edited : edited->Clone();
    changed->subject = subject;
    Write(changed, isNew);
}

} // namespace tx::ui::calendar
