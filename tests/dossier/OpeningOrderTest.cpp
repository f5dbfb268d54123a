// The order of the opening sequence and its markers, watched through the services it calls:
// every outside call and every upgrade step lands in one list.
#include "tests/support/OpeningSupport.h"

#include "dossier/DossierRecord.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/CSociete.h"

#include <gtest/gtest.h>

using namespace tx::dossier;
using tx::test::DossierFixture;

namespace {

using Calls = std::vector<std::string>;

// Flattens the parts in order, so Join({{"a"}, {"b", "c"}}) gives a, b, c. Order is kept because
// the test compares the result with the recorded calls position by position.
Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What every opening does before the marked steps, interactive.
const Calls kBefore = {"CloseWelcomeScreen", "AddRecentDossier", "ResetUsageLogNone",
                       "SetRightsFolder",    "LoadListes",       "BuildReportLibrary",
                       "PrintCrypt",         "ResetUsageLog",    "OpenDossierCompta",
                       "UpdateFrameTitle",   "AddRecentDossier", "SetMenu 159"};
// Steps expected when the markers start at 0 and absent when they start at 1. A new step belongs
// at the place where the opening runs it, not at the end of the list.
const Calls kMarked = {"UpgradeStatArticles",       "RebuildLignesComposants",
                       "RebuildLiensEcheances",     "UpgradeReglementsEcheances",
                       "UpgradePaiementsEcheances", "UpgradeAlertesAgenda",
                       "UpgradeFactPeriodeEtTarifs"};
// Steps that depend on the stored upgrade level. From level 0 all eight run and the level ends at
// 8; at level 9 none run. From level 3 the run begins at PrepareListOrders, and when
// RecalcArticles fails nothing after it in this list is called.
const Calls kLevels = {"UpgradeModeReglementPieces", "UpgradeEcheancesPaiements",
                       "PrepareListOrders",          "RecalcArticles",
                       "UpgradeClientsFactPeriode",  "ImportBaremesEcoMobilier",
                       "RebuildStatistiques",        "AddNouveauxTauxTVA"};
// Calls that all three table rows expect, the batch run included, right after RegisterConnexion.
const Calls kAfter = {"LoadExchangeSettings", "LoadListeDevises",    "CleanStaleLocks",
                      "FinishTransferFiles",  "SetPrintLinkFactory", "LoadDepotUtilisateur"};

class OpeningOrderTest : public DossierFixture {
protected:
    // Every step records its name in the shell's list and answers as `results` says (true
    // when not named there).
    void RecordSteps(const std::map<std::string, bool>& results) {
        // The closures take name and result by value because both are locals of one loop turn,
        // while the steps run later, inside Open.
        for (int index = 0; index < kUpgradeStepCount; ++index) {
            const auto step = UpgradeStep(index);
            const std::string name = StepName(step);
            const bool result = results.count(name) != 0 ? results.at(name) : true;
            steps.Register(step, [this, name, result] {
                shell.calls.push_back(name);
                return result;
            });
        }
        // This step hands back a number through its reference as well as a result, so it has a
        // registration of its own. The 77 is just a value for the opening to receive.
        steps.RegisterNumber(UpgradeStep::GetNumTextePied, [this](int32_t& number) {
            shell.calls.emplace_back("GetNumTextePied");
            number = 77;
            return true;
        });
    }
    // Writes the starting state straight into the stored company record and the dossier file, so
    // it has to run before Open. It returns void because the ASSERT macros need that.
    void ResetRecord(uint16_t level, uint8_t markers) {
        auto dico = DDicoHandler::Load(Chaine((DataFolder() + "/tarlen.dic").c_str()), 1);
        TarlenSchema schema(dico.get());
        schema.InsertPath(0, Chaine(DataFolder().c_str()));
        // The current schema points at a local object here. It is set back to null below, before
        // that object goes out of scope.
        ESchema::SetCurrent(&schema);
        CSociete record;
        ASSERT_GE(record.ReadSociete(), 0);
        DossierRecordView view(record.GetBuffer());
        for (RecordFlag flag : kMarkers)
            view.Set(flag, markers);
        // These two fields count as done at 2, not at 1, which is why they stay out of kMarkers
        // and are set and checked on their own.
        view.Set(RecordFlag::ModeCompteClient, markers ? 2 : 0);
        view.Set(RecordFlag::ModeCompteFourn, markers ? 2 : 0);
        view.SetNiveauMaj(level);
        view.SetTauxTVA(0, 5.5);
        // Four decimals make the rounding visible: starting from markers 0 this rate ends as 19.6,
        // and from markers 1 it stays 19.6049 because the rounding is not done again.
        view.SetTauxTVA(3, 19.6049);
        ASSERT_GE(record.Update(-1), 0);
        ESchema::SetCurrent(nullptr);
        // Two of the markers live in the dossier file and not in the company record, so they are
        // set through the ini document and need their own save.
        IniDocument params{Chaine(path.c_str())};
        params.SetInt("Maj", "DateLiv", markers);
        params.SetInt("Contr\xF4le DEEE", "OK", markers);
        ASSERT_TRUE(params.Save());
    }
    // A view of the application's own record buffer, so it shows the row that was read last. Call
    // GetFirst before it when the stored values are wanted.
    DossierRecordView Record() { return DossierRecordView(app->GetSociete()->GetBuffer()); }

    // The record flags whose done value is 1. ResetRecord writes them and the table test checks
    // them, so a flag added here is covered by both.
    static constexpr RecordFlag kMarkers[] = {
        RecordFlag::MajStatArticles,
        RecordFlag::MajLignesComposants,
        RecordFlag::MajLiensEcheances,
        RecordFlag::MajReglementsEcheances,
        RecordFlag::MajPaiementsEcheances,
        RecordFlag::MajAlertesAgenda,
        RecordFlag::MajFactPeriodeTarifs,
        RecordFlag::MajDevises,
        RecordFlag::MajTauxTVA,
        RecordFlag::MajInventairesDepots,
        RecordFlag::MajTextePied,
        RecordFlag::MajTextePiedDlg,
        RecordFlag::MajReapproDepots,
    };
};

} // namespace

// Each row sets a level, markers, settings and step results, opens the dossier once, and compares
// the full call list and then what was stored.
TEST_F(OpeningOrderTest, StepsRunInTheirOrderAndAreMarkedOnlyWhenDone) {
    struct Case {
        const char* name;
        uint16_t level;
        // One value for all the markers: 0 means nothing has been done yet, 1 means done, which
        // ResetRecord turns into 2 for the two ModeCompte fields.
        uint8_t markers;
        // With run mode 9 the opening calls are written out instead of taken from kBefore, because
        // ResetUsageLogNone, SetRightsFolder and ResetUsageLog are not expected there.
        int runMode;
        // Step results as the words true and false; a step that is not named here succeeds.
        std::map<std::string, std::string> results;
        std::map<std::string, std::string> requests;
        Calls expected;
        uint16_t levelAfter;
        std::map<std::string, std::string> requestsAfter;
    } cases[] = {
        {"new level, everything to run",
         0,
         0,
         0,
         {},
         {{"M/Settings/Recalcul", "1"},
          {"M/Settings/Correction des v9", "1"},
          {"M/Settings/Correction des Lignes Composants", "1"}},
         Join({kBefore,
               kMarked,
               {"InsertStatutsDefaut", "InitClassificationClients", "CopyFichiersDevises",
                "UpgradeInventairesDepots"},
               kLevels,
               {"LogUsage", "CorrigerEcheancesV9", "UpgradeFamillesTiers", "GetNumTextePied",
                "MajTextePiedDialog", "UpgradeDatesLivraison", "UpgradeControleDEEE",
                "RebuildAgendaIndexes", "BuildListOrders", "StartAgendaReminders", "ShowNotes",
                "RecalculerDonnees", "UpgradeReapproDepots", "RegisterConnexion"},
               kAfter,
               {"StartExchangeAndTimers", "HasRight", "PostCommand 20213", "AddRecentDossier"}}),
         8,
         {{"M/Settings/Recalcul", "0"},
          {"M/Settings/Correction des v9", "0"},
          {"M/Settings/Correction des Lignes Composants", "0"}}},
        {"all done: only what every opening does",
         9,
         1,
         0,
         {},
         {},
         Join({kBefore,
               {"InsertStatutsDefaut", "LogUsage", "RebuildAgendaIndexes", "BuildListOrders",
                "StartAgendaReminders", "ShowNotes", "RegisterConnexion"},
               kAfter,
               {"StartExchangeAndTimers", "HasRight", "PostCommand 20213", "AddRecentDossier"}}),
         9,
         {}},
        {"batch run, failing steps stay undone",
         3,
         1,
         9,
         {{"RecalcArticles", "false"}, {"CorrigerTypeContacts", "false"}},
         {{"M/Settings/TypeTiers Fourn", "1"}, {"M/Settings/MAJ CA N-1", "1"}},
         Join({{"CloseWelcomeScreen", "AddRecentDossier", "LoadListes", "BuildReportLibrary",
                "PrintCrypt", "OpenDossierCompta", "UpdateFrameTitle", "AddRecentDossier",
                "SetMenu 159", "InsertStatutsDefaut", "PrepareListOrders", "RecalcArticles",
                "LogUsage", "CorrigerTypeContacts", "RebuildAgendaIndexes", "BuildListOrders",
                "StopAgendaReminders", "RegisterConnexion"},
               kAfter,
               {"PostCommand 5755", "AddRecentDossier"}}),
         3,
         {{"M/Settings/TypeTiers Fourn", "1"}, {"M/Settings/MAJ CA N-1", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once before the test body, so each turn undoes the
        // previous state first. The last SetUp is undone by the framework after the test.
        TearDown();
        SetUp();
        ResetRecord(c.level, c.markers);
        std::map<std::string, bool> results;
        for (const auto& [step, result] : c.results)
            results[step] = result == "true";
        RecordSteps(results);
        settings.values.insert(c.requests.begin(), c.requests.end());
        shell.runMode = c.runMode;
        ASSERT_NE(Open(path), nullptr);
        // The whole list is compared, so a call that is missing, added, repeated or moved fails
        // the row.
        EXPECT_EQ(shell.calls, c.expected);

        // What the record holds afterwards, read back from the file.
        ASSERT_GE(app->GetSociete()->GetFirst(), 0);
        EXPECT_EQ(Record().NiveauMaj(), c.levelAfter);
        // Holds in all three rows: the markers either started at 1 or their steps succeeded. The
        // two failing steps of the batch row show in the level and the settings instead.
        for (RecordFlag flag : kMarkers)
            EXPECT_EQ(Record().Get(flag), 1) << "marker at " << uint32_t(flag);
        EXPECT_EQ(Record().Get(RecordFlag::ModeCompteClient), 2);
        EXPECT_EQ(Record().Get(RecordFlag::ModeCompteFourn), 2);
        EXPECT_DOUBLE_EQ(Record().TauxTVA(3), c.markers ? 19.6049 : 19.6)
            << "rates rounded to the Taxes precision once";
        // A request that was carried out is back at 0, while the two requests of the batch row
        // keep their 1, so they are still pending at a later opening.
        for (const auto& [name, value] : c.requestsAfter)
            EXPECT_EQ(settings.values[name], value) << name;
    }
}

// No steps are registered here, yet the opening still succeeds. Work that needs a step stays
// marked undone, so it can be run by a later opening that has the step.
TEST_F(OpeningOrderTest, AStepThatIsNotThereLeavesItsMarkerUndone) {
    ResetRecord(0, 0);
    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(Record().Get(RecordFlag::MajStatArticles), 0);
    EXPECT_EQ(Record().Get(RecordFlag::MajLignesComposants), 0);
    EXPECT_EQ(Record().Get(RecordFlag::MajTauxTVA), 1) << "rounding the rates is built here";
    EXPECT_EQ(Record().Get(RecordFlag::ModeCompteClient), 0);
    // Unlike its client counterpart just above, this field reaches 2 with no step registered.
    EXPECT_EQ(Record().Get(RecordFlag::ModeCompteFourn), 2);
    EXPECT_EQ(Record().NiveauMaj(), 0);
    IniDocument params{Chaine(path.c_str())};
    EXPECT_EQ(params.GetInt("Maj", "DateLiv", 0), 0);
    // The minimum version is written even though the upgrade steps did not run, so it says nothing
    // about whether they are done.
    EXPECT_EQ(params.GetInt("CMA", "MinVersion", 0), 4);
}
