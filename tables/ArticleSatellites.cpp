// The small tables that hang off an item.
#include "tables/ArticleSatellites.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// `value` cut or zero-padded to `width` bytes, as keys hold it.
std::string KeyText(std::string_view value, int width) {
    std::string key(value.substr(0, std::min<size_t>(value.size(), size_t(width))));
    key.resize(size_t(width), '\0');
    return key;
}
} // namespace

void SetRangeCode(EDataTable& table, int key, std::string_view code, int width) {
    std::string low = KeyText(code, width);
    table.SetKeyRange(key, low.data(), width, nullptr, 0);
    table.SetCurKey(key);
}

void CArtInventaire::SetRangeDepotArticle(std::string_view depot, std::string_view code) {
    std::string low = KeyText(depot, 5) + KeyText(code, 17);
    SetKeyRange(0, low.data(), int(low.size()), nullptr, 0);
    SetCurKey(0);
}

int32_t CArtReappro::GetEqualDepot(std::string_view code, std::string_view depot) {
    std::string key = KeyText(code, 17) + KeyText(depot, 5);
    return GetEqual(0, key.data(), int(key.size()));
}
