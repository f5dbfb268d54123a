// The appearance filters dialog: tints the whole interface through the colour filters. Every
// change of a slider or check box takes the current filters away, adds those switched on and
// redraws the interface; what was last applied stays, whether the dialog ends with OK or
// Cancel.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/SliderCtrl.h"

enum : UINT {
    IDD_APPARENCES_FILTRES = 4782,
    IDC_FILTER_ADJUST = 28145,
    IDC_FILTER_COLORIZE = 28149,
    IDC_FILTER_LUMINOSITY = 28156,
    IDC_FILTER_HUE = 28157,
    IDC_FILTER_SATURATION = 28158,
    IDC_FILTER_BLUE = 28159,
    IDC_FILTER_RED = 28160,
    IDC_FILTER_GREEN = 28161,
};

class CApparencesFilters : public CDialog {
public:
    explicit CApparencesFilters(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void ApplyFilters();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    CSliderCtrl m_blueSlider, m_greenSlider, m_redSlider;
    CSliderCtrl m_saturationSlider, m_hueSlider, m_luminositySlider;
    int m_hue = 50;
    int m_saturation = 50;
    // Starts above the slider's range: the slider shows 100 and reads back at most 100.
    int m_luminosity = 255;
    int m_colorize = 0;
    int m_adjustColors = 0;
    int m_blue = 0, m_green = 0, m_red = 0;
};
