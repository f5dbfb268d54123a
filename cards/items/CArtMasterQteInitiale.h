// The initial-quantity page of a new master item ("Quantité initiale"): the stock each new
// variant enters with, typed for one variant at a final item or for every variant under a
// node above it. With one warehouse the card's save writes each variant's stock entry of that
// quantity, dated the day of the save; with several, the page has one tab per warehouse and
// each variant enters each warehouse given a quantity on the day typed for it there.
#pragma once

#include "cards/items/ArtMasterWarehousePage.h"

class CArtMasterQteInitiale : public ArtMasterWarehousePage {
public:
    enum : UINT { kTemplate = 4623 };
    enum : uint32_t { kInitialQuantity = 31468, kInitialDate = 31415 };

    explicit CArtMasterQteInitiale(CArtMasterView& card);

    BOOL OnInitDialog() override;

protected:
    // A quantity below zero is refused.
    bool IsValueAccepted(uint32_t column, const unsigned char* row) override;
    void ShowValues(const tx::cards::items::VariantWarehouseValues& values,
                    unsigned char* record) override;
    void TakeValues(const unsigned char* record,
                    tx::cards::items::VariantWarehouseValues& values) override;
};
