// The web-shop send wizard's pages and flow.
#include "exchange/webshop/WizXMLExport.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "exchange/webshop/ParamsOxatis.h"
#include "resources/StringIds.h"
#include "tables/company/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "windows/InPlaceControl.h"

namespace {

namespace ids = tx::res::ids;

// Where the last state of "Ne pas envoyer les textes vides des descriptions Articles" is kept.
constexpr const char* kXmlExportCle = "Oxatis\\Envoi du Catalogue";
constexpr const char* kXmlExportLibellesVides = "Libell\xE9 Vides";

Chaine XmlExportTitle() {
    Chaine site = COxaParams().GetURL();
    const int scheme = site.Find("http://");
    if (scheme >= 0 && site.GetLength() > scheme + 7)
        site = site.Mid(scheme + 7);
    return tx::core::ResourceText(ids::kOxaEnvoiDonnees) +
           tx::core::ResourceText(ids::kOxaVersLeSite) + site;
}

} // namespace

// ----- 4399: what to send -----

CWizXMLExport1::CWizXMLExport1(CWizXMLExport& sheet) : CPageXMLExport(sheet, IDD_XMLEXPORT_ENVOI) {}

BOOL CWizXMLExport1::OnInitDialog() {
    CPageXMLExport::OnInitDialog();
    Coche(kArticles, m_sheet.m_choix.envoiArticles);
    // Two warehouses or more: the first entry of the list stands for all of them.
    const bool depots = AppTables::Get().PlusieursDepots();
    Montre(kGroupeDepot, depots);
    if (depots) {
        tx::windows::CreateInPlaceOf(m_depot, *this, kDepot);
        ChoiceList list;
        CDepot::FillComboDepots(list, CJlEnvoiOxatis().GetDepotCode().c_str(), true,
                                tx::core::ResourceText(ids::kTousDepotsStock), false);
        for (const ChoiceList::Item& item : list.Items())
            m_depot.SetItemData(m_depot.AddString(item.text.c_str()), DWORD_PTR(item.data));
        m_depot.SetCurSel(list.GetCurSel());
        m_depot.ShowWindow(SW_SHOW);
    }
    m_initialise = true;
    return TRUE;
}

void CWizXMLExport1::MetBoutons() {
    const CWizXMLExport::Choix& c = m_sheet.m_choix;
    const bool suite = c.envoiArticles || c.envoiContacts;
    const bool unChoix = suite || c.envoiCommerciaux || c.envoiRemises;
    // No page before this one: Back stays off.
    Boutons(!unChoix ? DWORD(0) : suite ? DWORD(PSWIZB_NEXT) : DWORD(PSWIZB_FINISH));
}

BOOL CWizXMLExport1::OnSetActive() {
    MetBoutons();
    return TRUE;
}

LRESULT CWizXMLExport1::OnWizardNext() {
    return m_sheet.m_choix.envoiArticles ? IDD_XMLEXPORT_OPTIONS : IDD_XMLEXPORT_CONTACTS;
}

void CWizXMLExport1::ChoisitDepot() {
    const int choisi = m_depot.GetCurSel();
    if (!m_initialise || choisi < 0)
        return;
    const auto position = int32_t(m_depot.GetItemData(choisi));
    // The first entry (all warehouses) has the number 0 and an empty code.
    Chaine code;
    for (const InfoDepot& depot : AppTables::Get().ListeDepots)
        if (depot.position == position) {
            code = depot.code;
            break;
        }
    CJlEnvoiOxatis().SetDepotCode(position == 0 ? Chaine() : code);
}

BOOL CWizXMLExport1::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWizXMLExport::Choix& c = m_sheet.m_choix;
    switch (LOWORD(wParam)) {
    case kArticles:
        c.envoiArticles = Coche(kArticles);
        break;
    case kCommerciaux:
        c.envoiCommerciaux = Coche(kCommerciaux);
        break;
    case kContacts:
        c.envoiContacts = Coche(kContacts);
        break;
    case kRemises:
        c.envoiRemises = Coche(kRemises);
        break;
    case kForcer:
        c.forcerEnvoi = Coche(kForcer);
        return TRUE;
    case kParametres:
        OpenParamsOxatis(this);
        return TRUE;
    case kDepot:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            ChoisitDepot();
        return TRUE;
    default:
        return CPageXMLExport::OnCommand(wParam, lParam);
    }
    MetBoutons();
    return TRUE;
}

// ----- 4400: the item options -----

CWizXMLExport2::CWizXMLExport2(CWizXMLExport& sheet)
    : CPageXMLExport(sheet, IDD_XMLEXPORT_OPTIONS, ids::kOxaExportArticlesTitre,
                     ids::kOxaExportArticlesSousTitre),
      m_cle(kRegAppUser, Chaine(kXmlExportCle)) {}

BOOL CWizXMLExport2::OnInitDialog() {
    CPageXMLExport::OnInitDialog();
    CocheSeul({kTous, kSelection}, kTous);
    for (const UINT box : {kSelArticles, kSelFamilles, kSelFournisseurs})
        Active(box, false);
    m_sheet.m_choix.sansLibellesVides =
        ERegValue(m_cle, Chaine(kXmlExportLibellesVides)).GetBool(false);
    Coche(kSansLibellesVides, m_sheet.m_choix.sansLibellesVides);
    Coche(kSansHTML, m_params.GetNoHTML());
    return TRUE;
}

void CWizXMLExport2::MetBoutons() {
    if (Coche(kTous)) {
        Boutons(PSWIZB_BACK | (m_sheet.m_choix.envoiContacts ? PSWIZB_NEXT : PSWIZB_FINISH));
        return;
    }
    const bool uneSelection = Coche(kSelArticles) || Coche(kSelFamilles) || Coche(kSelFournisseurs);
    Boutons(PSWIZB_BACK | (uneSelection ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

BOOL CWizXMLExport2::OnSetActive() {
    MetBoutons();
    return TRUE;
}

BOOL CWizXMLExport2::OnKillActive() {
    CWizXMLExport::Choix& c = m_sheet.m_choix;
    c.tousArticles = Coche(kTous);
    c.selArticles = Coche(kSelArticles);
    c.selFamilles = Coche(kSelFamilles);
    c.selFournisseurs = Coche(kSelFournisseurs);
    return CPageXMLExport::OnKillActive();
}

LRESULT CWizXMLExport2::OnWizardNext() {
    if (Coche(kTous))
        return IDD_XMLEXPORT_CONTACTS;
    return Coche(kSelArticles)   ? IDD_XMLEXPORT_ARTICLES
           : Coche(kSelFamilles) ? IDD_XMLEXPORT_FAMILLES
                                 : IDD_XMLEXPORT_FOURNISSEURS;
}

BOOL CWizXMLExport2::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWizXMLExport::Choix& c = m_sheet.m_choix;
    const UINT id = LOWORD(wParam);
    switch (id) {
    case kTous:
    case kSelection:
        CocheSeul({kTous, kSelection}, id);
        for (const UINT box : {kSelArticles, kSelFamilles, kSelFournisseurs})
            Active(box, id == kSelection);
        // Every item: the wizard may end here, contacts or not.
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
        c.sansImages = Coche(kSansImages);
        // The size of pictures not sent does not matter; the choice is kept.
        Active(kSansRedimension, !c.sansImages);
        return TRUE;
    case kSansRedimension:
        c.sansRedimension = Coche(kSansRedimension);
        return TRUE;
    case kSupprimerCatalogue:
        if (!Coche(kSupprimerCatalogue)) {
            c.supprimerCatalogue = false;
            return TRUE;
        }
        // Yes gives the deletion up.
        c.supprimerCatalogue =
            TaskMessageBox(this, tx::core::ResourceText(ids::kOxaSuppressionCatalogue),
                           kTaskYes | kTaskNo, nullptr, TaskIcon::Warning, 0) != kResultYes;
        Coche(kSupprimerCatalogue, c.supprimerCatalogue);
        return TRUE;
    case kSansLibellesVides:
        c.sansLibellesVides = Coche(kSansLibellesVides);
        ERegValue(m_cle, Chaine(kXmlExportLibellesVides)).SetBool(c.sansLibellesVides);
        return TRUE;
    case kSansHTML:
        // Saved at once, whether the wizard is finished or not.
        m_params.SetNoHTML(Coche(kSansHTML));
        m_params.Save();
        return TRUE;
    default:
        return CPageXMLExport::OnCommand(wParam, lParam);
    }
}

// ----- 4481: the contacts' criteria -----

CWizXMLExport7::CWizXMLExport7(CWizXMLExport& sheet)
    : CPageXMLExport(sheet, IDD_XMLEXPORT_CONTACTS, ids::kOxaExportContactsTitre,
                     ids::kOxaExportContactsSousTitre) {}

BOOL CWizXMLExport7::OnInitDialog() {
    CPageXMLExport::OnInitDialog();
    CocheSeul({kTous, kSelection}, kTous);
    Active(kSelClients, false);
    Active(kSelFamilles, false);
    return TRUE;
}

void CWizXMLExport7::MetBoutons() {
    if (Coche(kTous))
        Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    else
        Boutons(PSWIZB_BACK |
                (Coche(kSelClients) || Coche(kSelFamilles) ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

BOOL CWizXMLExport7::OnSetActive() {
    MetBoutons();
    return TRUE;
}

BOOL CWizXMLExport7::OnKillActive() {
    CWizXMLExport::Choix& c = m_sheet.m_choix;
    c.selClients = Coche(kSelClients);
    c.selFamillesClients = Coche(kSelFamilles);
    return CPageXMLExport::OnKillActive();
}

LRESULT CWizXMLExport7::OnWizardNext() {
    return Coche(kSelClients) ? IDD_XMLEXPORT_CLIENTS : IDD_XMLEXPORT_FAMILLES_CLIENTS;
}

LRESULT CWizXMLExport7::OnWizardBack() {
    const CWizXMLExport::Choix& c = m_sheet.m_choix;
    if (!c.envoiArticles)
        return IDD_XMLEXPORT_ENVOI;
    return c.tousArticles      ? IDD_XMLEXPORT_OPTIONS
           : c.selFournisseurs ? IDD_XMLEXPORT_FOURNISSEURS
           : c.selFamilles     ? IDD_XMLEXPORT_FAMILLES
                               : IDD_XMLEXPORT_ARTICLES;
}

BOOL CWizXMLExport7::OnCommand(WPARAM wParam, LPARAM lParam) {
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
        return CPageXMLExport::OnCommand(wParam, lParam);
    }
}

// ----- the range pages -----

BOOL CWizXMLExportBornes::OnSetActive() {
    Boutons(m_sheet.BoutonsBornes(GetTemplateId()));
    return TRUE;
}

LRESULT CWizXMLExportBornes::OnWizardNext() {
    return m_sheet.Suivante(GetTemplateId());
}

LRESULT CWizXMLExportBornes::OnWizardBack() {
    return m_sheet.Precedente(GetTemplateId());
}

// ----- the sheet -----

CWizXMLExport::CWizXMLExport(CWnd* parent)
    : CPropertySheet(ids::kOxaEnvoiDonnees, parent, 0), m_envoi(*this), m_options(*this),
      m_articles(*this, IDD_XMLEXPORT_ARTICLES, ids::kOxaExportCodesArticlesTitre,
                 ids::kOxaExportCodesArticlesSousTitre,
                 {m_articleDe, m_articleA, 25533, 25534, 25333, 25334, tx::windows::kArticles}),
      m_familles(*this, IDD_XMLEXPORT_FAMILLES, ids::kOxaExportFamillesTitre,
                 ids::kOxaExportFamillesSousTitre,
                 {m_familleDe, m_familleA, 25535, 25536, 25335, 25336, tx::windows::kFamilles}),
      m_fournisseurs(*this, IDD_XMLEXPORT_FOURNISSEURS, ids::kOxaExportFournisseursTitre,
                     ids::kOxaExportFournisseursSousTitre,
                     {m_fournDe, m_fournA, 25526, 25527, 25338, 25337, tx::windows::kFournisseurs}),
      m_contacts(*this),
      m_clients(*this, IDD_XMLEXPORT_CLIENTS, ids::kOxaExportClientsTitre,
                ids::kOxaExportClientsSousTitre,
                {m_clientDe, m_clientA, 26399, 26402, 25990, 25991, tx::windows::kClients}),
      m_famillesClients(
          *this, IDD_XMLEXPORT_FAMILLES_CLIENTS, ids::kOxaExportFamillesClientsTitre,
          ids::kOxaExportFamillesClientsSousTitre,
          {m_famCliDe, m_famCliA, 25535, 25536, 25335, 25336, tx::windows::kFamillesClients}) {
    SetWizardMode();
    SetTitle(XmlExportTitle().c_str());
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_envoi, &m_options, &m_articles, &m_familles, &m_fournisseurs, &m_contacts,
             &m_clients, &m_famillesClients})
        AddPage(page);
}

DWORD CWizXMLExport::BoutonsBornes(UINT page) const {
    const Choix& c = m_choix;
    bool suite = false;
    switch (page) {
    case IDD_XMLEXPORT_ARTICLES:
        suite = c.selFamilles || c.selFournisseurs || c.envoiContacts;
        break;
    case IDD_XMLEXPORT_FAMILLES:
        suite = c.selFournisseurs || c.envoiContacts;
        break;
    case IDD_XMLEXPORT_FOURNISSEURS:
        suite = c.envoiContacts;
        break;
    case IDD_XMLEXPORT_CLIENTS:
        suite = c.selFamillesClients;
        break;
    default:
        break;
    }
    return PSWIZB_BACK | (suite ? PSWIZB_NEXT : PSWIZB_FINISH);
}

LRESULT CWizXMLExport::Suivante(UINT page) const {
    const Choix& c = m_choix;
    switch (page) {
    case IDD_XMLEXPORT_ARTICLES:
        if (c.selFamilles)
            return IDD_XMLEXPORT_FAMILLES;
        [[fallthrough]];
    case IDD_XMLEXPORT_FAMILLES:
        return c.selFournisseurs ? IDD_XMLEXPORT_FOURNISSEURS : IDD_XMLEXPORT_CONTACTS;
    case IDD_XMLEXPORT_FOURNISSEURS:
        return IDD_XMLEXPORT_CONTACTS;
    case IDD_XMLEXPORT_CLIENTS:
        return IDD_XMLEXPORT_FAMILLES_CLIENTS;
    default:
        return -1;
    }
}

LRESULT CWizXMLExport::Precedente(UINT page) const {
    const Choix& c = m_choix;
    switch (page) {
    case IDD_XMLEXPORT_FOURNISSEURS:
        if (c.selFamilles)
            return IDD_XMLEXPORT_FAMILLES;
        [[fallthrough]];
    case IDD_XMLEXPORT_FAMILLES:
        return c.selArticles ? IDD_XMLEXPORT_ARTICLES : IDD_XMLEXPORT_OPTIONS;
    case IDD_XMLEXPORT_ARTICLES:
        return IDD_XMLEXPORT_OPTIONS;
    case IDD_XMLEXPORT_FAMILLES_CLIENTS:
        return c.selClients ? IDD_XMLEXPORT_CLIENTS : IDD_XMLEXPORT_CONTACTS;
    default:
        return IDD_XMLEXPORT_CONTACTS;
    }
}
