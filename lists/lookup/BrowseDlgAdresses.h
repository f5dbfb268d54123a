// The lookup of the addresses of one third party: the creator names the party (its kind and
// code) and the kind of address wanted (billing, delivery...) before running it, and reads the
// picked address from the table afterwards; or an address field opens it and restricts it
// itself.
#pragma once

#include "lists/lookup/BrowseDlgTarlen.h"

#include <cstdint>

class CBrowseDlgAdresses : public CBrowseDlgTarlen {
    DECLARE_DYNAMIC(CBrowseDlgAdresses)
public:
    static constexpr uint32_t kAddressesCopy = 22766;

    // The addresses, or their working copy.
    CBrowseDlgAdresses(bool workingCopy, CWnd* parent);
    // For an address field.
    CBrowseDlgAdresses(GEditCombo* field, CWnd* parent);

    // Before DoModal: the party (its kind as the addresses keep it, 0 for customers; its code,
    // cut to 10 characters) and the kind of address (1 billing, 2 delivery, 0 all). Without it
    // the list shows the addresses the field (if any) allows.
    void SetParty(uint8_t partyKind, uint8_t addressKind, const char* partyCode);

protected:
    // The addresses' controller, restricted to the party and the kind of address.
    void InitGridMethod(bool saveLayout) override;

private:
    bool m_partySet = false;
    uint8_t m_partyKind = 0;
    uint8_t m_addressKind = 0;
    char m_partyCode[11] = {};
};
