/*
 * Moves the number of copies between the edit and m_copies; on the way back, a number outside 1 to
 * 99 makes the exchange fail.
 */
#include "print/options/OptionEtiquettesCli.h"

#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(COptionEtiquettesCli, CPrintDefaultPage)

void COptionEtiquettesCli::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPIES_SPIN, m_spin);
    DDX_Text(pDX, IDC_COPIES, m_copies);
    DDV_MinMaxInt(pDX, m_copies, 1, 99);
}

BOOL COptionEtiquettesCli::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    m_spin.SetRange(0, 99);
    return TRUE;
}
