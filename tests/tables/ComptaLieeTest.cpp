// The linked accounting dossier: its parameters (roots, ranges, default consultation dates),
// the accounts (filter, classes, balance, earlier entries, special accounts), the journal codes
// and the entries' filter and totals.
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/accounting/CEcriture.h"

#include "tests/support/TablesFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Number under which SetUp registers the accounting folder; the helpers pass it to GDataTable to
// write there and not in the main dossier.
constexpr int kDossierCompta = 1;

// Builds an accounting dossier beside the main one, with a parameter record for the year 2024. The
// helpers write records through plain GDataTable objects, so the classes under test read stored
// data that they did not write themselves.
class ComptaLieeTest : public TablesFixture {
protected:
    void SetUp() override {
        // Must come first, since the folder and the schema used below belong to the base fixture.
        // The path in turn must be registered before Parametres opens a table in it.
        TablesFixture::SetUp();
        const std::string compta = folder + "/compta";
        std::filesystem::create_directories(compta);
        schema->InsertPath(kDossierCompta, compta.c_str());
        Parametres([](tx::rec::Dossier d) {
            d.SetDebutExercice(EDate(1, 1, 2024));
            d.SetFinExercice(EDate(31, 12, 2024));
            d.SetRacineClients("411");
            d.SetRacineFournisseurs("401");
        });
    }

    // Writes the accounting dossier's parameter record (made on first call).
    template <class Change> void Parametres(Change change) {
        GDataTable t(int(tx::rec::Dossier::kTable), nullptr, kDossierCompta, 0, false);
        // The table holds a single parameter record: the first call inserts it and later ones
        // update it. Values set by SetUp therefore last until a test changes them, such as the
        // root 411 for clients.
        const bool exists = t.GetFirst() >= 0;
        if (!exists)
            t.InitBuffer();
        // The record object is passed by value but works on the table's buffer, so what change
        // sets is what gets written.
        change(tx::rec::Dossier(t.GetBuffer()));
        ASSERT_GE(exists ? t.Update() : t.Insert(), 0);
    }

    // The first class comes from the first character of the number, so numero must not be empty.
    // The two other classes are left as InitBuffer sets them.
    void Compte(const char* numero, int32_t type = 0, int32_t valeur = 0) {
        GDataTable t(int(tx::rec::Compte::kTable), nullptr, kDossierCompta, 0, false);
        t.InitBuffer();
        tx::rec::Compte c(t.GetBuffer());
        c.SetNumCompte(numero);
        c.SetTypeCompte(type);
        c.SetValeurFiltre(valeur);
        c.SetClasse1(numero[0]);
        ASSERT_GE(t.Insert(), 0);
    }

    // The three flags are positional: {"411000", date, 10, 0, 0, 1} sets horsExercice, not
    // aNouveau.
    struct Entree {
        const char* compte;
        EDate date;
        double debit, credit;
        uint8_t aNouveau = 0, horsExercice = 0, lettree = 0;
        const char* libelle = "";
    };
    // Numbers the entries 1, 2, 3 in the order of the calls, which lets a test name the entries it
    // expects by their position. The due date is the same as the entry's date.
    void Ecriture(const Entree& e) {
        GDataTable t(int(tx::rec::Ecriture::kTable), nullptr, kDossierCompta, 0, false);
        t.InitBuffer();
        tx::rec::Ecriture r(t.GetBuffer());
        r.SetNumEcriture(int32_t(++m_numero));
        r.SetCompteEcriture(e.compte);
        r.SetDateEcriture(e.date);
        r.SetDateEcheance(e.date);
        r.SetDebit(e.debit);
        r.SetCredit(e.credit);
        r.SetbANouveau(e.aNouveau);
        r.SetbHorsExercice(e.horsExercice);
        r.SetbLettree(e.lettree);
        r.SetLibelleEcriture(e.libelle);
        ASSERT_GE(t.Insert(), 0);
    }

    // Reads the account `numero` into `comptes`.
    void Lit(CCompte& comptes, const char* numero) {
        // The key is compared over 16 bytes, so the rest must be zero; copying at most 15
        // characters keeps a final zero.
        char key[16] = {};
        std::strncpy(key, numero, 15);
        ASSERT_GE(comptes.GetEqualKey(key, 0, 16), 0) << numero;
    }

    // Each test runs on a new fixture object, so numbering restarts at 1.
    int m_numero = 0;
};

TEST_F(ComptaLieeTest, RootsRangesAndClassesOfAccountNumbers) {
    Parametres([](tx::rec::Dossier d) {
        d.SetPlageDebut1("401");
        d.SetPlageFin1("408");
    });
    CDossier dossier;
    ASSERT_GE(dossier.GetFirst(), 0);
    // The end of the range takes in longer numbers that start with it: 4089 is inside 401 to 408,
    // and 409 is not. Being in the range does not make a third-party account, as 4089 shows, while
    // 4211 and 4311 are third-party accounts although they match neither root.
    struct Case {
        const char* compte;
        bool plage1, tiers, client;
    } cases[] = {
        {"4010", true, true, false},   {"4089", true, false, false}, {"409", false, false, false},
        {"4211", false, true, false},  {"4311", false, true, false}, {"4455", false, false, false},
        {"411000", false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dossier.IsPlage1(c.compte), c.plage1) << c.compte;
        EXPECT_EQ(dossier.IsCompteTiers(c.compte), c.tiers) << c.compte;
        EXPECT_EQ(dossier.IsCompteClient(c.compte), c.client) << c.compte;
    }
    // With an empty root every number begins with it, so even 607000 counts as a client account.
    // The change is made in the buffer only.
    dossier.Rec().SetRacineClients("");
    EXPECT_TRUE(dossier.IsCompteClient("607000"));
    // An amortisation account such as 2810 is also a fixed asset account, so the two tests do not
    // exclude each other.
    EXPECT_TRUE(IsCompteImmoAutre("2610") && IsCompteAmortissement("2810") &&
                IsCompteImmobilisation("2810") && !IsCompteImmoCorporelle("2010"));
}

TEST_F(ComptaLieeTest, DefaultConsultationPeriod) {
    CDossier dossier;
    ASSERT_GE(dossier.GetFirst(), 0);
    auto r = dossier.Rec();
    EDate today, date;
    today.Today();
    EDate debut = today, fin = today;
    debut.SetNbMonths(-18);
    fin.SetNbMonths(2);
    // A year this wide never limits the dates, so the first checks see the month counts alone: 18
    // months back and 2 forward from today.
    r.SetDebutExercice(EDate(1, 1, 1900));
    r.SetFinExercice(EDate(31, 12, 2999));
    r.SetModeDateDebut(3);
    r.SetNbMoisAvant(18);
    r.SetModeDateFin(3);
    r.SetNbMoisApres(2);
    EXPECT_EQ(dossier.GetDateDebutDefaut(date), debut);
    EXPECT_EQ(dossier.GetDateFinDefaut(date), fin);

    // Eighteen months back now falls before the start of the year, so the start date is held at
    // today.
    r.SetDebutExercice(today);
    EXPECT_EQ(dossier.GetDateDebutDefaut(date), today) << "never before the financial year";
    // Mode 0 is not kept: asking for a date replaces it in the record, by 1 for the start and by 2
    // for the end, as the checks on r show.
    r.SetModeDateDebut(0);
    r.SetModeDateFin(0);
    r.SetFinExercice(EDate(1, 1, 2000));
    EXPECT_EQ(dossier.GetDateDebutDefaut(date), today);
    EXPECT_EQ(r.ModeDateDebut(), 1);
    EXPECT_EQ(dossier.GetDateFinDefaut(date), EDate(1, 1, 2000)) << "never after the year";
    EXPECT_EQ(r.ModeDateFin(), 2);
}

TEST_F(ComptaLieeTest, AccountsAndJournalsFilters) {
    // Has the value the filter wants, 7, but type 1 marks it as a root account, so it must still
    // be left out.
    Compte("4", 1, 7);
    Compte("411000", 0, 7);
    Compte("512000", 0, 8);
    CCompte comptes;
    int32_t wanted = 7;
    std::vector<std::string> seen;
    comptes.SetFilter(&wanted, 0);
    for (int32_t p = comptes.GetFirst(); p >= 0; p = comptes.GetNext())
        seen.emplace_back(comptes.Rec().NumCompte());
    EXPECT_EQ(seen, std::vector<std::string>{"411000"}) << "root accounts never pass";

    Lit(comptes, "411000");
    // Set in the buffer without an update, which is enough because IsClasse works on the record
    // last read.
    comptes.Rec().SetClasse2(41);
    comptes.Rec().SetClasse3(411);
    // A number is compared with the class of its own length: 4, 41 and 411 match, 5 and 42 do not,
    // and 4110 is longer than the three classes.
    for (auto [n, expected] :
         {std::pair{4, true}, {41, true}, {411, true}, {5, false}, {42, false}, {4110, false}})
        EXPECT_EQ(comptes.IsClasse(n), expected) << n;

    {
        GDataTable t(int(tx::rec::Codejal::kTable), nullptr, kDossierCompta, 0, false);
        for (auto [code, type] : {std::pair{"VE", 1}, {"AC", 2}}) {
            t.InitBuffer();
            tx::rec::Codejal(t.GetBuffer()).SetCodeJournal(code);
            tx::rec::Codejal(t.GetBuffer()).SetTypeJournal(type);
            ASSERT_GE(t.Insert(), 0);
        }
    }
    CCodejal journaux;
    // Only AC has type 2, so the second read must find nothing more.
    wanted = 2;
    journaux.SetFilter(&wanted, 0);
    ASSERT_GE(journaux.GetFirst(), 0);
    EXPECT_EQ(journaux.Rec().CodeJournal(), "AC");
    EXPECT_LT(journaux.GetNext(), 0);
}

TEST_F(ComptaLieeTest, BalanceBeforeAndFromToday) {
    EDate today, yesterday, tomorrow;
    today.Today();
    yesterday = today;
    yesterday.PreviousDay();
    tomorrow = today;
    tomorrow.NextDay();
    // The second account has entries on the same days, so a balance that reached beyond its own
    // account would show the 999.
    Compte("411000");
    Compte("411001");
    Ecriture({"411000", yesterday, 100, 0});
    Ecriture({"411000", today, 0, 30});
    Ecriture({"411000", tomorrow, 12.5, 0});
    Ecriture({"411001", yesterday, 999, 0});
    // The three amounts add up to 0.012, which would round to 0.01. Rounded one by one, each is 0
    // and so is the balance.
    for (int i = 0; i < 3; ++i)
        Ecriture({"411001", today, 0.004, 0});
    CCompte comptes;
    Lit(comptes, "411000");
    // The balance is debit less credit. With true it takes the entries before today, 100; with
    // false those from today on, 12.5 - 30 = -17.5.
    EXPECT_DOUBLE_EQ(comptes.GetSolde(nullptr, true), 100);
    EXPECT_DOUBLE_EQ(comptes.GetSolde(nullptr, false), -17.5);
    Lit(comptes, "411001");
    EXPECT_DOUBLE_EQ(comptes.GetSolde(nullptr, false), 0) << "each entry is rounded first";
}

TEST_F(ComptaLieeTest, EarlierEntriesAndSpecialAccounts) {
    Compte("411000");
    Compte("607000");
    Compte("512000");
    Compte("290000");
    Compte("555000");
    // Start and end are the same prefix, so the range covers every account that begins with 55,
    // which is what makes 555000 special below.
    Parametres([](tx::rec::Dossier d) {
        d.SetPlageDebut1("55");
        d.SetPlageFin1("55");
    });
    Ecriture({"411000", EDate(5, 3, 2023), 10, 0, 0, 1});
    CCompte comptes;
    Lit(comptes, "411000");
    EXPECT_FALSE(comptes.HasEcritureAnterieure(EDate(1, 1, 2024))) << "outside the year";
    // Differs from the entry above in its day and in not being marked outside the year; that mark
    // alone kept the first from counting.
    Ecriture({"411000", EDate(6, 3, 2023), 10, 0});
    EXPECT_TRUE(comptes.HasEcritureAnterieure(EDate(1, 1, 2024)));
    EXPECT_FALSE(comptes.HasEcritureAnterieure(EDate(6, 3, 2023))) << "strictly before";

    // 512000 and 290000 are special by their number and 555000 by the range. Mode 4 adds the
    // accounts under the given root: 411000 matches 41, 607000 does not match 44, and an empty
    // root matches any account.
    struct Case {
        const char* compte;
        uint8_t mode;
        const char* racine;
        bool special;
    } cases[] = {
        {"512000", 0, "", true},   {"290000", 0, "", true}, {"607000", 0, "", false},
        {"555000", 0, "", true},   {"607000", 4, "", true}, {"607000", 4, "44", false},
        {"411000", 4, "41", true},
    };
    for (const Case& c : cases) {
        // Both values are rewritten for each case, so none depends on the one before it.
        Parametres([&](tx::rec::Dossier d) {
            d.SetModeComptesTiers(c.mode);
            d.SetRacineTiers(c.racine);
        });
        Lit(comptes, c.compte);
        EXPECT_EQ(comptes.IsCompteSpecial(), c.special) << c.compte << " " << int(c.mode);
    }
}

// Plays the window that the entry filter questions while it reads. AnterieurListe returns a
// reference, so the filter can write its finding back into anterieur. The dossier and the account
// must be placed on their records by the test.
class Liste : public IListeEcritures {
public:
    Genre genre = kConsultation;
    Lettrage lettrage = kToutes;
    bool anterieur = false;
    CDossier dossier;
    CCompte compte;
    Genre GenreListe() const override { return genre; }
    CDossier& Dossier() override { return dossier; }
    CCompte& Compte() override { return compte; }
    bool& AnterieurListe() override { return anterieur; }
    Lettrage ChoixLettrage() const override { return lettrage; }
};

TEST_F(ComptaLieeTest, EntriesListedByTheWindows) {
    Compte("512000");
    Ecriture({"512000", EDate(3, 3, 2023), 50, 0});                                // 1
    Ecriture({"512000", EDate(1, 12, 2023), 0, 0, 0, 1});                          // 2 outside
    // Never listed, even when the period covers its date: its label marks it as a balance brought
    // forward.
    Ecriture({"512000", EDate(31, 12, 2023), 50, 0, 0, 0, 0, "REPORT A NOUVEAU"}); // 3
    Ecriture({"512000", EDate(1, 1, 2024), 50, 0, 1});                             // 4 opening
    Ecriture({"512000", EDate(2, 1, 2024), 10, 0, 0, 0, 1});                       // 5 matched
    Ecriture({"512000", EDate(3, 1, 2024), 20, 0});                                // 6
    Liste liste;
    // Loads the financial year that the filter compares the entry dates with.
    ASSERT_GE(liste.dossier.GetFirst(), 0);
    // In the last case the third-party window ignores the matching choice, so the unmatched entry
    // 6 is listed as well; entry 4 is hidden because anterieur is already true at the start.
    struct Case {
        IListeEcritures::Genre genre;
        IListeEcritures::Lettrage lettrage;
        bool anterieur;
        EDate from;
        std::vector<int> listed;
    } cases[] = {
        // Once entry 1, before the year, is listed, the year's opening entry 4 is hidden.
        {IListeEcritures::kConsultation,
         IListeEcritures::kToutes,
         false,
         EDate(1, 1, 2000),
         {1, 5, 6}},
        {IListeEcritures::kConsultation,
         IListeEcritures::kToutes,
         false,
         EDate(1, 1, 2024),
         {4, 5, 6}},
        {IListeEcritures::kConsultation, IListeEcritures::kLettrees, false, EDate(1, 1, 2000), {5}},
        {IListeEcritures::kConsultation,
         IListeEcritures::kNonLettrees,
         false,
         EDate(1, 1, 2024),
         {4, 6}},
        {IListeEcritures::kFicheTiers, IListeEcritures::kLettrees, true, EDate(1, 1, 2024), {5, 6}},
    };
    for (const Case& c : cases) {
        // The answers must be set before GetFirst, since entries are filtered as they are read.
        // anterieur is reset too, because the previous case may have left it true.
        liste.genre = c.genre;
        liste.lettrage = c.lettrage;
        liste.anterieur = c.anterieur;
        if (c.genre == IListeEcritures::kFicheTiers)
            Lit(liste.compte, "512000");
        CEcriture entries;
        entries.SetFilter(&liste, CEcriture::kFiltreListe);
        entries.SetRangeCompte("512000", c.from, EDate(31, 12, 2099), 2);
        std::vector<int> listed;
        for (int32_t p = entries.GetFirst(); p >= 0; p = entries.GetNext())
            listed.push_back(entries.Rec().NumEcriture());
        EXPECT_EQ(listed, c.listed) << int(c.genre) << int(c.lettrage);
        // The flag ends true whenever the period starts before the year, even in the third case,
        // where entry 1 is unmatched and so not listed.
        EXPECT_EQ(liste.anterieur, c.anterieur || c.from < EDate(1, 1, 2024));
    }
}

TEST_F(ComptaLieeTest, EntryTotals) {
    unsigned char a[tx::rec::Ecriture::kBufferLength] = {}, b[sizeof a] = {};
    tx::rec::Ecriture(a).SetDebit(100);
    tx::rec::Ecriture(b).SetCredit(150);
    // Too small to change the rounded balance, but not zero, so it still counts as a debit.
    tx::rec::Ecriture(b).SetDebit(0.001);
    TotauxEcritures t;
    CumulEcriture(t, 0, a);
    CumulEcriture(t, 0, b);
    EXPECT_EQ(t.NbDebit, 2);
    EXPECT_EQ(t.NbCredit, 1);
    // Counts amounts and not records: the second entry has both a debit and a credit and counts
    // twice.
    EXPECT_EQ(t.NbEcritures, 3);
    EXPECT_DOUBLE_EQ(t.Solde, -50);
    // The balance is split by sign: -50 gives 0 on the debit side and 50 on the credit side.
    EXPECT_DOUBLE_EQ(t.SoldeDebiteur, 0);
    EXPECT_DOUBLE_EQ(t.SoldeCrediteur, 50);
    // Mode 1 takes the entry out again, with both its amounts: the count goes from 3 to 1 and the
    // balance from -50 back to 100.
    CumulEcriture(t, 1, b);
    EXPECT_EQ(t.NbEcritures, 1);
    EXPECT_DOUBLE_EQ(t.Solde, 100);
    EXPECT_DOUBLE_EQ(t.SoldeDebiteur, 100);
    EXPECT_DOUBLE_EQ(t.SoldeCrediteur, 0);
}

} // namespace
