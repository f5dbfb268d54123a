// "Général" of the dunning letters: the reference date, the minimal number of overdue days,
// the minimal outstanding (the customer's own maximum, or a fixed amount), how the level of a
// letter is decided (increment, customer card, a given level, or by overdue days against three
// thresholds), whether due dates already dunned at their level are dunned again, the order and
// the model. Each control writes its value into the job's options as soon as it changes; only
// the controls the chosen mode uses are enabled.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/PrintDefaultPage.h"
#include "windows/controls/DateEdits.h"

namespace tx::print {
class CPrintRelances;
}

class COptionRelances : public CPrintDefaultPage {
    DECLARE_DYNCREATE(COptionRelances)
public:
    static constexpr UINT kTemplate = 4266;
    enum : UINT {
        IDC_DATE_REFERENCE = 26841,
        IDC_NB_JOURS = 25621,
        IDC_NB_JOURS_SPIN = 25626,
        IDC_AUTO = 25595,
        IDC_FIXE = 25605,
        IDC_MONTANT = 25629,
        IDC_INCREMENT = 25793,
        IDC_FICHE_CLIENT = 25615,
        IDC_INDIQUE = 25794,
        IDC_NIVEAU = 26895,
        IDC_NIVEAU_SPIN = 26782,
        IDC_JOURS_DEPASSE = 25795,
        IDC_NIVEAU1 = 25622,
        IDC_NIVEAU2 = 25623,
        IDC_NIVEAU3 = 25624,
        IDC_NIVEAU1_SPIN = 25627,
        IDC_NIVEAU2_SPIN = 25628,
        IDC_NIVEAU3_SPIN = 25631,
        IDC_DO_IT_AGAIN = 28133,
    };
    COptionRelances() : CPrintDefaultPage(kTemplate) {}

    // The mode from the radios (the first checked of "given level", "customer card", "overdue
    // days"; none checks the increment), the threshold kind, and the controls enabled for them.
    void UpdateControls();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A radio clicked or an edit changed: the value into the job's options at once.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    tx::print::CPrintRelances* RelancesJob() const;
    void OnEditChanged(UINT id);
    void ShowOptions();

    CDateEdit m_dateEdit;
    CButton m_auto, m_fixe, m_increment, m_ficheClient, m_indique, m_joursDepasse, m_doItAgain;
    CEdit m_nbJours, m_montant, m_niveau, m_niveau1, m_niveau2, m_niveau3;
    CSpinButtonCtrl m_nbJoursSpin, m_niveauSpin, m_niveau1Spin, m_niveau2Spin, m_niveau3Spin;
    bool m_showing = false;
};
