// Customer statuses and the status strategy: the fixed statuses always present, the lists the
// combos and menus show, and the status a strategy gives from a customer's sales.
#include "tables/parties/CStatut.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStrat.h"
#include "tests/support/StockFixture.h"

namespace tx::test {
namespace {

using tx::stats::CStrat;

// Keeps the order of the entries, since the lists below are compared by position as well as by
// content.
std::vector<int> Valeurs(const std::vector<CStatut::Entree>& entrees) {
    std::vector<int> v;
    for (const CStatut::Entree& e : entrees)
        v.push_back(e.valeur);
    return v;
}

TEST_F(StockFixture, FixedStatusesStayAndListsFollowTheMode) {
    CStatut statuts;
    ASSERT_TRUE(statuts.CreeStatutsFixes());
    ASSERT_TRUE(statuts.CreeStatutsFixes()); // once each
    statuts.InitBuffer();
    statuts.Rec().SetValeurStatut(60);
    statuts.Rec().SetLibelle("Fidele");
    ASSERT_GE(statuts.Insert(), 0);
    // The four fixed statuses, 50 to 53, plus the 60 just inserted. A second set of fixed ones
    // would make it 9.
    EXPECT_EQ(statuts.GetNbDatas(true), 5);

    struct Case {
        int mode;
        bool fixesAussi, tous, sansFixes;
        // In mode 0 both lists are empty whatever the flags. Mode 1 offers 52, 51 and 53; mode 2
        // offers 50 and the user's own statuses, followed by 51 and 53 when fixesAussi is set. The
        // flag tous puts a 0 at the head of combo, and sansFixes takes 51 and 53 out of ecombo
        // alone.
        std::vector<int> combo, ecombo;
    } cases[] = {
        {0, true, true, false, {}, {}},
        {1, false, true, false, {0, 52, 51, 53}, {52, 51, 53}},
        {2, false, true, false, {0, 50, 60}, {50, 60}},
        {2, true, false, false, {50, 60, 51, 53}, {50, 60, 51, 53}},
        {2, true, false, true, {50, 60, 51, 53}, {50, 60}},
    };
    for (const Case& c : cases) {
        const ModeStatuts m{c.mode, c.fixesAussi};
        EXPECT_EQ(Valeurs(statuts.EntreesCombo(m, c.tous)), c.combo) << c.mode;
        EXPECT_EQ(Valeurs(statuts.EntreesECombo(m, c.sansFixes)), c.ecombo) << c.mode;
    }
    const auto menu = statuts.EntreesMenu({1, false});
    ASSERT_EQ(menu.size(), 3u);
    // The command number is the base plus the status value, so 1076 for status 52 means a base of
    // 1024. The entries keep the order 52, 51, 53 of mode 1.
    EXPECT_EQ(CStatut::kCommandeBase + menu[0].valeur, 1076);
    EXPECT_EQ(CStatut::kCommandeBase + menu[1].valeur, 1075);
    EXPECT_EQ(CStatut::kCommandeBase + menu[2].valeur, 1077);
    // Selection gives a position, not a value: 53 is third, so 2. An unknown value falls back to
    // the first entry, and an empty list gives -1.
    EXPECT_EQ(CStatut::Selection(menu, 53), 2);
    EXPECT_EQ(CStatut::Selection(menu, 99), 0);
    EXPECT_EQ(CStatut::Selection({}, 52), -1);
    EXPECT_EQ(statuts.EntreesCombo({2, false}, false)[1].libelle, Chaine("Fidele"));

    // Null bounds put the whole table in the range. The loop still spares the fixed statuses, so
    // just 60 goes and four remain.
    statuts.SetKeyRange(0, nullptr, 0, nullptr, 0);
    ASSERT_TRUE(statuts.DeleteLoop());
    EXPECT_EQ(statuts.GetNbDatas(true), 4);
    EXPECT_EQ(Valeurs(statuts.EntreesCombo({2, true}, false)), (std::vector<int>{50, 51, 53}));
}

class Strategie : public StockFixture {
protected:
    // A customer record held in memory.
    std::vector<unsigned char> Client(const std::string& code, int16_t statut) {
        std::vector<unsigned char> b(tx::rec::Client::kBufferLength, 0);
        tx::rec::Client c(b.data());
        c.SetsCliCode(code);
        c.SetStatut(statut);
        // 50 is the starting value, so a case that expects 50 ends with the field reading as it
        // did here.
        c.SetStatutStrategie(50);
        return b;
    }
    // Net sales of the customer `moisAvant` months before the current month.
    void Vente(std::vector<unsigned char>& client, int moisAvant, double montant) {
        EDate date;
        date.Today();
        // Going to the first of the month before stepping back avoids dates that do not exist,
        // such as 31 February when the test runs on 31 March.
        date = EDate(1, date.month, date.year);
        date.SetNbMonths(-moisAvant);
        tx::stats::CStatCli stats;
        // A failed ASSERT leaves this helper alone, not the test that called it, which goes on to
        // its own checks.
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, montant, montant, 0, true));
    }
    // Status 100 + 10 x threshold + period for each (threshold, period), default 77; periods of
    // 0, 2, 5 and 11 months.
    void Ecrit(bool seuils, bool periodes, const std::array<double, 4>& t) {
        CStrat s;
        s.InitBuffer();
        tx::rec::Strat r = s.Rec();
        for (int k = 0; k < 4; ++k) {
            r.SetSeuil(k, t[size_t(k)]);
            r.SetPeriodes(k, std::array<uint16_t, 4>{0, 2, 5, 11}[size_t(k)]);
            // Statuses are stored period by period, four thresholds at a time. Threshold 2 over
            // period 2 sits at index 2 + 4 * 2 = 10 and holds 100 + 20 + 2 = 122.
            for (int p = 0; p < 4; ++p)
                r.SetStatuts(k + 4 * p, uint16_t(100 + 10 * k + p));
        }
        r.SetRegleSeuils(seuils);
        r.SetReglePeriodes(periodes);
        r.SetStatutDefaut(77);
        // WriteStrat gets a copy, so its source is separate from the buffer the table itself works
        // in.
        std::vector<unsigned char> source(s.GetBuffer(),
                                          s.GetBuffer() + tx::rec::Strat::kBufferLength);
        ASSERT_GE(s.WriteStrat(source.data()), 0);
    }
};

TEST_F(Strategie, StatusFromThresholdsAndPeriods) {
    struct Case {
        const char* what;
        bool seuils, periodes;
        std::array<double, 4> t;
        std::vector<std::pair<int, double>> ventes; // months before, amount
        // Decides whether the default applies when nothing matches: 77 with it, and 50 without it.
        bool fixesAussi;
        int16_t statut; // before; with update an inactive customer takes the strategy's
        int attendu, statutApres;
    } cases[] = {
        {"later threshold over a longer period",
         true,
         true,
         {0, 100, 500, 1000},
         {{0, 200}, {5, 400}},
         false,
         52,
         122,
         52},
        {"threshold 0 always matches", true, true, {0, 100, 500, 1000}, {}, false, 53, 100, 100},
        {"thresholds not increasing", true, true, {50, 40, 30, 20}, {{0, 200}}, false, 52, 100, 52},
        {"nothing matches: default",
         true,
         true,
         {100, 200, 300, 400},
         {{12, 900}},
         true,
         52,
         77,
         52},
        {"nothing matches, no default", true, true, {100, 200, 300, 400}, {}, false, 52, 50, 52},
        {"periods: first with sales", false, true, {0, 0, 0, 0}, {{5, 400}}, false, 52, 102, 52},
        {"periods: no sales, default", false, true, {0, 0, 0, 0}, {{12, 400}}, true, 53, 77, 77},
        {"thresholds on all sales",
         true,
         false,
         {0, 100, 500, 1000},
         {{0, 200}, {30, 400}},
         false,
         52,
         120,
         52},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ecrit(c.seuils, c.periodes, c.t);
        // Each case has its own customer code, because the sales posted for earlier cases stay in
        // the tables.
        auto client = Client("C" + std::to_string(n++), c.statut);
        for (auto [avant, montant] : c.ventes)
            Vente(client, avant, montant);
        CStrat strat;
        ASSERT_GE(strat.ReadStrat(), 0);
        // The status is written through the view into the client's bytes, which is why the checks
        // can build new views on them.
        strat.CalcStatutClient(tx::rec::Client(client.data()), true, {2, c.fixesAussi});
        EXPECT_EQ(tx::rec::Client(client.data()).StatutStrategie(), c.attendu);
        EXPECT_EQ(tx::rec::Client(client.data()).Statut(), c.statutApres);
    }
}

TEST_F(Strategie, RecalculationFromTheCustomersDocuments) {
    // No sales are posted in this test, so threshold 0 matches and 100 marks the cases that get as
    // far as the strategy.
    Ecrit(true, true, {0, 100, 500, 1000});
    const EDate prospect(1, 1, 2024), inactif(1, 6, 2023);
    struct Case {
        const char* what;
        int mode;
        bool fixesAussi;
        EDate prospect, inactif;
        bool depuisInactif, depuisProspect, jamais; // documents since each date, ever
        int attendu;
    } cases[] = {
        {"no statuses", 0, true, prospect, inactif, false, false, false, 50},
        {"inactive", 2, true, prospect, inactif, false, false, true, 53},
        {"prospect: nothing since", 2, true, prospect, inactif, true, false, true, 51},
        {"strategy", 2, true, prospect, inactif, true, true, true, 100},
        {"no prospect date, never a document", 2, true, EDate(), inactif, true, true, false, 51},
        {"no prospect date, mode 1", 1, true, EDate(), EDate(), true, true, true, 52},
        {"fixed statuses only: never a document", 1, false, prospect, inactif, false, false, false,
         51},
        {"mode 2 without the fixed ones", 2, false, prospect, inactif, false, false, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto client = Client("R", 52);
        CStrat strat;
        ASSERT_GE(strat.ReadStrat(), 0);
        // The callback answers whether the customer has documents since a date. Inactivity comes
        // first: no document since that date but one at some time gives 53. Nothing since the
        // prospect date, or no document ever, gives 51. In mode 2 without the fixed statuses these
        // answers play no part and the result is the strategy's 100.
        strat.RecalcStatutClient(tx::rec::Client(client.data()), c.prospect, c.inactif,
                                 {c.mode, c.fixesAussi}, [&](const EDate& depuis, bool devis) {
                                     // A null date asks whether there was ever a document. This
                                     // test must come first: in the case where both dates are
                                     // null, depuis would also equal c.inactif.
                                     if (!depuis.IsValid())
                                         return c.jamais;
                                     if (depuis == c.inactif && devis)
                                         return c.depuisInactif;
                                     return c.depuisProspect;
                                 });
        EXPECT_EQ(tx::rec::Client(client.data()).StatutStrategie(), c.attendu);
    }
}

} // namespace
} // namespace tx::test
