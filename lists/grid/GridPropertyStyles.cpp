/*
 * Edits copies of the line styles in m_styles, filled by OnInitDialog and written back by OnApply
 * through the virtual Write. List positions and style types are the same numbers, from 0 to
 * m_count - 1, so the list must keep the order in which it is filled. Choosing a font, a colour or
 * the defaults changes the copies only, then Changed marks the page and shows the sample again.
 */
#include "lists/grid/GridPropertyStyles.h"

#include "core/ResourceText.h"
#include "lists/grid/GridSettings.h"
#include "lists/grid/StyleSample.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

namespace {
// The labels of the styles, by style type (lines counted from 1: style 2, the rows counted
// from 0 as odd, shows the even lines).
constexpr uint32_t kLabels[CGridCtrl::kStyles] = {
    ids::kGridStyleHeader,  ids::kGridStyleSelector, ids::kGridStyleEven,   ids::kGridStyleOdd,
    ids::kGridStyleCurrent, ids::kGridStyleSortEven, ids::kGridStyleSortOdd};
} // namespace

BEGIN_MESSAGE_MAP(CGridPropertyStyles, CPropertyPage)
ON_LBN_SELCHANGE(IDC_STYLE_LIST, OnSelectStyle)
ON_BN_CLICKED(IDC_STYLE_FONT, OnFont)
ON_BN_CLICKED(IDC_STYLE_TEXT, OnTextColor)
ON_BN_CLICKED(IDC_STYLE_BACK, OnBackColor)
ON_BN_CLICKED(IDC_STYLE_DEFAULTS, OnDefaults)
END_MESSAGE_MAP()

CGridPropertyStyles::CGridPropertyStyles(CGridCtrl& ctrl, CGridSettings& settings)
    : CPropertyPage(kTemplate), m_ctrl(ctrl), m_pSettings(&settings), m_count(CGridCtrl::kStyles) {}

// A count outside 1 to kStyles falls back to kStyles, which keeps every loop inside m_styles.
// m_pSettings stays null here, so unless a derived page overrides them, ReadStored finds nothing
// and Write reaches only the grid.
CGridPropertyStyles::CGridPropertyStyles(UINT templateId, CGridCtrl& ctrl, int count)
    : CPropertyPage(templateId), m_ctrl(ctrl),
      m_count(count > 0 && count <= CGridCtrl::kStyles ? count : CGridCtrl::kStyles) {}

// There is no range check: the index must be below kStyles, as it is in the loop over m_count.
uint32_t CGridPropertyStyles::Label(int index) const {
    return kLabels[index];
}

bool CGridPropertyStyles::ReadStored(int index, sLineStyle& style) const {
    return m_pSettings != nullptr && m_pSettings->ReadStyle(index, style);
}

sLineStyle CGridPropertyStyles::Default(int index) const {
    return CGridSettings::DefaultStyle(index);
}

void CGridPropertyStyles::Write(int index, const sLineStyle& style) {
    if (m_pSettings != nullptr)
        m_pSettings->WriteStyle(index, style);
    m_ctrl.SetStyle(index, style);
}

void CGridPropertyStyles::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE_LIST, m_list);
    DDX_Control(pDX, IDC_STYLE_SAMPLE, m_sample);
}

BOOL CGridPropertyStyles::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (int index = 0; index < m_count; ++index) {
        // A style that is not stored is taken from the grid as it now looks, not from Default, so
        // OK does not change its appearance.
        if (!ReadStored(index, m_styles[size_t(index)]))
            m_styles[size_t(index)] = m_ctrl.GetStyle(index);
        m_list.AddString(tx::core::ResourceText(Label(index)));
    }
    m_list.SetCurSel(0);
    OnSelectStyle();
    return TRUE;
}

// With nothing selected this gives style 0, so Selected can return a reference in every case.
int CGridPropertyStyles::SelectedIndex() const {
    const int index = m_list.GetCurSel();
    return index >= 0 && index < m_count ? index : 0;
}

sLineStyle& CGridPropertyStyles::Selected() {
    return m_styles[size_t(SelectedIndex())];
}

void CGridPropertyStyles::OnSelectStyle() {
    tx::lists::ShowStyleSample(m_sample, Selected());
    StyleSelected();
}

void CGridPropertyStyles::Changed() {
    SetModified(TRUE);
    OnSelectStyle();
}

void CGridPropertyStyles::OnFont() {
    if (tx::lists::ChooseStyleFont(Selected(), this))
        Changed();
}

void CGridPropertyStyles::OnTextColor() {
    if (tx::lists::ChooseStyleColor(Selected().textColor, this))
        Changed();
}

void CGridPropertyStyles::OnBackColor() {
    if (tx::lists::ChooseStyleColor(Selected().backColor, this))
        Changed();
}

void CGridPropertyStyles::OnDefaults() {
    for (int index = 0; index < m_count; ++index)
        m_styles[size_t(index)] = Default(index);
    // The hook runs once all copies are replaced and before Changed, so a derived page can adjust
    // its own state before StyleSelected is called.
    DefaultsTaken();
    Changed();
}

// Every style is written, not just the edited ones, so styles that came from the grid become
// stored too. ShouldWrite lets a derived page write without a change.
BOOL CGridPropertyStyles::OnApply() {
    if (!ShouldWrite())
        return TRUE;
    for (int index = 0; index < m_count; ++index)
        Write(index, m_styles[size_t(index)]);
    m_ctrl.RedrawAll();
    SetModified(FALSE);
    return TRUE;
}
