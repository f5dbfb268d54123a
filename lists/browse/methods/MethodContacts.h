// The contacts list: the contacts of one kind of party (customers, suppliers, others) chosen
// in the another combo, and of one party when the contact field that opened the list gives it.
#pragma once

#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/methods/CodeText.h"

class CBrowseGridMethodContacts : public CBrowseGridMethod {
public:
    explicit CBrowseGridMethodContacts(CWnd* owner);

    void FillAnother() override;
    // The entry of the party kind the owner wrote (the first when the combo has none).
    void SelectAnother() override;
    void SetRestriction(GEditCombo* field) override;
    void BuildPrefix() override;
    void SetFixedSegments(CPrefixBounds& bounds) override;
    void OnSelchangeAnother() override;
    // The other party table is not offered as a linked table.
    void ShowProperties(CGridSettings* settings, const std::vector<uint32_t>* variables,
                        const std::vector<uint32_t>* tables, CWnd* parent) override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;

    // 0 customer, 2 supplier, 3 another party; written by the owner before the list is bound.
    uint8_t m_partyKind = 0;
    CodeText m_partyCode = {};
};
