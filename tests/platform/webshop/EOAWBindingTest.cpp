// The binding of the web-shop platform's library against the tests' stand-in: what reaches the
// library, what comes back, and what a missing or incomplete library answers.
#include "platform/webshop/EOAWConfig.h"
#include "platform/webshop/EOAWOrders.h"
#include "tests/support/FakeNubrant.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tx::test {
namespace {

using namespace tx::webshop;

// Drives the web-shop wrappers against a fake library and checks both sides: what the wrappers
// answer and what the fake recorded. SetUp installs a module loaded from the fake's path, then
// fetches and resets the fake's state, which the tests read and also use to provoke failures.
// Sessions come first, because configurations, images and order readers are built on one. Handles
// are given back by destructors, so the inner braces in the tests matter: the checks after them
// see what each release sent to the library.
class EOAWBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CEOAWModule::SetInstance(std::make_unique<CEOAWModule>(Chaine(TX_FAKE_NUBRANT)));
        ASSERT_TRUE(CEOAWModule::Instance().IsLoaded());
        // Fetched only after the module has loaded, by the same path, so that the tests and the
        // wrappers look at one state. The reset keeps one test's recorded calls and failure
        // switches out of the next.
        m_fake = FakeNubrantAt(TX_FAKE_NUBRANT);
        ASSERT_NE(m_fake, nullptr);
        m_fake->Reset();
    }
    void TearDown() override { CEOAWModule::SetInstance(nullptr); }

    std::vector<uint8_t> Block() {
        std::vector<uint8_t> block = NewRecord(kSessionBlockSize);
        PutInt16(block.data(), session::kConnectionMode, 512);
        return block;
    }

    // Borrowed from the fake and set again by SetUp for each test; the fixture never deletes it.
    FakeNubrantState* m_fake = nullptr;
};

TEST_F(EOAWBindingTest, MissingOrIncompleteLibraryOpensNothingAndAnswersItsAbsentValues) {
    // One path names no file, the other a library that lacks something the binding needs. Both
    // must give the same answers, so a partly usable library counts as not loaded.
    for (const char* path : {"/nonexistent/Nubrant.so", TX_FAKE_NUBRANT_INCOMPLETE}) {
        CEOAWModule::SetInstance(std::make_unique<CEOAWModule>(Chaine(path)));
        CEOAWModule& module = CEOAWModule::Instance();
        EXPECT_FALSE(module.IsLoaded()) << path;
        std::vector<uint8_t> block = Block();
        CEOAWSession session(block.data());
        EXPECT_EQ(session.GetHandle(), 0u);
        EXPECT_STREQ(session.GetLastErrorMsg().c_str(), "ERRNoSession");
        EXPECT_EQ(session.GetLastErrorCode(), -1);
        EXPECT_STREQ(module.GetLastEOAErrorMsg(1), "ERRLoadLibraryQVXOxAPI");
        EXPECT_EQ(module.GetOxaLangID(0), -1);
        EXPECT_EQ(module.EOAOrderGetNextOrder2(1, nullptr, nullptr), kEOAFailed);
        EXPECT_EQ(module.EOAFileSaveConfigTo(1, "x", 0), kEOAFailed);
        EXPECT_EQ(module.ListEnd(EOAList::DiscountGrids, 1), kEOAFailed);
        CEOAWConfig config(session, 0);
        EXPECT_EQ(config.GetHandle(), 0u);
        // Upload reports failure as 0, unlike the list and file calls above, which report
        // kEOAFailed.
        EXPECT_EQ(config.Upload(0, 0), 0);
    }
}

TEST_F(EOAWBindingTest, SessionsWorkOnCopiesAndRelayProgressThroughTheCallersFunction) {
    struct Caller {
        int32_t answer = 1;
        int calls = 0;
    } caller;
    // The lambda captures nothing, so it converts to a plain function pointer whose bytes can be
    // copied into the block. Its context travels separately, as the integer in kProgressValue.
    const EOAProgressFn callerFn = [](int32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                      uintptr_t value) {
        auto* c = reinterpret_cast<Caller*>(value);
        ++c->calls;
        return c->answer;
    };
    struct CountingSession : CEOAWSession {
        using CEOAWSession::CEOAWSession;
        // Answers 7, a value the caller's function never gives, so the answer that reaches the
        // library shows who spoke last.
        int32_t OnProgress(int32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {
            ++progress;
            return 7;
        }
        int progress = 0;
    };
    std::vector<uint8_t> block = Block();
    const uintptr_t value = reinterpret_cast<uintptr_t>(&caller);
    std::memcpy(block.data() + session::kProgressFunction, &callerFn, sizeof callerFn);
    std::memcpy(block.data() + session::kProgressValue, &value, sizeof value);
    // Taken after the function and its value are written, so the later comparison also catches a
    // session that puts its relay into the caller's block instead of its own copy.
    const std::vector<uint8_t> before = block;
    {
        CountingSession first(block.data());
        CountingSession second(block.data());
        EXPECT_NE(first.GetHandle(), 0u);
        EXPECT_NE(first.GetHandle(), second.GetHandle());
        EXPECT_EQ(m_fake->openSessions, 2);
        EXPECT_EQ(block, before);
        // The library saw the session's relay, not the caller's function.
        ASSERT_EQ(m_fake->sessionBlocks.size(), 2u);
        EXPECT_NE(std::memcmp(m_fake->sessionBlocks[0].data() + session::kProgressFunction,
                              &callerFn, sizeof callerFn),
                  0);
        EXPECT_EQ(GetInt16(m_fake->sessionBlocks[0].data(), session::kConnectionMode), 512);

        CEOAWConfig config(first, 0);
        // The upload makes the library report progress once: the relay asks the caller, which
        // answers 1, then the session's OnProgress, whose 7 goes back to the library.
        EXPECT_NE(config.Upload(0, 0), 0);
        EXPECT_EQ(caller.calls, 1);
        EXPECT_EQ(first.progress, 1);
        EXPECT_EQ(m_fake->progressAnswer, 7);

        caller.answer = 0; // the caller stops: the session is not asked
        CEOAWConfig stopped(first, 0);
        stopped.Upload(0, 0);
        EXPECT_EQ(caller.calls, 2);
        EXPECT_EQ(first.progress, 1);
        EXPECT_EQ(m_fake->progressAnswer, 0);
    }
    // The configurations, declared last, are destroyed before the sessions they were built on.
    EXPECT_EQ(m_fake->openSessions, 0);
}

TEST_F(EOAWBindingTest, AConfigurationHoldsOneOpenListAndReleasesWhatItEnded) {
    std::vector<uint8_t> block = Block();
    CEOAWSession session(block.data());
    {
        CEOAWConfig config(session, 0);
        CEOAWSalesReps* reps = config.BeginSalesReps(0, 0);
        ASSERT_NE(reps, nullptr);
        std::vector<uint8_t> rep = NewRecord(189);
        EXPECT_EQ(reps->AddSalesRep(rep.data()), kEOAOk);
        EXPECT_EQ(config.SetUserCount(1), kEOAOk);
        CEOAWProducts* products = config.BeginProducts(11, 0); // ends the representatives
        ASSERT_NE(products, nullptr);
        // Only one entry comes before this one, so adding a representative and setting the user
        // count leave no trace in calls.
        EXPECT_EQ(m_fake->calls[1], "End:salesreps");
        EXPECT_EQ(m_fake->calls.back(), "EOAProductsBegin:11,0");
        EXPECT_EQ(config.EndSalesReps(nullptr), kEOAFailed);
        // A list nested in the products: opening it does not end them, as the AddDelProduct below
        // still succeeds.
        CEOAWProductCategories* categories = products->BeginCategories(11, 0);
        ASSERT_NE(categories, nullptr);
        std::vector<uint8_t> category = NewRecord(8727);
        EXPECT_EQ(categories->AddCategory(category.data()), kEOAOk);
        EXPECT_EQ(products->AddDelProduct("OLD"), kEOAOk);
        EXPECT_EQ(config.EndProducts(products), kEOAOk); // its categories end first
        EXPECT_NE(config.Upload(0, 0), 0);
        ASSERT_EQ(m_fake->uploads.size(), 1u);
        // Two records, one from each list that was filled; the removed product is kept apart, in
        // removed.
        ASSERT_EQ(m_fake->uploads[0].size(), 2u);
        EXPECT_EQ(m_fake->uploads[0][0].list, "salesreps");
        EXPECT_EQ(m_fake->uploads[0][0].bytes.size(), 189u);
        EXPECT_EQ(m_fake->uploads[0][1].list, "categories");
        EXPECT_EQ(m_fake->removed, std::vector<std::string>{"products:OLD"});
    }
    EXPECT_EQ(m_fake->calls.back(), "EOAConfigDelete");

    // From here the library fails to end a configuration. The handle then stays with the wrapper,
    // whose destructor cancels it, where the finished configuration above was deleted.
    m_fake->failConfigEnd = true;
    {
        CEOAWConfig config(session, 0);
        EXPECT_EQ(config.Upload(0, 0), 0);
        EXPECT_EQ(config.SaveTo("/tmp/never", 0), kEOAFailed);
        EXPECT_NE(config.GetHandle(), 0u);
    }
    EXPECT_EQ(m_fake->calls.back(), "EOAConfigCancel");
    EXPECT_TRUE(m_fake->savedTo.empty());
}

TEST_F(EOAWBindingTest, FailedListsImagesAndReadersReleaseNothingTheyDoNotHold) {
    m_fake->refuseSession = true;
    std::vector<uint8_t> block = Block();
    CEOAWSession refused(block.data());
    {
        CEOAWImage image(refused, "/tmp/picture.jpg", 1, 2);
        EXPECT_EQ(image.GetHandle(), 0u);
        CEOAWConfig config(refused, 0);
        CEOAWUsers* users = config.BeginUsers(0, 20, 0);
        // A list object comes back even without a session, so callers get a failure from AddUser
        // rather than a null pointer here.
        ASSERT_NE(users, nullptr);
        std::vector<uint8_t> user = NewRecord(5935);
        EXPECT_EQ(users->AddUser(user.data()), kEOAFailed);
        EXPECT_EQ(users->End(), 0);
        CEOAWOrders orders(refused, "01/01/2026", "31/01/2026", 0, nullptr, 0);
        std::vector<uint8_t> order = NewRecord(kOrderRecordSize);
        std::vector<uint8_t> customer = NewRecord(kOrderCustomerSize);
        EXPECT_EQ(orders.GetNextOrder(order.data(), customer.data()), kEOAFailed);
    }
    // Checked once the wrappers are gone: with no handle held, their destructors called no release
    // function.
    EXPECT_TRUE(m_fake->calls.empty());

    m_fake->refuseSession = false;
    CEOAWSession session(block.data());
    {
        CEOAWImage image(session, "/tmp/picture.jpg", 1, 2);
        EXPECT_NE(image.GetHandle(), 0u);
        EXPECT_EQ(m_fake->pictures, std::vector<std::string>{"/tmp/picture.jpg"});
        FakeNubrantOrder served;
        served.order = NewRecord(kOrderRecordSize);
        // Written and read back at the same offset and width, so a record shifted or cut on its
        // way through the library would show.
        PutText(served.order.data(), 6650, 20, "CMD-1");
        served.customer = NewRecord(kOrderCustomerSize);
        served.lines.push_back(NewRecord(kOrderLineSize));
        m_fake->orders.push_back(served);
        CEOAWOrders download(session, "01/01/2026", "31/01/2026", 2, "", 0);
        std::vector<uint8_t> order = NewRecord(kOrderRecordSize);
        std::vector<uint8_t> customer = NewRecord(kOrderCustomerSize);
        std::vector<uint8_t> line = NewRecord(kOrderLineSize);
        EXPECT_EQ(download.GetNextOrder(order.data(), customer.data()), kEOAOk);
        EXPECT_STREQ(GetText(order.data(), 6650, 20).c_str(), "CMD-1");
        EXPECT_EQ(download.GetNextLine(line.data()), kEOAOk);
        // The end of an order's lines has its own code, kEOANoMore, distinct from kEOAFailed, so a
        // reading loop can tell a finished list from an error.
        EXPECT_EQ(download.GetNextLine(line.data()), kEOANoMore);
        EXPECT_EQ(download.GetNextOrder(order.data(), customer.data()), kEOANoMore);
        EXPECT_EQ(m_fake->downloadOption, 2);
        EXPECT_EQ(m_fake->downloadTo, "31/01/2026");
        EXPECT_STREQ(session.GetLastErrorMsg().c_str(), "Erreur de la plateforme");
        // A path as the source reads a file, where the empty one above started a download; each
        // kind has its own end call.
        CEOAWOrders file(session, "01/01/2026", "31/01/2026", 0, "/tmp/orders", 0);
    }
    // Destructors run in reverse order of declaration: the file reader, the download, then the
    // image.
    EXPECT_EQ(m_fake->calls, (std::vector<std::string>{"EOAOrderEndReadFile", "EOAOrderEndDownload",
                                                       "EOAImageFree"}));
    EXPECT_EQ(m_fake->readSource, "/tmp/orders");
    EXPECT_EQ(CEOAWModule::Instance().GetOxaLangID(0), 0xC);
}

} // namespace
} // namespace tx::test
