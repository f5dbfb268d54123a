/*
 * Collects range values on wizard pages and hands their combinations to a tree. The pages share
 * state through the sheet: the first fills m_gammes and m_masque, the second keeps one set of
 * checked record positions per range in m_coches, and the last counts and generates from both. One
 * values page serves all the chosen ranges, moving m_index through m_gammes instead of changing
 * page. The tree appends inside the Finish handler, with the last page as its progress object, so
 * that page pumps events to let Cancel through.
 */
#include "stock/combinations/CWizCombinaisons.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "tables/base/EFilters.h"
#include "tables/items/CGamme.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GammeIcons.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/filters/FilterListDlg.h"
#include "windows/filters/FilterRights.h"

#include <QApplication>

IMPLEMENT_DYNAMIC(CWizCombinaisons, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// The values table of range n.
std::unique_ptr<CGamme1> TableGamme(int range) {
    // The caller gets the table through the CGamme1 interface whatever the range. Range 0, which
    // stands for no chosen range, falls to the default like range 1.
    switch (range) {
    case 2:
        return std::make_unique<CGamme2>();
    case 3:
        return std::make_unique<CGamme3>();
    default:
        return std::make_unique<CGamme1>();
    }
}

} // namespace

// Pictures are looked up by value code and kept in m_icones, which owns them, so the returned
// handle stays usable as long as the list does. A value without a picture leaves an empty entry,
// so it is looked up again at the next call and shows the base class's icon meanwhile.
HICON EDataGammeListCtrl::GetItemIcon(EDataTable* table, bool large) {
    const std::string code(tx::rec::Gamme1(table->GetBuffer()).Code());
    auto& icone = m_icones[code];
    if (!icone) {
        const QIcon propre = GetIconValeurGamme(m_gamme, Chaine(code.c_str()), false);
        if (propre.isNull())
            return EDataListCtrl::GetItemIcon(table, large);
        icone = std::make_unique<IconObject>(IconObject{propre});
    }
    return icone.get();
}

// ----- 107: the ranges -----

CWizCombinaisonsChoixGammes::CWizCombinaisonsChoixGammes(CWizCombinaisons& sheet)
    : CPageDeFeuille(sheet, IDD_COMBI_GAMMES) {}

BOOL CWizCombinaisonsChoixGammes::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_liste, *this, kListe);
    m_liste.EnableChecks();
    // The item data holds the range number less one, and OnWizardNext adds it back: range 3 is
    // stored as 2.
    for (int n = 1; n <= NbNiveauxGammes(); ++n) {
        const int item = m_liste.AddString(GetLibelleGamme(n).c_str());
        m_liste.SetItemData(item, DWORD_PTR(n - 1));
        m_liste.SetCheck(item, 1);
    }
    return TRUE;
}

// Next is offered only while at least one range is checked, since the values page indexes
// m_gammes.
void CWizCombinaisonsChoixGammes::MajBoutons() {
    bool coche = false;
    for (int i = 0; i < m_liste.GetCount(); ++i)
        coche = coche || m_liste.GetCheck(i) != 0;
    Boutons(coche ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

BOOL CWizCombinaisonsChoixGammes::OnSetActive() {
    MajBoutons();
    return TRUE;
}

BOOL CWizCombinaisonsChoixGammes::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kListe && HIWORD(wParam) == CCheckListBox::CLBN_CHKCHANGE) {
        MajBoutons();
        return TRUE;
    }
    return CPageDeFeuille::OnCommand(wParam, lParam);
}

// The list and the mask are rebuilt from nothing, so coming back and pressing Next again does not
// add the ranges twice. With ranges 1 and 3 checked, m_gammes is {1, 3} and m_masque is 2 | 8 =
// 10.
LRESULT CWizCombinaisonsChoixGammes::OnWizardNext() {
    m_sheet.m_gammes.clear();
    m_sheet.m_masque = 0;
    for (int i = 0; i < m_liste.GetCount(); ++i)
        if (m_liste.GetCheck(i) != 0) {
            const int gamme = int(m_liste.GetItemData(i)) + 1;
            m_sheet.m_gammes.push_back(gamme);
            m_sheet.m_masque |= 1u << gamme;
        }
    return IDD_COMBI_VALEURS;
}

// ----- 4742: the values of each range -----

CWizCombinaisonsGamme::CWizCombinaisonsGamme(CWizCombinaisons& sheet)
    : CPageDeFeuille(sheet, IDD_COMBI_VALEURS, ids::kCombinaisonsTitre, 0) {}

CWizCombinaisonsGamme::~CWizCombinaisonsGamme() = default;

BOOL CWizCombinaisonsGamme::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_liste, *this, kListe);
    m_liste.EnableChecks();
    m_filtres.SubclassDlgItem(kFiltres, this);
    // The storage gets a null table when the filter table did not open. RemplitFiltres and
    // EditeFiltres therefore test m_stockage->IsOpen() before using it.
    m_tableFiltres = std::make_unique<EFilters>();
    m_stockage = std::make_unique<CFilterTableStorage>(
        m_tableFiltres->IsOpen() ? m_tableFiltres.get() : nullptr);
    // The list keeps its order from one range to the next; it starts ascending on its first
    // column.
    m_cle = m_sheet.m_tri == GGammeDataTreeCtrl::kByCode ? 0 : 1;
    // m_cle is both the sorted column here and the key number in Rafraichit: 0 is the code, 1 the
    // label, in the order of "Code,Libelle".
    if (m_cle != 0)
        m_liste.SortByColumn(m_cle);
    return TRUE;
}

BOOL CWizCombinaisonsGamme::OnSetActive() {
    Rafraichit();
    return TRUE;
}

// Shows the range at m_index, or refreshes the current one after a filter change. The table, icon
// and filter list are rebuilt only when the range changes; the rows are refilled each time and
// their checks put back.
void CWizCombinaisonsGamme::Rafraichit() {
    // The index stays within m_gammes because the page is left for the ranges page only from index
    // 0, so a shorter list chosen there cannot leave it past the end.
    const int gamme = m_sheet.m_gammes.empty() ? 0 : m_sheet.m_gammes[m_index];
    if (m_table && gamme != m_gamme) {
        m_table.reset();
        m_icone.reset();
    }
    // The checks belong to the range shown until now, so they are saved before m_gamme changes.
    // Range 0 means nothing has been shown yet.
    if (m_gamme != 0)
        m_coches[m_gamme] = m_liste.GetChecked();
    m_gamme = gamme;
    if (!m_table) {
        m_table = TableGamme(m_gamme);
        m_icone = std::make_unique<IconObject>(IconObject{GetIconGamme(m_gamme)});
        m_liste.SetGamme(m_gamme);
        m_liste.SetColumns(m_table.get(), Chaine("Code,Libelle"));
        m_liste.SetDefaultIcon(m_icone.get());
        if (const DRubricTable* rubric = m_table->GetRubric())
            SetDlgItemDataText(int(kLibelleGamme), (rubric->GetHeader() + " :").c_str());
        RemplitFiltres();
    }
    m_table->SetKeyRange(m_cle, nullptr, 0, nullptr, 0);
    m_liste.Fill();
    m_liste.SetChecked(m_coches[m_gamme]);
    MajBoutons();
}

void CWizCombinaisonsGamme::MajBoutons() {
    // With fixed ranges the first page is not in the sheet, so Back is withheld on the first
    // range.
    const bool retour = !m_sheet.m_gammesFixees || m_index > 0;
    const bool suite = m_liste.GetChecked().GetSize() > 0;
    Boutons((retour ? DWORD(PSWIZB_BACK) : DWORD(0)) | (suite ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

void CWizCombinaisonsGamme::RemplitFiltres() {
    m_filtres.ResetContent();
    // The first entry carries 0, which AppliqueFiltre takes as no filter; the others carry their
    // filter's identifier.
    m_filtres.SetItemData(m_filtres.AddString(ResourceText(ids::kEtatAucun).c_str()), 0);
    const DRubricTable* rubric = m_table ? m_table->GetRubric() : nullptr;
    if (rubric != nullptr && m_stockage->IsOpen())
        for (const auto& filtre : m_stockage->ListFilters(CFilterTableStorage::TableName(*rubric)))
            m_filtres.SetItemData(m_filtres.AddString(filtre.name.c_str()), DWORD_PTR(filtre.id));
    m_filtres.SetCurSel(0);
}

void CWizCombinaisonsGamme::AppliqueFiltre() {
    const int choix = m_filtres.GetCurSel();
    const auto id = choix >= 0 ? int32_t(m_filtres.GetItemData(choix)) : 0;
    const DRubricTable* rubric = m_table->GetRubric();
    // The condition stays null when no filter is chosen, and the table is given that null in place
    // of its previous condition.
    std::shared_ptr<const CCondition> condition;
    if (id != 0 && rubric != nullptr)
        condition = m_stockage->LoadFilter(CFilterTableStorage::TableName(*rubric), id, rubric);
    m_table->SetCondition(std::move(condition));
    Rafraichit();
}

// Does nothing when the user may not edit filters or there is no storage to edit. The filter list
// is read again after the dialog, which works on the same storage.
void CWizCombinaisonsGamme::EditeFiltres() {
    const DRubricTable* rubric = m_table ? m_table->GetRubric() : nullptr;
    if (!MayEditFilters() || rubric == nullptr || !m_stockage->IsOpen())
        return;
    CFilterListDlgBase dialogue(rubric, m_stockage.get(), this);
    Chaine titre;
    titre.FormatRes(ids::kFilterListTitle, rubric->GetHeader().c_str());
    dialogue.SetTitle(titre);
    dialogue.DoModal();
    RemplitFiltres();
    Rafraichit();
}

BOOL CWizCombinaisonsGamme::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kListe && code == EDataListCtrl::kNotifyCheckChanged) {
        MajBoutons();
        return TRUE;
    }
    if (id == kFiltres && code == CBN_SELCHANGE) {
        AppliqueFiltre();
        return TRUE;
    }
    if (code == BN_CLICKED && (id == kToutCocher || id == kToutDecocher)) {
        m_liste.CheckAll(id == kToutCocher);
        MajBoutons();
        return TRUE;
    }
    if (code == BN_CLICKED && id == kBoutonFiltre) {
        EditeFiltres();
        return TRUE;
    }
    return CPageDeFeuille::OnCommand(wParam, lParam);
}

// Returning -1 keeps the sheet on this page while the next range replaces the current one. With
// m_gammes {1, 3}, the first Next moves m_index from 0 to 1 and the second leaves for the summary.
LRESULT CWizCombinaisonsGamme::OnWizardNext() {
    if (m_index + 1 < m_sheet.m_gammes.size()) {
        ++m_index;
        Rafraichit();
        return -1;
    }
    // No Rafraichit follows to save the last range's checks, and without them the summary would
    // count that range as it was before.
    m_coches[m_gamme] = m_liste.GetChecked();
    return IDD_COMBI_RESUME;
}

LRESULT CWizCombinaisonsGamme::OnWizardBack() {
    if (m_index == 0)
        return IDD_COMBI_GAMMES;
    --m_index;
    Rafraichit();
    return -1;
}

// ----- 4743: the count and the generation -----

CWizCombinaisonsResume::CWizCombinaisonsResume(CWizCombinaisons& sheet)
    : CPageDeFeuille(sheet, IDD_COMBI_RESUME) {}

BOOL CWizCombinaisonsResume::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    // The control's text is kept as the format before OnSetActive overwrites it; a later visit
    // would otherwise find no placeholder to fill.
    m_format = GetDlgItemText(int(kTexte)).c_str();
    return TRUE;
}

BOOL CWizCombinaisonsResume::OnSetActive() {
    SetDlgItemText(
        int(kTexte),
        Chaine().FormatChecked(m_format.c_str(), int(m_sheet.NombreCombinaisons())).c_str());
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

CProgressCtrl* CWizCombinaisonsResume::Barre() {
    return static_cast<CProgressCtrl*>(GetDlgItem(int(kProgression)));
}

// Cancel, pressed while the combinations are appended, only asks the tree to stop.
bool CWizCombinaisonsResume::IsCancelled() {
    // The append runs inside the Finish handler, so a click on Cancel reaches the sheet's
    // OnCommand, which sets m_arret, only when events are pumped.
    QApplication::processEvents();
    return m_arret;
}

// PBM_SETRANGE packs both bounds into 16 bits each, so larger counts are scaled down. For 200000,
// m_diviseur is 200000 / 65535 + 1 = 4, the bar's range ends at 50000 and StepIt moves it once
// every four calls.
void CWizCombinaisonsResume::SetRange(int low, int high) {
    m_diviseur = high < 65536 ? 1 : high / 65535 + 1;
    if (CProgressCtrl* barre = Barre())
        barre->SendMessage(PBM_SETRANGE, 0, LPARAM(MAKELONG(WORD(low), WORD(high / m_diviseur))));
}

void CWizCombinaisonsResume::SetStep(int step) {
    m_pas = 0;
    if (CProgressCtrl* barre = Barre())
        barre->SetStep(step);
}

void CWizCombinaisonsResume::SetPos(int position) {
    QApplication::processEvents();
    if (CProgressCtrl* barre = Barre())
        barre->SetPos(position);
}

// Events are pumped at each step, even when the bar itself does not move, so that Cancel is
// noticed.
void CWizCombinaisonsResume::StepIt() {
    QApplication::processEvents();
    if (++m_pas < m_diviseur)
        return;
    m_pas = 0;
    if (CProgressCtrl* barre = Barre())
        barre->StepIt();
}

void CWizCombinaisonsResume::ShowProgressBar(bool show, int maximum) {
    QApplication::processEvents();
    if (show) {
        SetRange(0, maximum);
        SetStep(1);
    }
    Montre(kProgression, show);
}

BOOL CWizCombinaisonsResume::OnWizardFinish() {
    Montre(kProgression, true);
    Boutons(PSWIZB_DISABLEDFINISH);
    // From here the sheet turns Cancel into a request to stop instead of closing.
    m_enCours = true;
    m_arret = false;
    GGammeDataTreeCtrl& arbre = m_sheet.m_arbre;
    // A tree that already has combinations keeps its own ranges; only an empty one takes the
    // wizard's mask.
    if (arbre.IsEmpty())
        arbre.SetGammeMask(m_sheet.m_masque);
    std::map<int, std::vector<std::pair<Chaine, Chaine>>> valeurs;
    m_sheet.Genere(valeurs);
    // Genere gives pairs of code and label, while the batch wants separately owned values. The
    // order is kept, because entry k of each range together make combination k.
    GammeBatch lot;
    for (auto& [gamme, liste] : valeurs) {
        auto& dest = lot[gamme];
        dest.reserve(liste.size());
        for (auto& [code, libelle] : liste)
            dest.push_back(std::make_unique<GammeValue>(GammeValue{code, libelle}));
    }
    arbre.AppendCombinations(lot, this);
    return CPageDeFeuille::OnWizardFinish();
}

// ----- The sheet -----

CWizCombinaisons::CWizCombinaisons(GGammeDataTreeCtrl& arbre, bool gammesFixees, uint32_t masque,
                                   int tri)
    : CPropertySheet(ids::kCombinaisonsTitre, nullptr, 0), m_arbre(arbre),
      m_gammesFixees(gammesFixees), m_masque(masque), m_tri(tri), m_choix(*this), m_valeurs(*this),
      m_resume(*this) {
    SetWizardMode();
    // Fixed ranges are read from the mask, bit 1 upwards: a mask of 10 gives {1, 3}.
    if (m_gammesFixees) {
        for (int n = 1; n <= NbNiveauxGammes(); ++n)
            if ((m_masque & (1u << n)) != 0)
                m_gammes.push_back(n);
    } else {
        AddPage(&m_choix);
    }
    AddPage(&m_valeurs);
    AddPage(&m_resume);
}

// Cancel is swallowed during the generation, as closing the sheet would pull the page from under
// the running append.
BOOL CWizCombinaisons::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDCANCEL && m_resume.EnCours()) {
        m_resume.DemandeArret();
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

// The product of the checked counts: 3, 4 and 2 values give 24. It is 0 with no range, and a range
// without an entry in m_coches also brings it to 0.
int64_t CWizCombinaisons::NombreCombinaisons() const {
    int64_t total = m_gammes.empty() ? 0 : 1;
    for (int gamme : m_gammes) {
        const auto it = m_valeurs.m_coches.find(gamme);
        total *= it == m_valeurs.m_coches.end() ? 0 : it->second.GetSize();
    }
    return total;
}

// Needs at least one checked value in each range, which the Next button ensures. Ranges of 2 and 3
// values give a total of 6: pas is 3 for the first, whose indices run 0 0 0 1 1 1, then 1 for the
// second, 0 1 2 0 1 2.
void CWizCombinaisons::Genere(
    std::map<int, std::vector<std::pair<Chaine, Chaine>>>& valeurs) const {
    const int64_t total = NombreCombinaisons();
    int64_t pas = total;
    for (int gamme : m_gammes) {
        const PUniqueT<int>& positions = m_valeurs.m_coches.at(gamme);
        const int nombre = positions.GetSize();
        pas /= nombre;
        // Each value read once, then repeated as the combinations call for it.
        std::unique_ptr<CGamme1> table = TableGamme(gamme);
        std::vector<std::pair<Chaine, Chaine>> lues;
        for (int i = 0; i < nombre; ++i) {
            // The checks are record positions, so each value is read directly from a table of its
            // own, independent of the range and filter the page last showed.
            table->RePos(positions[i]);
            const tx::rec::Gamme1 v(table->GetBuffer());
            lues.emplace_back(Chaine(std::string(v.Code()).c_str()),
                              Chaine(std::string(v.Libelle()).c_str()));
        }
        auto& dest = valeurs[gamme];
        dest.reserve(size_t(total));
        for (int64_t k = 0; k < total; ++k)
            dest.push_back(lues[size_t((k / pas) % nombre)]);
    }
}

// Adding to existing combinations (ajout) fixes the ranges to those of the mask. The lists start
// in the tree's current order.
bool CWizCombinaisons::Lance(GGammeDataTreeCtrl& arbre, uint32_t masque, bool ajout) {
    CWizCombinaisons wizard(arbre, ajout, masque, arbre.GetCompareSource());
    return wizard.DoModal() == ID_WIZFINISH;
}
