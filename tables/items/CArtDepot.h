// Two small item-side tables: the item-warehouse records (one per item and warehouse that has
// one) and the gift items of the loyalty programmes.
#pragma once

#include "dictionary/rec/ArtDepot.h"
#include "dictionary/rec/ArticleOffertFidelite.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CArtDepot : public GDataTable {
public:
    CArtDepot();
    tx::rec::ArtDepot Rec() const { return tx::rec::ArtDepot(GetBuffer()); }
    // True when the item-warehouse record exists afterwards (made when `create` is set); an
    // item code too long for the record is refused without reading.
    bool GetOrCreate(std::string_view article, std::string_view depot, bool create);
};

class CArticleOffertFidelite : public GDataTable {
public:
    CArticleOffertFidelite();
    tx::rec::ArticleOffertFidelite Rec() const {
        return tx::rec::ArticleOffertFidelite(GetBuffer());
    }
    void SetRangeProgramme(int16_t programme);
};
