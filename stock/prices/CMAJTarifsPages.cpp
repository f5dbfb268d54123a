// The pages of the price update wizard, but the summary: what each shows, which controls depend
// on earlier choices, the checks before Next and the pages it goes to.
#include "stock/prices/CMAJTarifs.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "stock/prices/TextesDico.h"
#include "tables/items/CArticle.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ChoixSociete.h"

namespace ids = tx::res::ids;

// ----- 4164: the operation and the date -----

BEGIN_MESSAGE_MAP(CWizMajTarifs, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_MAJ_OPERATION_MAJ, IDC_MAJ_OPERATION_MAJ, OnOperation)
ON_COMMAND_RANGE(IDC_MAJ_OPERATION_COMPOSES, IDC_MAJ_OPERATION_COMPOSES, OnOperation)
ON_COMMAND_RANGE(IDC_MAJ_OPERATION_RECOPIE, IDC_MAJ_OPERATION_RECOPIE, OnOperation)
END_MESSAGE_MAP()

CWizMajTarifs::CWizMajTarifs(CMAJTarifs& sheet) : CPageMajTarifs(sheet, IDD_MAJTARIFS_OPERATION) {}

BOOL CWizMajTarifs::OnInitDialog() {
    CPageMajTarifs::OnInitDialog();
    m_sheet.SetTitle(tx::core::ResourceText(ids::kMajTarifsTitre).c_str());
    // Calls the handler instead of just ticking the button, so that the button and m_operation
    // agree from the start.
    OnOperation(IDC_MAJ_OPERATION_MAJ);
    tx::windows::CreateInPlaceOf(m_date, *this, IDC_MAJ_DATE);
    // The field is bound straight to the run's date, which the run's constructor has set to today;
    // that is the date first shown.
    m_date.BindDate(&m_sheet.Traitement().m_dateApplication);
    m_date.ValueInString();
    return TRUE;
}

BOOL CWizMajTarifs::OnSetActive() {
    // The first page has nothing to go back to, so Back is not offered.
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

void CWizMajTarifs::OnOperation(UINT id) {
    CocheSeul({IDC_MAJ_OPERATION_MAJ, IDC_MAJ_OPERATION_COMPOSES, IDC_MAJ_OPERATION_RECOPIE}, id);
    m_operation = id == IDC_MAJ_OPERATION_MAJ        ? kMaj
                  : id == IDC_MAJ_OPERATION_COMPOSES ? kComposes
                                                     : kRecopie;
}

// As in the other pages, the value returned is the template of the page to show. A copy needs no
// price field, so it goes straight to the choice of its two lists.
LRESULT CWizMajTarifs::OnWizardNext() {
    return m_operation == kRecopie ? IDD_MAJTARIFS_COPIE : IDD_MAJTARIFS_ZONE;
}

// ----- 4171: the price field -----

BEGIN_MESSAGE_MAP(CWizSelectZone, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_MAJ_ZONE_HT, IDC_MAJ_ZONE_HT, OnZone)
ON_COMMAND_RANGE(IDC_MAJ_ZONE_TTC, IDC_MAJ_ZONE_TTC, OnZone)
ON_COMMAND_RANGE(IDC_MAJ_ZONE_ACHAT, IDC_MAJ_ZONE_ACHAT, OnZone)
ON_COMMAND_RANGE(IDC_MAJ_ZONE_COEFF, IDC_MAJ_ZONE_COEFF, OnZone)
ON_COMMAND_RANGE(IDC_MAJ_ZONE_TVA, IDC_MAJ_ZONE_TVA, OnZone)
ON_BN_CLICKED(IDC_MAJ_RECOPIE_FOURN, OnRecopie)
END_MESSAGE_MAP()

CWizSelectZone::CWizSelectZone(CMAJTarifs& sheet)
    : CPageMajTarifs(sheet, IDD_MAJTARIFS_ZONE, ids::kMajTarifsZoneTitre,
                     ids::kMajTarifsZoneSousTitre),
      m_zone(IDC_MAJ_ZONE_HT) {}

BOOL CWizSelectZone::OnInitDialog() {
    CPageMajTarifs::OnInitDialog();
    OnZone(IDC_MAJ_ZONE_HT);
    return TRUE;
}

// Runs at each visit because the operation may have changed since the last one. A coefficient
// chosen for a plain update would otherwise stay selected behind a hidden button, so it falls back
// to the price before tax.
BOOL CWizSelectZone::OnSetActive() {
    CPageMajTarifs::OnSetActive();
    // Kits have no coefficient to change.
    const bool composes = m_sheet.IsComposes();
    Montre(IDC_MAJ_ZONE_COEFF, !composes);
    if (composes && m_zone == IDC_MAJ_ZONE_COEFF)
        OnZone(IDC_MAJ_ZONE_HT);
    // OnZone sets this too, but it is called above only when the zone had to change.
    Montre(IDC_MAJ_RECOPIE_FOURN, m_zone == IDC_MAJ_ZONE_ACHAT);
    return TRUE;
}

void CWizSelectZone::OnZone(UINT id) {
    CocheSeul({IDC_MAJ_ZONE_HT, IDC_MAJ_ZONE_TTC, IDC_MAJ_ZONE_ACHAT, IDC_MAJ_ZONE_COEFF,
               IDC_MAJ_ZONE_TVA},
              id);
    m_zone = id;
    Montre(IDC_MAJ_RECOPIE_FOURN, id == IDC_MAJ_ZONE_ACHAT);
}

void CWizSelectZone::OnRecopie() {
    m_recopieFourn = Coche(IDC_MAJ_RECOPIE_FOURN);
}

// The purchase price does not depend on a price list, so the list page is skipped;
// CWizSelectionArt::OnWizardBack skips it in the other direction.
LRESULT CWizSelectZone::OnWizardNext() {
    return m_zone == IDC_MAJ_ZONE_ACHAT ? IDD_MAJTARIFS_SELECTION : IDD_MAJTARIFS_TARIF;
}

LRESULT CWizSelectZone::OnWizardBack() {
    return IDD_MAJTARIFS_OPERATION;
}

// ----- 4165: the price list and the VAT code filter -----

CWizSelectionTarif::CWizSelectionTarif(CMAJTarifs& sheet)
    : CPageMajTarifs(sheet, IDD_MAJTARIFS_TARIF, ids::kMajTarifsTarifTitre,
                     ids::kMajTarifsTarifSousTitre) {}

BOOL CWizSelectionTarif::OnInitDialog() {
    CPageMajTarifs::OnInitDialog();
    m_tarifs.SubclassDlgItem(IDC_MAJ_TARIFS, this);
    m_tarifs.ResetContent();
    // "All" must be entry 0: the lists then start at 1, and the index can serve directly as the
    // list number, with 0 meaning all of them. Entry 1, the first list, is the one proposed.
    m_tarifs.AddString(tx::core::ResourceText(ids::kMajTarifsTous).c_str());
    const ChoiceList tarifs = tx::windows::ChoixTarifs();
    for (const ChoiceList::Item& item : tarifs.Items())
        m_tarifs.AddString(item.text.c_str());
    m_tarifs.SetCurSel(1);
    m_tva.SubclassDlgItem(IDC_MAJ_TVA_FILTRE, this);
    tx::windows::Remplit(m_tva, tx::windows::ChoixTva());
    // "All codes" is added after the real codes and selected through the index AddString returns.
    // OnWizardNext recognises it by its last position, so nothing may be added after it.
    m_tva.SetCurSel(m_tva.AddString(tx::core::ResourceText(ids::kTvaTous).c_str()));
    return TRUE;
}

BOOL CWizSelectionTarif::OnSetActive() {
    CPageMajTarifs::OnSetActive();
    // The VAT code filter matters only when the VAT code itself is changed, so it is hidden for
    // the other fields.
    const bool tva = m_sheet.m_zone.m_zone == IDC_MAJ_ZONE_TVA;
    Montre(IDC_MAJ_TVA_FILTRE, tva);
    Montre(IDC_MAJ_TVA_FILTRE_LABEL, tva);
    return TRUE;
}

LRESULT CWizSelectionTarif::OnWizardNext() {
    m_tarif = m_tarifs.GetCurSel();
    CMAJTarifsTraitement& t = m_sheet.Traitement();
    const int choix = m_tva.GetCurSel();
    // The last entry, or no selection at all, means no filter. With five codes plus "all", the
    // count is 6 and index 5 gives "all", while index 2 gives the code stored as data of the third
    // entry.
    t.m_bTousCodesTVA = choix < 0 || choix == m_tva.GetCount() - 1;
    t.m_nFiltreCodeTVA = t.m_bTousCodesTVA ? 0 : int32_t(m_tva.GetItemData(choix));
    return IDD_MAJTARIFS_SELECTION;
}

LRESULT CWizSelectionTarif::OnWizardBack() {
    return IDD_MAJTARIFS_ZONE;
}

// ----- 4166: the lists of a copy -----

BEGIN_MESSAGE_MAP(CWizCopieTarifs, CWizPropertyPage)
ON_CBN_SELCHANGE(IDC_MAJ_SOURCE, OnSource)
ON_CBN_SELCHANGE(IDC_MAJ_CIBLE, OnCible)
END_MESSAGE_MAP()

CWizCopieTarifs::CWizCopieTarifs(CMAJTarifs& sheet)
    : CPageMajTarifs(sheet, IDD_MAJTARIFS_COPIE, ids::kMajTarifsCopieTitre,
                     ids::kMajTarifsCopieSousTitre) {}

BOOL CWizCopieTarifs::OnInitDialog() {
    CPageMajTarifs::OnInitDialog();
    const ChoiceList tarifs = tx::windows::ChoixTarifs();
    m_source.SubclassDlgItem(IDC_MAJ_SOURCE, this);
    m_cible.SubclassDlgItem(IDC_MAJ_CIBLE, this);
    tx::windows::Remplit(m_source, tarifs);
    tx::windows::Remplit(m_cible, tarifs);
    // Two different lists are proposed at the start, so the rule kept by OnChange holds before the
    // user touches anything.
    m_source.SetCurSel(0);
    m_cible.SetCurSel(1);
    return TRUE;
}

void CWizCopieTarifs::OnSource() {
    OnChange(IDC_MAJ_SOURCE);
}

void CWizCopieTarifs::OnCible() {
    OnChange(IDC_MAJ_CIBLE);
}

// Keeps source and target different by moving the combo the user did not touch. If the source
// becomes entry 2 while the target is on 2, the target goes to 0; if both would be on 0, it goes
// to 1. This needs at least two price lists.
void CWizCopieTarifs::OnChange(UINT id) {
    CComboBox& change = id == IDC_MAJ_SOURCE ? m_source : m_cible;
    CComboBox& autre = id == IDC_MAJ_SOURCE ? m_cible : m_source;
    if (change.GetCurSel() == autre.GetCurSel())
        autre.SetCurSel(change.GetCurSel() == 0 ? 1 : 0);
    m_nSource = m_source.GetCurSel();
    m_nCible = m_cible.GetCurSel();
}

LRESULT CWizCopieTarifs::OnWizardNext() {
    // Read again here because setting a selection from code sends no change message: a user who
    // keeps the proposed lists never triggers OnChange, and the summary needs both indexes.
    m_nSource = m_source.GetCurSel();
    m_nCible = m_cible.GetCurSel();
    return IDD_MAJTARIFS_SELECTION;
}

LRESULT CWizCopieTarifs::OnWizardBack() {
    return IDD_MAJTARIFS_OPERATION;
}

// ----- 4167: the kind of selection -----

BEGIN_MESSAGE_MAP(CWizSelectionArt, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_MAJ_SEL_TOUS, IDC_MAJ_SEL_TOUS, OnSelection)
ON_COMMAND_RANGE(IDC_MAJ_SEL_ARTICLES, IDC_MAJ_SEL_ARTICLES, OnSelection)
ON_COMMAND_RANGE(IDC_MAJ_SEL_FAMILLES, IDC_MAJ_SEL_FAMILLES, OnSelection)
ON_COMMAND_RANGE(IDC_MAJ_SEL_FOURNISSEURS, IDC_MAJ_SEL_FOURNISSEURS, OnSelection)
ON_COMMAND_RANGE(IDC_MAJ_SEL_MASTERS, IDC_MAJ_SEL_MASTERS, OnSelection)
END_MESSAGE_MAP()

CWizSelectionArt::CWizSelectionArt(CMAJTarifs& sheet)
    : CPageMajTarifs(sheet, IDD_MAJTARIFS_SELECTION, ids::kMajTarifsArticlesTitre,
                     ids::kMajTarifsArticlesSousTitre),
      m_selection(IDC_MAJ_SEL_TOUS) {}

BOOL CWizSelectionArt::OnInitDialog() {
    CPageMajTarifs::OnInitDialog();
    // The caption in the template is itself the pattern, completed with the dictionary's text for
    // master items. The result replaces the pattern, so this belongs in the one-time
    // initialisation and not in OnSetActive.
    SetDlgItemText(int(IDC_MAJ_SEL_MASTERS),
                   tx::stock::Formate(GetDlgItemText(int(IDC_MAJ_SEL_MASTERS)),
                                      tx::stock::TexteTable(tx::rec::ArtMaster::kTable, false))
                       .c_str());
    OnSelection(IDC_MAJ_SEL_TOUS);
    return TRUE;
}

BOOL CWizSelectionArt::OnSetActive() {
    CPageMajTarifs::OnSetActive();
    // The wizard offers no supplier range for kits.
    const bool composes = m_sheet.IsComposes();
    Montre(IDC_MAJ_SEL_FOURNISSEURS, !composes);
    // A supplier selection left from an earlier plain update would remain active with its button
    // hidden, so it returns to all items.
    if (composes && m_selection == IDC_MAJ_SEL_FOURNISSEURS)
        OnSelection(IDC_MAJ_SEL_TOUS);
    return TRUE;
}

void CWizSelectionArt::OnSelection(UINT id) {
    CocheSeul({IDC_MAJ_SEL_TOUS, IDC_MAJ_SEL_ARTICLES, IDC_MAJ_SEL_FAMILLES,
               IDC_MAJ_SEL_FOURNISSEURS, IDC_MAJ_SEL_MASTERS},
              id);
    m_selection = id;
}

// A selection without bounds, such as all items, has 0 as its page and goes directly to what
// follows the selection.
LRESULT CWizSelectionArt::OnWizardNext() {
    const UINT bornes = m_sheet.PageBornes();
    return bornes != 0 ? bornes : m_sheet.ApresSelection();
}

// Retraces the path taken to get here: a copy came from its own page, a purchase price from the
// field page because the list page was skipped, and the rest from the list page.
LRESULT CWizSelectionArt::OnWizardBack() {
    if (m_sheet.IsRecopie())
        return IDD_MAJTARIFS_COPIE;
    return m_sheet.m_zone.m_zone == IDC_MAJ_ZONE_ACHAT ? IDD_MAJTARIFS_ZONE : IDD_MAJTARIFS_TARIF;
}

// ----- The bound pages -----

CWizSelectBornes::CWizSelectBornes(CMAJTarifs& sheet, const Forme& forme, GEditCombo& de,
                                   GEditCombo& a)
    : CPageDeFeuille(sheet, forme.templateId, forme.title, forme.subtitle,
                     tx::windows::BornesPaire(de, a, forme.de, forme.a, forme.libelleDe,
                                              forme.libelleA, *forme.table)),
      m_forme(forme) {}

// One class serves all the bound pages; the form's template tells them apart here and in the
// methods below. When the form names a dictionary table, the two captions are patterns to
// complete, otherwise the template's captions stay.
BOOL CWizSelectBornes::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    if (m_forme.dicoTable != 0) {
        const std::string texte = tx::stock::TexteTable(m_forme.dicoTable, m_forme.description);
        for (int title : {25989, 25985})
            SetDlgItemText(title, tx::stock::Formate(GetDlgItemText(title), texte).c_str());
    }
    return TRUE;
}

BOOL CWizSelectBornes::OnSetActive() {
    CPageDeFeuille::OnSetActive();
    // Only the item page adapts to kits. It does so at each activation, since the operation can
    // change between two visits.
    if (m_forme.templateId == IDD_MAJTARIFS_ARTICLES && IsInitialise())
        BornesComposes();
    return TRUE;
}

// A kit update: the item lookups list the kits only, and bounds that are no kit or package
// give way (the lower one emptied, the upper one on the last kit).
void CWizSelectBornes::BornesComposes() {
    // The filter is set in both cases, before the early return: coming back with a plain update
    // has to remove the kit filter left by an earlier visit.
    const bool composes = m_sheet.IsComposes();
    GEditCombo& de = m_bornes.EditDe();
    GEditCombo& a = m_bornes.EditA();
    for (GEditCombo* edit : {&de, &a})
        edit->GetTable()->SetFilter(nullptr, composes ? CMAJTarifsTraitement::kFiltreComposes : 0);
    if (!composes)
        return;
    auto compose = [](const GEditCombo& edit) {
        // Judges the record now in the lookup's buffer, not the text of the field. Types 1 to 3
        // are accepted; 0 or 4, for example, makes the bound give way.
        const uint8_t type = tx::rec::Article(edit.GetTable()->GetBuffer()).TypeArticle();
        return type >= 1 && type <= 3;
    };
    if (!compose(de)) {
        // Both the field and the record behind it are cleared, because the test above reads the
        // record: emptying the field alone would leave the old item in the buffer.
        de.SetData(-1);
        de.GetTable()->InitBuffer();
    }
    if (!compose(a)) {
        // The last kit is searched with a table of its own, under the same filter as the lookups,
        // so the search does not move the record of either bound.
        CArticle kits;
        kits.bSuspendCalc = true;
        kits.SetFilter(nullptr, CMAJTarifsTraitement::kFiltreComposes);
        a.SetData(kits.GetLast());
    }
    // Both ends are redrawn, as either may have been changed from code.
    m_bornes.Refresh(m_forme.de);
    m_bornes.Refresh(m_forme.a);
}

// Returning -1 keeps the user on the page when the bounds are refused. The range pages then follow
// the number of ranges in use: with 2, master items lead to range 1, then range 2, then the page
// after the selection; range 3 opens only with 3.
LRESULT CWizSelectBornes::OnWizardNext() {
    if (!m_bornes.Verifie(*this))
        return -1;
    switch (m_forme.templateId) {
    case IDD_MAJTARIFS_MASTERS:
        return IDD_MAJTARIFS_GAMME1;
    case IDD_MAJTARIFS_GAMME1:
        return m_sheet.NbGammes() < 2 ? m_sheet.ApresSelection() : IDD_MAJTARIFS_GAMME2;
    case IDD_MAJTARIFS_GAMME2:
        return m_sheet.NbGammes() < 3 ? m_sheet.ApresSelection() : IDD_MAJTARIFS_GAMME3;
    default:
        return m_sheet.ApresSelection();
    }
}

// The reverse of the chain in OnWizardNext. No count is needed, since a range page is reached only
// through the one before it; the first page of each kind returns to the choice of selection.
LRESULT CWizSelectBornes::OnWizardBack() {
    switch (m_forme.templateId) {
    case IDD_MAJTARIFS_GAMME1:
        return IDD_MAJTARIFS_MASTERS;
    case IDD_MAJTARIFS_GAMME2:
        return IDD_MAJTARIFS_GAMME1;
    case IDD_MAJTARIFS_GAMME3:
        return IDD_MAJTARIFS_GAMME2;
    default:
        return IDD_MAJTARIFS_SELECTION;
    }
}

// ----- 4170: the calculation, or the new VAT code -----

BEGIN_MESSAGE_MAP(CWizModeCalcul, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_MAJ_CALC_MAJ, IDC_MAJ_CALC_MAJ, OnMode)
ON_COMMAND_RANGE(IDC_MAJ_CALC_FIXE, IDC_MAJ_CALC_FIXE, OnMode)
ON_COMMAND_RANGE(IDC_MAJ_CALC_POURCENTAGE, IDC_MAJ_CALC_POURCENTAGE, OnCalcul)
ON_COMMAND_RANGE(IDC_MAJ_CALC_MONTANT, IDC_MAJ_CALC_MONTANT, OnCalcul)
ON_COMMAND_RANGE(IDC_MAJ_RECALCUL_HT, IDC_MAJ_RECALCUL_HT, OnRecalcul)
ON_COMMAND_RANGE(IDC_MAJ_RECALCUL_TTC, IDC_MAJ_RECALCUL_TTC, OnRecalcul)
ON_CBN_SELCHANGE(IDC_MAJ_NOUVELLE_TVA, OnTva)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

namespace {

// This group and the VAT group below share the page, and OnSetActive shows one and hides the
// other. A control added to the template must join one of them, or it stays visible in both uses.
constexpr unsigned kControlesCalcul[] = {IDC_MAJ_CALC_MAJ,         25984,
                                         IDC_MAJ_CALC_POURCENTAGE, IDC_MAJ_POURCENTAGE,
                                         IDC_MAJ_POURCENT_LABEL,   IDC_MAJ_CALC_MONTANT,
                                         IDC_MAJ_MONTANT,          28340,
                                         IDC_MAJ_CALC_FIXE,        25230,
                                         IDC_MAJ_VALEUR,           28341};
constexpr unsigned kControlesTva[] = {
    28316, IDC_MAJ_NOUVELLE_TVA, IDC_MAJ_RECALCUL_HT, IDC_MAJ_RECALCUL_TTC, 28342, 28343};

} // namespace

CWizModeCalcul::CWizModeCalcul(CMAJTarifs& sheet)
    : CPageMajTarifs(sheet, IDD_MAJTARIFS_CALCUL, ids::kMajTarifsCalculTitre,
                     ids::kMajTarifsCalculSousTitre) {}

BOOL CWizModeCalcul::OnInitDialog() {
    CPageMajTarifs::OnInitDialog();
    CMAJTarifsTraitement& t = m_sheet.Traitement();
    // The three fields are created first, because the binding below and the handlers called at the
    // end act on them.
    tx::windows::CreateInPlaceOf(m_pourcentage, *this, IDC_MAJ_POURCENTAGE);
    tx::windows::CreateInPlaceOf(m_montant, *this, IDC_MAJ_MONTANT);
    tx::windows::CreateInPlaceOf(m_valeur, *this, IDC_MAJ_VALEUR);
    // MajSuivant reads the bound value and not the text, so the value has to be up to date when
    // the field reports a change.
    for (EEdit* edit : {&m_pourcentage, &m_montant, &m_valeur})
        edit->SetFlag(EControl::kImmediateUpdate, true);
    // The percentage has 2 decimals whatever the field changed, so it can be bound once here; the
    // amount and the fixed value wait for OnSetActive, which knows the field.
    m_pourcentage.Bind(kTypeDouble, &t.m_dPourcentage, 8, 2);
    m_pourcentage.ValueInString();
    m_tva.SubclassDlgItem(IDC_MAJ_NOUVELLE_TVA, this);
    const ChoiceList tva = tx::windows::ChoixTva();
    tx::windows::Remplit(m_tva, tva);
    // Selects by VAT code, not by position, so the combo shows the code the run already holds.
    m_tva.SetCurSel(tx::windows::IndexDe(tva, t.m_nNouveauCodeTVA));
    // These three calls set the run's flags as well as the buttons: by default a percentage is
    // applied, with no fixed value, and a VAT change recalculates the price before tax.
    OnMode(IDC_MAJ_CALC_MAJ);
    OnCalcul(IDC_MAJ_CALC_POURCENTAGE);
    OnRecalcul(IDC_MAJ_RECALCUL_HT);
    return TRUE;
}

BOOL CWizModeCalcul::OnSetActive() {
    CPageMajTarifs::OnSetActive();
    const bool tva = m_sheet.m_zone.m_zone == IDC_MAJ_ZONE_TVA;
    for (unsigned id : kControlesCalcul)
        Montre(id, !tva);
    for (unsigned id : kControlesTva)
        Montre(id, tva);
    // The amount and the new value take the decimals of the field they change.
    CMAJTarifsTraitement& t = m_sheet.Traitement();
    const Precisions& precisions = AppContext::Get().precisions;
    const int decimales =
        m_sheet.m_zone.m_zone == IDC_MAJ_ZONE_COEFF ? precisions.coefficient : precisions.prix;
    m_montant.Bind(kTypeDouble, &t.m_dMontant, 8, decimales);
    m_montant.ValueInString();
    m_valeur.Bind(kTypeDouble, &t.m_dNouvelleValeur, 8, decimales);
    m_valeur.ValueInString();
    // Comes after the binding, so that Next reflects the field just chosen: a fixed value of 0
    // blocks it for a price but not for VAT.
    MajSuivant();
    return TRUE;
}

void CWizModeCalcul::OnMode(UINT id) {
    CocheSeul({IDC_MAJ_CALC_MAJ, IDC_MAJ_CALC_FIXE}, id);
    const bool fixe = id == IDC_MAJ_CALC_FIXE;
    m_sheet.Traitement().m_bValeurFixe = fixe;
    // Enables or disables the whole percentage and amount group first. When leaving the fixed
    // value, OnCalcul then narrows it to the option still ticked, which brings back the user's
    // earlier choice; calling it before this loop would leave both fields enabled.
    for (unsigned one :
         {IDC_MAJ_CALC_POURCENTAGE, IDC_MAJ_CALC_MONTANT, IDC_MAJ_MONTANT, IDC_MAJ_POURCENTAGE})
        Active(one, !fixe);
    Active(IDC_MAJ_VALEUR, fixe);
    if (!fixe)
        OnCalcul(Coche(IDC_MAJ_CALC_MONTANT) ? IDC_MAJ_CALC_MONTANT : IDC_MAJ_CALC_POURCENTAGE);
    MajSuivant();
}

// The two flags are always written together as opposites, so a run never has both. The amount flag
// is the one the summary and Calcule test.
void CWizModeCalcul::OnCalcul(UINT id) {
    CocheSeul({IDC_MAJ_CALC_POURCENTAGE, IDC_MAJ_CALC_MONTANT}, id);
    const bool montant = id == IDC_MAJ_CALC_MONTANT;
    CMAJTarifsTraitement& t = m_sheet.Traitement();
    t.m_bMontant = montant;
    t.m_bPourcentage = !montant;
    Active(IDC_MAJ_MONTANT, montant);
    Active(IDC_MAJ_POURCENT_LABEL, !montant);
    Active(IDC_MAJ_POURCENTAGE, !montant);
    MajSuivant();
}

// Used only for a change of VAT code: it picks the wording in the summary and the value written to
// each line's VAT flag.
void CWizModeCalcul::OnRecalcul(UINT id) {
    CocheSeul({IDC_MAJ_RECALCUL_HT, IDC_MAJ_RECALCUL_TTC}, id);
    m_sheet.Traitement().m_bRecalculHT = id == IDC_MAJ_RECALCUL_HT;
}

void CWizModeCalcul::OnTva() {
    // Without a selection the previous code stays. The code comes from the entry's data, since its
    // position in the list need not match it.
    if (const int choix = m_tva.GetCurSel(); choix >= 0)
        m_sheet.Traitement().m_nNouveauCodeTVA = uint8_t(m_tva.GetItemData(choix));
}

LRESULT CWizModeCalcul::OnFieldModified(WPARAM, LPARAM) {
    MajSuivant();
    return 0;
}

// A fixed new value of 0 is no value: Next waits for one.
void CWizModeCalcul::MajSuivant() {
    const CMAJTarifsTraitement& t = m_sheet.Traitement();
    // Next is held back in one case only: a price or coefficient set to a fixed value that is
    // still 0. Typing 12.50 brings it back through OnFieldModified, and switching to a percentage
    // does so through OnMode.
    const bool pret =
        m_sheet.m_zone.m_zone == IDC_MAJ_ZONE_TVA || !t.m_bValeurFixe || t.m_dNouvelleValeur != 0;
    Boutons(PSWIZB_BACK | (pret ? DWORD(PSWIZB_NEXT) : 0));
}

LRESULT CWizModeCalcul::OnWizardBack() {
    return m_sheet.PageSelection();
}
