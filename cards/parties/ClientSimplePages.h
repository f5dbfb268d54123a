// The customer card's pages of plain fields of the record: sales settings (tax regime, VAT
// number, discounts, copies, price list, currency, default warehouse, and the discount code,
// representative, shipping costs and price grid, each with a button opening its card) and
// miscellaneous (SIRET number, customer relations, creation or birthday date, web account,
// theoretical and real status, activity code with its label, the last sales document, which
// opens in its window, and the card's last change).
#pragma once

#include "cards/parties/ClientPage.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tables/company/PieceKey.h"

namespace tx::parties {

class CCliVente : public ClientPage {
public:
    explicit CCliVente(CClientView& card) : ClientPage(card, 4190) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRegime(UINT id);
    void OnLevy(UINT id);
    void OnBasis(UINT id);
    void OnSolvencyLinks();
    void OnCurrencyChosen();
    void OnWarehouseChosen();
    DECLARE_MESSAGE_MAP()

private:
    // The regime, the discount basis, the price list, the currency and the warehouse of the
    // record.
    void ShowChoices();
    // The regime of a tax-exempt customer from its two levy boxes.
    void RegimeFromLevies();
    // The additional discount applies to prices excluding tax only.
    void EnableAdditionalDiscount(bool excludingTax);

    CSpinButtonCtrl m_copiesSpin;
    // The drop-downs are being filled: their changes are not the user's.
    bool m_showing = false;
};

class CCliDivers : public ClientPage {
public:
    explicit CCliDivers(CClientView& card) : ClientPage(card, 4300) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowPiece();
    DECLARE_MESSAGE_MAP()

private:
    // The statuses, the activity code's label, the last sales document and the card's last
    // change.
    void ShowClassification();
    // The customer's last invoice.
    sPieceKey LastInvoice() const;

    // The day, month and year of the birthday.
    CSpinButtonCtrl m_birthdaySpins[3];
};

} // namespace tx::parties
