// PTableau<T>: the program's dynamic array, a copy-on-write value over MiniConAArrayData.
//
// Copies share one storage and count one more holder; the first change made through a holder
// whose storage is shared copies the elements into a private storage sized exactly for them.
// Elements never move in memory while the storage lives (insertion, removal and Move only
// rearrange addresses), so element references stay valid until the array is detached or freed.
// New elements are value-initialised (zero for plain types), so no element ever holds leftover
// memory. Index arguments are checked: ranges outside the array are clipped or ignored, and a
// negative index asked for writable access throws std::out_of_range instead of touching memory.
#pragma once

#include "core/TableauStorage.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

template <class T> class PTableau {
    using Data = tx::core::MiniConAArrayData;

public:
    PTableau() noexcept = default;
    PTableau(const PTableau& other) noexcept : m_data(other.m_data) {
        if (m_data != nullptr) {
            m_data->AddRef();
        }
    }
    PTableau(PTableau&& other) noexcept : m_data(std::exchange(other.m_data, nullptr)) {}
    ~PTableau() { ReleaseStorage(); }

    PTableau& operator=(const PTableau& other) noexcept {
        if (m_data != other.m_data) {
            Data* incoming = other.m_data; // other may live in the storage released below
            if (incoming != nullptr) {
                incoming->AddRef();
            }
            ReleaseStorage();
            m_data = incoming;
        }
        return *this;
    }
    PTableau& operator=(PTableau&& other) noexcept {
        Data* incoming = std::exchange(other.m_data, nullptr);
        ReleaseStorage();
        m_data = incoming;
        return *this;
    }

    int GetSize() const noexcept { return m_data != nullptr ? static_cast<int>(m_data->count) : 0; }
    bool IsEmpty() const noexcept { return GetSize() == 0; }

    // Copy on write: takes a private copy of a shared storage.
    void Detach() {
        if (m_data != nullptr && m_data->shareCount != 0) {
            Data* copy = CopyStorage();
            m_data->Release();
            m_data = copy;
        }
    }
    void MakeUnique() { Detach(); }

    // Writable element; an index at or beyond the end first grows the array to index + 1.
    T& ElementAt(int index) {
        if (index < 0) {
            throw std::out_of_range("PTableau: negative index");
        }
        if (index >= GetSize()) {
            SetSize(index + 1);
        }
        Detach();
        return *Element(index);
    }
    T& operator[](int index) { return ElementAt(index); }
    const T& operator[](int index) const {
        if (index < 0 || index >= GetSize()) {
            throw std::out_of_range("PTableau: index out of range");
        }
        return *Element(index);
    }
    // A copy of the element, or a default value outside the array.
    T GetAt(int index) const { return index >= 0 && index < GetSize() ? *Element(index) : T(); }

    // Inserts count elements at index, element i copied from source[i % sourceCount].
    void InsertElements(int count, int index, const T* source, int sourceCount) {
        if (source == nullptr || sourceCount <= 0) {
            return;
        }
        InsertConstructed(count, index,
                          [&](void* slot, int i) { new (slot) T(source[i % sourceCount]); });
    }
    void InsertEmptyAt(int count, int index) {
        InsertConstructed(count, index, [](void* slot, int) { new (slot) T(); });
    }
    // An index beyond the end fills the gap with copies of value too.
    void InsertAt(int index, const T& value, int count = 1) {
        const int size = GetSize();
        if (index > size) {
            count += index - size;
            index = size;
        }
        InsertElements(count, index, &value, 1);
    }
    int Add(const T& value) {
        const int index = GetSize();
        InsertAt(index, value, 1);
        return index;
    }
    PTableau& Append(const T& value) {
        Add(value);
        return *this;
    }
    T& AddEmpty() {
        InsertEmptyAt(1, GetSize());
        return *Element(GetSize() - 1);
    }

    // Removes count elements from index (clipped to the array). Removing every element frees
    // the storage.
    void RemoveAt(int count, int index) {
        const int size = GetSize();
        if (m_data == nullptr || index < 0 || index > size) {
            return;
        }
        count = std::min(count, size - index);
        if (count == size) {
            ReleaseStorage();
            return;
        }
        if (count <= 0) {
            return;
        }
        Detach();
        for (int i = index; i < index + count; ++i) {
            Element(i)->~T();
        }
        m_data->RemoveSlots(static_cast<uint32_t>(count), static_cast<uint32_t>(index));
    }
    void RemoveAll() { RemoveAt(GetSize(), 0); }

    void SetSize(int n) {
        n = std::max(n, 0);
        const int size = GetSize();
        if (n > size) {
            InsertEmptyAt(n - size, size);
        } else if (n < size) {
            RemoveAt(size - n, n);
        }
    }

    // Moves the element at from to position to (clipped to the array); false for a bad from.
    bool Move(int from, int to) {
        const int size = GetSize();
        if (from < 0 || from >= size) {
            return false;
        }
        to = std::clamp(to, 0, size - 1);
        if (from != to) {
            Detach();
            m_data->MoveSlot(static_cast<uint32_t>(from), static_cast<uint32_t>(to));
        }
        return true;
    }

    // extra > 0 adds exactly extra spare slots; extra = 0 compacts a storage whose elements no
    // longer lie in order in one chunk.
    void Reserve(int extra) {
        if (extra > 0) {
            if (m_data == nullptr) {
                m_data = Data::Create(sizeof(T), 0, static_cast<uint32_t>(extra));
            } else {
                Detach();
                m_data->InsertSlots(0, m_data->count, static_cast<uint32_t>(extra));
            }
        } else if (extra == 0 && m_data != nullptr && !m_data->inOrder) {
            Data* copy = CopyStorage();
            ReleaseStorage();
            m_data = copy;
        }
    }

    // The storage record (read-only), for diagnostics and tests.
    const Data* GetStorage() const noexcept { return m_data; }

private:
    T* Element(int index) const {
        return static_cast<T*>(m_data->Slot(static_cast<uint32_t>(index)));
    }

    // A new storage of exactly count slots holding copies of the elements, in table order.
    Data* CopyStorage() const {
        const uint32_t count = m_data->count;
        Data* copy = Data::Create(sizeof(T), count, 0);
        uint32_t done = 0;
        try {
            for (; done < count; ++done) {
                new (copy->Slot(done)) T(*Element(static_cast<int>(done)));
            }
        } catch (...) {
            DestroyElements(copy, done);
            Data::Destroy(copy);
            throw;
        }
        return copy;
    }

    static void DestroyElements(Data* data, uint32_t count) noexcept {
        for (uint32_t i = 0; i < count; ++i) {
            static_cast<T*>(data->Slot(i))->~T();
        }
    }

    void ReleaseStorage() noexcept {
        Data* data = std::exchange(m_data, nullptr);
        if (data != nullptr && data->Release()) {
            DestroyElements(data, data->count);
            Data::Destroy(data);
        }
    }

    // Makes count slots appear at index (clamped to the array) and constructs them; a failing
    // construction takes the slots out again, leaving the elements as they were.
    template <class Construct> void InsertConstructed(int count, int index, Construct construct) {
        static_assert(alignof(T) <= Data::kChunkHeader, "over-aligned element types");
        if (count <= 0) {
            return;
        }
        index = std::clamp(index, 0, GetSize());
        if (m_data == nullptr) {
            m_data = Data::Create(sizeof(T), static_cast<uint32_t>(count), 0);
        } else {
            Detach();
            m_data->InsertSlots(static_cast<uint32_t>(count), static_cast<uint32_t>(index), 0);
        }
        int done = 0;
        try {
            for (; done < count; ++done) {
                construct(m_data->Slot(static_cast<uint32_t>(index + done)), done);
            }
        } catch (...) {
            for (int i = 0; i < done; ++i) {
                Element(index + i)->~T();
            }
            m_data->RemoveSlots(static_cast<uint32_t>(count), static_cast<uint32_t>(index));
            if (m_data->count == 0) {
                Data::Destroy(std::exchange(m_data, nullptr));
            }
            throw;
        }
    }

    Data* m_data = nullptr;
};
