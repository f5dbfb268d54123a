/*
 * Takes the user through the choice of an assembly or disassembly, then writes it as one
 * manufacturing order. The pages keep their answers in the CWizAssemblage sheet, and the radio
 * checked on the first page decides which bounds page comes next and where Back returns. Finish
 * turns the bounds into a key range on m_articles or a supplier range while the page windows still
 * exist. Run then remembers the stock check option and calls RunAssemblage, which walks m_articles
 * and hands each item kept to an unshown CAssemblageDlg, inside one transaction.
 */
#include "stock/assembly/CWizAssemblage.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "stock/assembly/CAssemblageDlg.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/reference/CDepot.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/ProgressDialogs.h"

#include <initializer_list>

IMPLEMENT_DYNAMIC(CWizAssemblage, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// The value of the item filter that keeps composed items in the lookups of the item codes.
char kTypeCompose[] = {1, 0};

// One place names the registry value, so the read when the figures page opens and the write after
// Finish cannot drift apart.
ERegValue ControleAssemblage(const ERegKey& cle) {
    return ERegValue(cle, "Controle");
}

// Copies the text into a std::string, so it outlives the temporary ResourceText and can be joined
// with +.
std::string TexteAssemblage(uint32_t id) {
    return std::string(ResourceText(id).c_str());
}

} // namespace

// ----- 4209: the operation and the selection -----

CWizAssemblage2::CWizAssemblage2(CWizAssemblage& sheet)
    : CPageDeFeuille(sheet, IDD_ASSEMBLAGE_CHOIX) {}

BOOL CWizAssemblage2::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    Coche(kTous, m_sheet.m_tous);
    // Matches the initial true of m_assemblage: the sheet's flag changes only on a click, so the
    // radio shown at the start has to agree with it.
    Coche(kAssemblage, true);
    return TRUE;
}

BOOL CWizAssemblage2::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

BOOL CWizAssemblage2::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageDeFeuille::OnCommand(wParam, lParam);
    switch (id) {
    case kAssemblage:
    case kDesassemblage:
        // The operation and the selection are two separate radio groups, so each click unchecks
        // only the members of its own group.
        CocheSeul({kAssemblage, kDesassemblage}, id);
        m_sheet.m_assemblage = id == kAssemblage;
        return TRUE;
    case kTous:
    case kArticles:
    case kFamilles:
    case kFournisseurs:
        CocheSeul({kTous, kArticles, kFamilles, kFournisseurs}, id);
        // Kept in the sheet as well as in the radio because RunAssemblage reads it once the
        // wizard's windows are gone.
        m_sheet.m_tous = id == kTous;
        return TRUE;
    default:
        return CPageDeFeuille::OnCommand(wParam, lParam);
    }
}

// Tests m_tous first, then the two radios, and falls back to kArticles when neither is checked.
// The other pages and SelectionneArticles call it, so it must run while this page's window exists.
unsigned CWizAssemblage2::Selection() const {
    if (m_sheet.m_tous)
        return kTous;
    for (unsigned id : {kFamilles, kFournisseurs})
        if (Coche(id))
            return id;
    return kArticles;
}

// A wizard page may return the template id of the page to jump to. All items need no bounds, so
// kTous goes straight to the figures; CWizAssemblage6::OnWizardBack has to mirror this table.
LRESULT CWizAssemblage2::OnWizardNext() {
    switch (Selection()) {
    case kTous:
        return IDD_ASSEMBLAGE_OPERATION;
    case kFamilles:
        return IDD_ASSEMBLAGE_FAMILLES;
    case kFournisseurs:
        return IDD_ASSEMBLAGE_FOURNISSEURS;
    default:
        return IDD_ASSEMBLAGE_ARTICLES;
    }
}

// ----- 4210, 4211, 4212: the bounds -----

CWizAssemblageBornes::CWizAssemblageBornes(CWizAssemblage& sheet, UINT templateId, UINT title,
                                           UINT subtitle, const tx::windows::BornesPaire& bornes)
    : CPageDeFeuille(sheet, templateId, title, subtitle, bornes) {}

BOOL CWizAssemblageBornes::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    // The lists of the item codes offer composed items only; the bounds keep what they were
    // given.
    if (GetTemplateId() == IDD_ASSEMBLAGE_ARTICLES && IsInitialise())
        for (GEditCombo* edit : {&m_bornes.EditDe(), &m_bornes.EditA()})
            edit->GetTable()->SetFilter(kTypeCompose, 1);
    return TRUE;
}

LRESULT CWizAssemblageBornes::OnWizardNext() {
    return IDD_ASSEMBLAGE_OPERATION;
}

LRESULT CWizAssemblageBornes::OnWizardBack() {
    return IDD_ASSEMBLAGE_CHOIX;
}

// A page that was never opened gives a default, inactive range. One that was opened and then
// abandoned for another selection still gives its bounds, so callers go by Selection() to decide
// which page to ask.
tx::stock::PlageCodes CWizAssemblageBornes::Plage() const {
    if (!IsInitialise())
        return {};
    return {true, Bornes().De(), Bornes().A()};
}

// ----- 4213: the operation's figures -----

BEGIN_MESSAGE_MAP(CWizAssemblage6, CWizPropertyPage)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

CWizAssemblage6::CWizAssemblage6(CWizAssemblage& sheet)
    : CPageDeFeuille(sheet, IDD_ASSEMBLAGE_OPERATION, ids::kAssemblageOperationTitre,
                     ids::kAssemblageOperationSousTitre) {}

BOOL CWizAssemblage6::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    EDate today;
    today.Today();
    // No warehouse is chosen yet, hence the null code; Finish checks the date again for the
    // warehouse selected. The date is set before m_date is bound to it.
    m_sheet.m_date = CDepot::GetDateMiniInventaire(today, nullptr);
    tx::windows::CreateInPlaceOf(m_quantite, *this, kQuantite);
    m_quantite.SetFlag(EControl::kImmediateUpdate, true);
    m_quantite.Bind(kTypeFloat, &m_sheet.m_quantite, 4, AppContext::Get().precisions.quantite);
    m_quantite.ValueInString();
    tx::windows::CreateInPlaceOf(m_date, *this, kDate);
    m_date.BindDate(&m_sheet.m_date);
    tx::windows::CreateInPlaceOf(m_commentaire, *this, kCommentaire);
    m_commentaire.SetFlag(EControl::kImmediateUpdate, true);
    m_commentaire.Bind(kTypeZString, m_sheet.m_commentaire, int(sizeof m_sheet.m_commentaire));
    m_commentaire.ValueInString();
    // The option remembered from the last finished wizard; it is off when nothing was stored.
    m_sheet.m_controle = ControleAssemblage(m_sheet.m_cle).GetBool(false);
    Coche(kControle, m_sheet.m_controle);
    if (m_depots.SubclassDlgItem(kDepots, this)) {
        ChoiceList depots;
        CDepot::FillComboDepots(depots, m_sheet.m_depot.c_str(), false, Chaine(), false);
        tx::windows::Remplit(m_depots, depots);
        // Falls back to the first entry when the sheet's warehouse is not in the list.
        m_depots.SetCurSel(depots.GetCurSel() >= 0 ? depots.GetCurSel() : 0);
    }
    const bool plusieursDepots = AppTables::Get().PlusieursDepots();
    Montre(kDepots, plusieursDepots);
    // 28073 is the list's label (kDepotsLibelle in CAssemblageDlg), shown or hidden with it.
    Montre(28073, plusieursDepots);
    return TRUE;
}

// The check box's text is set on each activation, not once in OnInitDialog, because the user can
// go back and change the operation.
BOOL CWizAssemblage6::OnSetActive() {
    MajSuivant();
    SetDlgItemText(int(kControle), ResourceText(m_sheet.m_assemblage ? ids::kControleComposants
                                                                     : ids::kControleComposes)
                                       .c_str());
    return TRUE;
}

void CWizAssemblage6::MajSuivant() {
    Boutons(PSWIZB_BACK | (m_sheet.m_quantite != 0 ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

// The edit tells of its new value before it stores it: stored first, so Next follows it.
LRESULT CWizAssemblage6::OnFieldModified(WPARAM wParam, LPARAM) {
    if (wParam == kQuantite) {
        m_quantite.StoreValue();
        MajSuivant();
    }
    return 0;
}

BOOL CWizAssemblage6::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kControle && HIWORD(wParam) == BN_CLICKED) {
        m_sheet.m_controle = Coche(kControle);
        return TRUE;
    }
    return CPageDeFeuille::OnCommand(wParam, lParam);
}

// The combo's entries are the warehouse list's from its second entry on.
LRESULT CWizAssemblage6::OnWizardNext() {
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    // With three entries in ListeDepots the combo shows two, and choice 1 gives depots[2]. With no
    // choice, or an index past the list, m_depot keeps the default warehouse set by the sheet's
    // constructor.
    if (const int choix = m_depots.GetCurSel(); choix >= 0 && size_t(choix) + 1 < depots.size())
        m_sheet.m_depot = depots[size_t(choix) + 1].code.c_str();
    return IDD_ASSEMBLAGE_FIN;
}

LRESULT CWizAssemblage6::OnWizardBack() {
    switch (m_sheet.m_page1.Selection()) {
    case CWizAssemblage2::kTous:
        return IDD_ASSEMBLAGE_CHOIX;
    case CWizAssemblage2::kFamilles:
        return IDD_ASSEMBLAGE_FAMILLES;
    case CWizAssemblage2::kFournisseurs:
        return IDD_ASSEMBLAGE_FOURNISSEURS;
    default:
        return IDD_ASSEMBLAGE_ARTICLES;
    }
}

// ----- 4214: the summary -----

CWizAssemblage8::CWizAssemblage8(CWizAssemblage& sheet)
    : CPageDeFeuille(sheet, IDD_ASSEMBLAGE_FIN, ids::kImportEToEFin,
                     ids::kAssemblageRecapitulatif) {}

// Rebuilds the whole summary on each activation, since any answer may have changed after a Back.
BOOL CWizAssemblage8::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    const CWizAssemblage& s = m_sheet;
    const std::string debut =
        TexteAssemblage(s.m_assemblage ? ids::kRecapAssemblage : ids::kRecapDesassemblage);
    uint32_t controle = 0;
    if (s.m_assemblage)
        controle = s.m_controle ? ids::kControleComposants : ids::kSansControleComposants;
    else
        controle = s.m_controle ? ids::kControleComposes : ids::kSansControleComposes;
    Chaine selection;
    // Reads the bounds from the page itself, the same source SelectionneArticles uses, so the
    // summary names the range that will be applied.
    const auto entre = [&selection](uint32_t id, const CWizAssemblageBornes& page) {
        const tx::stock::PlageCodes plage = page.Plage();
        selection.FormatRes(id, plage.de.c_str(), plage.a.c_str());
    };
    switch (s.m_page1.Selection()) {
    case CWizAssemblage2::kTous:
        selection = ResourceText(ids::kRecapTousComposes);
        break;
    case CWizAssemblage2::kFamilles:
        entre(ids::kRecapFamillesComposes, s.m_pageFamilles);
        break;
    case CWizAssemblage2::kFournisseurs:
        entre(ids::kRecapFournComposes, s.m_pageFournisseurs);
        break;
    default:
        entre(ids::kRecapCodesComposes, s.m_pageArticles);
        break;
    }
    const Chaine quantite =
        Chaine().FormatRes(ids::kRecapQuantiteComposes, int(AppContext::Get().precisions.quantite),
                           double(s.m_quantite), s.m_date.DateToString(229).c_str());
    SetDlgItemDataText(int(kLigne1), (debut + selection.c_str()).c_str());
    SetDlgItemText(int(kLigne2), (debut + quantite.c_str()).c_str());
    SetDlgItemText(int(kLigne3), ResourceText(controle).c_str());
    return TRUE;
}

// Returning FALSE keeps the wizard open with its answers, so a refused date or confirmation can be
// corrected. Nothing is written here; the order is written by RunAssemblage after the window
// closes.
BOOL CWizAssemblage8::OnWizardFinish() {
    if (!CDepot::CheckDateInventaire(this, m_sheet.m_depot.c_str(), m_sheet.m_date, true))
        return FALSE;
    if (!Confirme())
        return FALSE;
    // The bounds are read while the pages are open.
    m_sheet.SelectionneArticles();
    return CPageDeFeuille::OnWizardFinish();
}

// ----- The sheet and its run -----

CWizAssemblage::CWizAssemblage()
    : CPropertySheet(ids::kAssemblageTitre, nullptr, 0),
      m_depot(AppTables::Get().DepotDefaut().c_str()), m_cle(kRegAppUser, "Assemblage"),
      m_page1(*this),
      m_pageArticles(*this, IDD_ASSEMBLAGE_ARTICLES, ids::kAssemblageArticlesTitre,
                     ids::kAssemblageArticlesSousTitre,
                     {m_articleDe, m_articleA, 27054, 27055, 25333, 25334, tx::windows::kArticles}),
      m_pageFamilles(*this, IDD_ASSEMBLAGE_FAMILLES, ids::kAssemblageFamillesTitre,
                     ids::kAssemblageFamillesSousTitre,
                     {m_familleDe, m_familleA, 27056, 27057, 25335, 25336, tx::windows::kFamilles}),
      m_pageFournisseurs(
          *this, IDD_ASSEMBLAGE_FOURNISSEURS, ids::kAssemblageFournTitre,
          ids::kAssemblageFournSousTitre,
          {m_fournDe, m_fournA, 27066, 27068, 25338, 25337, tx::windows::kFournisseurs}),
      m_operation(*this), m_fin(*this) {
    m_articles.bSuspendCalc = true;
    SetWizardMode();
    // The first page added opens the wizard. The handlers jump by template id, so a page must be
    // added here to be reachable; the order of the three bounds pages does not affect the path.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_page1, &m_pageArticles, &m_pageFamilles, &m_pageFournisseurs, &m_operation, &m_fin})
        AddPage(page);
}

void CWizAssemblage::SelectionneArticles() {
    // SetKeyRange receives exactly `width` bytes from each bound, so KeyText is given that same
    // width. The key number and the width go together: 9 for the families on key 2, 17 for the
    // item codes on key 0.
    const auto plage = [this](int key, const tx::stock::PlageCodes& p, size_t width) {
        const std::string de = KeyText(p.de, width), a = KeyText(p.a, width);
        m_articles.SetKeyRange(key, de.data(), int(width), a.data(), int(width));
    };
    // Cleared first, so that only a selection by supplier leaves a range for Retenu to apply.
    m_fournisseurs = {};
    m_articles.SetCurKey(0);
    switch (m_page1.Selection()) {
    case CWizAssemblage2::kTous:
        break;
    case CWizAssemblage2::kFamilles:
        plage(2, m_pageFamilles.Plage(), 9);
        break;
    case CWizAssemblage2::kFournisseurs:
        // Sets no key range: the walk covers the items in key 0 order and RunAssemblage drops
        // those Retenu refuses.
        m_fournisseurs = m_pageFournisseurs.Plage();
        break;
    default:
        plage(0, m_pageArticles.Plage(), 17);
        break;
    }
}

// One transaction for the whole order: a failed write leaves nothing of it, the number
// included. A stop from the progress window keeps the items processed, under their header.
bool CWizAssemblage::RunAssemblage() {
    CPiece ordre;
    CProgressClientIcon progress(CAssemblageDlg::kIconeProgression);
    progress.Create(nullptr);
    // Only a run over all items has a bar with a total; a range shows just the texts of the item
    // in hand.
    progress.ShowProgressBar(m_tous, m_tous ? int(m_articles.GetNbDatas(false)) : 0);
    // The service reads the request from its own members, so they are all filled before the check
    // and the first item.
    CAssemblageDlg service;
    service.m_fournisseurs = m_fournisseurs;
    service.m_quantite = m_quantite;
    service.m_commentaire = m_commentaire;
    service.m_date = m_date;
    // Done before the transaction starts and before a number is reserved, so stopping here leaves
    // nothing to undo. No positions are passed: the check covers the range set on m_articles.
    if (m_controle && !service.CheckDisponibilite(m_assemblage, double(m_quantite), m_articles,
                                                  m_depot, &progress)) {
        progress.DestroyWindow();
        return false;
    }
    TableTransaction transaction(ordre);
    bool ok = transaction.Started();
    bool numerote = false;
    // Shared by the whole order: AssembleArticle advances it as it writes, so the next item
    // continues the numbering instead of starting again at 1.
    int32_t numLigne = 1;
    m_nbTraites = 0;
    for (int32_t pos = m_articles.GetFirst(); ok && pos >= 0 && !progress.IsCancelled();
         pos = m_articles.GetNext()) {
        const tx::rec::Article a = m_articles.Rec();
        if (service.Retenu(a)) {
            // The header is prepared at the first item kept, not before the loop. With two items
            // kept, PrepareOrdre runs once and AssembleArticle twice; with none, no number is
            // taken and no order saved.
            if (!numerote)
                ok = numerote = service.PrepareOrdre(ordre, m_depot, this);
            // The service positions its own CArticle on the same record, which leaves the cursor
            // and range of m_articles to this loop. A position that cannot be reached counts as a
            // failure, and the && then skips the writing.
            ok = ok && service.m_articles.RePos(pos) == pos &&
                 service.AssembleArticle(m_assemblage, ordre, numLigne, m_depot);
            ++m_nbTraites;
            progress.SetTexts(std::string(TexteChampZ(a.Code())).c_str(),
                              std::string(TexteChampZ(a.Designation())).c_str());
        }
        // Steps for each item read, even one Retenu refuses, since the bar's total does not depend
        // on Retenu.
        if (m_tous)
            progress.StepIt();
    }
    // The header is saved after the lines but still inside the transaction; a negative result
    // makes the whole order fail.
    if (ok && numerote)
        ok = ordre.SavePiece() >= 0;
    // The outcome is taken back from Finish, so a failure while closing the transaction is
    // reported like a failed write.
    ok = transaction.Finish(ok);
    progress.DestroyWindow();
    if (!ok) {
        // The loop counts an item even when its writing has just failed, so the count is reset
        // when the order is not kept.
        m_nbTraites = 0;
        ::TaskMessageBox(nullptr, ResourceText(ids::kAssemblageEchec), kTaskOk, nullptr,
                         TaskIcon::Error, 0);
    }
    return ok;
}

void CWizAssemblage::Run() {
    CWizAssemblage wizard;
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    // Stored once the wizard is finished, even if the run then stops; leaving by Cancel keeps the
    // earlier setting.
    ControleAssemblage(wizard.m_cle).Set(wizard.m_controle ? 1 : 0);
    // No message here: a failed write has already been reported by RunAssemblage, and a stock
    // shortage by the check.
    if (!wizard.RunAssemblage())
        return;
    // The text for a run that processed nothing, replaced by the count when m_nbTraites is not 0.
    Chaine texte = ResourceText(ids::kMajTarifsAucunArticle);
    if (wizard.m_nbTraites != 0)
        texte.FormatRes(wizard.m_assemblage ? ids::kComposesAssembles : ids::kComposesDesassembles,
                        int(wizard.m_nbTraites));
    ::TaskMessageBox(nullptr, texte, kTaskOk, nullptr, TaskIcon::Information, 0);
}
