// The customer, supplier and contact imports: their wizards, whose check asks for the code
// (or the name with automatic codes, the owner type for contacts), and their option pages,
// whose three flags are kept as the import format's free text.
#pragma once

#include "accounting/masterdata/ImportCodeLookup.h"
#include "accounting/masterdata/ImportWizard.h"

enum : UINT { IDD_IMP_CLIENT = 4247, IDD_IMP_FOURNISSEUR = 4255, IDD_IMP_CONTACT = 4785 };

// An option page whose three flags are kept as the format's free text: Next to the check,
// Back to the association.
class PImpDrapeauxPage : public CPageImport {
public:
    PImpDrapeauxPage(ImportWizard& sheet, UINT templateId) : CPageImport(sheet, templateId) {}
    LRESULT OnWizardNext() override { return ImportWizard::ReconciliationPage(); }
    LRESULT OnWizardBack() override { return ImportWizard::LastSchemaPage(); }

protected:
    // The three check boxes from the format's free text, and back.
    void LitDrapeaux(std::initializer_list<unsigned> boxes);
    std::array<bool, 3> EcritDrapeaux(std::initializer_list<unsigned> boxes);
};

class PImpClient : public PImpDrapeauxPage {
public:
    explicit PImpClient(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    tx::accounting::ImportCodeLookup m_famille;
    tx::accounting::ImportCodeLookup m_modeRegl;
    tx::accounting::ImportCodeLookup m_representant;
    CComboBox m_classification;
};

class PImpFournisseur : public PImpDrapeauxPage {
public:
    explicit PImpFournisseur(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    tx::accounting::ImportCodeLookup m_famille;
    tx::accounting::ImportCodeLookup m_modeRegl;
};

class PImpContact : public PImpDrapeauxPage {
public:
    explicit PImpContact(ImportWizard& sheet);
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
};

class ImportClient : public ImportWizard {
public:
    explicit ImportClient(CWnd* parent);
    bool CanImport() override;
};

class ImportFournisseur : public ImportWizard {
public:
    explicit ImportFournisseur(CWnd* parent);
    bool CanImport() override;
};

class ImportContact : public ImportWizard {
public:
    explicit ImportContact(CWnd* parent);
    bool CanImport() override;
};
