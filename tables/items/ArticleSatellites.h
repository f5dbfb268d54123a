// The small tables that hang off an item by its code: linked items, inventory dates and
// replenishment settings per warehouse (supplier links have their own file). Each gives the range
// of one item's records, so that the item can copy or remove them.
#pragma once

#include "dictionary/rec/ArtInventaire.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/ArtReappro.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

#include <string_view>

// Limits the walk of `table` to the records whose key `key` begins with `code` on `width` bytes.
void SetRangeCode(EDataTable& table, int key, std::string_view code, int width);

// Placed as a constructor argument, opens the temporary copy an item card edits.
struct Temporaire {};

class CArtLie : public GDataTable {
public:
    CArtLie() : GDataTable(tx::rec::ArtLie::kTable) {}
    explicit CArtLie(Temporaire) : GDataTable(tx::rec::ArtLie::kTable, nullptr, -1, 0, false) {}
    tx::rec::ArtLie Rec() const { return tx::rec::ArtLie(GetBuffer()); }
    void SetRangeArticle(std::string_view code) { SetRangeCode(*this, 0, code, 17); }
    bool HasLiens(std::string_view code);
    // With filter kind 1, links to an item that exists but is not active are hidden.
    bool IsInFilter() override;
};

class CArtInventaire : public GDataTable {
public:
    CArtInventaire() : GDataTable(tx::rec::ArtInventaire::kTable) {}
    tx::rec::ArtInventaire Rec() const { return tx::rec::ArtInventaire(GetBuffer()); }
    void CalcExtensions() override;
    // The records of one item in one warehouse.
    void SetRangeDepotArticle(std::string_view depot, std::string_view code);
    int32_t GetEqualArtDepot(std::string_view code, std::string_view depot, uint8_t valide);
    // Records an entered inventory line (reference: 4-character prefix and number): the same
    // document again counts one more recording unless `remplace`; another replaces it.
    bool EnregistreInventaire(std::string_view code, std::string_view depot, const char prefixe[4],
                              int32_t numero, const EDate& date, bool remplace);
    // The same for every warehouse of the list; false at the first failure.
    bool EnregistreTousDepots(std::string_view code, const char prefixe[4], int32_t numero,
                              const EDate& date, bool remplace);
    bool DeleteInventaire(const char prefixe[4], int32_t numero);
    // A validated partial inventory: its lines become the validated ones of their items.
    bool ValideInventairePartiel(const char prefixe[4], int32_t numero);
    // A validated complete inventory of one warehouse (empty: every warehouse of the list)
    // removes the item records of that warehouse.
    bool ValideInventaireComplet(std::string_view depot);
    // A validated inventory document: complete, the item records of the warehouse it names
    // (every warehouse when none) go; partial, as ValideInventairePartiel. A complete
    // inventory whose document cannot be read changes nothing. Each answers false when a write
    // failed.
    bool ValideInventaire(const char prefixe[4], int32_t numero, bool partiel);
    // The item's inventory date in the warehouse: the warehouse's last validated complete
    // inventory (or the complete one in progress), or the item's own later one.
    EDate GetDateInventaire(std::string_view code, std::string_view depot, uint8_t valide);
    // A movement dated `d1` (or `d2` when given) falls on or after the item's inventory.
    bool IsDateApresInventaire(std::string_view code, std::string_view depot, const EDate& d1,
                               const EDate& d2);

private:
    void SetRangeReference(const char prefixe[4], int32_t numero);
};

class CArtReappro : public GDataTable {
public:
    CArtReappro() : GDataTable(tx::rec::ArtReappro::kTable) {}
    tx::rec::ArtReappro Rec() const { return tx::rec::ArtReappro(GetBuffer()); }
    explicit CArtReappro(Temporaire)
        : GDataTable(tx::rec::ArtReappro::kTable, nullptr, -1, 0, false) {}
    void SetRangeArticle(std::string_view code) { SetRangeCode(*this, 0, code, 17); }
    int32_t GetEqualDepot(std::string_view code, std::string_view depot);
    int32_t GetEqualReappro(std::string_view code, std::string_view depot) {
        return GetEqualDepot(code, depot);
    }
    // Stores the three settings of the item in the warehouse (null: nothing); three zeros
    // delete the record unless `garder`. False when a write fails.
    bool SetReappro(std::string_view code, const char* depot, float maxi, float mini,
                    float multiple, bool garder);
    void GetReappro(std::string_view code, const char* depot, float& maxi, float& mini,
                    float& multiple);
    float GetStockMaxi(std::string_view code, const char* depot);
    float GetStockMini(std::string_view code, const char* depot);
    float GetMultiple(std::string_view code, const char* depot);
};
