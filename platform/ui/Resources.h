// Internal: registers the compiled window resources on first use, and the by-id table each kind
// of resource (dialogs, menus, toolbars, accelerators) is found in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace tx::ui::detail {
// Defined by the generated resource tables.
void RegisterCompiledResources();
// Runs RegisterCompiledResources once.
void EnsureCompiledResources();

// The resources of one kind by id; a later registration of an id replaces the earlier one.
template <class T> class ResourceTable {
public:
    const T* Find(uint32_t id) {
        EnsureCompiledResources();
        const auto it = m_byId.find(id);
        return it == m_byId.end() ? nullptr : it->second;
    }
    // Every resource of the kind, by id.
    std::vector<const T*> All() {
        EnsureCompiledResources();
        std::vector<const T*> all;
        for (const auto& [id, item] : m_byId)
            all.push_back(item);
        return all;
    }
    void Register(const T* items, size_t count) {
        for (size_t i = 0; i < count; ++i)
            m_byId[items[i].id] = &items[i];
    }

private:
    std::map<uint32_t, const T*> m_byId;
};
} // namespace tx::ui::detail
