// Saved filters with their conditions in the saved-filters table: written and read back whole,
// listed by table, renamed, duplicated and deleted with their clauses.
#include "platform/filters/CFilterTableStorage.h"
#include "tables/base/EFilters.h"

#include "tests/support/TablesFixture.h"

#include <string>
#include <vector>

namespace {

class FilterStorageTest : public TablesFixture {
protected:
    const DRubricTable* Customers() { return dico->GetDico().GetTable(1190); }

    // The two clauses together cover what must survive storage: an operator with two values, an
    // overlong value, case sensitivity, the link to the previous clause, and quotes inside a
    // value.
    CCondition Sample() {
        CCondition condition(Customers());
        SConditionClause code;
        code.variable = 1196;
        code.op = EConditionOp::Between;
        code.value = "A";
        code.value2 = std::string(100, 'z').c_str(); // longer than a value is kept
        code.caseSensitive = true;
        condition.Add(code);
        SConditionClause name;
        name.variable = 1197;
        name.op = EConditionOp::Contains;
        // The quotes and the OR are ordinary text here. They must come back unchanged and must not
        // be taken as part of a query.
        name.value = "x' OR '1'='1";
        name.orWithPrevious = true;
        condition.Add(name);
        return condition;
    }

    // Keeps the order in which ListFilters returns the filters, so the comparisons in the tests
    // check the order as well as the names.
    std::vector<std::string> Names(CFilterTableStorage& storage, const char* table) {
        std::vector<std::string> names;
        for (const auto& filter : storage.ListFilters(table))
            names.emplace_back(filter.name.c_str());
        return names;
    }

    // Every record of the saved-filters table, headers and clauses.
    int Records(EFilters& filters) {
        // The storage uses this same EFilters object and may have left it restricted to one filter
        // or table. The restriction is lifted first, or the count would cover only a part.
        filters.FinParcours();
        int n = 0;
        for (int32_t p = filters.GetFirst(); p >= 0; p = filters.GetNext())
            ++n;
        return n;
    }
};

} // namespace

TEST_F(FilterStorageTest, ConditionsComeBackAsTheyWereSaved) {
    EFilters filters;
    CFilterTableStorage storage(&filters);
    // The id 0 asks for a new filter, and the return value is the id it received.
    const int32_t id = storage.SaveFilter("Clients", 0, "Grands comptes", Sample());
    ASSERT_GT(id, 0);
    const auto loaded = storage.LoadFilter("Clients", id, Customers());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetClauses().size(), 2u);
    const SConditionClause& first = loaded->GetClauses()[0];
    EXPECT_EQ(first.variable, 1196u);
    EXPECT_EQ(first.op, EConditionOp::Between);
    EXPECT_STREQ(first.value.c_str(), "A");
    // The second value had 100 characters and is cut to the stored length without making the save
    // fail.
    EXPECT_EQ(first.value2.GetLength(), CFilterTableStorage::kValueLength);
    EXPECT_TRUE(first.caseSensitive);
    EXPECT_FALSE(first.orWithPrevious);
    const SConditionClause& second = loaded->GetClauses()[1];
    EXPECT_EQ(second.op, EConditionOp::Contains);
    EXPECT_STREQ(second.value.c_str(), "x' OR '1'='1");
    EXPECT_TRUE(second.orWithPrevious);
    EXPECT_FALSE(second.caseSensitive);
    EXPECT_TRUE(loaded->HasAllVariables());

    EXPECT_EQ(storage.LoadFilter("Articles", id, nullptr), nullptr) << "another table's filter";
    EXPECT_EQ(storage.LoadFilter("Clients", id + 100, nullptr), nullptr);

    // The replacement keeps only the second clause. Saving under an existing id returns that same
    // id and must also remove the stored clause that is no longer used.
    CCondition shorter(Customers());
    shorter.Add(Sample().GetClauses()[1]);
    ASSERT_EQ(storage.SaveFilter("Clients", id, "Grands comptes", shorter), id);
    EXPECT_EQ(storage.LoadFilter("Clients", id, nullptr)->GetClauses().size(), 1u)
        << "rewriting a filter drops the clauses it no longer has";
}

TEST_F(FilterStorageTest, ListRenameDuplicateDelete) {
    EFilters filters;
    CFilterTableStorage storage(&filters);
    const int32_t a = storage.SaveFilter("Clients", 0, "A", Sample());
    // An empty condition is accepted: such a filter is stored as a header without clauses.
    storage.SaveFilter("Articles", 0, "Stock", CCondition());
    const int32_t b = storage.SaveFilter("Clients", 0, "B", CCondition());
    EXPECT_EQ(Names(storage, "Clients"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(storage, "Articles"), std::vector<std::string>{"Stock"});
    // A refused save returns 0, the value that also stands for a new filter, so it can never be
    // confused with a real id.
    EXPECT_EQ(storage.SaveFilter("Clients", 0, "", Sample()), 0) << "a filter has a name";

    EXPECT_TRUE(storage.RenameFilter("Clients", b, "B2"));
    EXPECT_FALSE(storage.RenameFilter("Articles", b, "B3")) << "not a filter of that table";
    const int32_t copy = storage.DuplicateFilter("Clients", a, "A (copie)");
    ASSERT_GT(copy, 0);
    // Renaming keeps the filter's place in the list, and the copy comes last.
    EXPECT_EQ(Names(storage, "Clients"), (std::vector<std::string>{"A", "B2", "A (copie)"}));
    EXPECT_EQ(storage.LoadFilter("Clients", copy, nullptr)->GetClauses().size(), 2u);

    // The saves above leave 8 records: 3 each for A and its copy, and 1 each for Stock and B2.
    // Deleting A brings this down to 5.
    const int before = Records(filters);
    ASSERT_TRUE(storage.DeleteFilter("Clients", a));
    EXPECT_EQ(Records(filters), before - 3) << "the header and its two clauses";
    EXPECT_EQ(storage.LoadFilter("Clients", a, nullptr), nullptr);
    EXPECT_EQ(storage.LoadFilter("Clients", copy, nullptr)->GetClauses().size(), 2u)
        << "the copy keeps clauses of its own";
    // Deleting a filter that is already gone reports false.
    EXPECT_FALSE(storage.DeleteFilter("Clients", a));

    // A storage without a table behind it can still be called: it lists nothing and refuses to
    // save.
    CFilterTableStorage none(nullptr);
    EXPECT_TRUE(none.ListFilters("Clients").empty());
    EXPECT_EQ(none.SaveFilter("Clients", 0, "A", Sample()), 0);
}
