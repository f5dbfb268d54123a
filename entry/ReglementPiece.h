// The settlement of an invoice or supplier invoice in one stroke: one payment of its whole net
// to pay, the due date of that amount marked settled and linked to the payment, the party's
// cumulative payments and the document's payment figures brought up to date, all in one
// transaction. It works on the stored document, not on a working copy.
#pragma once

#include "platform/engine/EDate.h"

#include <cstdint>
#include <string>

class CPiece;

struct sReglementPiece {
    std::string mode;
    EDate date;
    std::string commentaire;
    // The direct-debit mandate the payment carries; none leaves the payment's block empty.
    bool mandat = false;
    std::string rum;
    EDate signature;
    uint8_t sequence = 0;
    // The payment belongs to the document (listed on its payments tab), or to no document.
    bool copierDansPiece = false;
};

enum class ResultatReglement { Regle, AucuneEcheance, Echec };

// Settles the document `pieces` is positioned on; nothing is written unless Regle.
ResultatReglement ReglePiece(CPiece& pieces, const sReglementPiece& choix);
