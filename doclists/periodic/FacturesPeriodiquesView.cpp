/*
 * Runs the card's form and grid over the working copy and keeps the computed dates in step with
 * the edits. The bytes in m_line are the centre: AfficheLigne fills them from the copy's current
 * record, the controls show them, and the field handlers write there before calling
 * OnModification, which flags the change. m_ligne is the position in the copy of the line shown,
 * negative when the line is not stored there. ChargeTiers restarts this cycle from the dossier
 * when the holder changes. m_affichage and m_rechargement are raised while the code itself updates
 * the form or the grid, so that the resulting notifications are not taken for the user's.
 */
#include "doclists/periodic/FacturesPeriodiquesView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "doclists/lists/DocListView.h"
#include "doclists/periodic/FrequencePages.h"
#include "doclists/periodic/ListeFactPeriodique.h"
#include "doclists/periodic/PeriodicControls.h"
#include "entry/EntryHost.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/ListItems.h"
#include "resources/StringIds.h"
#include "tables/company/PieceKey.h"
#include "windows/CardView.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::FactPeriode;
using namespace tx::doclists::periodic;

IMPLEMENT_DYNCREATE(CFacturesPeriodiquesView, CFichiersView)

BEGIN_MESSAGE_MAP(CFacturesPeriodiquesView, CFichiersView)
ON_WM_DESTROY()
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_MESSAGE(WM_GRID_ROWCHANGED, OnGridRowChanged)
ON_COMMAND_RANGE(CFacturesPeriodiquesView::kMensuelle, CFacturesPeriodiquesView::kAnnuelle,
                 OnFrequence)
ON_BN_CLICKED(CFacturesPeriodiquesView::kProchaineFacture, OnProchaineFacture)
ON_COMMAND_RANGE(CFacturesPeriodiquesView::kDonneesClient, CFacturesPeriodiquesView::kDonneesPiece,
                 OnDonnees)
ON_BN_CLICKED(CFacturesPeriodiquesView::kAvantProchaine, OnAvantProchaine)
ON_BN_CLICKED(CFacturesPeriodiquesView::kAvantFin, OnAvantFin)
ON_BN_CLICKED(CFacturesPeriodiquesView::kAlertes, OnAlertes)
ON_BN_CLICKED(CFacturesPeriodiquesView::kMajPrix, OnMajPrix)
ON_BN_CLICKED(CFacturesPeriodiquesView::kPromotions, OnPromotions)
ON_CBN_SELCHANGE(CFacturesPeriodiquesView::kTypePiece, OnTypePiece)
ON_BN_CLICKED(CFacturesPeriodiquesView::kChoixPiece, OnChoixPiece)
ON_EN_CHANGE(CFacturesPeriodiquesView::kJoursAlerte, OnJoursAlerte)
ON_COMMAND(CFacturesPeriodiquesView::kNouvelleLigne, OnNouvelleLigne)
ON_COMMAND(ID_CARD_NEW, OnNouvelleLigne)
ON_COMMAND(CFacturesPeriodiquesView::kEnregistrerLigne, OnEnregistrerLigneCmd)
ON_COMMAND(CFacturesPeriodiquesView::kSupprimerLigne, OnSupprimerLigne)
ON_COMMAND(ID_CARD_DELETE, OnSupprimerLigne)
ON_COMMAND(CFacturesPeriodiquesView::kRestaurerTout, OnRestaurerTout)
ON_COMMAND(CFacturesPeriodiquesView::kEnregistrerTout, OnEnregistrerTout)
ON_COMMAND(CFacturesPeriodiquesView::kProprietes, OnProperties)
ON_COMMAND(CFacturesPeriodiquesView::kListeAGenerer, OnListeAGenerer)
ON_UPDATE_COMMAND_UI(CFacturesPeriodiquesView::kNouvelleLigne, OnUpdateNouvelleLigne)
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateNouvelleLigne)
ON_UPDATE_COMMAND_UI(CFacturesPeriodiquesView::kEnregistrerLigne, OnUpdateEnregistrerLigne)
ON_UPDATE_COMMAND_UI(CFacturesPeriodiquesView::kSupprimerLigne, OnUpdateSupprimerLigne)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateSupprimerLigne)
ON_UPDATE_COMMAND_UI(CFacturesPeriodiquesView::kRestaurerTout, OnUpdateModifie)
ON_UPDATE_COMMAND_UI(CFacturesPeriodiquesView::kEnregistrerTout, OnUpdateModifie)
ON_UPDATE_COMMAND_UI(CFacturesPeriodiquesView::kListeAGenerer, OnUpdateNonModifie)
// The card saves through its own commands.
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_RESTORE, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

constexpr uint8_t kTiersClientPer = 0, kTiersFamillePer = 1;
// The kinds a model document may be: quote, customer order, delivery note, invoice.
constexpr uint8_t kTypesModele[] = {20, 21, 22, 23};
// The frequency of each radio.
constexpr std::pair<UINT, uint8_t> kRadiosFrequence[] = {
    {CFacturesPeriodiquesView::kHebdo, 0},        {CFacturesPeriodiquesView::kMensuelle, 1},
    {CFacturesPeriodiquesView::kBimestrielle, 5}, {CFacturesPeriodiquesView::kTrimestrielle, 2},
    {CFacturesPeriodiquesView::kSemestrielle, 3}, {CFacturesPeriodiquesView::kAnnuelle, 4}};
// The grid's default columns: model, frequency, start, end and next date.
constexpr uint32_t kColonnesPer[] = {32419, 32420, 32403, 32404, 32421};
constexpr int kNumeroOffset = 41;

Chaine DateTexte(const EDate& date) {
    return date.IsValid() ? date.DateToString(1) : Chaine();
}

} // namespace

CFacturesPeriodiquesView::CFacturesPeriodiquesView() : CFichiersView(kTemplate) {
    m_baseTitle = ResourceText(ids::kFPTitre);
    // The holder's record is not written from the card: its flag is written apart.
    m_lockRecords = false;
    m_checkCode = false;
}

CFacturesPeriodiquesView::~CFacturesPeriodiquesView() = default;

// The holder comes first, since its type decides a button's caption in InitControles and its code
// limits what ChargeTiers reads; the grid is set up before the lines are loaded into it. Without a
// record nothing is set up.
void CFacturesPeriodiquesView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    if (GetRecordBuffer() == nullptr)
        return;
    PrendTiers();
    InitControles();
    InitGrille();
    ChargeTiers();
}

// The card's table decides the kind of holder: the customers table gives a customer, any other is
// read as a family. An empty code gives an empty title rather than a lone dash.
void CFacturesPeriodiquesView::PrendTiers() {
    unsigned char* record = GetRecordBuffer();
    if (GetTable()->GetTableNumber() == tx::rec::Client::kTable) {
        const tx::rec::Client customer(record);
        m_typeTiers = kTiersClientPer;
        m_codeTiers = std::string(customer.sCliCode());
        m_nomTiers = std::string(customer.sCliRaisonSoc());
    } else {
        const tx::rec::FamCli family(record);
        m_typeTiers = kTiersFamillePer;
        m_codeTiers = std::string(family.CodeFam());
        m_nomTiers = std::string(family.LibFam());
    }
    m_titreTiers = m_codeTiers.empty() ? std::string() : m_codeTiers + " - " + m_nomTiers;
}

void CFacturesPeriodiquesView::InitControles() {
    UngroupRadios(*this);
    if (m_typeTiers == kTiersFamillePer)
        SetDlgItemText(int(kProchaineFacture), ResourceText(ids::kFPParametrer).c_str());
    // The controls are given addresses inside m_line, so its bytes are later replaced in place and
    // the array itself stays put.
    unsigned char* line = m_line.data();
    m_debut.SubclassDlgItem(kDebut, this);
    m_fin.SubclassDlgItem(kFin, this);
    m_debut.BindDate(line + FactPeriode::kDateDebutOffset);
    m_fin.BindDate(line + FactPeriode::kDateFinOffset);
    m_numero.SubclassDlgItem(kNumero, this);
    m_numero.InitMask();
    m_numero.SetPieceKey(reinterpret_cast<sNumeroPiece*>(line + kNumeroOffset));
    m_types.SubclassDlgItem(kTypePiece, this);
    for (const uint8_t kind : kTypesModele)
        m_types.SetItemData(m_types.AddString(tx::entry::KindTitle(kind).c_str()), kind);
}

void CFacturesPeriodiquesView::InitLayout() {
    // The grid takes the place of its static, as the form's own child: it tells the form of
    // the row the user picks. It follows the form's size.
    CWnd* place = GetDlgItem(kGrille);
    if (place == nullptr || place->GetWidget() == nullptr)
        return;
    const QRect area = place->GetWidget()->geometry();
    place->ShowWindow(SW_HIDE);
    // QRect's right and bottom are the last pixels inside, while CRect's edges lie one beyond,
    // hence the added 1: left 10 and width 100 give right() 109 and an edge of 110. The grid takes
    // the id kGrille + 1, as the hidden static keeps kGrille.
    if (!m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                       CRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1}, this,
                       kGrille + 1))
        return;
    GetLayoutFactory().Add(m_grid, CLayoutFactory::kAll);
}

void CFacturesPeriodiquesView::InitGrille() {
    if (!m_grid.IsWindow())
        return;
    m_data.SetData(&m_lignesGrille);
    m_data.SetGridCtrl(&m_grid);
    m_grid.SetGridData(&m_data);
    m_gridSettings.SetKeyPath(ResourceText(ids::kFPGrille));
    m_grid.SetSettings(&m_gridSettings);
    m_gridSettings.Load(m_grid);
    if (m_gridSettings.LoadColumns(m_grid) == 0)
        for (const uint32_t id : kColonnesPer)
            m_data.AddVariableColumn(id);
    m_grid.OnSetup();
    m_grid.LoadPopupMenu(kMenuGrille);
    m_grid.EnablePopupMenu(true);
}

// Empties the holder's part of the copy and fills it again from the dossier, so whatever was not
// saved is lost. The range is set before DeleteLoop to keep the deletion to this holder.
void CFacturesPeriodiquesView::ChargeTiers() {
    m_ligneModifiee = m_nouvelleLigne = false;
    m_copie.SetRangeTiers(m_typeTiers, m_codeTiers);
    m_copie.DeleteLoop();
    m_charges.clear();
    CFactPeriode dossier;
    dossier.SetRangeTiers(m_typeTiers, m_codeTiers);
    for (int32_t pos = dossier.GetFirst(); pos >= 0; pos = dossier.GetNext()) {
        m_copie.InitBuffer();
        std::memcpy(m_copie.GetBuffer(), dossier.GetBuffer(), FactPeriode::kStoredLength);
        // m_charges keeps the starting point that AvantEnregistrement compares with, under the
        // position Insert returned.
        if (const int32_t at = m_copie.Insert(); at >= 0)
            std::memcpy(m_charges[at].data(), m_copie.GetBuffer(), FactPeriode::kStoredLength);
    }
    m_lignesGrille.SetRangeTiers(m_typeTiers, m_codeTiers);
    // GetFirst also loads the record that AfficheLigne reads; with no line the buffer is blanked
    // instead, and the form shows an empty line.
    m_ligne = m_copie.GetFirst();
    if (m_ligne < 0)
        m_copie.InitBuffer();
    RechargeGrille();
    AfficheLigne();
    UpdateTitle();
}

void CFacturesPeriodiquesView::RechargeGrille() {
    if (!m_grid.IsWindow())
        return;
    // The rows the grid makes current meanwhile are not the user's choice.
    m_rechargement = true;
    m_data.RefreshRows(m_ligne, true);
    if (m_ligne < 0)
        m_grid.ClearSelection();
    m_rechargement = false;
    m_grid.Invalidate();
}

// The dates put in here for an empty period go into m_line alone and mark nothing as changed; they
// reach the copy when the line is saved. A blank line shown on 5 June runs from 5 June to 5 June.
void CFacturesPeriodiquesView::AfficheLigne() {
    std::memcpy(m_line.data(), m_copie.GetBuffer(), m_line.size());
    auto r = LineRec();
    EDate today;
    today.Today();
    if (!EDate(r.DateDebut()).IsValid())
        r.SetDateDebut(today);
    if (!EDate(r.DateFin()).IsValid())
        r.SetDateFin(today);
    RafraichitLigne();
}

// A frequency that no radio stands for, such as 9, shows as weekly without changing the line. The
// codes do not follow the length of the periods: 5 is two-monthly, 2 is quarterly.
void CFacturesPeriodiquesView::CheckFrequence() {
    const uint8_t frequence = LineRec().Frequence();
    bool any = false;
    for (const auto& [id, value] : kRadiosFrequence)
        any = any || value == frequence;
    for (const auto& [id, value] : kRadiosFrequence)
        Check(*this, id, any ? value == frequence : id == kHebdo);
}

// Setting the controls can raise the same notifications as typing. m_affichage makes
// OnFieldModified, OnTypePiece and OnJoursAlerte ignore them, so showing a line does not mark it
// as modified.
void CFacturesPeriodiquesView::RafraichitLigne() {
    m_affichage = true;
    const auto r = LineRec();
    CheckFrequence();
    m_debut.ValueInString();
    m_fin.ValueInString();
    m_numero.SetPieceKey(reinterpret_cast<sNumeroPiece*>(m_line.data() + kNumeroOffset));
    m_types.SetCurSel(-1);
    for (int i = 0; i < m_types.GetCount(); ++i)
        if (uint8_t(m_types.GetItemData(i)) == r.TypePiece())
            m_types.SetCurSel(i);
    Check(*this, kMajPrix, r.MajPrix() != 0);
    Check(*this, kPromotions, r.Promotions() != 0);
    Check(*this, kDonneesClient, r.bRecupPiece() == 0);
    Check(*this, kDonneesPiece, r.bRecupPiece() != 0);
    Check(*this, kAlertes, r.AlerteActive() != 0);
    Check(*this, kAvantProchaine, r.AlerteSurDateSuivante() != 0);
    Check(*this, kAvantFin, r.AlerteSurDateSuivante() == 0);
    SetDlgItemText(int(kJoursAlerte), std::to_string(int(r.NbJoursAlerte())).c_str());
    RafraichitDates();
    // Comes after the alert box is set, since EnableAlertes reads the box and not the line.
    EnableAlertes();
    m_affichage = false;
}

void CFacturesPeriodiquesView::RafraichitDates() {
    const auto r = LineRec();
    SetDlgItemText(int(kDateSuivante), DateTexte(r.DateSuivante()).c_str());
    SetDlgItemText(int(kDateAlerte), DateTexte(r.DateAlerte()).c_str());
}

void CFacturesPeriodiquesView::EnableAlertes() {
    const bool on = IsChecked(*this, kAlertes);
    for (const UINT id : {kJoursAlerte, kAvantProchaine, kAvantFin})
        Enable(*this, id, on);
}

void CFacturesPeriodiquesView::UpdateTitle() {
    m_keyText = m_titreTiers.empty() ? nullptr : m_titreTiers.c_str();
    CFichiersView::UpdateTitle();
}

void CFacturesPeriodiquesView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CFichiersView::OnUpdate(pSender, lHint, pHint);
    if (GetRecordBuffer() == nullptr || !m_grid.IsWindow())
        return;
    // The card moved to another holder: its periodic invoices are loaded.
    const std::string before = m_codeTiers;
    // The reload depends on the code alone: an update for the same holder keeps the copy and the
    // edits in the form.
    PrendTiers();
    if (before != m_codeTiers)
        ChargeTiers();
}

// RePos puts the picked row's record in the copy's buffer, where AfficheLigne reads it. Edits of
// the previous line that were not written to the copy are dropped, as the flags are cleared and
// m_line is overwritten. A row without a position changes nothing.
LRESULT CFacturesPeriodiquesView::OnGridRowChanged(WPARAM wParam, LPARAM) {
    if (m_rechargement)
        return 0;
    const int32_t pos = m_data.GetPosition(long(wParam));
    if (pos < 0 || m_copie.RePos(pos) < 0)
        return 0;
    m_ligne = pos;
    m_ligneModifiee = m_nouvelleLigne = false;
    AfficheLigne();
    return 0;
}

LRESULT CFacturesPeriodiquesView::OnFieldModified(WPARAM wParam, LPARAM) {
    if (!m_affichage)
        OnModification(UINT(wParam));
    return 1;
}

// Searches the dossier and not the copy, so a line written to the copy but not yet saved with the
// card still counts as absent.
bool CFacturesPeriodiquesView::EstDansDossier() {
    CFactPeriode dossier;
    auto r = LineRec();
    // The line's holder is the card's until it is saved into the copy.
    r.SetTypeTiers(m_typeTiers);
    r.SetCodeTiers(m_codeTiers);
    return dossier.GetEqualFactPeriode(m_line.data()) >= 0;
}

// Called once the edited field is in m_line. With m_ligne at 7 the line is flagged as changed,
// with -1 as new; a deletion marks only the card. The id also selects which dates are recomputed:
// a caller passing 0, such as OnFrequence, gets none and does that work beforehand.
void CFacturesPeriodiquesView::OnModification(UINT id) {
    SetModified(TRUE);
    if (IsModified() && id != kSupprimerLigne) {
        if (m_ligne >= 0)
            m_ligneModifiee = true;
        else
            m_nouvelleLigne = true;
    }
    auto r = LineRec();
    // Dates beyond what the dates keep become today.
    const EDate limite(31, 12, 2037);
    EDate today;
    today.Today();
    if (limite < EDate(r.DateDebut())) {
        r.SetDateDebut(today);
        m_debut.ValueInString();
    }
    if (limite < EDate(r.DateFin())) {
        r.SetDateFin(today);
        m_fin.ValueInString();
    }
    // The next date is worked out again from the start only while the dossier does not have the
    // line; an invoice already there keeps its next date when the start changes. This precedes the
    // alert date, which can be counted from the next date.
    if (id == kDebut && !EstDansDossier())
        tx::doclists::CalculeProchaineDate(m_line.data(), true);
    if (id == kDebut || id == kDateSuivante || id == kJoursAlerte)
        CalcDateAlerteFactPeriode(m_line.data());
    RafraichitDates();
}

void CFacturesPeriodiquesView::OnFrequence(UINT id) {
    uint8_t frequence = 0;
    bool found = false;
    for (const auto& [radio, value] : kRadiosFrequence)
        if (radio == id) {
            frequence = value;
            found = true;
        }
    // The command range runs from 25600 to 25625 and so takes in ids that are no frequency radio;
    // those are ignored.
    if (!found)
        return;
    auto r = LineRec();
    r.SetFrequence(frequence);
    // The month within the period stays within the new period.
    const uint8_t moisMax[] = {255, 0, 2, 5, 255, 1};
    // The table is indexed by the frequency code and months count from 0, so a quarter allows 0 to
    // 2. A half-yearly line in month 5 drops to 2 when switched to quarterly and to 1 when
    // switched to two-monthly. The 255 of weekly and yearly sets no practical cap.
    if (r.TypeMois() > moisMax[frequence])
        r.SetTypeMois(moisMax[frequence]);
    CheckFrequence();
    // The page is not shown here: it is made only for its Calculer, which is given m_line. The
    // test on m_ligne covers the blank line left after a deletion, when m_nouvelleLigne is false.
    // The alert date comes next because it can depend on the result.
    tx::doclists::NewFrequencePage(frequence, m_line.data(), m_nouvelleLigne || m_ligne < 0, this)
        ->Calculer();
    CalcDateAlerteFactPeriode(m_line.data());
    RafraichitDates();
    OnModification(0);
}

void CFacturesPeriodiquesView::OnProchaineFacture() {
    const auto page = tx::doclists::NewFrequencePage(LineRec().Frequence(), m_line.data(),
                                                     m_nouvelleLigne || m_ligne < 0, this);
    if (page->DoModal() == IDOK) {
        OnModification(0);
        SetModified(TRUE);
        UpdateTitle();
    }
    CalcDateAlerteFactPeriode(m_line.data());
    RafraichitDates();
}

void CFacturesPeriodiquesView::OnDonnees(UINT id) {
    LineRec().SetbRecupPiece(id == kDonneesPiece ? 1 : 0);
    Check(*this, kDonneesClient, id == kDonneesClient);
    Check(*this, kDonneesPiece, id == kDonneesPiece);
    OnModification(id);
}

// The alert date is recomputed here because OnModification does so only for the start, the next
// date and the number of days. It is done before that call, which displays the dates.
void CFacturesPeriodiquesView::OnAlerteBase(UINT id) {
    LineRec().SetAlerteSurDateSuivante(id == kAvantProchaine ? 1 : 0);
    Check(*this, kAvantProchaine, id == kAvantProchaine);
    Check(*this, kAvantFin, id == kAvantFin);
    CalcDateAlerteFactPeriode(m_line.data());
    OnModification(id);
}

void CFacturesPeriodiquesView::OnAlertes() {
    LineRec().SetAlerteActive(IsChecked(*this, kAlertes) ? 1 : 0);
    EnableAlertes();
    OnModification(kAlertes);
}

void CFacturesPeriodiquesView::OnMajPrix() {
    LineRec().SetMajPrix(IsChecked(*this, kMajPrix) ? 1 : 0);
    OnModification(kMajPrix);
}

void CFacturesPeriodiquesView::OnPromotions() {
    LineRec().SetPromotions(IsChecked(*this, kPromotions) ? 1 : 0);
    OnModification(kPromotions);
}

void CFacturesPeriodiquesView::OnTypePiece() {
    const int sel = m_types.GetCurSel();
    if (m_affichage || sel < 0)
        return;
    LineRec().SetTypePiece(uint8_t(m_types.GetItemData(sel)));
    OnModification(kTypePiece);
}

void CFacturesPeriodiquesView::OnChoixPiece() {
    // The card may close before the user picks: the model then goes nowhere.
    const QPointer<QWidget> card = GetWidget();
    tx::doclists::PickSalesPiece(LineRec().TypePiece(), [this, card](const CPiece& piece) {
        if (!card.isNull())
            PrendModele(piece);
    });
}

void CFacturesPeriodiquesView::PrendModele(const CPiece& piece) {
    auto r = LineRec();
    r.SetTypePiece(uint8_t(piece.Rec().TypePiece()));
    r.SetPiecePrefixe(piece.Rec().Prefixe());
    r.SetPieceNumero(piece.Rec().Numero());
    // The line is displayed first, which leaves m_affichage false again; the message then gets
    // through to OnModification and marks the line as changed.
    RafraichitLigne();
    SendMessage(tx::windows::kMsgFieldModified, 0, 0);
}

void CFacturesPeriodiquesView::OnJoursAlerte() {
    if (m_affichage)
        return;
    // Text that is no number gives 0, and values outside 0 to 9999 also become 0 instead of the
    // nearest bound: 12000 is stored as 0. The result thus fits an int16_t.
    const int jours = std::atoi(GetDlgItemText(int(kJoursAlerte)).c_str());
    LineRec().SetNbJoursAlerte(int16_t(jours < 0 || jours > 9999 ? 0 : jours));
    OnModification(kJoursAlerte);
}

void CFacturesPeriodiquesView::OnProperties() {
    m_gridSettings.SaveColumns(m_grid);
    CGridProperty sheet(m_gridSettings, m_grid, true, this);
    sheet.DoModal();
}

void CFacturesPeriodiquesView::OnUpdateNouvelleLigne(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_nouvelleLigne);
}

void CFacturesPeriodiquesView::OnUpdateEnregistrerLigne(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nouvelleLigne || m_ligneModifiee);
}

void CFacturesPeriodiquesView::OnUpdateSupprimerLigne(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_ligne >= 0);
}

void CFacturesPeriodiquesView::OnUpdateModifie(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsModified());
}

void CFacturesPeriodiquesView::OnUpdateNonModifie(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!IsModified());
}

void CFacturesPeriodiquesView::OnDestroy() {
    // The columns are read while the grid's window still exists, before the base class handles the
    // destruction.
    if (m_grid.IsWindow())
        m_gridSettings.SaveColumns(m_grid);
    CFichiersView::OnDestroy();
}

void CFacturesPeriodiquesView::OnListeAGenerer() {
    // A family's code goes in the second argument, with the first left empty; a customer's code
    // goes alone in the first.
    if (m_typeTiers == kTiersFamillePer)
        tx::doclists::PrintListeFactPeriodique({}, m_codeTiers);
    else
        tx::doclists::PrintListeFactPeriodique(m_codeTiers);
}
