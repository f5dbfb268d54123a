// Attachments: size texts, missing files skipped, rows repeated, deletion of the selection, and
// a row opened by the desktop's opener with the path as its one argument.
#include "windows/controls/AttachmentsCtrl.h"

#include "platform/os/ShellOpen.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// Checks the attachment list: the size shown for a file, the rows made from paths, their deletion
// by key and the opening of a row. Files are made in the test's folder because the control reads
// their size and skips those that do not exist. Opening is checked with a small script in place of
// the desktop's opener, which reports what it was given through a file.
TEST(AttachmentSize, RoundedDownInTheLargestUnit) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 o"},           {1023, "1023 o"},  {1024, "1 Ko"},          {2047, "1 Ko"},
        {1048575, "1023 Ko"}, {1048576, "1 Mo"}, {1073741823, "1023 Mo"}, {1073741824, "1 Go"},
        {5ull << 30, "5 Go"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CAttachementsCtrl::SizeText(c.bytes).c_str()), c.text) << c.bytes;
}

class AttachmentsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(ctrl.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 100), main, 40));
    }
    // The stream is a temporary and closes at the end of its statement, so the file has its full
    // size before the control looks at it.
    Chaine MakeFile(const char* name, size_t size) {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << std::string(size, 'x');
        return Chaine(path.c_str());
    }
    CAttachementsCtrl ctrl;
};

TEST_F(AttachmentsTest, RowsForExistingFiles) {
    const Chaine letter = MakeFile("lettre.txt", 2047);
    const Chaine quote = MakeFile("devis.txt", 10);
    // Four paths give three rows: the absent file is dropped without a trace, the repeated letter
    // gets a second row.
    ctrl.AddFiles({letter, Chaine((folder + "/absent.pdf").c_str()), quote, letter});
    ASSERT_EQ(ctrl.GetItemCount(), 3);
    EXPECT_EQ(std::string(ctrl.GetItemText(0).c_str()), "lettre.txt (1 Ko)");
    EXPECT_EQ(std::string(ctrl.GetItemText(1).c_str()), "devis.txt (10 o)");
    EXPECT_EQ(ctrl.GetFiles(), (std::vector<Chaine>{letter, quote, letter}));

    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(ctrl.GetWidget(), &del); // nothing selected
    EXPECT_EQ(ctrl.GetItemCount(), 3);
    ctrl.SetSelected(0, true);
    ctrl.SetSelected(2, true);
    // One key press removes both selected rows, and the row between them stays.
    QApplication::sendEvent(ctrl.GetWidget(), &del);
    EXPECT_EQ(ctrl.GetFiles(), std::vector<Chaine>{quote});
}

TEST_F(AttachmentsTest, OpenerGetsThePathAsOneArgument) {
    // A shell would split this name or run parts of it; it must arrive unchanged as $1, with $#
    // equal to 1.
    const Chaine odd = MakeFile("a b; rm -rf x $(y).txt", 3);
    const std::string script = folder + "/opener.sh", out = folder + "/opened.txt";
    {
        std::ofstream file(script);
        // Written under another name and then renamed, so the loop below cannot read a
        // half-written line.
        file << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > " << out << ".part && mv " << out
             << ".part " << out << "\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* previous = tx::os::SetOpenerProgram(script.c_str());
    ctrl.AddFile(odd);
    EXPECT_TRUE(ctrl.OpenRow(0));
    std::string opened;
    // The opener runs on its own, so the result is awaited for up to 100 times 50 ms, 5 seconds.
    // While the file is absent the read leaves the text empty and the loop goes on.
    for (int i = 0; i < 100 && opened.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::getline(std::ifstream(out), opened);
    }
    // Restored before the checks and while the script's path still exists.
    tx::os::SetOpenerProgram(previous);
    EXPECT_EQ(opened, std::string(odd.c_str()) + "|1");
    // A single file was added, so there is no row 1 to open.
    EXPECT_FALSE(ctrl.OpenRow(1));
}

} // namespace
