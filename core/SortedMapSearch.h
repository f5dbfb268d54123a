// The lookup shared by the sorted keyed containers and the sorted set of texts.
//
// Elements are kept in ascending key order. A lookup first probes the remembered index (the
// middle when there is none), then checks whether the key lies beyond either end, and only
// then bisects: repeated lookups of one key and ascending scans cost one comparison, and keys
// inserted in ascending order are appended after a single comparison.
#pragma once

#include <functional>

namespace tx::core {

// Lookup modes of the keyed containers (any other value acts as Exact). Plain ints, so callers
// may pass the numbers, scoped in a struct so the short names clash with nothing.
struct FindMode {
    enum : int {
        Exact = 0,    // the index, or -1
        Next = 1,     // else the first element after the key (-1 past the end)
        Previous = 2, // else the last element before the key (-1 before the start)
        OrInsert = 3, // else inserts the key at its place and returns its index
        Nearest = 4,  // else the first element after the key, or the last one
    };
};

// Three-way order of the sorted maps: -1 when a sorts before b, 0 when they are equal, else 1.
template <class K> int SortedKeyCompare(const K& a, const K& b) {
    if (std::less<K>{}(a, b)) {
        return -1;
    }
    return a == b ? 0 : 1;
}

// count elements in ascending order; hint is the remembered index (-1 for none, and ignored
// when it no longer lies in the array). compare(i) gives the key's order against element i;
// insert(i) inserts the key as element i. Returns the index the mode asks for, or -1.
template <class Compare, class Insert>
int SortedFind(int count, int hint, int mode, Compare&& compare, Insert&& insert) {
    auto insertAt = [&](int index) {
        insert(index);
        return index;
    };
    if (count <= 0) {
        return mode == FindMode::OrInsert ? insertAt(0) : -1;
    }
    const int last = count - 1;
    const int probe = hint >= 0 && hint < count ? hint : last / 2;
    const int c = compare(probe);
    if (c == 0) {
        return probe;
    }

    int lo = 0;
    int hi = last;
    if (c < 0) {
        const int first = probe == 0 ? c : compare(0);
        if (first < 0) { // before every key
            switch (mode) {
            case FindMode::Next:
            case FindMode::Nearest:
                return 0;
            case FindMode::OrInsert:
                return insertAt(0);
            default:
                return -1;
            }
        }
        if (first == 0) {
            return 0;
        }
        hi = probe;
    } else {
        const int end = probe == last ? c : compare(last);
        if (end > 0) { // after every key
            switch (mode) {
            case FindMode::Previous:
            case FindMode::Nearest:
                return last;
            case FindMode::OrInsert:
                return insertAt(count);
            default:
                return -1;
            }
        }
        if (end == 0) {
            return last;
        }
        lo = probe;
    }

    // Element lo sorts before the key and element hi after it. The bisection walks the halves
    // of the whole array, not of [lo, hi], so that every lookup visits the same few elements
    // near the top of the search and finds them in the cache; a midpoint already known to lie
    // outside [lo, hi] is passed without comparing.
    int below = 0;
    int above = last;
    while (above - below > 1) {
        const int m = (below + above) / 2;
        if (m <= lo) {
            below = m;
        } else if (m >= hi) {
            above = m;
        } else {
            const int cm = compare(m);
            if (cm == 0) {
                return m;
            }
            (cm < 0 ? hi : lo) = m;
            (cm < 0 ? above : below) = m;
        }
    }
    switch (mode) {
    case FindMode::Next:
    case FindMode::Nearest:
        return hi;
    case FindMode::Previous:
        return lo;
    case FindMode::OrInsert:
        return insertAt(hi);
    default:
        return -1;
    }
}

} // namespace tx::core
