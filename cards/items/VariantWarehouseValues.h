// What the master-item card holds for each variant in each warehouse of a dossier with several,
// until its save: the replenishment settings typed (the stored ones until then), and the
// initial stock a new variant enters the warehouse with, and its day. A variant is known by its
// combination of range values, whatever code the master ends up giving it.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "windows/controls/GammeCombinations.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

class CWnd;

namespace tx::cards::items {

struct VariantWarehouseValues {
    float alert = 0, minimum = 0, multiple = 0;
    float quantity = 0;
    EDate date;
    bool settingsModified = false;
};

class VariantWarehouseStore {
public:
    using Codes = GammeCombinations::Codes;

    // The values of the variant of combination `codes` (item `code`, when it is stored) in
    // warehouse `warehouse`; the first time, its stored settings and a quantity of 0 entering
    // on `date`.
    VariantWarehouseValues& At(const Codes& codes, const Chaine& code, const Chaine& warehouse,
                               const EDate& date);
    void Clear() { m_values.clear(); }
    // Writes the settings typed for each variant, coded by `codeOf`; false at the first write
    // refused.
    bool WriteSettings(const std::function<Chaine(const Codes&)>& codeOf);
    // The new variant in `item`, of combination `codes`, enters each warehouse given a quantity
    // on that warehouse's day; false when an entry cannot be written.
    bool WriteInitialStock(CWnd* parent, const unsigned char* item, const Codes& codes) const;

private:
    struct Entry {
        Codes codes;
        Chaine warehouse;
        VariantWarehouseValues values;
    };
    // By combination (its value codes joined) and warehouse code.
    static std::string Key(const Codes& codes);
    std::map<std::pair<std::string, std::string>, Entry> m_values;
};

} // namespace tx::cards::items
