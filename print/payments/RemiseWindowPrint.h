// The slips the remittance windows print: the bank remittance window's "Bordereau de Remise en
// Banque" and the disbursement window's "Bordereau de décaissements". Each lists the ticked
// payments the window lists, under the remittance's next number, bank, label and date, then
// their total and a recapitulation by payment method. Printed during a validation, the slip
// records the remittance: the counter of the remittances moves on and each payment printed is
// written remitted under that number, bank, label and date. Printed alone it writes nothing.
#pragma once

#include "platform/report/TReport.h"

struct sBordereauRemise;

namespace tx::print {

// The bank remittance window's slip; false when its dialog was cancelled.
bool PrintBordereauRemise(const sBordereauRemise& bordereau);
uint32_t BordereauRemiseCallback(tx::report::SReport* context);

// The disbursement window's sheet; false when its dialog was cancelled.
bool PrintRemiseVirementWindow(const sBordereauRemise& bordereau);
uint32_t PlayRemiseVirementWindow(tx::report::SReport* context);

} // namespace tx::print
