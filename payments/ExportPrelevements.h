// The direct-debit file of a bank remittance: the ticked listed payments whose customer exists,
// grouped by the sequence type of their mandate (one-off, first, recurrent, final; any other
// value leaves the payment out), handed to the bank file writers as one batch per group, in
// SEPA XML or in the French fixed-width format. Once the slip has recorded the remittance of a
// SEPA file, the mandates used for a first debit become recurrent, on the customers and on
// their pending payments: a remittance whose slip was cancelled keeps its first debits to come.
#pragma once

#include "core/Chaine.h"
#include "platform/banking/ExportMessages.h"
#include "platform/engine/EDate.h"
#include "tables/company/PieceKey.h"

#include <cstdint>
#include <vector>

class CBanque;
class CPaiementRemise;
class CSociete;

namespace tx::payments {

struct sOrdrePrelevement {
    bool sepa = true;
    // SEPA: the B2B scheme rather than Core. Fixed-width: an accelerated debit.
    bool b2b = false;
    bool accelere = false;
    EDate date;
    sNumeroPiece numero;
    // The initiating party and the program's short name.
    Chaine societe;
    Chaine siret;
    Chaine logiciel;
};

// Writes the file of the payments `paiements` lists (its selection in place) at `chemin` for
// the remittance bank on `banque`'s record. True when written, or when no payment was taken;
// false with the reasons in `messages` (warnings may come with true).
bool EcritFichierPrelevements(CPaiementRemise& paiements, const CBanque& banque,
                              const sOrdrePrelevement& ordre, CSociete& societe,
                              const Chaine& chemin, tx::banking::ExportMessages& messages);

// The payments at `remis`, recorded by the slip of a SEPA direct-debit file: the mandates of
// those sent as first debits become recurrent.
void PremiersPrelevementsRemis(const std::vector<int32_t>& remis);

} // namespace tx::payments
