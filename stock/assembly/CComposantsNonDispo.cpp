/*
 * Ties the radio group starting at kImprimer to m_choix, numbered from 0 in the group's order.
 */
#include "stock/assembly/CComposantsNonDispo.h"

#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CComposantsNonDispo, GDialog)

CComposantsNonDispo::CComposantsNonDispo(CWnd* parent) : GDialog(kTemplate, parent) {}

void CComposantsNonDispo::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, kImprimer, m_choix);
}
