// A process-wide table that gives objects a 32-bit handle. Values that held a pointer in 32 bits
// (a text, a blob block) hold one of these handles instead, so their layout does not move on a
// 64-bit build. Handle 0 is "none". Every access runs under the
// table's lock; a freed handle is reused by a later Insert.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace tx::engine {

template <class T> class HandleTable {
public:
    // Stores item and returns its handle (never 0).
    uint32_t Insert(T* item) {
        std::lock_guard<std::mutex> guard(m_lock);
        return InsertLocked(item);
    }
    // The object of the handle, or nullptr for 0 or an unknown handle.
    T* Get(uint32_t handle) const {
        std::lock_guard<std::mutex> guard(m_lock);
        return GetLocked(handle);
    }
    // Forgets the handle and returns its object (the caller releases it).
    T* Remove(uint32_t handle) {
        std::lock_guard<std::mutex> guard(m_lock);
        return RemoveLocked(handle);
    }

    std::mutex& Lock() const { return m_lock; }
    uint32_t InsertLocked(T* item) {
        if (!m_free.empty()) {
            const uint32_t h = m_free.back();
            m_free.pop_back();
            m_items[h - 1] = item;
            return h;
        }
        m_items.push_back(item);
        return static_cast<uint32_t>(m_items.size());
    }
    T* GetLocked(uint32_t handle) const {
        return handle == 0 || handle > m_items.size() ? nullptr : m_items[handle - 1];
    }
    T* RemoveLocked(uint32_t handle) {
        T* item = GetLocked(handle);
        if (item != nullptr) {
            m_items[handle - 1] = nullptr;
            m_free.push_back(handle);
        }
        return item;
    }
    void ReplaceLocked(uint32_t handle, T* item) { m_items[handle - 1] = item; }

private:
    mutable std::mutex m_lock;
    std::vector<T*> m_items;
    std::vector<uint32_t> m_free;
};

} // namespace tx::engine
