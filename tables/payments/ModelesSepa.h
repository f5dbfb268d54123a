// The identifier and file-name templates of a bank's SEPA options: "$A" the year's last two
// digits, "$J" the day of the year on three digits, "$X" the number of SEPA files of the day on
// three digits (kept in the company record, shared by every workstation), "$P" a payment's
// identifier. Only the first occurrence of each is replaced.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Banque.h"
#include "env/Date.h"

#include <cstdint>
#include <string_view>

class CSociete;

// The template with "$A", "$J" and "$X" replaced and every ".xml" removed. A new day of the
// year restarts the day's count at 1 in the company record.
Chaine ExpandSepaTemplate(std::string_view modele, CSociete& societe, const sDate& aujourdhui);
// The text with "$P" replaced by the payment identifier.
Chaine ExpandSepaPaymentTemplate(std::string_view texte, int32_t idPaiement);
// One more SEPA file written today; false when the company record could not be written.
bool IncrementSepaFileCount(CSociete& societe);

// The bank's instruction priority ("HIGH", "NORM" or empty): its four characters fill the field,
// which keeps no terminating zero.
void SetPrioriteSepa(tx::rec::Banque banque, std::string_view priorite);
