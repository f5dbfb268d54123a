// The web-shop send wizard: what to send (items, contacts, sales representatives, discount
// grids), the warehouse whose stock is published, then the pages it shares with the device send
// wizard (item options, ranges of codes, the contacts' criteria) with the options of its own.
#pragma once

#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/WizBoutique.h"
#include "exchange/webshop/WizEnvoiCatalogue.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"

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
        kGroupeDepot = CWizChoixDepot::kGroupe,
        kDepot = CWizChoixDepot::kCombo,
    };
    explicit CWizXMLExport1(CWizXMLExport& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void MetBoutons();

    CWizChoixDepot m_depot;
};

// The item options, with the shop's own: picture sizes, the online catalogue's deletion, empty
// descriptions and rich text.
class CWizXMLExport2 : public CWizEnvoiOptions {
public:
    enum : UINT {
        kSansRedimension = 28142,
        kSupprimerCatalogue = 26038,
        kSansLibellesVides = 27284,
        kSansHTML = 28149,
    };
    explicit CWizXMLExport2(CWizXMLExport& sheet);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CWizXMLExport& m_wizard;
    // Kept from the page's building: where "Libellé Vides" lives, and the settings whose
    // NoHTML switch the page shows and saves.
    ERegKey m_cle;
    COxaParams m_params;
};

// The contacts' criteria.
class CWizXMLExport7 : public CWizEnvoiContacts {
public:
    explicit CWizXMLExport7(CWizEnvoiCatalogue& sheet)
        : CWizEnvoiContacts(sheet, IDD_XMLEXPORT_CONTACTS) {}
};

class CWizXMLExport : public CWizEnvoiCatalogue {
public:
    // The shop's own choices, all off when the sheet is built.
    struct ChoixSite {
        bool envoiCommerciaux = false, envoiRemises = false, forcerEnvoi = false;
        bool supprimerCatalogue = false, sansRedimension = false, sansLibellesVides = false;
    };

    // Titled with the shop's address.
    explicit CWizXMLExport(CWnd* parent);

    ChoixSite m_site;
    CWizXMLExport1 m_envoi;
    CWizXMLExport2 m_options;
    CWizXMLExport7 m_contacts;
};
