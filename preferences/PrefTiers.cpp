/*
 * Shows the code options of clients or of suppliers through one set of three controls, which the
 * two radio buttons move between two sets of bytes in the company record. Valid changes go into
 * the record as they are made, so switching sides needs no saving step. The list of civilities
 * works differently: it is loaded from fixed slots when the page opens and goes back only through
 * SaveCivilites.
 */
#include "preferences/PrefTiers.h"

#include "core/ResourceText.h"
#include "fields/ErBuffer.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CNewPrefTiers, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefTiers, PrefPage)
ON_BN_CLICKED(CNewPrefTiers::kClients, OnClients)
ON_BN_CLICKED(CNewPrefTiers::kFournisseurs, OnFournisseurs)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {
// The slots lie one after another from kCivilite1Offset, each kCivilite1Width bytes wide.
constexpr uint32_t kTiersCiviliteSlots = 16;
} // namespace

void CNewPrefTiers::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kCodeSpin, m_spin);
}

BOOL CNewPrefTiers::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kClients, kFournisseurs});
    // The radio chosen here must match the side the controls are bound to just below.
    ChooseRadio(kClients, kFournisseurs);
    const Side clients = SideOf(true);
    m_codeAuto = BindCompanyCheck(kCodeAuto, clients.codeAuto);
    m_saisieCompte = BindCompanyCheck(kSaisieCompte, clients.saisieCompte);
    m_codeLength = BindCompanyEdit(kCodeLength, kTypeUInt8, clients.codeLength, 1);
    if (m_codeLength)
        tx::ui::SetSpinBuddy(m_spin.GetWidget(), m_codeLength->GetWidget());
    // The range limits the arrows; typed values are handled in OnCompanyFieldChanged.
    m_spin.SetRange(6, kMaxCodeLength);
    tx::windows::CreateInPlaceOf(m_civilites, *this, kCivilites);
    m_civilites.SetMaxItems(kMaxCivilites);
    for (uint32_t i = 0; i < kTiersCiviliteSlots; ++i) {
        const char* slot = reinterpret_cast<const char*>(m_company + Societe::kCivilite1Offset +
                                                         i * Societe::kCivilite1Width);
        // strnlen stops at the slot's width, so a slot filled to its last byte does not run into
        // the next one.
        const std::string text(slot, strnlen(slot, Societe::kCivilite1Width));
        if (!text.empty())
            m_civilites.AddString(text.c_str());
    }
    MarkShown();
    return TRUE;
}

CNewPrefTiers::Side CNewPrefTiers::SideOf(bool clients) {
    return clients ? Side{Societe::kCodeClientAutoOffset, Societe::kSaisieCompteClientOffset,
                          Societe::kOption2401Offset}
                   : Side{Societe::kCodeFournAutoOffset, Societe::kSaisieCompteFournOffset,
                          Societe::kOption2402Offset};
}

// Each control is tested because binding it may have failed when the page opened.
void CNewPrefTiers::BindSide(const Side& side) {
    if (m_codeAuto)
        RebindCompany(*m_codeAuto, kTypeUInt8, side.codeAuto, 1);
    if (m_saisieCompte)
        RebindCompany(*m_saisieCompte, kTypeUInt8, side.saisieCompte, 1);
    if (m_codeLength)
        RebindCompany(*m_codeLength, kTypeUInt8, side.codeLength, 1);
}

void CNewPrefTiers::OnClients() {
    BindSide(SideOf(true));
}

void CNewPrefTiers::OnFournisseurs() {
    BindSide(SideOf(false));
}

// Only the upper bound is kept: a code of more than ten characters would not fit the cards.
void CNewPrefTiers::OnCompanyFieldChanged(CWnd& control) {
    // Called for each bound control of the page, so the code length has to be picked out by
    // address.
    if (m_codeLength != nullptr && &control == static_cast<CWnd*>(m_codeLength))
        StoreTypedLength(*m_codeLength, Shown().codeLength, kMaxCodeLength);
}

void CNewPrefTiers::SaveCivilites() {
    // All slots are cleared first, so removed entries and the tails of longer texts vanish. Empty
    // slots were skipped on loading, so entries close up: texts in slots 1 and 3 return to slots 1
    // and 2.
    std::memset(m_company + Societe::kCivilite1Offset, 0,
                kTiersCiviliteSlots * Societe::kCivilite1Width);
    for (uint32_t i = 0; i < kTiersCiviliteSlots && int(i) < m_civilites.GetCount(); ++i) {
        const Chaine text = m_civilites.GetText(int(i));
        // A longer civility is cut to the slot, its terminating zero kept.
        std::memcpy(m_company + Societe::kCivilite1Offset + i * Societe::kCivilite1Width,
                    text.c_str(),
                    std::min<size_t>(size_t(text.GetLength()), Societe::kCivilite1Width - 1));
    }
}
