/*
 * Keeps a party and an address kind in the dialog and copies them to the addresses' controller
 * whenever InitGridMethod has made one. SetParty can therefore run before any controller exists.
 */
#include "lists/lookup/BrowseDlgAdresses.h"

#include "dictionary/rec/Adresses.h"
#include "lists/browse/methods/MethodAdresses.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CBrowseDlgAdresses, CBrowseDlgTarlen)

CBrowseDlgAdresses::CBrowseDlgAdresses(bool workingCopy, CWnd* parent)
    : CBrowseDlgTarlen(workingCopy ? kAddressesCopy : tx::rec::Adresses::kTable, parent) {}

CBrowseDlgAdresses::CBrowseDlgAdresses(GEditCombo* field, CWnd* parent)
    : CBrowseDlgTarlen(field, parent) {}

void CBrowseDlgAdresses::SetParty(uint8_t partyKind, uint8_t addressKind, const char* partyCode) {
    m_partyKind = partyKind;
    m_addressKind = addressKind;
    m_partySet = true;
    // At most 10 of the 11 bytes are then copied, so the code stays terminated; a null code leaves
    // it empty.
    std::memset(m_partyCode, 0, sizeof m_partyCode);
    if (partyCode != nullptr)
        std::strncpy(m_partyCode, partyCode, sizeof m_partyCode - 1);
}

void CBrowseDlgAdresses::InitGridMethod(bool saveLayout) {
    CBrowseDlgTarlen::InitGridMethod(saveLayout);
    auto* addresses = dynamic_cast<CBrowseGridMethodAdresses*>(Method());
    // Without SetParty the controller's own values stand instead of being overwritten with zeros.
    if (addresses == nullptr || !m_partySet)
        return;
    std::memcpy(addresses->m_partyCode, m_partyCode, sizeof m_partyCode);
    addresses->m_partyKind = m_partyKind;
    addresses->m_addressKind = m_addressKind;
}
