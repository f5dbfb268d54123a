/*
 * Shows a slot of the VAT table by rebinding one set of controls to other offsets in the company
 * record. SelectTaux records the slot, then moves the rate, the flag and the eco-tax accounts;
 * BindVatAccounts moves the two VAT account edits, which also depend on the debits or receipts
 * radio. Slot 0 has eco-tax accounts here but no editable rate or VAT accounts.
 */
#include "preferences/rates/TauxTVA.h"

#include "fields/ErBuffer.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTauxTVA, PrefPage)

BEGIN_MESSAGE_MAP(CTauxTVA, PrefPage)
ON_BN_CLICKED(CTauxTVA::kDebits, OnDebits)
ON_BN_CLICKED(CTauxTVA::kEncaissements, OnEncaissements)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// A VAT slot's entry in the rate table, and its pair of eco-tax accounts.
constexpr uint32_t kTvaEntry = Societe::kTauxTva1Offset - Societe::kTauxTva0Offset;
// The eco-tax accounts have a stride of their own, so the entry stride must not be used for them.
constexpr uint32_t kTvaEcoPair = Societe::kCompteAchatTva1Offset - Societe::kCompteAchatTva0Offset;
constexpr int kTvaAccountWidth = int(Societe::kCompteTva0AWidth);
// The accounts on receipts follow those on debits in every entry.
static_assert(Societe::kCompteTvaEncAStride == kTvaEntry &&
              Societe::kCompteTvaEncBStride == kTvaEntry);

} // namespace

BOOL CTauxTVA::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kSlots[1], kSlots[2], kSlots[3], kSlots[4], kSlots[5],
                                     kSlots[6], kSlots[7], kSlots[8], kSlots[9], kSlots[0]});
    tx::windows::GroupRadios(*this, {kDebits, kEncaissements});
    m_taux = BindCompanyEdit(kTaux, kTypeDouble, Societe::kTauxTva1Offset, 8, -2);
    m_domTom = BindCompanyCheck(kDomTom, Societe::kFlagTva1Offset);
    m_achat = BindCompanyEdit(kAchat, kTypeZString, Societe::kCompteTva1AOffset, kTvaAccountWidth);
    m_vente = BindCompanyEdit(kVente, kTypeZString, Societe::kCompteTva1BOffset, kTvaAccountWidth);
    const UINT ecoIds[] = {kDeeeAchat, kDeeeVente, kEcoAchat, kEcoVente};
    // The four edits start on the same offset just to be created; SelectTaux below moves each to
    // its own account.
    for (size_t i = 0; i < m_ecoTaxes.size(); ++i)
        m_ecoTaxes[i] = BindCompanyEdit(ecoIds[i], kTypeZString, Societe::kCompteAchatTva0Offset,
                                        kTvaAccountWidth);
    tx::windows::SetRadioCheck(*this, kSlots[1], true);
    // Has to come before SelectTaux, which reads this radio to choose the pair of VAT accounts.
    ChooseRadio(kDebits, kEncaissements);
    SelectTaux(1);
    MarkShown();
    return TRUE;
}

BOOL CTauxTVA::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto slot = std::find(kSlots.begin(), kSlots.end(), UINT(LOWORD(wParam)));
    if (HIWORD(wParam) == BN_CLICKED && slot != kSlots.end()) {
        // Here the position is the slot number itself, the exempt slot being first in the array:
        // 26879 is at position 3 and selects slot 3.
        SelectTaux(int(slot - kSlots.begin()));
        return TRUE;
    }
    return PrefPage::OnCommand(wParam, lParam);
}

void CTauxTVA::SelectTaux(int slot) {
    if (!IsWindow() || slot < 0 || slot >= int(kSlots.size()))
        return;
    // Stored before the rebinding because BindVatAccounts works from m_slot.
    m_slot = slot;
    // On the exempt slot these controls are disabled and keep their previous binding, so they
    // still point at the slot shown before.
    const bool rate = slot != 0;
    for (UINT id : {UINT(kTaux), UINT(kDomTom), UINT(kAchat), UINT(kVente), UINT(kDebits),
                    UINT(kEncaissements)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(rate);
    const uint32_t entry = kTvaEntry * uint32_t(slot);
    if (rate) {
        if (m_taux)
            RebindCompany(*m_taux, kTypeDouble, Societe::kTauxTva0Offset + entry, 8, -2);
        if (m_domTom)
            RebindCompany(*m_domTom, kTypeUInt8, Societe::kFlagTva0Offset + entry, 1);
    }
    // The offsets below follow the order of ecoIds in OnInitDialog; changing one order alone would
    // put accounts under the wrong edits. For slot 3, each edit lands three pairs after its slot 0
    // account.
    const uint32_t pair = kTvaEcoPair * uint32_t(slot);
    const uint32_t ecoOffsets[] = {Societe::kCompteAchatTva0Offset, Societe::kCompteVenteTva0Offset,
                                   Societe::kCompteAchatTva0BisOffset,
                                   Societe::kCompteVenteTva0BisOffset};
    for (size_t i = 0; i < m_ecoTaxes.size(); ++i)
        if (m_ecoTaxes[i])
            RebindCompany(*m_ecoTaxes[i], kTypeZString, ecoOffsets[i] + pair, kTvaAccountWidth);
    BindVatAccounts(IsButtonChecked(kDebits));
}

void CTauxTVA::OnDebits() {
    BindVatAccounts(true);
}

void CTauxTVA::OnEncaissements() {
    BindVatAccounts(false);
}

// Which pair is shown is not kept: both pairs are stored, the choice only picks one to edit.
void CTauxTVA::BindVatAccounts(bool debits) {
    if (m_slot == 0 || m_achat == nullptr || m_vente == nullptr)
        return;
    // One stride serves both pairs, as the static_assert above guarantees.
    const uint32_t entry = kTvaEntry * uint32_t(m_slot);
    const uint32_t purchase = debits ? Societe::kCompteTva0AOffset : Societe::kCompteTvaEncAOffset;
    const uint32_t sales = debits ? Societe::kCompteTva0BOffset : Societe::kCompteTvaEncBOffset;
    RebindCompany(*m_achat, kTypeZString, purchase + entry, kTvaAccountWidth);
    RebindCompany(*m_vente, kTypeZString, sales + entry, kTvaAccountWidth);
}
