// Sorted keyed containers: ESortedMap and FSortedMap keep their pairs in ascending key order.
//
// Lookups bisect around the remembered index (see SortedMapSearch.h). Keys compare by their
// type's less-than and equality: numeric order for integers (signed or unsigned as the type
// is), and for Chaine keys the unsigned bytes up to the first NUL, equal only with the same
// length and bytes. The dictionaries (Dictionnary.h) refine the text comparison.
#pragma once

#include "core/Associative.h"

template <class P> class ESortedMap : public EAssociative<P> {
public:
    using typename EAssociative<P>::KeyType;

    // The renamed pair moves to the place that keeps the keys ascending.
    bool Rename(const KeyType& oldKey, const KeyType& newKey) override {
        const int index = this->Find(oldKey, tx::core::FindMode::Exact);
        if (index == -1 || this->Find(newKey, tx::core::FindMode::Exact) != -1) {
            return false;
        }
        // The place of newKey among the other pairs.
        const PTableau<P>& pairs = *this;
        const int others = this->GetSize() - 1;
        const int target = tx::core::SortedFind(
            others, -1, tx::core::FindMode::OrInsert,
            [&](int i) { return this->Compare(newKey, pairs[i < index ? i : i + 1]); }, [](int) {});
        this->ElementAt(index).key = newKey;
        this->Move(index, target);
        return true;
    }

    // -1 when key sorts before the pair's key, 0 when equal, 1 after.
    int Compare(const KeyType& key, const P& pair) const override {
        return tx::core::SortedKeyCompare(key, pair.key);
    }

    // Not found: Next gives the first pair after the key, Previous the last pair before it,
    // OrInsert inserts the key at its place, Nearest the pair after it or the last one.
    int Find(const KeyType& key, int mode) override {
        this->Detach();
        const PTableau<P>& pairs = *this;
        this->m_lastIndex = tx::core::SortedFind(
            this->GetSize(), this->m_lastIndex, mode,
            [&](int i) { return this->Compare(key, pairs[i]); },
            [&](int i) {
                this->InsertEmptyAt(1, i);
                this->ElementAt(i).key = key;
            });
        return this->m_lastIndex;
    }
};

template <class K, class V> class FSortedMap : public ESortedMap<EPair<K, V>> {};
