// Documents opened for modification by one station are refused to another until it lets them
// go or ends; batch operations on other stations refuse the kinds they concern.
#include "core/NativePath.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/MarkerFile.h"
#include "dossier/AppContext.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TablesFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

using namespace tx::documents;

namespace {

// Checks the two ways a document is refused to a station: IsPieceLocked, for a document another
// process holds, and CheckOperationsDistantes, for a kind that a running batch operation concerns.
// SetUp stores one invoice, whose position the locking tests use from this process and from a
// child process. A running operation is a marker file in the dossier folder, held through
// MarkerFile while a CPiece looks for it. Refusals are read from the return value and from the
// message boxes the fixture records.
class LockingTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierFolder = folder.c_str();
        CPiece pieces;
        pieces.InitBuffer();
        sPieceKey key;
        key.type = kFacture;
        key.SetPrefixe("FC");
        key.numero = 46;
        // The key occupies the start of the record, with the kind in its first byte, so one copy
        // sets kind, prefix and number.
        std::memcpy(pieces.GetBuffer(), &key, sizeof key);
        pos = pieces.Insert();
        ASSERT_GE(pos, 0);
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    int32_t pos = -1;
};

TEST_F(LockingTest, HeldByAnotherProcessUntilItEnds) {
    const int32_t at = pos;
    auto other = std::make_unique<ChildProcess>([this, at](const std::function<void()>& ready) {
        setsid();
        OpenDossier();
        AppContext::Get().currentUser = "BOB";
        CPiece pieces;
        // A false result means the document is now held by this process; ready is signalled after
        // that, so the parent cannot test too early.
        if (pieces.IsPieceLocked(nullptr, at, true, false))
            return 1;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(other->WaitReady());
    CPiece pieces;
    // The third argument decides whether a refusal is shown: false gives no box, true gives one.
    EXPECT_TRUE(pieces.IsPieceLocked(nullptr, pos, false, true)) << "refused, silently";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(pieces.IsPieceLocked(nullptr, pos, true, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "Op\xE9ration impossible !"); // Windows-1252
    // The child is killed without calling Unlock, and Wait makes sure it has ended before the
    // document is tried again.
    other->Kill();
    other->Wait();
    EXPECT_FALSE(pieces.IsPieceLocked(nullptr, pos, true, true)) << "free once its holder died";
    pieces.Unlock();
}

TEST_F(LockingTest, ReleasedByUnlock) {
    {
        CPiece pieces;
        ASSERT_FALSE(pieces.IsPieceLocked(nullptr, pos, true, false));
        pieces.Unlock();
    }
    const int32_t at = pos;
    // Returns 0 if the child could take the document, and Wait hands that result back.
    ChildProcess other([at](const std::function<void()>&) {
        CPiece pieces;
        return pieces.IsPieceLocked(nullptr, at, true, false) ? 1 : 0;
    });
    EXPECT_EQ(other.Wait(), 0);
}

TEST_F(LockingTest, BatchOperationsRefuseTheirKinds) {
    // own names an operation to disregard: for a customer order 0 is refused by both ClotCmdC and
    // TransCC, 4191 passes TransCC but not ClotCmdC, and -1 passes both.
    struct {
        int kind;
        int own;
        const char* marker;
        bool allowed;
    } cases[] = {
        {kEntreeStock, 0, "ValidIn", false},
        {kInventaire, 0, "ValidIn", true},
        {kEntreeStock, 0, "RegBL", true},
        {kFacture, 0, "TransCpt", false},
        {kBonLivraison, 0, "RegBL", false},
        {kDevis, 0, "RegDEV", false},
        {kCommandeClient, -1, "ClotCmdC", true},
        {kCommandeClient, -1, "TransCC", true},
        {kCommandeClient, 0, "ClotCmdC", false},
        {kCommandeClient, 4191, "ClotCmdC", false},
        {kCommandeClient, 4191, "TransCC", true},
        {kCommandeClient, 0, "TransCC", false},
        {kCommandeClient, 4187, "RegCmdC", true},
        {kCommandeFournisseur, 0, "Recuglob", false},
        {kCommandeFournisseur, 4194, "ClotCmdF", true},
        {kReception, 0, "RegBR", false},
    };
    for (const auto& c : cases) {
        // Held for one turn of the loop. If ValidIn lasted into the third case, the stock entry
        // would be refused although RegBL lets it through.
        MarkerFile running;
        ASSERT_TRUE(running.Hold(folder.c_str(), c.marker));
        CPiece pieces;
        pieces.InitBuffer();
        pieces.GetBuffer()[0] = uint8_t(c.kind);
        boxes.shown.clear();
        EXPECT_EQ(pieces.CheckOperationsDistantes(nullptr, c.own), c.allowed)
            << c.kind << " " << c.own << " " << c.marker;
        EXPECT_EQ(boxes.shown.empty(), c.allowed);
    }
    EXPECT_TRUE(MarkerFile::Test(folder.c_str(), "ValidIn").free) << "a probe never keeps it";
}

// The dossier's folder is a path in the program's form, accents in Windows-1252: a marker is
// held and probed there as anywhere else.
TEST_F(LockingTest, MarkersWorkInAFolderNamedWithAccents) {
    const std::string native = folder + "/B\xC3\xA9r\xC3\xA9nice M\xC3\xBCller l'atelier";
    ASSERT_EQ(mkdir(native.c_str(), 0700), 0);
    // The folder is created under its UTF-8 name and handed over in Windows-1252; the access check
    // below proves that Hold put the file in that very folder.
    const Chaine accented = tx::core::NativeToProgramPath(native);
    MarkerFile running;
    ASSERT_TRUE(running.Hold(accented, "ValidIn")) << running.Fault();
    EXPECT_EQ(access((native + "/ValidIn.lck").c_str(), F_OK), 0);
    const MarkerFile::Probe probe = MarkerFile::Test(accented, "ValidIn");
    EXPECT_FALSE(probe.free);
    EXPECT_EQ(probe.fault, 0) << "held, not broken";
    running.Release();
    EXPECT_TRUE(MarkerFile::Test(accented, "ValidIn").free);
}

// A marker whose file cannot be opened is nobody's work: the document is refused, as nobody can
// tell whether the operation runs, with the file and the cause named rather than another
// workstation. A marker its user may not write is still probed, and one a read-only folder has
// not is free.
TEST_F(LockingTest, AMarkerThatCannotBeOpenedIsRefusedForItsCause) {
    // This folder is not created, so the marker file cannot be opened, which must read as a fault
    // and not as a free marker.
    DocumentContext::Get().dossierFolder = (folder + "/gone").c_str();
    CPiece pieces;
    pieces.InitBuffer();
    pieces.GetBuffer()[0] = uint8_t(kFacture);
    boxes.shown.clear();
    EXPECT_FALSE(pieces.CheckOperationsDistantes(nullptr, 0));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.lastContent.find("ValidIn.lck ne peut pas \xEAtre ouvert : fichier ou dossier "
                                     "introuvable."),
              std::string::npos)
        << boxes.lastContent;
    EXPECT_EQ(boxes.lastContent.find("autre poste"), std::string::npos);

    const std::string shut = folder + "/shut";
    ASSERT_EQ(mkdir(shut.c_str(), 0700), 0);
    MarkerFile running;
    ASSERT_TRUE(running.Hold(shut.c_str(), "TransCpt"));
    // The modes are tightened after Hold, which has to create the file in the folder first.
    ASSERT_EQ(chmod((shut + "/TransCpt.lck").c_str(), 0444), 0);
    ASSERT_EQ(chmod(shut.c_str(), 0555), 0);
    if (geteuid() != 0) { // root opens whatever the modes say
        EXPECT_FALSE(MarkerFile::Test(shut.c_str(), "TransCpt").free) << "probed read-only";
        running.Release();
        EXPECT_TRUE(MarkerFile::Test(shut.c_str(), "TransCpt").free);
        EXPECT_TRUE(MarkerFile::Test(shut.c_str(), "ValidIn").free) << "nobody could make it";
    }
    // Restores write access to the folder, without which the files in it could not be deleted.
    chmod(shut.c_str(), 0700);
}

} // namespace
