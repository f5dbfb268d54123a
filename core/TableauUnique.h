// PUniqueT<T>: a set of unique values over PTableau, with the position of the last hit.
//
// Identifiers and integers keep their insertion order and are searched linearly, starting at
// the last hit and wrapping around. Texts are kept sorted (unsigned bytes up to the first NUL,
// equal only with the same length and bytes) and searched by bisection. Lookup modes are those
// of the keyed containers: Exact looks up, OrInsert adds the value when it is absent.
#pragma once

#include "core/Chaine.h"
#include "core/SortedMapSearch.h"
#include "core/Tableau.h"

template <class T> class PUniqueT : public PTableau<T> {
public:
    // The index of value, or -1; OrInsert appends an absent value. Other modes act as Exact.
    // The result becomes the last hit.
    int Find(const T& value, int mode) {
        const int size = this->GetSize();
        const PTableau<T>& items = *this;
        const bool hinted = m_lastHit >= 0 && m_lastHit < size;
        if (hinted && items[m_lastHit] == value) {
            return m_lastHit;
        }
        // From just after the last hit to the end, then from the start up to it.
        const int start = hinted ? m_lastHit + 1 : 0;
        for (int n = 0; n < size; ++n) {
            const int i = (start + n) % size;
            if (hinted && i == m_lastHit) {
                continue;
            }
            if (items[i] == value) {
                return m_lastHit = i;
            }
        }
        if (mode == tx::core::FindMode::OrInsert) {
            return m_lastHit = PTableau<T>::Add(value);
        }
        return m_lastHit = -1;
    }
    // The index of value, which is appended when absent.
    int Add(const T& value) { return Find(value, tx::core::FindMode::OrInsert); }
    bool Contains(const T& value) { return Find(value, tx::core::FindMode::Exact) != -1; }

private:
    int m_lastHit = -1;
};

template <> class PUniqueT<Chaine> : public PTableau<Chaine> {
public:
    // Same modes as the sorted maps; the result becomes the last hit.
    int Find(const Chaine& value, int mode) {
        const PTableau<Chaine>& items = *this;
        m_lastHit = tx::core::SortedFind(
            GetSize(), m_lastHit, mode,
            [&](int i) { return tx::core::SortedKeyCompare(value, items[i]); },
            [&](int i) { InsertAt(i, value); });
        return m_lastHit;
    }
    // Inserts value at its sorted place when absent. Returns the size before the call, so the
    // caller can tell whether the value was new by comparing it with the new size.
    int Add(const Chaine& value) {
        const int before = GetSize();
        Find(value, tx::core::FindMode::OrInsert);
        return before;
    }
    bool Contains(const Chaine& value) { return Find(value, tx::core::FindMode::Exact) != -1; }

private:
    int m_lastHit = -1;
};
