// The shared pages of the catalogue send wizards and their flow.
#include "exchange/webshop/WizEnvoiCatalogue.h"

#include "exchange/webshop/OxaExportConfig.h"
#include "resources/StringIds.h"

#include <cstring>

namespace {

namespace ids = tx::res::ids;

template <size_t N> void Borne(char (&field)[N], const std::string& code) {
    std::strncpy(field, code.c_str(), N - 1);
}

} // namespace

// ----- the item options -----

CWizEnvoiOptions::CWizEnvoiOptions(CWizEnvoiCatalogue& sheet, UINT templateId)
    : CPageEnvoi(sheet, templateId, ids::kOxaExportArticlesTitre,
                 ids::kOxaExportArticlesSousTitre) {}

BOOL CWizEnvoiOptions::OnInitDialog() {
    CPageEnvoi::OnInitDialog();
    CocheSeul({kTous, kSelection}, kTous);
    for (const UINT box : {kSelArticles, kSelFamilles, kSelFournisseurs})
        Active(box, false);
    return TRUE;
}

void CWizEnvoiOptions::MetBoutons() {
    if (Coche(kTous)) {
        Boutons(PSWIZB_BACK | (m_sheet.m_choix.envoiContacts ? PSWIZB_NEXT : PSWIZB_FINISH));
        return;
    }
    const bool uneSelection = Coche(kSelArticles) || Coche(kSelFamilles) || Coche(kSelFournisseurs);
    Boutons(PSWIZB_BACK | (uneSelection ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

BOOL CWizEnvoiOptions::OnSetActive() {
    MetBoutons();
    return TRUE;
}

BOOL CWizEnvoiOptions::OnKillActive() {
    CWizEnvoiCatalogue::Choix& c = m_sheet.m_choix;
    c.tousArticles = Coche(kTous);
    c.selArticles = Coche(kSelArticles);
    c.selFamilles = Coche(kSelFamilles);
    c.selFournisseurs = Coche(kSelFournisseurs);
    return CPageEnvoi::OnKillActive();
}

LRESULT CWizEnvoiOptions::OnWizardNext() {
    const PagesEnvoi& p = m_sheet.m_pages;
    if (Coche(kTous))
        return p.contacts;
    return Coche(kSelArticles) ? p.articles : Coche(kSelFamilles) ? p.familles : p.fournisseurs;
}

LRESULT CWizEnvoiOptions::OnWizardBack() {
    return m_sheet.PrecedenteOptions();
}

BOOL CWizEnvoiOptions::OnWizardFinish() {
    return m_sheet.PeutTerminer() ? CPageEnvoi::OnWizardFinish() : FALSE;
}

BOOL CWizEnvoiOptions::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
    case kTous:
    case kSelection:
        CocheSeul({kTous, kSelection}, id);
        for (const UINT box : {kSelArticles, kSelFamilles, kSelFournisseurs})
            Active(box, id == kSelection);
        // Every item: the wizard may end here, customers or not.
        if (id == kTous)
            Boutons(PSWIZB_BACK | PSWIZB_FINISH);
        else
            MetBoutons();
        return TRUE;
    case kSelArticles:
    case kSelFamilles:
    case kSelFournisseurs:
        MetBoutons();
        return TRUE;
    case kSansImages:
        m_sheet.m_choix.sansImages = Coche(kSansImages);
        return TRUE;
    default:
        return CPageEnvoi::OnCommand(wParam, lParam);
    }
}

// ----- the customers' criteria -----

CWizEnvoiContacts::CWizEnvoiContacts(CWizEnvoiCatalogue& sheet, UINT templateId)
    : CPageEnvoi(sheet, templateId, ids::kOxaExportContactsTitre,
                 ids::kOxaExportContactsSousTitre) {
    WithoutHelp();
}

BOOL CWizEnvoiContacts::OnInitDialog() {
    CPageEnvoi::OnInitDialog();
    CocheSeul({kTous, kSelection}, kTous);
    Active(kSelClients, false);
    Active(kSelFamilles, false);
    return TRUE;
}

void CWizEnvoiContacts::MetBoutons() {
    if (Coche(kTous))
        Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    else
        Boutons(PSWIZB_BACK |
                (Coche(kSelClients) || Coche(kSelFamilles) ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

BOOL CWizEnvoiContacts::OnSetActive() {
    MetBoutons();
    return TRUE;
}

BOOL CWizEnvoiContacts::OnKillActive() {
    CWizEnvoiCatalogue::Choix& c = m_sheet.m_choix;
    c.selClients = Coche(kSelClients);
    c.selFamillesClients = Coche(kSelFamilles);
    return CPageEnvoi::OnKillActive();
}

LRESULT CWizEnvoiContacts::OnWizardNext() {
    const PagesEnvoi& p = m_sheet.m_pages;
    return Coche(kSelClients) ? p.clients : p.famillesClients;
}

LRESULT CWizEnvoiContacts::OnWizardBack() {
    const CWizEnvoiCatalogue::Choix& c = m_sheet.m_choix;
    const PagesEnvoi& p = m_sheet.m_pages;
    if (!c.envoiArticles)
        return p.premiere;
    return c.tousArticles      ? p.options
           : c.selFournisseurs ? p.fournisseurs
           : c.selFamilles     ? p.familles
                               : p.articles;
}

BOOL CWizEnvoiContacts::OnWizardFinish() {
    return m_sheet.PeutTerminer() ? CPageEnvoi::OnWizardFinish() : FALSE;
}

BOOL CWizEnvoiContacts::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
    case kTous:
    case kSelection:
        CocheSeul({kTous, kSelection}, id);
        Active(kSelClients, id == kSelection);
        Active(kSelFamilles, id == kSelection);
        MetBoutons();
        return TRUE;
    case kSelClients:
    case kSelFamilles:
        MetBoutons();
        return TRUE;
    default:
        return CPageEnvoi::OnCommand(wParam, lParam);
    }
}

// ----- the range pages -----

BOOL CWizEnvoiBornes::OnSetActive() {
    Boutons(m_sheet.BoutonsBornes(GetTemplateId()));
    return TRUE;
}

LRESULT CWizEnvoiBornes::OnWizardNext() {
    return m_sheet.Suivante(GetTemplateId());
}

LRESULT CWizEnvoiBornes::OnWizardBack() {
    return m_sheet.Precedente(GetTemplateId());
}

BOOL CWizEnvoiBornes::OnWizardFinish() {
    return m_sheet.PeutTerminer() ? CPageDeFeuille::OnWizardFinish() : FALSE;
}

// ----- the sheet -----

CWizEnvoiCatalogue::CWizEnvoiCatalogue(UINT caption, CWnd* parent, const PagesEnvoi& pages)
    : CPropertySheet(caption, parent, 0), m_pages(pages),
      m_articles(*this, pages.articles, ids::kOxaExportCodesArticlesTitre,
                 ids::kOxaExportCodesArticlesSousTitre,
                 {m_articleDe, m_articleA, 25533, 25534, 25333, 25334, tx::windows::kArticles}),
      m_familles(*this, pages.familles, ids::kOxaExportFamillesTitre,
                 ids::kOxaExportFamillesSousTitre,
                 {m_familleDe, m_familleA, 25535, 25536, 25335, 25336, tx::windows::kFamilles}),
      m_fournisseurs(*this, pages.fournisseurs, ids::kOxaExportFournisseursTitre,
                     ids::kOxaExportFournisseursSousTitre,
                     {m_fournDe, m_fournA, 25526, 25527, 25338, 25337, tx::windows::kFournisseurs}),
      m_clients(*this, pages.clients, ids::kOxaExportClientsTitre, ids::kOxaExportClientsSousTitre,
                {m_clientDe, m_clientA, 26399, 26402, 25990, 25991, tx::windows::kClients}),
      m_famillesClients(
          *this, pages.famillesClients, ids::kOxaExportFamillesClientsTitre,
          ids::kOxaExportFamillesClientsSousTitre,
          {m_famCliDe, m_famCliA, 25535, 25536, 25335, 25336, tx::windows::kFamillesClients}) {
    SetWizardMode();
    // The customers' pages have no help topic, as their criteria page.
    m_clients.WithoutHelp();
    m_famillesClients.WithoutHelp();
}

DWORD CWizEnvoiCatalogue::BoutonsBornes(UINT page) const {
    const Choix& c = m_choix;
    const PagesEnvoi& p = m_pages;
    bool suite = false;
    if (page == p.articles)
        suite = c.selFamilles || c.selFournisseurs || c.envoiContacts;
    else if (page == p.familles)
        suite = c.selFournisseurs || c.envoiContacts;
    else if (page == p.fournisseurs)
        suite = c.envoiContacts;
    else if (page == p.clients)
        suite = c.selFamillesClients;
    return PSWIZB_BACK | (suite ? PSWIZB_NEXT : PSWIZB_FINISH);
}

LRESULT CWizEnvoiCatalogue::Suivante(UINT page) const {
    const Choix& c = m_choix;
    const PagesEnvoi& p = m_pages;
    if (page == p.articles && c.selFamilles)
        return p.familles;
    if (page == p.articles || page == p.familles)
        return c.selFournisseurs ? p.fournisseurs : p.contacts;
    if (page == p.fournisseurs)
        return p.contacts;
    if (page == p.clients)
        return p.famillesClients;
    return -1;
}

LRESULT CWizEnvoiCatalogue::Precedente(UINT page) const {
    const Choix& c = m_choix;
    const PagesEnvoi& p = m_pages;
    if (page == p.fournisseurs && c.selFamilles)
        return p.familles;
    if (page == p.fournisseurs || page == p.familles)
        return c.selArticles ? p.articles : p.options;
    if (page == p.articles)
        return p.options;
    if (page == p.famillesClients)
        return c.selClients ? p.clients : p.contacts;
    return p.contacts;
}

void CWizEnvoiCatalogue::PasseSelections(COxaExportConfig& publication,
                                         uint32_t customerKind) const {
    const Choix& c = m_choix;
    COxaExportConfig::ItemSelection items;
    uint32_t itemKind = 0;
    items.items.Statut = -1;
    if (c.selArticles) {
        Borne(items.items.CodeDe, m_articles.Bornes().De());
        Borne(items.items.CodeA, m_articles.Bornes().A());
        itemKind |= COxaExportConfig::kItemCodes;
    }
    if (c.selFamilles) {
        Borne(items.items.FamilleDe, m_familles.Bornes().De());
        Borne(items.items.FamilleA, m_familles.Bornes().A());
        itemKind |= COxaExportConfig::kItemFamilies;
    }
    if (c.selFournisseurs) {
        Borne(items.supplierFrom, m_fournisseurs.Bornes().De());
        Borne(items.supplierTo, m_fournisseurs.Bornes().A());
        itemKind |= COxaExportConfig::kItemSuppliers;
    }
    if (itemKind != 0)
        publication.SetItemSelection(items, itemKind, 0, 0);

    COxaExportConfig::CustomerSelection customers{};
    if (c.selClients) {
        Borne(customers.codeMin, m_clients.Bornes().De());
        Borne(customers.codeMax, m_clients.Bornes().A());
        customerKind |= COxaExportConfig::kCustomerCodes;
    }
    if (c.selFamillesClients) {
        Borne(customers.familleMin, m_famillesClients.Bornes().De());
        Borne(customers.familleMax, m_famillesClients.Bornes().A());
        customerKind |= COxaExportConfig::kCustomerFamilies;
    }
    if (customerKind != 0)
        publication.SetCustomerSelection(customers, customerKind);
}
