// The goods declaration defaults a family's members take: the regime of their documents and of
// their credit notes, the transaction nature, the delivery terms with their number (0 to 2) and
// the transport mode. Customers' families declare dispatches, suppliers' arrivals; each flow
// allows its own regimes, which the card checks before the family is written.
#pragma once

#include "cards/parties/ClientPage.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <array>

namespace tx::parties {

class FamilyDeclarationPage : public RecordPage {
public:
    enum : UINT {
        kRegime = 25813,
        kCreditRegime = 26374,
        kNature = 25812,
        kTerms = 25687,
        kTermsNumber = 25690,
        kTransport = 25694,
    };
    // Where a family record keeps the defaults: the offsets the card checks, and the dictionary
    // variables of the six edits in the order of the enum above.
    struct Layout {
        UINT templateId;
        bool dispatch;
        uint32_t regime, creditRegime, termsNumber;
        std::array<uint32_t, 6> variables;
    };
    FamilyDeclarationPage(CFichiersView& card, const Layout& layout);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Whether the record's regimes are allowed for the flow and its terms' number is one; else
    // the user is told, and the page comes in view with the focus on the field refused.
    bool CheckRecord(EPropertySheet& sheet);

private:
    const Layout& m_layout;
    CSpinButtonCtrl m_spin;
};

} // namespace tx::parties
