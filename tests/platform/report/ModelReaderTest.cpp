// Reading report models: a model is read whole or refused with its reason, whatever the bytes;
// a DTD (the door to entity expansion) is refused outright.
#include "platform/report/ModelReader.h"
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tx::fuzz::reportmodel {
// Checks the reader on text, on files and on a stored corpus. A full model is read and its parts
// looked up; a table of small faulty documents must give no model, the Malformed kind and a detail
// that points to the cause. File errors are told apart by kind. The entry point declared here
// takes raw bytes, and the last test hands it to ReplayCorpus.
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

using tx::report::ModelError;
using tx::report::ReadModel;

TEST(ModelReader, ReadsSectionsItemsAndRows) {
    ModelError error;
    const auto model = ReadModel(R"(<report family="F!Liste" name="Std" id="42" label="1">
        <page width="100" height="150" left="5" right="5"/>
        <total name="T" field="Ligne.MontantNetHT" sections="1 2" reset="0"/>
        <section kind="pagefooter" height="8"><text on="notlast">A reporter</text></section>
        <section number="1" height="5">
          <field x="1" w="20" source="Ligne.Quantite" format="amount" decimals="3" blankzero="1"/>
          <rows y="2" step="4" driver="Piece.RecapTVABase" count="10">
            <field source="Piece.RecapTVATaux" index="row"/>
          </rows>
        </section>
      </report>)",
                                 error);
    ASSERT_NE(model, nullptr) << error.detail;
    EXPECT_EQ(model->family, "F!Liste");
    EXPECT_EQ(model->id, 42u);
    EXPECT_TRUE(model->label);
    // The width left between the margins: 100 - 5 - 5 = 90.
    EXPECT_DOUBLE_EQ(model->page.ContentWidth(), 90);
    ASSERT_EQ(model->totals.size(), 1u);
    EXPECT_EQ(model->totals[0].sections, (std::set<int>{1, 2}));
    // Detail sections are looked up by their number, special ones such as the page footer by their
    // kind.
    const tx::report::Section* line = model->FindDetail(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->items[0].decimals, 3);
    // index="row" is stored as the marker kRowIndex. It has a meaning inside a rows block alone,
    // as the "row outside rows" case below shows.
    EXPECT_EQ(line->rows[0].items[0].index, tx::report::kRowIndex);
    // This field appears nowhere but inside the rows block, so the search has to go into the
    // blocks as well as the section's own items.
    EXPECT_TRUE(model->UsesField("Piece.RecapTVATaux"));
    EXPECT_FALSE(model->UsesField("Piece.Numero"));
    EXPECT_EQ(model->FindSpecial(tx::report::SectionKind::PageFooter)->items[0].on,
              tx::report::PageRule::NotLast);
}

TEST(ModelReader, RefusesWhatIsNotAModelWithItsReason) {
    // The reason is a fragment, so the rest of the message may be reworded freely. Broken XML is
    // recognised by "ligne", and a bad number by the name of its attribute: x='1,5' fails because
    // decimals take a point, and x='inf' because a size must be finite. In the last case 20 - 10 -
    // 10 leaves a content width of 0, which is refused too.
    const struct {
        const char* name;
        const char* bytes;
        const char* reason; // part of the detail
    } cases[] = {
        {"not XML", "<report family='F' name='N'>", "ligne"},
        {"empty", "", "ligne"},
        {"other root", "<modele family='F' name='N'/>", "<report>"},
        {"no family", "<report name='N'/>", "family"},
        {"DTD", "<!DOCTYPE report [<!ENTITY a 'x'>]><report family='&a;' name='N'/>", "DOCTYPE"},
        {"unknown item",
         "<report family='F' name='N'><section number='1'><pie/></section></report>", "<pie>"},
        {"bad number",
         "<report family='F' name='N'><section number='1'><text x='1,5'/></section></report>", "x"},
        {"infinite",
         "<report family='F' name='N'><section number='1'><text x='inf'/></section></report>", "x"},
        {"same section twice",
         "<report family='F' name='N'><section number='1'/><section number='1'/></report>", "déjà"},
        {"field without source",
         "<report family='F' name='N'><section number='0'><field/></section></report>", "source"},
        {"row outside rows",
         "<report family='F' name='N'><section number='0'><field source='A.B' "
         "index='row'/></section></report>",
         "row"},
        {"margins eat the page",
         "<report family='F' name='N'><page width='20' left='10' right='10'/></report>", "marges"},
    };
    for (const auto& c : cases) {
        // A fresh error for each case, so that a kind or detail left by the previous one cannot
        // satisfy the checks.
        ModelError error;
        EXPECT_EQ(ReadModel(c.bytes, error), nullptr) << c.name;
        EXPECT_EQ(error.kind, ModelError::Malformed) << c.name;
        EXPECT_NE(error.detail.find(c.reason), std::string::npos) << c.name << ": " << error.detail;
    }
}

TEST(ModelReader, TellsAMissingFileFromAnUnreadableOne) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tx_model_reader";
    // A directory with a model's name exists but cannot be read as a file, which gives Unreadable
    // without touching permissions. The call also creates the parent folder that good.xml is
    // written to below.
    fs::create_directories(folder / "a folder.xml");
    ModelError error;
    EXPECT_EQ(tx::report::ReadModelFile((folder / "none.xml").string(), error), nullptr);
    EXPECT_EQ(error.kind, ModelError::Missing);
    EXPECT_EQ(tx::report::ReadModelFile((folder / "a folder.xml").string(), error), nullptr);
    EXPECT_EQ(error.kind, ModelError::Unreadable);
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before it is read.
    std::ofstream(folder / "good.xml") << "<report family='F' name='N'/>";
    const auto model = tx::report::ReadModelFile((folder / "good.xml").string(), error);
    ASSERT_NE(model, nullptr);
    // A model read from a file remembers the directory that holds it, not the file's own path.
    EXPECT_EQ(model->folder, folder.string());
    fs::remove_all(folder);
}

TEST(ModelReader, CorpusStaysFixed) {
    // Requiring more than 0 replayed inputs makes an empty or unfound corpus fail instead of
    // passing unnoticed.
    EXPECT_GT(tx::test::ReplayCorpus("reportmodel", tx::fuzz::reportmodel::TestOneInput), 0u);
}

} // namespace
