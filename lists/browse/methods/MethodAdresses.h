// The addresses list: the addresses of one party kind, of one party and of one address kind
// (all, invoicing or ordering, delivery or pick-up), chosen in the another combo or imposed by
// the address field that opened the list.
#pragma once

#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/methods/CodeText.h"

class CBrowseGridMethodAdresses : public CBrowseGridMethod {
public:
    // Address kinds of the another combo.
    static constexpr uint8_t kAll = 0, kInvoicing = 1, kDelivery = 2;
    static constexpr uint8_t kAnyParty = 255;

    explicit CBrowseGridMethodAdresses(CWnd* owner);

    void FillAnother() override;
    void SelectAnother() override;
    void SetRestriction(GEditCombo* field) override;
    void BuildPrefix() override;
    void SetFixedSegments(CPrefixBounds& bounds) override;
    void OnSelchangeAnother() override;
    // The customers and suppliers tables are not offered as linked tables.
    void ShowProperties(CGridSettings* settings, const std::vector<uint32_t>* variables,
                        const std::vector<uint32_t>* tables, CWnd* parent) override;

    // Written by the owner before the list is bound: 0 customer, 2 supplier, 255 any.
    uint8_t m_partyKind = kAnyParty;
    uint8_t m_addressKind = kAll;
    CodeText m_partyCode = {};
};
