// What the payment-side print dialogs take alike once the user confirmed: the payment methods
// of their payment-method page (when it was shown), the currency choice kept in the report's
// settings, and the order's key.
#pragma once

#include <cstdint>

class CPrintDlg;
class CPrintDefaultPage;
class COptionModeRegl;

namespace tx::print {

class SPrintOption;
struct PaymentMethodChoice;

// The order's first variable, which groups the report (0 for none).
uint32_t TakePaymentPrintChoices(CPrintDlg& dialog, const CPrintDefaultPage& general,
                                 COptionModeRegl* modes, SPrintOption& job,
                                 PaymentMethodChoice& choice);

} // namespace tx::print
