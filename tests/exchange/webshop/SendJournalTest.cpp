// The web-shop send journal and the partner stock table on the program's dossier: what counts as
// changed since the last sending, what a sending records, the fold of a publication's journal,
// the settings record, and the stock last sent to the partner.
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Famille.h"
#include "dossier/AppContext.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "tests/exchange/webshop/WebShopFixture.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace tx::test {
namespace {

using J = tx::rec::JlEnvoi;
using Stock = CJlEnvoiOxatis::ArticleStock;

// A zero-filled record in which the code alone is written, so its dates start at zero. The copy
// includes the closing zero, so codeOffset plus the length plus 1 must fit in size: 293 + 23 + 1 =
// 317 for the contact's address, within its 486 bytes.
std::vector<uint8_t> Record(uint32_t size, uint32_t codeOffset, const char* code) {
    std::vector<uint8_t> record(size, 0);
    std::strcpy(reinterpret_cast<char*>(record.data() + codeOffset), code);
    return record;
}

// The journal's date and time of the aspect at `offset` for (kind, code), as the source's last
// change at `sourceOffset`, moved on by `hundredths`.
void StampLike(CJlEnvoiOxatis& journal, uint8_t kind, const char* code, uint32_t offset,
               std::vector<uint8_t>& source, uint32_t sourceOffset, int hundredths) {
    // Find leaves the record found in the journal's buffer, from which the date is read next. When
    // it fails, the assertion ends this helper but not the test that called it.
    ASSERT_TRUE(journal.Find(kind, Chaine(code)));
    std::memcpy(source.data() + sourceOffset, journal.GetBuffer() + offset, 8);
    // Just this byte moves, with no carry into the others: 0 gives a source exactly as old as the
    // sending, 1 a source later by the smallest step.
    source[sourceOffset + 4] = uint8_t(source[sourceOffset + 4] + hundredths);
}

// The comparison is strict: a source stamped at the very moment of the sending counts as sent, and
// one hundredth more makes it modified. The stamps are copied from the journal rather than taken
// from the clock, so the result does not depend on how fast the test runs.
TEST_F(WebShopTest, ADatedAspectIsSentAgainOnlyWhenItsSourceChangedLater) {
    CJlEnvoiOxatis journal;
    std::vector<uint8_t> contact = Record(486, 293, "client@boutique.example");
    EXPECT_TRUE(journal.IsContactModified(contact.data())); // never sent
    journal.SetContactSent(contact.data());
    StampLike(journal, CJlEnvoiOxatis::kContact, "client@boutique.example",
              J::kDateUtilisateurOffset, contact, 474, 0);
    EXPECT_FALSE(journal.IsContactModified(contact.data()));
    StampLike(journal, CJlEnvoiOxatis::kContact, "client@boutique.example",
              J::kDateUtilisateurOffset, contact, 474, 1);
    EXPECT_TRUE(journal.IsContactModified(contact.data()));

    // A description sent, then gone: recorded with an empty date; nothing made for an unknown
    // item.
    journal.SetDescArt0Sent(Chaine("ART1"), false);
    // The description record has its code at byte 1 and its last change at byte 18, unlike the
    // contact's 293 and 474.
    std::vector<uint8_t> description = Record(64, 1, "ART1");
    StampLike(journal, CJlEnvoiOxatis::kArticle, "ART1", J::kDateDescription1Offset, description,
              18, 0);
    EXPECT_FALSE(journal.IsDescArt0Modified(description.data()));
    // True says that the text is gone: the date in the item's existing record is emptied instead
    // of set to now. The buffer is still on ART1, so the date can be checked without another Find.
    journal.SetDescArt0Sent(Chaine("ART1"), true);
    EXPECT_TRUE(J(journal.GetBuffer()).DateDescription1().IsNull());
    // The count before and after shows that marking a missing text as gone adds no record for an
    // item the journal does not know.
    const int64_t before = journal.GetNbDatas(true);
    journal.SetDescArt2Sent(Chaine("INCONNU"), true);
    EXPECT_EQ(journal.GetNbDatas(true), before);
}

TEST_F(WebShopTest, AnItemChangesWithItsPricesStockDelayAndTextsBeyondRounding) {
    // One unit of the last decimal kept for prices, for example 0.01 with two decimals. Taking it
    // from the dossier's setting keeps the price cases below right for other precisions.
    const double unit = 1.0 / std::pow(10.0, AppContext::Get().precisions.prix);
    CJlEnvoiOxatis journal;
    std::vector<uint8_t> item(tx::rec::Article::kBufferLength, 0);
    // The Article is a view on the bytes of `item`: its setters write into the vector that the
    // journal is given later.
    tx::rec::Article article(item.data());
    article.SetCode("ART1");
    article.SetDesignation("Chaise");
    article.SetPxVenteHT(0, 10.0);
    item[2257] = 1; // the main supplier's delay when the item has none
    const Stock stock{5, 1};
    journal.SetArticleSent(item.data(), stock, 8);
    // The delay recorded is the 8 passed by the caller, not the 1 held in the item's buffer; the
    // comparison uses the caller's delay as well, so 9 counts as a change.
    EXPECT_EQ(J(journal.GetBuffer()).DelaiDisponibilite(), 8);
    EXPECT_FALSE(journal.IsArticleModified(item.data(), stock, 8));
    EXPECT_TRUE(journal.IsArticleModified(item.data(), stock, 9));

    // Each case makes one change against the sending above. With a unit of 0.01, a price of 10.004
    // still rounds to 10.00 and is unchanged, while 10.01 is a change.
    const struct {
        const char* what;
        std::function<void(tx::rec::Article&)> change;
        Stock stock;
        bool changed;
    } cases[] = {
        {"price below half a unit",
         [&](tx::rec::Article& a) { a.SetPxVenteHT(0, 10.0 + unit * 0.4); }, stock, false},
        {"price by one unit", [&](tx::rec::Article& a) { a.SetPxVenteHT(0, 10.0 + unit); }, stock,
         true},
        {"stock", [](tx::rec::Article&) {}, Stock{6, 1}, true},
        {"designation", [](tx::rec::Article& a) { a.SetDesignation("Chaise pliante"); }, stock,
         true},
        {"bar code outside partner mode", [](tx::rec::Article& a) { a.SetCodeBarre("312"); }, stock,
         false},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that changes do not add up and a failure points to one
        // field.
        std::vector<uint8_t> changed = item;
        tx::rec::Article view(changed.data());
        c.change(view);
        EXPECT_EQ(journal.IsArticleModified(changed.data(), c.stock, 8), c.changed) << c.what;
    }
    std::vector<uint8_t> barCode = item;
    tx::rec::Article(barCode.data()).SetCodeBarre("312");
    // The same bar code that was ignored in the table above now counts, though nothing was sent in
    // between: the mode alters the comparison, not the record.
    journal.SetPartnerMode(true);
    EXPECT_TRUE(journal.IsArticleModified(barCode.data(), stock, 8));
}

TEST_F(WebShopTest, CustomersAndFamiliesCompareTheCopiesOfWhatWasSent) {
    CJlEnvoiOxatis journal;
    std::vector<uint8_t> customer(tx::rec::Client::kBufferLength, 0);
    tx::rec::Client(customer.data()).SetsCliCode("CLI1");
    tx::rec::Client(customer.data()).SetVilleFact("Lyon");
    // An unknown customer answers false, where a contact or a family not yet sent answers true. It
    // takes a first SetClientSent before a change of town is noticed.
    EXPECT_FALSE(journal.IsClientModified(customer.data())); // never sent on its own
    journal.SetClientSent(customer.data());
    EXPECT_FALSE(journal.IsClientModified(customer.data()));
    tx::rec::Client(customer.data()).SetVilleFact("Paris");
    EXPECT_TRUE(journal.IsClientModified(customer.data()));

    std::vector<uint8_t> family(tx::rec::Famille::kBufferLength, 0);
    // The family's code starts at byte 0 of its record.
    std::strcpy(reinterpret_cast<char*>(family.data()), "FAM1");
    tx::rec::Famille(family.data()).SetLibFam("Sieges");
    EXPECT_TRUE(journal.IsFamilleModified(family.data()));
    journal.SetFamilleSent(family.data());
    EXPECT_FALSE(journal.IsFamilleModified(family.data()));
    tx::rec::Famille(family.data()).SetLibFam("Tables");
    EXPECT_TRUE(journal.IsFamilleModified(family.data()));
}

TEST_F(WebShopTest, APublicationsJournalFoldsInKeepingTheLaterDatesAndKindsDeleteAlone) {
    CJlEnvoiOxatis journal;
    EXPECT_TRUE(journal.GetDepotCode().IsEmpty());
    journal.SetDepotCode(Chaine("DEP2"));
    // The second code replaces the first in the settings rather than adding to it.
    journal.SetDepotCode(Chaine("DEP3"));
    EXPECT_STREQ(journal.GetDepotCode().c_str(), "DEP3");
    journal.SetImage1Sent(Chaine("ART1"));
    // An earlier picture date in the journal of the publication leaves the journal's.
    {
        CJlEnvoiOxatisTemp temp;
        temp.SetImage1Sent(Chaine("ART1"));
        temp.SetImage2Sent(Chaine("ART2"));
        // The date is written straight into the buffer, which SetImage2Sent left on ART2, and
        // reaches the table with Update.
        J(temp.GetBuffer()).SetDateImage2(EDate(1, 1, 2020));
        temp.Update();
        // The buffer has moved on to ART2, so ART1 must be found again before its date is set
        // back.
        ASSERT_TRUE(temp.Find(CJlEnvoiOxatis::kArticle, Chaine("ART1")));
        J(temp.GetBuffer()).SetDateImage1(EDate(1, 1, 2020));
        temp.Update();
        temp.MergeIntoJournal();
    }
    ASSERT_TRUE(journal.Find(CJlEnvoiOxatis::kArticle, Chaine("ART1")));
    // The journal's own date for ART1 is that of the sending made above, later than 2020, so the
    // fold leaves it. ART2 was unknown to the journal and comes in with its 2020 date as it
    // stands.
    EXPECT_GT(J(journal.GetBuffer()).DateImage1(), EDate(1, 1, 2020));
    ASSERT_TRUE(journal.Find(CJlEnvoiOxatis::kArticle, Chaine("ART2")));
    EXPECT_EQ(J(journal.GetBuffer()).DateImage2(), EDate(1, 1, 2020));

    // A publication's journal dropped without its fold changes nothing.
    { CJlEnvoiOxatisTemp(false).SetImage1Sent(Chaine("ART9")); }
    EXPECT_FALSE(journal.Find(CJlEnvoiOxatis::kArticle, Chaine("ART9")));

    // The items go, while the settings record holding the warehouse code is of another kind and
    // stays.
    journal.DeleteKind(CJlEnvoiOxatis::kArticle);
    EXPECT_FALSE(journal.Find(CJlEnvoiOxatis::kArticle, Chaine("ART1")));
    EXPECT_STREQ(journal.GetDepotCode().c_str(), "DEP3");
}

TEST_F(WebShopTest, ThePartnerStockKeepsTheLastQuantitiesSentPerItemAndWarehouse) {
    CISVStock stock;
    // Both start at 1 so that the zeros expected after a failed read must have been written by
    // ReadStock.
    double first = 1, second = 1;
    EXPECT_FALSE(stock.ReadStock(Chaine("ART1"), Chaine(), first, second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(stock.Find(Chaine(), Chaine()), -1);
    // Both writes return false, yet both rows are read back below, so false is no sign of a failed
    // write here.
    EXPECT_FALSE(stock.WriteStock(Chaine("ART1"), Chaine("DEP2"), 3.14159, 2));
    EXPECT_FALSE(stock.WriteStock(Chaine("ART1"), Chaine(), 7, 0));
    int64_t sent = 0;
    ASSERT_TRUE(stock.ReadStock(Chaine("ART1"), Chaine("DEP2"), first, second, &sent));
    double expected = 3.14159;
    // The quantity comes back rounded to the dossier's precision, for example 3.14 with two
    // decimals, so the expected value goes through the same rounding before the exact comparison.
    RoundDecimals(expected, AppContext::Get().precisions.quantite);
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, 2);
    EXPECT_GT(sent, 0);
    // The empty warehouse code is a key of its own: its 7 does not mix with the quantity kept for
    // DEP2.
    ASSERT_TRUE(stock.ReadStock(Chaine("ART1"), Chaine(), first, second));
    EXPECT_EQ(first, 7);
}

} // namespace
} // namespace tx::test
