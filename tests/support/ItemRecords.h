// Item families and items written with the few fields the print tests look at.
#pragma once

#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"

#include <gtest/gtest.h>

namespace tx::test {

// A family whose quantities add up in the prints' family totals when `addsUp` is set.
inline void InsertFamily(const char* code, const char* label, bool addsUp) {
    CFamille families;
    families.InitBuffer();
    families.Rec().SetCodeFam(code);
    families.Rec().SetLibFam(label);
    families.Rec().SetCumulQuantites(addsUp ? 1 : 0);
    ASSERT_GE(families.Insert(), 0);
}

inline void InsertItem(const char* code, const char* designation, const char* family) {
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode(code);
    items.Rec().SetDesignation(designation);
    items.Rec().SetCodeFam(family);
    ASSERT_GE(items.Insert(), 0);
}

} // namespace tx::test
