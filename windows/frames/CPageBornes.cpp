/*
 * Ties a pair of code bounds to a wizard page; both lookup messages reach one handler, which
 * refreshes the pair.
 */
#include "windows/frames/CPageBornes.h"

#include "windows/CardView.h"

BEGIN_MESSAGE_MAP(CPageBornes, CWizPropertyPage)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnLookupChanged)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnLookupChanged)
END_MESSAGE_MAP()

BOOL CPageBornes::OnInitDialog() {
    CPageAssistant::OnInitDialog();
    // A failure does not stop the page from opening; callers test IsInitialise.
    m_initialise = m_bornes.Init(*this);
    return TRUE;
}

LRESULT CPageBornes::OnLookupChanged(WPARAM wParam, LPARAM) {
    m_bornes.Refresh(unsigned(wParam));
    return -1;
}
