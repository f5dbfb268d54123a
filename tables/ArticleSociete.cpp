// The item side's company settings.
#include "tables/ArticleSociete.h"

namespace {
ArticleSociete g_neutral;
// Not owned here. While it is null, Get returns g_neutral, so callers always receive a usable
// object.
ArticleSociete* g_current = nullptr;
} // namespace

ArticleSociete& ArticleSociete::Get() {
    return g_current != nullptr ? *g_current : g_neutral;
}

void ArticleSociete::Install(ArticleSociete* settings) {
    g_current = settings;
}
