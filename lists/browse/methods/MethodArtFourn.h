// The supplier items list: the items of the current supplier (the one of the field that opened
// the list) or every supplier item, chosen in the another combo.
#pragma once

#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/methods/CodeText.h"

class CBrowseGridMethodArtFourn : public CBrowseGridMethod {
public:
    enum : uint8_t { kCurrentSupplier = 2, kAllSuppliers = 3 };

    explicit CBrowseGridMethodArtFourn(CWnd* owner);

    void FillAnother() override;
    void SetRestriction(GEditCombo* field) override;
    void BuildPrefix() override;
    void SetFixedSegments(CPrefixBounds& bounds) override;
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;

    CodeText m_supplierCode = {};
    uint8_t m_supplierMode = kCurrentSupplier;
};
