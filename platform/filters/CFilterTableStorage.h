// The user's saved filters of every table, as the list windows, search panels and option pages
// offer them: a saved filter is a record of the saved-filters table whose key text is the data
// file name of the filtered table, whose two key numbers are 0 and whose first text is the
// filter's name. Without a table the storage is empty.
#pragma once

#include "core/Chaine.h"
#include "platform/filters/CFilterTable.h"

#include <cstdint>
#include <cstring>

class CFilterTableStorage {
public:
    explicit CFilterTableStorage(CFilterTable* table) : m_table(table) {}

    bool IsOpen() const { return m_table != nullptr; }

    // The filter at `position` (0, 1, ...) among the filters of `tableName`, in the order of
    // the key text; false (name and id untouched) past the last one or without a table.
    bool EnumFilters(int position, const char* tableName, Chaine& name, int32_t& id) {
        if (!m_table || position < 0 || !tableName)
            return false;
        bool found = false;
        int index = 0;
        for (bool more = m_table->Premier(tableName); more && IsFilterOf(tableName);
             more = m_table->Suivant()) {
            if (index++ == position) {
                m_table->GetChaine1(name);
                id = m_table->GetIdFiltre();
                found = true;
                break;
            }
        }
        m_table->FinParcours();
        return found;
    }

private:
    bool IsFilterOf(const char* tableName) {
        Chaine key;
        m_table->GetChaineCle(key);
        return m_table->GetCle1() == 0 && m_table->GetCle2() == 0 &&
               std::strcmp(key.c_str(), tableName) == 0;
    }

    CFilterTable* m_table;
};
