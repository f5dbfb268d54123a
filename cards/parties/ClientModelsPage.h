// The print models page of the customer card, shown when the company keeps a model per
// document: for quotes, orders, invoices and delivery notes, excluding and including tax, the
// report model a document of this customer is printed with (none: the usual one).
#pragma once

#include "cards/parties/ClientPage.h"

#include <functional>

namespace tx::parties {

class CCliModeles : public ClientPage {
public:
    // The report model family of a document kind and price basis; the program installs it.
    using FamilyOf = std::function<Chaine(int kind, bool taxIncluded)>;
    static void SetFamilyOf(FamilyOf familyOf);

    explicit CCliModeles(CClientView& card) : ClientPage(card, 4762) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;
};

} // namespace tx::parties
