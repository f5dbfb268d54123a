// The web-shop send wizard: what to send (items, contacts, sales representatives, discount
// grids), the warehouse whose stock is published, the item options, the ranges of item,
// family and supplier codes, and the contacts' criteria with their customer and customer-family
// ranges. Pages are skipped by the choices made: each answers the page to show from Next and
// Back through the sheet, which keeps the choices the command hands to the publication.
#pragma once

#include "exchange/webshop/OxaParams.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

class CWizXMLExport;

// Template numbers of the pages, in the order the sheet adds them.
enum : UINT {
    IDD_XMLEXPORT_ENVOI = 4399,
    IDD_XMLEXPORT_OPTIONS = 4400,
    IDD_XMLEXPORT_ARTICLES = 4401,
    IDD_XMLEXPORT_FAMILLES = 4402,
    IDD_XMLEXPORT_FOURNISSEURS = 4403,
    IDD_XMLEXPORT_CONTACTS = 4481,
    IDD_XMLEXPORT_CLIENTS = 4516,
    IDD_XMLEXPORT_FAMILLES_CLIENTS = 4490,
};

using CPageXMLExport = CPageDeFeuille<CWizXMLExport>;

// What to send, and the warehouse whose stock is published.
class CWizXMLExport1 : public CPageXMLExport {
public:
    enum : UINT {
        kArticles = 25539,
        kCommerciaux = 25733,
        kContacts = 26384,
        kRemises = 26386,
        kForcer = 26032,
        kParametres = 27320,
        kGroupeDepot = 28073,
        kDepot = 26241,
    };
    explicit CWizXMLExport1(CWizXMLExport& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetBoutons();
    void ChoisitDepot();

    CComboBox m_depot;
    bool m_initialise = false;
};

// The item options.
class CWizXMLExport2 : public CPageXMLExport {
public:
    enum : UINT {
        kTous = 25540,
        kSelection = 25532,
        kSelArticles = 25539,
        kSelFamilles = 25537,
        kSelFournisseurs = 25538,
        kSansImages = 27282,
        kSansRedimension = 28142,
        kSupprimerCatalogue = 26038,
        kSansLibellesVides = 27284,
        kSansHTML = 28149,
    };
    explicit CWizXMLExport2(CWizXMLExport& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetBoutons();

    // Kept from the page's building: where "Libellé Vides" lives, and the settings whose
    // NoHTML switch the page shows and saves.
    ERegKey m_cle;
    COxaParams m_params;
};

// The contacts' criteria.
class CWizXMLExport7 : public CPageXMLExport {
public:
    enum : UINT { kTous = 25540, kSelection = 25532, kSelClients = 25728, kSelFamilles = 25537 };
    explicit CWizXMLExport7(CWizXMLExport& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetBoutons();
};

// A range page of codes: its buttons and neighbours come from the sheet.
class CWizXMLExportBornes : public CPageDeFeuille<CWizXMLExport, CPageBornes> {
public:
    CWizXMLExportBornes(CWizXMLExport& sheet, UINT templateId, UINT title, UINT subtitle,
                        const tx::windows::BornesPaire& bornes)
        : CPageDeFeuille(sheet, templateId, title, subtitle, bornes) {}
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CWizXMLExport : public CPropertySheet {
public:
    // The choices, all off when the sheet is built.
    struct Choix {
        bool envoiArticles = false, envoiContacts = false, envoiCommerciaux = false,
             envoiRemises = false, forcerEnvoi = false;
        bool tousArticles = false, selArticles = false, selFamilles = false,
             selFournisseurs = false;
        bool supprimerCatalogue = false, sansImages = false, sansRedimension = false,
             sansLibellesVides = false;
        bool selClients = false, selFamillesClients = false;
    };

    // Titled with the shop's address.
    explicit CWizXMLExport(CWnd* parent);

    // The buttons of range page `page` on its activation, and its neighbours.
    DWORD BoutonsBornes(UINT page) const;
    LRESULT Suivante(UINT page) const;
    LRESULT Precedente(UINT page) const;

    Choix m_choix;
    EEditCodeArt m_articleDe, m_articleA;
    EEditCodeFam m_familleDe, m_familleA;
    EEditCodeFrn m_fournDe, m_fournA;
    EEditCodeCli m_clientDe, m_clientA;
    EEditFamCliCode m_famCliDe, m_famCliA;
    CWizXMLExport1 m_envoi;
    CWizXMLExport2 m_options;
    CWizXMLExportBornes m_articles, m_familles, m_fournisseurs;
    CWizXMLExport7 m_contacts;
    CWizXMLExportBornes m_clients, m_famillesClients;
};
