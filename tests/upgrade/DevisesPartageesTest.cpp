// The copy of the shared currency files into the dossier.
#include "tests/support/ReferenceFixture.h"
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Devises.h"
#include "dictionary/rec/HistDev.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Fills the dossier's currency and rate-history tables, lays out a folder of shared files beside
// them, runs the copy and reads both tables back as text. One pair of helpers serves both tables,
// telling them apart by table number. Dossier rates are written as 1 and shared ones as 2, so the
// digit after a code shows which side a history row came from.
class DevisesPartageesTest : public ReferenceFixture {
protected:
    // The currency codes of `table`, history rows as "currency rate".
    static std::vector<std::string> Codes(EDataTable& table) {
        std::vector<std::string> codes;
        // A negative position ends the walk, so an empty table gives an empty list.
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
            if (table.GetTableNumber() == uint32_t(tx::rec::HistDev::kTable)) {
                const tx::rec::HistDev h(table.GetBuffer());
                // The cast drops the decimals: a rate of 2.0 reads "CHF 2", where to_string on the
                // double would give "CHF 2.000000".
                codes.push_back(std::string(h.CodeDevise()) + " " + std::to_string(int(h.Taux())));
            } else {
                codes.push_back(std::string(tx::rec::Devises(table.GetBuffer()).Code()));
            }
        }
        return codes;
    }
    // `taux` reaches history rows only; currency records ignore it.
    static void Fill(EDataTable& table, const std::vector<const char*>& codes, double taux) {
        for (const char* code : codes) {
            table.InitBuffer();
            if (table.GetTableNumber() == uint32_t(tx::rec::HistDev::kTable)) {
                // The record writes into the table's own buffer, which is what Insert then stores.
                tx::rec::HistDev h(table.GetBuffer());
                h.SetCodeDossier("EUR");
                h.SetCodeDevise(code);
                h.SetDateTaux(EDate(1, 1, 2019));
                h.SetTaux(taux);
            } else {
                tx::rec::Devises(table.GetBuffer()).SetCode(code);
            }
            // A failed assertion here leaves Fill only; the calling test carries on.
            ASSERT_GE(table.EDataTable::Insert(), 0);
        }
    }
};

// Without the shared history file neither table changes, even though a shared CHF exists. With
// that file present but empty, the rates stay at "GBP 1" while the currencies still become JPY.
TEST_F(DevisesPartageesTest, TheSharedTablesReplaceTheDossiersWhenBothFilesAreThere) {
    struct Case {
        const char* name;
        bool historique;                        // the shared history file exists
        std::vector<const char*> taux, devises; // shared records
        std::vector<std::string> apresTaux, apresDevises;
    } cases[] = {
        {"both filled", true, {"CHF", "USD"}, {"CHF", "USD"}, {"CHF 2", "USD 2"}, {"CHF", "USD"}},
        {"history file missing", false, {}, {"CHF"}, {"GBP 1"}, {"GBP"}},
        {"shared history empty", true, {}, {"JPY"}, {"GBP 1"}, {"JPY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EDataTable taux(tx::rec::HistDev::kTable), devises(tx::rec::Devises::kTable);
        // Rows copied in by the previous case would otherwise show up in this one.
        ASSERT_TRUE(taux.DeleteLoop() && devises.DeleteLoop());
        Fill(taux, {"GBP"}, 1);
        Fill(devises, {"GBP"}, 0);
        // The index comes from the address of `c`, so the loop must bind by reference. A folder
        // per case keeps the first case's HistDev.btr out of the second, which needs it missing.
        const std::string shared = folder + "/shared-" + std::to_string(&c - cases);
        std::filesystem::create_directories(shared);
        {
            // The inner block ends the shared tables' lifetime before the copy runs on their
            // folder.
            EDataTable sharedTaux, sharedDevises;
            ESchema* schema = ESchema::Current();
            if (c.historique) {
                ASSERT_TRUE(sharedTaux.Open(
                    dynamic_cast<DRubricTable*>(schema->GetItem(tx::rec::HistDev::kTable)),
                    Chaine((shared + "/HistDev.btr").c_str()), 0, false, nullptr));
                Fill(sharedTaux, c.taux, 2);
            }
            ASSERT_TRUE(sharedDevises.Open(
                dynamic_cast<DRubricTable*>(schema->GetItem(tx::rec::Devises::kTable)),
                Chaine((shared + "/Devises.btr").c_str()), 0, false, nullptr));
            Fill(sharedDevises, c.devises, 0);
        }
        ASSERT_TRUE(tx::upgrade::CopyFichiersDevises(Chaine(shared.c_str()), nullptr));
        EXPECT_EQ(Codes(taux), c.apresTaux);
        EXPECT_EQ(Codes(devises), c.apresDevises);
    }
}

} // namespace
