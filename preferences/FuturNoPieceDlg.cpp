/*
 * Edits the dated numbering switches in m_copy, a private copy of the company buffer, so leaving
 * without OK changes nothing in the record. The combo's index picks a row of kFutureSwitches,
 * whose offsets tell which bytes of the copy are bound to the date and number fields. OnOK checks
 * the switches in the copy, then reads and locks the record and copies over the switch bytes
 * alone.
 */
#include "preferences/FuturNoPieceDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/NumerosPiecesDossier.h"
#include "platform/ui/DataExchange.h"
#include "preferences/PrefNumeros.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/company/NumerosPieces.h"
#include "windows/InPlaceControl.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CFuturNoPieceDlg, GDialog)

BEGIN_MESSAGE_MAP(CFuturNoPieceDlg, GDialog)
ON_CBN_SELCHANGE(CFuturNoPieceDlg::kKindCombo, OnKindChange)
ON_BN_CLICKED(CFuturNoPieceDlg::kApply, OnApplyClicked)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::rec::Societe;

// A switch: its date (the prefix and the number follow), the counter it replaces, its kind.
struct FutureSwitch {
    uint32_t date;
    uint32_t counter;
    int kind; // 0 for the bank remittances
};

// In the order of the kind combo.
constexpr FutureSwitch kFutureSwitches[] = {
    {Societe::kBasculeDateFactureOffset, Societe::kPrefixeFactureOffset, 23},
    {Societe::kBasculeDateBonLivraisonOffset, Societe::kPrefixeBonLivraisonOffset, 22},
    {Societe::kBasculeDateCommandeClientOffset, Societe::kPrefixeCommandeClientOffset, 21},
    {Societe::kBasculeDateDevisOffset, Societe::kPrefixeDevisOffset, 20},
    {Societe::kBasculeDateReglementOffset, Societe::kPrefixeReglementOffset, 0},
};
constexpr int kFutureSwitchCount = int(std::size(kFutureSwitches));
// Of the 12 bytes of a switch, the date takes 4, which leaves 8 for the prefix and number.
constexpr uint32_t kFutureSwitchDateWidth = 4;
// The five switches lie one after the other: date, prefix and number, 12 bytes each.
constexpr uint32_t kFutureSwitchesWidth = 5 * 12;

// The rows hold kinds 23, 22, 21, 20 and 0, so kind 20 gives entry 3; a kind without a row gives
// -1, which CheckFutureCounter takes as nothing to check.
int FutureEntryOfKind(int kind) {
    for (int entry = 0; entry < kFutureSwitchCount; ++entry)
        if (kFutureSwitches[entry].kind == kind)
            return entry;
    return -1;
}

} // namespace

CFuturNoPieceDlg::CFuturNoPieceDlg(CSociete& company, CWnd* parent)
    : GDialog(IDD, parent), m_company(company),
      m_copy(company.GetBuffer(), company.GetBuffer() + Societe::kBufferLength) {}

void CFuturNoPieceDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kKindCombo, m_kinds);
    DDX_Control(pDX, kApply, m_apply);
}

EDate CFuturNoPieceDlg::SwitchDate(int entry) const {
    return EDate::FromBytes(m_copy.data() + kFutureSwitches[entry].date);
}

// The pointer aims into m_copy, which is never resized after construction, so it stays valid as
// long as the dialog.
sNumeroPiece* CFuturNoPieceDlg::SwitchCounter(int entry) {
    // The switch's prefix and number follow its date, in the counters' packed layout.
    return reinterpret_cast<sNumeroPiece*>(m_copy.data() + kFutureSwitches[entry].date +
                                           kFutureSwitchDateWidth);
}

BOOL CFuturNoPieceDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_date, *this, kDate);
    tx::windows::CreateInPlaceOf(m_number, *this, kNumber);
    m_number.InitMask();
    // Names must be added in the order of the table's rows, because the selected index is used
    // directly as the row index.
    for (int entry = 0; entry < kRemittanceEntry; ++entry) {
        const Chaine* name = DocumentContext::Get().KindName(kFutureSwitches[entry].kind);
        m_kinds.AddString(name ? name->c_str() : "");
    }
    m_kinds.AddString(tx::core::ResourceText(ids::kTitreRemiseBanque).c_str());
    m_kinds.SetCurSel(0);
    // Selecting an entry from code sends no change notification, so the first switch is bound by
    // an explicit call.
    OnKindChange();
    return TRUE;
}

void CFuturNoPieceDlg::BindSwitch(int entry) {
    unsigned char* date = m_copy.data() + kFutureSwitches[entry].date;
    m_date.BindDate(date);
    m_date.ValueInString();
    m_number.SetPieceKey(SwitchCounter(entry));
}

void CFuturNoPieceDlg::OnKindChange() {
    const int entry = m_kinds.GetCurSel();
    if (entry < 0)
        return;
    BindSwitch(entry);
    // A valid date is itself the mark of a switch that is on; no separate flag is kept.
    const bool on = SwitchDate(entry).IsValid();
    m_apply.SetCheck(on ? 1 : 0);
    EnableFutureNumbering(on);
}

void CFuturNoPieceDlg::OnApplyClicked() {
    EnableFutureNumbering(m_apply.GetCheck() == 1);
}

void CFuturNoPieceDlg::EnableFutureNumbering(bool on) {
    const int entry = m_kinds.GetCurSel();
    if (entry < 0)
        return;
    const FutureSwitch& sw = kFutureSwitches[entry];
    unsigned char* date = m_copy.data() + sw.date;
    if (!on) {
        // Only the date is cleared: the prefix and number stay in the copy and are found again if
        // the switch is turned back on.
        EDate().ToBytes(date);
        m_date.ValueInString();
    } else if (!SwitchDate(entry).IsValid()) {
        EDate first;
        first.Today();
        // The day goes to 1 before the month moves: 31 January becomes 1 January, then 1 February,
        // without passing through a 31 February.
        first.day = 1;
        first.SetNbMonths(1);
        first.ToBytes(date);
        m_date.ValueInString();
        sNumeroPiece* counter = SwitchCounter(entry);
        // A prefix already entered is kept; an empty one takes the current counter's, while the
        // number is left as it stands.
        if (counter->prefixe[0] == 0)
            std::memcpy(counter->prefixe, m_copy.data() + sw.counter, sizeof counter->prefixe);
        m_number.SetPieceKey(counter);
    }
    m_date.EnableWindow(on);
    m_number.EnableWindow(on);
}

bool CFuturNoPieceDlg::CheckFutureCounter(int kind) {
    const int entry = FutureEntryOfKind(kind);
    if (entry < 0 || !SwitchDate(entry).IsValid())
        return true;
    return tx::preferences::CheckKindCounter(this, kind, *SwitchCounter(entry), [&] {
        // The selection is set first because OnKindChange reads it to decide which switch to bind.
        m_kinds.SetCurSel(entry);
        OnKindChange();
        m_number.SetFocus();
    });
}

bool CFuturNoPieceDlg::CheckFutureRemittance() {
    Chaine lastPrefix;
    int32_t last = 0;
    // Nothing is compared when the switch is off or no last remittance is obtained.
    if (!SwitchDate(kRemittanceEntry).IsValid() ||
        !tx::documents::DernierPaiement(0, lastPrefix, last))
        return true;
    const sNumeroPiece& counter = *SwitchCounter(kRemittanceEntry);
    // The prefix decides before the number. With a last remittance of B 120, prefix C passes with
    // any number, A is refused, and B needs 120 or more.
    const int order = std::strncmp(counter.prefixe, lastPrefix.c_str(), sizeof counter.prefixe);
    if (order > 0 || (order == 0 && counter.numero >= last))
        return true;
    Chaine text;
    text.FormatRes(ids::kPrefDerniereRemise, lastPrefix.c_str(), long(last));
    m_kinds.SetCurSel(kRemittanceEntry);
    OnKindChange();
    m_number.SetFocus();
    TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

void CFuturNoPieceDlg::OnOK() {
    // Text still pending in the number field is handled first, since the checks below read the
    // copy and not the field.
    if (m_number.IsTextModified())
        m_number.OnModifyValue();
    for (int kind : {20, 21, 22, 23})
        if (!CheckFutureCounter(kind))
            return;
    if (!CheckFutureRemittance())
        return;
    // The record is read again so that everything outside the switches comes from its present
    // state, not from the copy made when the dialog was built.
    if (m_company.ReadSociete(this) < 0 || !m_company.Lock(-1, true))
        return;
    const uint32_t first = kFutureSwitches[0].date;
    // One block is enough because the invoice switch comes first and the others follow without
    // gaps: 60 bytes from its date.
    std::memcpy(m_company.GetBuffer() + first, m_copy.data() + first, kFutureSwitchesWidth);
    if (m_company.Update(-1) < 0)
        return;
    EndDialog(IDOK);
}
