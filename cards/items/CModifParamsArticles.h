// Carrying a family's settings over to its items: the family card compares the family as saved
// with the family as it was shown, group of settings by group, and asks in this dialog which
// groups its items take (those that changed are ticked beforehand). After the family is
// written, the ticked groups are copied into every item of the family, whose sale prices are
// then worked out again when a group that prices them changed.
#pragma once

#include "platform/ui/Dialog.h"

#include <array>

class CArticle;

namespace tx::cards::items {

// The groups of settings, in the dialog's order.
enum class FamilyGroup {
    Coefficients,
    State,
    InvoiceablePurchases,
    Vat,
    PrintableSales,
    PrintablePurchases,
    Tpf,
    Packing,
    Location,
    LandedCost,
    Supplier,
    Nc8,
    Accounts,
    Web,
    Formula,
    Pda,
    DiscountGrid,
    Deee,
    FurnitureLevy,
    NotMarketer,
    NoFooterDiscount,
    NoPrompt,
    NoCarriage,
    NotStocked,
    TimeBilling,
    Count
};
constexpr int kFamilyGroupCount = int(FamilyGroup::Count);
using FamilyGroups = std::array<bool, kFamilyGroupCount>;

// The groups in which family record `after` differs from `before`.
FamilyGroups ChangedFamilyGroups(const unsigned char* before, const unsigned char* after);

class CModifParamsArticles : public CDialog {
public:
    enum : UINT { kTemplate = 4073 };

    // `items` is positioned on the first item of the family `family` (the family record the
    // card shows, read again when applying).
    CModifParamsArticles(CArticle& items, const unsigned char* family, CWnd* parent);

    void Mark(const FamilyGroups& groups) { m_groups = groups; }
    const FamilyGroups& Groups() const { return m_groups; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Copies the ticked groups into every item of the family and writes them; tells the user
    // how many were written unless silent. The number of items written.
    int Appliquer(bool silent = false);

private:
    CArticle& m_items;
    const unsigned char* m_family;
    FamilyGroups m_groups{};
};

} // namespace tx::cards::items
