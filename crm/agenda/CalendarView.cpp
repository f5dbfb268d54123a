// The agenda window: document, view and template.
#include "crm/agenda/CalendarView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarEventDelete.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/agenda/CalendarEventTexts.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarOptions.h"
#include "crm/agenda/CalendarPageSetupDlg.h"
#include "crm/agenda/CalendarPrint.h"
#include "crm/agenda/CalendarTreeTasks.h"
#include "lists/grid/EGridSettings.h"
#include "platform/os/RegKey.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "windows/frames/OtherWindowForward.h"

#include <QCalendarWidget>
#include <QSplitter>
#include <Qt>

#include <algorithm>

namespace tx::crm {

namespace {

constexpr UINT kCalendarTemplate = 7016;
// In the order of the commands kScale60 to kScale5, which index this table: command 28114 is entry
// 2, 15 minutes. A scale added or moved here needs the same change in the command numbers and the
// message map ranges.
constexpr int kCalendarScales[] = {60, 30, 15, 10, 6, 5};
// The view types of the view commands, in command order.
constexpr int kCalendarViewTypes[] = {tx::ui::calendar::kDayView, tx::ui::calendar::kWorkWeekView,
                                      tx::ui::calendar::kMonthView};

class CCalendarTemplate : public CMultiDocTemplate {
public:
    // The template creates the document, frame and view from these runtime classes, not through
    // constructors called here.
    CCalendarTemplate()
        : CMultiDocTemplate(kCalendarTemplate, RUNTIME_CLASS(CCalendarDoc),
                            RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CCalendarView)) {}
};

// The scale item a context menu checks: the largest scale not above the view's, none below 5.
UINT CheckedScaleItem(int minutes) {
    // The table runs from large to small, so the first entry that fits is the largest. At 20
    // minutes, 60 and 30 are passed over and 15 matches at index 2, which gives kScale60 + 2.
    for (size_t i = 0; i < std::size(kCalendarScales); ++i)
        if (minutes >= kCalendarScales[i])
            return CCalendarView::kScale60 + UINT(i);
    // Below 5 minutes no item matches; TrackMenu takes 0 as nothing to check.
    return 0;
}

// A stored text that does not parse as "HH:mm" gives an invalid QTime and is replaced by the
// fallback, so the fallback itself must be a valid time in that format.
QTime TimeSetting(const char* name, const char* fallback) {
    const QTime time = QTime::fromString(CalendarValue(name).Get(fallback).c_str(), "HH:mm");
    return time.isValid() ? time : QTime::fromString(fallback, "HH:mm");
}

} // namespace

// RUNTIME_CLASS in the template needs these definitions to create both classes dynamically.
IMPLEMENT_DYNCREATE(CCalendarDoc, CDocument)
IMPLEMENT_DYNCREATE(CCalendarView, CView)

BEGIN_MESSAGE_MAP(CCalendarView, CView)
ON_COMMAND(CCalendarView::kRefresh, OnRefresh)
ON_COMMAND_RANGE(CCalendarView::kDayView, CCalendarView::kMonthView, OnViewType)
ON_COMMAND_RANGE(CCalendarView::kScale60, CCalendarView::kScale5, OnScale)
ON_COMMAND(CCalendarView::kNewEvent, OnNewEvent)
ON_COMMAND(CCalendarView::kPrint, OnPrint)
ON_COMMAND(CCalendarView::kPrintPreview, OnPrintPreview)
ON_COMMAND(CCalendarView::kPageSetup, OnPageSetup)
ON_UPDATE_COMMAND_UI_RANGE(CCalendarView::kDayView, CCalendarView::kMonthView, OnUpdateViewType)
ON_UPDATE_COMMAND_UI_RANGE(CCalendarView::kScale60, CCalendarView::kScale5, OnUpdateScale)
ON_UPDATE_COMMAND_UI(CCalendarView::kSave, OnUpdateSave)
ON_COMMAND_RANGE(CCalendarView::kToggleDatePicker, CCalendarView::kToggleDatePicker, OnTogglePane)
ON_COMMAND_RANGE(CCalendarView::kToggleTasks, CCalendarView::kToggleTasks, OnTogglePane)
ON_COMMAND_RANGE(CCalendarView::kToggleOptions, CCalendarView::kToggleOptions, OnTogglePane)
ON_UPDATE_COMMAND_UI(CCalendarView::kToggleOptions, OnUpdateTogglePane)
ON_UPDATE_COMMAND_UI(CCalendarView::kToggleDatePicker, OnUpdateTogglePane)
ON_UPDATE_COMMAND_UI(CCalendarView::kToggleTasks, OnUpdateTogglePane)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CMultiDocTemplate* NewCalendarTemplate() {
    return new CCalendarTemplate();
}

// The search for an open agenda window comes first: when one is found it is brought forward and
// this document is refused before the base class sets anything up.
BOOL CCalendarDoc::OnNewDocument() {
    if (tx::windows::BringOtherWindowForward(*this) || !CDocument::OnNewDocument())
        return FALSE;
    // The argument is ignored by SetTitle, so null is enough to get the agenda's title.
    SetTitle(nullptr);
    return TRUE;
}

void CCalendarDoc::SetTitle(const char*) {
    CDocument::SetTitle(tx::core::ResourceText(tx::res::ids::kAgendaTitle).c_str());
}

// SetControl must have been called before, or nothing is loaded and false is returned. The control
// gets its columns before Populate, which fills the display from them.
bool CCalendarDoc::LoadResources(bool rebuild) {
    if (m_control == nullptr)
        return false;
    m_control->SetResources(CCalendarGlobals::GetCalendarResources(rebuild));
    m_control->Populate();
    if (rebuild) {
        // Stopped and then started, so that the watch does not go on with what it had before the
        // columns were rebuilt.
        CCalendarGlobals::StartReminders(false);
        CCalendarGlobals::StartReminders(true);
    }
    return true;
}

CCalendarView::CCalendarView() = default;

CCalendarView::~CCalendarView() = default;

// The widgets are created with a splitter as parent, so Qt deletes them with the window and the
// members are plain pointers that own nothing. The callbacks capture this view and must not be
// called after it is gone.
QWidget* CCalendarView::CreateWidget(QWidget* parent) {
    // This week's tasks over the date picker on the left, the calendar beside them.
    auto* window = m_window = new QSplitter(Qt::Horizontal, parent);
    // A splitter places its children in the order they are created: the left column is index 0 and
    // the calendar index 1, the tasks stand above the date picker.
    auto* left = new QSplitter(Qt::Vertical, window);
    m_tasks = new CCalendarTreeTasks(left);
    m_datePicker = new QCalendarWidget(left);
    m_control = new tx::ui::calendar::CalendarControl(window);
    // The calendar, at index 1, takes the extra width when the window grows.
    window->setStretchFactor(1, 1);
    QObject::connect(m_datePicker, &QCalendarWidget::clicked,
                     [this](const QDate& day) { m_control->ShowDay(day); });
    m_control->eventText = [](const tx::ui::calendar::Event& event) {
        return std::string(GetCalendarEventTitle(event).c_str());
    };
    m_control->eventToolTip = [](const tx::ui::calendar::Event& event) {
        return std::string(GetCalendarEventTitle(event).c_str()) + "\n" +
               GetCalendarEventDetails(event).c_str() + "\n";
    };
    m_control->onDoubleClick = [this](const tx::ui::calendar::HitTest& hit) { OnDoubleClick(hit); };
    m_control->onKey = [this](int key) { OnKey(key); };
    // The control asks this function before it lets an event be changed.
    m_control->canChangeEvent = MayChangeCalendarEvent;
    m_control->onContextMenu = [this](const tx::ui::calendar::HitTest& hit, const QPoint& global) {
        OnContextMenu(hit, global);
    };
    return window;
}

// Null for an unknown command, and for the options when their pane could not be created; both
// callers test for it.
QWidget* CCalendarView::Pane(UINT command) const {
    if (command == kToggleOptions)
        return m_options ? m_options->GetSafeHwnd() : nullptr;
    return command == kToggleTasks        ? static_cast<QWidget*>(m_tasks)
           : command == kToggleDatePicker ? static_cast<QWidget*>(m_datePicker)
                                          : nullptr;
}

// The listeners are taken off the old stores before the columns are rebuilt, then set on the
// stores the control has afterwards. The tree is filled last, from the rebuilt columns.
void CCalendarView::ReloadResources() {
    StopWatchingStores();
    if (auto* doc = dynamic_cast<CCalendarDoc*>(GetDocument()))
        doc->LoadResources(true);
    WatchStores();
    FillWeeklyTasks(*m_tasks);
}

void CCalendarView::OnTogglePane(UINT id) {
    // isHidden tells whether the pane itself was hidden. isVisible would also be false for an open
    // pane whose window is not on screen, and the toggle would then go the wrong way.
    if (QWidget* pane = Pane(id))
        pane->setVisible(pane->isHidden());
}

void CCalendarView::OnUpdateTogglePane(CCmdUI* ui) {
    const QWidget* pane = Pane(ui->m_nID);
    ui->SetCheck(pane != nullptr && !pane->isHidden());
}

// Starts by dropping the earlier listeners, so calling it again does not register a store twice.
void CCalendarView::WatchStores() {
    StopWatchingStores();
    if (!m_control->GetResources())
        return;
    for (const auto& resource : m_control->GetResources()->All()) {
        const tx::ui::calendar::DataPtr& data = resource->GetDataProvider();
        // Columns may share one store. It is watched once, so that a change fills the tree once
        // and not once per column.
        if (!data || std::any_of(m_watched.begin(), m_watched.end(),
                                 [&](const auto& watched) { return watched.first == data; }))
            continue;
        m_watched.emplace_back(data, data->AddListener([this] { FillWeeklyTasks(*m_tasks); }));
    }
}

// Each listener is removed by the id its own store gave, which is why m_watched keeps the pairs.
void CCalendarView::StopWatchingStores() {
    for (const auto& [data, id] : m_watched)
        data->RemoveListener(id);
    m_watched.clear();
}

// The order matters. The document needs the control before it can load the columns, WatchStores
// reads those columns from the control, and the settings are restored before the options pane is
// created so that RefreshFromControl shows the restored values.
void CCalendarView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (auto* doc = dynamic_cast<CCalendarDoc*>(GetDocument())) {
        doc->SetControl(m_control);
        doc->LoadResources();
    }
    LoadSettings();
    WatchStores();
    FillWeeklyTasks(*m_tasks);
    // The options pane, closed until asked for.
    m_options = std::make_unique<CCalendarOptions>(this);
    // A pane that could not be created is dropped, and the tests of m_options elsewhere then skip
    // it; the agenda works on without its options.
    if (m_options->Create(CCalendarOptions::kTemplate, this)) {
        m_window->addWidget(m_options->GetSafeHwnd());
        m_options->GetSafeHwnd()->hide();
        m_options->RefreshFromControl();
    } else {
        m_options.reset();
    }
    KeepPlacement(false);
}

// Saving and restoring use the same title as key, taken from the resources and not from the frame,
// so both reach the same entry. Without a frame there is nothing to place.
void CCalendarView::KeepPlacement(bool save) {
    CWnd* frame = GetParentFrame();
    if (frame == nullptr)
        return;
    const Chaine title = tx::core::ResourceText(tx::res::ids::kAgendaTitle);
    EGridSettings settings(title.c_str());
    if (save)
        settings.SaveWindowPlacement(frame, title.c_str());
    else
        settings.RestoreWindowPlacement(frame, title.c_str());
}

void CCalendarView::LoadSettings() {
    // Set before the print options below, which start from the control's working hours.
    m_control->SetWorkDayTimes(TimeSetting("HeureEmbauche", "08:00"),
                               TimeSetting("HeureDebauche", "18:00"));
    m_printOptions.from = m_control->GetWorkDayStartTime();
    m_printOptions.to = m_control->GetWorkDayEndTime();
    m_control->SetWorkWeekMask(CalendarValue("JoursOuvres").Get(62));
    m_control->SetFirstDayOfWeek(CalendarValue("PremierJour").Get(2));
    m_control->SetCompressWeekend(CalendarValue("CompresserWE").GetBool(true));
    m_control->SetMonthWeeks(CalendarValue("NombreSemaines").Get(5));
    // Goes through SetScale so that m_scale remembers the stored scale for later view switches.
    // Without a stored value the control keeps its present one. The options pane does not exist
    // yet, so it is not told.
    SetScale(CalendarValue("Echelle").Get(m_control->GetScaleMinutes()));
    m_control->SwitchActiveView(CalendarValue("Vue").Get(tx::ui::calendar::kWorkWeekView));
}

// Writes back the values LoadSettings reads, under the same names; a name or time format changed
// in one must be changed in the other.
void CCalendarView::SaveSettings() {
    CalendarValue("JoursOuvres").Set(m_control->GetWorkWeekMask());
    CalendarValue("PremierJour").Set(m_control->GetFirstDayOfWeek());
    CalendarValue("HeureEmbauche")
        .Set(m_control->GetWorkDayStartTime().toString("HH:mm").toStdString().c_str());
    CalendarValue("HeureDebauche")
        .Set(m_control->GetWorkDayEndTime().toString("HH:mm").toStdString().c_str());
    CalendarValue("CompresserWE").SetBool(m_control->GetCompressWeekend());
    CalendarValue("Echelle").Set(m_control->GetScaleMinutes());
    CalendarValue("Vue").Set(m_control->GetActiveViewType());
    // The number of weeks is written only when the window closes on the month view; otherwise the
    // stored number stays as it was.
    if (m_control->GetActiveViewType() == tx::ui::calendar::kMonthView)
        CalendarValue("NombreSemaines").Set(m_control->GetMonthWeeks());
}

// The listeners go first, since they call into this view and fill its tree. The settings are read
// from the control and the placement from the frame while both still exist, so the base class
// comes last.
void CCalendarView::OnDestroy() {
    StopWatchingStores();
    if (m_options)
        m_options->DestroyWindow();
    if (m_control != nullptr)
        SaveSettings();
    KeepPlacement(true);
    CView::OnDestroy();
}

// Asking for the view already shown does nothing, so the options pane is told of real switches
// only.
void CCalendarView::SwitchView(int type) {
    if (m_control == nullptr || m_control->GetActiveViewType() == type)
        return;
    m_control->SwitchActiveView(type);
    if (m_options)
        m_options->OnViewSwitched(type);
    // The day and work-week views get the chosen scale back: with 15 minutes chosen, going to the
    // month and back to the day sets 15 again. m_scale is -1 until SetScale is first called, and
    // the control's own scale is then left alone.
    if (type != tx::ui::calendar::kMonthView && m_scale > 0)
        m_control->SetScaleMinutes(m_scale);
}

// The control takes the scale before the pane's combo is synchronised with it. The pane may be
// missing, either not yet created or failed.
void CCalendarView::SetScale(int minutes) {
    m_scale = minutes;
    m_control->SetScaleMinutes(minutes);
    if (m_options)
        m_options->SyncScaleCombo();
}

void CCalendarView::OnRefresh() {
    m_control->Populate();
}

// The message map sends only the commands kDayView to kMonthView here, so the index stays within 0
// to 2; 20509 gives 1, the work week.
void CCalendarView::OnViewType(UINT id) {
    SwitchView(kCalendarViewTypes[id - kDayView]);
}

// Called by the message map and by the day view's context menu, which checks the range itself
// before calling.
void CCalendarView::OnScale(UINT id) {
    SetScale(kCalendarScales[id - kScale60]);
}

void CCalendarView::OnUpdateViewType(CCmdUI* ui) {
    ui->SetCheck(m_control->GetActiveViewType() == kCalendarViewTypes[ui->m_nID - kDayView]);
}

// The scales are offered in the day view alone; in the others their items are greyed and
// unchecked. The check needs an exact match, so a scale of 20 minutes marks none here, whereas the
// context menu would mark 15.
void CCalendarView::OnUpdateScale(CCmdUI* ui) {
    const bool dayView = m_control->GetActiveViewType() == tx::ui::calendar::kDayView;
    ui->Enable(dayView);
    ui->SetCheck(dayView && m_control->GetScaleMinutes() == kCalendarScales[ui->m_nID - kScale60]);
}

// The command stays greyed whatever the state of the agenda.
void CCalendarView::OnUpdateSave(CCmdUI* ui) {
    ui->Enable(FALSE);
}

void CCalendarView::OnNewEvent() {
    // Kept in a local until the dialog closes, because the dialog is given a plain pointer
    // obtained from these resources.
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    CCalendarEventPropertiesDlg dialog(m_control, true, resources->GetAgendaDataProvider(), this);
    dialog.DoModal();
    // Done whether the dialog was accepted or cancelled.
    m_control->ClearSelectedEvents();
}

bool CCalendarView::NewEventForParty(uint8_t partyKind, const unsigned char* party,
                                     const unsigned char* contact, int16_t actionKind) {
    auto resources = CCalendarGlobals::GetCalendarResources(false);
    // Without an agenda store no dialog is opened and the result is false, the same as when the
    // user does not save.
    CCalendarDataProvider* store = resources->GetAgendaDataProvider();
    const bool saved =
        store && store->NewEventForParty(partyKind, party, contact, actionKind, m_control, this);
    m_control->ClearSelectedEvents();
    return saved;
}

void CCalendarView::OnPrint() {
    std::string error;
    // A false result is the one case where the user is told something, with the text left in
    // `error`.
    if (!tx::report::PrintPages(CalendarPages(*m_control, m_printOptions),
                                tx::report::kPrinterDefault, 1, CalendarPrintTitle(*m_control),
                                error))
        TaskMessageBox(this, error.c_str(), kTaskOk, nullptr, TaskIcon::Error, 0);
}

void CCalendarView::OnPrintPreview() {
    const tx::print::PrintHost& host = tx::print::GetPrintHost();
    const Chaine title = tx::ui::ToCp1252(CalendarPrintTitle(*m_control)).c_str();
    // A host without a preview function, or one that gives no preview, makes the command do
    // nothing. The pages are handed over in a shared pointer, so they can outlive this call.
    if (tx::report::PreviewTarget* preview = host.newPreview ? host.newPreview(title) : nullptr)
        preview->ShowPages(std::make_shared<const tx::report::ReportPages>(
            CalendarPages(*m_control, m_printOptions)));
}

void CCalendarView::OnPageSetup() {
    CCalendarPageSetupDlg(m_printOptions, this).DoModal();
}

void CCalendarView::NewEventAt(const tx::ui::calendar::HitTest& hit) {
    // A hit inside the selection makes the event over the whole selection.
    const tx::ui::calendar::Selection& selection = m_control->GetSelection();
    // The selection's end is exclusive and its column must be the one hit. With 9:00 to 10:00
    // selected, a hit at 9:30 keeps the hour, while a hit at 10:00 replaces it, at a 30 minute
    // scale by 10:00 to 10:30.
    const bool inSelection = selection.valid && selection.resource == hit.resource &&
                             hit.time >= selection.start && hit.time < selection.end;
    // An invalid hit leaves the selection as it is, and the dialog still opens. An all-day hit
    // selects one day, any other one step of the scale.
    if (hit.valid && !inSelection)
        m_control->SetSelection(
            {true, hit.time,
             hit.allDay ? hit.time.addDays(1) : hit.time.addSecs(60 * m_control->GetScaleMinutes()),
             hit.allDay, hit.resource});
    CCalendarEventPropertiesDlg dialog(m_control, true,
                                       m_control->GetResourceProvider(hit.resource).get(), this);
    dialog.DoModal();
    m_control->ClearSelectedEvents();
}

// The false marks an existing event, which is passed last; its own store is used, not that of the
// column clicked.
void CCalendarView::EditEvent(const tx::ui::calendar::EventPtr& event) {
    CCalendarEventPropertiesDlg dialog(m_control, false, event->GetDataProvider(), this, event);
    dialog.DoModal();
    m_control->ClearSelectedEvents();
}

void CCalendarView::OnDoubleClick(const tx::ui::calendar::HitTest& hit) {
    if (hit.event)
        EditEvent(hit.event);
    else
        NewEventAt(hit);
}

void CCalendarView::DeleteEvent(const tx::ui::calendar::EventPtr& event) {
    // The selection is cleared only after a deletion, so a refusal leaves the event selected.
    // Populate runs in both cases.
    if (AskAndDeleteCalendarEvent(this, event))
        m_control->ClearSelectedEvents();
    m_control->Populate();
}

// TPM_RETURNCMD makes the menu return the chosen command instead of sending it to the window, so
// OnContextMenu has to carry it out. A menu that cannot be loaded gives 0, as a dismissed one
// does.
int CCalendarView::TrackMenu(UINT menu, UINT checked, const QPoint& global) {
    CMenu bar;
    // The popup belongs to `bar`, which must therefore live until the tracking ends.
    CMenu* popup = bar.LoadMenu(menu) ? bar.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return 0;
    if (checked != 0)
        popup->CheckMenuItem(checked, MF_BYCOMMAND | MF_CHECKED);
    return popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, global.x(),
                                 global.y(), this);
}

// The event under the click decides first, then the view: an event has the same menu in every
// view, and an empty place gets the scales in the day view or the way to the day in the others.
void CCalendarView::OnContextMenu(const tx::ui::calendar::HitTest& hit, const QPoint& global) {
    namespace cal = tx::ui::calendar;
    if (hit.event) {
        // Selected before the menu opens, so the user sees which event the commands will act on.
        m_control->SelectEvent(hit.event);
        const int chosen = TrackMenu(kEventMenu, 0, global);
        if (chosen == kDeleteEvent)
            DeleteEvent(hit.event);
        else if (chosen == kEventProperties)
            EditEvent(hit.event);
        return;
    }
    if (m_control->GetActiveViewType() == cal::kDayView) {
        const int chosen =
            TrackMenu(kDayMenu, CheckedScaleItem(m_control->GetScaleMinutes()), global);
        // The scale items share their numbers with the window's scale commands, so the choice can
        // go straight to OnScale. A dismissed menu gives 0, which matches neither test.
        if (chosen >= int(kScale60) && chosen <= int(kScale5))
            OnScale(UINT(chosen));
        else if (chosen == kNewEvent)
            NewEventAt(hit);
        return;
    }
    const int chosen = TrackMenu(kOtherViewMenu, 0, global);
    if (chosen == kGoToDay) {
        // Straight to the day view, the day the click was on selected whole.
        const QDate day = hit.time.date();
        m_control->SwitchActiveView(cal::kDayView);
        m_control->ShowDay(day);
        // From midnight to the next midnight, the end being exclusive: a click on 14 March selects
        // 14 March 0:00 to 15 March 0:00, as an all-day range in the column clicked.
        m_control->SetSelection({true, QDateTime(day, QTime(0, 0)),
                                 QDateTime(day.addDays(1), QTime(0, 0)), true, hit.resource});
    } else if (chosen == kNewEvent) {
        NewEventAt(hit);
    }
}

// Delete and Enter act on the first selected event only, even when several are selected. Delete
// without a selection does nothing.
void CCalendarView::OnKey(int key) {
    if (key == Qt::Key_Delete) {
        if (!m_control->GetSelectedEvents().empty())
            DeleteEvent(m_control->GetSelectedEvents().front());
        return;
    }
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both are taken.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    // With no event selected, Enter makes a new one instead, through the same path as a double
    // click on an empty place.
    if (!m_control->GetSelectedEvents().empty())
        EditEvent(m_control->GetSelectedEvents().front());
    else
        NewEventAt(m_control->HitTestAt(QPoint(13, 0)));
}

} // namespace tx::crm
