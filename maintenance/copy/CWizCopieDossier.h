// The dossier data copy wizard: the source dossier with the checks that make a copy possible,
// one page per family of dated data with its period (and kinds for the documents), the master
// data with the rules that tie them to the chosen families, and the unused records to remove,
// whose Finish confirms and takes the open dossier's exclusive use. The pages write their
// choices into the sheet's record of options.
#pragma once

#include "maintenance/copy/CopieOptions.h"
#include "payments/PeriodeSaisie.h"
#include "windows/frames/CPageAssistant.h"
#include "windows/frames/CPageDeFeuille.h"

#include <vector>

class CWizCopieDossier;
class CopieHost;

enum : UINT {
    IDD_COPIE_SOURCE = 4316,
    IDD_COPIE_VENTES = 4318,
    IDD_COPIE_ACHATS = 4319,
    IDD_COPIE_STOCK = 4320,
    IDD_COPIE_REGL_CLIENTS = 4321,
    IDD_COPIE_REGL_FOURN = 4384,
    IDD_COPIE_ACTIONS = 4517,
    IDD_COPIE_DEB = 4449,
    IDD_COPIE_BASE = 4317,
    IDD_COPIE_SUPPRESSION = 4515,
    IDC_COPIE_DOSSIERS = 25720,
    IDC_COPIE_FAMILLE = 25739,
    IDC_COPIE_ACTIONS = 26464,
    IDC_COPIE_DEB = 26052,
    IDC_COPIE_TOUT = 25911,
    // The wizard's pictures: the watermark of the source page, the header of the others.
    IDB_COPIE_FILIGRANE = 4237,
    IDB_COPIE_BANDEAU = 4236,
};

using CPageCopie = CPageDeFeuille<CWizCopieDossier>;

// Step 1: the source dossier, among the installation's others.
class CWizCopieDossier1 : public CPageCopie {
public:
    explicit CWizCopieDossier1(CWizCopieDossier& sheet);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

    // The data folder of the chosen dossier, and the server its tables lie on (empty: none).
    const Chaine& Dossier() const { return m_dossier; }
    const Chaine& Serveur() const { return m_serveur; }

private:
    // The refusal of the source (its message id, 0 when it may be copied from).
    uint32_t Refus(uint32_t& content) const;

    CListBox m_liste;
    std::vector<Chaine> m_chemins;
    Chaine m_dossier;
    Chaine m_serveur;
};

// Steps 2 to 8: the family's box, its period and, on the document pages, its kinds.
class CWizCopieSection : public CPageCopie {
public:
    struct Box {
        UINT id;
        int32_t CopieOptions::*flag;
    };
    struct Layout {
        UINT templateId, title, subtitle, mainBox;
        int32_t CopieOptions::*family;
        sDate CopieOptions::*from;
        sDate CopieOptions::*to;
        std::vector<Box> kinds;
    };
    CWizCopieSection(CWizCopieDossier& sheet, Layout layout);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnCopieChecked();

private:
    Layout m_layout;
    PeriodeSaisie m_period;
};

// Step 9: the master data.
class CWizCopieDossier2 : public CPageCopie {
public:
    explicit CWizCopieDossier2(CWizCopieDossier& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void UpdateButtons();
    void OnArticles();
    void OnClients();
    void OnGrillesTarifs();
    void OnSelectAll();

private:
    // A box ticked and disabled (forced), or enabled with its tick kept (free).
    void Force(std::initializer_list<UINT> cases, bool forced);

    bool m_toutSelectionne = false;
};

// Step 10: the unused records to remove; Finish.
class CWizCopieDossier9 : public CPageCopie {
public:
    explicit CWizCopieDossier9(CWizCopieDossier& sheet);
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWizardFinish() override;
};

class CWizCopieDossier : public CPropertySheet {
    DECLARE_DYNAMIC(CWizCopieDossier)
public:
    explicit CWizCopieDossier(CopieHost& host);

    // Takes the folder the source page resolved.
    void UpdateCheminSource(const Chaine& folder, const Chaine& server);

    CopieHost& m_host;
    CopieOptions m_options;
    CWizCopieDossier1 m_source;
    CWizCopieSection m_ventes, m_achats, m_stock, m_reglClients, m_reglFourn, m_actions, m_deb;
    CWizCopieDossier2 m_base;
    CWizCopieDossier9 m_suppression;
};

// The master-data boxes with the option each feeds.
struct CaseCopieBase {
    UINT id;
    int32_t CopieOptions::*flag;
};
const std::vector<CaseCopieBase>& CasesCopieBase();
