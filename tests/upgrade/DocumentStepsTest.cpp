// The statistics rebuild and the document, agenda and master-data steps, on records shaped as
// an older version left them.
#include "tests/support/RecordingProgress.h"
#include "tests/upgrade/RecordsFixture.h"
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/TableauBord.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

class DocumentStepsTest : public UpgradeRecordsFixture {
protected:
    void AddPiece(int8_t kind, int numero, const char* tiers, const EDate& date,
                  const std::function<void(tx::rec::Piece)>& more = nullptr) {
        Add<tx::rec::Piece>([&](tx::rec::Piece p) {
            p.SetTypePiece(uint8_t(kind));
            p.SetPrefixe("FA");
            p.SetNumero(numero);
            p.SetDatePiece(date);
            p.SetCodeTiers(tiers);
            p.SetCodeDevise("EUR");
            p.SetTauxDevise(1);
            if (more)
                more(p);
        });
    }
};

std::string Text(double a) {
    std::ostringstream out;
    out << a;
    return out.str();
}

TEST_F(DocumentStepsTest, DueDatesOffByARoundingTakeTheirAmountInCurrency) {
    struct Echeance {
        int numero;
        double montant, montantDevise, regle, regleDevise;
        const char* apres; // amount/paid after
    } echeances[] = {
        {1, 100, 100.04, 50, 50.02, "100.04/50.02"},
        {1, 100, 100.5, 0, 0, "100/0"}, // too far apart: a real difference
    };
    // Rounding differences before: one explained by the move, one small, one large.
    AddPiece(23, 1, "C1", EDate(1, 3, 2019),
             [](tx::rec::Piece p) { p.SetMontantDiversTTC(-0.03); });
    AddPiece(23, 2, "C1", EDate(1, 3, 2019), [](tx::rec::Piece p) { p.SetMontantDiversTTC(0.15); });
    AddPiece(23, 3, "C1", EDate(1, 3, 2019), [](tx::rec::Piece p) { p.SetMontantDiversTTC(0.5); });
    int rang = 1;
    for (const Echeance& e : echeances)
        Add<tx::rec::GEcheance>([&](tx::rec::GEcheance g) {
            g.SetTypePiece(23);
            g.SetPrefixe("FA");
            g.SetNumero(e.numero);
            g.SetNumEcheance(rang++);
            g.SetDeviseReglement("EUR");
            g.SetMontant(e.montant);
            g.SetMontantDevise(e.montantDevise);
            g.SetRegle(e.regle);
            g.SetRegleDevise(e.regleDevise);
        });
    ASSERT_TRUE(tx::upgrade::CorrigerEcheancesV9());
    std::vector<std::string> apres;
    for (const Echeance& e : echeances)
        apres.push_back(e.apres);
    EXPECT_EQ(Rows<tx::rec::GEcheance>(
                  [](tx::rec::GEcheance g) { return Text(g.Montant()) + "/" + Text(g.Regle()); }),
              apres);
    EXPECT_EQ(Rows<tx::rec::Piece>([](tx::rec::Piece p) { return Text(p.MontantDiversTTC()); }),
              (std::vector<std::string>{"0", "0", "0.5"}));
}

TEST_F(DocumentStepsTest, StatisticsAreRebuiltFromInvoicesAndTillReceiptsOnly) {
    Add<tx::rec::Client>([](tx::rec::Client c) { c.SetsCliCode("C1"); });
    Add<tx::rec::Client>([](tx::rec::Client c) { c.SetsCliCode("C2"); });
    const auto montants = [](double ht) {
        return [ht](tx::rec::Piece p) {
            p.SetNetCommercialHT(ht);
            p.SetNetTTCAvantPort(ht * 1.2);
            p.SetMargeApresRemises(ht / 10);
        };
    };
    AddPiece(23, 1, "C1", EDate(3, 3, 2019), montants(100));
    AddPiece(24, 2, "C1", EDate(20, 3, 2019), montants(50));
    AddPiece(22, 3, "C1", EDate(20, 3, 2019), montants(1000)); // a delivery note: nothing
    AddPiece(23, 4, "C9", EDate(20, 3, 2019), montants(7));    // no such customer: nothing
    // Statistics an older version left: C2 has none to keep.
    Add<tx::rec::StatCli>([](tx::rec::StatCli s) {
        s.SetCodeClient("C2");
        s.SetAnnee(2019);
        s.SetNetHT(2, 999);
    });
    // The dashboard's customer and supplier records of the year: only the customers' are
    // rebuilt, the suppliers' purchases stay.
    for (const int16_t type : {20, 9})
        Add<tx::rec::TableauBord>([type](tx::rec::TableauBord t) {
            t.SetTypeEnreg(type);
            t.SetAnnee(2019);
            t.SetMontantHT(2, 777);
            t.SetMontantTTC(2, 888);
            t.SetMarge(2, 99);
        });
    // Item statistics: ART1 has a record for its warehouse and year, ART2 has none.
    for (const char* code : {"ART1", "ART2"})
        Add<tx::rec::Article>([&](tx::rec::Article a) {
            a.SetCode(code);
            a.SetCodeFam("FAM");
        });
    Add<tx::rec::StatArt>([](tx::rec::StatArt s) {
        s.SetCodeArticle("ART1");
        s.SetCodeDepot("A");
        s.SetAnnee(2019);
        s.SetVentesNetTTC(1, 99); // February, from nowhere
    });
    Add<tx::rec::StatFamArt>([](tx::rec::StatFamArt s) {
        s.SetCodeFamille("FAM");
        s.SetCodeDepot("A");
        s.SetAnnee(2019);
    });
    int ligne = 1;
    for (const char* code : {"ART1", "ART2"})
        Add<tx::rec::Ligne>([&](tx::rec::Ligne l) {
            l.SetTypePiece(23);
            l.SetPrefixe("FA");
            l.SetNumero(1);
            l.SetNumLigne(ligne++);
            l.SetTypeLigne(1);
            l.SetCodeArticle(code);
            l.SetCodeDepot("A");
            l.SetDateLigne(EDate(15, 3, 2019));
            l.SetQuantite(2);
            l.SetPrixUnitaireTTC(10);
            l.SetPrixUnitaireHT(10);
        });
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The bar runs over its eight stages, whatever the number of records.
        RecordingProgress progress;
        ASSERT_TRUE(tx::upgrade::RebuildStatistiques(&progress));
        EXPECT_EQ(progress.m_maxima, std::vector<int>{8});
        EXPECT_EQ(progress.m_steps, std::vector<int>{8});
        const std::vector<std::string> clients = Rows<tx::rec::StatCli>([](tx::rec::StatCli s) {
            return std::string(s.CodeClient()) + " " + std::to_string(s.Annee()) + " " +
                   Text(s.NetHT(1)) + " " + Text(s.NetHT(2)) + " " + Text(s.NetTTC(2)) + " " +
                   Text(s.Marge(2));
        });
        EXPECT_EQ(clients, (std::vector<std::string>{"C1 2019 0 150 180 15"}));
        const std::vector<std::string> tableau =
            Rows<tx::rec::TableauBord>([](tx::rec::TableauBord t) {
                return std::to_string(t.TypeEnreg()) + " " + Text(t.MontantHT(2)) + " " +
                       Text(t.MontantTTC(2)) + " " + Text(t.Marge(2));
            });
        EXPECT_EQ(tableau, (std::vector<std::string>{"9 777 888 99", "20 150 180 15"}));
        const std::vector<std::string> articles = Rows<tx::rec::StatArt>([](tx::rec::StatArt s) {
            return Text(s.VentesNetTTC(1)) + " " + Text(s.VentesNetTTC(2));
        });
        const std::vector<std::string> familles =
            Rows<tx::rec::StatFamArt>([](tx::rec::StatFamArt s) {
                return Text(s.VentesNetTTC(1)) + " " + Text(s.VentesNetTTC(2));
            });
        // ART1's March value, once, in its family too; ART2 adds nothing anywhere.
        ASSERT_EQ(articles.size(), 1u);
        EXPECT_TRUE(articles[0].starts_with("0 ")) << articles[0];
        EXPECT_NE(articles[0], "0 0");
        EXPECT_EQ(familles, articles);
        if (run == 0)
            first = articles;
        else
            EXPECT_EQ(articles, first);
    }
}

TEST_F(DocumentStepsTest, PeriodicInvoicesFollowTheirFamilyTemplateAndVatCodesTheFirst) {
    Add<tx::rec::Client>([](tx::rec::Client c) {
        c.SetsCliCode("C1");
        c.SetCodeFamille("F");
    });
    Add<tx::rec::Client>([](tx::rec::Client c) { c.SetsCliCode("C2"); }); // no family
    struct Facture {
        uint8_t tiers;
        const char* code;
        uint8_t frequence;
        uint8_t recup;
        uint8_t apres;
    } factures[] = {
        {1, "F", 1, 1, 1},  // the family's template
        {0, "C1", 1, 0, 1}, // same frequency and model: takes the template's
        {0, "C1", 2, 0, 0}, // another frequency: keeps its own
        {0, "C2", 1, 0, 0}, // no family
    };
    for (const Facture& f : factures)
        Add<tx::rec::FactPeriode>([&](tx::rec::FactPeriode r) {
            r.SetTypeTiers(f.tiers);
            r.SetCodeTiers(f.code);
            r.SetFrequence(f.frequence);
            r.SetTypePiece(23);
            r.SetPiecePrefixe("MO");
            r.SetPieceNumero(1);
            r.SetbRecupPiece(f.recup);
        });
    Add<tx::rec::Article>([](tx::rec::Article a) {
        a.SetCode("ART");
        a.SetCodeTVA(0, 2);
        a.SetCodeTVA(3, 5);
    });
    Add<tx::rec::Famille>([](tx::rec::Famille a) {
        a.SetCodeFam("FAM");
        a.SetCodeTVA(0, 2);
        a.SetCodeTVA(3, 5);
    });
    ASSERT_TRUE(tx::upgrade::UpgradeFactPeriodeEtTarifs());
    for (const Facture& f : factures) {
        EDataTable table(tx::rec::FactPeriode::kTable);
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
            const tx::rec::FactPeriode r(table.GetBuffer());
            if (r.CodeTiers() == f.code && r.Frequence() == f.frequence) {
                EXPECT_EQ(r.bRecupPiece(), f.apres) << f.code << " " << int(f.frequence);
            }
        }
    }
    const auto codes = [](auto v) {
        std::string all;
        for (int i = 0; i < 5; ++i)
            all += std::to_string(v.CodeTVA(i));
        return all;
    };
    EXPECT_EQ(Rows<tx::rec::Article>(codes), (std::vector<std::string>{"22222"}));
    EXPECT_EQ(Rows<tx::rec::Famille>(codes), (std::vector<std::string>{"22222"}));
}

// Items still to be rewritten by the opening's item level keep their VAT codes through the
// periodic invoices' step, and take the first one in that rewrite; a rewrite of every item the
// upgrade left nothing to (a warehouse's change) keeps them as they are.
TEST_F(DocumentStepsTest, ItemsLeftToTheirRewriteTakeTheirFirstVatCodeThereOnce) {
    const auto codes = [](auto v) {
        std::string all;
        for (int i = 0; i < 5; ++i)
            all += std::to_string(v.CodeTVA(i));
        return all;
    };
    const auto article = [&](const char* code) {
        Add<tx::rec::Article>([&](tx::rec::Article a) {
            a.SetCode(code);
            a.SetCodeTVA(0, 2);
            a.SetCodeTVA(3, 5);
        });
    };
    // The company's rates of the two codes, as the items read them.
    ArticleSociete taux;
    taux.tauxTva[2] = 5.5;
    taux.tauxTva[5] = 20;
    ArticleSociete& avant = ArticleSociete::Get();
    ArticleSociete::Install(&taux);
    article("A1");
    Add<tx::rec::Famille>([](tx::rec::Famille a) {
        a.SetCodeFam("FAM");
        a.SetCodeTVA(0, 2);
        a.SetCodeTVA(3, 5);
    });
    ASSERT_TRUE(tx::upgrade::UpgradeFactPeriodeEtTarifs(nullptr, true));
    EXPECT_EQ(Rows<tx::rec::Article>(codes), (std::vector<std::string>{"20050"}));
    EXPECT_EQ(Rows<tx::rec::Famille>(codes), (std::vector<std::string>{"22222"}));
    ASSERT_TRUE(tx::upgrade::RecalcArticles());
    EXPECT_EQ(Rows<tx::rec::Article>(codes), (std::vector<std::string>{"22222"}));
    // The rates it stores are those of its new codes, as a read of it works them out.
    const auto stockes = [](tx::rec::Article a) {
        std::string all;
        for (int i = 0; i < 5; ++i)
            all += std::to_string(a.TauxTVA(i)) + " ";
        return all;
    };
    CArticle lu;
    ASSERT_GE(lu.GetEqualCode("A1"), 0);
    EXPECT_NE(lu.Rec().TauxTVA(0), 0);
    EXPECT_EQ(Rows<tx::rec::Article>(stockes), (std::vector<std::string>{stockes(lu.Rec())}));
    // Done once: an item given other codes since keeps them through the next rewrite.
    article("A2");
    ASSERT_TRUE(tx::upgrade::RecalcArticles());
    EXPECT_EQ(Rows<tx::rec::Article>(codes), (std::vector<std::string>{"22222", "20050"}));
    ArticleSociete::Install(&avant);
}

// Only a document of the kinds looked at, without an eco-tax total or its mark, whose own lines
// carry an electrical eco-tax, is marked; the line of another document with a longer prefix of
// the same start is not its line.
TEST_F(DocumentStepsTest, DocumentsWithAnEcoTaxOnALineAndNoneInTheirTotalAreMarked) {
    struct Case {
        int8_t kind;
        const char* prefixe;
        int numero;
        double deeeLigne; // on its one line (0: no eco-tax)
        uint8_t horsNet;
        double total;
        uint8_t apres; // its mark after the step
    } cases[] = {
        {23, "FA", 1, 0.5, 0, 0, 1},   // marked
        {23, "FA", 2, 0, 0, 0, 0},     // no eco-tax on its line
        {23, "FA", 3, 0.5, 0, 2.5, 0}, // a total of its own
        {23, "FA", 4, 0.5, 1, 0, 1},   // already marked
        {13, "FA", 5, 0.5, 0, 0, 0},   // a stock entry is not looked at
        {23, "F", 6, 0, 0, 0, 0},      // beside FAB 6, whose line has the tax
        {23, "FAB", 6, 0.5, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Add<tx::rec::Piece>([&](tx::rec::Piece p) {
            p.SetTypePiece(uint8_t(c.kind));
            p.SetPrefixe(c.prefixe);
            p.SetNumero(c.numero);
            p.SetDEEEHorsNet(c.horsNet);
            p.SetTotalDEEE(c.total);
        });
        Add<tx::rec::Ligne>([&](tx::rec::Ligne l) {
            l.SetTypePiece(uint8_t(c.kind));
            l.SetPrefixe(c.prefixe);
            l.SetNumero(c.numero);
            l.SetNumLigne(1);
            l.SetTypeLigne(1);
            l.SetDEEEUnitaireTTC(c.deeeLigne);
        });
    }
    ASSERT_TRUE(tx::upgrade::UpgradeControleDEEE());
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(std::to_string(c.kind) + c.prefixe + std::to_string(c.numero) + " " +
                           std::to_string(c.apres));
    std::vector<std::string> marks = Rows<tx::rec::Piece>([](tx::rec::Piece p) {
        return std::to_string(int8_t(p.TypePiece())) + std::string(p.Prefixe()) +
               std::to_string(p.Numero()) + " " + std::to_string(p.DEEEHorsNet());
    });
    std::sort(expected.begin(), expected.end());
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, expected);
}

// The purchases and sales of an item statistic are folded into its entries and exits, the folded
// blocks kept, unless the statistics are to be made again from the documents.
TEST_F(DocumentStepsTest, ItemStatisticsFoldTheirPurchasesAndSalesUnlessMadeAgainAfter) {
    for (bool refaitesEnsuite : {false, true}) {
        SCOPED_TRACE(refaitesEnsuite);
        EDataTable(tx::rec::StatArt::kTable).DeleteLoop();
        Add<tx::rec::StatArt>([](tx::rec::StatArt s) {
            s.SetCodeArticle("ART");
            s.SetEntrees(0, 2);
            s.SetAchats(0, 5);
            s.SetSorties(3, 1);
            s.SetVentes(3, 0.5);
        });
        ASSERT_TRUE(tx::upgrade::UpgradeStatArticles(nullptr, refaitesEnsuite));
        EXPECT_EQ(Rows<tx::rec::StatArt>([](tx::rec::StatArt s) {
                      return Text(s.Entrees(0)) + "/" + Text(s.Achats(0)) + " " +
                             Text(s.Sorties(3)) + "/" + Text(s.Ventes(3));
                  }),
                  (std::vector<std::string>{refaitesEnsuite ? "2/5 1/0.5" : "7/5 1.5/0.5"}));
    }
}

TEST_F(DocumentStepsTest, AgendaEventsTakeTheUsersAlertDelayWhenThereIsOne) {
    for (bool aDelai : {false, true}) {
        SCOPED_TRACE(aDelai);
        EDataTable(tx::rec::CalendarEvents::kTable).DeleteLoop();
        Add<tx::rec::CalendarEvents>([](tx::rec::CalendarEvents e) {
            e.SetIdEvenement(1);
            e.SetTempsAlerte(15);
        });
        ASSERT_TRUE(tx::upgrade::UpgradeAlertesAgenda(aDelai, 45));
        EXPECT_EQ(Rows<tx::rec::CalendarEvents>([](tx::rec::CalendarEvents e) {
                      return std::to_string(e.TempsAlerte()) + " " + std::to_string(e.TypeAction());
                  }),
                  (std::vector<std::string>{aDelai ? "45 2" : "15 2"}));
    }
}

TEST_F(DocumentStepsTest, CustomersTakeLastYearsSalesFromTheirStatistics) {
    EDate today;
    today.Today();
    struct Stat {
        const char* client;
        int annee;
        double janvier;
        double decembre;
    } stats[] = {
        {"C1", today.year - 1, 100.10, 20.206}, // last year: the twelve months, rounded
        {"C1", today.year, 500, 0},             // this year: not counted
        {"C2", today.year - 2, 70, 0},          // two years ago: not counted
    };
    for (const Stat& s : stats)
        Add<tx::rec::StatCli>([&](tx::rec::StatCli r) {
            r.SetCodeClient(s.client);
            r.SetAnnee(uint16_t(s.annee));
            r.SetNetHT(0, s.janvier);
            r.SetNetHT(11, s.decembre);
        });
    for (const char* code : {"C1", "C2", "C3"}) // C3 has no statistics at all
        Add<tx::rec::Client>([&](tx::rec::Client c) {
            c.SetsCliCode(code);
            c.SetCAAnneePrecedente(999); // a stale figure is replaced
        });
    ASSERT_TRUE(tx::upgrade::MajCAClients());
    EXPECT_EQ(Rows<tx::rec::Client>([](tx::rec::Client c) {
                  return std::string(c.sCliCode()) + "=" + Text(c.CAAnneePrecedente());
              }),
              (std::vector<std::string>{"C1=120.31", "C2=0", "C3=0"}));
}

} // namespace
