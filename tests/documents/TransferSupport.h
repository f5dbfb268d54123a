// What the transfer and lifecycle tests share: a transfer as its callers make it (the target's
// header prepared from the source), a grouping of one document and the counter of a kind.
#pragma once

#include "documents/CPiece.h"
#include "documents/RegroupementPieces.h"
#include "tables/company/CSociete.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

inline sTransfert Vers(int kind, std::map<int32_t, double> quantities = {}) {
    sTransfert how;
    how.kind = kind;
    how.quantites = std::move(quantities);
    return how;
}

inline int32_t Transfer(CPiece& source, CPiece& target, const sTransfert& how) {
    source.PrepareTransfert(target, how.kind);
    return source.TransferePiece(target, how);
}

// The document `orders` stands on (at `pos`) grouped alone into a new document of `kind`, with
// the quantities given line by line when there are some; `target` on the new document.
inline void Group(CPiece& orders, int32_t pos, int kind,
                  const std::map<int32_t, double>& quantities, CPiece& target) {
    tx::documents::OptionsRegroupement options;
    options.source = uint8_t(orders.Rec().TypePiece());
    options.cible = uint8_t(kind);
    options.date = EDate(4, 2, 2026);
    if (!quantities.empty())
        options.quantites[pos] = quantities;
    tx::documents::RegroupementPieces run(options, nullptr, nullptr);
    ASSERT_TRUE(run.RunSelection(orders, {pos}));
    ASSERT_EQ(run.Generees().size(), 1u);
    ASSERT_GE(target.RePos(run.Generees()[0]), 0);
}

// The last number given to documents of `kind`.
inline int32_t Counter(int kind) {
    CSociete societe;
    sNumeroPiece counter;
    EXPECT_GE(societe.ReadSociete(), 0);
    societe.GetCompteur(kind, counter);
    return counter.numero;
}
