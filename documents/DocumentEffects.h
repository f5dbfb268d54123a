// What totalling, writing, deleting and transferring a document reach in tables that other parts
// of the program keep: the document's due dates and payments, the stock posting of its lines,
// its customer's or supplier's running figures and the document identifiers. The documents
// library's own implementation (EffetsDossier) is in force unless another is installed; this
// base does nothing and succeeds, so that a test overrides only the steps it watches. Every
// step answers false when it could not write, so that the document operation is undone as a
// whole.
#pragma once

class CLigne;
class CPiece;
class IProgressDlg;

class DocumentEffects {
public:
    virtual ~DocumentEffects() = default;

    // Recomputes the total of the document's due dates (and the record's table of the first
    // ones), amounts converted from the document currency when asked.
    virtual bool CalcTotalEcheances(CPiece& piece, bool convertir);
    // Empties the due dates of `target`, copies every due date of `piece` into it and
    // recomputes the target's total.
    virtual bool CopieEcheances(CPiece& piece, CPiece& target);
    // Posts every item line of the written document into stock and statistics.
    virtual bool MajStockLignes(CPiece& piece, IProgressDlg* progress, int count);
    // After the document was written: registers its key among the document identifiers and
    // passes it to its customer's or supplier's running figures.
    virtual bool ApresEcriture(CPiece& piece, bool chiffres);
    // Before a document is deleted or rewritten: takes its stored record out of its customer's
    // or supplier's running figures, the mirror of the posting after its write (with the same
    // `payes`, whether its payments go into the paid total).
    virtual bool RetireTiers(const unsigned char*, bool) { return true; }

    // Posts (apply) or takes back one line of the document `header` into stock and statistics,
    // with the line's figures as they stand: a line whose figures change is taken back before
    // and posted again after. Posting leaves in `line` the costs it was posted with; a caller
    // that keeps the line writes it with them, so that taking it back is an exact mirror.
    virtual bool PosteLigne(unsigned char*, const unsigned char*, bool) { return true; }
    // Recomputes the totals of the document in the buffer before it is written.
    virtual bool RecalculeTotaux(CPiece&) { return true; }
    // Generates the due dates of a new invoice.
    virtual bool GenereEcheances(CPiece&) { return true; }
    // Deletes the due dates and payments of a document being deleted.
    virtual bool SupprimeEcheancesReglements(CPiece&) { return true; }
    // False when the stock is short for the stored document the table is positioned on (its
    // lines are read) and the user stops.
    virtual bool CheckRuptureStock(CPiece&, bool) { return true; }
    // Moves the payments of a transferred document to the document it became, their comment
    // emptied with `effaceTexte`.
    virtual bool TransferePaiements(CPiece&, CPiece&, bool /*effaceTexte*/) { return true; }
    // Gives the current item line of `lines` (whose header is its document) the promotion that
    // applies to its item (`item`, the item record) at its date, when it carries none, and
    // prices the line with its promotion. False when the promotions could not be read.
    virtual bool AppliquePromotion(CLigne&, const unsigned char*) { return true; }
    // False when a payment is matched to one of the document's due dates (with messages).
    virtual bool CheckReglementsPointes(CPiece&, bool) { return true; }

    static DocumentEffects& Get();
    // Makes `effects` the program's (null restores the library's own); returns the one
    // replaced, null for the library's own.
    static DocumentEffects* Install(DocumentEffects* effects);
};
