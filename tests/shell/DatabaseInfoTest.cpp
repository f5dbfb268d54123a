// The dossier's database information through the program's start on the demonstration dossier:
// "Infos. Base de données..." shows the engine's version and, for each of its ten tables, the
// dictionary's title, as many records as a walk of the table finds and the dossier's data
// format; a table emptied shows none. Over a new dossier that holds none of the tables yet,
// each shows no records and no format until its first record makes it.
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CInfosBaseDlg.h"
#include "tables/parties/CFourn.h"
#include "tests/shell/PreferencesAppTest.h"
#include "tests/support/BenchDossier.h"

#include <sqlite3.h>

#include <string>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kInfosBaseCommand = 20094;

class DatabaseInfoTest : public tx::test::PreferencesAppTest {
protected:
    // The records of a table, counted one by one.
    static int64_t Walked(uint32_t table) {
        EDataTable data{int(table)};
        int64_t count = 0;
        for (int32_t pos = data.GetFirst(); pos >= 0; pos = data.GetNext())
            ++count;
        return count;
    }
};

TEST_F(DatabaseInfoTest, EachTableShowsItsTitleItsRecordsAndTheDossiersFormat) {
    tx::test::DeleteAllRecords<CFourn>();
    const DDico& dico = *ESchema::Current()->GetDico();
    ModalScript script;
    script.ExpectDialog(CInfosBaseDlg::IDD, [&](CWnd& infos) {
        const int library = sqlite3_libversion_number();
        EXPECT_EQ(infos.GetDlgItemText(CInfosBaseDlg::kVersionMoteur),
                  std::to_string(library / 1000000) + "." + std::to_string(library / 1000 % 1000));
        for (size_t row = 0; row < std::size(CInfosBaseDlg::kTables); ++row) {
            const uint32_t table = CInfosBaseDlg::kTables[row];
            const int first = int(CInfosBaseDlg::kPremiereLigne + 3 * row);
            EXPECT_EQ(infos.GetDlgItemText(first),
                      std::string(dico.GetTable(table)->GetHeader().Left(20).c_str()));
            EXPECT_EQ(infos.GetDlgItemText(first + 1), std::to_string(Walked(table)))
                << "table " << table;
            EXPECT_EQ(infos.GetDlgItemText(first + 2), std::to_string(dico.GetVersion()));
        }
        EXPECT_EQ(infos.GetDlgItemText(CInfosBaseDlg::kPremiereLigne + 3 * 6), "Villes");
        EXPECT_EQ(infos.GetDlgItemText(CInfosBaseDlg::kPremiereLigne + 3 * 8 + 1), "0")
            << "the suppliers, all deleted";
        EXPECT_NE(infos.GetDlgItemText(CInfosBaseDlg::kPremiereLigne + 1), "0")
            << "the demonstration's items";
        return IDOK;
    });
    Run(kInfosBaseCommand);
    EXPECT_EQ(script.Verify(), "");
}

TEST(DatabaseInfoNewDossier, ATableShowsItsFormatAndTheEngineOnceItsFirstRecordMadeIt) {
    tx::bench::Dossier dossier;
    const auto shown = [](int id) {
        CInfosBaseDlg infos;
        infos.Create(CInfosBaseDlg::IDD, nullptr);
        const std::string text = infos.GetDlgItemText(id);
        infos.DestroyWindow();
        return text;
    };
    constexpr int kFamilies = int(CInfosBaseDlg::kPremiereLigne) + 3 * 4;
    EXPECT_EQ(shown(kFamilies + 1), "0");
    EXPECT_EQ(shown(kFamilies + 2), "");
    EXPECT_EQ(shown(CInfosBaseDlg::kVersionMoteur), "9.99") << "no table to ask";
    tx::bench::Dossier::AddFamilies(2);
    EXPECT_EQ(shown(kFamilies + 1), "2");
    EXPECT_EQ(shown(kFamilies + 2), std::to_string(dossier.dico->GetVersion()));
    const int library = sqlite3_libversion_number();
    EXPECT_EQ(shown(CInfosBaseDlg::kVersionMoteur),
              std::to_string(library / 1000000) + "." + std::to_string(library / 1000 % 1000));
    EXPECT_EQ(shown(CInfosBaseDlg::kPremiereLigne + 1), "0") << "still no items";
}

} // namespace
