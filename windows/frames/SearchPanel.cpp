/*
 * Stacks groups in one vertical layout, each a header button followed by its rows; folding a group
 * hides its rows without destroying them. Concrete panels call AddGroup, then AddControlItem, and
 * later opening and closing go through SetExpanded, which passes the group's state to each Row.
 * Change notices from the controls climb through the panel to the active view, which is also where
 * Tab, record choice and closing are directed. RestoreExpandedGroup sets the registry key under
 * which SaveExpandedGroup writes. The filter methods share the table and storage given to
 * SetFilteredTable.
 */
#include "windows/frames/SearchPanel.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/LookupDialog.h"
#include "windows/controls/SortKey.h"
#include "windows/filters/FilterListDlg.h"

#include <QFont>
#include <QFontDatabase>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

IMPLEMENT_DYNAMIC(CSearchPanel, CWnd)

BEGIN_MESSAGE_MAP(CSearchPanel, CWnd)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenLookupList)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnPeriodChanged)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnLookupValueChosen)
END_MESSAGE_MAP()

namespace {
const char* const kRememberedGroup = "Panneau de recherche";
constexpr int kCaptionPixels = 13;

// The groups' captions: bold and 13 pixels high, in Tahoma where the system has it. The system
// is asked once: each question goes through the font configuration's aliases, a large part of
// opening a list with its search panel when asked for every group.
QFont CaptionFont(QFont font) {
    static const bool hasTahoma = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setUnderline(false);
    font.setPixelSize(kCaptionPixels);
    if (hasTahoma)
        font.setFamily(QStringLiteral("Tahoma"));
    return font;
}
} // namespace

// A row of a group: one control of the panel.
struct CSearchPanel::Row : ISearchPanelItem {
    explicit Row(CWnd& control) : m_control(control) {}
    void SetItemVisible(bool visible) override {
        m_visible = visible;
        // Applies the group's last known state: in an open group the row appears or goes at once,
        // in a folded one a row made visible waits for the group to open.
        Apply(m_groupOpen);
    }
    bool IsItemVisible() const override { return m_visible; }
    // Shows the control when its group is open and the row is not hidden.
    void Apply(bool groupOpen) {
        m_groupOpen = groupOpen;
        if (m_control.IsWindow())
            m_control.ShowWindow(groupOpen && m_visible ? SW_SHOW : SW_HIDE);
    }
    CWnd& m_control;
    bool m_visible = true;
    bool m_groupOpen = false;
};

CSearchPanel::CSearchPanel() = default;
// Defined here, where Row and the filter storage are complete types, as their unique_ptr members
// need for deletion.
CSearchPanel::~CSearchPanel() = default;

QWidget* CSearchPanel::CreateWidget(QWidget* parent) {
    auto* widget = new QWidget(parent);
    m_layout = new QVBoxLayout(widget);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);
    // The stretch stays the last layout item and takes the spare height, keeping the groups packed
    // at the top.
    m_layout->addStretch(1);
    return widget;
}

BOOL CSearchPanel::CreatePanel(CWnd* parent, CFrameWnd* owner) {
    if (!Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, parent, 0))
        return FALSE;
    m_owner = owner;
    return TRUE;
}

CSearchPanel::Group* CSearchPanel::FindGroup(UINT id) {
    for (auto& group : m_groups)
        if (group->id == id)
            return group.get();
    return nullptr;
}

const CSearchPanel::Group* CSearchPanel::FindGroup(UINT id) const {
    return const_cast<CSearchPanel*>(this)->FindGroup(id);
}

// Needs the layout that CreateWidget makes, so it answers false until the panel's window has been
// created.
bool CSearchPanel::AddGroup(UINT id, const Chaine& caption, bool expandable) {
    if (!m_layout || FindGroup(id))
        return false;
    auto group = std::make_unique<Group>();
    group->id = id;
    group->expandable = expandable;
    group->header = new QToolButton(GetWidget());
    group->header->setText(QString::fromLatin1(caption.c_str()));
    group->header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    group->header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->header->setFont(CaptionFont(group->header->font()));
    // The click looks the group up again by id, so the connection holds no pointer to the Group.
    QObject::connect(group->header, &QToolButton::clicked, group->header,
                     [this, id] { ToggleGroup(id); });
    // Inserts just before the final stretch: with one group of a header and two rows the count is
    // 4, so the new header goes to index 3.
    m_layout->insertWidget(m_layout->count() - 1, group->header);
    // A group that cannot be folded starts open and stays so, since CollapseAllGroups and
    // ToggleGroup pass over it.
    group->expanded = !expandable;
    m_groups.push_back(std::move(group));
    return true;
}

ISearchPanelItem* CSearchPanel::AddControlItem(UINT groupId, CWnd& control) {
    Group* group = FindGroup(groupId);
    // The control must already be created as a direct child of this panel; otherwise nothing is
    // placed.
    if (!group || !control.IsWindow() || control.GetParent() != this)
        return nullptr;
    // After the group's header and rows, before the next group.
    int at = m_layout->indexOf(group->header) + 1 + int(group->rows.size());
    QWidget* widget = control.GetWidget();
    // A dialog placed as a row offers the layout no size of its own: it keeps the height it was
    // made with.
    if (!widget->sizeHint().isValid())
        widget->setMinimumHeight(widget->height());
    // Each row takes one layout slot after its header, hidden or not: with the header at index 3
    // and two rows present, the new one goes to 3 + 1 + 2 = 6.
    m_layout->insertWidget(at, widget);
    group->rows.push_back(std::make_unique<Row>(control));
    // A row added to a folded group is hidden straight away.
    group->rows.back()->Apply(group->expanded);
    return group->rows.back().get();
}

void CSearchPanel::SetExpanded(Group& group, bool expanded) {
    // Called before the rows are shown, so a panel can fill them first, and only on a change from
    // folded to open.
    if (expanded && !group.expanded)
        OnGroupOpening(group.id);
    group.expanded = expanded;
    for (auto& row : group.rows)
        row->Apply(expanded);
    if (group.header)
        group.header->update();
}

bool CSearchPanel::IsGroupExpanded(UINT id) const {
    const Group* group = FindGroup(id);
    return group && group->expanded;
}

int CSearchPanel::CollapseAllGroups() {
    for (auto& group : m_groups)
        if (group->expandable)
            SetExpanded(*group, false);
    return GetGroupCount();
}

bool CSearchPanel::ExpandGroup(UINT id) {
    Group* group = FindGroup(id);
    // Must be read before CollapseAllGroups, which folds this group too and would make the answer
    // true for one that was already open. An unknown id still folds the others and gives false.
    const bool wasFolded = group && group->expandable && !group->expanded;
    CollapseAllGroups();
    if (group && group->expandable)
        SetExpanded(*group, true);
    return wasFolded;
}

// OnGroupExpanded is called from here only, so a group opened through ExpandGroup by the program
// gets OnGroupOpening but starts no new search by this path.
void CSearchPanel::ToggleGroup(UINT id) {
    Group* group = FindGroup(id);
    if (!group || !group->expandable)
        return;
    if (group->expanded)
        SetExpanded(*group, false);
    else if (ExpandGroup(id))
        OnGroupExpanded(id);
}

void CSearchPanel::SetFilteredTable(const DRubricTable* table,
                                    std::unique_ptr<CFilterTableStorage> storage) {
    m_filteredTable = table;
    m_filterStorage = std::move(storage);
}

void CSearchPanel::SetSearchIndex(std::unique_ptr<SortKey> index) {
    m_searchIndex = std::move(index);
}

void CSearchPanel::FillFilterCombo(CComboBox& combo, bool notify) {
    if (!m_filteredTable)
        return;
    // Kept as a position, because ResetContent clears the selection along with the entries.
    const int selected = combo.GetCurSel();
    combo.ResetContent();
    combo.SetItemData(combo.AddString(tx::core::ResourceText(tx::res::ids::kEtatAucun).c_str()), 0);
    if (m_filterStorage && m_filterStorage->IsOpen()) {
        Chaine name;
        int32_t id = 0;
        // Positions are asked for from 0 upwards until EnumFilters answers false.
        for (int position = 0; m_filterStorage->EnumFilters(
                 position, m_filteredTable->GetFileName().c_str(), name, id);
             ++position) {
            const int item = combo.AddString(name.c_str());
            if (item < 0)
                break;
            combo.SetItemData(item, DWORD_PTR(id));
        }
    }
    combo.SetCurSel(selected);
    // Setting the selection from code raises no CBN_SELCHANGE, so the message is built by hand,
    // with the control id in the low word and the notification in the high word.
    if (notify)
        SendMessage(WM_COMMAND, WPARAM(MAKELONG(WORD(combo.GetDlgCtrlID()), WORD(CBN_SELCHANGE))),
                    LPARAM(&combo));
    else
        combo.SetCurSel(0);
}

// Id 0 leaves the condition null, which removes the table's current one; another id loads the
// saved filter. Both answer true, so the caller searches again when a filter is removed as well.
bool CSearchPanel::ApplyFilterChoice(const CComboBox& combo, EData& table) {
    const int item = combo.GetCurSel();
    if (item < 0)
        return false;
    const auto id = int32_t(combo.GetItemData(item));
    if (id == -1)
        return false;
    std::shared_ptr<const CCondition> condition;
    if (id != 0 && m_filteredTable && m_filterStorage)
        condition = m_filterStorage->LoadFilter(m_filteredTable->GetFileName().c_str(), id,
                                                m_filteredTable);
    table.SetCondition(std::move(condition));
    return true;
}

void CSearchPanel::EditFilters(CComboBox& combo) {
    if (!m_filteredTable || !m_filterStorage || !m_filterStorage->IsOpen())
        return;
    CFilterListDlgBase dlg(m_filteredTable, m_filterStorage.get(), this);
    Chaine title;
    title.FormatRes(tx::res::ids::kFilterListTitle, m_filteredTable->GetHeader().c_str());
    dlg.SetTitle(title);
    dlg.DoModal();
    // Notifies even when the selection is unchanged, since the chosen filter's content may have
    // been edited in the dialog.
    FillFilterCombo(combo, true);
}

CView* CSearchPanel::GetActiveView() const {
    const CFrameWnd* frame = m_owner ? m_owner : GetParentFrame();
    return frame ? frame->GetActiveView() : nullptr;
}

// Id 0 is passed over because RestoreExpandedGroup reads 0 as nothing saved. Deleting the value
// when no group qualifies gives that same reading.
void CSearchPanel::SaveExpandedGroup() {
    for (const auto& group : m_groups)
        if (group->expandable && group->expanded && group->id != 0) {
            ERegValue(m_regKey, kRememberedGroup).Set(int32_t(group->id));
            return;
        }
    ERegValue(m_regKey, kRememberedGroup).Delete();
}

void CSearchPanel::RestoreExpandedGroup() {
    // Each list has its own key, named after its document's path. SaveExpandedGroup uses the same
    // m_regKey, so this must have run before it for the value to land there.
    if (CView* view = GetActiveView(); view && view->GetDocument())
        m_regKey.SetKey(kRegAppUser, view->GetDocument()->GetPathName().c_str());
    const int32_t saved = ERegValue(m_regKey, kRememberedGroup).Get(0);
    CollapseAllGroups();
    // The main group is tried only when nothing was saved; a saved id that no longer names an
    // expandable group leads to the first expandable one below.
    if (saved != 0) {
        if (const Group* group = FindGroup(UINT(saved)); group && group->expandable) {
            ExpandGroup(UINT(saved));
            return;
        }
    } else if (ExpandMainGroup()) {
        return;
    }
    for (const auto& group : m_groups)
        if (group->expandable) {
            ExpandGroup(group->id);
            return;
        }
}

void CSearchPanel::RefreshLayout() {
    if (m_layout)
        m_layout->invalidate();
    if (QWidget* widget = GetWidget()) {
        widget->updateGeometry();
        widget->update();
        // The direct children are the headers and the row widgets; each is repainted after the
        // layout is invalidated.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->update();
    }
}

CWnd* CSearchPanel::GetSearchKeyTarget() {
    return GetActiveView();
}

void CSearchPanel::ChooseFromSearch() {
    if (CView* view = GetActiveView())
        view->PostMessage(WM_COMMAND, WPARAM(tx::windows::kCmdOpenRecord));
}

void CSearchPanel::CloseFromSearch() {
    CView* view = GetActiveView();
    // Posted, not sent, so that the key handling that led here returns before the frame, and this
    // panel with it, is closed.
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr)
        frame->PostMessage(WM_CLOSE);
}

// Tab and Escape are consumed with TRUE even when there is no active view, so they get no further
// handling.
BOOL CSearchPanel::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        if (CView* view = GetActiveView())
            view->SendMessage(tx::windows::kMsgTakeFocusBack);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        CloseFromSearch();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// The sender's window comes in lParam; anything other than a GEditCombo is ignored. The answer is
// -1 in both cases.
LRESULT CSearchPanel::OnOpenLookupList(WPARAM, LPARAM lParam) {
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam)))
        tx::windows::OpenLookupDialog(*edit, this);
    return -1;
}

LRESULT CSearchPanel::OnPeriodChanged(WPARAM wParam, LPARAM lParam) {
    if (CView* view = GetActiveView())
        view->SendMessage(tx::windows::kMsgFieldModified, wParam, lParam);
    return 0;
}

// Cuts the displayed text to its first 38 characters: one of 45 loses its last 7, one of 38 is
// left alone.
LRESULT CSearchPanel::OnLookupValueChosen(WPARAM, LPARAM lParam) {
    auto* edit = reinterpret_cast<CWnd*>(lParam);
    if (!edit || !edit->IsWindow())
        return 0;
    const std::string text = edit->GetWindowText();
    if (int(text.size()) > kShownValueLength)
        edit->SetWindowText(text.substr(0, size_t(kShownValueLength)));
    return 0;
}

// ----- CSearchPanelDlg -----

IMPLEMENT_DYNAMIC(CSearchPanelDlg, CDialog)

BEGIN_MESSAGE_MAP(CSearchPanelDlg, CDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

CSearchPanelDlg::CSearchPanelDlg(CWnd* parent) : CDialog(0, parent) {}

QWidget* CSearchPanelDlg::CreateWidget(QWidget* parent) {
    // A dialog is a window of its own: shown as its group opens, it stood apart from the panel.
    QWidget* widget = CDialog::CreateWidget(parent);
    widget->setWindowFlags(Qt::Widget);
    return widget;
}

BOOL CSearchPanelDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        if (CView* view = m_panel ? m_panel->GetActiveView() : nullptr)
            view->SendMessage(tx::windows::kMsgTakeFocusBack);
        return TRUE;
    }
    // Returns without calling the base class, so the dialog's standard handling of Enter and
    // Escape is not reached from here.
    return FALSE;
}

// First step of the notice's way up: the parent panel receives it in OnPeriodChanged and sends it
// to the active view with the same parameters.
LRESULT CSearchPanelDlg::OnFieldModified(WPARAM wParam, LPARAM lParam) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(tx::windows::kMsgFieldModified, wParam, lParam);
    return 0;
}
