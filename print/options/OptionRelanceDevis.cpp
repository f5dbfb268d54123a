/*
 * Adds a validity date edit to the customer orders' page; SetDateValidite needs the window, since
 * before OnInitDialog it returns without touching the date.
 */
#include "print/options/OptionRelanceDevis.h"

#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(COptionRelanceDevis, COptionCmdeClient)

BOOL COptionRelanceDevis::OnInitDialog() {
    COptionCmdeClient::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_validityEdit, *this, IDC_VALIDITY);
    return TRUE;
}

void COptionRelanceDevis::SetDateValidite(sDate* date) {
    if (date == nullptr || !m_validityEdit.IsWindow())
        return;
    // Never kept: every opening starts on today.
    date->Today();
    m_validityEdit.BindDate(date);
}
