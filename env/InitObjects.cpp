// The module's init-object registry: registration, dependency order and level runs.
#include "env/InitObjects.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t kOrdered = 1;
constexpr uint32_t kOrdering = 2; // on the way to the order: a dependency cycle stops here

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

EInitObjectID::EInitObjectID(const char* text) {
    if (text != nullptr)
        std::snprintf(m_text, sizeof m_text, "%.63s", text);
}

int EInitObjectID::Compare(const EInitObjectID& other) const {
    for (size_t i = 0;; ++i) {
        const auto a = static_cast<unsigned char>(LowerAscii(m_text[i]));
        const auto b = static_cast<unsigned char>(LowerAscii(other.m_text[i]));
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}

EInitInfos::EInitInfos(InitObjectCallback callback_, void* data_, const char* sourceName,
                       const char* dependencies_, int line)
    : callback(callback_), data(data_), dependencies(dependencies_) {
    char text[64];
    const char* name = sourceName ? sourceName : "";
    if (line != 0)
        std::snprintf(text, sizeof text, "%.*s(%.6d)", 55, name, line);
    else
        std::snprintf(text, sizeof text, "%.*s", 63, name);
    id = EInitObjectID(text);
}

EInitObjectRegistry::~EInitObjectRegistry() {
    if (m_level < 4)
        RunLevelReverse(4);
}

bool EInitObjectRegistry::Register(const EInitInfos& infos) {
    if (m_objects.Find(infos.id, tx::core::FindMode::Exact) != -1)
        return false;
    EInitInfos& stored = m_objects.ValueAt(infos.id);
    stored = infos;
    stored.flags = 0;
    return true;
}

bool EInitObjectRegistry::Unregister(const EInitInfos& infos) {
    if (m_objects.Find(infos.id, tx::core::FindMode::Exact) == -1)
        return false;
    m_objects.Remove(infos.id);
    return true;
}

void EInitObjectRegistry::Order(const EInitObjectID& id) {
    const int index = m_objects.Find(id, tx::core::FindMode::Exact);
    if (index == -1 || (m_objects[index].value.flags & (kOrdered | kOrdering)) != 0)
        return;
    m_objects.ElementAt(index).value.flags |= kOrdering;
    const char* dependencies = m_objects[index].value.dependencies;
    for (const char* p = dependencies; p != nullptr && *p != '\0';) {
        const char* end = std::strchr(p, ';');
        const size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
        char name[64];
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(len < 63 ? len : 63), p);
        Order(EInitObjectID(name));
        p = end ? end + 1 : p + len;
    }
    const int self = m_objects.Find(id, tx::core::FindMode::Exact);
    m_order.Add(id);
    m_objects.ElementAt(self).value.flags = kOrdered;
}

void EInitObjectRegistry::OrderAll() {
    for (int i = 0; i < m_objects.GetSize(); ++i)
        if ((m_objects[i].value.flags & kOrdered) == 0)
            Order(m_objects[i].key);
}

bool EInitObjectRegistry::RunLevel(int32_t level) {
    if (level <= m_level)
        return true;
    m_level = level;
    OrderAll();
    const PTableau<EInitObjectID> order = m_order;
    for (int i = 0; i < order.GetSize(); ++i) {
        const int index = m_objects.Find(order[i], tx::core::FindMode::Exact);
        if (index != -1) {
            const EInitInfos infos = m_objects[index].value;
            infos.callback(level, infos.data);
        }
    }
    return true;
}

bool EInitObjectRegistry::RunLevelReverse(int32_t level) {
    if (level <= m_level)
        return level == m_level;
    m_level = level;
    OrderAll();
    const PTableau<EInitObjectID> order = m_order;
    bool result = true;
    for (int i = order.GetSize() - 1; i >= 0; --i) {
        const int index = m_objects.Find(order[i], tx::core::FindMode::Exact);
        if (index != -1) {
            const EInitInfos infos = m_objects[index].value;
            if (!infos.callback(level, infos.data))
                result = false;
        }
    }
    return result;
}

EInitObjectRegistry& ModuleInitRegistry() {
    static EInitObjectRegistry registry;
    return registry;
}

bool RegisterInitObject(const EInitInfos& infos) {
    return ModuleInitRegistry().Register(infos);
}
