// Collections: the list filter and the check before deletion.
#include "core/Cp1252.h"
#include "dictionary/rec/StatCollection.h"
#include "platform/dictionary/DDico.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCollection.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <string>

namespace tx::test {
namespace {

using Collection = ItemsFixture;

// Covers the collection filter, the refusal to delete a collection in use, and the renaming of
// collections in the dictionary. The filter test sets the record's fields and asks IsInFilter
// without storing any row. The deletion tests insert an item or a master item naming a collection,
// then call IsSupprimable and read the refusal from the message boxes recorded in `boxes`.
TEST_F(Collection, FilterBoundsIgnoreCase) {
    CCollection c;
    FiltreCollection f;
    std::memset(&f, 0, sizeof f);
    std::strcpy(f.libelleFin, "Summer");
    c.Filtre = &f;
    // Only the upper label bound "Summer" is set: SUMMER equals it without case, Autumn sorts
    // before it and Winter after it.
    struct Case {
        const char *code, *libelle;
        bool passe;
    } cases[] = {{"S1", "SUMMER", true}, {"S2", "Autumn", true}, {"S3", "Winter", false}};
    for (const Case& k : cases) {
        c.Rec().SetCodeCollection(k.code);
        c.Rec().SetLibelleCollection(k.libelle);
        EXPECT_EQ(c.IsInFilter(), k.passe) << k.libelle;
    }
    // The table still points at f, so the change applies at once. The label Autumn passes, so it
    // is the code S1, below "s2", that excludes the record.
    std::strcpy(f.codeDebut, "s2");
    c.Rec().SetCodeCollection("S1");
    c.Rec().SetLibelleCollection("Autumn");
    EXPECT_FALSE(c.IsInFilter());
}

TEST_F(Collection, UsedCollectionCannotBeDeleted) {
    CArticle a;
    a.InitBuffer();
    a.Rec().SetCode("ITEM");
    a.Rec().SetCodeCollection("SUM");
    ASSERT_GE(a.Insert(), 0);
    CCollection c;
    c.Rec().SetCodeCollection("WIN");
    EXPECT_TRUE(c.IsSupprimable(nullptr, true));
    c.Rec().SetCodeCollection("SUM");
    EXPECT_FALSE(c.IsSupprimable(nullptr, true));
    // The address of an int serves as a non-null window pointer; there is no CWnd behind it. A box
    // is expected only when there is both a parent and a request to report, hence none after the
    // earlier calls.
    int parent = 0;
    EXPECT_FALSE(c.IsSupprimable(reinterpret_cast<CWnd*>(&parent), false));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(c.IsSupprimable(reinterpret_cast<CWnd*>(&parent), true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(tx::core::Cp1252ToUtf8(boxes.shown[0].second),
              "Le Code Collection SUM est attaché à un ou plusieurs articles... (Premier article "
              "trouvé : ITEM) ");
}

TEST_F(Collection, CollectionOfAMasterItemCannotBeDeleted) {
    CArtMaster m;
    m.InitBuffer();
    m.Rec().SetCodeMaster("TSHIRTS");
    m.Rec().SetCodeCollectionMaster("WIN");
    ASSERT_GE(m.Insert(), 0);
    CCollection c;
    c.Rec().SetCodeCollection("WIN");
    int parent = 0;
    // No ordinary item names WIN, so the refusal comes from the master item, with a text of its
    // own that names TSHIRTS.
    EXPECT_FALSE(c.IsSupprimable(reinterpret_cast<CWnd*>(&parent), true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(tx::core::Cp1252ToUtf8(boxes.shown[0].second),
              "Le Code Collection WIN est attaché à un ou plusieurs articles collectifs... "
              "(Premier article collectif trouvé : TSHIRTS) ");
}

TEST_F(Collection, RenamingFollowsTheDossiersWords) {
    DDico& d = dico->GetDico();
    // Keeps a copy of the header, because the first call must leave both it and the user version
    // unchanged.
    const Chaine before = d.GetItem(tx::rec::Collection::kTable)->GetNativeHeader();
    CCollection::RenommerCollection("", "Saison");
    EXPECT_EQ(d.GetItem(tx::rec::Collection::kTable)->GetNativeHeader(), before);
    EXPECT_EQ(dico->GetUserVersion(), 0u);

    // One call reaches several dictionary entries: the table header takes the plural, while its
    // description, the statistics titles and the item key use the singular. The user version still
    // rises only once, from 0 to 1.
    CCollection::RenommerCollection("Saisons", "Saison");
    struct {
        uint32_t number;
        const char* header;
    } cases[] = {{tx::rec::Collection::kTable, "Saisons"},
                 {21436, "Cumuls Stat Saison"},
                 {tx::rec::StatCollection::kTable, "Statistiques Saison"}};
    for (const auto& k : cases)
        EXPECT_EQ(d.GetItem(k.number)->GetNativeHeader(), k.header);
    EXPECT_EQ(d.GetItem(tx::rec::Collection::kTable)->GetNativeDescription(), "Saison");
    const DKey* cle = d.GetTable(tx::rec::Article::kTable)->GetKey(7);
    ASSERT_NE(cle, nullptr);
    EXPECT_EQ(cle->GetNativeHeader(), "Saison");
    EXPECT_TRUE(d.GetTable(tx::rec::Article::kTable)->GetInternalFlag(25));
    EXPECT_EQ(dico->GetUserVersion(), 1u);
}

} // namespace
} // namespace tx::test
