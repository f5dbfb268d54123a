// The due dates of a document: built again from its payments and its payment condition. The
// document's totals and its save reach them through ReglementsPiece, so that a test or a batch
// can put another schedule in their place.
#pragma once

#include "documents/ConditionReglement.h"

#include <functional>

class CGEcheance;
class CPiece;

namespace tx::documents {

class ReglementsPiece {
public:
    virtual ~ReglementsPiece() = default;
    // Rebuilds the due dates of the document in `piece`'s buffer: one settled due date per
    // payment, then the instalments of its payment condition for the rest. The document's
    // totals of payments (3705) and due dates (3713) follow; the caller writes the document.
    // False, with the document's buffer and its due dates as they were, when a write fails or
    // the document's party does not exist.
    virtual bool GenereEcheances(CPiece& piece, bool liens) = 0;
};

// The schedule of the dossier's documents (or of a working copy, whose due dates and payments
// live in temporary files).
class EcheancesPiece : public ReglementsPiece {
public:
    bool GenereEcheances(CPiece& piece, bool liens) override;
};

// The due dates made from the document's payments, rebuilt on their own (settled due dates,
// linked to their payments with `liens`); with `garderImpayees` the due dates nothing was paid
// on stay. The payment grid calls it after a payment was written or deleted.
bool GenereEcheancesReglements(CPiece& piece, bool liens, bool garderImpayees);
// After an invoice's (or supplier invoice's) payments changed: its due dates built again, one
// settled due date per payment under a new matching number, instalments of its condition for
// the rest. A document whose due dates are fixed, or of another kind, is left alone. False,
// with the document's buffer as it was and nothing written, when a write fails.
bool RegenereEcheancesFacture(CPiece& piece);
// Runs `ecrit` in one transaction for a stored document; a failure puts the document's buffer
// back, the rollback its records.
bool EcritProtege(CPiece& piece, const std::function<bool()>& ecrit);
// Whether the document's customer (or supplier) exists: without one no due date is generated.
bool TiersExiste(const CPiece& piece);
// Why a document's party can or cannot be used: it is read, there is none of its code, or the
// server that holds the parties cannot be reached (a lost connection, not a wrong code).
enum class EtatTiers { Present, Inconnu, Injoignable };
EtatTiers LitEtatTiers(const CPiece& piece);
// Loads the document's payment condition from its method code, else from its party's own
// condition or method; without `force` a condition already there stays. False when it could
// not be loaded (no party, or a party that does not exist).
bool LoadConditionsReglement(CPiece& piece, bool force);

// The term settings of `t` into a due-date record (days, term type, day of the month, further
// setting).
void CopieTerme(unsigned char* echeance, const Terme& t);
// In `echeances`' buffer: the settled due date of the document for a payment record, numbered
// after the document's last one in that table.
void EcheanceDuPaiement(CGEcheance& echeances, const CPiece& piece, const unsigned char* paiement);
// Inserts the instalments of `condition` for `total` (`negatif`: one, without term); false when
// one cannot be inserted.
bool InsereInstalments(CGEcheance& echeances, CPiece& piece, const ConditionReglement& condition,
                       double total, bool negatif);

} // namespace tx::documents
