/*
 * Runs the dialog that chooses what the selected documents become, in a sales version and a
 * purchase version built on it. The constructors read the remembered options, OnInitDialog asks
 * the virtual Allowed which kinds the working record permits, and SetTarget then keeps the radio
 * buttons, caption and proposed number in step with m_target. OnOK runs the checks in order and
 * closes the dialog; the caller then reads the choices through Options or SupplierOptions. The
 * purchase class changes the outcome by overriding the virtual steps, so the shared flow stays in
 * the base.
 */
#include "doclists/transfers/TransfertPieceDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/transfers/CmdeClientCmdeFourn.h"
#include "entry/EntryHost.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CTransfertPieceDlg, CTargetPieceDlg)
IMPLEMENT_DYNAMIC(CTransfertPieceFrnDlg, CTransfertPieceDlg)

namespace ids = tx::res::ids;
using tx::doclists::Side;
using tx::doclists::TransferChoices;
using namespace tx::documents;

// A target kind's radio button.
#define ON_CHOICE(id)                                                                              \
    {                                                                                              \
        WM_COMMAND, int(BN_CLICKED), UINT(id), UINT(id), tx::ui::MapKind::Command,                 \
            TX_THUNK(self->OnChoice(txId); return 1;)                                              \
    }                                                                                              \
    ,

// The purchase dialog inherits these entries and adds only the reception button. Its supplier
// invoice button has the same number as kRadioFacture, 25149, so the click arrives here and
// OnChoice finds kFactureFournisseur in that dialog's own m_choices.
BEGIN_MESSAGE_MAP(CTransfertPieceDlg, CTargetPieceDlg)
ON_CHOICE(CTransfertPieceDlg::kRadioDevis)
ON_CHOICE(CTransfertPieceDlg::kRadioCommande)
ON_CHOICE(CTransfertPieceDlg::kRadioBonLivraison)
ON_CHOICE(CTransfertPieceDlg::kRadioFacture)
ON_BN_CLICKED(CTransfertPieceDlg::kCheckCommandeFournisseur, OnSupplierOrder)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTransfertPieceFrnDlg, CTransfertPieceDlg)
ON_CHOICE(CTransfertPieceFrnDlg::kRadioReception)
ON_BN_CLICKED(CTransfertPieceDlg::kNouvelleDate, OnNewDate)
END_MESSAGE_MAP()

namespace {

// These names are the keys under which the user's choices are stored; changing one loses what was
// remembered under it. The accented letter is written as the single byte E9, so the key does not
// depend on the encoding of the source.
constexpr const char* kQuantiteNulleValue = "Quantit\xE9 nulle";
constexpr const char* kPieceCopierTextesValue = "Copier Textes";
// The copy of text lines into supplier orders is kept apart from the sales one.
constexpr const char* kCopierTextesAchatValue = "Copier Textes2";
constexpr const char* kLibellesValue = "Libelles";

bool Remembered(const ERegKey& key, const char* name, bool byDefault) {
    return ERegValue(key, name).GetBool(byDefault);
}

} // namespace

CTransfertPieceDlg::CTransfertPieceDlg(const std::vector<int32_t>& selection, CWnd* parent)
    : CTransfertPieceDlg(kTemplate, Side::Sales, selection, {25144, kTextes},
                         {{kRadioDevis, kDevis},
                          {kRadioCommande, kCommandeClient},
                          {kRadioBonLivraison, kBonLivraison},
                          {kRadioFacture, kFacture}},
                         parent) {}

CTransfertPieceDlg::CTransfertPieceDlg(UINT templateId, Side side,
                                       const std::vector<int32_t>& selection, Controls controls,
                                       std::vector<Choice> choices, CWnd* parent)
    : CTargetPieceDlg(templateId, side, selection, controls, kPieceCopierTextesValue, parent),
      m_choices(std::move(choices)) {
    // m_settings belongs to the base class, so it can be read only once the base constructor has
    // run.
    m_zeroLines = Remembered(m_settings, kQuantiteNulleValue, false) ? 1 : 0;
    if (side == Side::Sales)
        m_paymentComment = Remembered(m_settings, "Init. Commentaire Paiement", false) ? 1 : 0;
}

// The options are written back however the dialog ended. The members follow the boxes only when
// UpdateData(TRUE) runs, so ticks changed before a plain Cancel are not what gets stored.
CTransfertPieceDlg::~CTransfertPieceDlg() {
    ERegValue(m_settings, kQuantiteNulleValue).SetBool(m_zeroLines != 0);
    if (GetSide() == Side::Sales)
        ERegValue(m_settings, "Init. Commentaire Paiement").SetBool(m_paymentComment != 0);
}

void CTransfertPieceDlg::DoDataExchange(CDataExchange* pDX) {
    CTargetPieceDlg::DoDataExchange(pDX);
    DDX_Check(pDX, kNouvelleDate, m_newDate);
    DDX_Check(pDX, kQuantiteNulle, m_zeroLines);
    if (GetSide() == Side::Sales)
        DDX_Check(pDX, kInitCommentaire, m_paymentComment);
}

BOOL CTransfertPieceDlg::OnInitDialog() {
    CTargetPieceDlg::OnInitDialog();
    // Without a readable working record there is no source kind to judge the choices by, so the
    // set-up stops here.
    if (!m_readable)
        return TRUE;
    const uint8_t source = uint8_t(Working().Rec().TypePiece());
    const TransferChoices allowed = Allowed(source, IsTransferred());
    for (const auto& [id, kind] : m_choices) {
        // Pushed in the order of m_choices: OnSupplierOrder pairs the two vectors by index to
        // bring the buttons back.
        m_enabledAtStart.push_back(std::find(allowed.enabled.begin(), allowed.enabled.end(),
                                             kind) != allowed.enabled.end());
        EnableItem(id, m_enabledAtStart.back());
    }
    if (!IsSingle())
        SetDlgItemText(kTexte, tx::core::ResourceText(ids::kTransfertSelection).c_str());
    SetTarget(allowed.target);
    return TRUE;
}

// Uses a record of its own, so the working record keeps its position. Once one transferred
// document is found the remaining positions are not read, and a position that cannot be read
// counts as not transferred.
bool CTransfertPieceDlg::IsTransferred() {
    CPiece piece;
    bool transferred = false;
    for (const int32_t pos : Selection())
        transferred = transferred || (piece.RePos(pos) >= 0 && piece.Rec().EtatTransfert() != 0);
    return transferred;
}

TransferChoices CTransfertPieceDlg::Allowed(uint8_t source, bool transferred) const {
    return tx::doclists::SalesTransferChoices(source, transferred);
}

void CTransfertPieceDlg::OnChoice(UINT id) {
    for (const auto& [choice, kind] : m_choices)
        if (choice == id)
            SetTarget(kind);
}

// A kind with no button, such as kCommandeFournisseur on the sales side, leaves the radio buttons
// unchecked. BM_SETCHECK sends no click notification, so this does not come back through OnChoice.
void CTransfertPieceDlg::SetTarget(uint8_t kind) {
    m_target = kind;
    for (const auto& [id, choice] : m_choices)
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->SendMessage(BM_SETCHECK, choice == kind ? 1 : 0);
    SetWindowText((tx::core::ResourceText(ids::kTransfertEn) + KindName(kind)).c_str());
    // Clearing the comment of the payments concerns those a later stage takes over.
    const int source = Working().Rec().TypePiece();
    // Relies on the numeric order of the kinds: the box shows when the target is the source's own
    // kind or a higher one, and is hidden when the source is already an invoice.
    ShowItem(kInitCommentaire, source != kFacture && kind >= source);
    ProposeNumber(kind);
}

bool CTransfertPieceDlg::CheckParty() {
    return tx::doclists::PartyAllowsDocument(this, Side::Sales, Working().Rec().CodeTiers());
}

void CTransfertPieceDlg::OnSupplierOrder() {
    CWnd* box = GetDlgItem(int(kCheckCommandeFournisseur));
    const bool on = box != nullptr && box->SendMessage(BM_GETCHECK) != 0;
    // A notification without a change of state must stop here; a second pass with the box ticked
    // would store kCommandeFournisseur as the sales kind to return to.
    if (on == m_supplierOrder)
        return;
    m_supplierOrder = on;
    SetCopyTextsValue(on ? kCopierTextesAchatValue : kPieceCopierTextesValue);
    for (size_t i = 0; i < m_choices.size(); ++i)
        EnableItem(m_choices[i].first, !on && m_enabledAtStart[i]);
    for (const UINT id : {UINT(kClient), UINT(kQuantiteNulle), UINT(kNouvelleDate)})
        EnableItem(id, !on);
    // Saved before SetTarget overwrites m_target.
    if (on)
        m_salesTarget = m_target;
    SetTarget(on ? kCommandeFournisseur : m_salesTarget);
}

// The label choice is stored only after OK, so cancelling the options leaves the remembered value
// as it was.
bool CTransfertPieceDlg::AskSupplierOptions() {
    ERegValue labels(m_settings, kLibellesValue);
    CCmdeClientCmdeFourn dialog(labels.GetBool(false), !IsSingle(), this);
    if (dialog.DoModal() != IDOK)
        return false;
    m_supplierOptions = dialog.Options();
    labels.SetBool(m_supplierOptions.lineTexts);
    return true;
}

tx::doclists::SupplierOrderOptions CTransfertPieceDlg::SupplierOptions() const {
    tx::doclists::SupplierOrderOptions options = m_supplierOptions;
    // The text copying comes from this dialog's own box and replaces whatever the options dialog
    // returned.
    options.comments = IsCopyTexts();
    return options;
}

// UpdateData comes first because the later steps read the members. Most refusals return with the
// dialog still open so the user can correct the input; only a refused party closes it, with
// IDCANCEL.
void CTransfertPieceDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Supplier orders made from customer orders ask for no right of their own.
    if (!m_supplierOrder && !tx::entry::Host().HasRight(tx::entry::RightOfKind(m_target))) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    if (!TakeInput())
        return;
    if (GetSide() == Side::Sales) {
        CSociete company;
        if (company.ReadSociete() < 0 ||
            !company.CheckChronologiePiece(this, m_target, GetDate(), Chaine("TRS"), nullptr,
                                           false))
            return;
    }
    if (!ConfirmInventoryDate())
        return;
    // This path skips CheckParty. Cancelling the options or failing TakeTypedNumber keeps the
    // dialog open.
    if (m_supplierOrder) {
        if (AskSupplierOptions() && TakeTypedNumber(kCommandeFournisseur))
            EndDialog(IDOK);
        return;
    }
    // A blocked customer or an incomplete supplier ends the transfer: nothing is generated.
    if (!CheckParty())
        EndDialog(IDCANCEL);
    else if (TakeTypedNumber(m_target))
        EndDialog(IDOK);
}

// On the sales side the single new date box drives both date options; the purchase override
// separates them.
sTransfert CTransfertPieceDlg::Options() const {
    sTransfert how;
    how.kind = m_target;
    how.garderZero = m_zeroLines != 0;
    how.copierTextes = IsCopyTexts();
    how.datesCible = m_newDate != 0;
    how.delaiFournisseur = m_newDate != 0;
    how.effaceCommentaires = m_paymentComment != 0;
    how.depotTiers = IsPartyWarehouse();
    return how;
}

CTransfertPieceFrnDlg::CTransfertPieceFrnDlg(const std::vector<int32_t>& selection, CWnd* parent)
    : CTransfertPieceDlg(kTemplate, Side::Purchase, selection, {25144, kTextesAchat},
                         {{kRadioCommande, kCommandeFournisseur},
                          {kRadioReception, kReception},
                          {kRadioFactureFournisseur, kFactureFournisseur}},
                         parent) {
    // Both default to true, so a user with nothing stored starts with the new date and the
    // delivery delay.
    m_newDate = Remembered(m_settings, "Date", true) ? 1 : 0;
    m_delay = Remembered(m_settings, "DelaiLiv", true) ? 1 : 0;
}

CTransfertPieceFrnDlg::~CTransfertPieceFrnDlg() {
    ERegValue(m_settings, "Date").SetBool(m_newDate != 0);
    ERegValue(m_settings, "DelaiLiv").SetBool(m_delay != 0);
}

void CTransfertPieceFrnDlg::DoDataExchange(CDataExchange* pDX) {
    CTransfertPieceDlg::DoDataExchange(pDX);
    // The radio pair is exchanged as an index, 0 for kDateSeule and 1 for kDateDelai. A local
    // takes the result, so anything other than 1 becomes 0 in m_delay.
    int choice = m_delay;
    DDX_Radio(pDX, kDateSeule, choice);
    m_delay = choice == 1 ? 1 : 0;
}

BOOL CTransfertPieceFrnDlg::OnInitDialog() {
    CTransfertPieceDlg::OnInitDialog();
    // Must follow the base call, which fills the new date box that OnNewDate reads.
    OnNewDate();
    return TRUE;
}

void CTransfertPieceFrnDlg::OnNewDate() {
    CWnd* box = GetDlgItem(int(kNouvelleDate));
    // Reads the control itself, since m_newDate is not refreshed by a click.
    const bool on = box != nullptr && box->SendMessage(BM_GETCHECK) != 0;
    EnableItem(kDateSeule, on);
    EnableItem(kDateDelai, on);
}

void CTransfertPieceFrnDlg::SetTarget(uint8_t kind) {
    CTransfertPieceDlg::SetTarget(kind);
    // The base may just have shown this box, so it is hidden again after each change of target.
    ShowItem(kInitCommentaire, false);
}

bool CTransfertPieceFrnDlg::IsTransferred() {
    return Working().Rec().EtatTransfert() != 0;
}

TransferChoices CTransfertPieceFrnDlg::Allowed(uint8_t source, bool transferred) const {
    return tx::doclists::PurchaseTransferChoices(source, transferred);
}

bool CTransfertPieceFrnDlg::CheckParty() {
    return tx::doclists::PartyAllowsDocument(this, Side::Purchase, Working().Rec().CodeTiers());
}

sTransfert CTransfertPieceFrnDlg::Options() const {
    sTransfert how = CTransfertPieceDlg::Options();
    // The delay applies only along with the new date: box ticked and m_delay 0 gives datesCible
    // true and delaiFournisseur false, while an unticked box gives false for both whatever m_delay
    // holds.
    how.delaiFournisseur = m_newDate != 0 && m_delay == 1;
    how.effaceCommentaires = false;
    how.rechargerTiers = IsSingle();
    return how;
}
