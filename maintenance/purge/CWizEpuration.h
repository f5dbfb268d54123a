// The data purge wizard: a presentation page with the date before which data can go, one page
// per section (sales, purchases, stock, payments) with its period and kinds, and a warning page
// whose Finish checks the dates, asks for confirmation and takes the dossier's exclusive use.
// The pages write their choices into the sheet's selection.
#pragma once

#include "maintenance/purge/PurgeSelection.h"
#include "payments/PeriodeSaisie.h"
#include "windows/frames/CPageAssistant.h"
#include "windows/frames/CPageDeFeuille.h"

#include <vector>

class CWizEpuration;
class PurgeHost;

enum : UINT {
    IDD_EPURATION_PRESENTATION = 4815,
    IDD_EPURATION_VENTES = 4323,
    IDD_EPURATION_ACHATS = 4306,
    IDD_EPURATION_STOCK = 4307,
    IDD_EPURATION_PAIEMENTS = 4308,
    IDD_EPURATION_AVERTISSEMENT = 4327,
    IDC_EPURATION_SECTION = 25739,
    IDC_EPURATION_PRESENTATION = 27040,
    IDC_EPURATION_ATTENTION = 27254,
    // The wizard's pictures: the watermark, the header of the pages.
    IDB_EPURATION_FILIGRANE = 4221,
    IDB_EPURATION_BANDEAU = 4227,
};

using CPageEpuration = CPageDeFeuille<CWizEpuration>;

class CWizEpurationPresentation : public CPageEpuration {
public:
    explicit CWizEpurationPresentation(CWizEpuration& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
};

// Pages 1 to 4: the section box, its period and the boxes of its kinds.
class CWizEpurationSection : public CPageEpuration {
public:
    struct Box {
        UINT id;
        int32_t PurgeSelection::*flag;
    };
    struct Layout {
        UINT templateId, title, subtitle;
        int32_t PurgeSelection::*section;
        sDate PurgeSelection::*from;
        sDate PurgeSelection::*to;
        std::vector<Box> boxes;
    };
    CWizEpurationSection(CWizEpuration& sheet, Layout layout);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnSection();
    void OnKind(UINT id);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool NextAllowed() const;
    bool IsPaymentsPage() const { return m_layout.templateId == IDD_EPURATION_PAIEMENTS; }

    Layout m_layout;
    PeriodeSaisie m_period;
};

class CWizEpuration5 : public CPageEpuration {
public:
    explicit CWizEpuration5(CWizEpuration& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
};

class CWizEpuration : public CPropertySheet {
    DECLARE_DYNAMIC(CWizEpuration)
public:
    explicit CWizEpuration(PurgeHost& host);

    bool CalcDateLimite() { return m_selection.CalcDateLimite(); }
    bool CheckDates() const { return m_selection.CheckDates(); }
    // The day after the limit, as the pages and messages show it.
    Chaine DateAffichee() const;

    PurgeHost& m_host;
    PurgeSelection m_selection;
    CWizEpurationPresentation m_presentation;
    CWizEpurationSection m_ventes, m_achats, m_stock, m_paiements;
    CWizEpuration5 m_avertissement;
};
