// What a written or deleted document changes on its customer or supplier: the running totals
// (invoiced, paid, till receipts), the last invoice and till receipt, the sales or purchase
// statistics, the customer's status and action history. The document effects call these after
// a document was written (add) and before it is deleted (take back). Amounts of a document in a
// foreign currency are posted in the dossier currency; the record handed in is never changed.
#pragma once

namespace tx::documents {

// Posts (add) or takes back a customer document: invoices and till receipts go into the
// totals, last documents and statistics; every kind moves the status and, outside batch
// recalculations, the action history. With `payes` the down payments go into the payments
// total. A document whose customer does not exist changes nothing. False when a write failed.
bool MajClientDepuisPiece(const unsigned char* piece, bool add, bool payes);

// Posts (add) or takes back a supplier invoice into its supplier's totals, last invoice and
// purchase statistics; any purchase document makes an inactive supplier active again. With
// `acomptes` the down payments go into the payments total. False when a write failed.
bool MajFournDepuisPiece(const unsigned char* piece, bool add, bool acomptes);

// The dossier's status strategy (status mode 2), which the strategy table installs; without
// one the dossier has no strategy record and posting leaves the statuses alone.
class StrategieStatut {
public:
    virtual ~StrategieStatut() = default;
    // True when the dossier's strategy record exists.
    virtual bool Lit() = 0;
    // The customer's status from its statistics after a sales document was posted.
    virtual void MajStatut(unsigned char* client, const unsigned char* piece) = 0;
    static StrategieStatut*& Get();
};

} // namespace tx::documents
