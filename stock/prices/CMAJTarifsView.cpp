// The price update results view: columns and titles from the marks of the first line, the
// recomputation of an edited line, the sort orders and the context menu; the work table is
// emptied when the view goes, whatever the end.
#include "stock/prices/CMAJTarifsView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/MAJArt.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "stock/prices/CMAJTarifsDoc.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/AlgoModificationTvaArticle.h"

// Shows the proposal lines of a price update in a grid, recomputes a line when one of its cells is
// edited, and empties the work table when the view is destroyed. The marks of the first line are
// read once into one mode per group, and those modes then fix the window title and the default
// columns. An edit goes from the grid's handler to Recalcule, which loads the line into the item's
// new-price fields, runs the item's calculator on them and copies the results back. Sorting
// changes the key range of the document's line table, so the grid has to be reset after it.
IMPLEMENT_DYNCREATE(CMAJTarifsView, EFormView)

BEGIN_MESSAGE_MAP(CMAJTarifsView, EFormView)
ON_COMMAND_RANGE(20120, 20123, OnTri)
ON_UPDATE_COMMAND_UI_RANGE(20120, 20123, OnUpdateTri)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::Article;
using tx::rec::MAJArt;
using V = CMAJTarifsView;

constexpr UINT kFormMajTarifs = 4174;
constexpr UINT kGrilleMajTarifs = 27207;
constexpr UINT kMenuMajTarifs = 4917;

// The sort key of each sort command (code, family, designation, supplier).
int CleDuTri(UINT id) {
    // The commands do not follow the key numbers: 20121 gives key 2 and 20122 gives key 1. Command
    // 20120 has no case of its own and takes key 0 through the default.
    switch (id) {
    case 20121:
        return 2;
    case 20122:
        return 1;
    case 20123:
        return 3;
    default:
        return 0;
    }
}

// The list of a column of one of the runs of five, and the run's first variable; false for a
// variable outside them.
bool ColonneDeListe(uint32_t variable, uint32_t& premiere, int& liste) {
    // The runs are not adjacent, so each is tested on its own. For example 13636 lies in the run
    // starting at 13634 and gives list 2, while 13625 falls in the gap after 13624 and gives
    // false. On false the two outputs keep what the caller put in them.
    for (uint32_t first :
         {V::kVarHT, V::kVarCoeff, V::kVarTTC, V::kVarMarge, V::kVarTauxMarque, V::kVarCodeTVA})
        if (variable >= first && variable < first + 5) {
            premiere = first;
            liste = int(variable - first);
            return true;
        }
    return false;
}

// The space is added only once the text has content, so an empty first word leaves no leading
// space.
Chaine Mots(std::initializer_list<Chaine> mots) {
    Chaine texte;
    for (const Chaine& mot : mots) {
        if (!texte.IsEmpty())
            texte += " ";
        texte += mot;
    }
    return texte;
}

// The values of list n the item's new prices give back to the line.
void RecopieListe(MAJArt ligne, const Article a, int n) {
    // The purchase price has no list index, so it goes back to the line with whichever list is
    // copied. The line is passed by value, yet the setters are meant to reach the table's current
    // record, as in Recalcule.
    ligne.SetPrixAchat(a.NouveauPrixAchat());
    ligne.SetCoefficient(n, a.NouveauCoeff(n));
    ligne.SetPrixVenteTTC(n, a.NouveauPxVenteTTC(n));
    ligne.SetPrixVenteHT(n, a.NouveauPxVenteHT(n));
    ligne.SetMarge(n, a.NouvelleMarge(n));
    ligne.SetTauxMarque(n, a.NouveauPourcMarge(n));
}

} // namespace

// ---- the handler ----

bool EGridMsgMAJTarifs::IsEditCol(uint32_t column) {
    // The two locals only satisfy the signature of ColonneDeListe; its result is all that counts
    // here. The item code is in none of these cases, so it stays read-only.
    uint32_t premiere = 0;
    int liste = 0;
    return column == V::kVarPrixAchat || column == V::kVarDate ||
           ColonneDeListe(column, premiere, liste);
}

// The typed value is not used: Recalcule reads the cells from the current record, so the edit has
// to be in that record before this call.
bool EGridMsgMAJTarifs::OnModifyControl(uint32_t column, const Chaine&) {
    if (m_view != nullptr)
        m_view->Recalcule(column);
    return true;
}

void EGridMsgMAJTarifs::OnMenu(int zone, CPoint point) {
    if (m_view != nullptr)
        m_view->ShowMenu(zone, point);
}

// ---- the view ----

CMAJTarifsView::CMAJTarifsView() : EFormView(kFormMajTarifs) {}

// The result is null without a document or with one of another class. LitMarques, Trie and
// Recalcule use it untested, so they may run only while the view has its document.
CMAJTarifsDoc* CMAJTarifsView::GetMAJTarifsDoc() const {
    return dynamic_cast<CMAJTarifsDoc*>(GetDocument());
}

void CMAJTarifsView::OnInitialUpdate() {
    EFormView::OnInitialUpdate();
    CMAJTarifsDoc* doc = GetMAJTarifsDoc();
    // The IsWindow test makes a second call harmless: LitMarques adds to the modes already held,
    // so reading the same marks twice would turn one list into several.
    if (doc == nullptr || m_grille.IsWindow() || !m_grille.CreateInPlace(this, kGrilleMajTarifs))
        return;
    // This comes before the title and the columns, which both depend on the modes it fills.
    LitMarques();
    doc->SetTitre(CalculeTitre());
    m_msg.SetView(this);
    m_grille.AttachMsg(&m_msg);
    m_grille.AttachData(&doc->Lignes());
    m_grille.SetModeInsert(false);
    Trie(m_tri);
    ColonnesParDefaut();
    TitresColonnes();
    m_grille.Reset();
}

void CMAJTarifsView::LitMarques() {
    CMAJTarifsDoc* doc = GetMAJTarifsDoc();
    CMAJArt& lignes = doc->Lignes();
    // With no line at all, the modes stay at kAucunTarif, the title is empty and the grid gets
    // only the code column.
    if (lignes.GetFirst() < 0)
        return;
    const MAJArt ligne = lignes.Rec();
    m_modePrixAchat = ligne.MajPrixAchat() != 0;
    for (int n = 0; n < 5; ++n) {
        m_marques[kGroupeHT][size_t(n)] = ligne.MajPrixHT(n) != 0;
        m_marques[kGroupeTTC][size_t(n)] = ligne.MajPrixTTC(n) != 0;
        m_marques[kGroupeCoeff][size_t(n)] = ligne.MajCoefficient(n) != 0;
        m_marques[kGroupeTVA][size_t(n)] = ligne.MajTVA(n) != 0;
    }
    // The proposals themselves count as a pending change, so the document is marked modified
    // before the user edits anything.
    doc->SetModifiedFlag(TRUE);
    // Each list counts in the first group that marks it.
    for (int n = 0; n < 5; ++n)
        for (int g = 0; g < kNbGroupes; ++g)
            if (m_marques[size_t(g)][size_t(n)]) {
                // With lists 1 and 3 marked in one group, its mode goes from -1 to 1, then to 5;
                // further lists leave it at 5.
                m_modes[size_t(g)] = m_modes[size_t(g)] == kAucunTarif ? n : kPlusieursTarifs;
                break;
            }
}

std::string CMAJTarifsView::CalculeTitre() const {
    if (m_modePrixAchat)
        return ResourceText(ids::kTitreMajPrixAchat).c_str();
    // Per group: the title for several lists, then the one naming its list.
    static constexpr uint32_t kTitres[kNbGroupes][2] = {
        {ids::kTitreMajTarifsHT, ids::kTitreMajTarifHT},
        {ids::kTitreMajTarifsTTC, ids::kTitreMajTarifTTC},
        {ids::kTitreMajCoeffs, ids::kTitreMajCoeffTarif},
        {ids::kTitreMajCodesTva, ids::kTitreMajCodeTva}};
    // The first group that has a mode gives the title, even when a later group has one too. The
    // company record is read only when a single list must be named.
    for (int g = 0; g < kNbGroupes; ++g) {
        const int mode = m_modes[size_t(g)];
        if (mode == kAucunTarif)
            continue;
        if (mode == kPlusieursTarifs)
            return ResourceText(kTitres[g][0]).c_str();
        CSociete societe;
        societe.ReadSociete();
        return Chaine().FormatRes(kTitres[g][1], societe.NomTarif(mode).c_str()).c_str();
    }
    return std::string();
}

void CMAJTarifsView::ColonnesParDefaut() {
    m_grille.RemoveAllCols();
    m_grille.AddCol(kVarCode);
    if (m_modePrixAchat)
        m_grille.AddCol(kVarPrixAchat);
    // This array must keep the order of the Groupe enum, which indexes it. A group in
    // kPlusieursTarifs mode matches all five values of n, and the break gives each list one column
    // at most.
    static constexpr uint32_t kPremieres[kNbGroupes] = {kVarHT, kVarTTC, kVarCoeff, kVarCodeTVA};
    for (int n = 0; n < 5; ++n)
        for (int g = 0; g < kNbGroupes; ++g)
            if (m_modes[size_t(g)] == n || m_modes[size_t(g)] == kPlusieursTarifs) {
                m_grille.AddCol(kPremieres[g] + uint32_t(n));
                break;
            }
    m_grille.SetActiveCol(kVarCode);
}

void CMAJTarifsView::TitresColonnes() {
    CSociete societe;
    societe.ReadSociete();
    const Chaine nouveau = ResourceText(ids::kTitreNouveau);
    const Chaine nouvelle = ResourceText(ids::kTitreNouvelle);
    for (int n = 0; n < 5; ++n) {
        const Chaine nom = societe.NomTarif(n);
        // An unnamed list keeps the titles its columns already had.
        if (nom.IsEmpty())
            continue;
        const uint32_t i = uint32_t(n);
        m_grille.SetColTitle(kVarHT + i, Mots({nouveau, nom, ResourceText(ids::kRecapHT)}));
        m_grille.SetColTitle(kVarTTC + i, Mots({nouveau, nom, ResourceText(ids::kRecapTTC)}));
        m_grille.SetColTitle(kVarCoeff + i,
                             Mots({nouveau, ResourceText(ids::kTitreCoefficient), nom}));
        m_grille.SetColTitle(kVarMarge + i,
                             Mots({nouvelle, ResourceText(ids::kColonneMarge), nom}));
        m_grille.SetColTitle(kVarTauxMarque + i,
                             Mots({nouvelle, ResourceText(ids::kColonnePourcMarge), nom}));
        m_grille.SetColTitle(kVarCodeTVA + i, Mots({nouveau, ResourceText(ids::kRecapTaux),
                                                    ResourceText(ids::kAccountsVat), nom}));
    }
    m_grille.SetColTitle(kVarPrixAchat, Mots({nouveau, ResourceText(ids::kTitrePrixAchat)}));
}

void CMAJTarifsView::Trie(int key) {
    m_tri = key;
    // Null bounds of length 0 set no limit on the key, so a sort changes the order of the lines
    // and not which ones are shown.
    GetMAJTarifsDoc()->Lignes().SetKeyRange(key, nullptr, 0, nullptr, 0);
}

void CMAJTarifsView::OnTri(UINT id) {
    // The edited line must be stored before the key changes under it; if that is refused, the
    // order stays as it was.
    if (!m_grille.SaveCurrent())
        return;
    Trie(CleDuTri(id));
    m_grille.Reset();
}

void CMAJTarifsView::OnUpdateTri(CCmdUI* ui) {
    ui->Enable(TRUE);
}

void CMAJTarifsView::Recalcule(uint32_t variable) {
    CMAJTarifsDoc* doc = GetMAJTarifsDoc();
    MAJArt ligne = doc->Lignes().Rec();
    // When the line's item cannot be read, the line keeps the typed value and nothing is derived
    // from it.
    if (m_article.GetEqualCode(ligne.CodeArticle()) < 0)
        return;
    const bool familleGardePrix = FamilleGardePrix(m_article);
    Article a = m_article.Rec();
    a.SetNouveauPrixAchat(ligne.PrixAchat());
    // The new prices are reckoned with the VAT codes the line will apply.
    for (int n = 0; n < 5; ++n) {
        // All five lists are loaded whichever cell changed, because the item just read holds its
        // own stored values in these fields, not those of the line.
        a.SetNouveauCodeTVA(n, ligne.CodeTVA(n));
        a.SetNouveauPxVenteHT(n, ligne.PrixVenteHT(n));
        a.SetNouveauCoeff(n, ligne.Coefficient(n));
        a.SetNouveauPxVenteTTC(n, ligne.PrixVenteTTC(n));
        m_article.CalcPrixRevientArticle(true);
    }
    CCalculPrix& calcul = *m_article.CalculPrix();
    // The purchase price belongs to no single list, so all five are recomputed; an edit in a
    // list's column recomputes that list alone.
    if (variable == kVarPrixAchat) {
        for (int n = 0; n < 5; ++n) {
            m_article.CalcPrixVente(n, familleGardePrix, true, 0);
            calcul.ArrondirPrix(n, true);
            RecopieListe(ligne, a, n);
        }
    } else {
        uint32_t premiere = 0;
        int n = 0;
        // The date and the VAT codes stop here without any recomputation. A changed VAT code still
        // counts at the next price edit, since the codes are loaded above.
        if (!ColonneDeListe(variable, premiere, n) || premiere == kVarCodeTVA)
            return;
        // True means the price is already settled, either typed or derived in a branch below. Only
        // a coefficient edit clears it, as there the price has to come from the coefficient.
        bool prixDabord = true;
        if (premiere == kVarTTC) {
            m_article.CalcPrixHT(n, false, true);
        } else if (premiere == kVarCoeff) {
            prixDabord = false;
            if (a.NouveauCoeff(n) != 0 && a.NouveauPrixAchat() == 0)
                calcul.CalcRevientDepuisCoeff(true);
        } else if (premiere == kVarMarge) {
            // The margin, like the margin rate below, is not part of the common loading above, so
            // it is taken from the line here. A zero cost is derived first, because the price is
            // then built from cost and margin.
            a.SetNouvelleMarge(n, ligne.Marge(n));
            if (a.NouvelleMarge(n) != 0 && a.NouveauPrixRevient() == 0)
                calcul.CalcRevientDepuisMarge(n, true);
            calcul.CalcPrixDepuisMarge(n, true);
        } else if (premiere == kVarTauxMarque) {
            a.SetNouveauPourcMarge(n, ligne.TauxMarque(n));
            if (a.NouveauPourcMarge(n) != 0 && a.NouveauPrixRevient() == 0)
                calcul.CalcRevientDepuisPourcMarge(n, familleGardePrix, true);
            calcul.CalcPrixDepuisPourcMarge(n, true);
        }
        m_article.CalcPrixVente(n, prixDabord, true, 0);
        // Rounding precedes the copy so that the line receives the rounded values.
        calcul.ArrondirPrix(n, true);
        RecopieListe(ligne, a, n);
    }
    doc->SetModifiedFlag(TRUE);
    m_grille.RedrawLine();
}

void CMAJTarifsView::ShowMenu(int zone, CPoint point) {
    // The grid's display properties are not offered here: only the lines' menu is.
    CMenu menu;
    if (zone == 1 || m_grille.GetRowCount() == 0 || !menu.LoadMenu(kMenuMajTarifs))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    m_grille.ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CMAJTarifsView::OnDestroy() {
    // Whatever the end, the next price update starts from an empty work table.
    if (CMAJTarifsDoc* doc = GetMAJTarifsDoc()) {
        CMAJArt& lignes = doc->Lignes();
        // This runs before the base class handler, while the document and its table are still
        // within reach.
        EnUneTransaction(lignes, [&lignes] { return lignes.DeleteLoop(); });
    }
    EFormView::OnDestroy();
}
