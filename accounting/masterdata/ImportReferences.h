// The smaller imports: the supplier catalogue (its copy and recalculation flags kept as the
// format's free text), postcodes (their default country), item families, generic items, range
// values (the level chosen first) and the two eco-participation tables (the body chosen). The
// wizards of the code tables refuse to run without the code associated.
#pragma once

#include "accounting/masterdata/ImportTiers.h"
#include "windows/frames/GDialog.h"

enum : UINT {
    IDD_IMP_CATALOGUE = 4628,
    IDD_IMP_VILLES = 4396,
    IDD_IMP_ECO_MOBILIER = 28182,
    IDD_IMPORT_GAMMES = 4737
};

class PImpCatalogueFournisseur : public PImpDrapeauxPage {
public:
    explicit PImpCatalogueFournisseur(ImportWizard& sheet);
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void OnRecopie();
    void OnRecalcul(UINT id);
    DECLARE_MESSAGE_MAP()
};

class PImpVilles : public CPageImport {
public:
    explicit PImpVilles(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    CComboBox m_pays;
};

class CImportEcoMobilier : public CPageImport {
public:
    explicit CImportEcoMobilier(ImportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    CComboBox m_organismes;
};

// The choice of the range level whose values are imported.
class CImportGammes : public GDialog {
public:
    explicit CImportGammes(CWnd* parent);
    BOOL OnInitDialog() override;
    int m_niveau = 1;

protected:
    void OnNiveau(UINT id);
    DECLARE_MESSAGE_MAP()
};

// A wizard that needs the table's code associated.
class ImportCodeWizard : public ImportWizard {
public:
    ImportCodeWizard(UINT titleId, CWnd* parent, const char* code, uint32_t refus)
        : ImportWizard(titleId, parent), m_code(code), m_refus(refus) {}
    bool CanImport() override;

private:
    Chaine m_code;
    uint32_t m_refus;
};

class ImportVilles : public ImportCodeWizard {
public:
    explicit ImportVilles(CWnd* parent);
};

class ImportFamilleArticle : public ImportCodeWizard {
public:
    explicit ImportFamilleArticle(CWnd* parent);
};

class ImportArtMaster : public ImportCodeWizard {
public:
    explicit ImportArtMaster(CWnd* parent);
};

class ImportGammes : public ImportCodeWizard {
public:
    explicit ImportGammes(CWnd* parent);
};
