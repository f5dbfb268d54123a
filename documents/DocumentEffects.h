// What totalling and writing a document reach in tables that other parts of the program keep:
// the document's due dates, the stock posting of its lines, its customer's or supplier's
// running figures and the document identifiers. The program installs the implementations as
// they exist; the default one does nothing and succeeds. Every step answers false when it could
// not write, so that the write of the document can be undone as a whole.
#pragma once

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

    static DocumentEffects& Get();
    // Makes `effects` the program's (null restores the default); returns the one replaced.
    static DocumentEffects* Install(DocumentEffects* effects);
};
