// The customer card's pages of plain fields of the record: sales settings (tax regime, VAT
// number, discounts and the discount code, copies) and miscellaneous (SIRET number, creation or
// birthday date).
#pragma once

#include "cards/parties/ClientPage.h"

namespace tx::parties {

class CCliVente : public ClientPage {
public:
    explicit CCliVente(CClientView& card) : ClientPage(card, 4190) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    void OnRegime(UINT id);
    void OnLevy(UINT id);
    void OnBasis(UINT id);
    void OnSolvencyLinks();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRegime();
    // The regime of a tax-exempt customer from its two levy boxes.
    void RegimeFromLevies();
};

class CCliDivers : public ClientPage {
public:
    explicit CCliDivers(CClientView& card) : ClientPage(card, 4300) {}
    BOOL OnInitDialog() override;
};

} // namespace tx::parties
