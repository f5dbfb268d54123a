// "Propriétés du graphique": the chart kind, the two background colours and the title colour of
// a chart window, taken by the window on OK.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/UiTypes.h"
#include "windows/frames/GDialog.h"

class CGraphView;

class CGraphProp : public GDialog {
public:
    enum : UINT {
        IDD = 4028,
        IDC_KIND = 25463,
        IDC_SWATCH_1 = 25464,
        IDC_COLOUR_1 = 25465,
        IDC_COLOUR_2 = 25466,
        IDC_SWATCH_2 = 25467,
        IDC_TITLE_COLOUR = 25469,
        IDC_TITLE_SWATCH = 25470,
    };

    CGraphProp(CGraphView& view, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CComboBox& Kinds() { return m_kinds; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnColor1();
    void OnColor2();
    void OnTitleColor();
    DECLARE_MESSAGE_MAP()

private:
    // Asks the standard colour dialog for the colour of `swatch`, starting from `colour`.
    void ChooseColour(COLORREF& colour, UINT swatch);
    void ShowSwatch(UINT swatch, COLORREF colour);

    CGraphView& m_view;
    CComboBox m_kinds;
    COLORREF m_background1, m_background2, m_title;
};
