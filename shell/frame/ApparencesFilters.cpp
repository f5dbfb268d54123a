// The appearance filters dialog.
#include "shell/frame/ApparencesFilters.h"

#include "platform/ui/DataExchange.h"
#include "shell/frame/ColorFilters.h"

BEGIN_MESSAGE_MAP(CApparencesFilters, CDialog)
ON_COMMAND(IDC_FILTER_COLORIZE, ApplyFilters)
ON_COMMAND(IDC_FILTER_ADJUST, ApplyFilters)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CApparencesFilters::CApparencesFilters(CWnd* pParent)
    : CDialog(IDD_APPARENCES_FILTRES, pParent),
      m_colorize(ESkinColorFilters::Instance().IsColorFilterExists() ? 1 : 0) {}

void CApparencesFilters::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTER_BLUE, m_blueSlider);
    DDX_Control(pDX, IDC_FILTER_GREEN, m_greenSlider);
    DDX_Control(pDX, IDC_FILTER_RED, m_redSlider);
    DDX_Control(pDX, IDC_FILTER_SATURATION, m_saturationSlider);
    DDX_Control(pDX, IDC_FILTER_HUE, m_hueSlider);
    DDX_Control(pDX, IDC_FILTER_LUMINOSITY, m_luminositySlider);
    DDX_Slider(pDX, IDC_FILTER_HUE, m_hue);
    DDX_Slider(pDX, IDC_FILTER_SATURATION, m_saturation);
    DDX_Slider(pDX, IDC_FILTER_LUMINOSITY, m_luminosity);
    DDX_Check(pDX, IDC_FILTER_COLORIZE, m_colorize);
    DDX_Check(pDX, IDC_FILTER_ADJUST, m_adjustColors);
    DDX_Slider(pDX, IDC_FILTER_BLUE, m_blue);
    DDX_Slider(pDX, IDC_FILTER_GREEN, m_green);
    DDX_Slider(pDX, IDC_FILTER_RED, m_red);
}

BOOL CApparencesFilters::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hueSlider.SetRange(0, 255);
    m_saturationSlider.SetRange(0, 255);
    m_luminositySlider.SetRange(0, 100);
    m_redSlider.SetRange(-100, 100);
    m_greenSlider.SetRange(-100, 100);
    m_blueSlider.SetRange(-100, 100);
    // The ranges are set before this transfer so that the values land on sliders with their final
    // limits; the colour shifts need the negative half.
    UpdateData(FALSE);
    return TRUE;
}

// The set of filters is rebuilt from the controls each time, so applying twice does not stack a
// filter on itself. Colourising is added before the shift, and that order counts because each
// filter works on the previous one's result.
void CApparencesFilters::ApplyFilters() {
    UpdateData(TRUE);
    ESkinColorFilters& filters = ESkinColorFilters::Instance();
    filters.RemoveColorFilters();
    // The luminosity slider becomes the blend: 50 is passed as 0.5, 100 as 1.0.
    if (m_colorize)
        filters.AddColorFilter(
            ColorFilter::MakeColorize(m_hue, m_saturation, float(m_luminosity / 100.0)));
    if (m_adjustColors)
        filters.AddColorFilter(ColorFilter::MakeShiftRGB(m_red, m_green, m_blue));
    // Also needed with both boxes off: the redraw then brings back the unfiltered palette.
    filters.RedrawAllControls();
}

// Moving a slider switches on the filter it belongs to; scroll messages from any other control are
// ignored.
void CApparencesFilters::OnHScroll(UINT, UINT, CWnd* pScrollBar) {
    const CWnd* colorize[] = {&m_hueSlider, &m_saturationSlider, &m_luminositySlider};
    const CWnd* shift[] = {&m_redSlider, &m_greenSlider, &m_blueSlider};
    const auto in = [pScrollBar](const CWnd* const(&group)[3]) {
        for (const CWnd* w : group)
            if (w->GetWidget() && pScrollBar && w->GetWidget() == pScrollBar->GetWidget())
                return true;
        return false;
    };
    int* flag = in(colorize) ? &m_colorize : in(shift) ? &m_adjustColors : nullptr;
    if (!flag)
        return;
    // The flag is set after this read, which would otherwise overwrite it with the unticked box.
    // It is then written back to the box because ApplyFilters reads the controls again.
    UpdateData(TRUE);
    *flag = 1;
    UpdateData(FALSE);
    ApplyFilters();
}
