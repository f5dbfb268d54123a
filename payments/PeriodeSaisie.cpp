// The period of the payments windows and dialogs.
#include "payments/PeriodeSaisie.h"

#include "lists/grid/ListItems.h"
#include "payments/PaymentTexts.h"

using namespace tx::payments;

void PeriodeSaisie::Cree(CWnd& parent, const ERegKey& cle, const char* comboCle) {
    Cree(parent, DateLue(cle, kValeurDebut), DateLue(cle, kValeurFin), comboCle);
}

void PeriodeSaisie::Cree(CWnd& parent, const sDate& du, const sDate& au, const char* comboCle) {
    m_du = du;
    m_au = au;
    tx::lists::CreateInPlaceOf(m_combo, parent, kPeriode);
    tx::lists::CreateInPlaceOf(m_editDu, parent, kDu);
    tx::lists::CreateInPlaceOf(m_editAu, parent, kAu);
    m_editDu.BindDate(&m_du);
    m_editAu.BindDate(&m_au);
    m_editDu.SetComboPeriode(&m_combo);
    m_editAu.SetComboPeriode(&m_combo);
    m_combo.Init(&m_editDu, &m_editAu, &m_du, &m_au, comboCle, false, sDate{}, 0);
    // The dates of the period chosen are shown, as the user sees what the lists keep to.
    m_editDu.ValueInString();
    m_editAu.ValueInString();
}

void PeriodeSaisie::Garde(const ERegKey& cle) const {
    EcritDate(cle, kValeurDebut, m_du);
    EcritDate(cle, kValeurFin, m_au);
}

void PeriodeSaisie::Personnalisee() {
    m_combo.SetCurSel(m_combo.GetCount() - 1);
}
