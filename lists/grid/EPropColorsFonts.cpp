/*
 * Ties the styles page to one grid's view settings: stored and default styles come from
 * EGridSettings by style index, and Write stores a style before putting it on the grid. The border
 * controls edit the style that Selected() gives, its kind in reserved1 and its colour in
 * reserved2, and mark the page modified; they touch neither the settings nor the grid.
 * DefaultsTaken works differently, since it changes the grid's heights straight away.
 */
#include "lists/grid/EPropColorsFonts.h"

#include "core/ResourceText.h"
#include "lists/grid/EGridSettings.h"
#include "lists/grid/StyleSample.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

namespace {
// The heights the defaults give the grid: its lines, then its row selectors and headings.
constexpr int kDefaultLineHeight = 18;
constexpr int kDefaultTitleLength = 19;
} // namespace

BEGIN_MESSAGE_MAP(EPropColorsFonts, CGridPropertyStyles)
ON_CBN_SELCHANGE(IDC_STYLE_BORDER, OnBorder)
ON_BN_CLICKED(IDC_STYLE_BORDER_COLOR, OnBorderColor)
END_MESSAGE_MAP()

EPropColorsFonts::EPropColorsFonts(CGridCtrl& ctrl, EGridSettings& settings,
                                   std::function<bool()> write, std::function<void()> defaults)
    : CGridPropertyStyles(kTemplate, ctrl, EGridSettings::kStyles), m_settings(settings),
      m_write(std::move(write)), m_defaults(std::move(defaults)) {}

void EPropColorsFonts::DoDataExchange(CDataExchange* pDX) {
    CGridPropertyStyles::DoDataExchange(pDX);
    // Attaches the combo to its control; StyleSelected does nothing until m_border has a window.
    DDX_Control(pDX, IDC_STYLE_BORDER, m_border);
}

uint32_t EPropColorsFonts::Label(int index) const {
    static constexpr uint32_t kLabels[EGridSettings::kStyles] = {
        ids::kGridStyleHeader, ids::kGridStyleSelector, ids::kGridStyleEven, ids::kGridStyleOdd,
        ids::kGridStyleCurrent};
    return kLabels[index];
}

bool EPropColorsFonts::ReadStored(int index, sLineStyle& style) const {
    return m_settings.ReadStyle(index, style);
}

sLineStyle EPropColorsFonts::Default(int index) const {
    return EGridSettings::DefaultStyle(index);
}

void EPropColorsFonts::Write(int index, const sLineStyle& style) {
    m_settings.SaveStyle(index, style);
    EGridSettings::ApplyStyle(m_ctrl, index, style);
}

void EPropColorsFonts::StyleSelected() {
    CWnd* colour = GetDlgItem(IDC_STYLE_BORDER_COLOR);
    if (!m_border.IsWindow() || colour == nullptr)
        return;
    // Filled once, while still empty. The order counts: entry 0 stands for the plain border and
    // entry 1 for the button one, both below and in OnBorder.
    if (m_border.GetCount() == 0) {
        m_border.AddString(tx::core::ResourceText(ids::kGridBorderNormal));
        m_border.AddString(tx::core::ResourceText(ids::kGridBorderButton));
    }
    // Only the headings and the row selectors have a border.
    const bool bordered = SelectedIndex() < 2;
    m_border.EnableWindow(bordered);
    colour->EnableWindow(bordered);
    if (bordered)
        m_border.SetCurSel(Selected().reserved1 == kBorderButton ? 1 : 0);
}

void EPropColorsFonts::OnBorder() {
    if (SelectedIndex() >= 2)
        return;
    const bool button = m_border.GetCurSel() == 1;
    Selected().reserved1 = button ? kBorderButton : kBorderNormal;
    SetModified(TRUE);
    if (CWnd* colour = GetDlgItem(IDC_STYLE_BORDER_COLOR))
        colour->EnableWindow(button);
}

void EPropColorsFonts::OnBorderColor() {
    COLORREF colour = COLORREF(Selected().reserved2);
    // The index is tested first, so no colour dialog opens for a line style. The chooser works on
    // a copy, which goes back into the style when it answers true.
    if (SelectedIndex() < 2 && tx::lists::ChooseStyleColor(colour, this)) {
        Selected().reserved2 = int32_t(colour);
        SetModified(TRUE);
    }
}

// Rows become 18 high, the side heading 19 wide and the top heading 19 high, each set in the
// grid's member and through its setter. The callback may be empty, hence the test.
void EPropColorsFonts::DefaultsTaken() {
    m_ctrl.m_nRowHeight = kDefaultLineHeight;
    m_ctrl.SetRowHeight(kDefaultLineHeight);
    m_ctrl.m_nSideHeadingWidth = kDefaultTitleLength;
    m_ctrl.SetSideHeadingWidth(kDefaultTitleLength);
    m_ctrl.m_nTopHeadingHeight = kDefaultTitleLength;
    m_ctrl.SetTopHeadingHeight(kDefaultTitleLength);
    if (m_defaults)
        m_defaults();
}
