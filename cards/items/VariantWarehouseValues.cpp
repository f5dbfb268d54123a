/*
 * Keeps what is typed for a variant in a warehouse until the save, one entry per combination and
 * warehouse. At creates an entry on first use and returns it for editing in place. WriteSettings
 * then saves the reorder settings marked as modified, while WriteInitialStock enters one variant's
 * quantities into stock.
 */
#include "cards/items/VariantWarehouseValues.h"

#include "dictionary/rec/Article.h"
#include "documents/CLigne.h"
#include "tables/items/ArticleSatellites.h"

#include <vector>

namespace tx::cards::items {

std::string VariantWarehouseStore::Key(const Codes& codes) {
    // The separator after each value keeps combinations apart: without it, AB with C and A with BC
    // would give the same key.
    std::string key;
    for (const Chaine& code : codes)
        key += std::string(code.c_str()) + '\x1f';
    return key;
}

VariantWarehouseValues& VariantWarehouseStore::At(const Codes& codes, const Chaine& code,
                                                  const Chaine& warehouse, const EDate& date) {
    const auto key = std::make_pair(Key(codes), std::string(warehouse.c_str()));
    auto found = m_values.find(key);
    // An entry already there is returned as it stands: `date` and `code` count only on the first
    // call.
    if (found != m_values.end())
        return found->second.values;
    Entry entry{codes, warehouse, {}};
    entry.values.date = date;
    if (!code.IsEmpty())
        CArtReappro().GetReappro(code.c_str(), warehouse.c_str(), entry.values.alert,
                                 entry.values.minimum, entry.values.multiple);
    return m_values.emplace(key, std::move(entry)).first->second.values;
}

bool VariantWarehouseStore::WriteSettings(const std::function<Chaine(const Codes&)>& codeOf) {
    CArtReappro settings;
    for (const auto& [key, entry] : m_values) {
        const VariantWarehouseValues& v = entry.values;
        if (v.settingsModified &&
            !settings.SetReappro(codeOf(entry.codes).c_str(), entry.warehouse.c_str(), v.alert,
                                 v.minimum, v.multiple, false))
            return false;
    }
    return true;
}

bool VariantWarehouseStore::WriteInitialStock(CWnd* parent, const unsigned char* item,
                                              const Codes& codes) const {
    const std::string variant = Key(codes);
    // The quantity is set in a copy, so the caller's record is unchanged. `item` must point to a
    // full article record.
    std::vector<unsigned char> entered(item, item + tx::rec::Article::kBufferLength);
    CLigne lines;
    for (const auto& [key, entry] : m_values) {
        // Quantities of 5, 0 and 3 in three warehouses make two stock entries, each with its own
        // date.
        if (key.first != variant || entry.values.quantity == 0)
            continue;
        tx::rec::Article(entered.data()).SetQteStockInitial(entry.values.quantity);
        lines.InitBuffer();
        if (!lines.NumeroteEntreeStock(sEntreeStock{parent, entered.data(), entry.values.date,
                                                    entry.warehouse.c_str(), false, nullptr}))
            return false;
    }
    return true;
}

} // namespace tx::cards::items
