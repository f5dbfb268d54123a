// The question a transfer asks when a payment's bank entries have no journal: the user gives
// the bank journal, or asks not to be asked again during the run.
#pragma once

#include "core/Chaine.h"
#include "windows/frames/GDialog.h"

class CTransfertCptJlBqDlg : public GDialog {
    DECLARE_DYNAMIC(CTransfertCptJlBqDlg)
public:
    enum : UINT {
        IDD = 9185,
        kTexte = 7871,
        kJournal = 7872,
    };
    static constexpr int kLongueurJournal = 8;

    // `texte` says which payment lacks its journal.
    CTransfertCptJlBqDlg(Chaine texte, CWnd* parent);

    BOOL OnInitDialog() override;
    // "Créer" keeps the dialog open while no journal is given.
    void OnOK() override;

    const Chaine& Journal() const { return m_journal; }

private:
    Chaine m_texte;
    Chaine m_journal;
};
