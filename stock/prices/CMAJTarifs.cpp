// The price update wizard's sheet: its pages in flow order, the pages the flow goes to after
// the selection, and the copy of the choices into the run at Finish.
#include "stock/prices/CMAJTarifs.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "resources/StringIds.h"
#include "stock/prices/TextesDico.h"
#include "tables/company/CSociete.h"

#include <cstring>

// Holds the wizard's pages together and hands their answers to the run. The constructor binds the
// bound pages to the sheet's edit fields, reads how many range-axis levels the dossier has and
// adds the pages. While the wizard runs, the small UINT functions answer with template ids, worked
// out from the choices the pages hold at that moment, so going back and changing a choice changes
// the route. CollecteParametres then turns the same members into the run's flags, price lists and
// bounds. The sheet keeps only a reference to the run, which must outlive it.
IMPLEMENT_DYNAMIC(CMAJTarifs, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using Forme = CWizSelectBornes::Forme;

// The values are positional and follow Forme: template, title, subtitle, lower and upper edit,
// their two labels, table, dictionary table, description flag. A field inserted in the middle of
// Forme shifts all these initialisers.
const Forme kArticles{IDD_MAJTARIFS_ARTICLES,
                      ids::kMajTarifsSelArtTitre,
                      ids::kMajTarifsSelArtSousTitre,
                      25533,
                      25534,
                      25333,
                      25334,
                      &tx::windows::kArticles,
                      0,
                      false};
const Forme kFamilles{IDD_MAJTARIFS_FAMILLES,
                      ids::kMajTarifsSelFamTitre,
                      ids::kMajTarifsSelFamSousTitre,
                      25535,
                      25536,
                      25335,
                      25336,
                      &tx::windows::kFamilles,
                      0,
                      false};
const Forme kFournisseurs{IDD_MAJTARIFS_FOURNISSEURS,
                          ids::kMajTarifsSelFrnTitre,
                          ids::kMajTarifsSelFrnSousTitre,
                          25526,
                          25527,
                          25990,
                          25991,
                          &tx::windows::kFournisseurs,
                          0,
                          false};
// The subtitle id is 0 because the constructor fills this page's subtitle from the dictionary.
const Forme kMasters{
    IDD_MAJTARIFS_MASTERS,     ids::kMajTarifsSelMasterTitre, 0,   27537, 27538, 25333, 25334,
    &tx::windows::kArtMasters, tx::rec::ArtMaster::kTable,    true};
// The range-axis pages differ by their template and table only.
Forme Gamme(UINT templateId, const tx::windows::CodeLabel& table, uint32_t dicoTable) {
    // The page copies the Forme but keeps only the address of `table`, so the table passed in must
    // live as long as the page; a temporary would leave it dangling.
    return {templateId,
            ids::kMajTarifsSelGammeTitre,
            ids::kMajTarifsSelGammeSousTitre,
            27543,
            27544,
            27546,
            27545,
            &table,
            dicoTable,
            false};
}

// Clears the field first, so nothing of a longer earlier code remains and the text always ends in
// a zero. At most N - 1 characters are copied: in a char[10], a 12-character code is cut to 9, and
// an empty code leaves only zeros.
template <size_t N> void Copie(char (&field)[N], const std::string& code) {
    std::memset(field, 0, N);
    std::memcpy(field, code.data(), std::min(code.size(), N - 1));
}

} // namespace

// The edit fields are declared before the pages in the class, so they exist when the pages bind to
// them. m_traitement is declared after the pages and is bound after them, whatever this list says:
// a page constructor must not call Traitement() on the sheet.
CMAJTarifs::CMAJTarifs(CMAJTarifsTraitement& traitement, UINT caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage), m_operation(*this), m_zone(*this), m_tarif(*this),
      m_copie(*this), m_selection(*this), m_articles(*this, kArticles, m_artDe, m_artA),
      m_familles(*this, kFamilles, m_famDe, m_famA),
      m_fournisseurs(*this, kFournisseurs, m_frnDe, m_frnA),
      m_masters(*this, kMasters, m_masterDe, m_masterA),
      m_gamme1(*this, Gamme(IDD_MAJTARIFS_GAMME1, tx::windows::kGammes1, tx::rec::Gamme1::kTable),
               m_gamme1De, m_gamme1A),
      m_gamme2(*this, Gamme(IDD_MAJTARIFS_GAMME2, tx::windows::kGammes2, tx::rec::Gamme2::kTable),
               m_gamme2De, m_gamme2A),
      m_gamme3(*this, Gamme(IDD_MAJTARIFS_GAMME3, tx::windows::kGammes3, tx::rec::Gamme3::kTable),
               m_gamme3De, m_gamme3A),
      m_calcul(*this), m_fin(*this), m_traitement(traitement) {
    CSociete societe;
    // If the company record can't be read, the level count stays 0 and the wizard still gets its
    // first range-axis page.
    if (societe.ReadSociete() >= 0)
        m_nbGammes = societe.Rec().NbNiveauxGammes();
    m_masters.m_strHeaderSubTitle = tx::stock::TexteTable(tx::rec::ArtMaster::kTable, false);
    for (auto [page, table] : {std::pair{&m_gamme1, tx::rec::Gamme1::kTable},
                               {&m_gamme2, tx::rec::Gamme2::kTable},
                               {&m_gamme3, tx::rec::Gamme3::kTable}}) {
        // The subtitle loaded from the resources serves as the format here, and the axis's own
        // dictionary text is put into it.
        page->m_strHeaderSubTitle =
            tx::stock::Formate(page->m_strHeaderSubTitle, tx::stock::TexteTable(table, false));
    }
    // Comes after the level count is read, since that count decides which range-axis pages are
    // added.
    AjoutePages();
}

void CMAJTarifs::AjoutePages() {
    SetWizardMode();
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_operation, &m_zone, &m_tarif, &m_copie, &m_selection, &m_articles, &m_familles,
             &m_fournisseurs, &m_masters, &m_gamme1})
        AddPage(page);
    // These limits must agree with DerniereGamme, or the flow would name a page the sheet doesn't
    // have. With 2 levels, m_gamme2 is added and m_gamme3 is not; with 3 or more, both are.
    if (m_nbGammes > 1)
        AddPage(&m_gamme2);
    if (m_nbGammes > 2)
        AddPage(&m_gamme3);
    AddPage(&m_calcul);
    AddPage(&m_fin);
}

UINT CMAJTarifs::ApresSelection() const {
    return IsMaj() ? IDD_MAJTARIFS_CALCUL : IDD_MAJTARIFS_FIN;
}

// A count of 0 or 1 gives the first axis page, which AjoutePages adds in every case.
UINT CMAJTarifs::DerniereGamme() const {
    return m_nbGammes >= 3   ? IDD_MAJTARIFS_GAMME3
           : m_nbGammes == 2 ? IDD_MAJTARIFS_GAMME2
                             : IDD_MAJTARIFS_GAMME1;
}

UINT CMAJTarifs::PageBornes() const {
    switch (m_selection.m_selection) {
    case IDC_MAJ_SEL_ARTICLES:
        return IDD_MAJTARIFS_ARTICLES;
    case IDC_MAJ_SEL_FAMILLES:
        return IDD_MAJTARIFS_FAMILLES;
    case IDC_MAJ_SEL_FOURNISSEURS:
        return IDD_MAJTARIFS_FOURNISSEURS;
    case IDC_MAJ_SEL_MASTERS:
        return IDD_MAJTARIFS_MASTERS;
    default:
        return 0;
    }
}

UINT CMAJTarifs::PageSelection() const {
    // The masters' own page isn't the last one of its branch: the range-axis pages follow it, so
    // the way back starts from the last of them.
    if (m_selection.m_selection == IDC_MAJ_SEL_MASTERS)
        return DerniereGamme();
    const UINT bornes = PageBornes();
    // With all items chosen there is no bound page, and the way back leads to the selection page
    // itself.
    return bornes != 0 ? bornes : UINT(IDD_MAJTARIFS_SELECTION);
}

// A copy between lists has no flag of its own in the run: it is the case where m_bMaj and
// m_bMajComposes are both false, which TexteJournal also relies on.
void CMAJTarifs::CollecteParametres() {
    CMAJTarifsTraitement& t = m_traitement;
    t.m_bMaj = IsMaj();
    t.m_bMajComposes = IsComposes();
    if (IsRecopie()) {
        t.m_nTarifSource = m_copie.m_nSource;
        t.m_nTarifCible = m_copie.m_nCible;
        // A copy ignores the zone page and sets the price fields itself, so choices made there
        // before the operation was changed have no effect.
        t.m_bPrixHT = true;
        t.m_bPrixTTC = t.m_bPrixAchat = t.m_bCoefficient = t.m_bTVA = false;
        t.m_bRecopieFournPrincipal = false;
        t.m_nTarif = 0;
    } else {
        const unsigned zone = m_zone.m_zone;
        t.m_bPrixHT = zone == IDC_MAJ_ZONE_HT;
        t.m_bPrixTTC = zone == IDC_MAJ_ZONE_TTC;
        t.m_bPrixAchat = zone == IDC_MAJ_ZONE_ACHAT;
        t.m_bCoefficient = zone == IDC_MAJ_ZONE_COEFF;
        t.m_bTVA = zone == IDC_MAJ_ZONE_TVA;
        // The box can still be ticked from an earlier choice of the purchase price, so it counts
        // only while that zone is chosen.
        t.m_bRecopieFournPrincipal = t.m_bPrixAchat && m_zone.m_recopieFourn;
        // For the purchase price, the run's m_nTarif is left as it was.
        if (!t.m_bPrixAchat)
            t.m_nTarif = m_tarif.m_tarif;
    }
    const unsigned selection = m_selection.m_selection;
    t.m_bTousArticles = selection == IDC_MAJ_SEL_TOUS;
    t.m_bSelArticles = selection == IDC_MAJ_SEL_ARTICLES;
    t.m_bSelFamilles = selection == IDC_MAJ_SEL_FAMILLES;
    t.m_bSelFournisseurs = selection == IDC_MAJ_SEL_FOURNISSEURS;
    t.m_bSelArtMaster = selection == IDC_MAJ_SEL_MASTERS;
    // At most one flag is set, as they all come from one radio id. With all items chosen the
    // pointer is null and the run's bounds aren't touched.
    const CWizSelectBornes* bornes = t.m_bSelArticles       ? &m_articles
                                     : t.m_bSelFamilles     ? &m_familles
                                     : t.m_bSelFournisseurs ? &m_fournisseurs
                                     : t.m_bSelArtMaster    ? &m_masters
                                                            : nullptr;
    if (bornes != nullptr) {
        t.m_borneDe = bornes->Bornes().De();
        t.m_borneA = bornes->Bornes().A();
    }
    if (t.m_bSelArtMaster) {
        // The members are references into m_filtre, so Copie writes straight into the run. Their
        // type fixes the field size at 10: a filter field of another length won't compile here.
        const struct {
            const CWizSelectBornes& page;
            char (&de)[10];
            char (&a)[10];
        } gammes[] = {{m_gamme1, t.m_filtre.Gamme1De, t.m_filtre.Gamme1A},
                      {m_gamme2, t.m_filtre.Gamme2De, t.m_filtre.Gamme2A},
                      {m_gamme3, t.m_filtre.Gamme3De, t.m_filtre.Gamme3A}};
        for (const auto& g : gammes) {
            // An axis page that was never initialised, such as m_gamme3 in a dossier of two
            // levels, is skipped and its filter fields keep their values.
            if (!g.page.IsInitialise())
                continue;
            Copie(g.de, g.page.Bornes().De());
            Copie(g.a, g.page.Bornes().A());
        }
    }
}
