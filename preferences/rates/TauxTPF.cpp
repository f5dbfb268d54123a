/*
 * Edits one entry of a table inside the company record by moving the same few controls from entry
 * to entry. Choosing a slot rebinds the rate and account edits to that entry's offsets, while the
 * amount edit is bound to the page's own m_montants. Those amounts are read from the record at
 * construction and reach it again through StoreAmounts, which has to run before the record is
 * checked or written.
 */
#include "preferences/rates/TauxTPF.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "fields/ErBuffer.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CTauxTPF, PrefPage)

BEGIN_MESSAGE_MAP(CTauxTPF, PrefPage)
ON_BN_CLICKED(CTauxTPF::kRadioTaux, OnTaux)
ON_BN_CLICKED(CTauxTPF::kRadioMontantKg, OnMontantKg)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// Distance in bytes between consecutive entries: a field of entry k lies at its offset in entry 0
// plus k times this.
constexpr uint32_t kTpfEntry = Societe::kTauxTpf1Offset - Societe::kTauxTpf0Offset;
constexpr int kTpfAccountWidth = int(Societe::kCompteTpf0AWidth);

} // namespace

CTauxTPF::CTauxTPF(unsigned char* company) : PrefPage(IDD, company) {
    // An entry by weight holds its amount per kilogram times 100.
    for (int k = 0; k < kEntries; ++k) {
        if (m_company[Societe::kTpfMontant0Offset + kTpfEntry * uint32_t(k)] == 0)
            continue;
        // A stored 1250 becomes 12.5 here, rounded to the dossier's precision for weights;
        // StoreAmounts turns it back into 1250.
        m_montants[size_t(k)] =
            DoubleAt(m_company, Societe::kTauxTpf0Offset + kTpfEntry * uint32_t(k)) / 100;
        RoundDecimals(m_montants[size_t(k)], AppContext::Get().precisions.poids);
    }
}

BOOL CTauxTPF::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kSlots[0], kSlots[1], kSlots[2], kSlots[3], kSlots[4],
                                     kSlots[5], kSlots[6], kSlots[7], kSlots[8]});
    tx::windows::GroupRadios(*this, {kRadioTaux, kRadioMontantKg});
    m_taux = BindCompanyEdit(kTaux, kTypeDouble, Societe::kTauxTpf1Offset, 8, -2);
    m_montant =
        BindEdit(kMontant, kTypeDouble, &m_montants[1], 8, AppContext::Get().precisions.poids);
    m_achat = BindCompanyEdit(kAchat, kTypeZString, Societe::kCompteTpf1AOffset, kTpfAccountWidth);
    m_vente = BindCompanyEdit(kVente, kTypeZString, Societe::kCompteTpf1BOffset, kTpfAccountWidth);
    BindCompanyCheck(kExport, Societe::kTpfExportOffset);
    tx::windows::SetRadioCheck(*this, kSlots[0], true);
    // Ends the set-up by pointing the controls at entry 1 and matching the two mode radios to its
    // flag.
    SelectTaux(1);
    // Amounts per kilogram are kept as they are but not offered.
    for (UINT id : {UINT(kMontant), UINT(kMontantLabel), UINT(kRadioTaux), UINT(kRadioMontantKg)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_HIDE);
    MarkShown();
    return TRUE;
}

BOOL CTauxTPF::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto slot = std::find(kSlots.begin(), kSlots.end(), UINT(LOWORD(wParam)));
    if (HIWORD(wParam) == BN_CLICKED && slot != kSlots.end()) {
        // The buttons cover entries 1 to 9, so the position found is one less than the entry:
        // 26905 is at position 2 and selects entry 3.
        SelectTaux(int(slot - kSlots.begin()) + 1);
        return TRUE;
    }
    return PrefPage::OnCommand(wParam, lParam);
}

void CTauxTPF::SelectTaux(int slot) {
    if (!IsWindow() || slot < 1 || slot >= kEntries)
        return;
    m_slot = slot;
    const uint32_t entry = kTpfEntry * uint32_t(slot);
    if (m_taux)
        RebindCompany(*m_taux, kTypeDouble, Societe::kTauxTpf0Offset + entry, 8, -2);
    if (m_achat)
        RebindCompany(*m_achat, kTypeZString, Societe::kCompteTpf0AOffset + entry,
                      kTpfAccountWidth);
    if (m_vente)
        RebindCompany(*m_vente, kTypeZString, Societe::kCompteTpf0BOffset + entry,
                      kTpfAccountWidth);
    // The amount lies in the page, not in the company record, so it is bound by address instead of
    // by offset.
    if (m_montant && m_montant->Bind(kTypeDouble, &m_montants[size_t(slot)], 8,
                                     AppContext::Get().precisions.poids))
        m_montant->ValueInString();
    // The entry's own flag decides the mode shown, whatever the previous entry used.
    const bool perKilogram = m_company[Societe::kTpfMontant0Offset + entry] != 0;
    ChooseRadio(perKilogram ? kRadioMontantKg : kRadioTaux,
                perKilogram ? kRadioTaux : kRadioMontantKg);
    EnableForMode();
}

void CTauxTPF::OnTaux() {
    SetPerKilogram(0);
}

void CTauxTPF::OnMontantKg() {
    SetPerKilogram(1);
}

void CTauxTPF::SetPerKilogram(uint8_t flag) {
    if (m_slot < 0 || m_slot >= kEntries)
        return;
    // Changes the flag alone; the entry's stored value is not converted between rate and amount.
    m_company[Societe::kTpfMontant0Offset + kTpfEntry * uint32_t(m_slot)] = flag;
    EnableForMode();
}

void CTauxTPF::EnableForMode() {
    const bool perKilogram = m_company[Societe::kTpfMontant0Offset + kTpfEntry * uint32_t(m_slot)];
    if (CWnd* amount = GetDlgItem(int(kMontant)))
        amount->EnableWindow(perKilogram);
    if (CWnd* rate = GetDlgItem(int(kTaux)))
        rate->EnableWindow(!perKilogram);
}

// Can run again after a refused OK: it starts from the working amounts each time, so the factor of
// 100 never accumulates. Entries holding a rate are left alone.
void CTauxTPF::StoreAmounts() {
    for (int k = 1; k < kEntries; ++k) {
        const uint32_t entry = kTpfEntry * uint32_t(k);
        if (m_company[Societe::kTpfMontant0Offset + entry] == 0)
            continue;
        const double value = m_montants[size_t(k)] * 100;
        // Copied as bytes because an offset in the record need not be aligned for a double.
        std::memcpy(m_company + Societe::kTauxTpf0Offset + entry, &value, sizeof value);
    }
}
