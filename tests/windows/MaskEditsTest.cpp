// Masked edits: the input positions read and shown through the mask, the document number's
// 32-bit limit and prefix, and the hours edit's carry and sign.
#include "windows/controls/MaskEdits.h"
#include "MainFrameTest.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <cstring>
#include <string>

namespace {

using MaskEditsTest = MainFrameTest;

// Copies by length, so padding spaces and any zero byte stay in the result and count in the
// comparisons.
std::string Bytes(const Chaine& text) {
    return std::string(text.c_str(), size_t(text.GetLength()));
}

TEST_F(MaskEditsTest, InputPositionsSkipTheLiterals) {
    EMaskEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 1));
    // Three A and two # make five input positions; "Code: ", "-" and "h" are literals. "AB12"
    // fills four of them and the fifth reads back as a space.
    edit.SetMask("Code: AAA-##h");
    edit.SetInputData("AB12");
    EXPECT_EQ(Bytes(edit.GetInputData()), "AB12 ");
    EXPECT_FALSE(edit.IsTextModified());
    edit.SetInputData("XYZ9876");
    EXPECT_EQ(Bytes(edit.GetInputData()), "XYZ98") << "data beyond the positions is not shown";
}

TEST_F(MaskEditsTest, DocumentNumberKeepsTo32Bits) {
    tx::test::RecordingMessageBoxes boxes;
    // Refusals go to the recorder instead of a real message box. The previous handler is put back
    // at the end, before `boxes` is destroyed.
    IMessageBoxHandler* previous = SetMessageBoxHandler(&boxes);
    EEditNoPiece edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), main, 2));
    edit.InitMask();
    sNumeroPiece key;
    std::memcpy(key.prefixe, "FC", 2);
    key.numero = 0;
    edit.SetPieceKey(&key);
    // Three positions for the prefix, set to the right, then ten for the number, where 0 shows as
    // blanks.
    EXPECT_EQ(Bytes(edit.GetInputData()), " FC          ");

    // 2147483647 is the largest 32-bit signed value and is accepted. One more is refused with a
    // message: the number becomes 0 while the typed prefix is kept. Spaces on either side of the
    // prefix are dropped.
    const struct {
        const char* typed; // prefix (3) then number (10)
        const char* prefix;
        int32_t number;
        bool refused;
    } cases[] = {
        {" FC        42", "FC", 42, false}, {"AV 2147483647", "AV", 2147483647, false},
        {"AV 2147483648", "AV", 0, true},   {"FA 9999999999", "FA", 0, true},
        {"BL           ", "BL", 0, false},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        edit.SetInputData(c.typed);
        edit.OnModifyValue();
        EXPECT_STREQ(key.prefixe, c.prefix) << c.typed;
        EXPECT_EQ(key.numero, c.number) << c.typed;
        EXPECT_EQ(boxes.shown.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_NE(boxes.shown[0].find("2147483647"), std::string::npos);
            EXPECT_EQ(Bytes(edit.GetInputData()).substr(3), "          ") << "shown again with 0";
        }
    }
    SetMessageBoxHandler(previous);
}

TEST_F(MaskEditsTest, HoursCarryMinutesAndKeepTheSign) {
    EEditHeure edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 3));
    edit.InitMask();
    char text[16] = "     1h30";
    double hours = 1.5;
    // The edit writes to both variables from here on: the text with its "h" and the decimal hours.
    edit.SetValue(text, sizeof text, &hours);
    EXPECT_EQ(Bytes(edit.GetInputData()), "     130");

    // The cases run in order on the same variables. "     275" is 2 hours and 75 minutes, carried
    // to 3h15 or 3.25; in "    -130" the sign covers the minutes too, giving -1.5. The blank entry
    // keeps the text of the case before it, yet sets the hours to 0.
    const struct {
        const char* typed; // hours (6) then minutes (2)
        const char* text;
        double hours;
    } cases[] = {
        {"     275", "     3h15", 3.25},
        {"     160", "     2h00", 2.0},
        {"    -130", "    -1h30", -1.5},
        {"     000", "    -1h30", 0.0}, // nothing typed: the text stays
        {"      45", "     0h45", 0.75},
    };
    for (const auto& c : cases) {
        edit.SetInputData(c.typed);
        edit.OnModifyValue();
        EXPECT_STREQ(text, c.text) << c.typed;
        EXPECT_DOUBLE_EQ(hours, c.hours) << c.typed;
    }
}

} // namespace
