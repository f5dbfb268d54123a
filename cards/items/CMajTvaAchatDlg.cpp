/*
 * Offers the company's VAT rates in a combo box with the given code selected, and on OK keeps the
 * selected code for the caller to read.
 */
#include "cards/items/CMajTvaAchatDlg.h"

#include "cards/items/ItemFields.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "windows/InPlaceControl.h"

CMajTvaAchatDlg::CMajTvaAchatDlg(uint8_t code, CWnd* parent)
    : CDialog(kTemplate, parent), m_code(code) {}

BOOL CMajTvaAchatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_rates, *this, kRates);
    ChoiceList rates;
    if (CSociete* company = AppTables::Get().societe)
        company->FillComboTVA(rates);
    tx::cards::items::FillCombo(m_rates, rates);
    tx::cards::items::SelectCode(m_rates, m_code);
    return TRUE;
}

void CMajTvaAchatDlg::OnOK() {
    int code = 0;
    // With no rate selected, m_code keeps its previous value and the dialog still closes.
    if (tx::cards::items::SelectedCode(m_rates, code))
        m_code = uint8_t(code);
    CDialog::OnOK();
}
