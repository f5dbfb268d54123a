/*
 * Shows one customer's actions in an editable grid, with tabs and controls that narrow and sort
 * them. The state shared by it all is m_filtre: handlers change a field of it, then call Refresh,
 * which applies it to m_actions and rereads the grid. OnInitialUpdate must lock the customer and
 * read the settings before it builds the controls, as these start from m_filtre. Commands on the
 * current line reread its action into a table object of their own through LitActionCourante.
 * OnDestroy releases the lock and stores the settings for the next opening.
 */
#include "crm/HistoriqueActions.h"

#include "cards/generic/ProgramCards.h"
#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/ActionMail.h"
#include "crm/AffairePiece.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/mails/ImportMailsDlg.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "lists/browse/BrowseFilters.h"
#include "lists/grid/GFilterListDlg.h"
#include "lists/program/ListTables.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/parties/CAffaire.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyLock.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <utility>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// A stored setting, 0 when it is not one of the accepted values.
int32_t ReglageAccepte(const ERegKey& cle, uint32_t nom, std::initializer_list<int32_t> valeurs) {
    // A missing value reads as 0, and one outside the list becomes 0 too: a stored priority of 7
    // opens the window with no priority filter.
    const int32_t valeur = ERegValue(cle, ResourceText(nom)).Get(int32_t(0));
    return std::find(valeurs.begin(), valeurs.end(), valeur) != valeurs.end() ? valeur : 0;
}

// The right of opening a sales document.
constexpr int kDroitConsulterPiece = 169;
// The right of editing the saved filters.
constexpr int kDroitFiltres = 168;
constexpr int16_t kTypeAppel = 1, kTypeTacheRendezVous = 2, kTypeCourrier = 6;
constexpr uint8_t kAgendaClient = 0; // the party kind of customers' events
constexpr UINT kCommandeAgenda = 6437;

// A prefix or a number alone is enough to count as a reference; the document's kind is not looked
// at.
bool ActionAvecPiece(const tx::rec::HistAction& action) {
    return !action.Prefixe().empty() || action.Numero() != 0;
}

// Serves for other text fields too, such as the customer's name and the path of an attached file.
Chaine TexteCodeClient(std::string_view champ) {
    return Chaine(champ.data(), int(champ.size()), true);
}

} // namespace

// The map sends several commands to one handler: both e-mail commands reach OnEnvoyerEmail, and
// the filter menu item and button reach OnNouveauFiltre. Changes in the in-place controls arrive
// as kMsgFieldModified and are sorted by control id in OnModificationControle.
IMPLEMENT_DYNCREATE(CHistoriqueActions, CFichiersView)

BEGIN_MESSAGE_MAP(CHistoriqueActions, CFichiersView)
ON_WM_DESTROY()
ON_COMMAND(CHistoriqueActions::kInserer, OnInserer)
ON_COMMAND(CHistoriqueActions::kSupprimer, OnSupprimer)
ON_CBN_SELCHANGE(CHistoriqueActions::kTri, OnTri)
ON_CBN_SELCHANGE(CHistoriqueActions::kPriorite, OnPriorite)
ON_BN_CLICKED(CHistoriqueActions::kCroissant, OnCroissant)
ON_BN_CLICKED(CHistoriqueActions::kEmailEntrant, OnEtatsCoches)
ON_BN_CLICKED(CHistoriqueActions::kExecutees, OnEtatsCoches)
ON_EN_CHANGE(CHistoriqueActions::kAffaire, OnAffaire)
ON_BN_CLICKED(CHistoriqueActions::kFicheAffaire, OnFicheAffaire)
ON_CBN_SELCHANGE(CHistoriqueActions::kFiltres, OnChoixFiltre)
ON_COMMAND(CHistoriqueActions::kNouveauFiltre, OnNouveauFiltre)
ON_BN_CLICKED(CHistoriqueActions::kBoutonFiltre, OnNouveauFiltre)
ON_COMMAND(CHistoriqueActions::kOuvrirPieceJointe, OnOuvrirPieceJointe)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kOuvrirPieceJointe, OnUpdateOuvrirPieceJointe)
ON_COMMAND(CHistoriqueActions::kEnvoyerEmail, OnEnvoyerEmail)
ON_COMMAND(CHistoriqueActions::kEnvoyerEmailSortant, OnEnvoyerEmail)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kEnvoyerEmail, OnUpdateEnvoyerEmail)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kEnvoyerEmailSortant, OnUpdateEnvoyerEmailSortant)
ON_COMMAND(CHistoriqueActions::kLettre, OnLettre)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kLettre, OnUpdateLettre)
ON_COMMAND(CHistoriqueActions::kConsulterPiece, OnConsulterPiece)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kConsulterPiece, OnUpdateConsulterPiece)
ON_COMMAND(CHistoriqueActions::kProgrammerTache, OnProgrammerTache)
ON_COMMAND(CHistoriqueActions::kProgrammerAppel, OnProgrammerAppel)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kProgrammerTache, OnUpdateProgrammerTache)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kProgrammerAppel, OnUpdateProgrammerAppel)
ON_COMMAND(CHistoriqueActions::kAgenda, OnAgenda)
ON_COMMAND(CHistoriqueActions::kImporterEmail, OnImporterEmail)
ON_COMMAND(CHistoriqueActions::kProprietes, OnProprietes)
ON_COMMAND(CHistoriqueActions::kImprimer, OnFilePrint)
ON_UPDATE_COMMAND_UI(ID_CARD_PRINT, OnUpdateImprimer)
ON_UPDATE_COMMAND_UI(ID_CARD_PREVIEW, OnUpdateImprimer)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kImprimer, OnUpdateImprimer)
ON_UPDATE_COMMAND_UI(CHistoriqueActions::kImporterEmail, OnUpdateImporterEmail)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModificationControle)
// Actions are written by their lines, never by the card's commands.
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE_AND_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_RESTORE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DUPLICATE, OnUpdateDisabled)
END_MESSAGE_MAP()

CHistoriqueActions::CHistoriqueActions() : CFichiersView(kTemplate) {
    m_baseTitle = ResourceText(ids::kRelationClient);
}

CHistoriqueActions::~CHistoriqueActions() = default;

// The steps depend on each other. The customer's code is needed for the lock, the lock decides
// whether to go on, and the settings must be in m_filtre before the controls and columns are built
// from it. Refresh comes last because it needs the grid attached to its table and its columns in
// place.
void CHistoriqueActions::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    // The window stays on its customer whatever the list's current row becomes.
    SetSynchronised(false);
    unsigned char* record = GetRecordBuffer();
    if (record == nullptr)
        return;
    const tx::rec::Client client(record);
    m_filtre.client = TexteCodeClient(client.sCliCode());
    // This switch of the customer decides whether lines can be added, changed or deleted in the
    // window.
    m_relationActive = client.HistoriserPieces() != 0;
    if (!m_filtre.client.IsEmpty())
        m_titreClient = m_filtre.client + " - " + TexteCodeClient(client.sCliRaisonSoc());
    if (!VerrouilleClient()) {
        // Tells OnDestroy that the settings and the grid were never set up, so it must not store
        // them.
        m_refusee = true;
        if (CFrameWnd* cadre = GetParentFrame())
            cadre->PostMessage(WM_CLOSE);
        return;
    }
    // OnDestroy writes to this same key, so it has to be set before the first read.
    m_cle.SetKey(kRegAppUser, ResourceText(ids::kRelationClient));
    LitReglages();
    m_grille.CreateInPlace(this, kGrille);
    // Each action read names its user and adds its own duration to those offered.
    m_actions.SetFenetre(this);
    m_actions.SetComboDurees(&m_msg.Durees());
    m_grille.AttachData(&m_actions);
    m_grille.AttachMsg(&m_msg);
    m_grille.SetKeyLength(tx::rec::HistAction::kCodeClientWidth);
    m_grille.SetDefaultRowHeight(CCHistoriqueActionsMsg::kHauteurLigne);
    // The heading resized gives new lines their height, as the empty row resized does.
    m_grille.EnableHeadingResize();
    InitControles();
    InitChoixListes();
    BuildColumns();
    UpdateTitle();
    Refresh();
}

// The locked customer stays in m_client for the life of the window, and OnDestroy unlocks it. A
// null result means that the lock was not obtained. Programme also takes the customer's record
// from here.
bool CHistoriqueActions::VerrouilleClient() {
    m_client =
        LockPartyOrSay(tx::parties::kClient, std::string_view(m_filtre.client.c_str()), this);
    return m_client != nullptr;
}

// The sort direction, the deal and the period are not stored, so a new window starts ascending,
// with no deal and over all dates.
void CHistoriqueActions::LitReglages() {
    const int32_t onglet = ReglageAccepte(m_cle, ids::kFiltreCle, {0, 1, 2, 3, 4, 5, 6, 7});
    m_filtre.type = uint16_t(onglet);
    m_filtre.priorite = uint16_t(ReglageAccepte(m_cle, ids::kPrioriteCle, {0, 1, 2, 3}));
    // The values 0, 1 and 2 serve as filter values and as check states of a three-state button, so
    // they pass between the two unchanged.
    m_filtre.executee = uint8_t(ReglageAccepte(m_cle, ids::kActionExecuteeCle, {0, 1, 2}));
    m_filtre.sensEmail = uint8_t(ReglageAccepte(m_cle, ids::kEmailSortantCle, {0, 1, 2}));
    m_filtre.tri = uint8_t(ReglageAccepte(
        m_cle, ids::kTriCle,
        {sFiltreActions::kTriDate, sFiltreActions::kTriAffaire, sFiltreActions::kTriType}));
}

// Controls that fail to attach are skipped one by one, which is why other methods test their
// handle before using them.
void CHistoriqueActions::InitControles() {
    tx::windows::CreateInPlaceOf(m_onglets, *this, kOnglets);
    m_onglets.InsertItem(0, ResourceText(ids::kTousLesDepots).c_str());
    for (uint16_t type = 1; type <= 10; ++type) {
        // Kind 5 has no tab of its own because the e-mail tab covers it. From there on index and
        // kind differ: kind 6 sits at tab 5 and kind 10 at tab 9. TabOfType and TypeOfTab make the
        // conversion, and have to follow this loop if it changes.
        if (type == 5)
            continue;
        Chaine libelle;
        if (type == sFiltreActions::kOngletEmail)
            libelle = ResourceText(ids::kModeContactEmail);
        else
            m_types.GetLabel(type, libelle);
        m_onglets.InsertItem(m_onglets.GetItemCount(), libelle.c_str());
    }
    m_onglets.SetCurSel(TabOfType(m_filtre.type));
    if (m_tri.SubclassDlgItem(kTri, this)) {
        const std::pair<uint32_t, uint8_t> tris[] = {
            {ids::kTriActionsDate, sFiltreActions::kTriDate},
            {ids::kTriActionsAffaire, sFiltreActions::kTriAffaire},
            {ids::kTriActionsType, sFiltreActions::kTriType}};
        for (const auto& [texte, cle] : tris) {
            const int index = m_tri.AddString(ResourceText(texte).c_str());
            // The table key travels as item data, so the handlers don't depend on the order of the
            // items.
            m_tri.SetItemData(index, cle);
            if (cle == m_filtre.tri)
                m_tri.SetCurSel(index);
        }
    }
    if (m_priorite.SubclassDlgItem(kPriorite, this)) {
        m_priorites.FillCombo(m_priorite);
        // The stored priority is looked up by item data, not by index, since the list runs 0, 3,
        // 2, 1: priority 3 is the second item. This replaces the first item that FillCombo
        // selected.
        for (int index = 0; index < m_priorite.GetCount(); ++index)
            if (uint16_t(m_priorite.GetItemData(index)) == m_filtre.priorite)
                m_priorite.SetCurSel(index);
    }
    InitPeriode();
    InitFiltres();
    if (CWnd* fiche = GetDlgItem(kFicheAffaire))
        fiche->GetWidget()->setToolTip(tx::ui::LoadText(ids::kFicheAffaire));
    m_croissant.SubclassDlgItem(kCroissant, this);
    if (m_executees.SubclassDlgItem(kExecutees, this))
        m_executees.SetCheck(m_filtre.executee);
    if (m_emailEntrant.SubclassDlgItem(kEmailEntrant, this))
        m_emailEntrant.SetCheck(m_filtre.sensEmail);
    // Without the customer's relations switch the history is only read.
    for (UINT id : {kAffaire, kTri, kPriorite})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_relationActive);
}

// Sets up three pick lists. Two are created without a visible style, for the contact and deal
// cells of the grid, and ChoisitDansListe opens them on demand. The third is the deal filter above
// the list, with a table object of its own, so that searching in it doesn't move the one used by
// the cells.
void CHistoriqueActions::InitChoixListes() {
    constexpr uint8_t kContactsDeClient = 0;
    constexpr int kCleContactNom = 6, kCleCodeAffaire = 0;
    if (m_contactChoix.Create(nullptr, "", WS_CHILD, CRect{}, this, kContactChoisi)) {
        // The bound size is one less than the buffer, leaving room for the final zero.
        m_contactChoix.Bind(kTypeZString, m_contactNom, int(sizeof m_contactNom) - 1);
        // The customer's code limits the list to the contacts of this customer.
        m_contactChoix.SetOwner(kContactsDeClient, m_filtre.client.c_str());
        m_contactChoix.AttachTable(&m_contacts, kCleContactNom, kCleContactNom);
    }
    if (m_affaireChoix.Create(nullptr, "", WS_CHILD, CRect{}, this, kAffaireChoisie)) {
        m_affaireChoix.Bind(kTypeZString, m_affaireCode, int(sizeof m_affaireCode) - 1);
        m_affaireChoix.AttachTable(&m_affaires, kCleCodeAffaire, -1);
    }
    tx::windows::CreateInPlaceOf(m_affaireFiltre, *this, kAffaire);
    m_affaireFiltre.Bind(kTypeZString, m_affaireFiltreCode, int(sizeof m_affaireFiltreCode) - 1);
    m_affaireFiltre.AttachTable(&m_affairesFiltre, kCleCodeAffaire, -1);
}

// Opens the pick list that belongs to a cell, starting from the cell's text. Columns other than
// the contact and the deal have none, and the call then does nothing. The choice comes back
// through OnModificationControle, which writes it into the cell.
void CHistoriqueActions::ChoisitDansListe(uint32_t column, const Chaine& text) {
    GEditCombo* choix = column == CCHistoriqueActionsMsg::kVarContactNom ? &m_contactChoix
                        : column == CCHistoriqueActionsMsg::kVarAffaire  ? &m_affaireChoix
                                                                         : nullptr;
    if (choix == nullptr || !choix->IsWindow())
        return;
    // Set before the list opens, so that the view's next activation leaves the grid, and the line
    // being entered, as they are.
    m_sansRechargement = true;
    choix->SetWindowText(text.c_str());
    choix->OpenListe(-1);
}

// Coming back to the window rereads the grid, because actions may have changed meanwhile. The
// exception set by ChoisitDansListe holds for one activation and is then cleared.
void CHistoriqueActions::OnActivateView(BOOL bActivate, CView* pActivateView,
                                        CView* pDeactiveView) {
    CFichiersView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate || pActivateView != this || !m_grille.IsWindow())
        return;
    if (!m_sansRechargement)
        m_grille.Reset();
    m_sansRechargement = false;
}

// The dates are bound and linked to the period combo before Init. The two flags also have to be
// set before it, so that starting up neither announces a change nor involves saved settings.
void CHistoriqueActions::InitPeriode() {
    tx::windows::CreateInPlaceOf(m_periode, *this, kPeriode);
    tx::windows::CreateInPlaceOf(m_du, *this, kDu);
    tx::windows::CreateInPlaceOf(m_au, *this, kAu);
    m_du.BindDate(&m_debut);
    m_au.BindDate(&m_fin);
    m_du.SetComboPeriode(&m_periode);
    m_au.SetComboPeriode(&m_periode);
    m_periode.m_notifyAtInit = false;
    m_periode.m_saveSettings = false;
    m_periode.Init(&m_du, &m_au, &m_debut, &m_fin, nullptr, false, sDate{}, 0);
    // The whole history at opening: a period only narrows it once chosen.
    m_periode.AddToutes();
    m_periode.SelectToutes();
    m_periode.ApplyPeriod();
}

// The combo of saved filters is hidden when their storage is not open or the actions have no field
// table, since it would have nothing to offer.
void CHistoriqueActions::InitFiltres() {
    if (!m_filtres.SubclassDlgItem(kFiltres, this))
        return;
    const DRubricTable* rubrique = m_actions.GetRubric();
    if (!m_stockageFiltres.IsOpen() || rubrique == nullptr) {
        m_filtres.ShowWindow(SW_HIDE);
        return;
    }
    FillSavedFilterCombo(m_stockageFiltres, CFilterTableStorage::TableName(*rubrique), m_filtres);
}

void CHistoriqueActions::OnChoixFiltre() {
    // The saved filter's condition is set on the table itself and works alongside m_filtre, which
    // stays unchanged.
    m_actions.SetCondition(ChosenFilterCondition(m_stockageFiltres, m_actions, m_filtres));
    Refresh();
}

void CHistoriqueActions::OnNouveauFiltre() {
    // The menu command and the button both arrive here, so the right is tested in the handler
    // itself.
    if (!tx::entry::Host().HasRight(kDroitFiltres) || !m_stockageFiltres.IsOpen() ||
        m_actions.GetRubric() == nullptr)
        return;
    RunFilterListDlg(nullptr, *m_actions.GetRubric(), m_stockageFiltres, this);
    // The list may have changed: the same choice again, when it is still there.
    const int choix = m_filtres.GetCurSel();
    FillSavedFilterCombo(m_stockageFiltres, CFilterTableStorage::TableName(*m_actions.GetRubric()),
                         m_filtres);
    if (choix >= 0 && choix < m_filtres.GetCount())
        m_filtres.SetCurSel(choix);
    // Applied even when the same filter is still selected, because its condition may have been
    // edited in the dialog.
    OnChoixFiltre();
}

// Copies the period controls into m_filtre and tells whether anything changed, so the caller
// rereads the list only when needed. A period counts once it is not "all" and both dates are
// valid; with one date missing, the filter has no period.
bool CHistoriqueActions::PrendPeriode() {
    const bool periode = !m_periode.EstToutes() && m_debut.IsValid() && m_fin.IsValid();
    if (periode == m_filtre.periode &&
        (!periode || (m_debut == m_filtre.debut && m_fin == m_filtre.fin)))
        return false;
    m_filtre.periode = periode;
    // Without a period the dates are reset, so that old ones don't linger in the filter.
    m_filtre.debut = periode ? m_debut : sDate{};
    m_filtre.fin = periode ? m_fin : sDate{};
    return true;
}

void CHistoriqueActions::UpdateTitle() {
    // The key text has to be in place before the base class composes the title.
    m_keyText = m_titreClient.IsEmpty() ? nullptr : m_titreClient.c_str();
    CFichiersView::UpdateTitle();
}

// Gives each tab a layout name of its own. Kind 0 uses the bare path, and the others add a slash
// and the kind's label. As the label is part of the name, a changed label no longer finds the
// layout saved under the old one.
Chaine CHistoriqueActions::LayoutName(uint16_t type) {
    Chaine name = "Grilles/Actions/Clients";
    // The "E-mail" tab is kept under the label of the e-mails sent.
    if (type != sFiltreActions::kTousTypes)
        name += "/" + CHistAction::LibelleType(type);
    return name;
}

// Uses the layout saved for the tab, or else the default columns of its kind. The old columns are
// removed first in that second case, since AddCol adds to what is there.
void CHistoriqueActions::BuildColumns() {
    if (!m_disposition.Load(m_grille, LayoutName(m_filtre.type))) {
        m_grille.RemoveAllCols();
        for (uint32_t variable : CCHistoriqueActionsMsg::DefaultColumns(m_filtre.type))
            m_grille.AddCol(variable);
    }
    PrepareColumns();
}

// Must run again after anything that rebuilds the columns, as BuildColumns and OnProprietes do;
// otherwise a new priority column would lack its labels.
void CHistoriqueActions::PrepareColumns() {
    // Priorities shown and chosen by their labels.
    ChoiceList priorites;
    m_priorites.FillCombo(priorites);
    m_grille.SetColChoices(CCHistoriqueActionsMsg::kVarPriorite, priorites);
}

// The one way a change of m_filtre reaches the screen. Applique has to come before Reset, so that
// the grid rereads with the new key range and order. It also sets again whether the grid can be
// edited, and updates the sort marks and the e-mail direction button.
void CHistoriqueActions::Refresh() {
    m_actions.Applique(&m_filtre);
    m_grille.SetModeInsert(m_relationActive);
    m_grille.SetReadOnly(!m_relationActive);
    m_grille.Reset();
    MontreTri();
    // The e-mail direction is asked where e-mails are listed.
    if (m_emailEntrant.GetSafeHwnd())
        m_emailEntrant.ShowWindow(m_filtre.type == sFiltreActions::kTousTypes ||
                                          m_filtre.type == sFiltreActions::kOngletEmail
                                      ? SW_SHOW
                                      : SW_HIDE);
}

namespace {
// The sort of the column a heading names; kTriAucun when it sorts nothing.
constexpr uint8_t kTriAucun = 0xff;
// The kind and its label are two columns for one sort, so both headings lead to the same key.
uint8_t TriDeColonne(uint32_t column) {
    using Msg = CCHistoriqueActionsMsg;
    switch (column) {
    case Msg::kVarDate:
        return sFiltreActions::kTriDate;
    case Msg::kVarAffaire:
        return sFiltreActions::kTriAffaire;
    case Msg::kVarType:
    case Msg::kVarLibelleType:
        return sFiltreActions::kTriType;
    default:
        return kTriAucun;
    }
}
} // namespace

// Brings the headings, the direction button and the sort combo into line with m_filtre, whichever
// of them the change came from. A sortable column that isn't the current sort gets image 0, which
// takes away its earlier mark.
void CHistoriqueActions::MontreTri() {
    for (uint32_t column : m_grille.GetColumns())
        if (const uint8_t tri = TriDeColonne(column); tri != kTriAucun)
            m_grille.SetColHeadingImage(column, tri != m_filtre.tri  ? 0
                                                : m_filtre.croissant ? int(kMarqueCroissant)
                                                                     : int(kMarqueDecroissant));
    if (m_croissant.GetSafeHwnd())
        m_croissant.SetAscending(m_filtre.croissant);
    if (m_tri.GetSafeHwnd())
        for (int index = 0; index < m_tri.GetCount(); ++index)
            if (uint8_t(m_tri.GetItemData(index)) == m_filtre.tri)
                m_tri.SetCurSel(index);
}

// A click on the column already sorted reverses the direction; a click on another changes the sort
// and keeps the direction. Headings that sort nothing are ignored.
void CHistoriqueActions::TriParColonne(uint32_t column) {
    const uint8_t tri = TriDeColonne(column);
    if (tri == kTriAucun)
        return;
    if (tri == m_filtre.tri)
        m_filtre.croissant = !m_filtre.croissant;
    m_filtre.tri = tri;
    Refresh();
}

void CHistoriqueActions::OnInserer() {
    if (m_relationActive)
        m_grille.OnInsert();
}

void CHistoriqueActions::OnSupprimer() {
    if (!m_relationActive)
        return;
    // A new line is only given up; written lines are confirmed once for the whole selection.
    if (m_grille.GetFocus() != EGrid::kNewRow) {
        // With no line selected there is nothing to confirm.
        if (m_grille.GetSelectedRows().empty())
            return;
        if (TaskMessageBox(this, ResourceText(ids::kConfirmeSuppression), kTaskYes | kTaskNo,
                           nullptr, TaskIcon::Information, 4) != kResultYes) {
            // Refusing the deletion also clears the selection.
            m_grille.SetSelectedRows({});
            return;
        }
    }
    m_grille.OnDelete();
}

void CHistoriqueActions::OnTri() {
    const int index = m_tri.GetCurSel();
    // Choosing the current sort again doesn't reread the list.
    if (index < 0 || uint8_t(m_tri.GetItemData(index)) == m_filtre.tri)
        return;
    m_filtre.tri = uint8_t(m_tri.GetItemData(index));
    Refresh();
}

void CHistoriqueActions::OnCroissant() {
    m_filtre.croissant = !m_filtre.croissant;
    Refresh();
}

void CHistoriqueActions::OnPriorite() {
    const int index = m_priorite.GetCurSel();
    // No selection counts as 0, which turns the priority filter off.
    m_filtre.priorite = index < 0 ? 0 : uint16_t(m_priorite.GetItemData(index));
    Refresh();
}

// One handler serves both buttons and reads the two states each time. For the executed state, 1
// keeps executed actions and 2 keeps the others.
void CHistoriqueActions::OnEtatsCoches() {
    m_filtre.executee = uint8_t(m_executees.GetCheck());
    m_filtre.sensEmail = uint8_t(m_emailEntrant.GetCheck());
    Refresh();
}

// Runs on each change of the text and also when the field announces a choice. While a code is
// being typed, its incomplete forms match no deal and leave the list alone. Emptying the field
// removes the deal filter.
void CHistoriqueActions::OnAffaire() {
    Chaine code(GetDlgItemText(kAffaire).c_str());
    code.TrimRight(' ').TrimLeft(' ');
    // Compared after trimming, so added spaces don't cause a reread.
    if (code == m_filtre.affaire)
        return;
    // Only an existing deal narrows the list; another code changes nothing.
    if (!code.IsEmpty() && CAffaire().LitCode(code) < 0)
        return;
    m_filtre.affaire = code;
    Refresh();
}

// Opens the card of the deal used by the filter, not of the text in the field, which may be an
// unfinished code. Nothing happens if the deal is not found or the document's template is of
// another type.
void CHistoriqueActions::OnFicheAffaire() {
    const int32_t pos = CAffaire().LitCode(m_filtre.affaire);
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(GetDocument()->GetDocTemplate());
    if (pos >= 0 && fichiers != nullptr)
        tx::cards::OpenRecordCard(*fichiers, tx::rec::Affaire::kTable, pos);
}

// Reads the stored action of the focused line into the caller's table object, so the grid's own
// table isn't moved. It fails when no written line has the focus or the record can't be read.
// Callers must test the result before they use the record.
bool CHistoriqueActions::LitActionCourante(CHistAction& actions) {
    const int row = m_grille.GetFocus();
    const int32_t pos = row >= 0 ? m_grille.GetRowPosition(row) : -1;
    return pos >= 0 && actions.RePos(pos) >= 0;
}

void CHistoriqueActions::OnConsulterPiece() {
    // The right is checked before the line is read, so the user is told of a refusal whatever the
    // line holds.
    if (!tx::entry::Host().HasRight(kDroitConsulterPiece)) {
        TaskMessageBox(this, ResourceText(ids::kPasLeDroit), kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    }
    CHistAction actions;
    if (!LitActionCourante(actions) || !ActionAvecPiece(actions.Rec()))
        return;
    CPiece pieces;
    const int32_t pos = tx::crm::LitPieceDeLAction(pieces, actions.Rec());
    const CBrowseView::CardOpener open = FindListCard(tx::rec::Piece::kTable);
    // The card opens only if the document was found and its table has a card opener.
    if (pos >= 0 && open)
        open(pieces, pos);
}

// Returns the path of the file attached to the current action, or empty text when there is no
// line, no path, or no regular file at that path. The command and its enabled state both rely on
// this, so they agree.
Chaine CHistoriqueActions::PieceJointeCourante() {
    CHistAction actions;
    if (!LitActionCourante(actions))
        return Chaine();
    const Chaine fichier = TexteCodeClient(actions.Rec().Fichier());
    std::error_code erreur;
    // With the error code passed in, an unreachable path gives false instead of throwing.
    return !fichier.IsEmpty() &&
                   std::filesystem::is_regular_file(tx::core::NativePath(fichier), erreur)
               ? fichier
               : Chaine();
}

void CHistoriqueActions::OnOuvrirPieceJointe() {
    const Chaine fichier = PieceJointeCourante();
    if (!fichier.IsEmpty())
        ShellOpenFile(tx::core::NativePath(fichier).c_str(), this);
}

void CHistoriqueActions::OnUpdateOuvrirPieceJointe(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!PieceJointeCourante().IsEmpty());
}

void CHistoriqueActions::OnEnvoyerEmail() {
    CHistAction actions;
    // The same conditions as in OnUpdateEnvoyerEmail are tested again here, as both read the line
    // anew.
    if (LitActionCourante(actions) && ActionAdresseMail(actions.Rec()))
        EnvoieMailDeLAction(actions, this);
}

void CHistoriqueActions::OnUpdateEnvoyerEmail(CCmdUI* pCmdUI) {
    CHistAction actions;
    pCmdUI->Enable(LitActionCourante(actions) && ActionAdresseMail(actions.Rec()));
}

// Adds one condition to that of the general e-mail command: the action must itself be a sent
// e-mail. Both commands run OnEnvoyerEmail.
void CHistoriqueActions::OnUpdateEnvoyerEmailSortant(CCmdUI* pCmdUI) {
    CHistAction actions;
    pCmdUI->Enable(LitActionCourante(actions) &&
                   actions.Rec().TypeAction() == CCHistoriqueActionsMsg::kTypeEmailSortant &&
                   ActionAdresseMail(actions.Rec()));
}

void CHistoriqueActions::OnLettre() {
    // The list is reread just when OpenLetters returns true.
    if (tx::entry::Host().OpenLetters(tx::rec::Client::kTable, int32_t(GetPosition())))
        Refresh();
}

void CHistoriqueActions::OnFilePrint() {
    tx::entry::Host().PrintCustomerActions(int32_t(GetPosition()));
}

void CHistoriqueActions::OnUpdateImprimer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

void CHistoriqueActions::OnUpdateLettre(CCmdUI* pCmdUI) {
    // Letters are offered on the tabs where a letter action would show: all kinds, or letters.
    pCmdUI->Enable(m_filtre.type == sFiltreActions::kTousTypes || m_filtre.type == kTypeCourrier);
}

void CHistoriqueActions::OnUpdateConsulterPiece(CCmdUI* pCmdUI) {
    CHistAction actions;
    pCmdUI->Enable(LitActionCourante(actions) && ActionAvecPiece(actions.Rec()));
}

// With a current action, its own event is edited and `type` is not used. Without one, a new event
// of that type is created for the locked customer. The list is reread in every case, even when
// there is no agenda provider.
void CHistoriqueActions::Programme(int16_t type) {
    auto resources = tx::crm::CCalendarGlobals::GetCalendarResources(false);
    if (tx::crm::CCalendarDataProvider* agenda = resources->GetAgendaDataProvider()) {
        CHistAction actions;
        if (LitActionCourante(actions))
            agenda->EditEventOfAction(actions.GetBuffer(), kAgendaClient);
        else if (m_client)
            agenda->NewEventForCustomer(m_client->GetBuffer(), nullptr, type);
    }
    Refresh();
}

void CHistoriqueActions::OnProgrammerTache() {
    Programme(kTypeTacheRendezVous);
}

void CHistoriqueActions::OnProgrammerAppel() {
    Programme(kTypeAppel);
}

void CHistoriqueActions::OnUpdateProgrammerTache(CCmdUI* pCmdUI) {
    // Offered on the tab of all kinds or of the tasks, where the new action would be listed; the
    // call command follows the same rule with its own kind.
    pCmdUI->Enable(m_filtre.type == 0 || m_filtre.type == kTypeTacheRendezVous);
}

void CHistoriqueActions::OnUpdateProgrammerAppel(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_filtre.type == 0 || m_filtre.type == kTypeAppel);
}

void CHistoriqueActions::OnAgenda() {
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, kCommandeAgenda);
}

void CHistoriqueActions::OnImporterEmail() {
    // The dialog gets the customer's code and reads the mails before it is shown. The list is
    // reread however the dialog was closed.
    CImportMailsDlg dialog(m_filtre.client, this);
    dialog.LireMails(tx::mail::LoadMailSettings());
    dialog.DoModal();
    Refresh();
}

void CHistoriqueActions::OnUpdateImporterEmail(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_filtre.type == 0 || m_filtre.type == sFiltreActions::kOngletEmail);
}

void CHistoriqueActions::OnProprietes() {
    using Msg = CCHistoriqueActionsMsg;
    // Collects the columns that the properties dialog is told to leave out for this tab. The
    // e-mail tab keeps the kind columns because it mixes two kinds.
    std::vector<uint32_t> caches;
    // A tab of one kind has no use for the kind; only sales refer to a document.
    const uint16_t type = m_filtre.type;
    if (type != sFiltreActions::kTousTypes && type != sFiltreActions::kOngletEmail)
        caches.insert(caches.end(), {Msg::kVarType, Msg::kVarLibelleType});
    if (type != sFiltreActions::kTousTypes && type != CHistAction::kVente &&
        type != CHistAction::kLigneVente)
        caches.push_back(Msg::kVarTitrePiece);
    m_disposition.ShowProperties(m_grille, this, caches);
    // The dialog may have changed the columns, so the priority labels are set again before the
    // grid is reread.
    PrepareColumns();
    m_grille.Reset();
}

void CHistoriqueActions::ShowMenu(int zone, CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(zone == 1 ? kMenuProprietes : kMenuGrille))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        // The point arrives relative to the grid, while the popup menu needs screen coordinates.
        // Zone 1 has a menu of its own; other zones share the grid's.
        m_grille.ClientToScreen(&point);
        tx::entry::Host().TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y,
                                         this);
    }
}

// Receives the changes of the in-place controls, with the control's id in wParam. Choices made for
// a cell are written into the grid, and filter controls lead to Refresh. For the tabs, lParam
// holds the index of the new tab.
LRESULT CHistoriqueActions::OnModificationControle(WPARAM wParam, LPARAM lParam) {
    const UINT id = UINT(wParam);
    if (id == kContactChoisi) {
        m_grille.SetCellText(CCHistoriqueActionsMsg::kVarContactNom, m_contactNom);
        return 0;
    }
    if (id == kAffaire) {
        OnAffaire();
        return 0;
    }
    if (id == kAffaireChoisie) {
        m_grille.SetCellText(CCHistoriqueActionsMsg::kVarAffaire, m_affaireCode);
        return 0;
    }
    if (id == kPeriode || id == kDu || id == kAu) {
        if (PrendPeriode())
            Refresh();
        return 0;
    }
    if (id != kOnglets)
        return 0;
    // The order matters on a tab change. The line being entered and the column layout are saved
    // while the grid still shows the old tab; then the kind changes, and the columns are rebuilt
    // for it before the list is reread.
    m_grille.SaveCurrent();
    m_disposition.Save(m_grille);
    m_filtre.type = TypeOfTab(int(lParam));
    BuildColumns();
    Refresh();
    return 0;
}

// The customer is unlocked before its object is released; m_client is null if the lock was
// refused. Settings are written as 32-bit integers, the form ReglageAccepte reads. The base class
// comes last, once the grid's layout has been saved.
void CHistoriqueActions::OnDestroy() {
    if (m_client)
        m_client->Unlock();
    m_client.reset();
    if (!m_refusee) {
        ERegValue(m_cle, ResourceText(ids::kFiltreCle)).Set(int32_t(m_filtre.type));
        ERegValue(m_cle, ResourceText(ids::kPrioriteCle)).Set(int32_t(m_filtre.priorite));
        ERegValue(m_cle, ResourceText(ids::kActionExecuteeCle)).Set(int32_t(m_filtre.executee));
        ERegValue(m_cle, ResourceText(ids::kEmailSortantCle)).Set(int32_t(m_filtre.sensEmail));
        ERegValue(m_cle, ResourceText(ids::kTriCle)).Set(int32_t(m_filtre.tri));
        m_disposition.Save(m_grille);
    }
    CFichiersView::OnDestroy();
}
