/*
 * Groups documents of one kind into documents of a later kind, through a wizard and then a run.
 * RunGroupingCommand is the way in: it opens the wizard for a source and target, or first a dialog
 * that asks for the kind. The pages write their answers straight into the sheet's shared options,
 * filter record and party bounds. Regrouper reads these once the wizard has ended with Finish, so
 * the sheet must outlive its window. A sheet built for a selection shows the last page alone and
 * takes its documents from a temporary table instead of a period and party range.
 */
#include "doclists/grouping/CWizRegroupementBL.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/transfers/TransferRuns.h"
#include "documents/DocumentContext.h"
#include "entry/EntryHost.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepot.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodControls.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CWizRegroupementBL, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using namespace tx::documents;

constexpr UINT kIconeVerrouillage = 7111;
// Width given to the party code in the keys that InitRangeOrigine builds.
constexpr uint32_t kLargeurCodeTiers = 11;

// The plural name of a kind, as the lists are titled.
Chaine NomPluriel(int kind) {
    const Chaine* name = DocumentContext::Get().KindName(kind);
    return name != nullptr ? *name : Chaine();
}

// The label's text with its placeholders filled.
void Remplit(CWnd& page, UINT id, const char* premier, const char* second = nullptr) {
    // The label's own text is the format, so a label can be filled once: afterwards its
    // placeholders are gone.
    Chaine texte;
    texte.FormatChecked(page.GetDlgItemText(int(id)).c_str(), premier, second);
    page.SetDlgItemText(int(id), texte.c_str());
}

void Dit(CWnd* parent, uint32_t id, TaskIcon icon) {
    TaskMessageBox(parent, ResourceText(id), kTaskOk, nullptr, icon, 0);
}

} // namespace

// ----- 4045: the period -----

CWizRegroupementBL1::CWizRegroupementBL1(CWizRegroupementBL& sheet) : CPageDeFeuille(sheet, IDD) {}

BOOL CWizRegroupementBL1::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    ProprietaireRegroupement& p = m_sheet.m_proprietaire;
    p.debut.Today();
    p.fin.Today();
    // The controls receive the addresses of the filter record's two dates, which is why both are
    // set to today beforehand. That same record later filters the source documents.
    tx::windows::CreatePeriodControls(*this, m_periode, kPeriode, m_du, kDu, m_au, kAu, &p.debut,
                                      &p.fin);
    Remplit(*this, kConsigne, NomPluriel(m_sheet.m_options.source).c_str());
    return TRUE;
}

BOOL CWizRegroupementBL1::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

// ----- 4314: the parties -----

CWizRegroupementBL2::CWizRegroupementBL2(CWizRegroupementBL& sheet,
                                         const tx::windows::BornesPaire& bornes)
    : CPageDeFeuille(sheet, IDD, ids::kRegroupementTiersTitre, ids::kRegroupementTiersSousTitre,
                     bornes) {}

BOOL CWizRegroupementBL2::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    const bool ventes = m_sheet.IsVente();
    // The template carries the controls of both party types; the side of the source kind decides
    // which set is seen.
    for (const UINT id : {kGroupeClientDe, kGroupeClientA, kClientDe, kClientA})
        Montre(id, ventes);
    for (const UINT id : {kGroupeFournDe, kGroupeFournA, kFournDe, kFournA})
        Montre(id, !ventes);
    // The lower bound shows the first party, as the upper one shows the last.
    GEditCombo& de = Bornes().EditDe();
    // An empty party table gives a negative position, and the lower bound is then left as it is.
    if (IsInitialise() && de.GetTable() != nullptr)
        if (const int32_t premier = de.GetTable()->GetFirst(); premier >= 0) {
            de.SetData(premier);
            m_bornes.Refresh(ventes ? kClientDe : kFournDe);
        }
    // The target named here is the one known when the page is created; another kind chosen later
    // on the third page does not rewrite this label.
    Remplit(
        *this, kConsigne,
        ResourceText(ventes ? ids::kRegroupementClients : ids::kRegroupementFournisseurs).c_str(),
        NomPluriel(m_sheet.m_options.cible).c_str());
    return TRUE;
}

BOOL CWizRegroupementBL2::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

LRESULT CWizRegroupementBL2::OnWizardNext() {
    // Returning -1 keeps the wizard on this page. The bounds reach the sheet only once verified,
    // so InitRangeOrigine does not build its keys from refused ones.
    if (!Bornes().Verifie(*this))
        return -1;
    m_sheet.m_tiersDe = Bornes().De();
    m_sheet.m_tiersA = Bornes().A();
    return 0;
}

// ----- 4315: the documents to generate -----

CWizRegroupementBL3::CWizRegroupementBL3(CWizRegroupementBL& sheet)
    : CPageDeFeuille(sheet, IDD, ids::kRegroupementTraitementTitre,
                     ids::kRegroupementTraitementSousTitre) {}

// Tells whether the source kind allows merged lines; order kinds such as kCommandeClient do not.
// It is asked when the page opens, when the subtotals box is clicked and again at Finish.
bool CWizRegroupementBL3::FusionPermise() const {
    const int kind = m_sheet.m_options.source;
    return kind == kReception || kind == kDevis || kind == kBonLivraison || kind == kTicket;
}

BOOL CWizRegroupementBL3::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    OptionsRegroupement& options = m_sheet.m_options;
    EDate today;
    today.Today();
    options.date = CDepot::GetDateMiniInventaire(today, nullptr);
    tx::windows::CreateInPlaceOf(m_date, *this, kDate);
    // The control works on options.date itself, so the date needs no copying at Finish; the
    // default must be in place before this call.
    m_date.BindDate(&options.date);
    m_natures.SubclassDlgItem(kNature, this);
    const int derniere = m_sheet.IsVente() ? kFacture : kFactureFournisseur;
    // Offers the kinds numbered after the source, up to the invoice of the same side, so the
    // numbering of the kinds matters here. Each line carries its kind as item data, so reading a
    // choice does not depend on its place in the list. A source that is already the last kind
    // leaves the list empty.
    for (int kind = options.source + 1; kind <= derniere; ++kind)
        m_natures.SetItemData(m_natures.AddString(tx::entry::KindTitle(kind).c_str()),
                              DWORD_PTR(kind));
    if (m_natures.GetCount() > 0) {
        m_natures.SetCurSel(0);
        // The first line replaces the target given to the constructor, so the options agree with
        // what the combo shows even if the user never touches it.
        options.cible = uint8_t(m_natures.GetItemData(0));
    } else {
        // Nothing to choose: the date alone, moved up where the kind stood.
        Montre(kNature, false);
        Montre(kLibelleNature, false);
        CRect label;
        GetDlgItem(int(kLibelleDate))->GetWindowRect(&label);
        // Measured once, before the label itself is moved, so both controls rise by the same
        // amount: a label 30 pixels high gives 20.
        const int monte = label.Height() * 2 / 3;
        for (const UINT id : {kLibelleDate, kDate}) {
            CWnd* item = GetDlgItem(int(id));
            CRect r;
            item->GetWindowRect(&r);
            // GetWindowRect answers in screen coordinates, while MoveWindow expects those of the
            // parent's client area.
            ScreenToClient(&r);
            r.top -= monte;
            r.bottom -= monte;
            item->MoveWindow(r);
        }
        Chaine groupe;
        groupe.FormatRes(ids::kRegroupementDateSeule, NomPluriel(options.cible).c_str());
        SetDlgItemText(int(kGroupeNature), groupe.c_str());
    }
    Remplit(*this, kSousTotaux, tx::entry::KindTitle(options.source).c_str());
    Active(kFusion, FusionPermise());
    return TRUE;
}

BOOL CWizRegroupementBL3::OnSetActive() {
    // For a selection this is the only page, so there is no Back button.
    Boutons(m_sheet.IsSelection() ? PSWIZB_FINISH : PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizRegroupementBL3::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (id == kNature && HIWORD(wParam) == CBN_SELCHANGE) {
        // With no current line GetCurSel is negative, and the previous target stays.
        if (const int choix = m_natures.GetCurSel(); choix >= 0)
            m_sheet.m_options.cible = uint8_t(m_natures.GetItemData(choix));
        return TRUE;
    }
    // Ticking one box disables the other. Unticking the subtotals gives merging back only where
    // the source kind allows it: with kCommandeClient it stays disabled.
    if (HIWORD(wParam) == BN_CLICKED && (id == kFusion || id == kSousTotaux)) {
        // Merged lines and a subtotal per source exclude each other.
        if (id == kFusion)
            Active(kSousTotaux, !Coche(kFusion));
        else
            Active(kFusion, !Coche(kSousTotaux) && FusionPermise());
        return TRUE;
    }
    return CPageDeFeuille::OnCommand(wParam, lParam);
}

BOOL CWizRegroupementBL3::OnWizardFinish() {
    OptionsRegroupement& options = m_sheet.m_options;
    // The right tested is that of the kind to be generated, which the user may have changed on
    // this page. Returning FALSE, here and below, leaves the wizard open.
    if (!tx::entry::Host().HasRight(tx::entry::RightOfKind(options.cible))) {
        Dit(this, ids::kPasLeDroit, TaskIcon::Error);
        return FALSE;
    }
    CSociete societe;
    // The company record must be read first, since the chronology check is made on it.
    if (societe.ReadSociete(this) < 0 ||
        !societe.CheckChronologiePiece(this, options.cible, options.date, Chaine("RGP"), nullptr,
                                       false))
        return FALSE;
    // A date before the last inventory is said, and the grouping goes on.
    CDepot::CheckDateInventaire(this, nullptr, options.date, true);
    const Chaine question = ResourceText(ids::kConfirmezOperation);
    // No is the default button, and any answer other than Yes returns to the page with the options
    // below untouched.
    if (TaskMessageBox(this, question, kTaskYes | kTaskNo, &m_sheet.Titre(), TaskIcon::Information,
                       kTaskNo) != kResultYes)
        return FALSE;
    // The box alone does not decide: the source kind is tested again, so merging is not requested
    // for a kind that excludes it.
    options.fusion = Coche(kFusion) && FusionPermise();
    options.textes = Coche(kTextes);
    options.sousTotaux = Coche(kSousTotaux);
    options.nouvelleLivraison = Coche(kNouvelleLivraison);
    return CPageDeFeuille::OnWizardFinish();
}

// ----- The sheet -----

CWizRegroupementBL::CWizRegroupementBL(uint8_t source, uint8_t cible, bool selection)
    : CPropertySheet(ids::kRegroupementDe, nullptr, 0), m_page1(*this),
      m_page2(
          *this,
          tx::documents::IsVente(source)
              ? tx::windows::BornesPaire(m_clientDe, m_clientA, CWizRegroupementBL2::kClientDe,
                                         CWizRegroupementBL2::kClientA, CWizRegroupementBL2::kNomDe,
                                         CWizRegroupementBL2::kNomA, tx::windows::kClients)
              : tx::windows::BornesPaire(m_fournDe, m_fournA, CWizRegroupementBL2::kFournDe,
                                         CWizRegroupementBL2::kFournA, CWizRegroupementBL2::kNomDe,
                                         CWizRegroupementBL2::kNomA, tx::windows::kFournisseurs)),
      m_page3(*this) {
    // The source is stored only now, after the pages are built. That is why the second page's
    // bounds are chosen above from the parameter and not through the member IsVente(), which reads
    // m_options.
    m_options.source = source;
    m_options.cible = cible;
    m_proprietaire.type = int8_t(cible);
    m_proprietaire.periode = 1;
    m_titre = ResourceText(ids::kRegroupementDe) + NomPluriel(source);
    SetTitle(m_titre.c_str());
    SetWizardMode();
    // The period page is not added here, so its dates are never set; periode goes back to 0
    // accordingly. The table created here is the one RegroupeSelection walks through.
    if (selection) {
        m_selection = std::make_unique<CPieceOrigineTemp>();
        m_proprietaire.periode = 0;
        AddPage(&m_page3);
        return;
    }
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&m_page1, &m_page2, &m_page3})
        AddPage(page);
}

CWizRegroupementBL::~CWizRegroupementBL() = default;

bool CWizRegroupementBL::IsVente() const {
    return tx::documents::IsVente(m_options.source);
}

// Limits the sources to one kind and a range of parties. Each bound is one byte for the kind
// followed by the party code. Since both start with the same kind, the range cannot run into
// another one. Lengths are passed explicitly, so the keys need not be zero-terminated text.
void CWizRegroupementBL::InitRangeOrigine(CPieceOrigine& sources) const {
    const auto borne = [this](const std::string& code) {
        std::string cle(1, char(m_options.source));
        cle += KeyText(code, kLargeurCodeTiers);
        return cle;
    };
    const std::string de = borne(m_tiersDe), a = borne(m_tiersA);
    sources.SetKeyRange(2, de.data(), int(de.size()), a.data(), int(a.size()));
}

bool CWizRegroupementBL::RegroupeDossier(RegroupementPieces& run) {
    CPieceOrigine sources;
    sources.SetFilter(&m_proprietaire, 1);
    // Key 2 is made current before the range, which is expressed on that key.
    sources.SetCurKey(2);
    InitRangeOrigine(sources);
    return run.Run(sources);
}

bool CWizRegroupementBL::RegroupeSelection(RegroupementPieces& run) {
    CPieceOrigineTemp& selection = *m_selection;
    selection.SetFilter(&m_proprietaire, 1);
    // Key 2 brings each party's documents together.
    selection.SetCurKey(2);
    CPiece documents;
    std::vector<int32_t> positions;
    // Each selected entry is looked up among the real documents by its key, and one that is not
    // found is left out. The positions keep the order of key 2 and refer to `documents`, so both
    // go to the run together.
    for (int32_t pos = selection.GetFirst(); pos >= 0; pos = selection.GetNext())
        if (const int32_t document = documents.GetEqualPiece(selection.Key()); document >= 0)
            positions.push_back(document);
    return run.RunSelection(documents, positions);
}

void CWizRegroupementBL::Regrouper() {
    // The third page may have changed the target since the constructor set this type, and both
    // ways of running filter on this record.
    m_proprietaire.type = int8_t(m_options.cible);
    std::vector<int32_t> generees;
    {
        // The run holds a pointer to this window, so it is declared after it and destroyed before
        // it. The window is closed before any message is shown.
        CProgressClientIcon progress(kIconeVerrouillage);
        progress.Create(nullptr);
        RegroupementPieces run(m_options, nullptr, &progress);
        const bool ok = IsSelection() ? RegroupeSelection(run) : RegroupeDossier(run);
        progress.DestroyWindow();
        if (!ok)
            return;
        // Copied out because the run ends with this block, while the list is still needed to offer
        // the documents.
        generees = run.Generees();
    }
    // A run that succeeded without generating anything gets a message; one that failed has already
    // returned above without one.
    if (generees.empty()) {
        Dit(nullptr, ids::kRegroupementAucunePiece, TaskIcon::Warning);
        return;
    }
    tx::doclists::OfferGenerated(nullptr, generees, false, ids::kRegroupementPiecesGenerees,
                                 ids::kRegroupementVisualiser, &m_titre);
}

// ----- The kind to group -----

CChoixTypePieceRegroupement::CChoixTypePieceRegroupement(CWnd* parent, bool ventes)
    : CXTPTaskDialog(parent) {
    SetWindowTitle(tx::entry::Host().ApplicationTitle().c_str());
    SetMainInstruction(ResourceText(ids::kRaccourciRegroupement).c_str());
    SetContent(ResourceText(ids::kChoisissezTypePiece).c_str());
    SetMainIcon(TD_INFORMATION_ICON);
    SetCommonButtons(TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON);
    EnableCancellation();
    const std::vector<int> kinds = ventes ? std::vector<int>{kDevis, kCommandeClient, kBonLivraison}
                                          : std::vector<int>{kCommandeFournisseur, kReception};
    // The kind serves as the button's id, so DoModal returns the chosen kind directly.
    for (const int kind : kinds)
        AddButton(tx::entry::KindTitle(kind).c_str(), kind);
    SetDefaultButton(ventes ? kDevis : kCommandeFournisseur);
    UseSystemIcons();
    EnableCommandLinks();
}

namespace tx::doclists {

namespace {

// Five commands start the wizard for a fixed source; the two kChoix ones first ask which kind to
// group.
enum : unsigned {
    kRegroupementDevis = 6320,
    kRegroupementCommandes = 20133,
    kRegroupementLivraisons = 20132,
    kRegroupementCommandesFourn = 20135,
    kRegroupementReceptions = 20134,
    kChoixRegroupementVentes = 6167,
    kChoixRegroupementAchats = 6308
};

// The wizard over documents of `source`, then the run once it ended with Finish.
void LanceRegroupement(uint8_t source, uint8_t cible) {
    CWizRegroupementBL wizard(source, cible);
    // Any other way of closing the wizard runs nothing.
    if (wizard.DoModal() == ID_WIZFINISH)
        wizard.Regrouper();
}

// The kind chosen runs its own command, with that command's right.
void ChoisitRegroupement(bool ventes) {
    CWnd* main = AfxGetMainWnd();
    CChoixTypePieceRegroupement choix(main, ventes);
    const int kind = choix.DoModal();
    if (kind == IDCANCEL)
        return;
    // Turns the kind back into its command: for sales, kBonLivraison gives
    // kRegroupementLivraisons, which RunGroupingCommand starts as kBonLivraison towards kFacture.
    const unsigned command =
        ventes ? (kind == kCommandeClient ? kRegroupementCommandes
                  : kind == kBonLivraison ? kRegroupementLivraisons
                                          : kRegroupementDevis)
               : (kind == kReception ? kRegroupementReceptions : kRegroupementCommandesFourn);
    // SendMessage is synchronous, so this returns only once the main window has handled the
    // command.
    if (main != nullptr)
        main->SendMessage(WM_COMMAND, WPARAM(command), 0);
}

} // namespace

// True means the command belongs here, even if the user then cancels; false leaves it to the
// caller. The target passed is only a starting value, as the third page can offer later kinds.
bool RunGroupingCommand(unsigned id) {
    switch (id) {
    case kRegroupementDevis:
        LanceRegroupement(kDevis, kCommandeClient);
        return true;
    case kRegroupementCommandes:
        LanceRegroupement(kCommandeClient, kBonLivraison);
        return true;
    case kRegroupementLivraisons:
        LanceRegroupement(kBonLivraison, kFacture);
        return true;
    case kRegroupementCommandesFourn:
        LanceRegroupement(kCommandeFournisseur, kReception);
        return true;
    case kRegroupementReceptions:
        LanceRegroupement(kReception, kFactureFournisseur);
        return true;
    case kChoixRegroupementVentes:
    case kChoixRegroupementAchats:
        ChoisitRegroupement(id == kChoixRegroupementVentes);
        return true;
    default:
        return false;
    }
}

} // namespace tx::doclists
