// What the transfer and lifecycle tests share: a transfer as its callers make it (the target's
// header prepared from the source) and the counter of a kind.
#pragma once

#include "documents/CPiece.h"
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

// The last number given to documents of `kind`.
inline int32_t Counter(int kind) {
    CSociete societe;
    sNumeroPiece counter;
    EXPECT_GE(societe.ReadSociete(), 0);
    societe.GetCompteur(kind, counter);
    return counter.numero;
}
