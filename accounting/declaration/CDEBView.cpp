/*
 * Drives the goods declaration window: the controls fill the document's header, the header's flow
 * and period decide which lines are gathered, and the grid edits those lines in the document's
 * table. The grid's handler completes and checks lines as they are edited, and reports changes
 * back to the view and the document. ChargerLignes reads the radio buttons and writes the header,
 * whereas InitColonnes reads the header and sets the buttons, so handlers that use both call them
 * in that order. The cached m_hasLignes follows the grid's row count and enables the commands that
 * need lines.
 */
#include "accounting/declaration/CDEBView.h"

#include "accounting/declaration/CDEBDoc.h"
#include "accounting/declaration/CollecteDEB.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/LDEB.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/RecordViews.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/PetitesTables.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"
#include "windows/bound/BoundNotify.h"
#include "windows/controls/ProgressDialogs.h"

#include <initializer_list>

using tx::engine::View;

// The radio buttons use ranges of a single identifier because ON_COMMAND_RANGE passes the
// identifier to its handler, which OnFlux and OnSeuil need and ON_COMMAND would not give.
IMPLEMENT_DYNCREATE(CDEBView, EFormView)

BEGIN_MESSAGE_MAP(CDEBView, EFormView)
ON_COMMAND_RANGE(CDEBView::kIntroduction, CDEBView::kIntroduction, OnFlux)
ON_COMMAND_RANGE(CDEBView::kExpedition, CDEBView::kExpedition, OnFlux)
ON_COMMAND_RANGE(CDEBView::kSeuilBas, CDEBView::kSeuilBas, OnSeuil)
ON_COMMAND_RANGE(CDEBView::kSeuilHaut, CDEBView::kSeuilHaut, OnSeuil)
ON_COMMAND(CDEBView::kCentraliser, OnCentraliser)
ON_COMMAND(CDEBView::kSupprimer, OnSupprimer)
ON_COMMAND(CDEBView::kValider, OnValider)
ON_COMMAND(CDEBView::kValiderMenu, OnValider)
ON_COMMAND(CDEBView::kImprimer, OnImprimer)
ON_COMMAND(CDEBView::kImprimerMenu, OnImprimer)
ON_COMMAND(CDEBView::kFichierIntracom, OnFichierIntracom)
ON_UPDATE_COMMAND_UI(CDEBView::kSupprimer, OnUpdateHasLignes)
ON_UPDATE_COMMAND_UI(CDEBView::kValider, OnUpdateHasLignes)
ON_UPDATE_COMMAND_UI(CDEBView::kValiderMenu, OnUpdateHasLignes)
ON_UPDATE_COMMAND_UI(CDEBView::kImprimer, OnUpdateHasLignes)
ON_UPDATE_COMMAND_UI(CDEBView::kImprimerMenu, OnUpdateHasLignes)
ON_UPDATE_COMMAND_UI(CDEBView::kFichierIntracom, OnUpdateHasLignes)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnChampModifie)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::EDEB;
using tx::rec::LDEB;

constexpr int16_t kRegimeRetourDEB = 25;
constexpr int16_t kNiveauDetailleDEB = 3, kNiveauSimplifieDEB = 1;

uint32_t VariableDEB(const char* table, const char* champ) {
    const DVariable* variable =
        ESchema::Current()->GetDico()->FindVariable(std::string(table) + "." + champ);
    // Zero when the dictionary has no such field.
    return variable ? variable->GetAccelerator() : 0;
}

uint32_t VariableLigneDEB(const char* champ) {
    return VariableDEB(LDEB::kName, champ);
}

// The columns of each layout, by line field.
const std::initializer_list<const char*> kColonnesIntroduction = {
    "NumLigne", "Valeur",      "CodeNC8",           "MasseNette",  "ValeurStatistique", "Regime",
    "Pays",     "PaysOrigine", "NatureTransaction", "Departement", "ModeTransport"};
const std::initializer_list<const char*> kColonnesGrandeExpedition = {
    "NumLigne",    "Valeur",           "CodeNC8", "MasseNette", "ValeurStatistique",
    "Regime",      "NumCondLivraison", "Pays",    "NumTVA",     "NatureTransaction",
    "Departement", "ModeTransport"};
const std::initializer_list<const char*> kColonnesPetiteExpedition = {
    "NumLigne", "Valeur", "Regime", "NumCondLivraison", "NumTVA"};

// Whether the code exists in the reference table, or is not given.
template <typename Table> bool ReferenceConnueDEB(const void* key, int length) {
    Table table;
    // The key is passed as raw bytes, so the caller's variable must have the exact type of the key
    // field: 16 bits for the nature, 32 for the transport mode.
    return table.GetEqual(0, key, length) >= 0;
}

bool TexteConnuDEB(GDataTable& table, std::string_view code, size_t width) {
    const std::string key = KeyText(code, width);
    return table.GetEqual(0, key.data(), int(key.size())) >= 0;
}

} // namespace

// ---- the grid's handler ----

void EGridMsgDEB::AfterDeleteLine() {
    m_view->RecalculerHasLignes();
    // Deleting the last line leaves nothing to validate, so the declaration then counts as
    // unmodified.
    m_view->GetDEBDoc()->SetModifiedFlag(m_view->HasLignes());
    // Renumbering waits for the timer, outside the grid's own deletion callback. Setting the same
    // timer again restarts its delay, so several quick deletions end in one renumbering.
    m_view->SetTimer(CDEBView::kTimerNumeros, 500);
}

void EGridMsgDEB::AfterWriteLine() {
    // The first line written turns on the commands that depend on m_hasLignes.
    m_view->RecalculerHasLignes();
    if (GetGrid())
        GetGrid()->RedrawLine();
}

void EGridMsgDEB::BeforeInsertLine(const unsigned char* previous, const unsigned char* next) {
    CDEBDoc* doc = m_view->GetDEBDoc();
    const uint8_t flux = EDEB(doc->Entete()).Flux();
    auto ligne = View<LDEB>(doc->Lignes());
    // Flow and declaration number form the key prefix that RestreindreDeclaration selects on; a
    // line without them would fall outside the range the grid shows.
    ligne.SetFlux(flux);
    ligne.SetNumDeclaration(doc->Numero(flux));
    // Numbered only at the end: a line put before a stored one waits for the renumbering.
    if (next == nullptr)
        ligne.SetNumLigne(previous ? LDEB(const_cast<unsigned char*>(previous)).NumLigne() + 1 : 1);
    doc->SetModifiedFlag(TRUE);
}

bool EGridMsgDEB::BeforeWriteLine() {
    CDEBDoc* doc = m_view->GetDEBDoc();
    auto ligne = View<LDEB>(doc->Lignes());
    const auto refuse = [this](uint32_t message) {
        TaskMessageBox(m_view, ResourceText(message), kTaskOk, nullptr, TaskIcon::Information, 0);
        return false;
    };
    const bool expedition = EDEB(doc->Entete()).Flux() == tx::accounting::kExpedition;
    // No message is shown from here for a bad regime; the view is passed to the check instead.
    if (!CSociete::IsRegimeDEBValide(m_view, expedition, ligne.Regime()))
        return false;
    const int16_t nature = ligne.NatureTransaction();
    // Zero means not given and passes, as an empty code does below; a value that is given must
    // exist in its reference table.
    if (nature != 0 && !ReferenceConnueDEB<CNatTrans>(&nature, sizeof nature))
        return refuse(ids::kVerifiezNatureTransaction);
    const int32_t transport = ligne.ModeTransport();
    if (transport != 0 && !ReferenceConnueDEB<CModeTransport>(&transport, sizeof transport))
        return refuse(ids::kVerifiezModeTransport);
    CCNC8 nc8;
    if (!ligne.CodeNC8().empty() && !TexteConnuDEB(nc8, ligne.CodeNC8(), tx::rec::CNC8::kCodeWidth))
        return refuse(ids::kVerifiezNomenclatureNC8);
    CCondLiv condLiv;
    if (!ligne.CondLivraison().empty() &&
        !TexteConnuDEB(condLiv, ligne.CondLivraison(), tx::rec::CondLiv::kCodeCondLivWidth))
        return refuse(ids::kVerifiezCondLivraison);
    // Done last, once the line is accepted: under regime 25 a value of -120 is stored as 120.
    // Under another regime it stays negative and GetIDBitmapLine marks it.
    if (ligne.Regime() == kRegimeRetourDEB && ligne.Valeur() < 0)
        ligne.SetValeur(-ligne.Valeur());
    return true;
}

int EGridMsgDEB::GetIDBitmapLine(int) {
    // The row argument is not used: the record in the table's buffer is read, so the grid must
    // have the drawn row current there.
    const auto ligne = View<LDEB>(m_view->GetDEBDoc()->Lignes());
    return ligne.Valeur() < 0 && ligne.Regime() != kRegimeRetourDEB ? int(CDEBView::kImageNegative)
                                                                    : 0;
}

bool EGridMsgDEB::OnModifyControl(uint32_t, const Chaine&) {
    // The declaration counts as modified as soon as a cell changes, before the line is checked or
    // written.
    m_view->GetDEBDoc()->SetModifiedFlag(TRUE);
    return true;
}

void EGridMsgDEB::OnMenu(int zone, CPoint point) {
    m_view->AfficherMenu(zone, point);
}

// ---- the view ----

CDEBView::CDEBView() : EFormView(4297) {}

CDEBView::~CDEBView() {
    // The grid goes before the table it shows.
    if (m_grille.IsWindow())
        m_grille.DestroyWindow();
}

CDEBDoc* CDEBView::GetDEBDoc() const {
    // Null when the view has no document or one of another type.
    return dynamic_cast<CDEBDoc*>(GetDocument());
}

bool CDEBView::Coche(UINT id) const {
    CWnd* bouton = GetDlgItem(int(id));
    // A missing control counts as not checked.
    return bouton != nullptr && bouton->SendMessage(BM_GETCHECK) != 0;
}

void CDEBView::Cocher(UINT id, bool coche) {
    tx::windows::SetRadioCheck(*this, id, coche);
}

void CDEBView::Activer(UINT id, bool actif) {
    if (CWnd* controle = GetDlgItem(int(id)))
        controle->EnableWindow(actif ? TRUE : FALSE);
}

void CDEBView::OnInitialUpdate() {
    EFormView::OnInitialUpdate();
    CDEBDoc* doc = GetDEBDoc();
    // An existing grid window means the set-up has already run, so a second call changes nothing.
    if (doc == nullptr || m_grille.IsWindow() || !m_grille.CreateInPlace(this, kGrillePlace))
        return;
    // The numbers come before ChargerLignes, which selects and deletes lines by them, and the
    // header is initialised before the edits are bound to it.
    doc->CalculerNumeros();
    doc->Entetes().InitBuffer();
    tx::windows::GroupRadios(*this, {kIntroduction, kExpedition});
    tx::windows::GroupRadios(*this, {kSeuilBas, kSeuilHaut});
    tx::windows::GroupRadios(*this, {kSimplifiee, kDetaillee});
    m_msg.SetView(this);
    m_grille.AttachMsg(&m_msg);
    m_grille.AttachData(&doc->Lignes());
    EDate today;
    today.Today();
    m_periode.Cree(*this, today, today, doc->GetTitle().c_str());
    const DDico& dico = *ESchema::Current()->GetDico();
    const std::pair<EEdit*, std::pair<UINT, const char*>> edits[] = {
        {&m_dateDeclaration, {kDateDeclaration, "DateDeclaration"}},
        {&m_reference, {kReference, "ReferenceInterne"}},
        {&m_nom, {kNom, "NomDeclarant"}},
        {&m_niveau, {kNiveau, "NiveauObligation"}}};
    for (const auto& [edit, place] : edits) {
        tx::windows::CreateInPlaceOf(*edit, *this, place.first);
        // The edit is bound to the document's header buffer itself, so code that changes a field
        // there must call ValueInString to show the new value.
        edit->BindVariable(dico, VariableDEB(EDEB::kName, place.second), doc->Entete());
        edit->ValueInString();
    }
    // A flow has to be checked before the lines are gathered, because ChargerLignes takes it from
    // the buttons.
    Cocher(kIntroduction, true);
    ChargerLignes(true);
    InitColonnes();
    if (CWnd* centraliser = GetDlgItem(int(kCentraliser)))
        centraliser->ShowWindow(SW_HIDE);
    // The obligation level follows the flow; the form keeps its edit out of sight.
    m_niveau.ShowWindow(SW_HIDE);
    // Set last, so that OnChampModifie ignores the notifications raised while the controls are
    // being filled.
    m_initialise = true;
}

void CDEBView::PrendrePeriode() {
    EDEB entete(GetDEBDoc()->Entete());
    // The dates are rebuilt from day, month and year, as the edits and the header use different
    // date types.
    entete.SetDateDebut(EDate(m_periode.Du().day, m_periode.Du().month, m_periode.Du().year));
    entete.SetDateFin(EDate(m_periode.Au().day, m_periode.Au().month, m_periode.Au().year));
}

void CDEBView::AfficherEntete() {
    for (EEdit* edit : {static_cast<EEdit*>(&m_dateDeclaration), &m_reference, &m_nom, &m_niveau})
        edit->ValueInString();
}

void CDEBView::RecalculerHasLignes() {
    // Counted from the grid, so the grid must be reset first whenever the lines were changed
    // behind it.
    m_hasLignes = m_grille.GetRowCount() > 0;
}

void CDEBView::ChargerLignes(bool remplacer) {
    CDEBDoc* doc = GetDEBDoc();
    EDEB entete(doc->Entete());
    // The buttons are the source here: the flow goes into the header first, and the header then
    // gives the collection its flow, number and dates. After InitBuffer this is also what restores
    // the flow, threshold and period.
    entete.SetFlux(Coche(kExpedition) ? tx::accounting::kExpedition
                                      : tx::accounting::kIntroduction);
    entete.SetbSeuilExpedition(Coche(kSeuilHaut) ? 1 : 0);
    PrendrePeriode();
    tx::accounting::ParametresCollecte parametres;
    parametres.flux = entete.Flux();
    parametres.numero = doc->Numero(entete.Flux());
    parametres.debut = entete.DateDebut();
    parametres.fin = entete.DateFin();
    {
        CProgressPrintDlg progress(this, TRUE);
        const bool montre = progress.Create(this) != FALSE;
        if (montre)
            progress.SetCaption(ResourceText(ids::kRechercheePiecesUE).c_str());
        // With remplacer true the pending lines of this flow are deleted first, including those
        // typed by hand. If the progress window could not be created, the gathering still runs,
        // without a way to cancel it.
        tx::accounting::CollecterLignesDEB(parametres, doc->Lignes(), remplacer,
                                           montre ? &progress : nullptr);
        if (montre)
            progress.DestroyWindow();
    }
    // Reset, count, flag, in that order: the count comes from the refreshed grid and the flag from
    // the count.
    m_grille.Reset();
    RecalculerHasLignes();
    doc->SetModifiedFlag(m_hasLignes);
}

void CDEBView::RenumeroterLignes() {
    CDEBDoc* doc = GetDEBDoc();
    const uint8_t flux = EDEB(doc->Entete()).Flux();
    // A table of its own, so that the walk does not move the position or overwrite the buffer of
    // the one the grid shows.
    CLDEB lignes;
    tx::accounting::RestreindreDeclaration(lignes, flux, doc->Numero(flux));
    int32_t numero = 0;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        auto ligne = View<LDEB>(lignes);
        if (ligne.NumLigne() == ++numero || !lignes.Lock(pos, true))
            continue;
        ligne.SetNumLigne(numero);
        lignes.Update(pos);
    }
    // The grid reads through another table, so it must be reset to show the new numbers.
    if (numero > 0)
        m_grille.Reset();
}

void CDEBView::InitColonnes() {
    const EDEB entete(GetDEBDoc()->Entete());
    const bool expedition = entete.Flux() == tx::accounting::kExpedition;
    const bool grande = entete.bSeuilExpedition() != 0;
    Cocher(kIntroduction, !expedition);
    Cocher(kExpedition, expedition);
    // For an introduction both threshold buttons end up unchecked, since the threshold concerns
    // expeditions alone.
    Cocher(kSeuilHaut, expedition && grande);
    Cocher(kSeuilBas, expedition && !grande);
    m_grille.RemoveAllCols();
    // Three layouts: eleven columns for an introduction, twelve for an expedition above the
    // threshold, five for one below it.
    for (const char* champ : !expedition ? kColonnesIntroduction
                             : grande    ? kColonnesGrandeExpedition
                                         : kColonnesPetiteExpedition)
        m_grille.AddCol(VariableLigneDEB(champ));
    // The range must follow the header's flow before the grid is reset, or the new columns would
    // show the lines of the former range.
    GetDEBDoc()->RestreindreLignes();
    m_grille.Reset();
    RecalculerHasLignes();
}

void CDEBView::OnFlux(UINT id) {
    EDEB entete(GetDEBDoc()->Entete());
    const bool expedition = id == kExpedition;
    // The buttons are set before ChargerLignes, which reads them to know the flow.
    Cocher(kIntroduction, !expedition);
    Cocher(kExpedition, expedition);
    Cocher(kSeuilBas, expedition);
    Cocher(kSeuilHaut, false);
    Activer(kSeuilBas, expedition);
    Activer(kSeuilHaut, expedition);
    // An expedition starts again at the low threshold with level 1, and an introduction takes
    // level 3, whatever was chosen before.
    entete.SetbSeuilExpedition(0);
    entete.SetNiveauObligation(expedition ? kNiveauSimplifieDEB : kNiveauDetailleDEB);
    m_niveau.ValueInString();
    ChargerLignes(true);
    InitColonnes();
}

void CDEBView::OnSeuil(UINT id) {
    EDEB entete(GetDEBDoc()->Entete());
    const bool grande = id == kSeuilHaut;
    entete.SetbSeuilExpedition(grande ? 1 : 0);
    entete.SetNiveauObligation(grande ? kNiveauDetailleDEB : kNiveauSimplifieDEB);
    m_niveau.ValueInString();
    // The threshold changes the columns and the level, not which lines belong to the declaration,
    // so nothing is gathered again and the user's edits stay.
    InitColonnes();
}

void CDEBView::OnCentraliser() {
    // The state is read after the click: unchecked means the user has just asked to decentralise.
    // Any answer but Yes puts the check back and leaves the lines alone, as gathering again would
    // replace them.
    if (!Coche(kCentraliser) &&
        TaskMessageBox(this, ResourceText(ids::kDecentraliserLignes), kTaskYes | kTaskNo, nullptr,
                       TaskIcon::Information, 0) != IDYES) {
        if (CWnd* centraliser = GetDlgItem(int(kCentraliser)))
            centraliser->SendMessage(BM_SETCHECK, 1);
        return;
    }
    ChargerLignes(true);
}

void CDEBView::OnSupprimer() {
    m_grille.OnDelete();
    // Deleting from the middle leaves a gap, closed here at once without waiting for the timer.
    RenumeroterLignes();
}

void CDEBView::OnValider() {
    CDEBDoc* doc = GetDEBDoc();
    // SaveModified also returns TRUE on No, which must not start a new declaration; hence the
    // second test.
    if (!doc->SaveModified() || doc->GetReponse() != IDYES)
        return;
    doc->CalculerNumeros();
    // The next declaration starts from an initialised header. The edits are refreshed from it,
    // then ChargerLignes puts back the flow, threshold and period that the controls still show.
    doc->Entetes().InitBuffer();
    AfficherEntete();
    ChargerLignes(true);
    InitColonnes();
}

void CDEBView::OnImprimer() {
    CDEBDoc* doc = GetDEBDoc();
    const auto& imprimer = tx::accounting::GetTransfertServices().imprimerDeclaration;
    // The printing service is optional; without it the command does nothing.
    if (doc == nullptr || !imprimer)
        return;
    // The declaration shown, with the lines the grid shows.
    imprimer(doc->Entetes(), doc->Numero(EDEB(doc->Entete()).Flux()));
}

void CDEBView::OnFichierIntracom() {
    GetDEBDoc()->GenererFichierIntracom();
}

void CDEBView::OnUpdateHasLignes(CCmdUI* ui) {
    ui->Enable(m_hasLignes ? TRUE : FALSE);
}

LRESULT CDEBView::OnChampModifie(WPARAM id, LPARAM) {
    if (!m_initialise)
        return 0;
    EDEB entete(GetDEBDoc()->Entete());
    if (id == kPeriodeDu || id == kPeriodeAu) {
        const sDate& du = m_periode.Du();
        const sDate& au = m_periode.Au();
        // A valid period with its end on or after its start gathers the lines again. With an end
        // before the start, as while the user is still typing, the header takes the dates and the
        // lines stay.
        if (du.IsValid() && au.IsValid() && !(au < du))
            ChargerLignes(true);
        else
            PrendrePeriode();
    } else if (id == kNiveau && entete.bDetaillee() == 0 &&
               entete.NiveauObligation() < kNiveauDetailleDEB) {
        TaskMessageBox(this, ResourceText(ids::kNiveauxObligationDetaillee), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        // A level below 3 is raised to 3 in the header, and the edit is then refreshed because it
        // does not follow the buffer by itself.
        entete.SetNiveauObligation(kNiveauDetailleDEB);
        m_niveau.ValueInString();
    }
    GetDEBDoc()->SetModifiedFlag(m_hasLignes);
    return 0;
}

void CDEBView::OnTimer(UINT_PTR id) {
    if (id != kTimerNumeros)
        return;
    // A window timer repeats until it is killed, and one renumbering is enough.
    KillTimer(id);
    RenumeroterLignes();
}

void CDEBView::AfficherMenu(int zone, CPoint point) {
    CMenu menu;
    // Zone 1 opens the properties menu even on an empty grid; the other zones act on lines and
    // need at least one.
    if (zone != 1 && !m_hasLignes)
        return;
    if (!menu.LoadMenu(zone == 1 ? kMenuProprietes : kMenuLignes))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    if (zone != 1)
        popup->EnableMenuItem(kFichierIntracom, MF_BYCOMMAND | MF_GRAYED);
    // The point comes in the grid's client coordinates, while TrackPopupMenu expects screen
    // coordinates. The view is the owner, so the chosen command reaches its message map.
    m_grille.ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CDEBView::OnDestroy() {
    // Work not validated is given up with the window.
    if (CDEBDoc* doc = GetDEBDoc()) {
        // DeleteLoop empties the table's current range, so the range is set to the pending
        // declaration first. After a save the numbers have been computed again, and the range is
        // then that of the next declaration.
        doc->RestreindreLignes();
        doc->Lignes().DeleteLoop();
    }
    EFormView::OnDestroy();
}
