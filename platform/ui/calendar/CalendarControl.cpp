// The calendar control's views: layout, drawing, hit tests and the owner's notifications.
#include "platform/ui/calendar/CalendarControl.h"

#include "platform/ui/Text.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace tx::ui::calendar {

namespace {

constexpr int kHeaderHeight = 20;
constexpr int kGutterWidth = 48;

// 1 Sunday ... 7 Saturday, the numbering of the week settings.
int WeekDayNumber(const QDate& day) {
    return day.dayOfWeek() % 7 + 1;
}

QDate StartOfWeek(const QDate& day, int firstDay) {
    return day.addDays(-((WeekDayNumber(day) - firstDay + 7) % 7));
}

const Events kNoEvents;

} // namespace

struct CalendarControl::Geometry {
    int columns = 1; // time views: shown days x resources; month: 7
    int rows = 1;    // time views: slots; month: weeks
    double columnWidth = 1, rowHeight = 1;
    int left = kGutterWidth, top = kHeaderHeight;
};

CalendarControl::CalendarControl(QWidget* parent)
    : QWidget(parent), m_current(QDate::currentDate()) {
    setFocusPolicy(Qt::StrongFocus);
    ComputeDays();
}

CalendarControl::~CalendarControl() = default;

void CalendarControl::SetResources(std::shared_ptr<Resources> resources) {
    m_resources = std::move(resources);
    m_selectedEvents.clear();
}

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
        for (int i = 0; i < 7; ++i)
            if (m_workWeekMask & (1 << (WeekDayNumber(first.addDays(i)) - 1)))
                m_days.push_back(first.addDays(i));
    }
}

int CalendarControl::ColumnCount() const {
    return m_resources && m_resources->GetCount() > 0 ? int(m_resources->GetCount()) : 1;
}

void CalendarControl::Populate() {
    if (m_populating)
        return;
    m_populating = true;
    ComputeDays();
    m_events.assign(m_days.size(), std::vector<Events>(size_t(ColumnCount())));
    if (m_resources)
        for (size_t d = 0; d < m_days.size(); ++d)
            for (size_t r = 0; r < m_resources->GetCount(); ++r)
                m_events[d][r] = m_resources->All()[r]->RetrieveDayEvents(m_days[d]);
    m_selectedEvents.clear();
    update();
    m_populating = false;
}

const Events& CalendarControl::GetDayEvents(int day, int resource) const {
    if (day < 0 || size_t(day) >= m_events.size() || resource < 0 ||
        size_t(resource) >= m_events[size_t(day)].size())
        return kNoEvents;
    return m_events[size_t(day)][size_t(resource)];
}

void CalendarControl::SwitchActiveView(int type) {
    m_viewType = type == kDayView || type == kMonthView ? type : kWorkWeekView;
    Populate();
}

void CalendarControl::ShowDay(const QDate& day) {
    if (day.isValid())
        m_current = day;
    Populate();
}

void CalendarControl::SetScaleMinutes(int minutes) {
    m_scale = std::clamp(minutes, 1, 60);
    update();
}

void CalendarControl::SetWorkDayTimes(const QTime& start, const QTime& end) {
    if (start.isValid())
        m_workStart = start;
    if (end.isValid())
        m_workEnd = end;
    update();
}

void CalendarControl::SetWorkWeekMask(int mask) {
    // A week without working day shows Sunday alone.
    m_workWeekMask = (mask & 127) != 0 ? mask & 127 : 1;
}

void CalendarControl::SetFirstDayOfWeek(int day) {
    m_firstDay = day >= 1 && day <= 7 ? day : 2;
}

void CalendarControl::SetCompressWeekend(bool on) {
    m_compressWeekend = on;
}

void CalendarControl::SetMonthWeeks(int weeks) {
    m_monthWeeks = std::clamp(weeks, 1, 6);
}

void CalendarControl::SetSelection(const Selection& selection) {
    m_selection = selection;
    update();
}

void CalendarControl::SelectEvent(const EventPtr& event) {
    m_selectedEvents.assign(1, event);
    update();
}

void CalendarControl::ClearSelectedEvents() {
    m_selectedEvents.clear();
    update();
}

DataPtr CalendarControl::GetResourceProvider(int resource) const {
    if (!m_resources || resource < 0 || size_t(resource) >= m_resources->GetCount())
        return nullptr;
    return m_resources->All()[size_t(resource)]->GetDataProvider();
}

uint32_t CalendarControl::GetResourceSchedule(int resource) const {
    if (!m_resources || resource < 0 || size_t(resource) >= m_resources->GetCount())
        return 0;
    const std::vector<uint32_t>& schedules = m_resources->All()[size_t(resource)]->GetSchedules();
    return schedules.empty() ? 0 : schedules.front();
}

std::string CalendarControl::TextOf(const Event& event) const {
    return eventText ? eventText(event) : event.subject;
}

CalendarControl::Geometry CalendarControl::Layout() const {
    Geometry g;
    if (m_viewType == kMonthView) {
        g.left = 0;
        g.columns = 7;
        g.rows = m_monthWeeks;
    } else {
        g.columns = std::max<int>(1, int(m_days.size()) * ColumnCount());
        const int minutes = std::max(60, m_workStart.secsTo(m_workEnd) / 60);
        g.rows = std::max(1, minutes / m_scale);
    }
    g.columnWidth = std::max(1.0, double(width() - g.left) / g.columns);
    g.rowHeight = std::max(1.0, double(height() - g.top) / g.rows);
    return g;
}

HitTest CalendarControl::HitTestAt(const QPoint& point) const {
    HitTest hit;
    const Geometry g = Layout();
    const int column = int((point.x() - g.left) / g.columnWidth);
    const int row = int((point.y() - g.top) / g.rowHeight);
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
        hit.day = column / ColumnCount();
        hit.resource = column % ColumnCount();
        hit.time = QDateTime(m_days[size_t(hit.day)], m_workStart.addSecs(60 * m_scale * row));
    }
    hit.valid = true;
    const QDateTime slotEnd = hit.allDay ? hit.time.addDays(1) : hit.time.addSecs(60 * m_scale);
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

void CalendarControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const Geometry g = Layout();
    if (m_viewType == kMonthView)
        PaintMonthView(painter, g);
    else
        PaintTimeView(painter, g);
}

void CalendarControl::PaintTimeView(QPainter& painter, const Geometry& g) {
    painter.setPen(palette().mid().color());
    for (int row = 0; row <= g.rows; ++row) {
        const int y = g.top + int(row * g.rowHeight);
        painter.drawLine(g.left, y, width(), y);
        if (row < g.rows)
            painter.drawText(QRect(0, y, g.left - 4, int(g.rowHeight)),
                             Qt::AlignRight | Qt::AlignTop,
                             m_workStart.addSecs(60 * m_scale * row).toString("HH:mm"));
    }
    const int columns = ColumnCount();
    for (size_t d = 0; d < m_days.size(); ++d)
        for (int r = 0; r < columns; ++r) {
            const int column = int(d) * columns + r;
            const int x = g.left + int(column * g.columnWidth);
            painter.setPen(palette().mid().color());
            painter.drawLine(x, 0, x, height());
            QString header = m_days[d].toString("ddd dd/MM");
            if (m_resources && size_t(r) < m_resources->GetCount() &&
                !m_resources->All()[size_t(r)]->GetName().empty())
                header += " " + FromCp1252(m_resources->All()[size_t(r)]->GetName().c_str());
            painter.setPen(palette().text().color());
            painter.drawText(QRect(x, 0, int(g.columnWidth), g.top), Qt::AlignCenter, header);
            const QDateTime dayStart(m_days[d], m_workStart);
            for (const EventPtr& e : GetDayEvents(int(d), r)) {
                const double from = std::max<qint64>(0, dayStart.secsTo(e->start)) / 60.0;
                const double to = std::max(from + m_scale, dayStart.secsTo(e->end) / 60.0);
                const QRectF box(x + 2, g.top + from / m_scale * g.rowHeight, g.columnWidth - 4,
                                 (to - from) / m_scale * g.rowHeight);
                const bool selected = std::find(m_selectedEvents.begin(), m_selectedEvents.end(),
                                                e) != m_selectedEvents.end();
                painter.fillRect(box, selected ? palette().highlight() : palette().button());
                painter.drawRect(box);
                painter.drawText(box.adjusted(2, 1, -2, -1), Qt::TextWordWrap,
                                 FromCp1252(TextOf(*e).c_str()));
            }
        }
}

void CalendarControl::PaintMonthView(QPainter& painter, const Geometry& g) {
    for (size_t d = 0; d < m_days.size(); ++d) {
        const QRectF cell(g.left + int(d % 7) * g.columnWidth, g.top + int(d / 7) * g.rowHeight,
                          g.columnWidth, g.rowHeight);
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
                         Qt::AlignCenter, m_days[size_t(c)].toString("dddd"));
}

void CalendarControl::mousePressEvent(QMouseEvent* event) {
    const HitTest hit = HitTestAt(event->position().toPoint());
    if (!hit.valid)
        return;
    if (hit.event) {
        SelectEvent(hit.event);
        return;
    }
    m_selectedEvents.clear();
    m_current = m_days[size_t(hit.day)];
    SetSelection({true, hit.time, hit.allDay ? hit.time.addDays(1) : hit.time.addSecs(60 * m_scale),
                  hit.allDay, hit.resource});
}

void CalendarControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const HitTest hit = HitTestAt(event->position().toPoint());
    if (hit.valid && onDoubleClick)
        onDoubleClick(hit);
}

void CalendarControl::contextMenuEvent(QContextMenuEvent* event) {
    const HitTest hit = HitTestAt(event->pos());
    if (hit.valid && onContextMenu)
        onContextMenu(hit, event->globalPos());
}

void CalendarControl::keyPressEvent(QKeyEvent* event) {
    if (onKey)
        onKey(event->key());
    else
        QWidget::keyPressEvent(event);
}

} // namespace tx::ui::calendar
