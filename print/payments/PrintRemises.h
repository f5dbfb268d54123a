// The remittance sheets of the remittances already recorded: the bank remittance sheet
// ("&Bordereaux de remise en banque...": customer payments remitted to the bank, cash apart) and
// the disbursement sheet ("Bordereau&x de décaissements...": supplier payments paid out). Each
// remittance lists its payments with their total, then a recapitulation by payment method, and
// ends its page. Nothing is written.
#pragma once

#include "platform/report/TReport.h"

namespace tx::print {

enum class RemittanceSheet { Bank, Disbursements };

uint32_t PlayRemises(tx::report::SReport* context);
// False when cancelled.
bool PrintRemises(RemittanceSheet sheet);

} // namespace tx::print
