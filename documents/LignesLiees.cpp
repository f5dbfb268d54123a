// Lines of linked items.
#include "documents/LignesLiees.h"

#include "core/Rounding.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "dossier/AppContext.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"

#include <cstring>
#include <string>

namespace tx::documents {

std::vector<std::vector<unsigned char>>
ConstruitLignesLiees(std::string_view article, const unsigned char* piece, double quantite) {
    std::vector<std::vector<unsigned char>> lignes;
    const tx::rec::Piece d(const_cast<unsigned char*>(piece));
    CArtLie liens;
    CArticle articles;
    CLigne ligne;
    // Links to an item that is not active bring no line.
    liens.SetFilter(nullptr, 1);
    liens.SetRangeArticle(article);
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        const tx::rec::ArtLie lien = liens.Rec();
        std::string code(lien.CodeArticleLie());
        code.resize(17, '\0');
        if (lien.bLienActif() == 0 || articles.GetEqual(0, code.data(), 17) < 0)
            continue;
        ligne.InitBuffer();
        tx::rec::Ligne l = ligne.Rec();
        // Filling from the item reads the line's kind (quantity sign, purchase side).
        l.SetTypePiece(d.TypePiece());
        ligne.InitFromArticle(articles, piece);
        l.SetPrixTTC(d.ModeTTC());
        l.SetDateLigne(d.DatePiece());
        std::memcpy(ligne.GetBuffer() + 1, piece + 1, 8);
        // The link keeps a single-precision quantity: the line takes it at the quantities'
        // decimals, not with the float's binary tail.
        double q =
            lien.bProportionnel() != 0 ? double(lien.QteLiee()) * quantite : double(lien.QteLiee());
        RoundDecimals(q, AppContext::Get().precisions.quantite);
        l.SetQuantite(q);
        if (lien.bGratuit() != 0)
            l.SetTauxRemise(100);
        lignes.emplace_back(ligne.GetBuffer(), ligne.GetBuffer() + ligne.GetSizeBuffer());
    }
    return lignes;
}

} // namespace tx::documents
