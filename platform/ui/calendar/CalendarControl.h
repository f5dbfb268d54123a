// The calendar control: a day view (time slots, one column per resource and day; the working
// hours, widened to the whole hours of the appointments shown outside them), a work-week
// view (the working days of the week) and a month view (whole days in week rows). It reads the
// events of the shown days from its resources when populated, draws them, keeps a selection
// (a span of time in one column, widened by dragging over it) and the selected events, moves,
// copies (Ctrl held) or stretches an event dragged with the mouse once its owner allows it, lets
// a subject be typed in place (F2 on the selected event; a character typed over a span of time
// starts a new event there), and hands double-clicks, context clicks and keys to its owner with
// what lies under the point.
#pragma once

#include "platform/ui/calendar/CalendarData.h"

#include <QDate>
#include <QTime>
#include <QWidget>

class QLineEdit;

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
    // The heading of the shown day `day` in the program's language: its short name and date in
    // the time views ("lun. 04/01"), its name alone over the month's columns ("lundi").
    QString DayHeading(int day) const;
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
    // The active view drawn on `painter` as it would show at `size` (prints, pictures); the time
    // views from `from` to `to` when both are valid (widened to the appointments shown), else
    // over the hours they show.
    void Render(QPainter& painter, const QSize& size, const QTime& from = {},
                const QTime& to = {}) const;

    // The subject typed in place: the editor over `event` (which the owner must allow to
    // change), or over the selected span for a new event starting with `typed`. Ending keeps
    // (writes through the event's store) or drops what was typed; a new event without subject
    // is not made.
    bool IsEditingSubject() const { return m_editor != nullptr; }
    QLineEdit* GetSubjectEditor() const { return m_editor; }
    bool StartEditSubject(const EventPtr& event);
    bool StartNewEventInPlace(const QString& typed);
    void EndEditSubject(bool keep);

    // An event dragged to start at `start` in column `resource` (its length kept; taking that
    // column's schedule), moved, or copied as a new single event; false when the owner
    // refuses either the event or its new place, or the store refuses the write.
    bool DropEvent(const EventPtr& event, const QDateTime& start, int resource, bool copy);
    // An event stretched to end at `end` (never before its start plus one slot).
    bool ResizeEvent(const EventPtr& event, const QDateTime& end);

    // The owner's answers: the text an event shows and its tool tip, and what double-clicks,
    // context clicks and keys do.
    std::function<std::string(const Event&)> eventText;
    std::function<std::string(const Event&)> eventToolTip;
    std::function<void(const HitTest&)> onDoubleClick;
    std::function<void(const HitTest&, const QPoint& global)> onContextMenu;
    std::function<void(int key)> onKey;
    // Whether the user may change `event` as it stands (asked of the event and of its new
    // form before a drag is written); none allows everything.
    std::function<bool(const Event&)> canChangeEvent;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the left button does while it is held.
    struct Drag {
        enum Kind { kNone, kSelect, kMove, kResize } kind = kNone;
        HitTest from, to;
        QPoint pressed;
        bool started = false;
    };
    struct Geometry;
    Geometry Layout(const QSize& size, int firstMinute, int lastMinute) const;
    Geometry Layout(const QSize& size) const;
    void ComputeDays();
    // The span of the day the time views show, from the working hours and the events read.
    void ComputeShownHours();
    // The span of the day from `first` to `last` minute, widened to the appointments shown.
    std::pair<int, int> HoursAround(int first, int last) const;
    // The first time a time view laid out as `g` shows on `day`.
    static QDateTime ShownStart(const Geometry& g, const QDate& day);
    int ColumnCount() const;
    std::string TextOf(const Event& event) const;
    void PaintTimeView(QPainter& painter, const Geometry& g) const;
    void PaintMonthView(QPainter& painter, const Geometry& g) const;
    void PaintDrag(QPainter& painter, const Geometry& g);
    // The box of the event `e` of column `column` of the time views.
    QRectF EventBox(const Geometry& g, int column, const QDate& day, const Event& e) const;
    // The selection from the slot (or day) of `a` to that of `b`, in `a`'s column.
    Selection SpanOf(const HitTest& a, const HitTest& b) const;
    // Where the dragged event would go: its new start and end.
    std::pair<QDateTime, QDateTime> DragTarget(const Drag& drag) const;
    bool Allowed(const Event& event) const { return !canChangeEvent || canChangeEvent(event); }
    bool Write(const EventPtr& changed, bool isNew);
    // Where the subject editor of `event` (drawn in column `resource`) goes.
    QRect EditorBox(const Event& event, int resource) const;
    void OpenEditor(const EventPtr& event, bool isNew, int resource, const QString& text);

    std::shared_ptr<Resources> m_resources;
    std::vector<QDate> m_days;
    std::vector<std::vector<Events>> m_events; // per shown day, per column
    Selection m_selection;
    Events m_selectedEvents;
    QDate m_current;
    QTime m_workStart{8, 0}, m_workEnd{18, 0};
    int m_firstMinute = 8 * 60, m_lastMinute = 18 * 60; // of the day, as the time views show
    int m_viewType = kWorkWeekView;
    int m_scale = 30;
    int m_workWeekMask = 62;
    int m_firstDay = 2;
    int m_monthWeeks = 5;
    bool m_compressWeekend = true;
    bool m_populating = false;
    Drag m_drag;
    QLineEdit* m_editor = nullptr;
    EventPtr m_edited;
    bool m_editedIsNew = false;
};

} // namespace tx::ui::calendar
