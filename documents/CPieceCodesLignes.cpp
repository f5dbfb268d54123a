// A document's line takes its tax codes and eco-contribution scales from its item again, as the
// document's side and tax regime allow, when the document is recalculated with its codes.
#include "documents/CPiece.h"

#include "dictionary/rec/Article.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"
#include "documents/ItemReads.h"
#include "tables/items/CArticle.h"

using namespace tx::documents;
using tx::rec::Article;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

bool RegimeExonere(const Piece& piece) {
    return piece.RegimeTVA() >= 4 && piece.RegimeTVA() <= 6;
}

// Whether the line's codes come from its item at all: sales documents whose lines bear VAT or
// that are exempt (regimes 4 to 6), or that the company's option lets take the item's taxes;
// purchase and stock documents under the normal regimes.
bool CodesDeLArticle(const Piece& piece, bool porteTVA) {
    if (IsVente(piece.TypePiece()))
        return porteTVA || RegimeExonere(piece) || DocumentContext::Get().tpfHorsRegime;
    return RegimeAvecTVA(piece);
}

} // namespace

bool CPiece::RafraichitCodesLigne(CArticle& items, const CPiece* target) {
    CLigne& lignes = *m_lignes;
    Ligne line = lignes.Rec();
    const Piece piece = Rec();
    const bool porteTVA = TaxesPermises(piece);
    if (!CodesDeLArticle(piece, porteTVA)) {
        lignes.ZeroTaxesEco();
        return true;
    }
    if (!LireArticle(items, line.CodeArticle()))
        return false;
    const uint8_t tva = line.CodeTVA();
    lignes.ZeroTaxesEco();
    if (RegimeExonere(piece))
        return true;
    const Article item = items.Rec();
    if (target != nullptr && target->Rec().TVAAlternative() != 0) {
        line.SetCodeTVA(0);
        line.SetCodeTVAAchat(item.TVAAchat());
    } else if (porteTVA) {
        line.SetCodeTVA(IsVente(piece.TypePiece()) ? item.CodeTVA(ListeDePrix(piece, line))
                                                   : item.TVAAchat());
    } else {
        line.SetCodeTVA(tva);
    }
    line.SetCodeTPF(item.CodeTPF());
    lignes.SetDEEE(GetBuffer(), item.ReglageFamCourt2());
    lignes.SetEcoMobilier(GetBuffer(), item.CodeEcoMobilier(), nullptr);
    return true;
}
