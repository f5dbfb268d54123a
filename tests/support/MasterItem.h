// A master item of two ranges (sizes S and M, colours Bleu and Rouge) with three variants, for
// the tests that enter a master's variants into documents. The dossier manages two ranges.
#pragma once

#include "dictionary/rec/Gamme1.h"
#include "dossier/GDataTable.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CGamme.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace tx::test {

// Master codes are seven characters.
inline constexpr char kMaster[] = "TSHIRTS";

// A variant made from the demonstration item QUINC001, bought at `price`.
inline void AddVariant(const char* code, const char* size, const char* colour, double price) {
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC001"), 0);
    tx::rec::Article item = items.Rec();
    item.SetCode(code);
    item.SetDesignation(std::string("T-shirt ") + size + " " + colour);
    item.SetGamme1(size);
    item.SetGamme2(colour);
    item.SetCodeArtMaster(kMaster);
    item.SetPxAchat(price);
    item.SetPxRevient(price);
    item.SetStatut(1);
    ASSERT_GE(items.Insert(), 0);
}

// The master with its variants TSHIRT-S-B (4.00), TSHIRT-S-R (5.00) and TSHIRT-M-R (6.00): no
// medium blue one.
inline void AddMasterItem() {
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetNbNiveauxGammes(2);
    ASSERT_GE(company.Update(), 0);
    // The values written with the codes the variants carry (the range card would pad them).
    for (auto [range, code] : {std::pair{1, "S"}, {1, "M"}, {2, "Bleu"}, {2, "Rouge"}}) {
        GDataTable values(20002 + 7 * (range - 1));
        values.InitBuffer();
        tx::rec::Gamme1 value(values.GetBuffer());
        value.SetCode(code);
        value.SetLibelle(std::string("Valeur ") + code);
        ASSERT_GE(values.Insert(), 0);
    }
    CArtMaster masters;
    masters.InitBuffer();
    masters.Rec().SetCodeMaster(kMaster);
    masters.Rec().SetLibelleMaster("T-shirt");
    ASSERT_GE(masters.Insert(), 0);
    for (auto [code, size, colour, price] : {std::tuple{"TSHIRT-S-B", "S", "Bleu", 4.0},
                                             {"TSHIRT-S-R", "S", "Rouge", 5.0},
                                             {"TSHIRT-M-R", "M", "Rouge", 6.0}})
        AddVariant(code, size, colour, price);
}

} // namespace tx::test
