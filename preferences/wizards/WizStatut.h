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
    IDD_STATUT_CHOIX = 4496,
    IDD_STATUT_CLIENTS = 4497,
    IDD_STATUT_FAMILLES = 4498,
    IDD_STATUT_REPRESENTANTS = 4499,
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
    // `classementReelForce`: only the whole file, with the real classification.
    CWizStatut(CWnd* parent, bool classementReelForce);
    tx::preferences::ChoixClassementClients Choix() const;
    // The run over the chosen customers; leaves the count in the sheet.
    void Classer();

    EEditCodeCli m_clientDe, m_clientA;
    EEditFamCliCode m_familleDe, m_familleA;
    EEditCodeRepr m_reprDe, m_reprA;
    CWizStatut1 m_page1;
    CPageBornesDerniere m_clients, m_familles, m_representants;
    int32_t m_compte = 0;

private:
    CWnd* m_parent;
};
