// Every table that the dossier builds through its table factory or opens when it opens is
// created empty, takes a blank record and opens again with the dictionary's layout.
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace {

// The factory's table numbers, then those of the opening list that the factory lacks (data,
// temporary copies, currency files, saved filters), then the tables other classes open.
constexpr uint32_t kTableNumbers[] = {
    827,
    1097,
    1116,
    1161,
    1190,
    1324,
    1338,
    1349,
    1362,
    1379,
    1412,
    1427,
    1522,
    1540,
    1765,
    1818,
    1878,
    1890,
    1902,
    1938,
    1991,
    2005,
    2104,
    2118,
    2132,
    2145,
    2419,
    2738,
    4017,
    4761,
    7392,
    7441,
    7933,
    7966,
    7980,
    8551,
    8859,
    8874,
    9006,
    9034,
    9865,
    10013,
    10033,
    10059,
    10246,
    10596,
    10628,
    11246,
    11252,
    11258,
    12854,
    13050,
    13184,
    13357,
    13763,
    13908,
    14086,
    14497,
    14565,
    14631,
    14712,
    14949,
    14979,
    15023,
    15037,
    15217,
    15321,
    15431,
    15824,
    15832,
    16020,
    16045,
    16094,
    16128,
    16290,
    16473,
    16600,
    16654,
    16666,
    19744,
    20002,
    20009,
    20016,
    20023,
    20046,
    21599,
    21606,
    21641,
    22613,
    22765,
    22766,
    23213,
    23737,
    24224,
    24396,
    24410,
    24520,
    25933,
    26712,
    27941,
    28045,
    29011,
    // opening list only
    19952,
    16014,
    16573,
    8324,
    7947,
    2079,
    9852,
    25317,
    23004,
    15856,
    25619,
    26769,
    26701,
    29110,
    29088,
    28910,
    29065,
    2838,
    13610,
    7001,
    // work tables of prints and statistics, accounting transfer tables, tables opened by their own
    // classes
    3091,
    6414,
    21436,
    5303,
    5362,
    9999,
    14522,
    8001,
    24209,
    17208,
};

} // namespace

TEST(DictionaryTables, EveryListedTableIsCreatedAndOpenedEmpty) {
    Fixture fx(tx::dico::CompiledDictionary());
    DDico* dico = fx.Schema().GetDico();
    for (uint32_t number : kTableNumbers) {
        const DRubricTable* rubric = dico->GetTable(number);
        if (rubric == nullptr)
            continue; // not authored yet: the opening skips it the same way
        SCOPED_TRACE(number);
        {
            EDataTable t(int(number), &fx.Schema());
            ASSERT_TRUE(t.IsOpen()) << t.IsError();
            EXPECT_EQ(t.GetNbDatas(true), 0);
            t.InitBuffer();
            EXPECT_GE(t.Insert(), 0) << t.IsError();
        }
        EDataTable again(int(number), &fx.Schema());
        ASSERT_TRUE(again.IsOpen()) << again.IsError();
        EXPECT_EQ(again.GetNbDatas(true), 1);
        // A table without keys (a single record reached by position) has no key order to walk.
        if (!rubric->GetKeys().empty()) {
            EXPECT_GE(again.GetFirst(), 0) << again.IsError();
        }
    }
}
