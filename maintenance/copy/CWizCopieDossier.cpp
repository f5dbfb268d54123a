// The dossier data copy wizard's pages and flow (see CWizCopieDossier.h).
#include "maintenance/copy/CWizCopieDossier.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Societe.h"
#include "maintenance/copy/CopieDossier.h"
#include "maintenance/copy/CopieHost.h"
#include "maintenance/copy/CopieSource.h"
#include "platform/engine/ESchema.h"
#include "platform/os/EFolder.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/items/CGamme.h"

// Leads the user from a source dossier to a filled CopieOptions, the sheet's m_options, which the
// pages share. The first page compares the source with the open dossier and records where it lies.
// The seven pages over dated data, all CWizCopieSection objects told apart by their Layout, set
// family flags, kinds and periods. The master data page reads those flags to tick and lock boxes,
// so it has to come after them. The last page sets the removal flags and takes exclusive access on
// Finish. No record is copied here.
IMPLEMENT_DYNAMIC(CWizCopieDossier, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using O = CopieOptions;

enum : UINT {
    IDC_COPIE_PERIODE = 25379,
    IDC_COPIE_DU_LABEL = 25377,
    IDC_COPIE_AU_LABEL = 25375,
    IDC_COPIE_DU = 25265,
    IDC_COPIE_AU = 25267,
    IDC_COPIE_TICKETS = 27407,
    // Master data.
    IDC_CB_ARTICLES = 25730,
    IDC_CB_BANQUES = 25732,
    IDC_CB_CLIENTS = 25728,
    IDC_CB_LOCALISATIONS = 25742,
    IDC_CB_CODES_POSTAUX = 25745,
    IDC_CB_REMISES = 25740,
    IDC_CB_AFFAIRES = 25290,
    IDC_CB_TABLES_DEB = 26053,
    IDC_CB_COLLECTIONS = 27540,
    IDC_CB_UNITES = 25741,
    IDC_CB_COMMERCIAUX = 25733,
    IDC_CB_FAM_ARTICLES = 25734,
    IDC_CB_FAM_CLIENTS = 25735,
    IDC_CB_FAM_FOURN = 25743,
    IDC_CB_FILTRES = 25921,
    IDC_CB_OBJETS = 26484,
    IDC_CB_GAMMES = 27476,
    IDC_CB_FOURNISSEURS = 25538,
    IDC_CB_FRAIS_PORT = 25737,
    IDC_CB_MODES_REGL = 25731,
    IDC_CB_TAUX = 25738,
    IDC_CB_TEXTES = 25736,
    IDC_CB_PREFERENCES = 25723,
    IDC_CB_PROMOTIONS = 27288,
    IDC_CB_GRILLES = 26585,
    IDC_CB_CONTACTS = 26384,
    IDC_CB_CLASSIFICATION = 26540,
    IDC_CB_DEPOTS = 27578,
};

// The period controls that OnCopieChecked enables and disables together with the main box of a
// section page.
constexpr UINT kCopiePeriodControls[] = {IDC_COPIE_PERIODE, IDC_COPIE_DU_LABEL, IDC_COPIE_AU_LABEL,
                                         IDC_COPIE_DU, IDC_COPIE_AU};
// The tables whose layouts must match for the documents and their parties to be copied.
constexpr uint32_t kTablesCopieComparees[] = {
    tx::rec::Client::kTable,       tx::rec::Article::kTable, tx::rec::Fourn::kTable,
    tx::rec::Representant::kTable, tx::rec::Piece::kTable,   tx::rec::Ligne::kTable,
    tx::rec::LigneComp::kTable};
// What "Grilles de tarifs" ticks with it.
constexpr UINT kCasesDesGrilles[] = {IDC_CB_FAM_ARTICLES, IDC_CB_ARTICLES,      IDC_CB_REMISES,
                                     IDC_CB_UNITES,       IDC_CB_TAUX,          IDC_CB_FOURNISSEURS,
                                     IDC_CB_PROMOTIONS,   IDC_CB_LOCALISATIONS, IDC_CB_COLLECTIONS,
                                     IDC_CB_GAMMES,       IDC_CB_DEPOTS};

// Pairs a box of the last page with the option it flips, so that a new box needs only a row in the
// table below.
struct CaseSuppression {
    UINT id;
    uint8_t O::*flag;
};
// 25538 and 25733 also number boxes of the master data page. They do not mix, since each page
// handles the commands of its own controls.
constexpr CaseSuppression kCasesSuppression[] = {
    {25539, &O::SupprArticles},         {26350, &O::SupprClients},
    {25538, &O::SupprFournisseurs},     {25733, &O::SupprCommerciaux},
    {26352, &O::SupprFamillesArticles}, {26353, &O::SupprFamillesClients},
    {26354, &O::SupprFamillesFourn},
};

// The box clicked, or 0 for any other notification.
UINT ClicCopie(WPARAM wParam) {
    // The 0 given for other notifications is the id of no box, so callers can compare the result
    // with their ids without a separate test.
    return HIWORD(wParam) == BN_CLICKED ? LOWORD(wParam) : 0;
}

// Fills in the main box, IDC_COPIE_FAMILLE, that the three document pages and the two payment
// pages have in common. The actions and DEB pages have main boxes of their own and give their
// Layout directly.
CWizCopieSection::Layout DocumentsLayout(UINT templateId, UINT title, UINT subtitle,
                                         int32_t O::*family, sDate O::*from, sDate O::*to,
                                         std::vector<CWizCopieSection::Box> kinds) {
    return {templateId, title, subtitle, IDC_COPIE_FAMILLE, family, from, to, std::move(kinds)};
}

} // namespace

const std::vector<CaseCopieBase>& CasesCopieBase() {
    // The one link between the master data boxes and their options. Saving the page, opening Next,
    // recognising a click and selecting all go through this list, so a box left out of it would be
    // neither saved nor counted.
    static const std::vector<CaseCopieBase> boxes = {
        {IDC_CB_ARTICLES, &O::CopieArticles},
        {IDC_CB_BANQUES, &O::CopieBanques},
        {IDC_CB_CLIENTS, &O::CopieClients},
        {IDC_CB_LOCALISATIONS, &O::CopieLocalisations},
        {IDC_CB_CODES_POSTAUX, &O::CopieCodesPostaux},
        {IDC_CB_REMISES, &O::CopieCodesRemises},
        {IDC_CB_AFFAIRES, &O::CopieCodesAffaires},
        {IDC_CB_TABLES_DEB, &O::CopieTablesDEB},
        {IDC_CB_COLLECTIONS, &O::CopieCollections},
        {IDC_CB_UNITES, &O::CopieUnites},
        {IDC_CB_COMMERCIAUX, &O::CopieCommerciaux},
        {IDC_CB_FAM_ARTICLES, &O::CopieFamillesArticles},
        {IDC_CB_FAM_CLIENTS, &O::CopieFamillesClients},
        {IDC_CB_FAM_FOURN, &O::CopieFamillesFourn},
        {IDC_CB_FILTRES, &O::CopieFiltres},
        {IDC_CB_OBJETS, &O::CopieLibellesObjets},
        {IDC_CB_GAMMES, &O::CopieGammes},
        {IDC_CB_FOURNISSEURS, &O::CopieFournisseurs},
        {IDC_CB_FRAIS_PORT, &O::CopieFraisPort},
        {IDC_CB_MODES_REGL, &O::CopieModesRegl},
        {IDC_CB_TAUX, &O::CopieTaux},
        {IDC_CB_TEXTES, &O::CopieTextes},
        {IDC_CB_PREFERENCES, &O::CopiePreferences},
        {IDC_CB_PROMOTIONS, &O::CopiePromotions},
        {IDC_CB_GRILLES, &O::CopieGrillesTarifs},
        {IDC_CB_CONTACTS, &O::CopieContactsAutres},
        {IDC_CB_CLASSIFICATION, &O::CopieClassification},
        {IDC_CB_DEPOTS, &O::CopieDepots},
    };
    return boxes;
}

// ----- 4316: the source dossier -----

CWizCopieDossier1::CWizCopieDossier1(CWizCopieDossier& sheet)
    : CPageCopie(sheet, IDD_COPIE_SOURCE) {}

void CWizCopieDossier1::DoDataExchange(CDataExchange* pDX) {
    CPageCopie::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPIE_DOSSIERS, m_liste);
}

BOOL CWizCopieDossier1::OnInitDialog() {
    CPageCopie::OnInitDialog();
    EFolder open;
    // The key stays 0 when the open dossier's folder cannot be opened.
    const uint64_t openKey =
        open.Open(m_sheet.m_host.DossierPath()) ? open.GetQVXKey() : uint64_t(0);
    for (const Chaine& path : m_sheet.m_host.Dossiers()) {
        EFolder folder;
        // Leaves out folders that do not open, and the open dossier itself, which is recognised by
        // its key and not by its path.
        if (!folder.Open(path) || folder.GetQVXKey() == openKey)
            continue;
        Chaine name;
        // A dossier whose company name cannot be read, or is empty, is listed under its path, so
        // it can still be chosen.
        if (!folder.GetRaisonSociale(name) || name.IsEmpty())
            name = path;
        m_liste.AddString(name.c_str());
        // Added in step with the list: line n of m_liste stands for m_chemins[n]. The two must
        // keep the same order, because OnWizardNext turns the selected line into a path by its
        // index.
        m_chemins.push_back(path);
    }
    if (m_liste.GetCount() > 0)
        m_liste.SetCurSel(0);
    return TRUE;
}

BOOL CWizCopieDossier1::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

BOOL CWizCopieDossier1::OnKillActive() {
    const int line = m_liste.GetCurSel();
    // With nothing selected the sheet keeps the title it has.
    if (line >= 0) {
        const Chaine caption = tx::core::ResourceText(ids::kCopySheetCaption) +
                               tx::core::ResourceText(ids::kCopyCaptionDossier) +
                               Chaine(m_liste.GetText(line).c_str());
        m_sheet.SetTitle(caption.c_str());
    }
    return TRUE;
}

// Returns 0 to go on to the next page and -1 to stay on this one. Next is enabled even when the
// list is empty, so the absence of a selection is caught here.
LRESULT CWizCopieDossier1::OnWizardNext() {
    const int line = m_liste.GetCurSel();
    if (line < 0 || size_t(line) >= m_chemins.size())
        return -1;
    EFolder folder;
    const bool opened = folder.Open(m_chemins[size_t(line)]);
    // Both values are reset on each attempt: a folder that does not open leaves them empty instead
    // of keeping those of the dossier tried before.
    m_dossier = opened ? folder.GetDataPath(-1) : Chaine();
    m_serveur = opened ? folder.GetDatabaseServer() : Chaine();
    m_sheet.UpdateCheminSource(m_dossier, m_serveur);
    // Refus returns the main text of the message and may put a second, explanatory text in
    // content; 0 there means that the message has no detail.
    uint32_t content = 0;
    const uint32_t refusal = Refus(content);
    if (refusal == 0)
        return 0;
    const Chaine text = tx::core::ResourceText(refusal);
    const Chaine detail = content != 0 ? tx::core::ResourceText(content) : Chaine();
    ::TaskMessageBox(nullptr, text, kTaskOk, content != 0 ? &detail : nullptr, TaskIcon::Error, 0);
    return -1;
}

// Returns 0 to accept the source, or the text of the first ground for refusal. The tests go from
// the dictionary's version to the table layouts, then to reading the company record, the currency
// and the ranges. Where one side of a comparison is not available the comparison is skipped, not
// counted as a refusal.
uint32_t CWizCopieDossier1::Refus(uint32_t& content) const {
    const ESchema* schema = ESchema::Current();
    DDicoHandler* open = schema != nullptr ? schema->GetDicoHandler() : nullptr;
    if (open == nullptr || open->GetDico().GetTable(tx::rec::Societe::kTable) == nullptr)
        return 0;
    CopieSource source;
    // A source whose dictionary does not load passes: the copy then stops before it starts.
    if (source.Load(m_dossier, m_serveur)) {
        if (source.Dico()->GetVersion() != open->GetVersion())
            return ids::kCopyOtherDictionaryVersion;
        for (const uint32_t number : kTablesCopieComparees) {
            const DRubricTable* target = open->GetDico().GetTable(number);
            // A table that only one of the two dictionaries has is passed over; only a table
            // present in both with layouts that cannot be copied refuses the source.
            const DRubricTable* from = target ? source.GetRubriqueSource(*target) : nullptr;
            if (target != nullptr && from != nullptr && !CanCopyBufferFrom(*target, *from))
                return ids::kCopyOtherCustomFields;
        }
    }
    // Declared after source, so it is destroyed first, before the source it was opened from.
    const std::unique_ptr<EDataTable> company =
        source.IsLoaded() ? source.Open(tx::rec::Societe::kTable) : nullptr;
    // A dossier on a server that cannot be read would give nothing to copy.
    if (!m_serveur.IsEmpty() && source.IsLoaded() &&
        (company == nullptr || company->GetFirst() < 0)) {
        content = ids::kCopySourceServerUnreachable;
        return ids::kOperationImpossible;
    }
    CSociete current;
    // Without both company records there is nothing to compare, so currency and ranges do not hold
    // the source back.
    if (company == nullptr || company->GetFirst() < 0 || current.ReadSociete() < 0)
        return 0;
    // Reads the record that GetFirst has just placed in the table's buffer, so company must stay
    // open while theirs is in use.
    const tx::rec::Societe theirs(company->GetBuffer());
    const tx::rec::Societe ours = current.Rec();
    // The detail is set ahead of its test, so that the return below carries it; the same is done
    // for the ranges.
    content = ids::kCopyOtherCurrency;
    if (theirs.CodeDevise() != ours.CodeDevise())
        return ids::kOperationImpossible;
    content = ids::kCopyOtherRanges;
    const int levels = theirs.NbNiveauxGammes();
    // A source with no range levels is accepted whatever the open dossier uses.
    if (levels != 0) {
        // Compares the lengths of at most three levels, then the number of levels. If the source
        // has two levels of lengths 3 and 2 and the open dossier has three beginning with 3 and 2,
        // the loop finds no difference and the count refuses the source.
        for (int i = 0; i < levels && i < 3; ++i)
            if (theirs.LongueurGamme(i) != ours.LongueurGamme(i))
                return ids::kOperationImpossible;
        if (levels != ours.NbNiveauxGammes())
            return ids::kOperationImpossible;
    }
    // Clears the range text set before the tests, since an accepted source has no detail to show.
    content = 0;
    return 0;
}

// ----- 4318 to 4449: a family of dated data -----

CWizCopieSection::CWizCopieSection(CWizCopieDossier& sheet, Layout layout)
    : CPageCopie(sheet, layout.templateId, layout.title, layout.subtitle),
      m_layout(std::move(layout)) {}

BOOL CWizCopieSection::OnInitDialog() {
    CPageCopie::OnInitDialog();
    O& o = m_sheet.m_options;
    // The Layout holds pointers to members of CopieOptions, so the same code gives each page its
    // own pair of dates.
    m_period.Cree(*this, o.*m_layout.from, o.*m_layout.to, nullptr);
    Active(IDC_COPIE_DU, false);
    Active(IDC_COPIE_AU, false);
    Montre(IDC_COPIE_TICKETS, false);
    return TRUE;
}

BOOL CWizCopieSection::OnSetActive() {
    // The DEB page does not go through OnCopieChecked when shown: Next is open at once, and its
    // option and period controls change only when its main box is clicked.
    if (m_layout.templateId == IDD_COPIE_DEB)
        Boutons(PSWIZB_BACK | PSWIZB_NEXT);
    else
        OnCopieChecked();
    return TRUE;
}

// Stores the period whenever the page is left, whether or not its main box is ticked; the family
// flag alone tells whether the family was chosen.
BOOL CWizCopieSection::OnKillActive() {
    O& o = m_sheet.m_options;
    o.*m_layout.from = m_period.Du();
    o.*m_layout.to = m_period.Au();
    return TRUE;
}

BOOL CWizCopieSection::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = ClicCopie(wParam);
    if (id == m_layout.mainBox) {
        OnCopieChecked();
        return TRUE;
    }
    for (const Box& box : m_layout.kinds)
        if (box.id == id) {
            // Kind flags are written on a click only, so a box that was not touched leaves its
            // option at the value it had.
            m_sheet.m_options.*box.flag = Coche(id) ? 1 : 0;
            OnCopieChecked();
            return TRUE;
        }
    return CPageCopie::OnCommand(wParam, lParam);
}

// Brings the page in line with its main box: family flag, period controls, kind boxes and buttons.
// Unticking the main box disables the kinds but clears neither their ticks nor their flags, so the
// choice is found again if the box is ticked once more.
void CWizCopieSection::OnCopieChecked() {
    O& o = m_sheet.m_options;
    const bool on = Coche(m_layout.mainBox);
    o.*m_layout.family = on ? 1 : 0;
    for (const UINT id : kCopiePeriodControls)
        Active(id, on);
    bool kind = false;
    for (const Box& box : m_layout.kinds) {
        Active(box.id, on);
        kind = kind || Coche(box.id);
    }
    // Next is closed only when the family is chosen and none of its kinds is. With sales ticked
    // and its four kinds empty, on is true and kind false, which leaves Back alone. Unticking
    // sales opens Next again, and a page without kinds, such as customer payments, never closes
    // it.
    const bool next = m_layout.kinds.empty() || !on || kind;
    Boutons(next ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

// ----- 4317: the master data -----

CWizCopieDossier2::CWizCopieDossier2(CWizCopieDossier& sheet)
    : CPageCopie(sheet, IDD_COPIE_BASE, ids::kCopyHeaderMasters, ids::kCopySubtitleMasters) {}

BOOL CWizCopieDossier2::OnInitDialog() {
    CPageCopie::OnInitDialog();
    SetDlgItemText(IDC_COPIE_TOUT, tx::core::ResourceText(ids::kCopySelectAll).c_str());
    SetDlgItemDataText(IDC_CB_COLLECTIONS, CopieDossier::TitreCollections().c_str());
    Chaine gammes;
    for (int level = 1; level <= 3; ++level) {
        // Puts the separator before levels 2 and 3 only, so the three names read as "a, b, c".
        if (level > 1)
            gammes += ", ";
        gammes += GetLibelleGamme(level);
    }
    SetDlgItemDataText(IDC_CB_GAMMES, gammes.c_str());
    return TRUE;
}

// Forcing ticks the boxes and locks them. Releasing only unlocks them: a box ticked by an earlier
// choice stays ticked, and the user may then clear it. When several calls name the same box, the
// last one decides whether it is locked.
void CWizCopieDossier2::Force(std::initializer_list<UINT> cases, bool forced) {
    for (const UINT id : cases) {
        if (forced)
            Coche(id, true);
        Active(id, !forced);
    }
}

// Runs each time the page is shown, so choices changed on the earlier pages after going back are
// taken into account.
BOOL CWizCopieDossier2::OnSetActive() {
    const O& o = m_sheet.m_options;
    const bool ventes = o.CopiePiecesVentes, achats = o.CopiePiecesAchats;
    const bool pieces = o.PiecesChoisies();
    const bool reglements = o.CopieReglClients || o.CopieReglFourn;
    const bool clientsForces = ventes || o.CopieReglClients;
    Force({IDC_CB_FAM_CLIENTS, IDC_CB_CLIENTS}, clientsForces);
    // This option is written by OnKillActive of this same page, so it reflects the customers box
    // as it was when the page was last left.
    Force({IDC_CB_CLASSIFICATION}, o.CopieClients != 0);
    // Skipped when sales or customer payments already hold these boxes; otherwise a wizard without
    // actions would unlock them again here.
    if (!clientsForces)
        Force({IDC_CB_CLIENTS, IDC_CB_FAM_CLIENTS}, o.CopieActions != 0);
    Force({IDC_CB_AFFAIRES, IDC_CB_OBJETS}, o.CopieActions != 0);
    Force({IDC_CB_TABLES_DEB}, o.CopieDEB != 0);
    const bool fournForces = achats || o.CopieReglFourn;
    Force({IDC_CB_FAM_FOURN, IDC_CB_FOURNISSEURS}, fournForces);
    Force({IDC_CB_FAM_ARTICLES, IDC_CB_ARTICLES, IDC_CB_REMISES, IDC_CB_UNITES, IDC_CB_TAUX,
           IDC_CB_PROMOTIONS, IDC_CB_LOCALISATIONS},
          pieces);
    // The suppliers box is set a second time because documents need it too. If PiecesChoisies()
    // holds without purchases or supplier payments, the call above has unlocked it and this one
    // ticks and locks it.
    Force({IDC_CB_FOURNISSEURS}, pieces || fournForces);
    Force({IDC_CB_MODES_REGL}, ventes || achats || reglements);
    Force({IDC_CB_COLLECTIONS, IDC_CB_DEPOTS, IDC_CB_GAMMES}, pieces);
    Force({IDC_CB_BANQUES}, ventes || achats || reglements);
    Force({IDC_CB_COMMERCIAUX, IDC_CB_FRAIS_PORT}, pieces || reglements);
    Boutons(PSWIZB_BACK);
    // Comes after the forcing, since the boxes just ticked are enough to open Next.
    UpdateButtons();
    return TRUE;
}

// Copies the state of all the boxes at once, locked ones included, so what was forced reaches the
// options like what was clicked. Until then clicks on this page change only the controls.
BOOL CWizCopieDossier2::OnKillActive() {
    for (const CaseCopieBase& box : CasesCopieBase())
        m_sheet.m_options.*box.flag = Coche(box.id) ? 1 : 0;
    return TRUE;
}

BOOL CWizCopieDossier2::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = ClicCopie(wParam);
    switch (id) {
    case IDC_COPIE_TOUT:
        // OnSelectAll refreshes the buttons itself, so the click ends here. The three cases below
        // break out instead, to reach the loop that updates Next once the dependent boxes have
        // been set.
        OnSelectAll();
        return TRUE;
    case IDC_CB_ARTICLES:
        OnArticles();
        break;
    case IDC_CB_CLIENTS:
        OnClients();
        break;
    case IDC_CB_GRILLES:
        OnGrillesTarifs();
        break;
    default:
        break;
    }
    for (const CaseCopieBase& box : CasesCopieBase())
        if (box.id == id) {
            UpdateButtons();
            return TRUE;
        }
    return CPageCopie::OnCommand(wParam, lParam);
}

void CWizCopieDossier2::UpdateButtons() {
    bool any = false;
    for (const CaseCopieBase& box : CasesCopieBase())
        any = any || Coche(box.id);
    Boutons(any ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

void CWizCopieDossier2::OnArticles() {
    // Ticking the articles ticks and locks the depots. A locked articles box sends no click, so
    // this cannot release depots that OnSetActive has forced.
    Force({IDC_CB_DEPOTS}, Coche(IDC_CB_ARTICLES));
}

void CWizCopieDossier2::OnClients() {
    Force({IDC_CB_CLASSIFICATION}, Coche(IDC_CB_CLIENTS));
}

void CWizCopieDossier2::OnGrillesTarifs() {
    const bool on = Coche(IDC_CB_GRILLES);
    // Ticking the price grids ticks what goes with them; unticking them leaves those ticks in
    // place.
    if (on)
        for (const UINT id : kCasesDesGrilles)
            Coche(id, true);
    // When documents are chosen, OnSetActive has already ticked and locked all of these boxes, and
    // unticking the grids must not unlock them. Otherwise they are locked while the grids box is
    // ticked and freed when it is cleared.
    if (!m_sheet.m_options.PiecesChoisies())
        for (const UINT id : kCasesDesGrilles)
            Active(id, !on);
}

void CWizCopieDossier2::OnSelectAll() {
    m_toutSelectionne = !m_toutSelectionne;
    SetDlgItemText(IDC_COPIE_TOUT, tx::core::ResourceText(m_toutSelectionne ? ids::kCopyDeselectAll
                                                                            : ids::kCopySelectAll)
                                       .c_str());
    // A locked box keeps its tick whichever way the button goes, because some other choice
    // requires it.
    const auto enabled = [this](UINT id) {
        CWnd* box = GetDlgItem(int(id));
        return box != nullptr && box->IsWindowEnabled();
    };
    // The grids go first because they change which boxes are locked. When deselecting,
    // OnGrillesTarifs frees its dependent boxes and the loop below can then clear them; in the
    // reverse order they would still be locked and keep their ticks. When selecting, it has ticked
    // them itself before locking them.
    if (enabled(IDC_CB_GRILLES)) {
        Coche(IDC_CB_GRILLES, m_toutSelectionne);
        OnGrillesTarifs();
    }
    for (const CaseCopieBase& box : CasesCopieBase())
        if (box.id != IDC_CB_GRILLES && enabled(box.id))
            Coche(box.id, m_toutSelectionne);
    UpdateButtons();
}

// ----- 4515: the unused records to remove, and Finish -----

CWizCopieDossier9::CWizCopieDossier9(CWizCopieDossier& sheet)
    : CPageCopie(sheet, IDD_COPIE_SUPPRESSION) {
    WithoutHelp();
}

BOOL CWizCopieDossier9::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizCopieDossier9::OnCommand(WPARAM wParam, LPARAM lParam) {
    for (const CaseSuppression& box : kCasesSuppression)
        if (box.id == ClicCopie(wParam)) {
            uint8_t& flag = m_sheet.m_options.*box.flag;
            // Flips the option instead of reading the box, so box and option must start in the
            // same state to stay in agreement.
            flag = flag ? 0 : 1;
            return TRUE;
        }
    return CPageCopie::OnCommand(wParam, lParam);
}

BOOL CWizCopieDossier9::OnWizardFinish() {
    // Asks for confirmation before exclusive access, so a user who declines has locked nobody out.
    // Either failure returns FALSE, which keeps the wizard open with its choices; on TRUE the
    // exclusive access is still held.
    if (!Confirme())
        return FALSE;
    if (!m_sheet.m_host.SetExclusive(true)) {
        ::TaskMessageBox(nullptr, tx::core::ResourceText(ids::kCopySomeoneWorking), kTaskOk,
                         nullptr, TaskIcon::Error, 0);
        return FALSE;
    }
    return TRUE;
}

// ----- the sheet -----

CWizCopieDossier::CWizCopieDossier(CopieHost& host)
    : CPropertySheet(ids::kCopySheetCaption), m_host(host), m_source(*this),
      m_ventes(*this,
               DocumentsLayout(IDD_COPIE_VENTES, ids::kCopyHeaderSales, ids::kCopySubtitleSales,
                               &O::CopiePiecesVentes, &O::DebutVentes, &O::FinVentes,
                               {{25747, &O::CopieDevis},
                                {25722, &O::CopieCommandesClient},
                                {25744, &O::CopieBL},
                                {25746, &O::CopieFacturesClient}})),
      m_achats(*this, DocumentsLayout(IDD_COPIE_ACHATS, ids::kCopyHeaderPurchases,
                                      ids::kCopySubtitlePurchases, &O::CopiePiecesAchats,
                                      &O::DebutAchats, &O::FinAchats,
                                      {{25750, &O::CopieCommandesFourn},
                                       {25721, &O::CopieReceptions},
                                       {25748, &O::CopieFacturesFourn}})),
      m_stock(*this,
              DocumentsLayout(IDD_COPIE_STOCK, ids::kCopyHeaderStock, ids::kCopySubtitleStock,
                              &O::CopiePiecesStock, &O::DebutStock, &O::FinStock,
                              {{25751, &O::CopieEntrees},
                               {25724, &O::CopieSorties},
                               {25544, &O::CopieOF},
                               {25829, &O::CopieInventaires},
                               {25443, &O::CopieTransferts}})),
      m_reglClients(*this, DocumentsLayout(IDD_COPIE_REGL_CLIENTS, ids::kCopyHeaderCustomerPayments,
                                           ids::kCopySubtitleCustomerPayments, &O::CopieReglClients,
                                           &O::DebutReglClients, &O::FinReglClients, {})),
      m_reglFourn(*this, DocumentsLayout(IDD_COPIE_REGL_FOURN, ids::kCopyHeaderSupplierPayments,
                                         ids::kCopySubtitleSupplierPayments, &O::CopieReglFourn,
                                         &O::DebutReglFourn, &O::FinReglFourn, {})),
      m_actions(*this, {IDD_COPIE_ACTIONS,
                        ids::kCopyHeaderActions,
                        ids::kCopySubtitleActions,
                        IDC_COPIE_ACTIONS,
                        &O::CopieActions,
                        &O::DebutActions,
                        &O::FinActions,
                        {}}),
      m_deb(*this, {IDD_COPIE_DEB,
                    ids::kCopyHeaderDeclarations,
                    ids::kCopySubtitleDeclarations,
                    IDC_COPIE_DEB,
                    &O::CopieDEB,
                    &O::DebutDEB,
                    &O::FinDEB,
                    {}}),
      m_base(*this), m_suppression(*this) {
    SetWizardMode();
    SetWatermark(IDB_COPIE_FILIGRANE);
    SetHeaderBitmap(IDB_COPIE_BANDEAU);
    // The order of this list is the order of the pages. The master data page must follow the seven
    // pages whose flags it reads, and the page that offers Finish closes the list.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_source, &m_ventes, &m_achats, &m_stock, &m_reglClients, &m_reglFourn, &m_actions,
             &m_deb, &m_base, &m_suppression})
        AddPage(page);
}

// Replaces folder and server together, so choosing another dossier cannot leave the server of the
// previous one beside the new folder. This happens before the source is checked, so a refused
// source stays recorded until the next attempt.
void CWizCopieDossier::UpdateCheminSource(const Chaine& folder, const Chaine& server) {
    m_options.CheminSource = folder;
    m_options.ServeurSource = server;
}
