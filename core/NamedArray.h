// Named arrays: unsorted containers keyed by Chaine, in insertion order.
//
// FNamedArray matches names exactly (same length and bytes); FNamedArrayNoCase matches them
// through the Windows-1252 upper-case table.
#pragma once

#include "core/Associative.h"
#include "core/Chaine.h"

template <class V> class FNamedArray : public FAssociative<Chaine, V> {};

template <class V> class FNamedArrayNoCase : public FNamedArray<V> {
public:
    int Compare(const Chaine& key, const EPair<Chaine, V>& pair) const override {
        return key.IsEqualNoCase(pair.key) ? 0 : 1;
    }
};
