// Documents and lines in bare buffers for the totals tests: a header with its rate tables and
// lines described by what is entered on them.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/TotauxPiece.h"

#include <vector>

namespace tx::test {

using Buffer = std::vector<unsigned char>;

struct LineSpec {
    int kind = 1;
    double quantite = 1, prixHT = 0, prixTTC = 0, remise = 0;
    int tva = 1, tpf = 0, modeTPF = 0;
    double poidsUnitaire = 0; // gross and net, kilograms
    bool horsRemise = false, horsEscompte = false, horsPort = false;
    double deeeTTC = 0, deeeTVA = 0; // unit DEEE including tax and its VAT
};

inline Buffer MakeLine(const LineSpec& s, bool saisieTTC) {
    Buffer b(rec::Ligne::kBufferLength);
    rec::Ligne l(b.data());
    l.SetTypeLigne(uint8_t(s.kind));
    l.SetQuantite(s.quantite);
    l.SetPrixUnitaireHT(s.prixHT);
    l.SetPrixUnitaireTTC(s.prixTTC);
    l.SetPrixTTC(saisieTTC ? 1 : 0);
    l.SetTauxRemise(s.remise);
    l.SetCodeTVA(uint8_t(s.tva));
    l.SetCodeTPF(uint8_t(s.tpf));
    l.SetModeTPF(uint8_t(s.modeTPF));
    l.SetPoidsBrutUnitaire(float(s.poidsUnitaire));
    l.SetPoidsNetUnitaire(float(s.poidsUnitaire));
    l.SetUnitePoids(1);
    l.SetHorsRemisePied(s.horsRemise ? 1 : 0);
    l.SetHorsEscompte(s.horsEscompte ? 1 : 0);
    l.SetHorsFraisPort(s.horsPort ? 1 : 0);
    l.SetDEEEUnitaireTTC(s.deeeTTC);
    l.SetDEEETVAUnitaire(s.deeeTVA);
    l.SetDEEETVA(s.deeeTVA * s.quantite);
    return b;
}

// A document header in a buffer and its totals object.
struct Doc {
    Buffer header = Buffer(rec::Piece::kBufferLength);
    TotauxPiece totaux{header.data()};
    std::vector<Buffer> lines;

    rec::Piece H() { return rec::Piece(header.data()); }
    Doc(int kind, uint32_t version, std::vector<double> tva, std::vector<double> tpf = {}) {
        rec::Piece h = H();
        h.SetTypePiece(uint8_t(kind));
        h.SetVersionCreation(version);
        h.SetVersionEcriture(version);
        h.SetUnitePoids(1);
        h.SetDEEEParCodeTVA(1);
        h.SetEcoMobilierParCodeTVA(1);
        for (size_t i = 0; i < tva.size(); ++i)
            h.SetTauxTVA(int(i), tva[i]);
        for (size_t i = 0; i < tpf.size(); ++i)
            h.SetTauxTPF(int(i), tpf[i]);
    }
    // Adds the lines and computes every total as the recalculation does.
    void Calc(const std::vector<LineSpec>& specs) {
        totaux.ResetTotaux();
        for (const LineSpec& s : specs) {
            lines.push_back(MakeLine(s, H().ModeTTC() != 0));
            totaux.MajLigne(lines.back().data(), nullptr);
        }
        totaux.CalcTaxes();
        totaux.CalcNetAPayer();
    }
};

} // namespace tx::test
