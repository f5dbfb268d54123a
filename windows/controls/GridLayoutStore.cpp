#include "windows/controls/GridLayoutStore.h"

namespace {
IGridLayoutStore* g_store = nullptr;
} // namespace

namespace tx::windows {

void SetGridLayoutStore(IGridLayoutStore* store) {
    g_store = store;
}

IGridLayoutStore* GetGridLayoutStore() {
    return g_store;
}

} // namespace tx::windows
