/*
 * Holds the input that the transfer and copy dialogs have in common and checks it before a
 * document is generated. OnInitDialog reads the first selected document into m_working and
 * proposes a date; TakeInput later puts the date and party into that same record, which callers
 * get through Working(). ProposeNumber decides whether the number field is shown, and
 * TakeTypedNumber acts only if it is. The check boxes live in members that the constructor loads
 * from the user's settings and the destructor saves.
 */
#include "doclists/transfers/TargetPieceDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/NumerosPiecesDossier.h"
#include "entry/EntryHost.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDepot.h"
#include "windows/InPlaceControl.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CTargetPieceDlg, GDialog)

BEGIN_MESSAGE_MAP(CTargetPieceDlg, GDialog)
ON_BN_CLICKED(CTargetPieceDlg::kBoutonNumero, OnLastNumber)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using tx::doclists::Side;
using namespace tx::documents;

namespace {

// The accented letters are written as byte values, so the name does not depend on the encoding of
// the source. Changing a byte would lose the setting users already have.
constexpr const char* kDepotTiersValue = "D\xE9p\xF4t Tiers";

bool TwoWarehousesOrMore() {
    CDepot depots;
    int count = 0;
    // Counting stops at the second warehouse, since the answer cannot change after that.
    for (int32_t pos = depots.GetFirst(); pos >= 0 && count < 2; pos = depots.GetNext())
        ++count;
    return count >= 2;
}

// Whether the dossier has the user number documents of `kind`: quotes, orders and delivery
// notes on the sales side (invoices always take their counter's next number), every purchase
// kind.
bool NumberedByHand(int kind) {
    CSociete company;
    // When the company record cannot be read, the answer is no and the document takes its number
    // from the counter.
    if (company.ReadSociete() < 0)
        return false;
    if (IsCoteFournisseur(kind))
        return company.Rec().NumeroteAvantFourn() != 0;
    return company.Rec().NumeroteAvantClient() != 0 &&
           (kind == kDevis || kind == kCommandeClient || kind == kBonLivraison);
}

} // namespace

bool tx::doclists::PartyAllowsDocument(CWnd* parent, Side side, std::string_view code) {
    const auto key = tx::parties::CodeKey(code);
    if (side == Side::Sales) {
        CClient customers;
        // A code that is not found passes, because there is no record to check; CheckAvantPiece
        // runs only on a party that was read.
        return customers.GetEqual(0, key.data(), tx::parties::kCodeWidth) < 0 ||
               !customers.CheckAvantPiece(parent);
    }
    CFourn suppliers;
    return suppliers.GetEqual(0, key.data(), tx::parties::kCodeWidth) < 0 ||
           !suppliers.CheckAvantPiece(parent);
}

// The selection is kept by reference, so the caller's vector must outlive the dialog. The subkey
// names are split after \xE8 because a hex escape takes in every hex digit that follows, and the
// "ce" of the next letters would become part of it.
CTargetPieceDlg::CTargetPieceDlg(UINT templateId, Side side, const std::vector<int32_t>& selection,
                                 Controls controls, const char* copyTextsValue, CWnd* parent)
    : GDialog(templateId, parent), m_settings(kRegAppUser, side == Side::Sales ? "Transfert Pi\xE8"
                                                                                 "ces Vente"
                                                                               : "Transfert Pi\xE8"
                                                                                 "ces Achat"),
      m_side(side), m_selection(selection), m_controls(controls), m_copyTextsValue(copyTextsValue),
      m_warehouses(TwoWarehousesOrMore()) {
    m_copyTexts = ERegValue(m_settings, m_copyTextsValue).GetBool(false) ? 1 : 0;
    if (m_warehouses)
        m_partyWarehouse = ERegValue(m_settings, kDepotTiersValue).GetBool(false) ? 1 : 0;
}

// The options are kept whatever the dialog's outcome.
CTargetPieceDlg::~CTargetPieceDlg() {
    ERegValue(m_settings, m_copyTextsValue).SetBool(m_copyTexts != 0);
    if (m_warehouses)
        ERegValue(m_settings, kDepotTiersValue).SetBool(m_partyWarehouse != 0);
}

void CTargetPieceDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(m_controls.date), m_dateEdit);
    DDX_Check(pDX, int(m_controls.copyTexts), m_copyTexts);
    DDX_Check(pDX, kDepotTiers, m_partyWarehouse);
}

BOOL CTargetPieceDlg::OnInitDialog() {
    // The emptiness test comes first because front() on an empty vector is undefined. Without a
    // readable document OK stays disabled.
    m_readable = !m_selection.empty() && m_working.RePos(m_selection.front()) >= 0;
    GDialog::OnInitDialog();
    EnableItem(IDOK, m_readable);
    const bool sales = m_side == Side::Sales;
    if (IsSingle()) {
        SetDlgItemText(kTitre, m_working.GetTitre(false).c_str());
        SetDlgItemText(sales ? kClient : kFournisseur,
                       std::string(m_working.Rec().CodeTiers()).c_str());
    } else {
        ShowItem(sales ? kClient : kFournisseur, false);
        ShowItem(sales ? kLabelClient : kLabelFournisseur, false);
    }
    EDate today;
    today.Today();
    m_date = CDepot::GetDateMiniInventaire(today, std::string(m_working.Rec().CodeDepot()).c_str());
    // The edit is bound to m_date itself, so the value GetDate() returns follows what the edit
    // stores there.
    m_dateEdit.BindDate(&m_date);
    m_dateEdit.ValueInString();
    ShowItem(kDepotTiers, m_warehouses);
    tx::windows::CreateInPlaceOf(m_numberEdit, *this, kNumero);
    m_numberEdit.InitMask();
    // The number field starts hidden and appears only when ProposeNumber finds that it applies.
    ShowItem(kNumero, false);
    return TRUE;
}

void CTargetPieceDlg::OnCancel() {
    // The boxes must be read while their window still exists; the destructor sees only the
    // members.
    UpdateData(TRUE);
    GDialog::OnCancel();
}

bool CTargetPieceDlg::TakeInput() {
    if (!m_dateEdit.ValidateOnLeave(nullptr))
        return false;
    // `header` writes into the working record's own buffer, so nothing has to be stored back. With
    // several documents the party field is hidden and the record's code is left alone.
    auto header = m_working.Rec();
    header.SetDatePiece(m_date);
    if (IsSingle())
        header.SetCodeTiers(GetDlgItemText(m_side == Side::Sales ? kClient : kFournisseur).c_str());
    return true;
}

bool CTargetPieceDlg::ConfirmInventoryDate() {
    const std::string warehouse(m_working.Rec().CodeDepot());
    if (CDepot::CheckDateInventaire(this, warehouse.c_str(), m_date, true))
        return true;
    return TaskMessageBox(this, tx::core::ResourceText(ids::kConfirmezOperation),
                          kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                          kTaskNo) == kResultYes;
}

void CTargetPieceDlg::SetCopyTextsValue(const char* name) {
    // From here on the destructor saves the box under this name.
    m_copyTextsValue = name;
    m_copyTexts = ERegValue(m_settings, m_copyTextsValue).GetBool(false) ? 1 : 0;
    // The box is set directly because UpdateData(FALSE) would also refresh the other fields from
    // their members and discard what is being typed. Before the window exists only the member
    // changes.
    if (CWnd* box = GetDlgItem(int(m_controls.copyTexts)))
        box->SendMessage(BM_SETCHECK, WPARAM(m_copyTexts));
}

void CTargetPieceDlg::ShowItem(UINT id, bool show) {
    // The lookup gives null for a control the dialog's template does not have, and the call then
    // does nothing.
    if (CWnd* item = GetDlgItem(int(id)))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CTargetPieceDlg::EnableItem(UINT id, bool enable) {
    if (CWnd* item = GetDlgItem(int(id)))
        item->EnableWindow(enable ? TRUE : FALSE);
}

Chaine CTargetPieceDlg::KindName(int kind) {
    return tx::entry::KindTitle(kind);
}

void CTargetPieceDlg::ProposeNumber(int kind) {
    m_numberKind = kind;
    m_numberShown = m_readable && IsSingle() && NumberedByHand(kind);
    if (m_numberShown) {
        CSociete company;
        m_typed = sNumeroPiece();
        // If no number can be had, the field stays hidden, TypedNumber() returns null and the
        // generation does the numbering.
        m_numberShown = company.GetNextNumPiece(this, kind, &m_typed, false);
        m_numberEdit.SetPieceKey(&m_typed);
    }
    ShowItem(kBoutonNumero, m_numberShown);
    ShowItem(kNumero, m_numberShown);
}

void CTargetPieceDlg::OnLastNumber() {
    if (tx::documents::NumeroApresDernierePiece(int8_t(m_numberKind), m_typed))
        m_numberEdit.SetPieceKey(&m_typed);
}

bool CTargetPieceDlg::TakeTypedNumber(int kind) {
    if (!m_numberShown)
        return true;
    // Text still being edited is committed first, because the checks below read m_typed and not
    // the field.
    if (m_numberEdit.IsTextModified())
        m_numberEdit.OnModifyValue();
    CSociete company;
    if (company.ReadSociete() < 0)
        return false;
    sPieceKey key;
    key.type = int8_t(kind);
    key.SetPrefixe(std::string_view(m_typed.prefixe, strnlen(m_typed.prefixe, 3)));
    key.numero = m_typed.numero;
    CPiece used;
    used.SetReadLinks(false);
    // A free number is the document's, and the kind's counter goes on from it.
    if (key.numero > 0 && used.GetEqualPiece(key) < 0) {
        // The prefix is copied back as the key holds it, so the counter and TypedNumber() get
        // exactly the number that was looked up.
        std::memcpy(m_typed.prefixe, key.prefixe, sizeof m_typed.prefixe);
        return company.SetCompteurPiece(kind, m_typed);
    }
    // With 120 typed and already used, "no" keeps the dialog open and "yes" goes on to the
    // counter's next number. An empty field, number 0, goes there without a question.
    if (key.numero > 0) {
        const Chaine question =
            Chaine().FormatRes(ids::kNumeroPieceExiste, used.GetTitre(false).c_str());
        if (TaskMessageBox(this, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
            kResultYes)
            return false;
    }
    // The next number of the counter, taken now.
    if (!company.GetNextNumPiece(this, kind, &m_typed, true))
        return false;
    // The number taken may differ from the one proposed when the dialog opened, so the field is
    // refreshed.
    m_numberEdit.SetPieceKey(&m_typed);
    return true;
}
