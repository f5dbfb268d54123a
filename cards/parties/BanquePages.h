// The pages of the bank card besides its notes: address, accounting codes and bank details.
#pragma once

#include "cards/parties/ClientPage.h"

class CBanqueView;
class EEditComboCP;

namespace tx::parties {

// The address: a postal code chosen gives the bank its town and the town's country.
class BankAddressPage : public RecordPage {
public:
    explicit BankAddressPage(CBanqueView& card);
    BOOL OnInitDialog() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    // The country chosen: the postcodes are looked up in it.
    void OnCountryChosen();
    DECLARE_MESSAGE_MAP()

private:
    EEditComboCP* m_postalCode = nullptr;
};

class BankAccountingPage : public RecordPage {
public:
    explicit BankAccountingPage(CBanqueView& card);
    BOOL OnInitDialog() override;
};

class BankDetailsPage : public RecordPage {
public:
    // "Options avancées SEPA": the bank's identifier templates, category purpose and priority.
    static constexpr UINT kSepaOptionsButton = 64460;

    explicit BankDetailsPage(CBanqueView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    void OnSepaOptions();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRibControls();
};

} // namespace tx::parties
