// The lock files of documents and long operations: their names, and a lock held once at a time,
// by a second window of this process as much as by another workstation, in a folder or in the
// open dossier's.
#include "documents/DocumentContext.h"
#include "documents/DossierLock.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace ids = tx::res::ids;

// When both are given, a kind other than 0 wins over the string id: 23 with kLockRemittance is
// still "Vente", and the id only counts with kind 0. A kind without a name of its own gets "Kind"
// and its number, as 14 gives "Kind14"; 0 with 0 gives an empty name.
TEST(LockFiles, NamesByKindAndByOperation) {
    const struct {
        int kind;
        uint32_t stringId;
        const char* name;
    } cases[] = {
        {9, 0, "Ecart"},
        {23, 0, "Vente"},
        {27, 0, "TransferInterDepot"},
        {23, ids::kLockRemittance, "Vente"},
        {0, ids::kLockRemittance, "RemiseBq"},
        {0, ids::kLockCreditTransfer, "Virement"},
        {0, ids::kMarqueValidIn, "ValidIn"},
        {0, 0, ""},
        {14, 0, "Kind14"},
        {19, 0, "Kind19"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(LockFileName(c.kind, c.stringId).c_str(), c.name)
            << c.kind << "/" << c.stringId;
}

class LockFilesInFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder,
        // where their locks would collide.
        m_folder = std::filesystem::temp_directory_path() /
                   ("tarlenix-locks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    Chaine Folder() const { return Chaine(m_folder.c_str()); }
    std::filesystem::path m_folder;
};

TEST_F(LockFilesInFolder, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    // The returned pointer owns the lock, so it must stay in a variable for the refusal below to
    // happen; the unnamed locks further down are let go at the end of their own statement.
    auto first = HoldLockFile(Folder(), 23, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(HoldLockFile(Folder(), 23, 0), nullptr);
    // Another kind is another lock.
    EXPECT_NE(HoldLockFile(Folder(), 22, 0), nullptr);
    EXPECT_NE(HoldLockFile(Folder(), 19, 0), nullptr);
    first.reset();
    EXPECT_NE(HoldLockFile(Folder(), 23, 0), nullptr);
}

TEST_F(LockFilesInFolder, NoNameMakesTheBareLockFile) {
    // An empty name is no refusal at this level: the file is the extension alone. CLockDossier,
    // tested below, does refuse it.
    const auto lock = HoldLockFile(Folder(), 0, 0);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_folder / ".lck"));
}

TEST_F(LockFilesInFolder, AFolderThatIsGoneGivesNoLock) {
    EXPECT_EQ(HoldLockFile(Chaine((m_folder / "gone").c_str()), 23, 0), nullptr);
}

TEST_F(LockFilesInFolder, TheDossierLockHoldsForItsLifeAndNothingWithoutAName) {
    // CLockDossier takes no folder and finds it in the shared context, so the test points that at
    // its own folder and puts the old value back at the end.
    Chaine& dossierFolder = DocumentContext::Get().dossierFolder;
    const Chaine before = dossierFolder;
    dossierFolder = Folder();
    {
        // The inner block ends this lock's life, which is what lets the same name be taken again
        // after it.
        const CLockDossier first(0, ids::kMarqueValidIn);
        EXPECT_TRUE(first.IsHeld());
        EXPECT_FALSE(CLockDossier(0, ids::kMarqueValidIn).IsHeld());
        EXPECT_TRUE(CLockDossier(23, 0).IsHeld());
    }
    EXPECT_TRUE(CLockDossier(0, ids::kMarqueValidIn).IsHeld());
    EXPECT_FALSE(CLockDossier(0, 0).IsHeld());
    EXPECT_FALSE(std::filesystem::exists(m_folder / ".lck"));
    dossierFolder = before;
}

// A lock taken lets the windows take their waiting messages once; none taken, nothing.
TEST_F(LockFilesInFolder, TheDossierLockLetsTheWindowsCatchUpOnceTaken) {
    DocumentContext& context = DocumentContext::Get();
    const Chaine before = context.dossierFolder;
    const auto previous = CLockDossier::MessagePump();
    // Static so that the lambda can count without a capture; set to 0 apart because a static keeps
    // its value if the test is repeated in one process.
    static int passes = 0;
    passes = 0;
    context.dossierFolder = Folder();
    CLockDossier::SetMessagePump([] { ++passes; });
    {
        const CLockDossier first(23, 0);
        EXPECT_EQ(passes, 1);
        EXPECT_FALSE(CLockDossier(23, 0).IsHeld());
        EXPECT_FALSE(CLockDossier(0, 0).IsHeld());
        EXPECT_EQ(passes, 1);
    }
    CLockDossier::SetMessagePump(previous);
    context.dossierFolder = before;
}

} // namespace
