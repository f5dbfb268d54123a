// Writing report models: every shipped model read and written reads back as the same model
// (written again, the same text), with every kind of item, its font where it differs from the
// model's, and the model's own font family.
#include "platform/report/ModelWriter.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::report;

// Tests the writer through the reader: text is read into a model, written, read again, and the two
// ends compared. The shipped models go round twice and must give the same text, which shows that
// the written form is stable. That alone would not reveal a value dropped by the first writing, so
// a second model, made to hold many attributes, is checked value by value after its trip. Read
// reports a refusal together with the text and then returns null, so its callers test the pointer
// before using it.
std::unique_ptr<ReportModel> Read(const std::string& text) {
    ModelError error;
    auto model = ReadModel(text, error);
    // ASSERT_NE cannot be used here, because it returns without a value from a function that must
    // return one.
    EXPECT_NE(model, nullptr) << error.detail << "\n" << text;
    return model;
}

TEST(ModelWriter, EveryShippedModelReadsBackAsWritten) {
    for (const ShippedModel* shipped = ShippedModelsBegin(); shipped != ShippedModelsEnd();
         ++shipped) {
        const auto model = Read(shipped->text);
        ASSERT_NE(model, nullptr) << shipped->fileName;
        const std::string written = WriteModel(*model);
        const auto again = Read(written);
        ASSERT_NE(again, nullptr) << shipped->fileName;
        // The reference is the first written text, not the shipped one, whose spacing and
        // attribute order need not be the writer's.
        EXPECT_EQ(WriteModel(*again), written) << shipped->fileName;
        // Compared with the model as first read: a section lost in the first writing would be
        // absent from both written texts, and they would still agree.
        EXPECT_EQ(again->sections.size(), model->sections.size()) << shipped->fileName;
        EXPECT_EQ(again->family, model->family);
    }
}

TEST(ModelWriter, KeepsEveryKindOfItemAndTheFonts) {
    const auto model = Read(R"(<report family="Liste &amp; co" name="Tout" id="7" label="1">
        <page width="100" height="150" left="5" right="5" top="4" bottom="4"/>
        <labels columns="2" rows="5" width="45" height="28" gapx="1" gapy="1.5"/>
        <font family="Liberation Serif" size="10"/>
        <total name="T" field="Ligne.MontantNetHT" sections="1 2" reset="0"/>
        <section kind="pageheader" height="8" on="notfirst"><text size="14" bold="1">Titre &lt;1&gt;</text></section>
        <section number="1" height="12.5" newpage="1">
          <field x="1" w="20" h="4" source="Ligne.Quantite" format="amount" decimals="3"
                 blankzero="1" prefix="Qté " suffix=" u" hideifzero="Ligne.Quantite" align="right" stack="adresse"/>
          <line x="0" y="5" w="90" h="0" width="0.5"/>
          <box x="0" y="6" w="90" h="5" fill="#E8ECF2" color="#112233"/>
          <picture x="1" y="1" w="10" h="10" source="Images.CheminTemporaire"/>
          <barcode x="50" y="1" w="30" h="8" type="ean13" source="Article.CodeBarre"/>
          <rows y="2" step="4" driver="Piece.RecapTVABase" count="10">
            <field source="Piece.RecapTVATaux" index="row" font="DejaVu Sans Mono"/>
          </rows>
        </section>
      </report>)");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->font.family, "Liberation Serif") << "the model's own font names its family";
    // From here the checks are on the model read back, so a value has to survive both the writing
    // and the second reading.
    const auto again = Read(WriteModel(*model));
    ASSERT_NE(again, nullptr);
    // The ampersand is plain in the model and must be escaped again on writing; a bare one would
    // make the written text malformed XML. The same goes for the angle brackets of "Titre <1>"
    // below.
    EXPECT_EQ(again->family, "Liste & co");
    EXPECT_EQ(again->id, 7u);
    EXPECT_TRUE(again->label);
    EXPECT_EQ(again->page.labelColumns, 2);
    // gapx is 1 and gapy 1.5, so swapping the two would be noticed.
    EXPECT_DOUBLE_EQ(again->page.labelGapY, 1.5);
    EXPECT_EQ(again->font.family, "Liberation Serif");
    EXPECT_EQ(again->totals[0].sections, (std::set<int>{1, 2}));
    const Section* header = again->FindSpecial(SectionKind::PageHeader);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->on, PageRule::NotFirst);
    EXPECT_EQ(header->items[0].text, "Titre <1>");
    EXPECT_TRUE(header->items[0].font.bold);
    // The item's own size, 14, must win over the model's 10.
    EXPECT_DOUBLE_EQ(header->items[0].font.size, 14);
    const Section* line = again->FindDetail(1);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->newPage);
    // Field, line, box, picture and barcode, in the order of the text, which the indexes 0 to 4
    // below rely on. The field inside the rows block belongs to that block and is not counted
    // here.
    ASSERT_EQ(line->items.size(), 5u);
    const Item& quantity = line->items[0];
    EXPECT_EQ(quantity.format, ValueFormat::Amount);
    EXPECT_EQ(quantity.decimals, 3);
    EXPECT_TRUE(quantity.blankZero);
    // The trailing space is part of the prefix and must not be trimmed.
    EXPECT_EQ(quantity.prefix, "Qté ");
    EXPECT_EQ(quantity.hideIfZero, "Ligne.Quantite");
    EXPECT_EQ(quantity.align, Align::Right);
    EXPECT_EQ(quantity.stack, "adresse");
    // The attribute width is the thickness of the stroke, 0.5, while w is the extent of the item,
    // 90.
    EXPECT_DOUBLE_EQ(line->items[1].lineWidth, 0.5);
    EXPECT_TRUE(line->items[2].fill);
    // Colours are held as 0xRRGGBB: #E8ECF2 becomes 0xE8ECF2. Whether the box is filled is a
    // separate flag.
    EXPECT_EQ(line->items[2].fillColor, 0xE8ECF2u);
    EXPECT_EQ(line->items[2].color, 0x112233u);
    EXPECT_EQ(line->items[3].source, "Images.CheminTemporaire");
    EXPECT_EQ(line->items[4].symbology, "ean13");
    EXPECT_EQ(line->rows[0].items[0].index, kRowIndex);
    // An item in a rows block keeps its own family although the model's font is Liberation Serif.
    EXPECT_EQ(line->rows[0].items[0].font.family, "DejaVu Sans Mono");
}

} // namespace
