// The text side of window, combo box, rich edit and clipboard texts, over fake controls.
#include "core/WindowText.h"
#include "core/Chaine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A combo box held in plain members that the tests set directly. reportedLength is apart from
// text, so the announced length can differ from what GetWindowText delivers.
class FakeCombo : public IChaineComboBox {
public:
    int GetWindowTextLength() const override { return reportedLength; }
    int GetWindowText(char* buffer, int size) const override {
        // Keeps one byte for the terminator, and copies by length so that a zero inside the text
        // reaches the caller.
        const int n = std::min<int>(static_cast<int>(text.size()), size - 1);
        std::memcpy(buffer, text.data(), static_cast<size_t>(n));
        buffer[n] = '\0';
        return n;
    }
    void SetWindowText(const char* value) override { text = value; }
    int GetCurSel() const override { return selection; }
    int GetLBTextLen(int index) const override {
        return index >= 0 && index < static_cast<int>(items.size())
                   ? static_cast<int>(items[static_cast<size_t>(index)].size())
                   : -1;
    }
    // Unlike GetLBTextLen this does not check the index, so the caller must have ruled out -1
    // first, and its buffer needs one byte more than that length.
    int GetLBText(int index, char* buffer) const override {
        const std::string& item = items[static_cast<size_t>(index)];
        std::memcpy(buffer, item.c_str(), item.size() + 1);
        return static_cast<int>(item.size());
    }

    std::string text;
    int reportedLength = 0;
    int selection = -1;
    std::vector<std::string> items;
};

class FakeRichEdit : public IChaineRichEdit {
public:
    int GetWindowTextLength() const override { return static_cast<int>(content.size()); }
    // Gives no text, so rich text can be read back through streaming alone.
    int GetWindowText(char*, int) const override { return 0; }
    void SetWindowText(const char* value) override {
        content = value;
        ++setTextCalls;
    }
    // Hands out three bytes at a time, the last piece being shorter, so a receiver that kept one
    // piece instead of appending them would fail.
    void StreamOutRtf(const Sink& sink) override {
        for (size_t at = 0; at < content.size(); at += 3)
            sink(content.data() + at, static_cast<int>(std::min<size_t>(3, content.size() - at)));
    }
    // Asks for up to four bytes until the source returns 0, so the source has to remember how far
    // it has got.
    void StreamInRtf(const Source& source) override {
        content.clear();
        char buffer[4];
        while (const int n = source(buffer, 4))
            content.append(buffer, static_cast<size_t>(n));
    }
    // Writes one letter per call, so a single comparison checks both the calls and their order.
    void SetRedraw(bool redraw) override { events += redraw ? "R" : "r"; }
    void Invalidate(bool erase) override { events += erase ? "I" : "i"; }

    std::string content;
    std::string events;
    int setTextCalls = 0;
};

TEST(WindowTextTest, WindowAndComboTexts) {
    FakeCombo combo;
    // Nine bytes with a zero at index 4: the text taken must end there, at edit.
    combo.text = std::string("edit\0tail", 9);
    combo.reportedLength = 9;
    EXPECT_EQ(Chaine().SetFromWindowText(&combo), "edit");
    combo.reportedLength = -1; // unknown length: a generous buffer is used
    EXPECT_EQ(Chaine().SetFromWindowText(&combo), "edit");
    Chaine("new").SetWindowText(&combo);
    EXPECT_EQ(combo.text, "new");

    combo.items = {"first", "", "third"};
    // With nothing selected (-1) the text of the edit part is taken. An index passed in wins over
    // the selection, and one outside the list, such as 7, empties the text.
    EXPECT_EQ(Chaine().SetFromComboItem(&combo), "new");
    combo.selection = 2;
    EXPECT_EQ(Chaine().SetFromComboItem(&combo), "third");
    EXPECT_EQ(Chaine("x").SetFromComboItem(&combo, 0), "first");
    EXPECT_EQ(Chaine("x").SetFromComboItem(&combo, 1), "");
    EXPECT_EQ(Chaine("x").SetFromComboItem(&combo, 7), "");
}

TEST(WindowTextTest, RichTextStreamsWholeTexts) {
    FakeRichEdit edit;
    const Chaine rtf("{\\rtf1 Bonjour \\'e9t\\'e9\\par }");
    rtf.SetRichText(&edit);
    EXPECT_EQ(edit.content, rtf.c_str());
    // Drawing goes off before the text streams in, then on again, and the control is repainted
    // with its background.
    EXPECT_EQ(edit.events, "rRI");
    Chaine back("old");
    EXPECT_EQ(back.GetRichText(&edit), rtf);
    Chaine().SetRichText(&edit);
    // The empty text went through SetWindowText, and this was its first call: the earlier rich
    // text was streamed.
    EXPECT_EQ(edit.setTextCalls, 1);
    EXPECT_EQ(edit.content, "");
}

TEST(WindowTextTest, ClipboardMemory) {
    // The text ends at the zero, before the c. The next check has no zero within its three bytes,
    // so the size must bound the reading.
    const char memory[] = {'a', 'b', '\0', 'c'};
    EXPECT_EQ(Chaine().SetFromGlobalMemory(memory, sizeof memory), "ab");
    EXPECT_EQ(Chaine().SetFromGlobalMemory("xyz", 3), "xyz");
    EXPECT_EQ(Chaine("x").SetFromGlobalMemory(nullptr, 4), "");
}

} // namespace
