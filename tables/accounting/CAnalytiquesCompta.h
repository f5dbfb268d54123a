// The analytic lines of an accounting transfer, kept with the transfer's history record so that
// a transfer can be sent again and its lines deleted with it. Nothing is written while the
// history does not record transfers.
#pragma once

#include "dictionary/rec/AnalytiquesCompta.h"
#include "dossier/GDataTable.h"

class CHistoTransfertsCompta;

class CAnalytiquesCompta : public GDataTable {
public:
    // What the transfer exchanges of a line; the last bytes of the stored line are kept.
    static constexpr int kLigneEchangee = 128;
    // The search block of key 1: four longs and a short.
    static constexpr int kBlocRecherche = 18;

    CAnalytiquesCompta();
    tx::rec::AnalytiquesCompta Rec() const { return tx::rec::AnalytiquesCompta(GetBuffer()); }

    // Adds a line (its stored bytes) to the history's current transfer; its position, or -1.
    int32_t Ajoute(const unsigned char* ligne, const CHistoTransfertsCompta& histo);
    // Walks the lines of one transfer.
    void SetRangeHisto(int32_t identifiant);
    // The line of the current transfer whose key begins with the search block; -1 when none.
    int32_t FindAnalytique(const CHistoTransfertsCompta& histo, const unsigned char* recherche);
    // Writes the exchanged part of a line over the line at `pos`; the update's result or -1.
    int32_t MajAnalytique(int32_t pos, const unsigned char* ligne,
                          const CHistoTransfertsCompta& histo);
};
