// The effects of document operations on totals, payments and stock.
#include "documents/PieceEffets.h"

namespace {
PieceEffets g_default;
PieceEffets* g_installed = nullptr;
} // namespace

PieceEffets& PieceEffets::Get() {
    return g_installed != nullptr ? *g_installed : g_default;
}

void PieceEffets::Install(PieceEffets* effects) {
    g_installed = effects;
}
