// The scratch tables built from copies of dictionary variables: their layout, their key order,
// their refusal of a second row with the same key, and their place in the dictionary.
#include "TestDictionary.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/CreateTemporaryRubric.h"
#include "platform/engine/EDate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace enginetest;

constexpr uint32_t kCodeVar = 901, kNumVar = 902, kAmountVar = 903, kDayVar = 904, kNameVar = 906;

// Makes the fixture's schema the open dossier's for the test's length.
class TempRubricTest : public ::testing::Test {
protected:
    void SetUp() override { ESchema::SetCurrent(&m_fx.Schema()); }
    void TearDown() override { ESchema::SetCurrent(nullptr); }
    DDico& Dico() { return *m_fx.Schema().GetDico(); }

    Fixture m_fx;
};

// A builder that leaves the amount out and puts the name at the head of the key.
class NameFirstRubric : public CCreateTemporaryRubric {
protected:
    bool AddVariable(uint32_t sourceId, bool key) override {
        if (sourceId == kAmountVar)
            return true;
        return CCreateTemporaryRubric::AddVariable(sourceId, key);
    }
    bool OnCreateRubric(DTempRubric&) override {
        ++leadingCalls;
        return true;
    }

public:
    int leadingCalls = 0;
};

void AddRow(CCreateTemporaryRubric& builder, const char* code, int32_t num, const char* name,
            int32_t* position = nullptr) {
    EDataTable& table = *builder.GetTable();
    table.InitBuffer();
    builder.GetTempField(kCodeVar, table.Fields()).SetValue(code);
    builder.GetTempField(kNumVar, table.Fields()).SetValue(num);
    builder.GetTempField(kNameVar, table.Fields()).SetValue(name);
    const int32_t pos = table.Insert();
    if (position != nullptr)
        *position = pos;
}

std::vector<std::string> Walk(CCreateTemporaryRubric& builder) {
    std::vector<std::string> rows;
    EDataTable& table = *builder.GetTable();
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        rows.push_back(
            builder.GetTempField(kNameVar, table.Fields()).GetValue().GetText().c_str() +
            std::string("/") +
            builder.GetTempField(kCodeVar, table.Fields()).GetValue().GetText().c_str() + "/" +
            std::to_string(builder.GetTempField(kNumVar, table.Fields()).GetValue().GetLong()));
    return rows;
}

TEST_F(TempRubricTest, RowsComeInTheKeyOrderAndAKeyIsStoredOnce) {
    NameFirstRubric builder;
    builder.AddSource(kCodeVar, true);
    builder.AddSource(kAmountVar, false);
    builder.AddSource(kNumVar, false);
    builder.AddSource(kNumVar, true); // listed again: one copy, the later flag
    builder.AddSource(kDayVar, false);
    builder.SetFirstKeyVariable(kNameVar);
    ASSERT_TRUE(builder.Create());
    EXPECT_EQ(builder.leadingCalls, 1);

    const DRubricTable& rubric = *builder.GetRubric()->GetTable();
    // Named "tmp" and the title of its file.
    EXPECT_EQ(rubric.GetName().Left(3), Chaine("tmp"));
    EXPECT_GT(rubric.GetName().GetLength(), 3);
    std::vector<std::string> names;
    for (const auto& v : rubric.GetVariables())
        names.push_back(v->GetName().c_str());
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Code", "Num", "Day"}));
    // Copies keep their sources' sizes and types, one after the other.
    EXPECT_EQ(rubric.GetRecordLength(), 20u + 10u + 4u + 4u);
    const DKey& key = *rubric.GetKey(0);
    ASSERT_EQ(key.GetSegments().size(), 3u);
    EXPECT_TRUE(key.IsUnique());
    EXPECT_EQ(key.GetSegments()[0].variable->GetName(), Chaine("Name"));
    EXPECT_EQ(key.GetSegments()[2].variable->GetName(), Chaine("Num"));
    EXPECT_EQ(key.GetSegments()[2].variable->GetType(), tx::dico::FieldType::Long);

    int32_t duplicate = 0;
    AddRow(builder, "B", 2, "beta");
    AddRow(builder, "A", 9, "beta");
    AddRow(builder, "C", 1, "alpha");
    AddRow(builder, "A", 3, "beta");
    AddRow(builder, "A", 9, "beta", &duplicate);
    EXPECT_LT(duplicate, 0);
    EXPECT_EQ(Walk(builder),
              (std::vector<std::string>{"alpha/C/1", "beta/A/3", "beta/A/9", "beta/B/2"}));

    // The amount was left out: its field is none, reads empty and takes no value.
    EField amount = builder.GetTempField(kAmountVar, builder.GetTable()->Fields());
    EXPECT_FALSE(amount.IsValid());
    amount.SetValue(12.5);
    EXPECT_TRUE(amount.GetValue().IsEmpty());
}

TEST_F(TempRubricTest, TheRubricIsInTheDictionaryOnlyWhileTheBuilderLives) {
    uint32_t number = 0;
    Chaine name;
    {
        CCreateTemporaryRubric builder;
        builder.AddSource(kCodeVar, true);
        ASSERT_TRUE(builder.Create());
        number = builder.GetRubric()->GetAccelerator();
        name = builder.GetRubric()->GetName();
        EXPECT_EQ(Dico().GetItem(number), builder.GetRubric()->GetTable());
        EXPECT_EQ(Dico().FindRubric(name.c_str()), builder.GetRubric()->GetTable());
        // Two scratch tables at once have names and numbers of their own.
        CCreateTemporaryRubric other;
        other.AddSource(kNameVar, true);
        ASSERT_TRUE(other.Create());
        EXPECT_NE(other.GetRubric()->GetAccelerator(), number);
        EXPECT_NE(other.GetRubric()->GetName(), name);
        EXPECT_GE(number, DDico::kFirstTemporaryNumber);
    }
    EXPECT_EQ(Dico().GetItem(number), nullptr);
    EXPECT_EQ(Dico().FindRubric(name.c_str()), nullptr);
    // The dossier's own tables are untouched, and nothing of it is to be saved.
    EXPECT_NE(Dico().GetTable(kTable), nullptr);
    EXPECT_FALSE(Dico().IsModified());
}

TEST_F(TempRubricTest, CreateRefusesWhatCannotMakeATable) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, bool>> sources;
        uint32_t first;
        bool dossier;
    };
    const Case cases[] = {
        {"no source listed", {}, kNameVar, true},
        {"no key variable", {{kCodeVar, false}, {kNumVar, false}}, 0, true},
        {"a source that is no variable", {{kCodeVar, true}, {kTable, false}}, 0, true},
        {"an unknown first key variable", {{kCodeVar, true}}, 999999, true},
        {"no dossier open", {{kCodeVar, true}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.dossier)
            ESchema::SetCurrent(nullptr);
        CCreateTemporaryRubric builder;
        for (const auto& [id, key] : c.sources)
            builder.AddSource(id, key);
        builder.SetFirstKeyVariable(c.first);
        EXPECT_FALSE(builder.Create());
        EXPECT_EQ(builder.GetTable(), nullptr);
        ESchema::SetCurrent(&m_fx.Schema());
    }
}

} // namespace
