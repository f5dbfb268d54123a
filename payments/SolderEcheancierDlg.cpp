// The ignoring and restoring of a customer's lines up to two dates.
#include "payments/SolderEcheancierDlg.h"

#include "lists/grid/ListItems.h"
#include "tables/payments/IgnoreReglements.h"

IMPLEMENT_DYNAMIC(CSolderEcheancierDlg, GDialog)

CSolderEcheancierDlg::CSolderEcheancierDlg(const sFenetreReglements& fenetre, uint8_t valeur,
                                           CWnd* parent)
    : GDialog(IDD, parent), m_fenetre(fenetre), m_valeur(valeur) {
    m_paiementsAu.Today();
    m_echeancesAu.Today();
}

BOOL CSolderEcheancierDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    tx::lists::CreateInPlaceOf(m_editPaiements, *this, kPaiementsAu);
    m_editPaiements.BindDate(&m_paiementsAu);
    m_editPaiements.ValueInString();
    tx::lists::CreateInPlaceOf(m_editEcheances, *this, kEcheancesAu);
    m_editEcheances.BindDate(&m_echeancesAu);
    m_editEcheances.ValueInString();
    return TRUE;
}

void CSolderEcheancierDlg::OnOK() {
    // Dates typed and not yet left are taken; one that is no date stays to be corrected.
    if (!m_editPaiements.ValidateOnLeave(nullptr) || !m_editEcheances.ValidateOnLeave(nullptr))
        return;
    IgnoreReglements(m_fenetre).IgnorerPeriode(m_valeur, m_paiementsAu, m_echeancesAu,
                                               [this](long numero) {
                                                   Chaine texte;
                                                   texte.Format("%ld", numero);
                                                   SetDlgItemText(kProgression, texte.c_str());
                                               });
    GDialog::OnOK();
}
