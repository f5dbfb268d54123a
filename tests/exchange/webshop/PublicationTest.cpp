// The catalogue publication on the program's dossier against the stand-in platform library:
// what a first and a later publication send, what a failure leaves behind, and the item list's
// "Envoi sur le site web...".
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Remise.h"
#include "exchange/webshop/OxaExportConfigUI.h"
#include "exchange/webshop/OxaRecords.h"
#include "exchange/webshop/OxaWebFields.h"
#include "tables/items/CArticle.h"
#include "tables/items/PromosRemises.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "tests/exchange/webshop/WebShopProgramTest.h"
#include "tests/support/RecordingUsageLog.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tx::test {
namespace {

using tx::rec::Article;
namespace web = tx::webshop::web;

constexpr unsigned kPublicationItemsList = 5596, kPublicationSendCommand = 20128;
constexpr const char* kPublicationFamily = "WEBFAM";

// Zero padding gives each number below 100000 the same six-character shape: 3 becomes "W00003".
// The buffer holds 16 characters and the terminator.
std::string PublicationCode(int i) {
    char code[17];
    std::snprintf(code, sizeof code, "W%05d", i);
    return code;
}

// The fixture keeps no state of its own. What the shop received and what the user was shown add up
// in the inherited m_fake and m_boxes, and what was already sent stays in the dossier's journal,
// so the runs within one test build on each other and their order matters.
class PublicationTest : public WebShopProgramTest {
protected:
    // A catalogue of `count` published items of one published family, and nothing else.
    static void MakeCatalogue(int count) {
        GDataTable stored{int(Article::kTable)};
        // The step asks for the first record again instead of the next one: the current record has
        // just been deleted, and the loop ends when no first one is left.
        for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetFirst())
            ASSERT_TRUE(stored.DeleteOne(pos));
        CArticle items;
        GDataTable families{int(tx::rec::Famille::kTable)};
        families.InitBuffer();
        tx::rec::Famille family(families.GetBuffer());
        family.SetCodeFam(kPublicationFamily);
        family.SetLibFam("Famille web");
        // The publication flag is a byte written straight into the record buffer, so it has to be
        // set after InitBuffer and before Insert.
        families.GetBuffer()[web::kFamilyFlag] = 1;
        ASSERT_GE(families.Insert(), 0);
        for (int i = 0; i < count; ++i) {
            items.InitBuffer();
            Article item(items.GetBuffer());
            item.SetCode(PublicationCode(i));
            item.SetDesignation("Article web");
            item.SetCodeFam(kPublicationFamily);
            // Prices start at 10.0 and differ from item to item (item 3 costs 13.0), so a later
            // price of 1.5 is a real change for whichever item gets it.
            item.SetPxVenteHT(0, 10.0 + i);
            items.GetBuffer()[web::kItemFlag] = 1;
            ASSERT_GE(items.Insert(), 0);
        }
    }
    // Rewrites item `i` through `change`.
    template <class Change> static void ChangeItem(int i, Change change) {
        // The item is read into the table's buffer, `change` edits that buffer in place, and
        // Update writes it back at the position found. Without the lookup the edit would apply to
        // no particular record.
        GDataTable items{int(Article::kTable)};
        std::string key = PublicationCode(i);
        // The search compares 17 bytes while the code has six characters. The padding fills the
        // rest of the key with zeros, so the lookup does not read past the string.
        key.resize(17, '\0');
        const int32_t pos = items.GetEqual(0, key.data(), 17);
        ASSERT_GE(pos, 0);
        change(items.GetBuffer());
        ASSERT_GE(items.Update(pos), 0);
    }
    // Each call makes a new publication object, so what one run knows of the previous one comes
    // from stored data. The tests see false both when there is nothing to send and when the
    // platform refuses.
    bool Publish() {
        COxaExportConfigUI publication(m_app->GetMainWnd(), 0);
        publication.SetFlags(COxaExportConfig::kSendItems | COxaExportConfig::kIncremental);
        return publication.Run();
    }
    // Copies the stored bytes of each journal record, since the buffer is filled again at the next
    // step. Two results compare equal when the same records come in the same order, byte for byte.
    static std::vector<std::vector<uint8_t>> Journal() {
        CJlEnvoiOxatis journal;
        std::vector<std::vector<uint8_t>> records;
        for (int32_t pos = journal.GetFirst(); pos >= 0; pos = journal.GetNext())
            records.emplace_back(journal.GetBuffer(),
                                 journal.GetBuffer() + tx::rec::JlEnvoi::kStoredLength);
        return records;
    }
};

TEST_F(PublicationTest, ACatalogueIsSentOnceAndThenOnlyWhatChanged) {
    // Created before the first publication so that it records all three runs; its counters add up
    // and are not reset between them.
    RecordingUsageLog usage;
    MakeCatalogue(1000);
    ASSERT_TRUE(Publish());
    ASSERT_EQ(m_fake->uploads.size(), 1u);
    const auto products = Uploaded("products");
    ASSERT_EQ(products.size(), 1000u);
    for (const auto& record : products) {
        ASSERT_EQ(record.size(), size_t(tx::webshop::kProductRecordSize));
        // A product record opens with its own length, as a 32-bit integer at offset 0.
        ASSERT_EQ(tx::webshop::GetInt32(record.data(), 0), tx::webshop::kProductRecordSize);
    }
    EXPECT_EQ(UploadedCodes().size(), 1000u); // each item once
    const auto categories = Uploaded("categories");
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].size(), size_t(tx::webshop::kCategoryRecordSize));
    EXPECT_STREQ(reinterpret_cast<const char*>(categories[0].data() + 12), "Famille web");
    // The question named the counts and the shop.
    ASSERT_FALSE(m_boxes.shown.empty());
    // The accented letter is the single byte E9. The literal is split after it because a
    // hexadecimal escape takes every hex digit that follows, and the "f" of the word is one.
    EXPECT_NE(m_boxes.shown.back().find("1000 r\xE9"
                                        "f\xE9rence(s) articles"),
              std::string::npos);
    EXPECT_NE(m_boxes.shown.back().find("boutique.example?"), std::string::npos);
    // The session carried the account and the connection kind 0.
    ASSERT_FALSE(m_fake->identities.empty());
    // Sixteen characters cover the first two fields with their separators; whatever follows them
    // is not compared.
    EXPECT_EQ(m_fake->identities.back().substr(0, 16), "boutique|s3cret|");
    // The usage log counts what was sent: products and categories; grids and sales
    // representatives share a counter.
    const std::map<int, int64_t> sentOnce = {{1320, 1000}, {37, 1}, {35, 0}, {38, 0}};
    // The whole map is compared: the two zero counts must have been recorded as well, and a
    // counter not listed here would fail the test.
    EXPECT_EQ(usage.counters, sentOnce);

    // Three items changed: only they are sent, with their family.
    for (int i : {3, 500, 999})
        ChangeItem(i, [](uint8_t* item) { Article(item).SetPxVenteHT(0, 1.5); });
    ASSERT_TRUE(Publish());
    ASSERT_EQ(m_fake->uploads.size(), 2u);
    EXPECT_EQ(UploadedCodes(), (std::set<std::string>{PublicationCode(3), PublicationCode(500),
                                                      PublicationCode(999)}));
    // The price is copied out of the record with memcpy because its offset need not be aligned for
    // a double.
    double price = 0;
    std::memcpy(&price, Uploaded("products")[0].data() + tx::webshop::product::kPrices, 8);
    EXPECT_EQ(price, 1.5);
    // The first upload did carry the category, so this also relies on Uploaded reading the latest
    // upload alone.
    EXPECT_TRUE(Uploaded("categories").empty()); // the family did not change
    // 1000 products from the first run and 3 from the second.
    EXPECT_EQ(usage.counters[1320], 1003);

    // Nothing changed: nothing is sent and the user is told.
    m_boxes.shown.clear();
    EXPECT_FALSE(Publish());
    EXPECT_EQ(m_fake->uploads.size(), 2u);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0], "Aucun article trouv\xE9 !\n");
    EXPECT_EQ(usage.counters[1320], 1003) << "nothing sent, nothing counted";
}

// The journal decides what the next incremental run sends. If a failed run noted item 2 as sent,
// its new description would never reach the shop, so the journal must stay identical until an
// upload succeeds.
TEST_F(PublicationTest, ALibraryErrorLeavesThePublicationRecordsUnchanged) {
    MakeCatalogue(5);
    ASSERT_TRUE(Publish());
    ChangeItem(2, [](uint8_t* item) { Article(item).SetDesignation("Chaise"); });
    const auto before = Journal();
    ASSERT_EQ(before.size(), 6u); // five items and their family

    const struct {
        const char* what;
        int32_t addStatus;
        bool failUpload;
        // A product refused while the upload is being filled is reported with the name of the
        // failing step; a refused upload shows the platform's text alone.
        const char* message;
    } cases[] = {
        {"a refused product", 1, false, "Erreur AddProd: Erreur de la plateforme"},
        {"a refused upload", 0, true, "Erreur de la plateforme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written for each case, so the refusal of the first does not carry over
        // into the second.
        m_fake->addStatus = c.addStatus;
        m_fake->failUpload = c.failUpload;
        m_boxes.shown.clear();
        EXPECT_FALSE(Publish());
        // Still the first, successful publication: a refused attempt adds nothing to the list of
        // uploads.
        EXPECT_EQ(m_fake->uploads.size(), 1u);
        ASSERT_FALSE(m_boxes.shown.empty());
        EXPECT_EQ(m_boxes.shown.back(), c.message);
        EXPECT_EQ(Journal(), before);
    }
    // Once the platform answers again, the change still waits to be sent.
    m_fake->addStatus = 0;
    m_fake->failUpload = false;
    ASSERT_TRUE(Publish());
    EXPECT_EQ(UploadedCodes(), std::set<std::string>{PublicationCode(2)});
}

TEST_F(PublicationTest, AnItemTakenOffTheShopIsRemovedAndForgotten) {
    MakeCatalogue(3);
    ASSERT_TRUE(Publish());
    // The item stays in the dossier and just loses its flag. That alone gives the next run
    // something to do, which is why it returns true with no other change.
    ChangeItem(1, [](uint8_t* item) { item[web::kItemFlag] = 0; });
    ASSERT_TRUE(Publish());
    EXPECT_EQ(m_fake->removed, std::vector<std::string>{"products:" + PublicationCode(1)});
    CJlEnvoiOxatis journal;
    // Once the removal is done the journal no longer knows the item, while its neighbour keeps its
    // entry; the last run below therefore finds nothing to remove.
    EXPECT_FALSE(journal.Find(CJlEnvoiOxatis::kArticle, Chaine(PublicationCode(1).c_str())));
    EXPECT_TRUE(journal.Find(CJlEnvoiOxatis::kArticle, Chaine(PublicationCode(0).c_str())));
    // Nothing left to remove the next time.
    m_fake->removed.clear();
    EXPECT_FALSE(Publish());
    EXPECT_TRUE(m_fake->removed.empty());
}

TEST_F(PublicationTest, DiscountGridsAreSentWithTheirRoundedThresholdsAndOnlyOnce) {
    GDataTable stored{int(tx::rec::Remise::kTable)};
    // The dossier's own grids are cleared first, so that exactly one record is expected in the
    // upload.
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetFirst())
        ASSERT_TRUE(stored.DeleteOne(pos));
    CRemise grids;
    grids.InitBuffer();
    tx::rec::Remise grid(grids.GetBuffer());
    grid.SetCodeRemise("R1");
    grid.SetLibelle("Remise web");
    grid.SetBaseVente(1); // amounts
    // The third decimal is there to be rounded away: 100.004 must reach the shop as 100.0, while
    // the rate of 5.0 goes unchanged.
    grid.SetSeuilVente(0, 100.004);
    grid.SetTauxVente(0, 5.0);
    ASSERT_GE(grids.Insert(), 0);

    COxaExportConfigUI first(m_app->GetMainWnd(), 0);
    first.SetFlags(COxaExportConfig::kSendDiscountGrids | COxaExportConfig::kIncremental);
    ASSERT_TRUE(first.Run());
    const auto records = Uploaded("grids");
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), size_t(tx::webshop::kDiscountGridRecordSize));
    namespace g = tx::webshop::grid;
    EXPECT_STREQ(reinterpret_cast<const char*>(records[0].data() + g::kCode), "R1");
    // The kind is translated on the way: base 1 in the dossier's record is sent as 2.
    EXPECT_EQ(tx::webshop::GetInt32(records[0].data(), g::kKind), 2);
    double threshold = 0, rate = 0;
    std::memcpy(&threshold, records[0].data() + g::kRows, 8);
    // A row holds the threshold and then its rate, each an eight-byte double.
    std::memcpy(&rate, records[0].data() + g::kRows + 8, 8);
    EXPECT_EQ(threshold, 100.0);
    EXPECT_EQ(rate, 5.0);

    // Unchanged since: nothing to send, and the user is told.
    m_boxes.shown.clear();
    COxaExportConfigUI second(m_app->GetMainWnd(), 0);
    second.SetFlags(COxaExportConfig::kSendDiscountGrids | COxaExportConfig::kIncremental);
    EXPECT_FALSE(second.Run());
    EXPECT_EQ(m_fake->uploads.size(), 1u);
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Aucune fiche Remise \xE0 envoyer !\n"});
}

TEST_F(PublicationTest, TheItemListSendsTheSelectedItems) {
    MakeCatalogue(4);
    CBrowseViewTarlen* list = OpenList(kPublicationItemsList);
    ASSERT_NE(list, nullptr);
    const int32_t first = PositionOf(Article::kTable, PublicationCode(1).c_str(), 17);
    const int32_t second = PositionOf(Article::kTable, PublicationCode(3).c_str(), 17);
    list->Grid().GotoRow(RowOf(*list, first));
    // The false argument keeps the row chosen before, so both items are selected when the command
    // is sent.
    list->Grid().GotoRow(RowOf(*list, second), false);
    list->SendMessage(WM_COMMAND, kPublicationSendCommand);
    ASSERT_EQ(m_fake->uploads.size(), 1u);
    // Items 0 and 2 were never published either, yet they stay out: the selection limits what is
    // sent.
    EXPECT_EQ(UploadedCodes(), (std::set<std::string>{PublicationCode(1), PublicationCode(3)}));

    // Without the whole account the account's dialog comes first; cancelling it sends nothing.
    COxaParams params;
    params.SetPassword(Chaine());
    params.Save();
    tx::ui::ModalScript script;
    // The expected dialog is registered before the command, because SendMessage does not return
    // until the command, dialog included, is finished.
    script.ExpectDialog(4703, IDCANCEL);
    list->SendMessage(WM_COMMAND, kPublicationSendCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_fake->uploads.size(), 1u);
}

// Builds records in memory, without the program or a dossier. Bit 0x10 of the first field set
// announces the second description and bit 0x20 the one numbered 0, which no case fills in.
TEST(PublicationRecordTest, DescriptionsAndTheFieldMaskDecideWhatTheShopTakes) {
    std::vector<uint8_t> item(Article::kBufferLength, 0);
    Article(item.data()).SetCode("ART1");
    namespace product = tx::webshop::product;
    const auto set1 = [](const std::vector<uint8_t>& record) {
        return uint32_t(tx::webshop::GetInt32(record.data(), product::kFieldSet1));
    };
    const std::string longText(4100, 'x');
    const struct {
        const char* what;
        const char* description2;
        bool skipEmpty;
        // The low byte BE leaves out bits 0x40 and 0x01. AE leaves out 0x10 as well, so in the
        // last case the five characters of the text are still in the record but its bit is off.
        uint32_t maskLow;
        bool desc2Sent, desc0Sent;
        size_t desc2Length;
    } cases[] = {
        {"a long description is cut", longText.c_str(), false, 0xFFFFFFBE, true, true, 4000},
        {"an empty description clears the shop's", "", false, 0xFFFFFFBE, true, true, 0},
        {"an empty description is kept out when asked", "", true, 0xFFFFFFBE, false, false, 0},
        {"a field out of the mask never reaches the shop", "texte", false, 0xFFFFFFAE, false, true,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tx::webshop::ProductSource source;
        source.item = item.data();
        source.description2 = Chaine(c.description2);
        tx::webshop::RecordOptions options;
        options.skipEmptyDescriptions = c.skipEmpty;
        options.mask.low = c.maskLow;
        const std::vector<uint8_t> record = tx::webshop::ProductRecord(source, options);
        ASSERT_EQ(record.size(), size_t(tx::webshop::kProductRecordSize));
        EXPECT_EQ((set1(record) & 0x10) != 0, c.desc2Sent);
        EXPECT_EQ((set1(record) & 0x20) != 0, c.desc0Sent);
        // The length is bounded by the field's width, so the count cannot run into the next field
        // even if no terminator is found: 4100 characters come out as 4000.
        EXPECT_EQ(::strnlen(reinterpret_cast<const char*>(record.data() + product::kDescription2),
                            product::kDescriptionWidth),
                  c.desc2Length);
        EXPECT_EQ(set1(record) & 0x41, 0u); // never in the default mask
        EXPECT_STREQ(reinterpret_cast<const char*>(record.data() + product::kCode), "ART1");
    }
}

} // namespace
} // namespace tx::test
