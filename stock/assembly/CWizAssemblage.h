// The assembly and disassembly wizard ("Assemblage / &Désassemblage..."): the operation and the
// composed items it applies to (all, or a range of item codes, families or suppliers), the
// bounds of the range, the warehouse, quantity, date and comment, then a summary whose Finish
// lets the run write one manufacturing order for every composed item of the selection.
#pragma once

#include "platform/engine/EDate.h"
#include "platform/os/RegKey.h"
#include "platform/ui/PropertySheet.h"
#include "stock/prices/PlageCodes.h"
#include "tables/items/CArticle.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <string>

class CWizAssemblage;

enum : UINT {
    IDD_ASSEMBLAGE_CHOIX = 4209,
    IDD_ASSEMBLAGE_ARTICLES = 4210,
    IDD_ASSEMBLAGE_FAMILLES = 4211,
    IDD_ASSEMBLAGE_FOURNISSEURS = 4212,
    IDD_ASSEMBLAGE_OPERATION = 4213,
    IDD_ASSEMBLAGE_FIN = 4214,
};

// The operation and the items it applies to.
class CWizAssemblage2 : public CPageDeFeuille<CWizAssemblage> {
public:
    explicit CWizAssemblage2(CWizAssemblage& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    enum : unsigned {
        kAssemblage = 25327,
        kDesassemblage = 25328,
        kTous = 27048,
        kArticles = 25433,
        kFamilles = 26114,
        kFournisseurs = 25934
    };
    // The selection radio checked (kTous ... kFournisseurs).
    unsigned Selection() const;
};

// The bounds of item codes (composed items only in the lookup), families or suppliers.
class CWizAssemblageBornes : public CPageDeFeuille<CWizAssemblage, CPageBornes> {
public:
    CWizAssemblageBornes(CWizAssemblage& sheet, UINT templateId, UINT title, UINT subtitle,
                         const tx::windows::BornesPaire& bornes);
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    tx::stock::PlageCodes Plage() const;
};

// The warehouse, quantity, date, comment and whether the stock is checked first.
class CWizAssemblage6 : public CPageDeFeuille<CWizAssemblage> {
public:
    explicit CWizAssemblage6(CWizAssemblage& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    enum : unsigned {
        kDepots = 26241,
        kQuantite = 4574,
        kDate = 26841,
        kCommentaire = 4558,
        kControle = 26084
    };

protected:
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Next only with a quantity.
    void MajSuivant();

    CComboBox m_depots;
    EEdit m_quantite, m_commentaire;
    CDateEdit m_date;
};

// The summary; Finish checks the date against the warehouse's last inventory, asks for
// confirmation and sets the selection on the items.
class CWizAssemblage8 : public CPageDeFeuille<CWizAssemblage> {
public:
    explicit CWizAssemblage8(CWizAssemblage& sheet);
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

    enum : unsigned { kLigne1 = 27074, kLigne2 = 27076, kLigne3 = 27077 };
};

class CWizAssemblage : public CPropertySheet {
    DECLARE_DYNAMIC(CWizAssemblage)
public:
    CWizAssemblage();

    // The processing after Finish: false when the stock check stopped it (nothing written) or
    // the order could not be written (nothing kept, the user told).
    bool RunAssemblage();

    // The command: the wizard, then its run and the count of composed items processed.
    static void Run();

    int32_t m_nbTraites = 0;
    bool m_assemblage = true;
    bool m_tous = true;
    bool m_controle = false;
    CArticle m_articles;
    char m_commentaire[101] = {};
    EDate m_date;
    float m_quantite = 0;
    std::string m_depot;
    // The selection by supplier: the items whose supplier code lies in it (no key of the item
    // table leads there).
    tx::stock::PlageCodes m_fournisseurs;
    ERegKey m_cle;

    EEditCodeArt m_articleDe, m_articleA;
    EEditCodeFam m_familleDe, m_familleA;
    EEditCodeFrn m_fournDe, m_fournA;
    CWizAssemblage2 m_page1;
    CWizAssemblageBornes m_pageArticles, m_pageFamilles, m_pageFournisseurs;
    CWizAssemblage6 m_operation;
    CWizAssemblage8 m_fin;

    // The selection of the items, set on Finish.
    void SelectionneArticles();
};
