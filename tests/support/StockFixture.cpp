// The stock posting's small dossier.
#include "tests/support/StockFixture.h"

#include "tables/items/ArticleSatellites.h"
#include "tables/items/CFamille.h"

#include <cstring>

namespace tx::test {

// The buffer is zero-filled to the record's full length before any setter runs, so fields not set
// below stay zero bytes. Lines built here share prefix T, number 1 and line type 1.
LigneTest::LigneTest(int kind, const std::string& article, double quantite, const EDate& date,
                     const char* depot)
    : buffer(tx::rec::Ligne::kBufferLength, 0) {
    // `l` is a view over `buffer`, so the setters fill the bytes this object keeps.
    tx::rec::Ligne l = Rec();
    // The kind must fit in a signed byte: 127 is the highest that survives the cast.
    l.SetTypePiece(int8_t(kind));
    l.SetPrefixe("T");
    l.SetNumero(1);
    l.SetTypeLigne(1);
    l.SetCodeArticle(article);
    l.SetQuantite(quantite);
    l.SetDateLigne(date);
    l.SetCodeDepot(depot);
}

void StockFixture::AddFamille(const std::string& code, bool nonStocke, bool coutDernierAchat) {
    CFamille f;
    f.InitBuffer();
    f.Rec().SetCodeFam(code);
    f.Rec().SetbNonStocke(nonStocke);
    f.Rec().SetbCoutDernierAchat(coutDernierAchat);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_GE(f.Insert(), 0);
}

void StockFixture::AddItem(const std::string& code, double pxRevient, const std::string& famille,
                           const std::string& collection, bool nonStocke,
                           const std::string& master) {
    // Works in the table object `stock` itself uses, so its current record is replaced.
    CArticle& t = stock.articles;
    t.InitBuffer();
    tx::rec::Article a = t.Rec();
    a.SetCode(code);
    a.SetDesignation("Item " + code);
    // One price serves as both purchase and cost price.
    a.SetPxAchat(pxRevient);
    a.SetPxRevient(pxRevient);
    a.SetCodeFam(famille);
    a.SetCodeCollection(collection);
    a.SetbNonStocke(nonStocke);
    a.SetCodeArtMaster(master);
    ASSERT_GE(t.Insert(), 0);
}

void StockFixture::AddInventaireValide(const std::string& code, const char* depot,
                                       const EDate& date) {
    CArtInventaire inv;
    inv.InitBuffer();
    tx::rec::ArtInventaire r = inv.Rec();
    r.SetCodeArticleInv(code);
    r.SetCodeDepotInv(depot);
    r.SetbValide(1);
    r.SetDateInventaire(date);
    ASSERT_GE(inv.Insert(), 0);
}

tx::rec::Article StockFixture::Item(const std::string& code) {
    // EXPECT, because ASSERT cannot return from a non-void function; after a failure the buffer's
    // present record is still returned.
    EXPECT_TRUE(stock.LitArticle(code));
    return stock.articles.Rec();
}

double StockFixture::Stat(tx::stats::CStatAnnee& table, const std::string& code, const char* depot,
                          int year, int offset) {
    // A missing record and a stored zero both give 0.
    if (!table.OpenStat(code, depot, year, false))
        return 0;
    return tx::stats::LitDouble(table.GetBuffer(), offset);
}

} // namespace tx::test
