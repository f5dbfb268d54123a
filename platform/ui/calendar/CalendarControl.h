// The calendar control: a day view (time slots, one column per resource and day), a work-week
// view (the working days of the week) and a month view (whole days in week rows). It reads the
// events of the shown days from its resources when populated, draws them, keeps a selection
// (a span of time in one column) and the selected events, and hands double-clicks, context
// clicks and keys to its owner with what lies under the point.
#pragma once

#include "platform/ui/calendar/CalendarData.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx::ui::calendar {

enum ViewType : int { kDayView = 0, kWorkWeekView = 1, kMonthView = 3 };

// What lies under a point of the control.
struct HitTest {
    bool valid = false;
    int day = -1;      // index among the shown days
    int resource = -1; // column of that day
    QDateTime time;    // the slot's start (the day at midnight in the month view)
    bool allDay = false;
    EventPtr event; // the event drawn there, if any
};

struct Selection {
    bool valid = false;
    QDateTime start, end;
    bool allDay = false;
    int resource = 0;
};

class CalendarControl : public QWidget {
public:
    explicit CalendarControl(QWidget* parent = nullptr);
    ~CalendarControl() override;

    void SetResources(std::shared_ptr<Resources> resources);
    const std::shared_ptr<Resources>& GetResources() const { return m_resources; }
    // Reads the shown days' events again; a request made while one runs does nothing.
    void Populate();

    int GetActiveViewType() const { return m_viewType; }
    void SwitchActiveView(int type);
    QDate GetCurrentDate() const { return m_current; }
    void ShowDay(const QDate& day);
    // The days the active view shows, in order.
    const std::vector<QDate>& GetShownDays() const { return m_days; }
    // The events shown for day `day` in column `resource`, as read by the last population.
    const Events& GetDayEvents(int day, int resource) const;

    int GetScaleMinutes() const { return m_scale; }
    void SetScaleMinutes(int minutes);
    QTime GetWorkDayStartTime() const { return m_workStart; }
    QTime GetWorkDayEndTime() const { return m_workEnd; }
    void SetWorkDayTimes(const QTime& start, const QTime& end);
    // Bit 1 Sunday, 2 Monday ... 64 Saturday.
    int GetWorkWeekMask() const { return m_workWeekMask; }
    void SetWorkWeekMask(int mask);
    // 1 Sunday ... 7 Saturday.
    int GetFirstDayOfWeek() const { return m_firstDay; }
    void SetFirstDayOfWeek(int day);
    bool GetCompressWeekend() const { return m_compressWeekend; }
    void SetCompressWeekend(bool on);
    int GetMonthWeeks() const { return m_monthWeeks; }
    void SetMonthWeeks(int weeks);

    const Selection& GetSelection() const { return m_selection; }
    void SetSelection(const Selection& selection);
    const Events& GetSelectedEvents() const { return m_selectedEvents; }
    void SelectEvent(const EventPtr& event);
    void ClearSelectedEvents();
    // The provider of the column `resource` of the shown days, or none.
    DataPtr GetResourceProvider(int resource) const;
    // The first schedule column `resource` shows (0 when it shows every schedule).
    uint32_t GetResourceSchedule(int resource) const;

    HitTest HitTestAt(const QPoint& point) const;

    // The owner's answers: the text an event shows and its tool tip, and what double-clicks,
    // context clicks and keys do.
    std::function<std::string(const Event&)> eventText;
    std::function<std::string(const Event&)> eventToolTip;
    std::function<void(const HitTest&)> onDoubleClick;
    std::function<void(const HitTest&, const QPoint& global)> onContextMenu;
    std::function<void(int key)> onKey;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Geometry;
    Geometry Layout() const;
    void ComputeDays();
    int ColumnCount() const;
    std::string TextOf(const Event& event) const;
    void PaintTimeView(QPainter& painter, const Geometry& g);
    void PaintMonthView(QPainter& painter, const Geometry& g);

    std::shared_ptr<Resources> m_resources;
    std::vector<QDate> m_days;
    std::vector<std::vector<Events>> m_events; // per shown day, per column
    Selection m_selection;
    Events m_selectedEvents;
    QDate m_current;
    QTime m_workStart{8, 0}, m_workEnd{18, 0};
    int m_viewType = kWorkWeekView;
    int m_scale = 30;
    int m_workWeekMask = 62;
    int m_firstDay = 2;
    int m_monthWeeks = 5;
    bool m_compressWeekend = true;
    bool m_populating = false;
};

} // namespace tx::ui::calendar
