// The installed document title hook.
#include "tables/TitrePiece.h"

#include <utility>

namespace tx::tables {
namespace {
TitrePieceFn& Hook() {
    static TitrePieceFn hook;
    return hook;
}
} // namespace

void InstallTitrePiece(TitrePieceFn titre) { Hook() = std::move(titre); }

Chaine TitrePiece(uint8_t kind, std::string_view prefix, int32_t number) {
    return Hook() ? Hook()(kind, prefix, number) : Chaine();
}

} // namespace tx::tables
