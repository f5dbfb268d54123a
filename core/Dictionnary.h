// Dictionaries: sorted maps keyed by Chaine with the program's own text orders.
//
// FDictionnary orders keys by unsigned bytes over their stored length, a prefix first.
// FDictionnaryNoCase compares through the Windows-1252 upper-case table, so keys that differ
// only by case are one key. FDictionnaryNCS sorts like FDictionnaryNoCase but lets case
// decide between otherwise equal keys, which stay distinct and sit next to each other.
#pragma once

#include "core/Chaine.h"
#include "core/SortedMap.h"

template <class V> class FDictionnary : public FSortedMap<Chaine, V> {
public:
    int Compare(const Chaine& key, const EPair<Chaine, V>& pair) const override {
        return key.Compare(pair.key);
    }
};

template <class V> class FDictionnaryNoCase : public FDictionnary<V> {
public:
    int Compare(const Chaine& key, const EPair<Chaine, V>& pair) const override {
        return key.CompareNoCase(pair.key);
    }
};

template <class V> class FDictionnaryNCS : public FDictionnary<V> {
public:
    int Compare(const Chaine& key, const EPair<Chaine, V>& pair) const override {
        const int noCase = key.CompareNoCase(pair.key);
        return noCase != 0 ? noCase : key.Compare(pair.key);
    }
};
