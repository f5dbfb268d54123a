// A dossier's items with what their computed fields read: 40 families (every other one with the
// extra tax), 20 eco-participation codes on one weight scale, and items coded ART00000000 up, each
// with a family, a barcode, a purchase price, a weight and a quantity formula. Inserted with the
// computation suspended, as an import would.
#pragma once

#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/EcoMobilier.h"

#include <cstdio>
#include <string>

namespace tx::bench {

constexpr int kItemFamilies = 40;
constexpr int kItemEcoCodes = 20;

inline std::string ItemCode(int i) {
    char text[17];
    std::snprintf(text, sizeof text, "ART%08d", i);
    return text;
}

inline std::string ItemBarcode(int i) {
    char text[17];
    std::snprintf(text, sizeof text, "37%011d", i);
    return text;
}

// The company's rates and coefficients the items' prices are computed with, installed while the
// object lives.
struct ItemCompany {
    ArticleSociete societe;

    ItemCompany() {
        societe.tauxTva = {0, 20, 5.5, 10, 0, 0, 0, 0, 0, 0};
        societe.coeff = {2, 1.8, 1.5, 1.2, 0};
        societe.codeTva = {1, 1, 1, 1, 1};
        ArticleSociete::Install(&societe);
    }
    ~ItemCompany() { ArticleSociete::Install(nullptr); }
    ItemCompany(const ItemCompany&) = delete;
    ItemCompany& operator=(const ItemCompany&) = delete;
};

inline void FillItems(int items) {
    CFamille familles;
    familles.StartTransaction();
    for (int f = 0; f < kItemFamilies; ++f) {
        familles.InitBuffer();
        familles.Rec().SetCodeFam("FAM" + std::to_string(f));
        familles.Rec().SetCalculTPF(uint8_t(f % 2));
        familles.Insert();
    }
    CBaremeEcoMobilier bareme;
    bareme.InitBuffer();
    bareme.Rec().SetCodeBareme("B1");
    bareme.Rec().SetMontantBareme(1.2);
    bareme.Rec().SetbBaremeAuPoids(1);
    bareme.Insert();
    CEcoMobilier eco;
    for (int e = 1; e <= kItemEcoCodes; ++e) {
        eco.InitBuffer();
        eco.Rec().SetCodeEcoMobilier(int16_t(e));
        eco.Rec().SetCodeBareme("B1");
        eco.Insert();
    }
    CArticle articles;
    articles.bSuspendCalc = true;
    for (int i = 0; i < items; ++i) {
        articles.InitBuffer();
        tx::rec::Article a = articles.Rec();
        a.SetCode(ItemCode(i));
        a.SetDesignation("Article " + std::to_string(i));
        a.SetCodeFam("FAM" + std::to_string(i % kItemFamilies));
        a.SetCodeBarre(ItemBarcode(i));
        a.SetPxAchat(1 + i % 97);
        a.SetCodeEcoMobilier(int16_t(1 + i % kItemEcoCodes));
        a.SetPoidsNet(float(100 + i % 900));
        a.SetFormuleQte("A*B");
        a.SetDim1(2);
        a.SetDim2(3);
        articles.Insert();
    }
    familles.CloseTransaction();
}

} // namespace tx::bench
