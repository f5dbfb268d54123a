// What the steps that link payments and due dates again from their group numbers share.
#pragma once

#include <cstdint>

class CEchLink;
class CGEcheance;
class CPaiement;

namespace tx::upgrade {

// Restricts the due dates to those of the current payment's group (key 3: side, party, group
// number); the position of the first, -1 when there is none.
int32_t RangeLettrage(CGEcheance& echeances, const CPaiement& paiements);
// Makes the link of the current payment and the current due date again, with the payment's
// amounts; false when a write failed.
bool RefaitLien(CPaiement& paiements, CGEcheance& echeances, CEchLink& liens);

} // namespace tx::upgrade
