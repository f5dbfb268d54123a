/*
 * Edits a working copy of the highlights, keyed by filter id; style edits reach the settings and
 * the grid only in OnApply. m_order mirrors the list by position, so after a move ReadOrder has to
 * run before Selected turns a list index into a filter id. Style edits end in Changed, which marks
 * the page modified and refreshes the controls, and OnApply writes nothing on an unmodified page.
 */
#include "lists/grid/GridPropertyHighlights.h"

#include "lists/grid/GridSettings.h"
#include "lists/grid/ListItems.h"
#include "lists/grid/StyleSample.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WinApp.h"
#include "windows/filters/FilterRights.h"

#include <algorithm>
#include <cstring>

namespace {

// The look a filter's highlight starts with.
sHighlightStyle NewHighlight(int32_t filterId) {
    sHighlightStyle highlight;
    highlight.filterId = filterId;
    highlight.style.textColor = GetSysColor(COLOR_WINDOWTEXT);
    highlight.style.backColor = RGB(211, 249, 188);
    highlight.style.font.lfHeight = -11;
    highlight.style.font.lfWeight = 400;
    std::strncpy(highlight.style.font.lfFaceName, "MS Sans Serif",
                 sizeof highlight.style.font.lfFaceName - 1);
    // SaveHighlight refuses a negative order, so OnApply has to number the highlight before saving
    // it.
    highlight.order = -1;
    highlight.enabled = 0;
    return highlight;
}

} // namespace

BEGIN_MESSAGE_MAP(CGridPropertyHighlights, CPropertyPage)
ON_LBN_SELCHANGE(IDC_HIGHLIGHT_LIST, OnSelectFilter)
ON_MESSAGE(EListBox::kMsgItemMovedDown, OnItemMoved)
ON_MESSAGE(EListBox::kMsgItemMovedUp, OnItemMoved)
ON_BN_CLICKED(IDC_HIGHLIGHT_ENABLED, OnEnable)
ON_BN_CLICKED(IDC_HIGHLIGHT_FONT, OnFont)
ON_BN_CLICKED(IDC_HIGHLIGHT_TEXT, OnTextColor)
ON_BN_CLICKED(IDC_HIGHLIGHT_BACK, OnBackColor)
ON_BN_CLICKED(IDC_HIGHLIGHT_EDIT_FILTERS, OnEditFilters)
END_MESSAGE_MAP()

CGridPropertyHighlights::CGridPropertyHighlights(CGridCtrl& ctrl, CGridSettings& settings)
    : CPropertyPage(kTemplate), m_ctrl(ctrl), m_settings(settings) {
    // A stored highlight that cannot be read is left out. If two name the same filter, the later
    // one wins, as the map holds one per filter id.
    const int32_t count = m_settings.GetHighlightCount();
    for (int n = 0; n < count; ++n)
        if (sHighlightStyle highlight; m_settings.ReadHighlight(n, highlight))
            m_highlights[highlight.filterId] = highlight;
}

void CGridPropertyHighlights::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HIGHLIGHT_ENABLED, m_enabled);
    DDX_Control(pDX, IDC_HIGHLIGHT_SAMPLE, m_sample);
}

BOOL CGridPropertyHighlights::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The list is created here and not bound in DoDataExchange, so FillList and everything that
    // reads the list must come after this line.
    tx::lists::CreateInPlaceOf(m_list, *this, IDC_HIGHLIGHT_LIST);
    m_list.EnableNew(false);
    m_list.EnableDelete(false);
    tx::lists::OnCurrentItemChanged(m_list, [this] { OnSelectFilter(); });
    FillList();
    return TRUE;
}

void CGridPropertyHighlights::FillList() {
    m_names.clear();
    // Only filters the data source still names are listed. A highlight whose filter is gone enters
    // neither vector, so the next OnApply that writes drops it from the settings.
    std::vector<int32_t> withHighlight;
    std::vector<int32_t> others;
    if (CGridData* data = m_ctrl.GetGridData())
        for (const IGridFilters::Filter& filter : data->GetFilterNames()) {
            m_names[filter.id] = filter.name;
            (m_highlights.count(filter.id) != 0 ? withHighlight : others).push_back(filter.id);
        }
    // Highlights made in this run (order -1) come first; equal orders keep the filters' order.
    std::stable_sort(withHighlight.begin(), withHighlight.end(), [this](int32_t a, int32_t b) {
        // Both ids were found in m_highlights just above, so operator[] adds no entry here.
        return m_highlights[a].order < m_highlights[b].order;
    });
    m_order = withHighlight;
    m_order.insert(m_order.end(), others.begin(), others.end());
    tx::lists::ClearItems(m_list);
    for (int32_t id : m_order)
        tx::lists::AddKeyedItem(m_list, m_names[id], uint32_t(id));
    m_list.SetCurSel(m_order.empty() ? -1 : 0);
    ShowSelected();
}

void CGridPropertyHighlights::ReadOrder() {
    std::vector<int32_t> order;
    for (uint32_t key : tx::lists::ItemKeys(m_list))
        order.push_back(int32_t(key));
    // This also runs on plain selection changes; the comparison keeps those from marking the page
    // modified.
    if (order != m_order) {
        m_order = order;
        SetModified(TRUE);
    }
}

// Selecting a filter that has no highlight adds a disabled one to the map. OnApply skips disabled
// entries, so browsing the list saves nothing.
sHighlightStyle* CGridPropertyHighlights::Selected() {
    const int index = m_list.GetCurSel();
    if (index < 0 || size_t(index) >= m_order.size())
        return nullptr;
    const int32_t id = m_order[size_t(index)];
    auto found = m_highlights.find(id);
    if (found == m_highlights.end())
        found = m_highlights.emplace(id, NewHighlight(id)).first;
    return &found->second;
}

void CGridPropertyHighlights::ShowSelected() {
    const sHighlightStyle* highlight = Selected();
    // The check box stays usable while a highlight is disabled, since it is the way to enable it;
    // the font and colour buttons follow its state.
    const bool enabled = highlight != nullptr && highlight->enabled != 0;
    m_enabled.SetCheck(enabled ? 1 : 0);
    m_enabled.EnableWindow(highlight != nullptr);
    for (UINT id : {IDC_HIGHLIGHT_FONT, IDC_HIGHLIGHT_TEXT, IDC_HIGHLIGHT_BACK})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enabled);
    if (highlight != nullptr)
        tx::lists::ShowStyleSample(m_sample, highlight->style);
}

void CGridPropertyHighlights::OnSelectFilter() {
    ReadOrder();
    ShowSelected();
}

LRESULT CGridPropertyHighlights::OnItemMoved(WPARAM, LPARAM) {
    ReadOrder();
    return 0;
}

void CGridPropertyHighlights::Changed() {
    SetModified(TRUE);
    ShowSelected();
}

void CGridPropertyHighlights::OnEnable() {
    if (sHighlightStyle* highlight = Selected()) {
        highlight->enabled = m_enabled.GetCheck() != 0 ? 1 : 0;
        Changed();
    }
}

void CGridPropertyHighlights::OnFont() {
    if (sHighlightStyle* highlight = Selected();
        highlight != nullptr && tx::lists::ChooseStyleFont(highlight->style, this))
        Changed();
}

void CGridPropertyHighlights::OnTextColor() {
    if (sHighlightStyle* highlight = Selected();
        highlight != nullptr && tx::lists::ChooseStyleColor(highlight->style.textColor, this))
        Changed();
}

void CGridPropertyHighlights::OnBackColor() {
    if (sHighlightStyle* highlight = Selected();
        highlight != nullptr && tx::lists::ChooseStyleColor(highlight->style.backColor, this))
        Changed();
}

BOOL CGridPropertyHighlights::OnApply() {
    ReadOrder();
    if (!IsModified())
        return TRUE;
    // The saved set is replaced whole, so highlights that were disabled or lost their filter
    // disappear without being deleted one by one.
    m_settings.ClearHighlights();
    m_ctrl.RemoveAllHighlightStyles();
    int32_t order = 0;
    for (int32_t id : m_order) {
        auto found = m_highlights.find(id);
        if (found == m_highlights.end() || found->second.enabled == 0)
            continue;
        // Orders are given to enabled highlights only and have no gaps: with filters 7, 4, 9
        // listed and 4 disabled, 7 gets order 0 and 9 gets order 1. Saving in rising order
        // matters, because SaveHighlight sets the stored count to order + 1, here 2 at the end.
        found->second.order = order++;
        m_settings.SaveHighlight(found->second);
        m_ctrl.SetHighlightStyle(found->second);
    }
    m_ctrl.RedrawAll();
    SetModified(FALSE);
    return TRUE;
}

void CGridPropertyHighlights::OnEditFilters() {
    CGridData* data = m_ctrl.GetGridData();
    // When EditFilters returns false, the list, the data source's highlights and the modified
    // state all stay as they were.
    if (!MayEditFilters() || data == nullptr || data->GetFilters() == nullptr ||
        data->GetTable() == nullptr ||
        !data->GetFilters()->EditFilters(m_ctrl, *data->GetTable(), this))
        return;
    FillList();
    data->LoadHighlights(nullptr);
    SetModified(TRUE);
}
