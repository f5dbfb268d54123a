// The values of a dossier's custom fields: stored with their record, read back with it, and
// kept through every change of the definitions (fields added or removed) and through writes
// from a buffer that has no room for them.
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace enginetest;
using namespace tx::dico;

namespace {

// Every test runs once per store. The helpers read the live dictionary, so what they return
// follows the latest SetCustomFields.
class CustomValues : public ::testing::TestWithParam<Store> {
protected:
    Fixture fx{GetParam()};

    DDico& Dico() { return *fx.Schema().GetDico(); }
    DRubricTable& Rubric() { return *Dico().GetTable(kTable); }
    // Each call draws a new number, and that number, not the label, is the field's identity. To
    // alter a field and keep its values, copy its definition instead of calling this again.
    CustomFieldDef Field(int16_t type, const char* label, uint32_t length = 0) {
        CustomFieldDef def;
        def.number = Dico().NewCustomNumber();
        def.typeCode = type;
        def.length = length;
        def.label = label;
        return def;
    }
    // The index is the field's place in the current list of definitions, so the same field can
    // move after a change. The tests open a new EDataTable after each change, so that the buffer
    // matches these offsets.
    unsigned char* Place(EDataTable& t, size_t field) {
        return t.GetBuffer() + Rubric().GetCustomVariables().at(field)->GetOffset();
    }
    // The key is the full ten bytes, padded with zeros. A hit loads the record into the table's
    // buffer; a negative result means no such code.
    int32_t Seek(EDataTable& t, const char* code) {
        char key[10] = {};
        std::strncpy(key, code, sizeof key - 1);
        return t.GetEqual(0, key, 10);
    }
    // Expects a text as field 0 and an integer as field 1. The colour must fit the defined length
    // plus its terminator, as strcpy checks nothing. A refused insert comes back as a negative
    // value.
    int32_t Add(const char* code, const char* colour, int32_t rank) {
        EDataTable t(int(kTable), &fx.Schema());
        t.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + kCode), code);
        std::strcpy(reinterpret_cast<char*>(Place(t, 0)), colour);
        std::memcpy(Place(t, 1), &rank, 4);
        return t.Insert();
    }
};

std::string Text(const unsigned char* p) {
    return reinterpret_cast<const char*>(p);
}

// Copied rather than cast, because a text field of odd size before it can leave the number
// unaligned.
int32_t Long(const unsigned char* p) {
    int32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

TEST_P(CustomValues, TravelWithTheirRecordThroughEveryChangeOfTheDefinitions) {
    const CustomFieldDef colour = Field(kCustomText, "Couleur", 12);
    const CustomFieldDef rank = Field(kCustomInteger, "Rang");
    ASSERT_TRUE(Dico().SetCustomFields(kTable, {colour, rank}));
    // A text of 12 characters takes 13 bytes with its terminator, and the integer takes 4.
    EXPECT_EQ(Rubric().GetFullBufferLength(), Rubric().GetBufferLength() + 13 + 4);
    EXPECT_EQ(Dico().GetItem(rank.number), Rubric().GetCustomVariables()[1]);
    ASSERT_GE(Add("A", "Bleu marine", 7), 0);
    ASSERT_GE(Add("B", "Vert", -3), 0);
    {
        EDataTable t(int(kTable), &fx.Schema());
        t.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + kCode), "C");
        ASSERT_GE(t.Insert(), 0) << "a record without values";
        // A is read first so that the buffer holds real values when C, which has none, is read
        // over them.
        ASSERT_GE(Seek(t, "A"), 0);
        EXPECT_EQ(Text(Place(t, 0)), "Bleu marine");
        EXPECT_EQ(Long(Place(t, 1)), 7);
        ASSERT_GE(Seek(t, "C"), 0);
        EXPECT_EQ(Text(Place(t, 0)), "");
        EXPECT_EQ(Long(Place(t, 1)), 0) << "nothing left over from the record read before";
        ASSERT_GE(Seek(t, "B"), 0);
        EXPECT_EQ(Long(Place(t, 1)), -3);
    }

    // The rank goes, a date comes, the colour stays (shorter now: longer texts are cut).
    CustomFieldDef shorter = colour;
    // The copy keeps the colour's number, so this is still the same field, and "Bleu marine" reads
    // back as "Bleu".
    shorter.length = 4;
    const CustomFieldDef day = Field(kCustomDate, "Livr\xE9 le");
    ASSERT_TRUE(Dico().SetCustomFields(kTable, {day, shorter}));
    {
        EDataTable t(int(kTable), &fx.Schema());
        ASSERT_GE(Seek(t, "A"), 0);
        // A was stored before the date field existed, so the field reads as zero.
        EXPECT_EQ(Long(Place(t, 0)), 0);
        EXPECT_EQ(Text(Place(t, 1)), "Bleu");
        EXPECT_EQ(Text(t.GetBuffer() + kCode), "A");
        // The year is in the high half (0x07E9 is 2025), then month 0x0C and day 0x10.
        const int32_t date = 0x07E90C10; // 16/12/2025
        std::memcpy(Place(t, 0), &date, 4);
        ASSERT_GE(t.Update(), 0);
    }
    // A field made anew under the old label is another field: the old value does not return.
    const CustomFieldDef rankAgain = Field(kCustomInteger, "Rang");
    EXPECT_NE(rankAgain.number, rank.number);
    // The order changes too: the date moves from place 0 to 2 and must bring its value along.
    ASSERT_TRUE(Dico().SetCustomFields(kTable, {shorter, rankAgain, day}));
    {
        EDataTable t(int(kTable), &fx.Schema());
        ASSERT_GE(Seek(t, "A"), 0);
        EXPECT_EQ(Text(Place(t, 0)), "Bleu");
        EXPECT_EQ(Long(Place(t, 1)), 0);
        EXPECT_EQ(Long(Place(t, 2)), 0x07E90C10);

        // A writer whose buffer has only the compiled layout leaves the values as they are.
        std::vector<unsigned char> compiled(Rubric().GetBufferLength());
        std::memcpy(compiled.data(), t.GetBuffer(), compiled.size());
        EDataTable narrow(int(kTable), &fx.Schema());
        // From here narrow reads and writes through the vector, which is declared before it and so
        // outlives it.
        narrow.AttachBuffer(compiled.data(), int(compiled.size()));
        ASSERT_GE(Seek(narrow, "A"), 0);
        std::memcpy(compiled.data() + kNum, "\x05\0\0\0", 4);
        ASSERT_GE(narrow.Update(), 0);
        narrow.DetachBuffer();
        // Read again, since t's buffer still holds the record as it was before narrow's update.
        ASSERT_GE(Seek(t, "A"), 0);
        EXPECT_EQ(Long(t.GetBuffer() + kNum), 5);
        EXPECT_EQ(Text(Place(t, 0)), "Bleu");
        EXPECT_EQ(Long(Place(t, 2)), 0x07E90C10);

        // The values go with a deleted record.
        ASSERT_TRUE(t.DeleteOne()) << t.IsError();
    }
    EDataTable t(int(kTable), &fx.Schema());
    EXPECT_LT(Seek(t, "A"), 0);
}

TEST_P(CustomValues, ARefusedWriteKeepsNoValue) {
    ASSERT_TRUE(Dico().SetCustomFields(
        kTable, {Field(kCustomText, "Couleur", 10), Field(kCustomInteger, "Rang")}));
    ASSERT_GE(Add("A", "Bleu", 1), 0);
    // The code is already taken, so the insert fails; neither its colour nor its rank may replace
    // those of the first record.
    EXPECT_LT(Add("A", "Vert", 2), 0) << "duplicate code";
    EDataTable t(int(kTable), &fx.Schema());
    ASSERT_GE(Seek(t, "A"), 0);
    EXPECT_EQ(Text(Place(t, 0)), "Bleu");
    EXPECT_EQ(t.GetNbDatas(true), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, CustomValues, ::testing::Values(Store::Sqlite, Store::Postgres),
                         StoreName);
