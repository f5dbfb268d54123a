// What deleting and transferring a document reach in the libraries that keep totals, due dates
// and payments, and stock: each step answers whether it succeeded, so that the document
// operation fails whole when one of them fails. The default does nothing and succeeds; the
// dossier installs the real one.
#pragma once

class CPiece;

class PieceEffets {
public:
    virtual ~PieceEffets() = default;
    // Posts (apply) or takes back one line of the document `header` into stock and statistics,
    // with the line's figures as they stand: a line whose figures change is taken back before
    // and posted again after.
    virtual bool PosteLigne(const unsigned char*, const unsigned char*, bool) { return true; }
    // Recomputes the totals of the document in the buffer before it is written.
    virtual bool RecalculeTotaux(CPiece&) { return true; }
    // Generates the due dates of a new invoice.
    virtual bool GenereEcheances(CPiece&) { return true; }
    // Deletes the due dates and payments of a document being deleted.
    virtual bool SupprimeEcheancesReglements(CPiece&) { return true; }
    // False when the stock is short for the document in the buffer and the user stops.
    virtual bool CheckRuptureStock(CPiece&, bool) { return true; }
    // Moves the payments of a transferred document to the document it became.
    virtual bool TransferePaiements(CPiece&, CPiece&) { return true; }
    // False when a payment is matched to one of the document's due dates (with messages).
    virtual bool CheckReglementsPointes(CPiece&, bool) { return true; }

    // The installed effects, or the do-nothing default.
    static PieceEffets& Get();
    static void Install(PieceEffets* effects);
};
