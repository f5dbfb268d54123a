// What the steps that link payments and due dates again from their group numbers share.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Paiement.h"

#include <cstdint>
#include <utility>

class CEchLink;
class CGEcheance;
class CPaiement;

namespace tx::upgrade {

// A payment's party code and date, as the progress window shows a payment.
std::pair<Chaine, Chaine> TextesPaiement(const tx::rec::Paiement& p);

// Restricts the due dates to those of the current payment's group (key 3: side, party, group
// number); the position of the first, -1 when there is none.
int32_t RangeLettrage(CGEcheance& echeances, const CPaiement& paiements);
// Makes the link of the current payment and the current due date again, with the payment's
// amounts; false when a write failed.
bool RefaitLien(CPaiement& paiements, CGEcheance& echeances, CEchLink& liens);

} // namespace tx::upgrade
