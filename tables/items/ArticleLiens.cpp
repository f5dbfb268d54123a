// The installed link to the subsystems that keep records about items.
#include "tables/items/ArticleLiens.h"

namespace {
ArticleLiens* g_liens = nullptr;
}

ArticleLiens* ArticleLiens::Get() {
    return g_liens;
}

void ArticleLiens::Install(ArticleLiens* liens) {
    g_liens = liens;
}
