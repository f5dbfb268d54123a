#include "print/payments/OptionEcheancier.h"

#include "windows/RadioGroups.h"

IMPLEMENT_DYNCREATE(COptionEcheancier, COptionPeriodeFixe)

void COptionEcheancier::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NON_REGLEES, m_nonReglees);
    DDX_Control(pDX, IDC_TOUTES, m_toutes);
    DDX_Control(pDX, IDC_SOLDE_NON_NUL, m_soldeNonNul);
    DDX_Control(pDX, IDC_INDIFFERENT, m_indifferent);
}

BOOL COptionEcheancier::OnInitDialog() {
    COptionPeriodeFixe::OnInitDialog();
    tx::windows::GroupRadios(*this, {IDC_NON_REGLEES, IDC_TOUTES});
    tx::windows::GroupRadios(*this, {IDC_SOLDE_NON_NUL, IDC_INDIFFERENT});
    // Unsettled due dates of the third parties that still have a balance, until the user says
    // otherwise.
    m_nonReglees.SetCheck(1);
    m_soldeNonNul.SetCheck(1);
    return TRUE;
}
