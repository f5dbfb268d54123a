// The pages of the cartography export wizard: the kind of export and its folder, then, for a
// partial export, the customers, the representatives, and the period with the sales and
// customer-relations filters and the action types.
#pragma once

#include "crm/cartography/CartoExport.h"
#include "platform/ui/Controls.h"
#include "print/framework/PrintFilters.h"
#include "print/options/OptionPeriode.h"
#include "print/options/RangePages.h"
#include "print/options/SelectionPages.h"
#include "windows/controls/IconCombo.h"
#include "windows/frames/CWizPropertyPage.h"

// "Partiel" goes on to the selection pages, "Complet" finishes at once; both need a folder that
// exists or the one proposed by default (made by the export).
class CWizCartableType : public CWizPropertyPage {
public:
    static constexpr UINT kTemplate = 4568;
    enum : UINT { kPartiel = 26547, kComplet = 26551, kDossier = 26368, kParcourir = 7770 };

    explicit CWizCartableType(const Chaine& dossierFolder);

    bool IsComplete() const { return m_complete; }
    // The folder the export writes into, once the user went on.
    const Chaine& Folder() const { return m_folder; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    Chaine TypedFolder() const;
    void UpdateButtons();
    void TakeFolder();
    void Browse();

    CButton m_partiel, m_complet;
    CEdit m_dossier;
    Chaine m_dossierFolder;
    Chaine m_folder;
    bool m_complete = false;
};

// The customers exported: code and company name ranges of the list prints' customer page, plus
// families, postal codes, classification and a saved filter.
class CWizCartableClient : public COptionClient {
public:
    static constexpr UINT kTemplate = 4567;
    enum : UINT {
        kClassification = 26236,
        kFamilleDe = 25535,
        kFamilleA = 25536,
        kCodePostalDe = 25077,
        kCodePostalA = 25081
    };
    CWizCartableClient();
    // What the page held when the user last left it.
    const tx::carto::CartoCustomerSelection& Selection() const { return m_selection; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

private:
    CComboBox m_classification;
    CEdit m_familleDe, m_familleA, m_codePostalDe, m_codePostalA;
    tx::carto::CartoCustomerSelection m_selection;
};

// The representatives exported: the list prints' representative page on the wizard's template.
class CWizCartableRepresentant : public COptionRepresentant {
public:
    static constexpr UINT kTemplate = 4566;
    CWizCartableRepresentant();
    // What the page held when the user last left it.
    const tx::carto::CartoRepresentativeSelection& Selection() const { return m_selection; }

protected:
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

private:
    tx::carto::CartoRepresentativeSelection m_selection;
};

// The period of the sales and actions, their saved filters and the action types exported.
class CWizCartablePeriode : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 4565;
    enum : UINT { kFiltreActions = 25247, kTypesActions = 26683 };
    CWizCartablePeriode();

    const sDate& From() const { return m_from; }
    const sDate& To() const { return m_to; }
    // What the page held when the wizard finished.
    const std::vector<int>& CheckedTypes() const { return m_checkedTypes; }
    const std::shared_ptr<const CCondition>& ActionsFilter() const { return m_actionsFilter; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

private:
    void FillComboFiltresActions();

    sDate m_from, m_to;
    CCheckListBox m_types;
    CIconCombo m_filtreActions;
    tx::print::PrintFilters m_actionFilters;
    std::vector<int> m_checkedTypes;
    std::shared_ptr<const CCondition> m_actionsFilter;
};
