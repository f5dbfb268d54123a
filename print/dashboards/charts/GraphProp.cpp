/*
 * Lets the user change a chart's kind and colours on copies, and hands them to the view only on
 * OK. The constructor copies the view's three colours, the colour buttons change those copies and
 * repaint their swatches, and OnOK writes everything back. Cancelling therefore needs no undo. The
 * dialog does not redraw the chart: CGraphView::OnProperties does so when DoModal returns IDOK.
 */
#include "print/dashboards/charts/GraphProp.h"

#include "core/ResourceText.h"
#include "platform/ui/CommonDialogs.h"
#include "print/dashboards/charts/GraphView.h"

#include <QWidget>

BEGIN_MESSAGE_MAP(CGraphProp, GDialog)
ON_BN_CLICKED(CGraphProp::IDC_COLOUR_1, CGraphProp::OnColor1)
ON_BN_CLICKED(CGraphProp::IDC_COLOUR_2, CGraphProp::OnColor2)
ON_BN_CLICKED(CGraphProp::IDC_TITLE_COLOUR, CGraphProp::OnTitleColor)
END_MESSAGE_MAP()

CGraphProp::CGraphProp(CGraphView& view, CWnd* parent)
    : GDialog(IDD, parent), m_view(view), m_background1(view.GetBackground1()),
      m_background2(view.GetBackground2()), m_title(view.GetTitleColour()) {}

void CGraphProp::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KIND, m_kinds);
}

BOOL CGraphProp::OnInitDialog() {
    // The base call runs the data exchange that binds `m_kinds` to its control, so it must come
    // before the list is filled.
    GDialog::OnInitDialog();
    for (const CGraphView::Kind& kind : CGraphView::Kinds()) {
        const int index = m_kinds.AddString(tx::core::ResourceText(kind.text).c_str());
        // A kind's code differs from its place in the list (the first entry of Kinds() has code 3,
        // the second 11), so it travels as item data for OnOK to read.
        m_kinds.SetItemData(index, DWORD_PTR(kind.code));
        if (kind.code == m_view.GetKindCode())
            m_kinds.SetCurSel(index);
    }
    ShowSwatch(IDC_SWATCH_1, m_background1);
    ShowSwatch(IDC_SWATCH_2, m_background2);
    ShowSwatch(IDC_TITLE_SWATCH, m_title);
    return TRUE;
}

void CGraphProp::ShowSwatch(UINT swatch, COLORREF colour) {
    CWnd* control = GetDlgItem(int(swatch));
    if (control == nullptr || control->GetWidget() == nullptr)
        return;
    control->GetWidget()->setStyleSheet(QString("background-color: rgb(%1, %2, %3);")
                                            .arg(GetRValue(colour))
                                            .arg(GetGValue(colour))
                                            .arg(GetBValue(colour)));
}

void CGraphProp::ChooseColour(COLORREF& colour, UINT swatch) {
    CColorDialog chooser(colour, 0, this);
    // On cancel both the stored colour and its swatch stay as they were.
    if (chooser.DoModal() != IDOK)
        return;
    colour = chooser.GetColor();
    ShowSwatch(swatch, colour);
}

void CGraphProp::OnColor1() {
    ChooseColour(m_background1, IDC_SWATCH_1);
}

void CGraphProp::OnColor2() {
    ChooseColour(m_background2, IDC_SWATCH_2);
}

void CGraphProp::OnTitleColor() {
    ChooseColour(m_title, IDC_TITLE_SWATCH);
}

void CGraphProp::OnOK() {
    // GetCurSel is negative when nothing is selected; the view then keeps its present kind.
    if (const int chosen = m_kinds.GetCurSel(); chosen >= 0)
        m_view.SetKindCode(int(m_kinds.GetItemData(chosen)));
    m_view.SetColours(m_background1, m_background2, m_title);
    GDialog::OnOK();
}
