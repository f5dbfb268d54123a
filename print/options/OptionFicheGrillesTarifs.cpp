/*
 * Shows the job's byte as a check box when the page opens and writes it back as 0 or 1 on each
 * click.
 */
#include "print/options/OptionFicheGrillesTarifs.h"

IMPLEMENT_DYNCREATE(COptionFicheGrillesTarifs, COptionDefault)

BEGIN_MESSAGE_MAP(COptionFicheGrillesTarifs, COptionDefault)
ON_BN_CLICKED(IDC_BY_FAMILY, OnByFamily)
END_MESSAGE_MAP()

void COptionFicheGrillesTarifs::DoDataExchange(CDataExchange* pDX) {
    COptionDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BY_FAMILY, m_byFamilyCheck);
}

BOOL COptionFicheGrillesTarifs::OnInitDialog() {
    COptionDefault::OnInitDialog();
    // With no byte given, the box opens clear and clicks are not recorded.
    m_byFamilyCheck.SetCheck(m_byFamily != nullptr && *m_byFamily != 0 ? 1 : 0);
    return TRUE;
}

void COptionFicheGrillesTarifs::OnByFamily() {
    if (m_byFamily != nullptr)
        *m_byFamily = uint8_t(m_byFamilyCheck.GetCheck() != 0);
}
