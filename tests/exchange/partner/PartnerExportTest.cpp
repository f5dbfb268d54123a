// The partner's exports over the program's own start, with the stand-in platform library: the
// catalogue publication run for the partner saves its configuration as the response, with the
// request's ranges and incremental mode; runs with nothing to send or an unknown warehouse are
// answered with their codes.
#include "exchange/webshop/OxaRecords.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tests/exchange/partner/PartnerExchangeFixture.h"

#include <set>

namespace tx::test {
namespace {

// Puts requests in the partner's In folder, lets the program take one per idle round and compares
// what the fake platform library received with the answer written in Out. Items and customers must
// be in the dossier before the round that exports them. A successful run is judged by the records
// in m_fake->added and the path in savedTo. A run that is refused or has nothing to send leaves
// savedTo as it was and puts an error code in the zipped response. The request ends in OK or
// Failed accordingly.
class PartnerExportTest : public PartnerWebShopTest {
protected:
    static void AddItem(const char* code, const char* designation) {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation(designation);
        // The ASSERT leaves only this helper: a failed insert marks the test as failed, but the
        // caller goes on.
        ASSERT_GE(items.Insert(), 0);
    }
    // The codes of the records of `list` in the configuration last built.
    std::set<std::string> Sent(const char* list, int codeOffset) const {
        // The set drops order and repeats, so a comparison shows which codes were sent but not how
        // many times.
        std::set<std::string> codes;
        for (const FakeNubrantRecord& record : m_fake->added)
            if (record.list == list)
                codes.insert(reinterpret_cast<const char*>(record.bytes.data() + codeOffset));
        return codes;
    }
};

TEST_F(PartnerExportTest, CustomersOfTheRangeAreSavedAsTheResponse) {
    AddCustomer("C1", "Garage Martin");
    AddCustomer("C2", "Boulangerie Roux");
    AddCustomer("C3", "Cafe du Port");
    Drop("IN_cli.xml", Request("<action>EXPORT</action><subaction>CLIENT</subaction>"
                               "<firstcode>C1</firstcode><lastcode>C2</lastcode>"));
    IdleRound();

    EXPECT_EQ(Sent("users", tx::webshop::user::kCode), (std::set<std::string>{"C1", "C2"}));
    const fs::path answer = Folder("Out") / "OUT_cli.zip";
    // Stops here when nothing was saved, since the next line reads savedTo[0].
    ASSERT_EQ(m_fake->savedTo.size(), 1u);
    EXPECT_EQ(fs::path(m_fake->savedTo[0]), answer);
    // Two records: both bounds of the range are included and C3 lies beyond the last code.
    EXPECT_EQ(Read(answer), "2 records\n");
    EXPECT_EQ(GetISVEngine()->GetResultCode(), 0);
    EXPECT_NE(std::string(GetISVEngine()->GetSummaryMessage().c_str()).find("2 client(s) export"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_cli.xml"));
}

TEST_F(PartnerExportTest, ItemsGoOnceInIncrementalModeUntilTheJournalIsReset) {
    // A partner takes the items whatever their web flag.
    AddItem("I1", "Perceuse");
    const char* const incremental = "<action>EXPORT</action><subaction>ARTICLE</subaction>"
                                    "<intelligentexport>true</intelligentexport>";
    // All four requests wait in In together and each round takes the next one by name, so the
    // checks follow the file numbers.
    Drop("IN_1.xml", Request(incremental));
    Drop("IN_2.xml", Request(incremental));
    Drop("IN_3.xml", Request(std::string(incremental) +
                             "<resetintelligentexport>true</resetintelligentexport>"));
    Drop("IN_4.xml", Request("<action>EXPORT</action><subaction>ARTICLE</subaction>"
                             "<deposit>NOWHERE</deposit>"));
    IdleRound();
    EXPECT_EQ(Sent("products", tx::webshop::product::kCode), (std::set<std::string>{"I1"}));
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_1.xml"));

    IdleRound();
    const IsvResponse nothing = ZippedResponse("OUT_2.zip");
    EXPECT_EQ(Element(nothing, "errorcode"), "70");
    EXPECT_EQ(Element(nothing, "resumemessage"), "Il n'y a rien \xe0 exporter !\n");
    EXPECT_TRUE(fs::exists(Folder("Failed") / "IN_2.xml"));

    IdleRound();
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_3.xml"));
    // IN_1 and IN_3 each saved a configuration and IN_2 none, 1 + 0 + 1 = 2: the reset made I1 new
    // again.
    EXPECT_EQ(m_fake->savedTo.size(), 2u);

    IdleRound();
    EXPECT_EQ(Element(ZippedResponse("OUT_4.zip"), "errorcode"), "92");
    // Still 2: the unknown warehouse ends the run before anything is saved.
    EXPECT_EQ(m_fake->savedTo.size(), 2u);
}

TEST_F(PartnerExportTest, NoSalesRepresentativeToSendIsAnsweredAsNothingToExport) {
    Drop("IN_rep.xml", Request("<action>EXPORT</action><subaction>SALESREP</subaction>"));
    IdleRound();
    const IsvResponse response = ZippedResponse("OUT_rep.zip");
    EXPECT_EQ(Element(response, "errorcode"), "70");
    EXPECT_EQ(Element(response, "errormessage"), "Il n'y a rien \xe0 exporter !\n\n");
    EXPECT_TRUE(m_fake->savedTo.empty());
}

} // namespace
} // namespace tx::test
