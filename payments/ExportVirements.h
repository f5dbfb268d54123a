// The transfer order file of a remittance: the ticked listed payments, each to its
// beneficiary (the supplier of the payment's code for a purchase document, or the customer of
// that code when no supplier has it; the customer for a sales document), handed to the bank
// file writers as one batch debiting the remittance bank, in SEPA XML or in the French
// fixed-width format. Nothing is written when no payment is ticked.
#pragma once

#include "core/Chaine.h"
#include "platform/banking/ExportMessages.h"
#include "platform/engine/EDate.h"
#include "tables/company/PieceKey.h"

class CBanque;
class CPaiement;
class CSociete;
class CWnd;

namespace tx::payments {

struct sOrdreVirement {
    bool sepa = true;
    // The fixed-width format's kind: 0 at best, 1 on the due date three days ahead, 2 two days.
    int operation = 0;
    EDate date;
    sNumeroPiece numero;
    // The initiating party and the program's short name.
    Chaine societe;
    Chaine siret;
    Chaine logiciel;
};

// The operation code of the fixed-width format for the kind `operation`.
int CodeOperationVirement(int operation);

// Writes the file of the ticked payments `paiements` lists (its selection in place, read from
// first to last) at `chemin` for the bank on `banque`'s record. True when written, or when no
// payment was ticked; false with the reasons in `messages` (warnings may come with true).
// A SEPA file written counts one more file of the day.
bool EcritFichierVirements(CPaiement& paiements, const CBanque& banque, const sOrdreVirement& ordre,
                           CSociete& societe, const Chaine& chemin,
                           tx::banking::ExportMessages& messages);

// The same, telling the user: the reasons of a refusal, or the remarks on a file written. False
// when the file was refused.
bool ExporterFichierVirements(CWnd* parent, CPaiement& paiements, const CBanque& banque,
                              const sOrdreVirement& ordre, CSociete& societe, const Chaine& chemin);

} // namespace tx::payments
