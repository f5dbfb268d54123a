// Documents opened for modification by one station are refused to another until it lets them
// go or ends; batch operations on other stations refuse the kinds they concern.
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/MarkerFile.h"
#include "dossier/AppContext.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <unistd.h>

using namespace tx::documents;

namespace {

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
        if (pieces.IsPieceLocked(nullptr, at, true, false))
            return 1;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(other->WaitReady());
    CPiece pieces;
    EXPECT_TRUE(pieces.IsPieceLocked(nullptr, pos, false, true)) << "refused, silently";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(pieces.IsPieceLocked(nullptr, pos, true, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "Op\xE9ration impossible !"); // Windows-1252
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
    ChildProcess other([at](const std::function<void()>&) {
        CPiece pieces;
        return pieces.IsPieceLocked(nullptr, at, true, false) ? 1 : 0;
    });
    EXPECT_EQ(other.Wait(), 0);
}

TEST_F(LockingTest, BatchOperationsRefuseTheirKinds) {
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
    EXPECT_TRUE(MarkerFile::IsFree(folder.c_str(), "ValidIn")) << "a probe never keeps it";
}

} // namespace
