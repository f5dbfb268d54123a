// Stock status between dates inside months over lines posted as documents post them: an open
// order moves with what it still has to deliver, a sale with its sales amounts.
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/MontantsVentesPieces.h"
#include "tables/stats/CStatArtEtatStock.h"
#include "tests/documents/StatRecords.h"
#include "tests/support/StockFixture.h"
#include "tests/support/StoreRecord.h"

#include <cstring>
#include <string>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

class EtatStockPieces : public StockFixture {
protected:
    EtatStockPieces() {
        societe.depots = {"", "D1", "D2"};
        DocumentContext::Get() = DocumentContext();
    }
    ~EtatStockPieces() override { DocumentContext::Get() = DocumentContext(); }

    // A line of item A on a document of its own (VAT code 1 at 20 %); Ecrit posts it as its
    // document does and stores both.
    LigneTest& Poste(int kind, double q, const EDate& date) {
        m_lignes.emplace_back(kind, "A", q, date);
        LigneTest& l = m_lignes.back();
        l.Rec().SetNumero(int32_t(m_lignes.size()));
        l.Rec().SetDateLivraison(date);
        l.Rec().SetCodeTVA(1);
        return l;
    }
    void Ecrit() {
        CPiece piece;
        GDataTable table(tx::rec::Ligne::kTable);
        GDataTable entetes(tx::rec::Piece::kTable);
        for (LigneTest& l : m_lignes) {
            piece.InitBuffer();
            tx::rec::Piece entete = piece.Rec();
            entete.SetTypePiece(l.Rec().TypePiece());
            entete.SetPrefixe("T");
            entete.SetNumero(l.Rec().Numero());
            entete.SetDatePiece(l.Rec().DateLigne());
            entete.SetTauxTVA(1, 20);
            std::memcpy(entetes.GetBuffer(), piece.GetBuffer(), tx::rec::Piece::kStoredLength);
            ASSERT_GE(entetes.Insert(), 0);
            CLigne& lignes = *piece.Lignes();
            unsigned char* buffer = lignes.GetBuffer();
            std::memcpy(buffer, l.buffer.data(), l.buffer.size());
            double tva[10] = {0, 20}, tpf[10] = {};
            lignes.SetHeader(piece.GetBuffer());
            lignes.CalcMontants(tva, tpf, 0, false);
            ASSERT_TRUE(piece.MajStockLigne(stock, true, true));
            std::memcpy(table.GetBuffer(), buffer, l.buffer.size());
            ASSERT_GE(table.Insert(), 0);
        }
    }
    std::vector<LigneTest> m_lignes;
};

TEST_F(EtatStockPieces, OpenOrdersAndSalesMoveWholeAtTheCuts) {
    AddItem("A", 2);
    Poste(kEntreeStock, 20, EDate(5, 3, 2024)).Rec().SetPrixRevient(2);
    // A customer order of 10, 4 of them delivered: 6 stay on order.
    Poste(kCommandeClient, 10, EDate(10, 3, 2024)).Rec().SetQuantiteLivree(4);
    // Sales at 10 a unit: 3 on the 12th, 5 on the 25th.
    for (const auto& [jour, q] : {std::pair{12, 3.0}, std::pair{25, 5.0}})
        Poste(kFacture, q, EDate(jour, 3, 2024)).Rec().SetPrixUnitaireHT(10);
    // A supplier order of 7, 2 of them passed on to a reception being entered.
    tx::rec::Ligne fourn = Poste(kCommandeFournisseur, 7, EDate(20, 3, 2024)).Rec();
    fourn.SetQuantiteALivrer(2);
    fourn.SetPrixRevient(2);
    Ecrit();
    const std::vector<std::string> avant = FilledItemStatistics();

    struct Case {
        EDate debut, fin;
        double ouvCdeCli, perCdeCli, perCdeFrn, ouvVentes, ouvNetHT, ouvMarge, perVentes, perNetHT,
            perMarge, stock, virtuel;
    } cases[] = {
        // The order of the 10th and the sale of the 12th open the period; margins at cost 2.
        {EDate(15, 3, 2024), EDate(31, 3, 2024), 6, 0, 2, 3, 30, 24, 5, 50, 40, 12, 8},
        // The sale of the 25th is after the end.
        {EDate(1, 3, 2024), EDate(22, 3, 2024), 0, 6, 2, 0, 0, 0, 3, 30, 24, 17, 13},
        // The supplier order of the 20th is after the end.
        {EDate(1, 3, 2024), EDate(15, 3, 2024), 0, 6, 0, 0, 0, 0, 3, 30, 24, 17, 11},
        // Before the order: nothing is on order yet.
        {EDate(1, 3, 2024), EDate(9, 3, 2024), 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20},
        // Whole months read the records as they stand.
        {EDate(1, 3, 2024), EDate(31, 3, 2024), 0, 6, 2, 0, 0, 0, 8, 80, 64, 12, 8},
    };
    MontantsVentesPieces montants;
    tx::stats::CStatArtEtatStock etat(&montants);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debut.day << "/" << c.debut.month << " - " << c.fin.day
                                        << "/" << c.fin.month);
        etat.InitBuffer();
        ASSERT_EQ(etat.CalcStat(Item("A"), "D1", c.debut, c.fin), 1);
        const tx::rec::StatArt r = etat.Rec();
        EXPECT_DOUBLE_EQ(r.OuvCdeCliQte(), c.ouvCdeCli);
        EXPECT_DOUBLE_EQ(r.PerCdeCliQte(), c.perCdeCli);
        EXPECT_DOUBLE_EQ(r.PerCdeFrnQte(), c.perCdeFrn);
        EXPECT_DOUBLE_EQ(r.OuvVentesQte(), c.ouvVentes);
        EXPECT_DOUBLE_EQ(r.OuvVentesNetHT(), c.ouvNetHT);
        EXPECT_DOUBLE_EQ(r.OuvVentesMarge(), c.ouvMarge);
        EXPECT_DOUBLE_EQ(r.PerVentesQte(), c.perVentes);
        EXPECT_DOUBLE_EQ(r.PerVentesNetHT(), c.perNetHT);
        EXPECT_DOUBLE_EQ(r.PerVentesMarge(), c.perMarge);
        EXPECT_DOUBLE_EQ(r.StockFinQte(), c.stock);
        EXPECT_DOUBLE_EQ(r.StockVirtuelQte(), c.virtuel);
    }
    // Without the documents' amounts the sale moves without them.
    tx::stats::CStatArtEtatStock sansMontants;
    sansMontants.InitBuffer();
    ASSERT_EQ(sansMontants.CalcStat(Item("A"), "D1", EDate(15, 3, 2024), EDate(31, 3, 2024)), 1);
    EXPECT_DOUBLE_EQ(sansMontants.Rec().OuvVentesQte(), 3);
    EXPECT_DOUBLE_EQ(sansMontants.Rec().OuvVentesNetHT(), 0);
    EXPECT_DOUBLE_EQ(sansMontants.Rec().PerVentesNetHT(), 80);
    // The dossier's statistics are only read.
    EXPECT_EQ(FilledItemStatistics(), avant);
}

// A status cut inside the month replays each line at the value it posted: a reception through
// the item's cost operation, an open order at what remains to deliver.
TEST_F(EtatStockPieces, LinesReplayTheValueTheyPosted) {
    AddItem("A", 2);
    ASSERT_TRUE(stock.LitArticle("A"));
    stock.articles.Rec().SetOperande(0, 1.1);
    ASSERT_GE(stock.articles.Update(), 0);
    // 10 received at 10, valued 10 x 11.
    Poste(kReception, 10, EDate(5, 3, 2024)).Rec().SetPrixUnitaireHT(10);
    // A customer order of 10, 4 delivered: 6 at the average cost of 11 the reception gave.
    Poste(kCommandeClient, 10, EDate(10, 3, 2024)).Rec().SetQuantiteLivree(4);
    Ecrit();
    struct Case {
        EDate debut;
        double ouvEntrees, perEntrees, ouvCdeCli, perCdeCli;
    } cases[] = {
        {EDate(15, 3, 2024), 110, 0, 66, 0},
        {EDate(1, 3, 2024), 0, 110, 0, 66}, // the month as posted
    };
    tx::stats::CStatArtEtatStock etat;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debut.day);
        etat.InitBuffer();
        ASSERT_EQ(etat.CalcStat(Item("A"), "D1", c.debut, EDate(31, 3, 2024)), 1);
        const tx::rec::StatArt r = etat.Rec();
        EXPECT_DOUBLE_EQ(r.OuvEntreesVal(), c.ouvEntrees);
        EXPECT_DOUBLE_EQ(r.PerEntreesVal(), c.perEntrees);
        EXPECT_DOUBLE_EQ(r.OuvCdeCliVal(), c.ouvCdeCli);
        EXPECT_DOUBLE_EQ(r.PerCdeCliVal(), c.perCdeCli);
    }
}

// A kit sold in its components' place: the component of an open order moves with what it
// still has to deliver, the component of a sale with its own amounts.
TEST_F(EtatStockPieces, KitComponentsMoveWithTheirOrderAndSale) {
    AddItem("KIT", 40);
    ASSERT_TRUE(stock.LitArticle("KIT"));
    stock.articles.Rec().SetTypeArticle(2);
    ASSERT_GE(stock.articles.Update(), 0);
    AddItem("C", 3);
    struct Kit {
        int kind;
        EDate date;
        double kits, composants, livres;
    } kits[] = {{kCommandeClient, EDate(10, 3, 2024), 2, 4, 1},
                {kFacture, EDate(12, 3, 2024), 1, 2, 0}};
    int32_t numero = 0;
    for (const Kit& k : kits) {
        ++numero;
        Store<tx::rec::Piece>([&](tx::rec::Piece& p) {
            p.SetTypePiece(uint8_t(k.kind));
            p.SetPrefixe("K");
            p.SetNumero(numero);
            p.SetDatePiece(k.date);
            p.SetCodeDepot("D1");
        });
        LigneTest ligne(k.kind, "KIT", k.kits, k.date);
        tx::rec::Ligne l = ligne.Rec();
        l.SetPrefixe("K");
        l.SetNumero(numero);
        l.SetNumLigne(1);
        l.SetPrixUnitaireHT(30);
        Store<tx::rec::LigneComp>([&](tx::rec::LigneComp& c) {
            std::memcpy(c.Data(), ligne.buffer.data(), CLigneComp::kLineKeyLength);
            c.SetNumComposant(1);
            c.SetCodeArticle("C");
            c.SetQuantite(k.composants);
            c.SetQuantiteLivree(k.livres);
            c.SetPrixUnitaireHT(15);
            c.SetDateLigne(k.date);
            c.SetCodeDepot("D1");
        });
        CPiece piece;
        ASSERT_GE(piece.GetEqual(0, ligne.buffer.data(), sizeof(sPieceKey)), 0);
        std::memcpy(piece.Lignes()->GetBuffer(), ligne.buffer.data(), ligne.buffer.size());
        ASSERT_TRUE(piece.MajStockLigne(stock, true, true));
        Store<tx::rec::Ligne>([&](tx::rec::Ligne& stored) {
            std::memcpy(stored.Data(), piece.Lignes()->GetBuffer(), tx::rec::Ligne::kStoredLength);
        });
    }
    const std::vector<std::string> avant = FilledItemStatistics();
    struct Case {
        EDate debut, fin;
        double ouvCdeCli, perCdeCli, ouvVentes, ouvNetHT, ouvMarge, perVentes, perNetHT;
    } cases[] = {
        // 3 components still to deliver; 2 sold at 15 for a cost of 3 each.
        {EDate(11, 3, 2024), EDate(31, 3, 2024), 3, 0, 0, 0, 0, 2, 30},
        {EDate(15, 3, 2024), EDate(31, 3, 2024), 3, 0, 2, 30, 24, 0, 0},
        {EDate(1, 3, 2024), EDate(11, 3, 2024), 0, 3, 0, 0, 0, 0, 0},
    };
    MontantsVentesPieces montants;
    tx::stats::CStatArtEtatStock etat(&montants);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debut.day << " - " << c.fin.day);
        etat.InitBuffer();
        ASSERT_EQ(etat.CalcStat(Item("C"), "D1", c.debut, c.fin), 1);
        const tx::rec::StatArt r = etat.Rec();
        EXPECT_DOUBLE_EQ(r.OuvCdeCliQte(), c.ouvCdeCli);
        EXPECT_DOUBLE_EQ(r.PerCdeCliQte(), c.perCdeCli);
        EXPECT_DOUBLE_EQ(r.OuvVentesQte(), c.ouvVentes);
        EXPECT_DOUBLE_EQ(r.OuvVentesNetHT(), c.ouvNetHT);
        EXPECT_DOUBLE_EQ(r.OuvVentesMarge(), c.ouvMarge);
        EXPECT_DOUBLE_EQ(r.PerVentesQte(), c.perVentes);
        EXPECT_DOUBLE_EQ(r.PerVentesNetHT(), c.perNetHT);
    }
    EXPECT_EQ(FilledItemStatistics(), avant);
}

} // namespace
} // namespace tx::test
