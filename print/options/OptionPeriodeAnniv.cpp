/*
 * Starts two page-owned dates at today, then binds them once the base OnInitDialog has created the
 * controls.
 */
#include "print/options/OptionPeriodeAnniv.h"

IMPLEMENT_DYNCREATE(COptionPeriodeAnniv, COptionPeriode)

COptionPeriodeAnniv::COptionPeriodeAnniv() : COptionPeriode(kTemplate) {
    m_startDate.Today();
    m_endDate.Today();
}

BOOL COptionPeriodeAnniv::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    SetDates(&m_startDate, &m_endDate, kKeyName, false);
    return TRUE;
}
