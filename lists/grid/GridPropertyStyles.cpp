#include "lists/grid/GridPropertyStyles.h"

#include "lists/grid/GridSettings.h"
#include "lists/grid/StyleSample.h"
#include "platform/ui/DataExchange.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

namespace {
// The labels of the styles, by style type (lines counted from 1: style 2, the rows counted
// from 0 as odd, shows the even lines).
constexpr uint32_t kLabels[CGridCtrl::kStyles] = {
    ids::kGridStyleHeader,    ids::kGridStyleSelector,    ids::kGridStyleEven,
    ids::kGridStyleOdd,       ids::kGridStyleCurrent,     ids::kGridStyleSortEven,
    ids::kGridStyleSortOdd};
} // namespace

BEGIN_MESSAGE_MAP(CGridPropertyStyles, CPropertyPage)
ON_LBN_SELCHANGE(IDC_STYLE_LIST, OnSelectStyle)
ON_BN_CLICKED(IDC_STYLE_FONT, OnFont)
ON_BN_CLICKED(IDC_STYLE_TEXT, OnTextColor)
ON_BN_CLICKED(IDC_STYLE_BACK, OnBackColor)
ON_BN_CLICKED(IDC_STYLE_DEFAULTS, OnDefaults)
END_MESSAGE_MAP()

CGridPropertyStyles::CGridPropertyStyles(CGridCtrl& ctrl, CGridSettings& settings)
    : CPropertyPage(kTemplate), m_ctrl(ctrl), m_settings(settings) {
    for (int type = 0; type < CGridCtrl::kStyles; ++type)
        if (!m_settings.ReadStyle(type, m_styles[size_t(type)]))
            m_styles[size_t(type)] = m_ctrl.GetStyle(type);
}

void CGridPropertyStyles::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE_LIST, m_list);
    DDX_Control(pDX, IDC_STYLE_SAMPLE, m_sample);
}

BOOL CGridPropertyStyles::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (uint32_t label : kLabels)
        m_list.AddString(tx::core::ResourceText(label));
    m_list.SetCurSel(0);
    OnSelectStyle();
    return TRUE;
}

sLineStyle& CGridPropertyStyles::Selected() {
    const int index = m_list.GetCurSel();
    return m_styles[size_t(index >= 0 && index < CGridCtrl::kStyles ? index : 0)];
}

void CGridPropertyStyles::OnSelectStyle() {
    tx::lists::ShowStyleSample(m_sample, Selected());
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
    for (int type = 0; type < CGridCtrl::kStyles; ++type)
        m_styles[size_t(type)] = CGridSettings::DefaultStyle(type);
    Changed();
}

BOOL CGridPropertyStyles::OnApply() {
    if (!IsModified())
        return TRUE;
    for (int type = 0; type < CGridCtrl::kStyles; ++type) {
        m_settings.WriteStyle(type, m_styles[size_t(type)]);
        m_ctrl.SetStyle(type, m_styles[size_t(type)]);
    }
    m_ctrl.RedrawAll();
    SetModified(FALSE);
    return TRUE;
}
