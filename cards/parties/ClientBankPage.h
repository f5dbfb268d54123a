// The bank page of the customer card: four bank accounts, one shown at a time, each with its
// SEPA mandate. The IBAN is entered in three parts and the French account reference (RIB)
// beside it; each is rebuilt from the other, and the RIB shows only for a French or empty IBAN.
// The payment method chosen gives the customer its due-date lines; the first one is edited here
// when the method has a single line.
#pragma once

#include "cards/parties/BankDetails.h"
#include "cards/parties/ClientPage.h"
#include "cards/parties/PaymentTermsControls.h"

#include <memory>

class EDataTable;

namespace tx::parties {

// The bank account `slot` of a customer record.
EIBAN& SlotIBAN(unsigned char* customer, int slot);
EBIC& SlotBIC(unsigned char* customer, int slot);
sRIB& SlotRIB(unsigned char* customer, int slot);
char* SlotBICText(unsigned char* customer, int slot);
// The IBAN of bank `slot` rebuilt from its RIB.
void RibToIban(unsigned char* customer, int slot);

class CCliBanque : public ClientPage {
public:
    explicit CCliBanque(CClientView& card);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

    void ShowBankSlot(int slot);
    int Slot() const { return m_slot; }

protected:
    void OnSlotRadio(UINT id);
    void OnTermMode(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void IbanToRib();
    void ShowRibControls();
    // Without a mandate reference the signature date is today and cannot be changed.
    void UpdateMandateControls();
    void UpdateTermsControls();

    int m_slot = 0;
    std::unique_ptr<EDataTable> m_methods;
    PaymentTermsControls m_terms;
};

} // namespace tx::parties
