// The item sleep and activation wizard: which items (all, or ranges of item codes, families,
// main suppliers and collections) and, on the first page, the rule (sleep only items without
// stock; activate asleep and/or non-billable items). Run from the application's commands.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "preferences/wizards/MajStatutArticles.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

class CWizMiseEnSommeil;

enum : UINT {
    IDD_SOMMEIL_CHOIX = 4707,
    IDD_SOMMEIL_ARTICLES = 4708,
    IDD_SOMMEIL_FAMILLES = 4709,
    IDD_SOMMEIL_FOURNISSEURS = 4710,
    IDD_SOMMEIL_COLLECTIONS = 4711,
};

// The choice page: the whole file or a selection, and the rule of the mode.
class CWizMiseEnSommeil1 : public CPageDeFeuille<CWizMiseEnSommeil> {
public:
    explicit CWizMiseEnSommeil1(CWizMiseEnSommeil& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool ParArticles() const;
    bool ParFamilles() const;
    bool ParFournisseurs() const;
    bool ParCollections() const;

private:
    // Finish for the whole file, else Next while a selection box is checked.
    void BoutonsSelection();
};

// A page of bounds; where Next and Back lead follows the boxes of the choice page.
class CWizMiseEnSommeilBornes : public CPageDeFeuille<CWizMiseEnSommeil, CPageBornes> {
public:
    CWizMiseEnSommeilBornes(CWizMiseEnSommeil& sheet, UINT templateId, UINT title, UINT subtitle,
                            const tx::windows::BornesPaire& bornes);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

private:
    // The range pages checked on the choice page, in page order.
    std::vector<UINT> PagesCochees() const;
};

class CWizMiseEnSommeil : public CPropertySheet {
    DECLARE_DYNAMIC(CWizMiseEnSommeil)
public:
    // `sommeil`: put items to sleep, else make them active.
    explicit CWizMiseEnSommeil(bool sommeil);

    // The activation mode needs at least one kind of item to activate; says so otherwise.
    bool CheckChoix();
    // The choices, with the bounds of the range pages chosen.
    tx::preferences::ChoixStatutArticles Choix() const;

    // The launcher of the commands: the wizard, the confirmation, the run and its count.
    static void Run(bool sommeil);

    tx::preferences::ChoixStatutArticles m_choix;
    EEditCodeArt m_articleDe, m_articleA;
    EEditCodeFam m_familleDe, m_familleA;
    EEditCodeFrn m_fournDe, m_fournA;
    EEditCollection m_collectionDe, m_collectionA;
    CWizMiseEnSommeil1 m_page1;
    CWizMiseEnSommeilBornes m_articles, m_familles, m_fournisseurs, m_collections;
};
