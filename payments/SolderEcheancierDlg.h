// "Solder l'échancier": a customer's payments and due dates marked ignored (or restored) up to
// two dates, so that old lines drop out of (or come back into) the totals and the assignment
// lists. Both dates are today at first; the run tells each record's number as it reaches it.
#pragma once

#include "env/Date.h"
#include "tables/payments/ReglementsFiltres.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/GDialog.h"

class CSolderEcheancierDlg : public GDialog {
    DECLARE_DYNAMIC(CSolderEcheancierDlg)
public:
    enum : UINT { IDD = 4774, kPaiementsAu = 28081, kEcheancesAu = 28082, kProgression = 28091 };

    // `valeur` 1 ignores, 0 restores.
    CSolderEcheancierDlg(const sFenetreReglements& fenetre, uint8_t valeur, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    sFenetreReglements m_fenetre;
    uint8_t m_valeur;
    CDateEdit m_editPaiements, m_editEcheances;
    sDate m_paiementsAu{}, m_echeancesAu{};
};
