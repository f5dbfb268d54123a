// Warehouses added to the open dossier, each named by its code, and the program's list of
// warehouses read again so that the windows opened next know them.
#pragma once

#include "tables/reference/CDepot.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tx::test {

inline void AddWarehouses(std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        CDepot depots;
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        depots.Rec().SetLibelle(code);
        ASSERT_GE(depots.Insert(), 0) << code;
    }
    CDepot().LoadListeDepots();
}

} // namespace tx::test
