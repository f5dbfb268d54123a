// Item-warehouse records and loyalty gift items.
#include "tables/items/CArtDepot.h"

#include <cstring>

namespace {
using tx::rec::ArtDepot;
}

// Finds item-warehouse records by a fixed-width key made of both codes, adding one on request, and
// narrows the gift items to one loyalty programme.
CArtDepot::CArtDepot() : GDataTable(int(ArtDepot::kTable)) {}

bool CArtDepot::GetOrCreate(std::string_view article, std::string_view depot, bool create) {
    if (article.size() >= ArtDepot::kCodeArticleADWidth)
        return false;
    // Zero-filled so that a short item code is padded and the warehouse code starts at the same
    // offset whatever the length before it.
    unsigned char key[ArtDepot::kCodeArticleADWidth + ArtDepot::kCodeDepotADWidth] = {};
    std::memcpy(key, article.data(), article.size());
    std::memcpy(key + ArtDepot::kCodeArticleADWidth, depot.data(),
                std::min(depot.size(), size_t(ArtDepot::kCodeDepotADWidth - 1)));
    SetCurKey(0);
    if (GetEqual(0, key, int(sizeof key)) >= 0)
        return true;
    if (!create)
        return false;
    // Cleared so that the new record carries nothing from an earlier read beside its two codes.
    std::memset(GetBuffer(), 0, ArtDepot::kStoredLength);
    Rec().SetCodeDepotAD(depot);
    Rec().SetCodeArticleAD(article);
    return Insert() >= 0;
}

CArticleOffertFidelite::CArticleOffertFidelite()
    : GDataTable(int(tx::rec::ArticleOffertFidelite::kTable)) {}

void CArticleOffertFidelite::SetRangeProgramme(int16_t programme) {
    SetCurKey(0);
    SetKeyRange(0, &programme, int(sizeof programme), nullptr, 0);
}
