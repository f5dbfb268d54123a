// The web-shop send wizard's pages and flow.
#include "exchange/webshop/WizXMLExport.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "exchange/webshop/ParamsOxatis.h"
#include "resources/StringIds.h"

#include <initializer_list>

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
    m_depot.Init(*this, true);
    return TRUE;
}

void CWizXMLExport1::MetBoutons() {
    const CWizXMLExport::Choix& c = m_sheet.m_choix;
    const bool suite = c.envoiArticles || c.envoiContacts;
    const bool unChoix = suite || m_sheet.m_site.envoiCommerciaux || m_sheet.m_site.envoiRemises;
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

BOOL CWizXMLExport1::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWizXMLExport::Choix& c = m_sheet.m_choix;
    CWizXMLExport::ChoixSite& site = m_sheet.m_site;
    switch (LOWORD(wParam)) {
    case kArticles:
        c.envoiArticles = Coche(kArticles);
        break;
    case kCommerciaux:
        site.envoiCommerciaux = Coche(kCommerciaux);
        break;
    case kContacts:
        c.envoiContacts = Coche(kContacts);
        break;
    case kRemises:
        site.envoiRemises = Coche(kRemises);
        break;
    case kForcer:
        site.forcerEnvoi = Coche(kForcer);
        return TRUE;
    case kParametres:
        OpenParamsOxatis(this);
        return TRUE;
    case kDepot:
        if (HIWORD(wParam) == CBN_SELCHANGE)
            m_depot.OnChange();
        return TRUE;
    default:
        return CPageXMLExport::OnCommand(wParam, lParam);
    }
    MetBoutons();
    return TRUE;
}

// ----- 4400: the item options -----

CWizXMLExport2::CWizXMLExport2(CWizXMLExport& sheet)
    : CWizEnvoiOptions(sheet, IDD_XMLEXPORT_OPTIONS), m_wizard(sheet),
      m_cle(kRegAppUser, Chaine(kXmlExportCle)) {}

BOOL CWizXMLExport2::OnInitDialog() {
    CWizEnvoiOptions::OnInitDialog();
    m_wizard.m_site.sansLibellesVides =
        ERegValue(m_cle, Chaine(kXmlExportLibellesVides)).GetBool(false);
    Coche(kSansLibellesVides, m_wizard.m_site.sansLibellesVides);
    Coche(kSansHTML, m_params.GetNoHTML());
    return TRUE;
}

BOOL CWizXMLExport2::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWizXMLExport::ChoixSite& site = m_wizard.m_site;
    switch (LOWORD(wParam)) {
    case kSansImages:
        CWizEnvoiOptions::OnCommand(wParam, lParam);
        // The size of pictures not sent does not matter; the choice is kept.
        Active(kSansRedimension, !m_sheet.m_choix.sansImages);
        return TRUE;
    case kSansRedimension:
        site.sansRedimension = Coche(kSansRedimension);
        return TRUE;
    case kSupprimerCatalogue:
        if (!Coche(kSupprimerCatalogue)) {
            site.supprimerCatalogue = false;
            return TRUE;
        }
        // Yes gives the deletion up.
        site.supprimerCatalogue =
            TaskMessageBox(this, tx::core::ResourceText(ids::kOxaSuppressionCatalogue),
                           kTaskYes | kTaskNo, nullptr, TaskIcon::Warning, 0) != kResultYes;
        Coche(kSupprimerCatalogue, site.supprimerCatalogue);
        return TRUE;
    case kSansLibellesVides:
        site.sansLibellesVides = Coche(kSansLibellesVides);
        ERegValue(m_cle, Chaine(kXmlExportLibellesVides)).SetBool(site.sansLibellesVides);
        return TRUE;
    case kSansHTML:
        // Saved at once, whether the wizard is finished or not.
        m_params.SetNoHTML(Coche(kSansHTML));
        m_params.Save();
        return TRUE;
    default:
        return CWizEnvoiOptions::OnCommand(wParam, lParam);
    }
}

// ----- the sheet -----

CWizXMLExport::CWizXMLExport(CWnd* parent)
    : CWizEnvoiCatalogue(ids::kOxaEnvoiDonnees, parent,
                         {IDD_XMLEXPORT_ENVOI, IDD_XMLEXPORT_OPTIONS, IDD_XMLEXPORT_ARTICLES,
                          IDD_XMLEXPORT_FAMILLES, IDD_XMLEXPORT_FOURNISSEURS,
                          IDD_XMLEXPORT_CONTACTS, IDD_XMLEXPORT_CLIENTS,
                          IDD_XMLEXPORT_FAMILLES_CLIENTS}),
      m_envoi(*this), m_options(*this), m_contacts(*this) {
    SetTitle(XmlExportTitle().c_str());
    SetWatermark(IDB_BOUTIQUE_FILIGRANE);
    SetHeaderBitmap(IDB_BOUTIQUE_BANDEAU);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_envoi, &m_options, &m_articles, &m_familles, &m_fournisseurs, &m_contacts,
             &m_clients, &m_famillesClients})
        AddPage(page);
}
