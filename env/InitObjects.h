// Ordered release of module statics.
//
// Objects kept in function-local statics (cached paths, word lists, zone caches) register an
// init object with their module's registry: a callback, the object, an identifier and the
// identifiers of the objects it depends on. When the module ends, the registry runs level 4
// backwards, dependents before what they depend on, and the callbacks free their objects.
#pragma once

#include "core/SortedMap.h"
#include "core/Tableau.h"

#include <cstdint>

// An identifier of at most 63 characters, compared without regard to ASCII case.
class EInitObjectID {
public:
    EInitObjectID() = default;
    explicit EInitObjectID(const char* text);
    const char* c_str() const { return m_text; }
    // -1, 0 or 1.
    int Compare(const EInitObjectID& other) const;
    bool operator==(const EInitObjectID& other) const { return Compare(other) == 0; }
    bool operator<(const EInitObjectID& other) const { return Compare(other) < 0; }

private:
    char m_text[64] = {};
};

using InitObjectCallback = bool (*)(int32_t level, void* data);

struct EInitInfos {
    EInitInfos() = default;
    // The identifier is "name(000513)" for line 513, or the name alone for line 0.
    // dependencies: ';'-separated identifiers, not copied (null or empty: none).
    EInitInfos(InitObjectCallback callback, void* data, const char* sourceName,
               const char* dependencies, int line);

    InitObjectCallback callback = nullptr;
    void* data = nullptr;
    EInitObjectID id;
    const char* dependencies = nullptr;
    uint32_t flags = 0; // bit 0: placed in the order
};

class EInitObjectRegistry {
public:
    EInitObjectRegistry() = default;
    // Runs level 4 backwards when it has not run yet.
    ~EInitObjectRegistry();
    EInitObjectRegistry(const EInitObjectRegistry&) = delete;
    EInitObjectRegistry& operator=(const EInitObjectRegistry&) = delete;

    // False, changing nothing, when the identifier is already registered.
    bool Register(const EInitInfos& infos);
    bool Unregister(const EInitInfos& infos);
    void Order(const EInitObjectID& id);
    void OrderAll();
    // Levels only rise: a level not above the last one run does nothing.
    bool RunLevel(int32_t level);
    bool RunLevelReverse(int32_t level);

    int32_t Level() const { return m_level; }
    const PTableau<EInitObjectID>& OrderList() const { return m_order; }

private:
    FSortedMap<EInitObjectID, EInitInfos> m_objects;
    PTableau<EInitObjectID> m_order;
    int32_t m_level = 0;
};

// The registry of this module (the program is one module), released at exit after every
// exit step registered later than its first use.
EInitObjectRegistry& ModuleInitRegistry();
bool RegisterInitObject(const EInitInfos& infos);

// The client pattern: a new T registered under sourceName and line, deleted at level 4.
template <class T> T* NewModuleStatic(const char* sourceName, int line) {
    T* object = new T();
    RegisterInitObject(EInitInfos(
        [](int32_t level, void* data) {
            if (level == 4 && data != nullptr)
                delete static_cast<T*>(data);
            return true;
        },
        object, sourceName, nullptr, line));
    return object;
}
