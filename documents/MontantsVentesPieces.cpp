// Sales amounts of posted lines, recomputed from their documents.
#include "documents/MontantsVentesPieces.h"

#include "documents/CCalculLignePrivate.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"

#include <cstring>

namespace tx::documents {

double MontantsVentesPieces::ChargePiece(const unsigned char* record) {
    m_piece.ChargePieceDeLigne(record);
    return m_piece.IsEnDevise() ? m_piece.TauxStock() : 0;
}

tx::stats::MontantsVente MontantsVentesPieces::Ligne(const tx::rec::Ligne& ligne) {
    const double taux = ChargePiece(ligne.Data());
    CLigne& lignes = *m_piece.Lignes();
    std::memcpy(lignes.GetBuffer(), ligne.Data(), tx::rec::Ligne::kStoredLength);
    double tva[10], tpf[10];
    HeaderRates(m_piece.GetBuffer(), tva, tpf);
    lignes.SetHeader(m_piece.GetBuffer());
    lignes.CalcMontants(tva, tpf, 0, false);
    if (taux != 0)
        lignes.CalcMontants(tva, tpf, taux, true);
    const tx::rec::Ligne l = lignes.Rec();
    return {l.NetHTApresRemises(), l.NetTTCApresRemises(),
            Rounded(l.NetHTApresRemises() - l.Quantite() * l.PrixRevient(), Prec().montant)};
}

tx::stats::MontantsVente MontantsVentesPieces::Composant(const tx::rec::LigneComp& comp) {
    const double taux = ChargePiece(comp.Data());
    CLigneComp& comps = *m_piece.LignesComp();
    std::memcpy(comps.GetBuffer(), comp.Data(), tx::rec::LigneComp::kStoredLength);
    double tva[10], tpf[10];
    HeaderRates(m_piece.GetBuffer(), tva, tpf);
    comps.SetHeader(m_piece.GetBuffer());
    comps.CalcComposant(tva, tpf, 0, false);
    if (taux != 0)
        comps.CalcComposant(tva, tpf, taux, true);
    const tx::rec::LigneComp c = comps.Rec();
    return {c.NetHTApresRemises(), c.NetTTCApresRemises(), c.Marge()};
}

} // namespace tx::documents
