#include "print/options/OptionEtiquettes.h"

IMPLEMENT_DYNCREATE(COptionEtiquettes, COptionEtiquettesCli)

BEGIN_MESSAGE_MAP(COptionEtiquettes, COptionEtiquettesCli)
ON_BN_CLICKED(IDC_STOCK, OnStock)
ON_BN_CLICKED(IDC_FIXED_COPIES, OnFixedCopies)
ON_BN_CLICKED(IDC_PACKAGING, OnPackaging)
END_MESSAGE_MAP()

void COptionEtiquettes::DoDataExchange(CDataExchange* pDX) {
    COptionEtiquettesCli::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STOCK, m_stockRadio);
    DDX_Control(pDX, IDC_FIXED_COPIES, m_copiesRadio);
    DDX_Control(pDX, IDC_PACKAGING, m_packagingRadio);
}

BOOL COptionEtiquettes::OnInitDialog() {
    COptionEtiquettesCli::OnInitDialog();
    Choose(m_count);
    return TRUE;
}

void COptionEtiquettes::Choose(Count count) {
    m_count = count;
    m_stockRadio.SetCheck(count == Count::kStock ? 1 : 0);
    m_copiesRadio.SetCheck(count == Count::kCopies ? 1 : 0);
    m_packagingRadio.SetCheck(count == Count::kPackaging ? 1 : 0);
    for (const UINT id : {UINT(IDC_COPIES), UINT(IDC_COPIES_SPIN)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(count == Count::kCopies);
    if (m_onCountChosen)
        m_onCountChosen(count);
}
