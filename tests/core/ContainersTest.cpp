// Keyed containers: lookup modes, the remembered index, key orders of the dictionaries, renames,
// removal, copy on write, and the sorted set of texts.
#include "core/Dictionnary.h"
#include "core/NamedArray.h"
#include "core/TableauUnique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Exposes the remembered index and counts key comparisons.
template <class M> class Probe : public M {
public:
    using typename M::KeyType;
    using typename M::PairType;

    // The base class depends on the template parameter, so the inherited member is only found
    // through this->.
    int LastIndex() const { return this->m_lastIndex; }
    // Overrides the comparison that the container's lookups call, so the tests can measure the
    // cost of a lookup and not just its answer.
    int Compare(const KeyType& key, const PairType& pair) const override {
        ++comparisons;
        return M::Compare(key, pair);
    }
    // Mutable because Compare is const.
    mutable int comparisons = 0;
};

// Reads the keys in stored order through the array base, without a lookup that would move the
// remembered index. A key with an embedded NUL would be cut at it.
template <class M> std::vector<std::string> Keys(const M& map) {
    std::vector<std::string> keys;
    const PTableau<typename M::PairType>& pairs = map;
    for (int i = 0; i < pairs.GetSize(); ++i) {
        keys.emplace_back(pairs[i].key.c_str());
    }
    return keys;
}

// Values are 1, 2, 3 and so on in list order. A key that the container takes as equal to an
// earlier one overwrites its value, so the value tells which spelling was set last.
template <class M> M Build(std::initializer_list<const char*> keys) {
    M map;
    int value = 0;
    for (const char* key : keys) {
        map.SetAt(key, ++value);
    }
    return map;
}

using SortedMap = Probe<FSortedMap<Chaine, int>>;

} // namespace

// Mode 0 wants the exact key, 1 takes it or the next one, 2 it or the previous one, 3 inserts it
// if missing, and 4 takes the next one or, past the end, the last. Mode 7 answers like mode 0. For
// "C" between B (0) and D (1) this gives -1, 1, 0, 1 and 1 for modes 0 to 4.
TEST(ContainersTest, SortedLookupModesAnswerTheSameFromEveryProbe) {
    struct Case {
        const char* key;
        int mode;
        int expected;
        std::vector<std::string> after;
    };
    const std::vector<std::string> bdf = {"B", "D", "F"};
    const std::vector<Case> cases = {
        {"C", 0, -1, bdf},
        {"C", 1, 1, bdf},
        {"C", 2, 0, bdf},
        {"C", 4, 1, bdf},
        {"C", 3, 1, {"B", "C", "D", "F"}},
        {"A", 0, -1, bdf},
        {"A", 1, 0, bdf},
        {"A", 2, -1, bdf},
        {"A", 4, 0, bdf},
        {"A", 3, 0, {"A", "B", "D", "F"}},
        {"G", 0, -1, bdf},
        {"G", 1, -1, bdf},
        {"G", 2, 2, bdf},
        {"G", 4, 2, bdf},
        {"G", 3, 3, {"B", "D", "F", "G"}},
        {"E", 2, 1, bdf},
        {"E", 1, 2, bdf},
        {"D", 1, 1, bdf},
        {"F", 2, 2, bdf},
        {"B", 7, 0, bdf},
        {"Z", 7, -1, bdf},
        {"", 4, 0, bdf},
    };
    for (const char* hint : {"", "B", "D", "F"}) {
        for (const Case& c : cases) {
            // The map is rebuilt for each case because mode 3 changes it.
            SortedMap map = Build<SortedMap>({"B", "D", "F"});
            // The empty hint skips the priming lookup and leaves the remembered index as building
            // the map left it.
            if (*hint != '\0') {
                map.Find(hint, 0);
            }
            EXPECT_EQ(map.Find(c.key, c.mode), c.expected)
                << "key " << c.key << " mode " << c.mode << " hint " << hint;
            // The remembered index follows the answer, so a miss resets it to -1.
            EXPECT_EQ(map.LastIndex(), c.expected);
            EXPECT_EQ(Keys(map), c.after);
        }
    }
}

TEST(ContainersTest, SortedLookupAgreesWithAnOrderedSetAtEverySize) {
    // The fixed seed gives the same keys and probes on each run.
    std::mt19937 random(7);
    for (int size : {1, 2, 3, 7, 64, 301}) {
        std::set<int> reference;
        FSortedMap<int, int> map;
        // Random keys can repeat, so the loop runs until the set holds enough distinct ones, not
        // for a fixed number of draws.
        while (static_cast<int>(reference.size()) < size) {
            const int key = static_cast<int>(random() % 2000) * 2; // even keys; odd ones miss
            reference.insert(key);
            map.SetAt(key, key);
        }
        const std::vector<int> keys(reference.begin(), reference.end());
        const int last = size - 1;
        // Keys run from 0 to 3998 at most, so the queries go past both ends.
        for (int query = -1; query <= 4001; ++query) {
            // This is the number of keys not above the query, so after - 1 is the last such key.
            // With keys {2, 6}, query 4 gives after = 1, hence next 1, previous 0 and nearest 1;
            // query 9 gives after = 2, hence next -1, previous 1 and nearest 1.
            const int after =
                static_cast<int>(std::upper_bound(keys.begin(), keys.end(), query) - keys.begin());
            const bool found = after > 0 && keys[after - 1] == query;
            const int next = found ? after - 1 : (after > last ? -1 : after);
            const int nearest = found ? after - 1 : (after > last ? last : after);
            // From a random remembered index each time.
            map.Find(keys[random() % keys.size()], 0);
            ASSERT_EQ(map.Find(query, 0), found ? after - 1 : -1) << size << " " << query;
            map.Find(keys[random() % keys.size()], 0);
            ASSERT_EQ(map.Find(query, 1), next) << size << " " << query;
            map.Find(keys[random() % keys.size()], 0);
            ASSERT_EQ(map.Find(query, 2), after - 1) << size << " " << query;
            map.Find(keys[random() % keys.size()], 0);
            ASSERT_EQ(map.Find(query, 4), nearest) << size << " " << query;
        }
        // The lookups in modes 0, 1, 2 and 4 must not have inserted anything.
        ASSERT_EQ(map.GetCount(), size);
        const PTableau<EPair<int, int>>& pairs = map;
        for (int i = 0; i < size; ++i) {
            ASSERT_EQ(pairs[i].key, keys[i]);
        }
    }
}

TEST(ContainersTest, EmptySortedMapOnlyInsertsInMode3) {
    for (int mode : {0, 1, 2, 4, 9}) {
        SortedMap map;
        EXPECT_EQ(map.Find("K", mode), -1) << mode;
        EXPECT_EQ(map.GetCount(), 0);
    }
    SortedMap map;
    EXPECT_EQ(map.Find("K", 3), 0);
    EXPECT_EQ(map.GetCount(), 1);
    // Mode 3 gives the new pair a default value, 0 for an int.
    EXPECT_EQ(map.ValueAt("K"), 0);
}

TEST(ContainersTest, RememberedIndexMakesScansCheap) {
    SortedMap map;
    char key[] = "k000";
    for (int i = 0; i < 500; ++i) {
        // Zero padding makes text order follow numeric order, so each new key belongs at the end.
        // "k499" and its NUL just fill the five-byte buffer.
        std::snprintf(key, sizeof key, "k%03d", i);
        map.comparisons = 0;
        map.SetAt(key, i);
        EXPECT_LE(map.comparisons, 1) << key; // the remembered last pair only
    }
    map.comparisons = 0;
    EXPECT_EQ(map.Find("k250", 0), 250);
    // Halving 500 pairs takes about 9 steps, so 12 leaves a little room for trying the remembered
    // index and rules out a linear scan.
    EXPECT_LE(map.comparisons, 12);
    map.comparisons = 0;
    EXPECT_EQ(map.ValueAt("k250"), 250);
    // The preceding Find left the index on this key, so one comparison is enough.
    EXPECT_EQ(map.comparisons, 1);
}

TEST(ContainersTest, UnsortedLookupModes) {
    using Map = Probe<FAssociative<Chaine, int>>;
    Map map = Build<Map>({"y", "x"});
    // Without an order there is no next or previous key: on a miss mode 4 falls back to the last
    // pair, modes 1 and 2 give -1, and mode 3 appends.
    EXPECT_EQ(map.Find("z", 4), 1);
    EXPECT_EQ(map.Find("z", 1), -1);
    EXPECT_EQ(map.Find("z", 2), -1);
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.Find("z", 3), 2);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"y", "x", "z"}));
    EXPECT_EQ(map.Find("x", 0), 1);
    map.comparisons = 0;
    EXPECT_TRUE(map.Contains("x"));
    // A scan from the start would compare "y" and then "x"; the remembered index goes straight to
    // "x".
    EXPECT_EQ(map.comparisons, 1);

    FAssociative<int, int> empty;
    EXPECT_EQ(empty.Find(4, 4), -1);
}

TEST(ContainersTest, DictionariesOrderTextKeysTheirOwnWay) {
    const auto keys = {"abc", "b", "ABD", "ABC", "ab", "\xE9t\xE9", "\xC9T\xC9"};
    // This order compares unsigned bytes, so capitals come before small letters and accented
    // letters come last.
    EXPECT_EQ(Keys(Build<FDictionnary<int>>(keys)),
              (std::vector<std::string>{"ABC", "ABD", "ab", "abc", "b", "\xC9T\xC9", "\xE9t\xE9"}));
    // Accented capitals sort before ASCII under the no-case order.
    EXPECT_EQ(Keys(Build<FDictionnaryNCS<int>>(keys)),
              (std::vector<std::string>{"\xC9T\xC9", "\xE9t\xE9", "ab", "ABC", "abc", "ABD", "b"}));

    FDictionnaryNoCase<int> noCase = Build<FDictionnaryNoCase<int>>(keys);
    // Seven keys become five: "ABC" falls on "abc" and the capital accented word on the small one.
    // The first spelling stays as the key while the later value replaces the earlier.
    EXPECT_EQ(Keys(noCase), (std::vector<std::string>{"\xE9t\xE9", "ab", "abc", "ABD", "b"}));
    EXPECT_EQ(noCase.ValueAt("aBc"), 4); // "ABC" set the value of "abc"
    EXPECT_EQ(noCase.ValueAt("\xC9t\xE9"), 7);

    // 0xED is no lower-case 0xCD under the upper-case table: two keys.
    FDictionnaryNoCase<int> accents = Build<FDictionnaryNoCase<int>>({"\xCD", "\xED"});
    EXPECT_EQ(accents.GetCount(), 2);
}

TEST(ContainersTest, SortedMapKeysUseTheirTypesOrder) {
    FSortedMap<int, int> signedKeys;
    FSortedMap<unsigned, int> unsignedKeys;
    for (int k : {5, -1, 0, 3}) {
        signedKeys.SetAt(k, k);
        // The cast turns -1 into 0xFFFFFFFF, which must sort last here although it sorts first as
        // a signed key.
        unsignedKeys.SetAt(static_cast<unsigned>(k), k);
    }
    const PTableau<EPair<int, int>>& s = signedKeys;
    const PTableau<EPair<unsigned, int>>& u = unsignedKeys;
    EXPECT_EQ(s[0].key, -1);
    EXPECT_EQ(s[3].key, 5);
    EXPECT_EQ(u[0].key, 0u);
    EXPECT_EQ(u[3].key, 0xFFFFFFFFu);

    // Chaine keys of a plain sorted map stop at the first NUL for order, not for equality.
    FSortedMap<Chaine, int> texts;
    texts.SetAt(Chaine("a\0b", 3), 1);
    texts.SetAt("a", 2);
    EXPECT_EQ(texts.GetCount(), 2);
    // The two keys tie in the order, so a lookup must also test equality; stopping at the first
    // tie could return 1.
    EXPECT_EQ(texts.ValueAt("a"), 2);
}

TEST(ContainersTest, NamedArraysKeepInsertionOrder) {
    FNamedArray<int> exact = Build<FNamedArray<int>>({"Nom", "nom", "Ville"});
    EXPECT_EQ(Keys(exact), (std::vector<std::string>{"Nom", "nom", "Ville"}));
    FNamedArrayNoCase<int> noCase = Build<FNamedArrayNoCase<int>>({"Nom", "nom", "Ville"});
    EXPECT_EQ(Keys(noCase), (std::vector<std::string>{"Nom", "Ville"}));
    // "nom" replaced the value of "Nom" without adding a pair, which also puts "Ville" at index 1.
    EXPECT_EQ(noCase.ValueAt("NOM"), 2);
    EXPECT_EQ(noCase.IndexOf("VILLE"), 1);
}

TEST(ContainersTest, RenameKeepsValuesAndOrder) {
    struct Case {
        const char* from;
        const char* to;
        bool renamed;
        std::vector<std::string> after;
    };
    // A rename fails when the new name exists (D to F) or the old one does not (C to A). Otherwise
    // the pair moves to its sorted place: F renamed to A goes from index 2 to index 0.
    for (const Case& c :
         {Case{"B", "E", true, {"D", "E", "F"}}, Case{"F", "A", true, {"A", "B", "D"}},
          Case{"D", "C", true, {"B", "C", "F"}}, Case{"D", "F", false, {"B", "D", "F"}},
          Case{"C", "A", false, {"B", "D", "F"}}}) {
        SortedMap map = Build<SortedMap>({"B", "D", "F"});
        // ValueAt inserts a missing key, so reading the value of "C" here would add it and spoil
        // the failing case.
        const int value = c.renamed ? map.ValueAt(c.from) : 0;
        EXPECT_EQ(map.Rename(c.from, c.to), c.renamed) << c.from << "->" << c.to;
        EXPECT_EQ(Keys(map), c.after);
        if (c.renamed) {
            EXPECT_EQ(map.ValueAt(c.to), value);
        }
    }
    SortedMap single = Build<SortedMap>({"B"});
    EXPECT_TRUE(single.Rename("B", "A"));
    EXPECT_EQ(Keys(single), (std::vector<std::string>{"A"}));

    FNamedArray<int> unsorted = Build<FNamedArray<int>>({"B", "D", "F"});
    // In an unsorted container the renamed pair keeps its position.
    EXPECT_TRUE(unsorted.Rename("B", "Z"));
    EXPECT_FALSE(unsorted.Rename("D", "Z"));
    EXPECT_EQ(Keys(unsorted), (std::vector<std::string>{"Z", "D", "F"}));

    FDictionnaryNoCase<int> noCase = Build<FDictionnaryNoCase<int>>({"b", "d"});
    // "D" equals the existing "d" under this container's comparison, so the name is taken.
    EXPECT_FALSE(noCase.Rename("b", "D"));
}

TEST(ContainersTest, RemoveClearsTheRememberedIndex) {
    SortedMap map = Build<SortedMap>({"B", "D", "F"});
    map.Find("D", 0);
    // Removing a missing key changes no pair but still resets the remembered index.
    map.Remove("C");
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map.LastIndex(), -1);
    map.Find("F", 0);
    map.Remove("F");
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(map.LastIndex(), -1);

    // Pairs removed through the array leave the index beyond the end: it is not followed.
    map.Find("D", 0);
    // Leaves only "B" while the remembered index is still 1, equal to the new size.
    map.RemoveAt(1, 1);
    EXPECT_EQ(map.Find("D", 0), -1);
    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.LastIndex(), -1);
    // RemoveAll releases the storage as well as the pairs.
    EXPECT_EQ(map.GetStorage(), nullptr);
}

TEST(ContainersTest, ValuesAreDefaultAndWritable) {
    FDictionnary<int> counts;
    for (const char* word : {"un", "deux", "un", "trois", "un"}) {
        // ValueAt returns a reference to the stored value, and a new key starts at 0, so counting
        // needs no test for the first occurrence.
        ++counts.ValueAt(word);
    }
    EXPECT_EQ(counts.ValueAt("un"), 3);
    EXPECT_EQ(counts.ValueAt("deux"), 1);
    EXPECT_EQ(counts.ValueAt("quatre"), 0); // reading a missing key inserts it
    // "un", "deux", "trois" and the "quatre" that was only read.
    EXPECT_EQ(counts.GetCount(), 4);

    FDictionnary<PTableau<Chaine>> lists;
    lists.ValueAt("a").Add("x");
    // The second call reaches the same stored list, so both texts end up in it.
    lists.ValueAt("a").Add("y");
    EXPECT_EQ(lists.ValueAt("a").GetSize(), 2);
    EXPECT_EQ(lists.ValueAt("b").GetSize(), 0);
}

TEST(ContainersTest, CopiesShareThePairsUntilALookup) {
    FDictionnary<Chaine> original;
    original.SetAt("k", "v");
    FDictionnary<Chaine> copy = original;
    EXPECT_EQ(copy.GetStorage(), original.GetStorage());
    // Even a lookup that only reads gives the copy its own storage, so a pointer taken from
    // GetStorage before it no longer describes the copy.
    EXPECT_TRUE(copy.Contains("k"));
    EXPECT_NE(copy.GetStorage(), original.GetStorage());
    copy.SetAt("k", "w");
    copy.SetAt("l", "x");
    // Neither the new value nor the new key may reach the original.
    EXPECT_EQ(original.GetCount(), 1);
    EXPECT_EQ(original.ValueAt("k"), Chaine("v"));

    // Destroyed through the base class: the pairs go with it.
    EAssociative<EPair<Chaine, Chaine>>* owned = new FDictionnaryNCS<Chaine>;
    owned->SetAt("a", "b");
    // This needs a virtual destructor in the base class.
    delete owned;
}

TEST(ContainersTest, SortedSetOfTexts) {
    PUniqueT<Chaine> set;
    EXPECT_EQ(set.Add("m"), 0);
    // Add returns the size before the call, not the position: "c" gives 1 although it is stored at
    // index 0. The result alone therefore does not tell whether the text was new.
    EXPECT_EQ(set.Add("c"), 1);
    EXPECT_EQ(set.Add("x"), 2);
    EXPECT_EQ(set.Add("c"), 3); // already there: the size does not change
    EXPECT_EQ(set.GetSize(), 3);
    EXPECT_EQ(set.Find("m", 0), 1);
    // "n" is missing, so mode 1 gives the next item, "x" at index 2.
    EXPECT_EQ(set.Find("n", 1), 2);
    EXPECT_FALSE(set.Contains("M"));
    const PTableau<Chaine>& items = set;
    EXPECT_EQ(items[0], Chaine("c"));
    EXPECT_EQ(items[2], Chaine("x"));
}
