// The due dates of a document: built again from its payments and its payment condition. The
// document's totals and its save reach them through ReglementsPiece, so that a test or a batch
// can put another schedule in their place.
#pragma once

#include "documents/ConditionReglement.h"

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

// Whether the document's customer (or supplier) exists: without one no due date is generated.
bool TiersExiste(const CPiece& piece);
// Loads the document's payment condition from its method code, else from its party's own
// condition or method; without `force` a condition already there stays. False when it could
// not be loaded (no party, or a party that does not exist).
bool LoadConditionsReglement(CPiece& piece, bool force);

// In `echeances`' buffer: the settled due date of the document for a payment record, numbered
// after the document's last one in that table.
void EcheanceDuPaiement(CGEcheance& echeances, const CPiece& piece, const unsigned char* paiement);
// Inserts the instalments of `condition` for `total` (`negatif`: one, without term); false when
// one cannot be inserted.
bool InsereInstalments(CGEcheance& echeances, CPiece& piece, const ConditionReglement& condition,
                       double total, bool negatif);

} // namespace tx::documents
