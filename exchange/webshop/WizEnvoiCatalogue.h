// What the two catalogue send wizards (to the web shop, to the sales representatives' devices)
// share: the item options, the ranges of item, family and supplier codes, the customers'
// criteria with their customer and customer-family ranges, and the way these pages follow one
// another. Each wizard numbers the pages its own way and adds its own first pages; the sheet
// keeps the choices, answers each page's neighbours and says whether Finish may end it.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <string>

class COxaExportConfig;
class CWizEnvoiCatalogue;

// The template numbers of a wizard's shared pages, and of the page before its item options.
struct PagesEnvoi {
    UINT premiere, options, articles, familles, fournisseurs, contacts, clients, famillesClients;
};

using CPageEnvoi = CPageDeFeuille<CWizEnvoiCatalogue>;

// The item options: every item or a selection by codes, families or suppliers, and pictures.
class CWizEnvoiOptions : public CPageEnvoi {
public:
    enum : UINT {
        kTous = 25540,
        kSelection = 25532,
        kSelArticles = 25539,
        kSelFamilles = 25537,
        kSelFournisseurs = 25538,
        kSansImages = 27282,
    };
    CWizEnvoiOptions(CWizEnvoiCatalogue& sheet, UINT templateId);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetBoutons();
};

// The customers' criteria: every customer, or a selection by codes or families.
class CWizEnvoiContacts : public CPageEnvoi {
public:
    enum : UINT { kTous = 25540, kSelection = 25532, kSelClients = 25728, kSelFamilles = 25537 };
    CWizEnvoiContacts(CWizEnvoiCatalogue& sheet, UINT templateId);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetBoutons();
};

// A range page of codes: its buttons and neighbours come from the sheet.
class CWizEnvoiBornes : public CPageDeFeuille<CWizEnvoiCatalogue, CPageBornes> {
public:
    CWizEnvoiBornes(CWizEnvoiCatalogue& sheet, UINT templateId, UINT title, UINT subtitle,
                    const tx::windows::BornesPaire& bornes)
        : CPageDeFeuille(sheet, templateId, title, subtitle, bornes) {}
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
};

class CWizEnvoiCatalogue : public CPropertySheet {
public:
    // The shared choices, all off when the sheet is built.
    struct Choix {
        // Items, and contacts (the web shop) or customers (the devices).
        bool envoiArticles = false, envoiContacts = false;
        bool tousArticles = false, selArticles = false, selFamilles = false,
             selFournisseurs = false;
        bool sansImages = false;
        bool selClients = false, selFamillesClients = false;
    };

    // The wizard adds its pages itself, in its own order.
    CWizEnvoiCatalogue(UINT caption, CWnd* parent, const PagesEnvoi& pages);

    // The buttons of range page `page` on its activation, and its neighbours.
    DWORD BoutonsBornes(UINT page) const;
    LRESULT Suivante(UINT page) const;
    LRESULT Precedente(UINT page) const;
    // Back from the item options: the default neighbour unless the wizard says otherwise.
    virtual LRESULT PrecedenteOptions() const { return 0; }
    // Whether Finish may end the wizard now.
    virtual bool PeutTerminer() { return true; }
    // Hands the item and customer ranges in force to `publication`; `customerKind` bits join
    // those of the customer ranges.
    void PasseSelections(COxaExportConfig& publication, uint32_t customerKind = 0) const;

    const PagesEnvoi m_pages;
    Choix m_choix;
    EEditCodeArt m_articleDe, m_articleA;
    EEditCodeFam m_familleDe, m_familleA;
    EEditCodeFrn m_fournDe, m_fournA;
    EEditCodeCli m_clientDe, m_clientA;
    EEditFamCliCode m_famCliDe, m_famCliA;
    CWizEnvoiBornes m_articles, m_familles, m_fournisseurs, m_clients, m_famillesClients;
};
