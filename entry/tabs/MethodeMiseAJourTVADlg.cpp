/*
 * Ties the radio group that starts at kTauxSeuls to m_methode, as a zero-based index.
 */
#include "entry/tabs/MethodeMiseAJourTVADlg.h"

#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CDlgMethodeMiseAJourTVA, GDialog)

void CDlgMethodeMiseAJourTVA::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, kTauxSeuls, m_methode);
}
