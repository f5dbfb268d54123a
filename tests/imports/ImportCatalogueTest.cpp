// Import of supplier catalogues: unknown items and references used by another supplier are
// refused without touching the item; one main supplier per item; the main supplier's price
// carried into the item on request.
#include "tests/imports/ImportFixture.h"

#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/reference/ImportOptions.h"

namespace tx::test {
namespace {

class ImportCatalogue : public ImportFixture {
protected:
    ImportCatalogue() {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode("I1");
        items.Rec().SetPxAchat(5);
        items.Rec().SetPxVenteHT(0, 10);
        items.Rec().SetCodeFourn("F1");
        EXPECT_GE(items.Insert(), 0);
        CArtFourn links;
        links.InitBuffer();
        auto l = links.Rec();
        l.SetCodeArticle("I1");
        l.SetCodeFournisseur("F1");
        l.SetRefFournisseur("R1");
        l.SetFournPrincipal(1);
        EXPECT_GE(links.Insert(), 0);
    }

    // The item as stored (reads derive the selling prices again from the cost price).
    tx::rec::Article Item(CArticle& items) {
        items.bSuspendCalc = true;
        const std::string key = KeyText("I1", 17);
        EXPECT_GE(items.GetEqual(0, key.data(), 17), 0);
        return items.Rec();
    }

    // The suppliers of I1's links flagged main.
    std::vector<std::string> MainSuppliers() {
        CArtFourn links;
        links.SetRangeArticle("I1");
        std::vector<std::string> main;
        for (int32_t pos = links.GetFirst(); pos >= 0; pos = links.GetNext())
            if (links.Rec().FournPrincipal() != 0)
                main.emplace_back(links.Rec().CodeFournisseur());
        return main;
    }

    const std::string m_header =
        "CodeArticle;CodeFournisseur;RefFournisseur;PxAchatFourn;FournPrincipal\n";
};

TEST_F(ImportCatalogue, UnknownItemsAndTakenReferencesAreRefused) {
    CArtFourn links;
    ECatalogueFournisseurAuxImport options;
    options.RecopiePxAchat = true;
    const auto report = Import(links, options,
                               m_header + "XX;F2;R9;3;1\n"   // unknown item
                                          "I1;F2;R1;3;1\n"); // R1 is F1's reference for I1
    EXPECT_EQ(ProblemLines(report), (std::vector<size_t>{2, 3}));
    CArticle items;
    auto item = Item(items);
    EXPECT_EQ(item.CodeFourn(), "F1") << "a refused link leaves its item as it was";
    EXPECT_DOUBLE_EQ(item.PxAchat(), 5);
    EXPECT_EQ(MainSuppliers(), std::vector<std::string>{"F1"});
    // The same supplier may keep its reference.
    EXPECT_EQ(Import(links, options, m_header + "I1;F1;R1;4;1\n").updated, 1u);
    EXPECT_DOUBLE_EQ(Item(items).PxAchat(), 4);
}

TEST_F(ImportCatalogue, OneMainSupplierAndItsPriceIntoTheItem) {
    CArtFourn links;
    ECatalogueFournisseurAuxImport options;
    options.RecopiePxAchat = true;
    const auto report = Import(links, options, m_header + "I1;F3;R3;8;1\n");
    EXPECT_EQ(report.created, 1u);
    EXPECT_EQ(MainSuppliers(), std::vector<std::string>{"F3"});
    CArticle items;
    auto item = Item(items);
    EXPECT_EQ(item.CodeFourn(), "F3");
    EXPECT_DOUBLE_EQ(item.PxAchat(), 8);
    EXPECT_DOUBLE_EQ(item.PxRevient(), item.FraisApproche() + 8);
    EXPECT_DOUBLE_EQ(item.PxVenteHT(0), 10) << "no recalculation asked: selling prices stay";
}

} // namespace
} // namespace tx::test
