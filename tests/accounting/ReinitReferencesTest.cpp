// The resets of the reference tables from their lists' menus, in the program started on the
// demonstration dossier: the postal codes, departments and countries take the records of the
// copies the program ships, all three or none, and the dossier is closed for the user to open
// again; the activity codes, recycling scales and customs codes take theirs, and the dossier
// opens again.
#include "accounting/masterdata/ReinitReferences.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "shell/app/InstallAccounting.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

namespace tx::test {
namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Resets reference tables from their lists' menus and compares the labels they hold before and
// after. A test writes the shipped copies with WriteCopy, sets the answer the recorded message
// boxes will give, then calls ResetFromTheList, which opens the list and sends it the command. The
// boxes shown tell how the reset ended, and Texts reads the tables back. Copies and answer must be
// in place before the command is sent. After a successful reset of the postal codes the dossier is
// closed, so Reopen has to come before any table is read.
constexpr unsigned kPostalCodesList = 5585;

// The first text of each record, with its length, as a set.
std::set<std::string> Texts(uint32_t table, size_t offset) {
    // Being a set, it ignores the order of records and merges equal texts, so two towns of the
    // same name count once.
    std::set<std::string> texts;
    EDataTable records{int(table)};
    // A negative position ends the scan, so an empty table gives an empty set. Each text is read
    // from `offset` up to its NUL byte, which means the offset must be exactly where that field
    // starts in the record.
    for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
        texts.insert(reinterpret_cast<const char*>(records.GetBuffer()) + offset);
    return texts;
}

class ReinitReferencesTest : public ProgramListsTest {
protected:
    // The accounting commands are installed on the application before the program starts. They are
    // held statically, which is why TearDown takes them off again.
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallAccounting(*m_app);
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        m_previousBoxes = SetMessageBoxHandler(&m_boxes);
        // Kept while the dossier is open, because Reopen needs the path after a reset has closed
        // it.
        m_dossier = m_app->GetDossierPath();
        m_customers = Texts(tx::rec::Client::kTable, 0);
        // With no customers, the later checks that this table is untouched would compare two empty
        // sets and prove nothing.
        ASSERT_FALSE(m_customers.empty());
        m_towns = Texts(tx::rec::Villes::kTable, 10);
    }
    // The previous handler goes back first, since the one installed is a member of this fixture
    // and must not be called once it is destroyed. The base comes last, after the fixture's own
    // settings are undone.
    void TearDown() override {
        SetMessageBoxHandler(m_previousBoxes);
        CTarlenApp::SetAccountingCommands(nullptr);
        ProgramListsTest::TearDown();
    }
    // The copy of `table` the program ships, holding records made by `fill`.
    void WriteCopy(uint32_t table, const std::function<void(EDataTable&)>& fill) {
        const Chaine folder = tx::accounting::ReferenceCopiesFolder();
        std::filesystem::create_directories(tx::core::NativePath(folder));
        // The description comes from the current schema, so the copy has the record layout and the
        // file name of the table it stands for.
        const DRubricTable* rubric = ESchema::Current()->GetDico()->GetTable(table);
        EDataTable copy;
        const std::string path =
            tx::core::NativePath(folder.GetResolvedPath(rubric->GetFileName()));
        // A failed ASSERT leaves only this function, not the test that called it; the failure is
        // still reported. The copy is a local object, destroyed before the reset looks for its
        // file.
        ASSERT_TRUE(copy.Open(rubric, Chaine(path.c_str()), 0, false, nullptr));
        fill(copy);
    }
    void WriteTown(EDataTable& copy, const char* postcode, const char* town) {
        // Clears what the previous town left in the buffer. The setters below then write straight
        // into that buffer, which Insert stores.
        copy.InitBuffer();
        tx::rec::Villes r(copy.GetBuffer());
        r.SetCodePostal(postcode);
        r.SetVille(town);
        r.SetPaysVille(1);
        ASSERT_GE(copy.Insert(), 0);
    }
    // The reset as list `command`'s menu asks it of the main window.
    void ResetFromTheList(unsigned command = kPostalCodesList) {
        CBrowseViewTarlen* list = OpenList(command);
        ASSERT_NE(list, nullptr);
        // The command has the same number for each list; the list that receives it decides which
        // tables are reset.
        list->SendMessage(WM_COMMAND, 20404);
        // Lets the work queued by the command finish before the test looks at the result.
        QApplication::processEvents();
    }
    void Reopen() {
        m_app->OpenDossierFile(m_dossier);
        ASSERT_TRUE(m_app->IsDossierOpen());
    }

    RecordingMessageBoxes m_boxes;
    IMessageBoxHandler* m_previousBoxes = nullptr;
    Chaine m_dossier;
    // The labels found at the start, used as the reference for tables that must come out
    // unchanged.
    std::set<std::string> m_customers, m_towns;
};

TEST_F(ReinitReferencesTest, TheTablesTakeTheShippedCopiesAndTheDossierIsClosed) {
    WriteCopy(tx::rec::Villes::kTable, [&](EDataTable& copy) {
        WriteTown(copy, "29200", "BREST");
        WriteTown(copy, "97400", "SAINT-DENIS");
    });
    WriteCopy(tx::rec::Depart::kTable, [](EDataTable& copy) {
        copy.InitBuffer();
        tx::rec::Depart r(copy.GetBuffer());
        r.SetCodeDepart("29");
        r.SetLibelleDepart("Finistère");
        ASSERT_GE(copy.Insert(), 0);
    });
    // No copy of the countries: that table is left empty.
    {
        // A country is added first, so that the empty table found at the end is the work of the
        // reset. The block ends the use of the table before the reset replaces it.
        EDataTable countries{int(tx::rec::Pays::kTable)};
        countries.InitBuffer();
        tx::rec::Pays(countries.GetBuffer()).SetNomPays("ITALIE");
        ASSERT_GE(countries.Insert(), 0);
    }
    m_boxes.answer = kResultYes;
    ResetFromTheList();

    // The question comes first, then the message that the reset is done; one more box would fail
    // the comparison.
    EXPECT_EQ(m_boxes.shown,
              (std::vector<std::string>{ResourceText(ids::kConfirmezOperation).c_str(),
                                        ResourceText(ids::kReinitCodesPostauxTermine).c_str()}));
    EXPECT_FALSE(m_app->IsDossierOpen());
    Reopen();
    EXPECT_EQ(Texts(tx::rec::Villes::kTable, 10), (std::set<std::string>{"BREST", "SAINT-DENIS"}));
    EXPECT_EQ(Texts(tx::rec::Depart::kTable, 4), (std::set<std::string>{"Finistère"}));
    EXPECT_TRUE(Texts(tx::rec::Pays::kTable, 2).empty());
    EXPECT_EQ(Texts(tx::rec::Client::kTable, 0), m_customers) << "other tables untouched";
}

TEST_F(ReinitReferencesTest, NoAtTheQuestionOrAnUnreadableCopyChangesNothing) {
    // The copy holds a town of its own, so a reset carried out in spite of the No would show in
    // the labels.
    WriteCopy(tx::rec::Villes::kTable, [&](EDataTable& copy) { WriteTown(copy, "1", "X"); });
    m_boxes.answer = kResultNo;
    ResetFromTheList();
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Texts(tx::rec::Villes::kTable, 10), m_towns);

    // The countries' copy, replaced last, cannot be read: the towns go back too.
    const Chaine countries = tx::accounting::ReferenceCopiesFolder().GetResolvedPath(
        ESchema::Current()->GetDico()->GetTable(tx::rec::Pays::kTable)->GetFileName());
    // Overwrites the countries' copy with text that is no table. The towns' copy written above is
    // still valid, so the reset gets as far as replacing them before it fails.
    std::ofstream(tx::core::NativePath(countries), std::ios::binary) << "not a table";
    // The recorded boxes pile up from one reset to the next, and those of the refused one must not
    // be counted here.
    m_boxes.shown.clear();
    m_boxes.answer = kResultYes;
    ResetFromTheList();
    EXPECT_EQ(m_boxes.shown,
              (std::vector<std::string>{ResourceText(ids::kConfirmezOperation).c_str(),
                                        ResourceText(ids::kReinitReferencesEchec).c_str()}));
    // A failed reset leaves the dossier open, unlike a successful one, so the towns can be read
    // without Reopen.
    EXPECT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Texts(tx::rec::Villes::kTable, 10), m_towns) << "the towns replaced first went back";
}

TEST_F(ReinitReferencesTest, ActivityCodesScalesAndCustomsCodesTakeTheirCopyAndTheDossierReopens) {
    // Each case names the list, its table, the byte where the label starts in the record, the
    // closing message and how to fill the copy's single record.
    const struct {
        const char* what;
        unsigned list;
        uint32_t table;
        size_t labelOffset;
        uint32_t done;
        std::function<void(uint8_t*)> fill;
    } cases[] = {
        {"activity codes", 20130, tx::rec::NAF::kTable, 6, ids::kReinitNafTermine,
         [](uint8_t* r) {
             tx::rec::NAF(r).SetCode("01.11Z");
             tx::rec::NAF(r).SetLibelle("Copie");
         }},
        {"recycling scales", 20462, tx::rec::DEEE::kTable, 2, ids::kReinitDeeeTermine,
         [](uint8_t* r) {
             tx::rec::DEEE(r).SetNumDEEE(7);
             tx::rec::DEEE(r).SetLibelleDEEE("Copie");
         }},
        {"customs codes", 20208, tx::rec::CNC8::kTable, 10, ids::kReinitNc8Termine,
         [](uint8_t* r) {
             tx::rec::CNC8(r).SetCode("01012100");
             tx::rec::CNC8(r).SetLibelle("Copie");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteCopy(c.table, [&](EDataTable& copy) {
            copy.InitBuffer();
            c.fill(copy.GetBuffer());
            ASSERT_GE(copy.Insert(), 0);
        });
        // No at the question leaves the table as it is.
        const std::set<std::string> before = Texts(c.table, c.labelOffset);
        m_boxes.shown.clear();
        m_boxes.answer = kResultNo;
        ResetFromTheList(c.list);
        EXPECT_EQ(Texts(c.table, c.labelOffset), before);

        // Clears the question recorded by the refused run, so the comparison below sees the second
        // run only.
        m_boxes.shown.clear();
        m_boxes.answer = kResultYes;
        ResetFromTheList(c.list);
        EXPECT_EQ(m_boxes.shown,
                  (std::vector<std::string>{ResourceText(ids::kConfirmezOperation).c_str(),
                                            ResourceText(c.done).c_str()}));
        // Reopen is not called here: the reset itself must have opened the dossier again, and on
        // the same path.
        ASSERT_TRUE(m_app->IsDossierOpen()) << "opened again";
        EXPECT_EQ(m_app->GetDossierPath(), m_dossier);
        // The label of the copy stands alone, so the former records were replaced and not added
        // to.
        EXPECT_EQ(Texts(c.table, c.labelOffset), std::set<std::string>{"Copie"});
    }
    // Checked once after the three resets, so it covers what any of them might have changed.
    EXPECT_EQ(Texts(tx::rec::Villes::kTable, 10), m_towns) << "other tables untouched";
    EXPECT_EQ(Texts(tx::rec::Client::kTable, 0), m_customers);
}

} // namespace
} // namespace tx::test
