// The customer classification wizard: every customer or a range of codes, customer families or
// representatives; whether the status takes the computed one; and the dates that make prospects
// and inactive customers. The customer classification settings run it.
#pragma once

#include "platform/engine/EDate.h"
#include "platform/ui/PropertySheet.h"
#include "preferences/wizards/ClasserClients.h"
#include "preferences/wizards/PageChoixClassement.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CPageBornesDerniere.h"

enum : UINT {
    IDD_STATUT_INTRODUCTION = 4744,
    IDD_STATUT_CHOIX = 4496,
    IDD_STATUT_CLIENTS = 4497,
    IDD_STATUT_FAMILLES = 4498,
    IDD_STATUT_REPRESENTANTS = 4499,
};

// The introduction of a dossier's first classification: what the classification offers, in the
// words that suit the dossier (its statuses and strategy, or none yet), and "Appliquer" or
// Cancel only. Finished here, the wizard runs nothing: its launcher records that the dossier
// now classifies its customers, and the settings follow.
class CWizStatut0 : public CPageAssistant {
public:
    CWizStatut0();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    // The dossier has no statuses of its own, no strategy, or a strategy with neither rule.
    static bool IsClassificationSimple();

    bool m_termine = false;
};

// The choice page: the customers, the real classification and the two dates. With the
// selection locked, the whole file is classified for real.
class CWizStatut1 : public CPageChoixClassement {
public:
    CWizStatut1();
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool m_classementReel = false;
    bool m_optionProspect = false, m_optionInactif = false;
    EDate m_prospect, m_inactif;

private:
    CDateEdit m_dateProspect, m_dateInactif;
};

class CWizStatut : public CPropertySheet {
    DECLARE_DYNAMIC(CWizStatut)
public:
    // `introduction`: the introduction page comes first; `classementReelForce`: only the whole
    // file, with the real classification.
    CWizStatut(CWnd* parent, bool introduction, bool classementReelForce);
    // The wizard was finished on its introduction page: nothing is to be run.
    bool TermineParIntroduction() const { return m_page0.m_termine; }
    tx::preferences::ChoixClassementClients Choix() const;
    // The run over the chosen customers; leaves the count in the sheet.
    void Classer();

    EEditCodeCli m_clientDe, m_clientA;
    EEditFamCliCode m_familleDe, m_familleA;
    EEditCodeRepr m_reprDe, m_reprA;
    CWizStatut0 m_page0;
    CWizStatut1 m_page1;
    CPageBornesDerniere m_clients, m_familles, m_representants;
    int32_t m_compte = 0;

private:
    CWnd* m_parent;
};
