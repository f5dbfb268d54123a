// The item family VAT update wizard: which families and price lists and which current code,
// the bounds of the families, then the new code and whether the families' items take it (with
// their prices excluding or including tax worked out again). Run from the "&Stock" menu.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "preferences/wizards/MajFamilles.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

class CWizMajFamArticles;

enum : UINT {
    IDD_MAJFAM_CHOIX = 4818,
    IDD_MAJFAM_BORNES = 4821,
    IDD_MAJFAM_TVA = 4823,
};

// Page 2: every family or a range, the price list and the current code to replace.
class CWizMajFamArticles2 : public CPageDeFeuille<CWizMajFamArticles> {
public:
    explicit CWizMajFamArticles2(CWizMajFamArticles& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool ToutesFamilles() const;

    CComboBox m_tarifs, m_tva;
};

// Page 5: the bounds of the family codes.
class CWizMajFamArticles5 : public CPageDeFeuille<CWizMajFamArticles, CPageBornes> {
public:
    explicit CWizMajFamArticles5(CWizMajFamArticles& sheet);
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

// Page 7: the new code and the items.
class CWizMajFamArticles7 : public CPageDeFeuille<CWizMajFamArticles> {
public:
    explicit CWizMajFamArticles7(CWizMajFamArticles& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CComboBox m_nouvelleTva;
};

class CWizMajFamArticles : public CPropertySheet {
    DECLARE_DYNAMIC(CWizMajFamArticles)
public:
    CWizMajFamArticles();
    // The choices, with the bounds of the range page when it was shown.
    tx::preferences::ChoixMajFamilles Choix() const;
    // The launcher of the command: the warning, the wizard, the run and its counts.
    static void Run();

    tx::preferences::ChoixMajFamilles m_choix;
    EEditCodeFam m_familleDe, m_familleA;
    CWizMajFamArticles2 m_page2;
    CWizMajFamArticles5 m_page5;
    CWizMajFamArticles7 m_page7;
};
