// Keyed containers over an array of key/value pairs: EPair, EAssociative and FAssociative.
//
// A container keeps its pairs in a PTableau (shared and copied on write like any array) and
// remembers the index of its last lookup, which it tries first. Keys are unique: the
// container's own operations never add a key that is already present. EAssociative keeps the
// insertion order and searches linearly; the sorted kinds (SortedMap.h) override Rename,
// Compare and Find. Every lookup goes through writable access to the pairs, so a container
// whose pairs are shared with a copy takes its private copy at its first lookup; even
// concurrent readers therefore need a lock held by the container's owner.
//
// Pairs are also reached by index through the PTableau base, in the container's order. A
// remembered index left beyond the end by removing pairs that way is ignored, never followed.
#pragma once

#include "core/SortedMapSearch.h"
#include "core/Tableau.h"

template <class K, class V> struct EPair {
    using KeyType = K;
    using ValueType = V;

    K key;
    V value;
};

template <class P> class EAssociative : public PTableau<P> {
public:
    using PairType = P;
    using KeyType = typename P::KeyType;
    using ValueType = typename P::ValueType;

    EAssociative() = default;
    EAssociative(const EAssociative&) = default;
    EAssociative(EAssociative&&) noexcept = default;
    EAssociative& operator=(const EAssociative&) = default;
    EAssociative& operator=(EAssociative&&) noexcept = default;
    virtual ~EAssociative() = default;

    // Gives the pair of oldKey the key newKey; false when oldKey is missing or newKey exists.
    virtual bool Rename(const KeyType& oldKey, const KeyType& newKey) {
        const int index = Find(oldKey, tx::core::FindMode::Exact);
        if (index == -1 || Find(newKey, tx::core::FindMode::Exact) != -1) {
            return false;
        }
        this->ElementAt(index).key = newKey;
        return true;
    }

    // 0 when key equals the pair's key; the unsorted kinds only tell 0 from not 0.
    virtual int Compare(const KeyType& key, const P& pair) const { return key == pair.key ? 0 : 1; }

    // The pair's index per the lookup mode (tx::core::FindMode), or -1. Not found, OrInsert
    // appends a pair with the key and a default value, Nearest gives the last pair.
    virtual int Find(const KeyType& key, int mode) {
        this->Detach();
        const int count = this->GetSize();
        const PTableau<P>& pairs = *this;
        if (m_lastIndex >= 0 && m_lastIndex < count && Compare(key, pairs[m_lastIndex]) == 0) {
            return m_lastIndex;
        }
        for (int i = 0; i < count; ++i) {
            if (Compare(key, pairs[i]) == 0) {
                return m_lastIndex = i;
            }
        }
        switch (mode) {
        case tx::core::FindMode::OrInsert:
            this->AddEmpty().key = key;
            return m_lastIndex = count;
        case tx::core::FindMode::Nearest:
            return m_lastIndex = count - 1;
        default:
            return m_lastIndex = -1;
        }
    }

    int IndexOf(const KeyType& key) { return Find(key, tx::core::FindMode::Exact); }
    bool Contains(const KeyType& key) { return Find(key, tx::core::FindMode::Exact) != -1; }

    // The value of key, writable; a missing key is inserted with a default value.
    ValueType& ValueAt(const KeyType& key) {
        return this->ElementAt(Find(key, tx::core::FindMode::OrInsert)).value;
    }
    void SetAt(const KeyType& key, const ValueType& value) { ValueAt(key) = value; }

    void Remove(const KeyType& key) {
        const int index = Find(key, tx::core::FindMode::Exact);
        if (index != -1) {
            this->RemoveAt(1, index);
        }
        m_lastIndex = -1;
    }
    void RemoveAll() {
        PTableau<P>::RemoveAll();
        m_lastIndex = -1;
    }
    int GetCount() const noexcept { return this->GetSize(); }

protected:
    int m_lastIndex = -1; // a hint only: -1 or the pair of the last lookup
};

template <class K, class V> class FAssociative : public EAssociative<EPair<K, V>> {};
