// The in-process registry behind EProcessSingleton and its process-wide mutex.
#include "core/ProcessSingleton.h"

#include <cstring>
#include <new>

namespace tx::core {
namespace {

// Never destroyed: holders are released by exit handlers, and a late call at exit must still
// find a working mutex.
std::recursive_mutex& ProcessMutex() {
    static std::recursive_mutex* mutex = new std::recursive_mutex();
    return *mutex;
}

constinit ProcessSingletonBlock g_block{0, 0, nullptr};

ProcessSingletonEntry* NewEntry(const char* name) {
    auto* entry = static_cast<ProcessSingletonEntry*>(std::malloc(sizeof(ProcessSingletonEntry)));
    char* copy = strdup(name);
    if (!entry || !copy) {
        std::free(entry);
        std::free(copy);
        return nullptr;
    }
    *entry = {copy, 1, nullptr};
    return entry;
}

// Adds one slot at the end of the table; returns its index, or -1 when memory runs out.
int GrowTable() {
    const uint32_t count = g_block.slotCount;
    auto* table = static_cast<ProcessSingletonEntry**>(
        std::malloc((count + 1) * sizeof(ProcessSingletonEntry*)));
    if (!table)
        return -1;
    if (count)
        std::memcpy(table, g_block.slots, count * sizeof(ProcessSingletonEntry*));
    table[count] = nullptr;
    std::free(g_block.slots);
    g_block.slots = table;
    g_block.slotCount = count + 1;
    return static_cast<int>(count);
}

} // namespace
} // namespace tx::core

using namespace tx::core;

ProcessSingletonHandle ProcessSingletonLock() {
    std::recursive_mutex& mutex = ProcessMutex();
    mutex.lock();
    return &mutex;
}

void ProcessSingletonUnlock(ProcessSingletonHandle handle) {
    if (handle)
        handle->unlock();
}

ProcessSingletonBlock ProcessSingletonSnapshot() {
    ProcessSingletonGuard guard;
    return g_block;
}

void EProcessSingletonBase::Attach(const char* name) {
    ProcessSingletonGuard guard;
    ++g_block.attached;
    int freeSlot = -1;
    for (uint32_t i = 0; i < g_block.slotCount; ++i) {
        ProcessSingletonEntry* entry = g_block.slots[i];
        if (!entry) {
            if (freeSlot < 0)
                freeSlot = static_cast<int>(i);
        } else if (std::strcmp(entry->name, name) == 0) {
            ++entry->refCount;
            m_entry = entry;
            return;
        }
    }
    if (freeSlot < 0)
        freeSlot = GrowTable();
    ProcessSingletonEntry* entry = freeSlot < 0 ? nullptr : NewEntry(name);
    if (!entry) {
        // Nothing can use a holder without an entry: undo the attach and refuse.
        --g_block.attached;
        throw std::bad_alloc();
    }
    g_block.slots[freeSlot] = entry;
    m_entry = entry;
}

void EProcessSingletonBase::Detach() {
    ProcessSingletonGuard guard;
    ProcessSingletonEntry* entry = m_entry;
    if (!entry)
        return;
    m_entry = nullptr;
    --g_block.attached;
    if (--entry->refCount > 0)
        return;
    std::free(entry->name);
    std::free(entry);
    if (g_block.attached > 0) {
        for (uint32_t i = 0; i < g_block.slotCount; ++i) {
            if (g_block.slots[i] == entry) {
                g_block.slots[i] = nullptr;
                break;
            }
        }
    } else {
        std::free(g_block.slots);
        g_block.slots = nullptr;
        g_block.slotCount = 0;
    }
}

void* EProcessSingletonBase::Get() const {
    ProcessSingletonGuard guard;
    return m_entry ? m_entry->object : nullptr;
}
