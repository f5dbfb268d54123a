// An item's initial quantity entered into stock: a line of a stock-entry document, the document
// saved with it and the line posted into the item's stock and statistics.
#include "documents/CLigne.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/stats/SArticleStock.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

using tx::rec::Article;
using tx::rec::Ligne;
using namespace tx::documents;

namespace {

// The next stock-entry number into the line's prefix and number.
bool ReserveNumero(CWnd* parent, unsigned char* line) {
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    sNumeroPiece numero;
    if (!societe.GetNextNumPiece(parent, kEntreeStock, &numero, true, false))
        return false;
    std::memcpy(line + Ligne::kPrefixeOffset, &numero, sizeof numero);
    return true;
}

} // namespace

bool CLigne::NumeroteEntreeStock(const sEntreeStock& demande) {
    Ligne l = Rec();
    const Article a(const_cast<unsigned char*>(demande.article));
    l.SetTypePiece(kEntreeStock);
    bool numerote = false;
    if (demande.grouper && m_entreeNumerotee) {
        CPiece pieces;
        for (const int32_t pos : m_entreesStock) {
            if (pieces.RePos(pos) >= 0 && pieces.Rec().DatePiece() == demande.date) {
                std::memcpy(GetBuffer() + Ligne::kPrefixeOffset,
                            pieces.GetBuffer() + tx::rec::Piece::kPrefixeOffset,
                            sizeof(sNumeroPiece));
                numerote = true;
                break;
            }
        }
        if (!numerote)
            ReserveNumero(demande.parent, GetBuffer());
        NumeroteLigne(false);
    } else {
        if (!ReserveNumero(demande.parent, GetBuffer()))
            return false;
        l.SetNumLigne(1);
        l.SetOrdre(kOrdreMax);
    }
    m_entreeNumerotee = true;

    EDate date = demande.date;
    if (!date.IsValid())
        date.Today();
    const std::string depot = demande.depot.empty()
                                  ? std::string(DocumentContext::Get().defaultWarehouse.c_str())
                                  : std::string(demande.depot.substr(0, 4));
    const std::string devise(DocumentContext::Get().dossierCurrency.c_str());
    l.SetTypeLigne(kArticle);
    l.SetCodeArticle(a.Code());
    l.SetDesignation(a.Designation());
    l.SetCodeDevise(devise);
    l.SetDateLigne(date);
    l.SetQuantite(a.QteStockInitial());
    l.SetPrixRevient(a.PxRevient());
    l.SetLibelleMouvement(tx::core::ResourceText(tx::res::ids::kCreationArticle).c_str());
    l.SetCodeDepot(KeyText(depot, Ligne::kCodeDepotWidth));
    l.SetGamme1(a.Gamme1());
    l.SetGamme2(a.Gamme2());
    l.SetGamme3(a.Gamme3());
    l.SetCodeArtMaster(a.CodeArtMaster());

    std::unique_ptr<tx::stats::SArticleStock> temporaire;
    tx::stats::SArticleStock* stock = demande.stock;
    if (stock == nullptr) {
        temporaire = std::make_unique<tx::stats::SArticleStock>();
        stock = temporaire.get();
    }
    CPiece piece;
    int32_t position = -1;
    // Line, document and posting go together: an entry is never in stock without its line.
    const bool ok = EnUneTransaction(*this, [&] {
        const int32_t inseree = Insert();
        if (inseree < 0)
            return false;
        piece.InitBuffer();
        tx::rec::Piece p = piece.Rec();
        std::memcpy(piece.GetBuffer(), GetBuffer(), sizeof(sPieceKey));
        p.SetDatePiece(date);
        p.SetCodeDevise(devise);
        p.SetCodeDepot(KeyText(depot, tx::rec::Piece::kCodeDepotWidth));
        position = piece.SavePiece();
        // The posting leaves in the line the cost it was posted at: stored with it, so that
        // taking the entry back is an exact mirror.
        return position >= 0 && stock->MajStatsLigne(Rec(), true) && Update(inseree) >= 0;
    });
    if (ok &&
        std::find(m_entreesStock.begin(), m_entreesStock.end(), position) == m_entreesStock.end())
        m_entreesStock.push_back(position);
    return ok;
}
