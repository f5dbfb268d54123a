// Dashboard, standard texts, towns and the small reference tables.
#include "resources/StringIds.h"
#include "tables/accounting/CCumul.h"
#include "tables/company/CInfos.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDepotUser.h"
#include "tables/reference/CDetailsEtatDevis.h"
#include "tables/reference/CTableauBord.h"
#include "tables/reference/CTextes.h"
#include "tables/reference/CVilles.h"

#include "tests/support/ReferenceFixture.h"

#include <filesystem>
#include <string>

namespace {

using ReferencesTest = ReferenceFixture;

TEST_F(ReferencesTest, DashboardSumsAmountsAndCountsRecords) {
    CTableauBordTemp sum;
    sum.InitBuffer();
    // A raw record of the stored length, as AddCumuls takes it; r below writes into these bytes.
    unsigned char other[tx::rec::TableauBord::kStoredLength] = {};
    tx::rec::TableauBord r(other);
    // The first amount grows with i, 100 + 200 + 300 = 600, so adding the same record three times
    // could not pass. The other fields repeat: 3 x 1.5 = 4.5 and 3 x -1 = -3.
    for (int i = 1; i <= 3; ++i) {
        r.SetMontantHT(0, 100.0 * i);
        r.SetMontantHT(11, 1.5);
        r.SetMarge(5, 10.0);
        r.SetMontantTTC(0, 120.0);
        r.SetCumul1(2.0);
        r.SetCumul2(-1.0);
        sum.AddCumuls(other);
    }
    // NbCumuls counts the records added, one per call of AddCumuls.
    EXPECT_EQ(sum.Rec().NbCumuls(), 3);
    EXPECT_DOUBLE_EQ(sum.Rec().MontantHT(0), 600.0);
    EXPECT_DOUBLE_EQ(sum.Rec().MontantHT(11), 4.5);
    EXPECT_DOUBLE_EQ(sum.Rec().Marge(5), 30.0);
    EXPECT_DOUBLE_EQ(sum.Rec().Cumul1(), 6.0);
    EXPECT_DOUBLE_EQ(sum.Rec().Cumul2(), -3.0);
    EXPECT_EQ(sum.Rec().MontantTTC(0), 0.0) << "amounts including tax are not summed";

    CTableauBord board;
    for (int16_t year : {2023, 2024}) {
        board.InitBuffer();
        board.Rec().SetTypeEnreg(CTableauBord::kTypeClients);
        board.Rec().SetAnnee(year);
        ASSERT_GE(board.Insert(), 0);
    }
    // Type and year narrow the range to one record, the type alone takes both years, and a type
    // without records gives an empty range instead of an error.
    board.SetRangeTypeAnnee(CTableauBord::kTypeClients, 2024);
    EXPECT_EQ(board.GetNbRangeDatas(), 1);
    board.SetRangeType(CTableauBord::kTypeClients);
    EXPECT_EQ(board.GetNbRangeDatas(), 2);
    board.SetRangeType(CTableauBord::kTypeFournisseurs);
    EXPECT_EQ(board.GetNbRangeDatas(), 0);
}

TEST_F(ReferencesTest, ANewCompanyRecordGetsItsTextsWarehouseAndRangeNames) {
    // The fixture's dossier was created by reading its company record.
    const int32_t pied = societe->Rec().IdTextePied();
    const int32_t autoliq = societe->Rec().IdTexteAutoLiquidation();
    EXPECT_GT(pied, 0);
    EXPECT_GT(autoliq, 0);
    EXPECT_NE(pied, autoliq);
    EXPECT_EQ(societe->Rec().TextePiedActif(), 1);
    CTextes textes;
    EXPECT_EQ(textes.GetIdTextePied(), 0) << "the footer text exists already";
    EXPECT_EQ(textes.GetNbDatas(false), 2);
    EXPECT_EQ(textes.GetTexteNom(tx::res::ids::kTexteAutoLiquidation), "Auto-liquidation");
    // A text is found by its identifier, passed as the 4 raw bytes of the int32_t.
    const std::string footer = textes.GetTexte(&pied, 4).c_str();
    // rfind with position 0 can only match at the very start, which makes this a "starts with"
    // test.
    EXPECT_EQ(footer.rfind("Escompte pour r\xE8glement anticip\xE9 : 0%", 0), 0u) << footer;

    EXPECT_EQ(societe->Rec().CodeDepotDefaut(), "1");
    EXPECT_EQ(societe->Rec().NomDepotDefaut(), "D\xE9p\xF4t principal");
    // The ranges count from 0, so index 2 holds the names of range 3.
    EXPECT_EQ(AppTables::Get().nomsGammes[2][1], "Gammes 3");

    // Reading it again creates nothing more, and a lost main warehouse comes back.
    CDepot depots;
    // Finding the main warehouse also makes it the current record, which gives DeleteOne its
    // position.
    ASSERT_GE(depots.GetDepotPrincipal(), 0);
    ASSERT_TRUE(depots.DeleteOne(depots.GetCurrent()));
    // This second reading has to notice the missing warehouse and create it again, while the two
    // texts and the footer's identifier stay as they are.
    ASSERT_GE(societe->ReadSociete(), 0);
    EXPECT_EQ(societe->Rec().IdTextePied(), pied);
    EXPECT_EQ(textes.GetNbDatas(false), 2);
    EXPECT_GE(depots.GetDepotPrincipal(), 0);
    EXPECT_EQ(societe->Rec().CodeDepotDefaut(), "1");
}

// The footer dialog: shows what it was given and answers with its own text, or cancels.
class FakeEditeur : public IEditeurTexte {
public:
    // Keeps what it was given before anything else, so a test can see the text shown even when the
    // dialog is cancelled. Cancelling leaves rtf untouched.
    bool Edite(Chaine& rtf) override {
        given = rtf.c_str();
        if (cancel)
            return false;
        // The texts are edited as RTF, so the plain answer is converted before it is handed back.
        rtf = Chaine(answer.c_str()).SetRtfFromText(Chaine());
        return true;
    }
    bool cancel = false;
    std::string answer, given;
};

TEST_F(ReferencesTest, FooterTextIsEditedOrCreated) {
    CTextes textes;
    FakeEditeur editeur;
    editeur.cancel = true;
    // A cancelled dialog gives -1 and writes nothing.
    EXPECT_EQ(textes.EditTextePied(*societe, editeur), -1);
    EXPECT_NE(editeur.given.find("Escompte"), std::string::npos) << "the stored text is shown";
    editeur.cancel = false;
    editeur.answer = "Paiement comptant";
    ASSERT_GE(textes.EditTextePied(*societe, editeur), 0);
    EXPECT_EQ(textes.GetTexteNom(tx::res::ids::kTextePiedPiece), "Paiement comptant");
    EXPECT_EQ(textes.GetNbDatas(false), 2) << "rewritten, not added";

    // A company that names no footer text gets a new one, recorded in its record.
    ASSERT_TRUE(societe->SetIdTextePied(0));
    editeur.answer = "Nouveau pied";
    ASSERT_GE(textes.EditTextePied(*societe, editeur), 0);
    EXPECT_EQ(editeur.given, "") << "an empty text is edited";
    // A second object reads the stored record, so the identifier found is one that was saved and
    // not just set in the memory of societe.
    CSociete onFile;
    ASSERT_GE(onFile.ReadSociete(), 0);
    const int32_t id = onFile.Rec().IdTextePied();
    EXPECT_GT(id, 0);
    EXPECT_EQ(textes.GetTexte(&id, 4), "Nouveau pied");
}

TEST_F(ReferencesTest, InformationTextIsShownOnThreeLines) {
    GInfos infos;
    infos.InitBuffer();
    infos.Rec().SetTexteInfos("Premier\r\nDeuxi\xE8me\r\nTroisi\xE8me");
    const int32_t pos = infos.Insert();
    ASSERT_GE(pos, 0);
    // The record is loaded again because the three lines are derived from the text, cut at each
    // "\r\n"; they were never set directly.
    ASSERT_GE(infos.RePos(pos), 0);
    EXPECT_EQ(infos.Rec().Ligne1(), "Premier");
    EXPECT_EQ(infos.Rec().Ligne2(), "Deuxi\xE8me");
    EXPECT_EQ(infos.Rec().Ligne3(), "Troisi\xE8me");
}

using NewDossierTest = TablesFixture;

// Uses the bare fixture because ReferenceFixture already reads the company record, and the
// currency is only taken when that record is created.
TEST_F(NewDossierTest, ACurrencyChosenForTheNewDossierIsKept) {
    // Must be set before ReadSociete, which creates the record and copies the currency into it.
    AppTables::Get().deviseNouveauDossier = "CHF";
    {
        CSociete fresh;
        ASSERT_GE(fresh.ReadSociete(), 0);
        EXPECT_EQ(fresh.Rec().CodeDevise(), "CHF");
    }
    // AppTables is shared by the whole program, so it goes back to its defaults; otherwise later
    // tests would create their dossiers in CHF.
    AppTables::Get() = AppTables();
}

TEST_F(ReferencesTest, TownsAndDepartmentsTakeTheDefaultCountry) {
    const int16_t defaut = societe->Rec().PaysDefaut();
    CVilles villes;
    villes.InitBuffer();
    // The country comes from InitBuffer, before anything is set on the record.
    EXPECT_EQ(villes.Rec().PaysVille(), defaut);
    villes.Rec().SetCodePostal("75001");
    villes.Rec().SetVille("PARIS");
    ASSERT_GE(villes.Insert(), 0);
    EXPECT_TRUE(villes.ExisteVille(Chaine("75001"), defaut));
    // A town is matched on postcode and country together: the right postcode in the next country
    // does not count.
    EXPECT_FALSE(villes.ExisteVille(Chaine("75001"), int16_t(defaut + 1)));
    EXPECT_FALSE(villes.ExisteVille(Chaine("75002"), defaut));

    CDepart departs;
    // The same department code in two countries, so that only the country can tell the two records
    // apart.
    for (int16_t pays : {defaut, int16_t(defaut + 1)}) {
        departs.InitBuffer();
        departs.Rec().SetCodePays(pays);
        departs.Rec().SetCodeDepart("01");
        departs.Rec().SetLibelleDepart(pays == defaut ? "Ain" : "Autre");
        ASSERT_GE(departs.Insert(), 0);
    }
    // The buffer still holds the last insert, whose country is the other one. InitBuffer puts the
    // default country back, and the short key below relies on it.
    departs.InitBuffer();
    // Four bytes hold the code alone, padded with zeros; the country is completed with the
    // default, so "Ain" is found.
    ASSERT_GE(departs.GetEqual(0, "01\0\0", 4), 0);
    EXPECT_EQ(departs.Rec().LibelleDepart(), "Ain");
    // The full key is 2 bytes of country and 4 of code. Starting from zeros pads "01" to its four
    // bytes.
    unsigned char key[6] = {};
    const int16_t other = int16_t(defaut + 1);
    std::memcpy(key, &other, 2);
    std::memcpy(key + 2, "01", 2);
    ASSERT_GE(departs.GetEqual(0, key, 6), 0);
    EXPECT_EQ(departs.Rec().LibelleDepart(), "Autre");
}

TEST_F(ReferencesTest, AccountTotalsOverMonths) {
    const std::string compta = folder + "/compta";
    std::filesystem::create_directories(compta);
    // The accounting folder has to be registered before the first CCumul is opened, since that
    // table lives there.
    schema->InsertPath(1, compta.c_str());
    {
        // The writer lives in its own block and is gone before the reading object is created.
        CCumul writer(CCumul::kTable, nullptr, 1, 0, false);
        struct Month {
            int16_t year, month;
        } months[] = {{2023, 10}, {2023, 11}, {2023, 12}, {2024, 1}, {2024, 2}, {2024, 3}};
        for (const Month& m : months) {
            writer.InitBuffer();
            tx::rec::Cumul r = writer.Rec();
            r.SetTypeCumul(2);
            r.SetNumCompte("411000");
            r.SetAnneeCumul(m.year);
            r.SetMoisCumul(m.month);
            r.SetNombre1(1);
            r.SetNombre2(m.month);
            r.SetDebit(100.0 * m.month);
            r.SetCredit(1.0);
            ASSERT_GE(writer.Insert(), 0);
        }
    }
    CCumul cumul;
    TotalCumul total;
    // The totals are kept by month, so the days do not cut: 15 November to 15 February takes both
    // end months whole, across the change of year.
    cumul.SumCumul(2, Chaine("411000"), EDate(15, 11, 2023), EDate(15, 2, 2024), total);
    EXPECT_EQ(total.Nombre1, 4) << "November, December, January and February";
    EXPECT_EQ(total.Nombre2, 11 + 12 + 1 + 2);
    EXPECT_EQ(total.NombreTotal, 4 + 26);
    EXPECT_DOUBLE_EQ(total.Debit, 2600.0);
    // Debits are 100 x (11 + 12 + 1 + 2) = 2600 and credits 1 for each of the 4 months, which
    // leaves 2600 - 4 = 2596.
    EXPECT_DOUBLE_EQ(total.Solde, 2596.0);
}

TEST_F(ReferencesTest, BalanceSides) {
    struct Case {
        double debit, credit, solde, debiteur, crediteur;
    } cases[] = {{100, 150, -50, 0, 50}, {150, 100, 50, 50, 0}, {10, 10, 0, 0, 0}};
    for (const Case& c : cases) {
        // A new total for each case, since AccumuleCumul adds to what is already there.
        TotalCumul total, operand;
        operand.Debit = c.debit;
        operand.Credit = c.credit;
        AccumuleCumul(total, 0, operand, true);
        EXPECT_DOUBLE_EQ(total.Solde, c.solde);
        EXPECT_DOUBLE_EQ(total.SoldeDebiteur, c.debiteur);
        EXPECT_DOUBLE_EQ(total.SoldeCrediteur, c.crediteur);
    }
}

TEST_F(ReferencesTest, UsersDefaultWarehouse) {
    CDepot depots;
    depots.CreateDepotPrincipal();
    depots.InitBuffer();
    depots.Rec().SetCode("2");
    depots.Rec().SetLibelle("Annexe");
    ASSERT_GE(depots.Insert(), 0);
    CDepotUser users;
    // Paul has no row yet, so the main warehouse "1" is the answer, as it is for a null user.
    EXPECT_EQ(users.GetDepotUser("PAUL"), "1");
    EXPECT_EQ(users.GetDepotUser(nullptr), "1");
    // A row needs a user name; an empty one is refused.
    EXPECT_FALSE(users.SetDepotUser("", "2"));
    ASSERT_TRUE(users.SetDepotUser("PAUL", "2"));
    EXPECT_EQ(users.GetDepotUser("PAUL"), "2");
    // Going back to the main warehouse rewrites Paul's row and does not remove it, which is why
    // one row is counted below.
    ASSERT_TRUE(users.SetDepotUser("PAUL", "1"));
    EXPECT_EQ(users.GetDepotUser("PAUL"), "1");
    EXPECT_EQ(users.GetNbDatas(false), 1);
    EXPECT_EQ(GetLibelleDepot("2"), "Annexe");
    // An unknown code and a null one are treated alike and get the same label.
    EXPECT_EQ(GetLibelleDepot("9"), GetLibelleDepot(nullptr));
    EXPECT_STREQ(GetLibelleDepot("").c_str(), "D\xE9p\xF4t principal");
}

TEST_F(ReferencesTest, QuoteStatusCombos) {
    CDetailsEtatDevis details;
    // Added in the reverse of the order expected below: the list is sorted and does not follow the
    // order of entry.
    ASSERT_GE(details.AddDetail(Chaine("Prix trop \xE9lev\xE9")), 0);
    ASSERT_GE(details.AddDetail(Chaine("D\xE9lai")), 0);
    struct Case {
        const char* text;
        const char* items;
        int selected;
    } cases[] = {{"d\xE9lai", "D\xE9lai|Prix trop \xE9lev\xE9|", 0},
                 {"Concurrent", "D\xE9lai|Prix trop \xE9lev\xE9|Concurrent|", 2},
                 {"", "D\xE9lai|Prix trop \xE9lev\xE9|", -1}};
    for (const Case& c : cases) {
        ChoiceList list;
        details.FillComboDetails(list, Chaine(c.text));
        EXPECT_EQ(ChoiceTexts(list), c.items);
        EXPECT_EQ(list.GetCurSel(), c.selected) << c.text;
    }
    ChoiceList etats;
    CDetailsEtatDevis::FillComboEtats(etats, 2, false);
    EXPECT_EQ(ChoiceTexts(etats), "Accept\xE9|Refus\xE9|");
    // The same list is filled again: the two entries of the first call are replaced, not added to.
    // With true, the list opens with the entry for all quotes and also holds the two earlier
    // states.
    CDetailsEtatDevis::FillComboEtats(etats, 2, true);
    EXPECT_EQ(ChoiceTexts(etats),
              "Tous les devis|En pr\xE9paration|En cours|Accept\xE9|Refus\xE9|");
    EXPECT_EQ(etats.GetCurSel(), 0);
}

} // namespace
