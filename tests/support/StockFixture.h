// A small dossier for the stock posting: items (with a family, a collection and a generic
// item when asked), document lines built in memory, and reads of the item counters and of the
// statistics records.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "tables/stats/SArticleStock.h"
#include "tests/support/ItemsFixture.h"

#include <string>
#include <vector>

namespace tx::test {

// One document line held in its own buffer.
struct LigneTest {
    LigneTest(int kind, const std::string& article, double quantite, const EDate& date,
              const char* depot = "D1");
    tx::rec::Ligne Rec() { return tx::rec::Ligne(buffer.data()); }
    std::vector<unsigned char> buffer;
};

class StockFixture : public ItemsFixture {
protected:
    // An item with its cost price; family, collection and generic item codes when given.
    void AddItem(const std::string& code, double pxRevient = 0, const std::string& famille = "",
                 const std::string& collection = "", bool nonStocke = false,
                 const std::string& master = "");
    void AddFamille(const std::string& code, bool nonStocke = false, bool coutDernierAchat = false);
    // A validated inventory of the item in the warehouse at that date.
    void AddInventaireValide(const std::string& code, const char* depot, const EDate& date);
    // The item read again, with its computed figures.
    tx::rec::Article Item(const std::string& code);
    // The figure at `offset` of the year record of (code, warehouse, year), 0 when none.
    double Stat(tx::stats::CStatAnnee& table, const std::string& code, const char* depot, int year,
                int offset);

    tx::stats::SArticleStock stock;
};

} // namespace tx::test
