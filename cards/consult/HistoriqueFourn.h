// The purchase history of one supplier: the item lines of its invoices, goods receptions and
// orders, of a period or of an item, as the customer's history lists its sales. It opens
// beside the suppliers list (6246) and from a purchase document's header (6496).
#pragma once

#include "doclists/lines/HistoriqueView.h"

class CHistoriqueFourn : public CHistoriqueView {
    DECLARE_DYNCREATE(CHistoriqueFourn)
public:
    static constexpr UINT kTemplate = 4374;
    CHistoriqueFourn();

protected:
    Party ReadParty(const unsigned char* record) const override;
};
