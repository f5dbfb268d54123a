// The price-grid update wizard's pages and flow, and its command.
#include "stock/prices/CWizMajGrilleTarifs.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/ProgressDialogs.h"

// Leads the user through up to six of seven wizard pages that fill one price-grid update, then
// runs it at Finish and reports how many elements were written. Most pages store a choice in the
// sheet's m_maj as soon as it is made; the VAT filter is stored on Next, and the bounds stay in
// their edit controls until AppliqueMiseAJour collects them. The path depends on the choices:
// Suite and Precedente work out the neighbouring page from the flags in m_maj, so the two must
// stay mirror images. The command keeps the sheet object alive after its window closes, because
// the update still reads from it.
IMPLEMENT_DYNAMIC(CWizMajGrilleTarifs, CPropertySheet)

namespace {

namespace ids = tx::res::ids;

constexpr UINT kIconeMajGrilles = 4027;

// The ids of one group of buttons are not consecutive, so the message maps use ranges of a single
// id: this passes the id to a shared handler without catching other controls. A range from 27051
// to 27062, for example, would also take in 27058 to 27060.
enum : unsigned {
    IDC_GENRE_HT = 27062,
    IDC_GENRE_TTC = 27051,
    IDC_GENRE_TVA = 28352,
    IDC_TOUTES_GRILLES = 27307,
    IDC_TOUS_ARTICLES = 25952,
    IDC_TOUTES_FAMILLES = 27308,
    IDC_TVA_FILTRE_LABEL = 27040,
    IDC_TVA_FILTRE = 26241,
    IDC_CALC_MAJ = 25986,
    IDC_CALC_FIXE = 25987,
    IDC_CALC_POURCENTAGE = 27058,
    IDC_CALC_MONTANT = 27050,
    IDC_POURCENTAGE = 27059,
    IDC_MONTANT = 27060,
    IDC_VALEUR = 27063,
    IDC_POURCENT_LABEL = 26214,
    IDC_NOUVELLE_TVA = 26238,
    IDC_RECALCUL_HT = 28138,
    IDC_RECALCUL_TTC = 26554,
};

} // namespace

// ----- 4537: the value to change -----

BEGIN_MESSAGE_MAP(CWizMajGrilleTarifs1, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_GENRE_HT, IDC_GENRE_HT, OnGenre)
ON_COMMAND_RANGE(IDC_GENRE_TTC, IDC_GENRE_TTC, OnGenre)
ON_COMMAND_RANGE(IDC_GENRE_TVA, IDC_GENRE_TVA, OnGenre)
END_MESSAGE_MAP()

CWizMajGrilleTarifs1::CWizMajGrilleTarifs1(CWizMajGrilleTarifs& sheet)
    : CPageMajGrilles(sheet, IDD_MAJGRILLES_GENRE) {}

BOOL CWizMajGrilleTarifs1::OnInitDialog() {
    CPageMajGrilles::OnInitDialog();
    const int32_t genre = m_sheet.m_maj.genre;
    // Both VAT kinds fall into the last case and tick the same button; the VAT page is where they
    // are told apart.
    CocheSeul({IDC_GENRE_HT, IDC_GENRE_TTC, IDC_GENRE_TVA},
              genre == MajGrillesTarifs::kPrixHT    ? IDC_GENRE_HT
              : genre == MajGrillesTarifs::kPrixTTC ? IDC_GENRE_TTC
                                                    : IDC_GENRE_TVA);
    return TRUE;
}

BOOL CWizMajGrilleTarifs1::OnSetActive() {
    // As the first page it offers no Back button.
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

void CWizMajGrilleTarifs1::OnGenre(UINT id) {
    CocheSeul({IDC_GENRE_HT, IDC_GENRE_TTC, IDC_GENRE_TVA}, id);
    // The VAT button stands for two kinds of update. It sets the one that recomputes the price
    // excluding tax, which the VAT page can then change.
    m_sheet.m_maj.genre = id == IDC_GENRE_HT    ? MajGrillesTarifs::kPrixHT
                          : id == IDC_GENRE_TTC ? MajGrillesTarifs::kPrixTTC
                                                : MajGrillesTarifs::kTvaRecalculHT;
}

// ----- 4538: the scope -----

BEGIN_MESSAGE_MAP(CWizMajGrilleTarifs2, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_TOUTES_GRILLES, IDC_TOUTES_GRILLES, OnBoite)
ON_COMMAND_RANGE(IDC_TOUS_ARTICLES, IDC_TOUS_ARTICLES, OnBoite)
ON_COMMAND_RANGE(IDC_TOUTES_FAMILLES, IDC_TOUTES_FAMILLES, OnBoite)
END_MESSAGE_MAP()

CWizMajGrilleTarifs2::CWizMajGrilleTarifs2(CWizMajGrilleTarifs& sheet)
    : CPageMajGrilles(sheet, IDD_MAJGRILLES_PORTEE, ids::kMajGrillesAppliquerTitre,
                      ids::kMajGrillesAppliquerSousTitre) {}

BOOL CWizMajGrilleTarifs2::OnInitDialog() {
    CPageMajGrilles::OnInitDialog();
    const MajGrillesTarifs& maj = m_sheet.m_maj;
    Coche(IDC_TOUTES_GRILLES, maj.toutesGrilles);
    Coche(IDC_TOUS_ARTICLES, maj.tousArticles);
    Coche(IDC_TOUTES_FAMILLES, maj.toutesFamilles);
    m_tva.SubclassDlgItem(IDC_TVA_FILTRE, this);
    tx::windows::Remplit(m_tva, tx::windows::ChoixTva());
    // The entry for all codes is added last and selected. OnWizardNext recognises it by its
    // position alone, so nothing may be added after it and the list must not sort itself.
    m_tva.SetCurSel(m_tva.AddString(tx::core::ResourceText(ids::kTvaTous).c_str()));
    return TRUE;
}

BOOL CWizMajGrilleTarifs2::OnSetActive() {
    CPageMajGrilles::OnSetActive();
    // This is worked out at each display rather than once at creation, because the user can go
    // back and change the kind of update.
    const bool tva = m_sheet.m_maj.IsZoneTVA();
    Montre(IDC_TVA_FILTRE, tva);
    Montre(IDC_TVA_FILTRE_LABEL, tva);
    return TRUE;
}

void CWizMajGrilleTarifs2::OnBoite(UINT id) {
    MajGrillesTarifs& maj = m_sheet.m_maj;
    // The reference selects the flag to flip, with any other id meaning the families; the message
    // map sends only these three ids.
    bool& tous = id == IDC_TOUTES_GRILLES  ? maj.toutesGrilles
                 : id == IDC_TOUS_ARTICLES ? maj.tousArticles
                                           : maj.toutesFamilles;
    // The stored flag is the state and the box is redrawn from it. The two agree from the start
    // because OnInitDialog ticks the boxes from the same flags.
    tous = !tous;
    Coche(id, tous);
}

LRESULT CWizMajGrilleTarifs2::OnWizardNext() {
    MajGrillesTarifs& maj = m_sheet.m_maj;
    const int choix = m_tva.GetCurSel();
    // With four VAT codes, the entries are 0 to 3 and the one for all codes is 4, which is the
    // count of 5 minus 1. A missing selection, returned as a negative index, also means all codes.
    maj.tousCodesTVA = choix < 0 || choix == m_tva.GetCount() - 1;
    maj.filtreCodeTVA = maj.tousCodesTVA ? 0 : int32_t(m_tva.GetItemData(choix));
    // Returning a dialog template id makes the wizard jump to that page instead of the next one
    // added.
    return m_sheet.Suite(IDD_MAJGRILLES_PORTEE);
}

// ----- 4539, 4560, 4561: the bounds -----

LRESULT CWizMajGrilleBornes::OnWizardNext() {
    // One class serves the three bounds pages, so the template id tells which one is showing.
    // Returning -1 keeps the wizard on the page when the check fails.
    if (GetTemplateId() == IDD_MAJGRILLES_FAMILLES && !m_bornes.Verifie(*this))
        return -1;
    return m_sheet.Suite(GetTemplateId());
}

LRESULT CWizMajGrilleBornes::OnWizardBack() {
    return m_sheet.Precedente(GetTemplateId());
}

// ----- 4562: the calculation -----

BEGIN_MESSAGE_MAP(CWizMajGrilleTarifs6, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_CALC_MAJ, IDC_CALC_MAJ, OnMode)
ON_COMMAND_RANGE(IDC_CALC_FIXE, IDC_CALC_FIXE, OnMode)
ON_COMMAND_RANGE(IDC_CALC_POURCENTAGE, IDC_CALC_POURCENTAGE, OnCalcul)
ON_COMMAND_RANGE(IDC_CALC_MONTANT, IDC_CALC_MONTANT, OnCalcul)
END_MESSAGE_MAP()

CWizMajGrilleTarifs6::CWizMajGrilleTarifs6(CWizMajGrilleTarifs& sheet)
    : CPageMajGrilles(sheet, IDD_MAJGRILLES_CALCUL, ids::kMajGrillesCalculTitre,
                      ids::kMajGrillesCalculSousTitre) {}

BOOL CWizMajGrilleTarifs6::OnInitDialog() {
    CPageMajGrilles::OnInitDialog();
    MajGrillesTarifs& maj = m_sheet.m_maj;
    // The entries hold references, so Bind receives the addresses of the fields in m_maj and not
    // of copies. These fields belong to the sheet and outlive this local array.
    const struct {
        EEdit& edit;
        unsigned id;
        double& value;
    } edits[] = {{m_pourcentage, IDC_POURCENTAGE, maj.pourcentage},
                 {m_montant, IDC_MONTANT, maj.montant},
                 {m_valeur, IDC_VALEUR, maj.valeurFixe}};
    for (const auto& e : edits) {
        tx::windows::CreateInPlaceOf(e.edit, *this, e.id);
        e.edit.SetFlag(EControl::kImmediateUpdate, true);
        e.edit.Bind(kTypeDouble, &e.value, 8, 2);
        e.edit.ValueInString();
    }
    // This comes after the loop because it enables or disables the edits created there. It also
    // brings back the choice between amount and percentage.
    OnMode(maj.calculValeurFixe ? IDC_CALC_FIXE : IDC_CALC_MAJ);
    return TRUE;
}

BOOL CWizMajGrilleTarifs6::OnSetActive() {
    // This page and the VAT page are the two possible ends of the path, so they offer Finish
    // instead of Next.
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

void CWizMajGrilleTarifs6::OnMode(UINT id) {
    CocheSeul({IDC_CALC_MAJ, IDC_CALC_FIXE}, id);
    const bool fixe = id == IDC_CALC_FIXE;
    m_sheet.m_maj.calculValeurFixe = fixe;
    // Outside the fixed value mode this enables both the amount and the percentage edits; the
    // OnCalcul call below then disables the one not chosen, so it must come after this loop.
    for (unsigned one : {IDC_CALC_POURCENTAGE, IDC_CALC_MONTANT, IDC_MONTANT, IDC_POURCENTAGE})
        Active(one, !fixe);
    Active(IDC_VALEUR, fixe);
    if (!fixe)
        OnCalcul(m_sheet.m_maj.calculMontant ? IDC_CALC_MONTANT : IDC_CALC_POURCENTAGE);
}

void CWizMajGrilleTarifs6::OnCalcul(UINT id) {
    CocheSeul({IDC_CALC_POURCENTAGE, IDC_CALC_MONTANT}, id);
    const bool montant = id == IDC_CALC_MONTANT;
    // Only this flag changes with the choice; the number typed in the other edit is kept and
    // returns if the user switches back.
    m_sheet.m_maj.calculMontant = montant;
    Active(IDC_MONTANT, montant);
    Active(IDC_POURCENT_LABEL, !montant);
    Active(IDC_POURCENTAGE, !montant);
}

LRESULT CWizMajGrilleTarifs6::OnWizardBack() {
    return m_sheet.Precedente(IDD_MAJGRILLES_CALCUL);
}

// ----- 4816: the new VAT code -----

BEGIN_MESSAGE_MAP(CWizMajGrilleTarifs7, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_RECALCUL_HT, IDC_RECALCUL_HT, OnRecalcul)
ON_COMMAND_RANGE(IDC_RECALCUL_TTC, IDC_RECALCUL_TTC, OnRecalcul)
ON_CBN_SELCHANGE(IDC_NOUVELLE_TVA, OnTva)
END_MESSAGE_MAP()

CWizMajGrilleTarifs7::CWizMajGrilleTarifs7(CWizMajGrilleTarifs& sheet)
    : CPageMajGrilles(sheet, IDD_MAJGRILLES_TVA, ids::kMajGrillesTvaTitre,
                      ids::kMajGrillesTvaSousTitre) {}

BOOL CWizMajGrilleTarifs7::OnInitDialog() {
    CPageMajGrilles::OnInitDialog();
    const ChoiceList tva = tx::windows::ChoixTva();
    m_tva.SubclassDlgItem(IDC_NOUVELLE_TVA, this);
    tx::windows::Remplit(m_tva, tva);
    // The index is looked up in the same list that filled the combo box, so it matches the entry's
    // position there.
    m_tva.SetCurSel(tx::windows::IndexDe(tva, m_sheet.m_maj.nouveauCodeTVA));
    // Besides ticking the button, this writes the kind of update into m_maj. That suits the path
    // because a page's dialog is created when it is first shown, and Suite leads here only for a
    // VAT change.
    OnRecalcul(IDC_RECALCUL_HT);
    return TRUE;
}

BOOL CWizMajGrilleTarifs7::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

void CWizMajGrilleTarifs7::OnRecalcul(UINT id) {
    CocheSeul({IDC_RECALCUL_HT, IDC_RECALCUL_TTC}, id);
    // The kind of update itself records which price is recomputed, so both values must remain VAT
    // kinds for IsZoneTVA to keep leading to this page.
    m_sheet.m_maj.genre = id == IDC_RECALCUL_HT ? MajGrillesTarifs::kTvaRecalculHT
                                                : MajGrillesTarifs::kTvaRecalculTTC;
}

void CWizMajGrilleTarifs7::OnTva() {
    // Without a selection the code already stored is kept.
    if (const int choix = m_tva.GetCurSel(); choix >= 0)
        m_sheet.m_maj.nouveauCodeTVA = int32_t(m_tva.GetItemData(choix));
}

LRESULT CWizMajGrilleTarifs7::OnWizardBack() {
    return m_sheet.Precedente(IDD_MAJGRILLES_TVA);
}

// ----- The sheet -----

CWizMajGrilleTarifs::CWizMajGrilleTarifs(UINT caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage), m_genre(*this), m_portee(*this),
      m_grilles(*this, IDD_MAJGRILLES_GRILLES, ids::kMajGrillesGrillesTitre,
                ids::kMajGrillesGrillesSousTitre,
                {m_grilleDe, m_grilleA, 27303, 27304, 27305, 27306, tx::windows::kGrillesTarifs}),
      m_articles(*this, IDD_MAJGRILLES_ARTICLES, ids::kMajGrillesArticlesTitre,
                 ids::kMajGrillesArticlesSousTitre,
                 {m_artDe, m_artA, 25533, 25534, 25333, 25334, tx::windows::kArticles}),
      m_familles(*this, IDD_MAJGRILLES_FAMILLES, ids::kMajGrillesFamillesTitre,
                 ids::kMajGrillesFamillesSousTitre,
                 {m_famDe, m_famA, 25535, 25536, 25335, 25336, tx::windows::kFamilles}),
      m_calcul(*this), m_tva(*this) {
    // The pages hold references to m_maj and to the bounds edits through the sheet, so the header
    // declares those members before the pages: they are built first and destroyed last.
    SetWizardMode();
    // The pages are members of the sheet, which AddPage refers to by pointer, so nothing is
    // allocated or freed here. This order decides the opening page through startPage; moves
    // between pages go by template id.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_genre, &m_portee, &m_grilles, &m_articles, &m_familles, &m_calcul, &m_tva})
        AddPage(page);
}

UINT CWizMajGrilleTarifs::Suite(UINT depuis) const {
    // The tests follow the order of the pages, and each range the user left at "all" is skipped.
    // With all grids and families but limited items, the scope leads to the items and the items
    // lead to the calculation or the VAT code.
    if (depuis == IDD_MAJGRILLES_PORTEE && !m_maj.toutesGrilles)
        return IDD_MAJGRILLES_GRILLES;
    if ((depuis == IDD_MAJGRILLES_PORTEE || depuis == IDD_MAJGRILLES_GRILLES) &&
        !m_maj.tousArticles)
        return IDD_MAJGRILLES_ARTICLES;
    // Excluding the family page keeps it from leading back to itself, since its flag is still
    // clear when the user leaves it.
    if (depuis != IDD_MAJGRILLES_FAMILLES && !m_maj.toutesFamilles)
        return IDD_MAJGRILLES_FAMILLES;
    return m_maj.IsZoneTVA() ? IDD_MAJGRILLES_TVA : IDD_MAJGRILLES_CALCUL;
}

UINT CWizMajGrilleTarifs::Precedente(UINT depuis) const {
    // This is the last page shown before the items would come: the grid bounds if they were asked
    // for, else the scope.
    const UINT avantArticles = m_maj.toutesGrilles ? IDD_MAJGRILLES_PORTEE : IDD_MAJGRILLES_GRILLES;
    switch (depuis) {
    case IDD_MAJGRILLES_GRILLES:
        return IDD_MAJGRILLES_PORTEE;
    case IDD_MAJGRILLES_ARTICLES:
        return avantArticles;
    case IDD_MAJGRILLES_FAMILLES:
        return m_maj.tousArticles ? avantArticles : IDD_MAJGRILLES_ARTICLES;
    // Both final pages come here and look back through families, items and grids in turn. With
    // limited grids, all items and limited families, the way back is families, then grids, then
    // scope.
    default:
        if (!m_maj.toutesFamilles)
            return IDD_MAJGRILLES_FAMILLES;
        return m_maj.tousArticles ? avantArticles : IDD_MAJGRILLES_ARTICLES;
    }
}

MajGrillesTarifs::Bilan CWizMajGrilleTarifs::AppliqueMiseAJour(IProgressDlg* progression) {
    // Each row pairs a bounds page with the two strings of m_maj it fills, by reference. The
    // bounds are copied even for a range left at "all", whose page was never shown; the flags in
    // m_maj still tell which ranges were limited.
    const struct {
        const CWizMajGrilleBornes& page;
        std::string& de;
        std::string& a;
    } bornes[] = {{m_grilles, m_maj.grilleDe, m_maj.grilleA},
                  {m_articles, m_maj.articleDe, m_maj.articleA},
                  {m_familles, m_maj.familleDe, m_maj.familleA}};
    for (const auto& b : bornes) {
        b.de = b.page.m_bornes.De();
        b.a = b.page.m_bornes.A();
    }
    return m_maj.AppliqueMiseAJour(progression);
}

namespace tx::stock {

void OnMajGrillesTarifs() {
    CWizMajGrilleTarifs wizard(ids::kMajGrillesCaption);
    // In wizard mode DoModal returns ID_WIZFINISH only for Finish, so a cancelled wizard leaves
    // before any update starts.
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    CProgressClientIcon progression(kIconeMajGrilles);
    progression.Create(nullptr);
    progression.ShowProgressBar(false, 0);
    progression.SetCaption(tx::core::ResourceText(ids::kMajGrillesCaption).c_str());
    const MajGrillesTarifs::Bilan bilan = wizard.AppliqueMiseAJour(&progression);
    // The progress window is removed before the result is shown, so the two are never on screen
    // together.
    progression.DestroyWindow();
    // A failure is tested before an interruption, so it is the one reported if both are set, and
    // each of the two messages still gives the number written. The message for nothing found is
    // thus kept for a run that reached its end with a count of 0.
    Chaine text;
    if (bilan.echec)
        text.FormatRes(ids::kMajTarifsEchec, int(bilan.ecrits));
    else if (bilan.interrompu)
        text.FormatRes(ids::kMajGrillesInterrompu, int(bilan.ecrits));
    else if (bilan.ecrits == 0)
        text = tx::core::ResourceText(ids::kMajGrillesAucun);
    else
        text.FormatRes(ids::kMajGrillesNombre, int(bilan.ecrits));
    ::TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
}

} // namespace tx::stock
