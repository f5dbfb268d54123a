// The bills-of-exchange file of a bank remittance: the ticked listed payments whose customer
// exists, each with the due date and the document date of the latest due date it settles (its
// payment date when it settles none), written as the banks' fixed-width records. A ticked
// payment whose customer cannot be read, without a valid French account or with an amount that
// is not positive cancels the whole file.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

class CBanque;
class CPaiementRemise;

namespace tx::payments {

struct sRemiseLcr {
    EDate dateRemise;
    EDate dateValeur;
    int codeEntree = 0;
    int codeAcceptation = 0;
    Chaine societe;
};

// True when the file was written at `chemin`; false, with the reason in `refus`, when a ticked
// payment cannot go into it or the file could not be written.
bool EcritFichierLcr(CPaiementRemise& paiements, const CBanque& banque, const sRemiseLcr& remise,
                     const Chaine& chemin, Chaine& refus);

} // namespace tx::payments
