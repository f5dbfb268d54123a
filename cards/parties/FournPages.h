// The pages of the supplier card. The addresses and contacts pages are the customer card's,
// over the supplier's templates; the others edit fields of the supplier record: bank and payment
// terms, accounting account, purchase conditions, state, activity code, SIRET and the last
// purchase invoice (the notes page is the customer card's, over the supplier's template).
#pragma once

#include "cards/parties/PartyAddressPage.h"
#include "cards/parties/PartyContactsPage.h"
#include "cards/parties/PaymentTermsControls.h"

#include <functional>
#include <memory>

class CFournView;
class EComboBox;
struct sPieceKey;

namespace tx::parties {

class CFrnAdresse : public PartyAddressPage {
public:
    explicit CFrnAdresse(CFournView& card);
};

class CFrnContact : public PartyContactsPage {
public:
    explicit CFrnContact(CFournView& card);
};

// A page of the supplier card bound to its record.
class FournPage : public RecordPage {
public:
    FournPage(CFournView& card, UINT templateId);

protected:
    CFournView& m_card;
};

class CFrnBanque : public FournPage {
public:
    explicit CFrnBanque(CFournView& card);
    ~CFrnBanque() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    void OnTermKind(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The RIB from a French IBAN (emptied for any other), shown again.
    void IbanToRib();
    void UpdateRibVisibility();

    PaymentTermsControls m_terms;
};

class CFrnCompte : public FournPage {
public:
    explicit CFrnCompte(CFournView& card) : FournPage(card, 4195) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
};

class CFrnAchat : public FournPage {
public:
    explicit CFrnAchat(CFournView& card) : FournPage(card, 4232) {}
    ~CFrnAchat() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;

protected:
    void OnTradeType(UINT id);
    void OnBasis(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ShowChoices();
    void OnCurrencyChosen();
    void OnWarehouseChosen();
    void OnSolvencyLinks();

    bool m_showing = false;
};

class CFrnDivers : public FournPage {
public:
    explicit CFrnDivers(CFournView& card) : FournPage(card, 4457) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    // The activity code's label follows the code taken.
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnShowInvoice();
    void OnStateChosen();
    DECLARE_MESSAGE_MAP()

private:
    // The supplier's last invoice.
    sPieceKey LastInvoice() const;
};

} // namespace tx::parties
