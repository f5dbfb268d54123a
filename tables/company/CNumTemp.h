// The temporary document-number counter: one record (key 1) in a temporary file holding the
// last temporary number given to a document not yet numbered.
#pragma once

#include "dictionary/rec/NumTemp.h"
#include "dossier/GDataTable.h"
#include "tables/company/PieceKey.h"

class CSociete;

class CNumTemp : public GDataTable {
public:
    CNumTemp();

    tx::rec::NumTemp Rec() const { return tx::rec::NumTemp(GetBuffer()); }

    // Makes sure the counter exists and holds at least `minimum`; its position, or the
    // insert's result when it had to be created.
    int32_t InitCompteur(int32_t minimum);
    // Gives `numero` the next temporary number (at least one above the caller's) and the
    // prefix of the kind's counter in the company record; kinds without a counter keep theirs.
    // False when the counter cannot be written.
    bool GetNextNumero(const CSociete& societe, int kind, sNumeroPiece& numero);
};
