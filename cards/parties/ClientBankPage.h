// The bank page of the customer card: four bank accounts, one shown at a time, each with its
// SEPA mandate. The IBAN is entered in three parts and the French account reference (RIB)
// beside it; each is rebuilt from the other, and the RIB shows only for a French or empty IBAN.
// The payment method chosen gives the customer its due-date lines; the first one is edited here
// when the method has a single line.
#pragma once

#include "cards/parties/BankDetails.h"
#include "cards/parties/ClientPage.h"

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
// The ten due-date lines and the code of payment method `method` into the customer record.
void CopyPaymentTerms(const unsigned char* method, unsigned char* customer);

class CCliBanque : public ClientPage {
public:
    explicit CCliBanque(CClientView& card) : ClientPage(card, 4187) {}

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
    // The first due-date line is edited only for a method with one line of terms.
    void UpdateTermsControls();
    // The payment method of the record, read from its table; false when it has none.
    bool ReadPaymentMethod();
    void EnableDayOfMonth(bool on);

    int m_slot = 0;
    std::unique_ptr<EDataTable> m_methods;
};

} // namespace tx::parties
