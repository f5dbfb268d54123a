// The cheque letters to suppliers ("&Lettres-chèques (fournisseurs)..."): for each supplier
// cheque of the remittances chosen by number and date, one letter listing the supplier invoice
// due dates the cheque settles and closing with the cheque's amount in figures and in words,
// all the letters gathered in one output. The disbursement window prints the letters of the
// cheques it lists and ticks, under the remittance number, bank, label and date it prepares.
// Nothing is written.
#pragma once

#include "platform/report/TReport.h"

struct sBordereauRemise;

namespace tx::print {

uint32_t PlayLettresCheques(tx::report::SReport* context);
uint32_t PlayLettreCheque(tx::report::SReport* context);
// False when cancelled.
bool PrintLettresCheques();
// The letters of the disbursement window's ticked payments; false when cancelled.
bool PrintLettresChequesRemise(const sBordereauRemise& fenetre);

} // namespace tx::print
