/*
 * Moves an item's satellite rows between the stored tables and temporary copies. Asking for a copy
 * restricts it to the item and, with `load`, fills it if it is empty; Store goes the other way,
 * deleting the stored rows before inserting the copy's. Both directions copy raw record buffers.
 * The copies keep the range last set on them, so each access names the item again.
 */
#include "cards/items/ItemWorkCopies.h"

#include "tables/base/AppTables.h"
#include "tables/base/RangeRows.h"

#include <cstring>

namespace tx::cards::items {

namespace {

// Copies the rows of `stored`'s range into `copy` when `copy`'s range is empty.
void Fill(EDataTable& copy, EDataTable& stored) {
    // A copy that already has rows is left alone, so the user's edits are not overwritten or mixed
    // with stored rows.
    if (copy.GetFirst() >= 0)
        return;
    for (const auto& row : RangeRows(stored)) {
        std::memcpy(copy.GetBuffer(), row.data(), row.size());
        if (copy.Insert() < 0)
            return;
    }
}

// Replaces the rows of `stored`'s range with those of `copy`'s.
void Copy(EDataTable& copy, EDataTable& stored) {
    // If the old rows cannot be deleted, nothing is inserted, which avoids mixing old and new
    // rows.
    if (!DeleteRangeRows(stored))
        return;
    for (const auto& row : RangeRows(copy)) {
        std::memcpy(stored.GetBuffer(), row.data(), row.size());
        if (stored.Insert() < 0)
            return;
    }
}

// `copy` restricted to item `code`; with `load`, filled from the stored rows when empty.
template <class Table> Table& Restricted(Table& copy, std::string_view code, bool load) {
    copy.SetRangeArticle(code);
    if (load) {
        Table stored;
        stored.SetRangeArticle(code);
        Fill(copy, stored);
    }
    return copy;
}

// Replaces the stored rows of item `code` with `copy`'s.
template <class Table> void StoreRows(Table& copy, std::string_view code) {
    Table stored;
    stored.SetRangeArticle(code);
    // The copy is taken without loading. Loading would refill an empty copy from the stored rows,
    // and removing an item's last row would then have no effect on save.
    Copy(Restricted(copy, code, false), stored);
}

} // namespace

ItemWorkCopies::ItemWorkCopies()
    : m_components(Temporaire{}), m_suppliers(Temporaire{}), m_linked(Temporaire{}),
      m_replenishment(Temporaire{}) {}

void ItemWorkCopies::Clear(std::string_view code) {
    // Nothing is loaded here: reading stored rows just to delete them from the copy would be
    // pointless.
    DeleteRangeRows(Components(code, false));
    DeleteRangeRows(Suppliers(code, false));
    DeleteRangeRows(Linked(code, false));
    DeleteRangeRows(Replenishment(code, false));
}

CComposant& ItemWorkCopies::Components(std::string_view code, bool load) {
    return Restricted(m_components, code, load);
}

CArtFourn& ItemWorkCopies::Suppliers(std::string_view code, bool load) {
    return Restricted(m_suppliers, code, load);
}

CArtLie& ItemWorkCopies::Linked(std::string_view code, bool load) {
    return Restricted(m_linked, code, load);
}

CArtReappro& ItemWorkCopies::Replenishment(std::string_view code, bool load) {
    m_replenishment.SetRangeArticle(code);
    if (!load || code.empty() || m_replenishment.GetFirst() >= 0)
        return m_replenishment;
    CArtReappro stored;
    const auto& warehouses = AppTables::Get().ListeDepots;
    // The first entry of the list is skipped: a list of three entries gives rows for entries 1 and
    // 2.
    for (size_t i = 1; i < warehouses.size(); ++i) {
        const char* warehouse = warehouses[i].code.c_str();
        // The settings restart at zero for each warehouse, so one warehouse's figures cannot carry
        // over to the next.
        float maxi = 0, mini = 0, multiple = 0;
        stored.GetReappro(code, warehouse, maxi, mini, multiple);
        if (!m_replenishment.SetReappro(code, warehouse, maxi, mini, multiple, true))
            break;
    }
    // The range is set again after the inserts, so the caller receives the copy restricted to the
    // item.
    m_replenishment.SetRangeArticle(code);
    return m_replenishment;
}

void ItemWorkCopies::Store(std::string_view code, const Stored& which) {
    if (which.components)
        StoreRows(m_components, code);
    if (which.suppliers)
        StoreRows(m_suppliers, code);
    if (which.linked)
        StoreRows(m_linked, code);
    if (which.replenishment) {
        CArtReappro stored;
        stored.SetRangeArticle(code);
        if (!DeleteRangeRows(stored))
            return;
        for (const auto& row : RangeRows(Replenishment(code, false))) {
            std::memcpy(stored.GetBuffer(), row.data(), row.size());
            // The settings are read through the buffer just filled. A row of 0, 0, 0 is skipped,
            // while 0, 0, 6 is kept for its multiple.
            const tx::rec::ArtReappro settings = stored.Rec();
            if (settings.StockMaxiDepot() == 0 && settings.StockMiniDepot() == 0 &&
                settings.MultipleDepot() == 0)
                continue;
            if (stored.Insert() < 0)
                return;
        }
    }
}

} // namespace tx::cards::items
