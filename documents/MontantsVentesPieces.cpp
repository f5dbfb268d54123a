// Sales amounts of posted lines, recomputed from their documents.
#include "documents/MontantsVentesPieces.h"

#include "documents/CCalculLignePrivate.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"

#include <cstring>

namespace tx::documents {

namespace {

// Puts the stored record into `table`'s buffer under its document and computes it as the
// posting did: in the document's currency, then converted at the document's rate.
template <class Table, class Calcul>
void Recalcule(CPiece& piece, Table& table, const unsigned char* record, uint32_t length,
               Calcul calcul) {
    piece.ChargePieceDeLigne(record);
    const double taux = piece.IsEnDevise() ? piece.TauxStock() : 0;
    std::memcpy(table.GetBuffer(), record, length);
    double tva[10], tpf[10];
    HeaderRates(piece.GetBuffer(), tva, tpf);
    table.SetHeader(piece.GetBuffer());
    calcul(tva, tpf, 0, false);
    if (taux != 0)
        calcul(tva, tpf, taux, true);
}

} // namespace

tx::stats::MontantsVente MontantsVentesPieces::Ligne(const tx::rec::Ligne& ligne) {
    CLigne& lignes = *m_piece.Lignes();
    Recalcule(m_piece, lignes, ligne.Data(), tx::rec::Ligne::kStoredLength,
              [&](const double* tva, const double* tpf, double taux, bool convertir) {
                  lignes.CalcMontants(tva, tpf, taux, convertir);
              });
    const tx::rec::Ligne l = lignes.Rec();
    return {l.NetHTApresRemises(), l.NetTTCApresRemises(),
            Rounded(l.NetHTApresRemises() - l.Quantite() * l.PrixRevient(), Prec().montant)};
}

tx::stats::MontantsVente MontantsVentesPieces::Composant(const tx::rec::LigneComp& comp) {
    CLigneComp& comps = *m_piece.LignesComp();
    Recalcule(m_piece, comps, comp.Data(), tx::rec::LigneComp::kStoredLength,
              [&](const double* tva, const double* tpf, double taux, bool convertir) {
                  comps.CalcComposant(tva, tpf, taux, convertir);
              });
    const tx::rec::LigneComp c = comps.Rec();
    return {c.NetHTApresRemises(), c.NetTTCApresRemises(), c.Marge()};
}

} // namespace tx::documents
