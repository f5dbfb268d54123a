// The initial-quantity page of a new master item ("Quantité initiale"): the stock each new
// variant enters with, typed for one variant at a final item or for every variant under a
// node above it. The card's save writes each variant's stock entry of that quantity, dated the
// day of the save.
#pragma once

#include "cards/items/ArtMasterGridPage.h"

class CArtMasterQteInitiale : public CArtMasterGestionGrille {
public:
    enum : UINT { kTemplate = 4623 };
    enum : uint32_t { kInitialQuantity = 31468 };

    explicit CArtMasterQteInitiale(CArtMasterView& card);

protected:
    // A quantity below zero is refused.
    bool IsValueAccepted(uint32_t column, const unsigned char* row) override;
};
