// The agenda window: the users' appointments and tasks in a day, work-week or month view of
// the calendar control, over the agenda's columns (one per user shown). One window at a time;
// its title is the agenda's. The view keeps its working day, week, scale and view in the
// "Calendrier" settings and the frame's placement; double-click, Enter and the new-event command
// open the event dialog; a right click offers the scales, the day or the event's commands. The
// view shown prints on one page, on the printer or in the print preview, as the page set-up
// lays it out.
#pragma once

#include "crm/agenda/CalendarPrint.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/calendar/CalendarControl.h"

#include <memory>
#include <utility>
#include <vector>

class QCalendarWidget;
class QSplitter;

namespace tx::crm {

class CCalendarOptions;
class CCalendarTreeTasks;

class CCalendarDoc : public CDocument {
    DECLARE_DYNCREATE(CCalendarDoc)
public:
    // Refused when an agenda window is open already: that one comes to the front.
    BOOL OnNewDocument() override;
    // Always the agenda's own title.
    void SetTitle(const char* title) override;
    // Gives the control its columns (built again when `rebuild`; the reminders watch then
    // starts over); false without a control.
    bool LoadResources(bool rebuild = false);
    void SetControl(tx::ui::calendar::CalendarControl* control) { m_control = control; }

private:
    tx::ui::calendar::CalendarControl* m_control = nullptr;
};

class CCalendarView : public CView {
    DECLARE_DYNCREATE(CCalendarView)
public:
    enum : UINT {
        kRefresh = 2761,
        kDayView = 20508,
        kWorkWeekView = 20509,
        kMonthView = 20510,
        kScale60 = 28112,
        kScale5 = 28117,
        kGoToDay = 28118,
        kDeleteEvent = 28119,
        kEventProperties = 28120,
        kNewEvent = 28121,
        kSave = 57603,
        kPageSetup = 57605,
        kPrint = 57607,
        kPrintPreview = 57609,
        kToggleDatePicker = 20514,
        kToggleTasks = 28125,
        kToggleOptions = 20512,
    };
    // The context menus: an empty time of the day view, a day of the other views, an event.
    enum : UINT { kDayMenu = 138, kOtherViewMenu = 139, kEventMenu = 140 };

    CCalendarView();
    ~CCalendarView() override;

    tx::ui::calendar::CalendarControl* GetCalendarCtrl() const { return m_control; }
    // The window's side panes: this week's tasks and the date picker (left).
    CCalendarTreeTasks* GetTasksTree() const { return m_tasks; }
    QCalendarWidget* GetDatePicker() const { return m_datePicker; }
    // The options pane (right, closed at opening).
    CCalendarOptions* GetOptionsPane() const { return m_options.get(); }
    // The pane shown or hidden by a pane command (kToggleTasks...).
    QWidget* Pane(UINT command) const;
    // The print's orientation and hours of the day (the working day's until changed).
    CalendarPrintOptions& GetPrintOptions() { return m_printOptions; }
    // The columns built again after a change of the agendas shown.
    void ReloadResources();
    void OnInitialUpdate() override;
    void SwitchView(int type);
    void SetScale(int minutes);
    // The event dialog for a new event at the hit, or on an existing event.
    void NewEventAt(const tx::ui::calendar::HitTest& hit);
    void EditEvent(const tx::ui::calendar::EventPtr& event);
    // The event dialog for a new event of action kind `actionKind` about the customer (party
    // kind 0) or supplier (2) record `party`, with the contact record `contact` (the party's
    // first contact when none); true when the user saved it.
    bool NewEventForParty(uint8_t partyKind, const unsigned char* party,
                          const unsigned char* contact, int16_t actionKind);
    // Deletes the event once the user may and agrees, and shows the agenda without it.
    void DeleteEvent(const tx::ui::calendar::EventPtr& event);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnRefresh();
    void OnViewType(UINT id);
    void OnScale(UINT id);
    void OnNewEvent();
    void OnPrint();
    void OnPrintPreview();
    void OnPageSetup();
    void OnUpdateViewType(CCmdUI* ui);
    void OnUpdateScale(CCmdUI* ui);
    void OnUpdateSave(CCmdUI* ui);
    void OnTogglePane(UINT id);
    void OnUpdateTogglePane(CCmdUI* ui);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void OnDoubleClick(const tx::ui::calendar::HitTest& hit);
    void OnKey(int key);
    void OnContextMenu(const tx::ui::calendar::HitTest& hit, const QPoint& global);
    // The command chosen in context menu `menu` (0 when dismissed), `checked` marked.
    int TrackMenu(UINT menu, UINT checked, const QPoint& global);
    void KeepPlacement(bool save);
    void LoadSettings();
    void SaveSettings();
    // The tasks tree follows every change of the shown columns' stores.
    void WatchStores();
    void StopWatchingStores();

    tx::ui::calendar::CalendarControl* m_control = nullptr;
    QSplitter* m_window = nullptr;
    std::unique_ptr<CCalendarOptions> m_options;
    CCalendarTreeTasks* m_tasks = nullptr;
    QCalendarWidget* m_datePicker = nullptr;
    std::vector<std::pair<tx::ui::calendar::DataPtr, int>> m_watched;
    int m_scale = -1;
    CalendarPrintOptions m_printOptions;
};

// The agenda window's document template (7016).
CMultiDocTemplate* NewCalendarTemplate();

} // namespace tx::crm
