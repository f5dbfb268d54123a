// The rows that hang off the item an item card edits, kept in temporary copies of their tables
// until the item is saved: its components, its supplier links, its linked items and, with
// several warehouses, its replenishment settings per warehouse. A grid page fills its copy from
// the stored rows the first time it is shown for an existing item; saving the item replaces its
// stored rows with the copy's.
#pragma once

#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CComposant.h"

#include <string_view>

namespace tx::cards::items {

class ItemWorkCopies {
public:
    ItemWorkCopies();

    // Drops every row of item `code` from the three copies.
    void Clear(std::string_view code);
    // The copy's range is item `code`'s; an empty copy of an existing item takes its stored
    // rows (stopping at the first that cannot be inserted). Each answers the copy.
    CComposant& Components(std::string_view code, bool load);
    CArtFourn& Suppliers(std::string_view code, bool load);
    CArtLie& Linked(std::string_view code, bool load);
    // With `load`, an empty copy of an existing item takes one row per warehouse of the
    // program's list, with the item's stored settings there (zero where it has none).
    CArtReappro& Replenishment(std::string_view code, bool load);

    // Replaces the stored rows of item `code` with those of the copies asked for; a failed
    // insert ends that copy. Replenishment rows whose three settings are zero are not kept.
    struct Stored {
        bool components = false, suppliers = false, linked = false, replenishment = false;
    };
    void Store(std::string_view code, const Stored& which);

private:
    CComposant m_components;
    CArtFourn m_suppliers;
    CArtLie m_linked;
    CArtReappro m_replenishment;
};

} // namespace tx::cards::items
