// The quantity-and-value counters of the item record that stock postings move, and the one
// way they are moved.
#pragma once

#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dossier/AppContext.h"

namespace tx::stats {

// One quantity-and-value pair of the item's counters.
using ArticleRec = tx::rec::Article;
struct Compteur {
    double (ArticleRec::*lq)() const;
    void (ArticleRec::*sq)(double);
    double (ArticleRec::*lv)() const;
    void (ArticleRec::*sv)(double);
};
constexpr Compteur kInventaire{&ArticleRec::QteInventaire, &ArticleRec::SetQteInventaire,
                               &ArticleRec::ValInventaire, &ArticleRec::SetValInventaire};
constexpr Compteur kEntrees{&ArticleRec::QteEntrees, &ArticleRec::SetQteEntrees,
                            &ArticleRec::ValEntrees, &ArticleRec::SetValEntrees};
constexpr Compteur kSorties{&ArticleRec::QteSorties, &ArticleRec::SetQteSorties,
                            &ArticleRec::ValSorties, &ArticleRec::SetValSorties};
constexpr Compteur kCdeFourn{&ArticleRec::QteCdeFourn, &ArticleRec::SetQteCdeFourn,
                             &ArticleRec::ValCdeFourn, &ArticleRec::SetValCdeFourn};
constexpr Compteur kCdeClient{&ArticleRec::QteCdeClient, &ArticleRec::SetQteCdeClient,
                              &ArticleRec::ValCdeClient, &ArticleRec::SetValCdeClient};
constexpr Compteur kVentesTickets{&ArticleRec::QteVentesTickets, &ArticleRec::SetQteVentesTickets,
                                  &ArticleRec::ValVentesTickets, &ArticleRec::SetValVentesTickets};

inline void Cumule(ArticleRec& a, const Compteur& c, double q, double v, bool add) {
    const Precisions& p = AppContext::Get().precisions;
    // Both on the decimals' grid: taking off what was added gives back the same bits.
    double tq = (a.*c.lq)(), tv = (a.*c.lv)();
    ApplyAmount(tq, add ? kAmountAdd : kAmountSubtract, q, p.quantite, true);
    ApplyAmount(tv, add ? kAmountAdd : kAmountSubtract, v, p.montant, true);
    (a.*c.sq)(tq);
    (a.*c.sv)(tv);
}

} // namespace tx::stats
