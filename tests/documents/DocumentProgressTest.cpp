// What the progress windows of a transfer and of a deletion show: the bar over the source's
// lines with each line named, the deletion's window titled with its bar hidden and each line's
// item and label.
#include "core/AppServices.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tests/documents/TransferSupport.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// Turns each recorded call on a progress window into one string, in call order, so that a test
// compares a whole window session with one expected list. The transfer receives a Recorder
// directly through its sTransfert options. The deletion opens its own window through the
// ouvreProgression hook of DocumentContext, so Open gives it a Forwarder, which copies its calls
// to g_opened when it is destroyed. SetRange and SetStep leave no trace, and IsCancelled lets the
// work run to its end.
class Recorder : public IProgressDlg {
public:
    bool IsCancelled() override { return false; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int position) override { calls.push_back("pos " + std::to_string(position)); }
    void StepIt() override { calls.push_back("step"); }
    void ShowProgressBar(bool show, int maximum) override {
        calls.push_back(std::string(show ? "bar " : "no bar ") + std::to_string(maximum));
    }
    void SetCaption(const char* text) override { calls.push_back(std::string("caption ") + text); }
    void SetTexts(const char* operation, const char* detail) override {
        calls.push_back(std::string(operation) + "|" + detail);
    }
    std::vector<std::string> calls;
};

// The windows the deletion opened, kept after it closed them.
std::vector<std::string>* g_opened = nullptr;

class Forwarder : public Recorder {
public:
    // The window belongs to whoever called Open and is gone before the test can look at it, so its
    // calls are saved here. g_opened must point to a living vector by then, and a later window
    // replaces what an earlier one left.
    ~Forwarder() override { *g_opened = calls; }
};

std::unique_ptr<IProgressDlg> Open(const char* caption) {
    auto window = std::make_unique<Forwarder>();
    window->SetCaption(caption);
    return window;
}

class DocumentProgressTest : public TablesFixture {
protected:
    void TearDown() override {
        // Drops the pointer to Open; a later test would otherwise open a Forwarder that writes
        // into a vector which died with its own test.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // A delivery note with an item line "A" labelled "Vis" and one "B" without a label.
    static void Note(CPiece& pieces) {
        pieces.InitBuffer();
        Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kBonLivraison));
        rec.SetPrefixe("BL");
        rec.SetNumero(1);
        ASSERT_GE(pieces.Insert(), 0);
        CLigne* lines = pieces.Lignes();
        for (const auto& [n, item, label] : {std::tuple{1, "A", "Vis"}, std::tuple{2, "B", ""}}) {
            lines->InitBuffer();
            // The document key fills the first bytes of a line, which ties the line to the note;
            // it must come after InitBuffer and before the insert.
            std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
            Ligne line = lines->Rec();
            line.SetNumLigne(n);
            line.SetTypeLigne(CLigne::kArticle);
            line.SetCodeArticle(item);
            line.SetDesignation(label);
            line.SetQuantite(1);
            ASSERT_GE(lines->InsertLigne(0), 0);
        }
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    }
};

TEST_F(DocumentProgressTest, TransferNamesEachSourceLine) {
    CPiece source, target;
    Note(source);
    Recorder progress;
    sTransfert how = Vers(kFacture);
    how.progress = &progress;
    ASSERT_GE(Transfer(source, target, how), 0);
    // Two source lines give a bar of 2 and two steps. The operation text is empty, hence the
    // leading bar sign, and line B, having no label, is named by its item code.
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"pos 0", "bar 2", "|Vis", "step", "|B", "step"}));
}

TEST_F(DocumentProgressTest, DeletionShowsItsWindow) {
    std::vector<std::string> opened;
    g_opened = &opened;
    DocumentContext::Get().ouvreProgression = &Open;
    CPiece pieces;
    Note(pieces);
    ASSERT_TRUE(pieces.DeleteOne(pieces.GetCurrent()));
    // The caption comes first because Open sets it before handing the window over. No step is
    // expected, only the texts: item before the sign, label after it, so B ends with nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"caption Suppression en cours...", "no bar 100",
                                                "A|Vis", "B|"}));
}

} // namespace
