// The small tables that hang off an item by its code: linked items, inventory dates and
// replenishment settings per warehouse (supplier links have their own file). Each gives the range of one item's records, so
// that the item can copy or remove them.
#pragma once

#include "dictionary/rec/ArtInventaire.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/ArtReappro.h"
#include "dossier/GDataTable.h"

#include <string_view>

// Limits the walk of `table` to the records whose key `key` begins with `code` on `width` bytes.
void SetRangeCode(EDataTable& table, int key, std::string_view code, int width);

class CArtLie : public GDataTable {
public:
    CArtLie() : GDataTable(tx::rec::ArtLie::kTable) {}
    tx::rec::ArtLie Rec() const { return tx::rec::ArtLie(GetBuffer()); }
    void SetRangeArticle(std::string_view code) { SetRangeCode(*this, 0, code, 17); }
};

class CArtInventaire : public GDataTable {
public:
    CArtInventaire() : GDataTable(tx::rec::ArtInventaire::kTable) {}
    tx::rec::ArtInventaire Rec() const { return tx::rec::ArtInventaire(GetBuffer()); }
    // The records of one item in one warehouse.
    void SetRangeDepotArticle(std::string_view depot, std::string_view code);
};

class CArtReappro : public GDataTable {
public:
    CArtReappro() : GDataTable(tx::rec::ArtReappro::kTable) {}
    tx::rec::ArtReappro Rec() const { return tx::rec::ArtReappro(GetBuffer()); }
    void SetRangeArticle(std::string_view code) { SetRangeCode(*this, 0, code, 17); }
    int32_t GetEqualDepot(std::string_view code, std::string_view depot);
};
