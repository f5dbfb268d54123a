/*
 * Shows two-sided accounts in one set of edits by moving each edit between two offsets of the
 * company record. Tables pair each control with its two offsets; BindParties and BindTrade pick a
 * side, and RebindAccounts moves the edits. The two choices are independent: customers or
 * suppliers does not affect sales or purchases. The mode for new accounts follows the customer or
 * supplier side, but it is read and written by hand, through radios.
 */
#include "preferences/PrefComptes.h"

#include "fields/ErBuffer.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

IMPLEMENT_DYNAMIC(CNewPrefComptes, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefComptes, PrefPage)
ON_BN_CLICKED(CNewPrefComptes::kClient, OnClient)
ON_BN_CLICKED(CNewPrefComptes::kFournisseur, OnFournisseur)
ON_BN_CLICKED(CNewPrefComptes::kVente, OnVente)
ON_BN_CLICKED(CNewPrefComptes::kAchat, OnAchat)
ON_BN_CLICKED(CNewPrefComptes::kGenerationRacine, OnGenerationRacine)
ON_BN_CLICKED(CNewPrefComptes::kGenerationCode, OnGenerationCode)
ON_BN_CLICKED(CNewPrefComptes::kGenerationNom, OnGenerationNom)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// Every account slot on this page has this width, so one constant serves both sides and all
// rebinding.
constexpr int kComptesAccountWidth = 16;

// An account of two sides: customers' or sales' first, suppliers' or purchases' second (the
// places the accounting transfer reads them from).
struct ComptesPair {
    // The one control that shows both sides in turn.
    UINT id;
    uint32_t first;
    uint32_t second;
};

// Same order as m_parties. The offsets follow no rule that could be computed: the root takes 8
// then 7, the miscellaneous account 5 then 6. Each pair is therefore spelled out.
const ComptesPair kComptesParties[] = {
    {CNewPrefComptes::kRacine, Societe::kCompteDefaut8Offset, Societe::kCompteDefaut7Offset},
    {CNewPrefComptes::kRemise, Societe::kCompteDivers4Offset, Societe::kCompteDivers3Offset},
    {CNewPrefComptes::kRemiseSupplementaire, Societe::kCompteDefaut2Offset,
     Societe::kCompteDefaut1Offset},
    {CNewPrefComptes::kDiversTTC, Societe::kCompteDefaut5Offset, Societe::kCompteDefaut6Offset},
};

// Same order as m_trade; here the first offset is for sales and the second for purchases.
const ComptesPair kComptesTrade[] = {
    {CNewPrefComptes::kNational, Societe::kCompteAchatVente4Offset,
     Societe::kCompteAchatVente3Offset},
    {CNewPrefComptes::kUE, Societe::kCompteAchatVente2Offset, Societe::kCompteAchatVente1Offset},
    {CNewPrefComptes::kInternational, Societe::kCompteAchatVente6Offset,
     Societe::kCompteAchatVente5Offset},
    {CNewPrefComptes::kPort, Societe::kCompteDivers2Offset, Societe::kCompteDivers1Offset},
};

// Whether the discount (additional discount) is posted apart: customers' switch is the sales
// one, suppliers' the purchases one.
const ComptesPair kComptesComptabilisations[] = {
    {CNewPrefComptes::kComptabilisationRemise, Societe::kRemiseComptaVenteOffset,
     Societe::kRemiseComptaAchatOffset},
    {CNewPrefComptes::kComptabilisationRemiseSupp, Societe::kRemiseSuppComptaVenteOffset,
     Societe::kRemiseSuppComptaAchatOffset},
};

// In the order of the stored modes 1, 2 and 3.
constexpr UINT kComptesGeneration[] = {CNewPrefComptes::kGenerationRacine,
                                       CNewPrefComptes::kGenerationCode,
                                       CNewPrefComptes::kGenerationNom};

// Taking the table by reference to an array of exactly four makes the compiler refuse a table of
// another length, which would no longer match the four edits.
std::array<uint32_t, 4> ComptesOffsets(const ComptesPair (&pairs)[4], bool second) {
    std::array<uint32_t, 4> offsets = {};
    for (size_t i = 0; i < offsets.size(); ++i)
        offsets[i] = second ? pairs[i].second : pairs[i].first;
    return offsets;
}

} // namespace

BOOL CNewPrefComptes::OnInitDialog() {
    PrefPage::OnInitDialog();
    // The bank and cash-in accounts have no sides: they are bound once and their pointers are not
    // kept.
    BindCompanyEdit(kBanque, kTypeZString, Societe::kCompteDefaut9Offset, kComptesAccountWidth);
    BindCompanyEdit(kEncaissement, kTypeZString, Societe::kCompteDefaut10Offset,
                    kComptesAccountWidth);
    for (size_t i = 0; i < m_parties.size(); ++i)
        m_parties[i] = BindCompanyEdit(kComptesParties[i].id, kTypeZString,
                                       kComptesParties[i].first, kComptesAccountWidth);
    for (size_t i = 0; i < m_comptabilisations.size(); ++i)
        m_comptabilisations[i] =
            BindCompanyCheck(kComptesComptabilisations[i].id, kComptesComptabilisations[i].first);
    for (size_t i = 0; i < m_trade.size(); ++i)
        m_trade[i] = BindCompanyEdit(kComptesTrade[i].id, kTypeZString, kComptesTrade[i].first,
                                     kComptesAccountWidth);
    // Three separate groups, so that a party side, a trade side and a mode can be checked at the
    // same time.
    tx::windows::GroupRadios(*this, {kClient, kFournisseur});
    tx::windows::GroupRadios(*this, {kVente, kAchat});
    tx::windows::GroupRadios(*this, {kGenerationRacine, kGenerationCode, kGenerationNom});
    ChooseRadio(kClient, kFournisseur);
    ChooseRadio(kVente, kAchat);
    // The edits are already on the customers' side; this call is needed to check the radio of the
    // stored mode. The trade edits have no such extra state, so BindTrade is not called here.
    BindParties(false);
    MarkShown();
    return TRUE;
}

// Moves the accounts, the two discount switches and the mode radios together, so that all of them
// show the same side.
void CNewPrefComptes::BindParties(bool suppliers) {
    RebindAccounts(m_parties, ComptesOffsets(kComptesParties, suppliers));
    for (size_t i = 0; i < m_comptabilisations.size(); ++i)
        if (m_comptabilisations[i])
            RebindCompany(*m_comptabilisations[i], kTypeUInt8,
                          suppliers ? kComptesComptabilisations[i].second
                                    : kComptesComptabilisations[i].first,
                          1);
    // A stored mode outside 1 to 3 shows the root alone, and stays until a radio is clicked.
    const uint8_t mode =
        m_company[suppliers ? Societe::kOption2842Offset : Societe::kOption2841Offset];
    // For example, 2 checks the code radio and 3 the name radio, while 0 or 7 falls to the root.
    const UINT checked = mode == 2   ? kGenerationCode
                         : mode == 3 ? kGenerationNom
                                     : kGenerationRacine;
    // Sets all three radios, which also clears the one left from the other side.
    for (UINT id : kComptesGeneration)
        tx::windows::SetRadioCheck(*this, id, id == checked);
}

void CNewPrefComptes::BindTrade(bool purchases) {
    RebindAccounts(m_trade, ComptesOffsets(kComptesTrade, purchases));
}

// Entry i of the offsets belongs to entry i of the edits; an edit that could not be bound is null
// and is skipped.
void CNewPrefComptes::RebindAccounts(std::array<EEdit*, 4>& edits,
                                     const std::array<uint32_t, 4>& offsets) {
    for (size_t i = 0; i < edits.size(); ++i)
        if (edits[i])
            RebindCompany(*edits[i], kTypeZString, offsets[i], kComptesAccountWidth);
}

// The side is read from the radio, not from a member: with the customers' radio checked, mode 2
// goes to kOption2841Offset, otherwise to kOption2842Offset.
void CNewPrefComptes::StoreGeneration(uint8_t mode) {
    m_company[IsButtonChecked(kClient) ? Societe::kOption2841Offset : Societe::kOption2842Offset] =
        mode;
}
