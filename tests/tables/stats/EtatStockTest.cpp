// Stock status between dates inside months: the movements of the cut months counted to the
// day, computed on a private copy of the year records.
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "tables/stats/CStatArtEtatStock.h"
#include "tests/support/StockFixture.h"

#include <string>
#include <vector>

namespace tx::test {
namespace {

class EtatStock : public StockFixture {
protected:
    EtatStock() { societe.depots = {"", "D1", "D2"}; }
    // Posts a stock line of item A and stores it, with the cost it was posted at.
    void Poste(int kind, double q, const EDate& date, const char* depot = "D1") {
        LigneTest l(kind, "A", q, date, depot);
        l.Rec().SetPrixRevient(2);
        ASSERT_TRUE(stock.MajStatsLigne(l.Rec(), true));
        Stocke(l);
    }
    void Stocke(LigneTest& l) {
        l.Rec().SetNumLigne(++m_numero);
        GDataTable lignes(tx::rec::Ligne::kTable);
        std::memcpy(lignes.GetBuffer(), l.buffer.data(), l.buffer.size());
        ASSERT_GE(lignes.Insert(), 0);
    }
    // The inventory document of number `numero` (prefix "T"), validated or not.
    void Inventaire(int32_t numero, bool valide) {
        GDataTable pieces(tx::rec::Piece::kTable);
        pieces.InitBuffer();
        tx::rec::Piece p(pieces.GetBuffer());
        p.SetTypePiece(9);
        p.SetPrefixe("T");
        p.SetNumero(numero);
        p.SetEtatTransfert(valide ? 1 : 0);
        ASSERT_GE(pieces.Insert(), 0);
    }
    std::vector<std::string> Stats() {
        std::vector<std::string> s;
        GDataTable t{int(tx::rec::StatArt::kTable)};
        for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext())
            s.emplace_back(reinterpret_cast<const char*>(t.GetBuffer()),
                           tx::rec::StatArt::kStoredLength);
        return s;
    }
    int32_t m_numero = 0;
};

TEST_F(EtatStock, MovementsOfTheCutMonthsCountToTheDay) {
    AddItem("A", 2);
    Poste(25, 1, EDate(2, 2, 2024));
    Poste(13, 10, EDate(5, 3, 2024));
    Poste(25, 4, EDate(20, 3, 2024));
    Poste(13, 3, EDate(10, 4, 2024));
    Poste(13, 50, EDate(12, 3, 2024), "D2");
    const std::vector<std::string> avant = Stats();
    struct Case {
        EDate debut, fin;
        double ouvEntrees, ouvSorties, perEntrees, perSorties, stock;
    } cases[] = {
        {EDate(15, 3, 2024), EDate(5, 4, 2024), 10, 1, 0, 4, 5},
        {EDate(1, 3, 2024), EDate(31, 3, 2024), 0, 1, 10, 4, 5}, // whole months
        {EDate(21, 3, 2024), EDate(30, 4, 2024), 10, 5, 3, 0, 8},
        {EDate(1, 1, 2024), EDate(10, 4, 2024), 0, 0, 13, 5, 8},
        {EDate(1, 1, 2024), EDate(9, 4, 2024), 0, 0, 10, 5, 5},
        {EDate(3, 2, 2024), EDate(4, 3, 2024), 0, 1, 0, 0, -1}, // the entry of the 5th is after
    };
    tx::stats::CStatArtEtatStock etat;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debut.day << "/" << c.debut.month << " - " << c.fin.day
                                        << "/" << c.fin.month);
        etat.InitBuffer();
        ASSERT_EQ(etat.CalcStat(Item("A"), "D1", c.debut, c.fin), 1);
        const tx::rec::StatArt r = etat.Rec();
        EXPECT_DOUBLE_EQ(r.OuvEntreesQte(), c.ouvEntrees);
        EXPECT_DOUBLE_EQ(r.OuvSortiesQte(), c.ouvSorties);
        EXPECT_DOUBLE_EQ(r.PerEntreesQte(), c.perEntrees);
        EXPECT_DOUBLE_EQ(r.PerSortiesQte(), c.perSorties);
        EXPECT_DOUBLE_EQ(r.StockFinQte(), c.stock);
    }
    // The other warehouse's entry of the 12th, summed to the day as well.
    etat.InitBuffer();
    ASSERT_EQ(etat.CalcStatCumul(Item("A"), EDate(15, 3, 2024), EDate(5, 4, 2024)), 1);
    EXPECT_DOUBLE_EQ(etat.Rec().OuvEntreesQte(), 60);
    EXPECT_DOUBLE_EQ(etat.Rec().StockFinQte(), 55);
    // The dossier's statistics are only read.
    EXPECT_EQ(Stats(), avant);
}

// A count on the 10th purged the month's earlier movements and became the base: a status from
// a later day counts the movements after the count only, whichever side of the cut they fall.
TEST_F(EtatStock, CountInsideTheCutMonthStaysTheBase) {
    AddItem("A", 2);
    Poste(13, 10, EDate(2, 3, 2024));
    Poste(25, 1, EDate(5, 3, 2024));
    const EDate date(10, 3, 2024);
    AddInventaireValide("A", "D1", date);
    LigneTest compte(9, "A", 0, date);
    ASSERT_TRUE(stock.LitArticle("A"));
    ASSERT_TRUE(stock.stats.PurgeStat(compte.Rec(), stock.articles, date));
    Poste(9, 8, date);
    Inventaire(1, true);
    Poste(25, 2, EDate(12, 3, 2024));
    Poste(25, 3, EDate(20, 3, 2024));
    // A second count on the 13th, stored but not validated: it never posted.
    LigneTest enCours(9, "A", 50, EDate(13, 3, 2024));
    enCours.Rec().SetNumero(2);
    Stocke(enCours);
    Inventaire(2, false);
    const std::vector<std::string> avant = Stats();
    struct Case {
        EDate debut, fin;
        double perSorties, stock;
    } cases[] = {
        {EDate(15, 3, 2024), EDate(31, 3, 2024), 3, 3},
        {EDate(11, 3, 2024), EDate(31, 3, 2024), 5, 3},
        {EDate(1, 3, 2024), EDate(14, 3, 2024), 2, 6},
        {EDate(3, 3, 2024), EDate(11, 3, 2024), 0, 8},
    };
    tx::stats::CStatArtEtatStock etat;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debut.day << " - " << c.fin.day);
        etat.InitBuffer();
        ASSERT_EQ(etat.CalcStat(Item("A"), "D1", c.debut, c.fin), 1);
        EXPECT_DOUBLE_EQ(etat.Rec().PerSortiesQte(), c.perSorties);
        EXPECT_DOUBLE_EQ(etat.Rec().StockFinQte(), c.stock);
    }
    EXPECT_EQ(Stats(), avant);
}

} // namespace
} // namespace tx::test
