// Periodic invoicing: next dates for each frequency and day rule, alert dates, the description
// of the frequency, the removal with a model document and the pending alerts' filter.
#include "tables/company/TitrePiece.h"
#include "tables/reference/CFactPeriode.h"

#include "core/Cp1252.h"
#include "core/LanguageInfos.h"
#include "tests/support/PartiesFixture.h"

#include <string>

namespace {

using Rec = tx::rec::FactPeriode;
using tx::core::Cp1252ToUtf8;

// The tests share this helper for creating records. It sets no piece type, yet the tests find the
// records under type 20, so that part of the key is supplied by InitBuffer or Insert.
class FactPeriodeTest : public PartiesTest {
protected:
    // A customer's periodic invoice of model document (20, "FA", number).
    int32_t NewFactPeriode(CFactPeriode& table, uint8_t kind, const char* code, int32_t number) {
        // The same table object is reused for several records, so the buffer is reset first.
        // Otherwise the fields not set below, such as computed dates, would carry over from the
        // previous record.
        table.InitBuffer();
        auto r = table.Rec();
        r.SetTypeTiers(kind);
        r.SetCodeTiers(code);
        r.SetPiecePrefixe("FA");
        r.SetPieceNumero(number);
        r.SetFrequence(1);
        r.SetDateDebut(EDate(1, 1, 2024));
        r.SetDateFin(EDate(31, 12, 2024));
        // A negative result means the insert failed, which is why callers assert that it is at
        // least 0.
        return table.Insert();
    }
};

struct Setting {
    // Codes as the cases below use them: frequence 0 weekly, 1 monthly, 2 quarterly, 3
    // half-yearly, 4 yearly, 5 two-monthly; typeMois counts months from 0 inside the period;
    // typeJour is a rank, with 5 for the last and 127 for the fixed day in jourLe; nomJour runs
    // from 1 for Monday to 7 for Sunday, and 0 means a plain day of the month.
    uint8_t frequence, typeMois, typeJour, nomJour, jourLe;
    EDate debut, fin;
    const char* hebdo; // days from Sunday, "0100100" for Monday and Thursday
};

// Starts from a fresh buffer, so successive cases on one table do not influence each other. The
// text in hebdo must hold seven characters, because the loop reads positions 0 to 6 without
// checking the length.
void Apply(CFactPeriode& table, const Setting& s) {
    table.InitBuffer();
    auto r = table.Rec();
    r.SetFrequence(s.frequence);
    r.SetTypeMois(s.typeMois);
    r.SetTypeJour(s.typeJour);
    r.SetNomJour(s.nomJour);
    r.SetJourLe(s.jourLe);
    r.SetDateDebut(s.debut);
    r.SetDateFin(s.fin);
    for (int d = 0; d < 7; ++d)
        r.SetHebdo(d, s.hebdo[d] == '1');
}

// The rules differ on the starting month. Third day of the month, starting on 3 February, gives 3
// March, while second Monday, starting on Monday 8 January, gives that same day. Fixed day 31
// falls back to 29 February in the short month and returns to 31 March afterwards, so the
// shortened day is not carried forward.
TEST_F(FactPeriodeTest, NextDatesOfEachRule) {
    // A default EDate is the empty date, and IsEmpty on it tells the loop that no date is
    // expected.
    const EDate y2024(1, 1, 2024), end2024(31, 12, 2024), none;
    struct Case {
        const char* what;
        Setting setting;
        EDate first, second; // second: after invoicing on the first date; none = no date
    } cases[] = {
        {"monthly, last day, from 15 January",
         {1, 0, 5, 0, 0, EDate(15, 1, 2024), end2024, "0000000"},
         EDate(29, 2, 2024),
         EDate(31, 3, 2024)},
        {"two-monthly, second Monday, start on one",
         {5, 0, 2, 1, 0, EDate(8, 1, 2024), end2024, "0000000"},
         EDate(8, 1, 2024),
         EDate(11, 3, 2024)},
        {"two-monthly, last day, start on one",
         {5, 0, 5, 0, 0, EDate(31, 1, 2024), end2024, "0000000"},
         EDate(31, 3, 2024),
         EDate(31, 5, 2024)},
        {"monthly, fixed day 31",
         {1, 0, 127, 0, 31, EDate(1, 2, 2024), end2024, "0000000"},
         EDate(29, 2, 2024),
         EDate(31, 3, 2024)},
        {"monthly, third day, start on it",
         {1, 0, 3, 0, 0, EDate(3, 2, 2024), end2024, "0000000"},
         EDate(3, 3, 2024),
         EDate(3, 4, 2024)},
        {"half-yearly, first Monday of the second month",
         {3, 1, 1, 1, 0, y2024, end2024, "0000000"},
         EDate(5, 2, 2024),
         EDate(5, 8, 2024)},
        {"yearly, last Friday, ends before the second",
         {4, 0, 5, 5, 0, y2024, end2024, "0000000"},
         EDate(26, 1, 2024),
         none},
        {"quarterly, first Monday",
         {2, 0, 1, 1, 0, y2024, end2024, "0000000"},
         EDate(1, 1, 2024),
         EDate(1, 4, 2024)},
        {"quarterly, rank 6 read as the fourth Sunday",
         {2, 0, 6, 7, 0, y2024, end2024, "0000000"},
         EDate(28, 1, 2024),
         EDate(28, 4, 2024)},
        {"weekly, Monday and Thursday",
         {0, 0, 1, 0, 0, EDate(3, 1, 2024), end2024, "0100100"},
         EDate(4, 1, 2024),
         EDate(8, 1, 2024)},
        {"end date before the first date",
         {1, 0, 5, 0, 0, y2024, EDate(20, 1, 2024), "0000000"},
         none,
         none},
    };
    for (const Case& c : cases) {
        CFactPeriode table;
        Apply(table, c.setting);
        // The record object works on the table's own buffer, so the checks below see what each
        // calculation writes without fetching it again.
        auto r = table.Rec();
        // The two calculations must run in this order on one buffer: the call with true finds the
        // first date from the start date, and the call with false goes on from the state it left.
        EXPECT_EQ(table.CalcDateSuivante(true), !c.first.IsEmpty()) << c.what;
        EXPECT_EQ(r.DateSuivante(), c.first) << c.what;
        // Without a first date there is nothing to continue from, so the second step is skipped.
        if (c.first.IsEmpty())
            continue;
        EXPECT_EQ(r.DateFactPeriodique(), c.first) << c.what;
        // In the yearly case the last Friday of the following January is 31 January 2025, past the
        // end date of 31 December 2024. The call then returns false and the previous next date is
        // emptied rather than kept.
        EXPECT_EQ(table.CalcDateSuivante(false), !c.second.IsEmpty()) << c.what;
        EXPECT_EQ(r.DateSuivante(), c.second) << c.what;
    }
}

TEST_F(FactPeriodeTest, RulesStoredBackAndWeeksWithoutDays) {
    CFactPeriode table;
    // Rank 6 is outside the ranks 1 to 5. The calculation treats it as the fourth weekday and also
    // writes 4 back into the record, so a later save stores the corrected rule.
    Apply(table, {2, 0, 6, 1, 0, EDate(1, 1, 2024), EDate(31, 12, 2024), "0000000"});
    ASSERT_TRUE(table.CalcDateSuivante(false));
    EXPECT_EQ(table.Rec().TypeJour(), 4);

    Apply(table, {0, 0, 1, 0, 0, EDate(1, 1, 2024), EDate(31, 12, 2024), "0000000"});
    // An arbitrary next date is planted so that a calculation that emptied or replaced it would
    // show up in the comparison.
    table.Rec().SetDateSuivante(EDate(2, 2, 2024));
    // The length is passed explicitly because the record contains zero bytes, at which a plain C
    // string would stop.
    std::string before(reinterpret_cast<char*>(table.GetBuffer()), Rec::kStoredLength);
    // A weekly rule with no weekday ticked can never reach a date. The call must give up, and
    // unlike the case where the end date is passed, it leaves the record byte for byte as it was.
    EXPECT_FALSE(table.CalcDateSuivante(true));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(table.GetBuffer()), Rec::kStoredLength), before);
}

// The alert date is a base date minus a number of days. 10 March minus 30 gives 9 February; 10
// January minus 30 would be 11 December 2023, before the start, so it is raised to 1 January. With
// -300 the result falls in January 2025, after the end, and no alert date is kept.
TEST_F(FactPeriodeTest, AlertDates) {
    struct Case {
        // Chooses the base date: true counts back from the next invoice date, false from the end
        // date, as in 31 December minus 30 giving 1 December.
        bool surSuivante;
        EDate suivante, debut, fin;
        int jours;
        EDate alerte;
        bool traitee;
    } cases[] = {
        {true, EDate(10, 1, 2024), EDate(1, 1, 2024), EDate(31, 12, 2024), 30, EDate(1, 1, 2024),
         false},
        {true, EDate(10, 3, 2024), EDate(1, 1, 2024), EDate(31, 12, 2024), 30, EDate(9, 2, 2024),
         false},
        {false, EDate(10, 3, 2024), EDate(1, 1, 2024), EDate(31, 12, 2024), 30, EDate(1, 12, 2024),
         false},
        {true, EDate(10, 3, 2024), EDate(1, 1, 2024), EDate(31, 12, 2024), -300, EDate(), false},
        {true, EDate(), EDate(1, 1, 2024), EDate(31, 12, 2024), 30, EDate(), true},
    };
    for (const Case& c : cases) {
        // The function works on a bare record, without a table. The zeroed bytes make the
        // dealt-with flag start as false, so the true expected in the last case has to come from
        // the calculation.
        unsigned char record[Rec::kStoredLength] = {};
        Rec r(record);
        r.SetAlerteSurDateSuivante(c.surSuivante);
        r.SetDateSuivante(c.suivante);
        r.SetDateDebut(c.debut);
        r.SetDateFin(c.fin);
        r.SetNbJoursAlerte(int16_t(c.jours));
        // An old alert date is put in first, so the cases that expect an empty date prove that it
        // is erased and not merely left unset.
        r.SetDateAlerte(EDate(5, 5, 2020));
        CalcDateAlerteFactPeriode(record);
        EXPECT_EQ(r.DateAlerte(), c.alerte) << c.jours;
        // Only the record without a next invoice date is marked as dealt with, since there is
        // nothing left to announce.
        EXPECT_EQ(r.AlerteTraitee() != 0, c.traitee) << c.jours;
    }
}

TEST_F(FactPeriodeTest, NewAlertMarksThePendingOneDealtWith) {
    CFAlerte alertes;
    alertes.InitBuffer();
    auto a = alertes.Rec();
    a.SetCodeClient("C1");
    a.SetTypePiece(20);
    a.SetPiecePrefixe("FA");
    a.SetPieceNumero(7);
    ASSERT_GE(alertes.Insert(), 0);

    CFactPeriode table;
    Apply(table, {1, 0, 1, 0, 0, EDate(1, 1, 2024), EDate(31, 12, 2024), "0000000"});
    auto r = table.Rec();
    // Customer code, prefix and number must match the alert inserted above, because they are what
    // ties the alert to this periodic invoice.
    r.SetCodeTiers("C1");
    r.SetPiecePrefixe("FA");
    r.SetPieceNumero(7);
    // Set to true beforehand so that the reset done by the calculation is visible: a new next date
    // makes the periodic invoice due for an alert again.
    r.SetAlerteTraitee(true);
    ASSERT_TRUE(table.CalcDateSuivante(false));
    EXPECT_FALSE(r.AlerteTraitee());
    // FindAlerte returns a negative value when it finds no pending alert. The record itself still
    // exists, as the GetFirst below shows: it has been marked, not deleted.
    EXPECT_LT(alertes.FindAlerte("C1", "FA", 7), 0) << "no alert left pending";
    ASSERT_GE(alertes.GetFirst(), 0);
    EXPECT_TRUE(alertes.Rec().bTraitee());
}

TEST_F(FactPeriodeTest, DescriptionOfTheFrequency) {
    // The title of a piece comes from an installed function, replaced here by a predictable one.
    // The prefix is copied into a std::string because a string_view need not end with a zero,
    // which %s requires.
    tx::tables::InstallTitrePiece([](uint8_t kind, std::string_view prefix, int32_t number) {
        return Chaine().Format("%d %s%d", kind, std::string(prefix).c_str(), number);
    });
    // This list starts on Monday, so index 3 is Thursday, whereas the hebdo text starts on Sunday
    // and has Thursday at index 4.
    const auto& days = ELanguageInfos().DayNames(false);
    const std::string monday = Cp1252ToUtf8(days[0].c_str()),
                      thursday = Cp1252ToUtf8(days[3].c_str());
    // A fixed day takes precedence over the rank, so jourLe 15 gives "le 15 du mois" although
    // typeJour is 1. In the last case the codes have no wording, and their places stay empty while
    // the joining words and spaces remain.
    struct Case {
        Setting setting;
        std::string text;
    } cases[] = {
        {{3, 1, 1, 1, 0, {}, {}, "0000000"},
         "Semestrielle : le Premier " + monday + " du Deuxième mois"},
        {{1, 0, 1, 0, 15, {}, {}, "0000000"}, "Mensuelle : le 15 du mois"},
        {{4, 0, 5, 0, 0, {}, {}, "0000000"}, "Annuelle : le Dernier Jour du Mois"},
        {{0, 0, 1, 0, 0, {}, {}, "0100100"}, "Hebdomadaire : " + monday + "; " + thursday},
        {{5, 12, 9, 0, 0, {}, {}, "0000000"}, " le  Jour du "},
    };
    CFactPeriode table;
    for (const Case& c : cases) {
        Apply(table, c.setting);
        table.Rec().SetPiecePrefixe("FA");
        table.Rec().SetPieceNumero(12);
        // Both the text and the title are computed fields: they are filled by this call from the
        // codes and the piece key set just before.
        table.CalcExtensions();
        EXPECT_EQ(Cp1252ToUtf8(table.Rec().TexteFrequence()), c.text);
        EXPECT_EQ(table.Rec().TitrePiece(), "20 FA12");
    }
    // The installed function is global, so it is removed here to keep it from answering in later
    // tests.
    tx::tables::InstallTitrePiece(nullptr);
}

TEST_F(FactPeriodeTest, DeletedModelTakesItsPeriodicInvoices) {
    CClient clients;
    // Both customers start with the flag that says they have periodic invoices, so the test can
    // tell a flag that was cleared from one that was never set.
    for (const char* code : {"C1", "C2"}) {
        ASSERT_GE(NewClient(clients, code, "Lyon", ""), 0);
        clients.Rec().SetFactPeriodique(true);
        ASSERT_GE(clients.Update(), 0);
    }
    CFactPeriode table;
    ASSERT_GE(NewFactPeriode(table, 0, "C1", 1), 0);
    EXPECT_FALSE(table.Rec().DateSuivante().IsEmpty()) << "a customer's dates are computed";
    ASSERT_GE(NewFactPeriode(table, 0, "C1", 2), 0);
    ASSERT_GE(NewFactPeriode(table, 0, "C2", 1), 0);
    ASSERT_GE(NewFactPeriode(table, 1, "FAM", 1), 0);
    EXPECT_TRUE(table.Rec().DateSuivante().IsEmpty()) << "a family template keeps its dates";

    // Only model 1 is used by a family record. Model 2 exists for a customer alone, which does not
    // count, and prefix FB has no record.
    EXPECT_TRUE(CFactPeriode::IsModeleFamille(20, "FA", 1));
    EXPECT_FALSE(CFactPeriode::IsModeleFamille(20, "FA", 2));
    EXPECT_FALSE(CFactPeriode::IsModeleFamille(20, "FB", 1));

    // Removing model 1 takes three of the four records: those of C1, C2 and the family. The one
    // left is C1's record for model 2.
    ASSERT_TRUE(table.SupprimePiece(20, "FA", 1));
    EXPECT_EQ(Count(Rec::kTable), 1);
    EXPECT_FALSE(CFactPeriode::IsModeleFamille(20, "FA", 1));
    // Reads the customer again from storage, since the buffer still holds the values from before
    // the removal. The length 3 covers the two characters and the closing zero.
    auto flag = [&](const char* code) {
        clients.SetCurKey(0);
        EXPECT_GE(clients.GetEqual(0, code, 3), 0);
        return bool(clients.Rec().FactPeriodique());
    };
    // C1 keeps its flag because it still has model 2, while C2 has lost its only periodic invoice.
    EXPECT_TRUE(flag("C1"));
    EXPECT_FALSE(flag("C2"));

    table.SetRangeTiers(0, "C1");
    ASSERT_GE(table.GetFirst(), 0);
    EXPECT_EQ(table.Rec().PieceNumero(), 2);
    EXPECT_LT(table.GetNext(), 0);
}

TEST_F(FactPeriodeTest, ExactKeyLookUp) {
    CFactPeriode table;
    ASSERT_GE(NewFactPeriode(table, 0, "C1", 1), 0);
    ASSERT_GE(NewFactPeriode(table, 0, "C1", 2), 0);
    // The search record is zeroed and not passed through InitBuffer, so the piece type has to be
    // set by hand, and the third-party kind stays 0, the customer's.
    unsigned char wanted[Rec::kBufferLength] = {};
    Rec w(wanted);
    w.SetCodeTiers("C1");
    w.SetFrequence(1);
    w.SetTypePiece(20);
    w.SetPiecePrefixe("FA");
    w.SetPieceNumero(2);
    ASSERT_GE(table.GetEqualFactPeriode(wanted), 0);
    EXPECT_EQ(table.Rec().PieceNumero(), 2);
    // The frequency belongs to the key: with everything else equal, a different frequency finds
    // nothing.
    w.SetFrequence(2);
    EXPECT_LT(table.GetEqualFactPeriode(wanted), 0);
}

TEST_F(FactPeriodeTest, AlertsOfMissingOrBlockedCustomersGo) {
    CClient clients;
    ASSERT_GE(NewClient(clients, "OK", "Lyon", ""), 0);
    ASSERT_GE(NewClient(clients, "BLOQUE", "Lyon", ""), 0);
    clients.Rec().SetCompteBloque(1);
    ASSERT_GE(clients.Update(), 0);
    CFAlerte alertes;
    // PARTI has no customer record at all, and BLOQUE has one whose account is blocked.
    for (const char* code : {"OK", "BLOQUE", "PARTI"}) {
        alertes.InitBuffer();
        alertes.Rec().SetCodeClient(code);
        ASSERT_GE(alertes.Insert(), 0);
    }
    alertes.SetFilter(nullptr, 1);
    std::vector<std::string> seen;
    for (int32_t p = alertes.GetFirst(); p >= 0; p = alertes.GetNext())
        seen.emplace_back(alertes.Rec().CodeClient());
    EXPECT_EQ(seen, std::vector<std::string>{"OK"});
    // The exact count is taken after the walk and under the other filter kind. It is still 1, so
    // the two rejected alerts do not come back when the filter changes.
    alertes.SetFilter(nullptr, 0);
    EXPECT_EQ(alertes.GetNbDatas(true), 1);
}

} // namespace

namespace {

TEST_F(FactPeriodeTest, FamilyTemplatesBecomeTheCustomers) {
    CFactPeriode table;
    ASSERT_GE(NewFactPeriode(table, 1, "FAM", 1), 0);
    ASSERT_GE(NewFactPeriode(table, 1, "FAM", 2), 0);
    ASSERT_GE(NewFactPeriode(table, 1, "AUTRE", 3), 0);
    // C1 already has a line for model 9 in the temporary table. Applying the family must replace
    // it, which is why 9 is absent from the expected list.
    CFactPeriodeTemp edited;
    ASSERT_GE(NewFactPeriode(edited, 0, "C1", 9), 0);

    CClient clients;
    ASSERT_GE(NewClient(clients, "C1", "Lyon", ""), 0);
    unsigned char family[tx::rec::FamCli::kBufferLength] = {};
    tx::rec::FamCli f(family);
    f.SetCodeFam("FAM");
    // The family is applied to the customer that NewClient left current, with the default choices.
    clients.AppliqueFamille(f, CClient::ChoixFamille{});

    std::vector<int32_t> models;
    // A second object reads the lines written through other ones, so the temporary table's content
    // is shared between its instances.
    CFactPeriodeTemp after;
    after.SetRangeTiers(0, "C1");
    for (int32_t p = after.GetFirst(); p >= 0; p = after.GetNext()) {
        models.push_back(after.Rec().PieceNumero());
        EXPECT_FALSE(after.Rec().DateSuivante().IsEmpty()) << "a customer's dates are computed";
    }
    // Model 3 belongs to the family AUTRE and is not copied.
    EXPECT_EQ(models, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(CFactPeriode().GetNbDatas(true), 3) << "the family's templates stay";
}

} // namespace
