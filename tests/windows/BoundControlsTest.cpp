// Bound controls: text to value and back in French and Swiss German, limits, binding by
// dictionary variable and origin, the leave-the-control flow of edits (refusals keep the
// record's value), immediate update, amount statics and the date edits.
#include "MainFrameTest.h"
#include "core/LanguageInfos.h"
#include "core/Loc.h"
#include "core/LocaleData.h"
#include "env/Date.h"
#include "platform/dictionary/DDico.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "windows/CardView.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/GenericControls.h"
#include "windows/controls/PopupCalculator.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <type_traits>

using tx::ui::ModalScript;

namespace {

// Built at the first call and kept until the program ends, so a control can be given its address
// without outliving it.
const ELanguageInfos& French() {
    static const ELanguageInfos fr(1036);
    return fr;
}
const ELanguageInfos& SwissGerman() {
    static const ELanguageInfos ch(2055);
    return ch;
}

// Copies by the stored length instead of searching for a terminating null, so the comparison
// covers the whole text.
std::string S(const Chaine& text) {
    return std::string(static_cast<const char*>(text), size_t(text.GetLength()));
}

// ----- conversions -----

struct ConversionCase {
    // Type and size go to Bind together; for text the size includes the terminating null.
    int16_t type;
    int size;
    // A function and not an object, so the language is built when a case first uses it.
    const ELanguageInfos& (*language)();
    const char* typed;
    bool accepted;
    const char* shown; // the text of the value after conversion (when accepted)
};

// Each row goes from text to value and back to text, so what is shown may differ from what was
// typed: "9:05" comes back as "09:05:00", and "0,125" with two decimals as "0,13". The separators
// belong to the language: "12.5" is accepted in French, but "12,5" is refused in Swiss German.
TEST(BoundText, ParsesAndFormatsInTheControlLanguage) {
    // The literals with \xA0 are split because a hex escape takes in every hex digit after it;
    // joined, "\xA0" and "234" would be read as one character. 40000 is refused because a 16-bit
    // integer ends at 32767, and "abcde" because five bytes hold four characters and the null.
    const ConversionCase cases[] = {
        {kTypeCurrency, 8, French, "1234,5", true,
         "1\xA0"
         "234,50"},
        {kTypeCurrency, 8, French, "1 234,56", true,
         "1\xA0"
         "234,56"},
        {kTypeCurrency, 8, French, "12.5", true, "12,50"},
        {kTypeCurrency, 8, French, "-0,01", true, "-0,01"},
        {kTypeCurrency, 8, French, "", true, "0,00"},
        {kTypeCurrency, 8, French, "12,3,4", false, ""},
        {kTypeCurrency, 8, French, "1,2-", false, ""},
        {kTypeCurrency, 8, French, "abc", false, ""},
        {kTypeDouble, 8, French, "0,125", true, "0,13"},
        {kTypeCurrency, 8, SwissGerman, "1'234.56", true, "1'234.56"},
        {kTypeCurrency, 8, SwissGerman, "-7.5", true, "-7.50"},
        {kTypeCurrency, 8, SwissGerman, "12,5", false, ""},
        {kTypeDouble, 8, SwissGerman, "1000000", true, "1'000'000.00"},
        {kTypeInt16, 2, French, "40000", false, ""},
        {kTypeInt16, 2, French, "-123", true, "-123"},
        {kTypeInt32, 4, French, "1,5", false, ""},
        {kTypeDate, 4, French, "05/03/2024", true, "05/03/2024"},
        {kTypeDate, 4, French, "31/02/2024", false, ""},
        {kTypeDate, 4, French, "", true, ""},
        {kTypeDate, 4, SwissGerman, "05.03.2024", true, "05.03.2024"},
        {kTypeDate, 4, SwissGerman, "29.02.2023", false, ""},
        {kTypeTime, 4, French, "14:30:15", true, "14:30:15"},
        {kTypeTime, 4, French, "14:30", true, "14:30:00"},
        {kTypeTime, 4, French, "9:05", true, "09:05:00"},
        {kTypeTime, 4, French, "25:10", false, ""},
        {kTypeTime, 4, French, "abc", false, ""},
        {kTypeZString, 5, French, "abcd", true, "abcd"},
        {kTypeZString, 5, French, "abcde", false, ""},
    };
    for (const ConversionCase& c : cases) {
        EControl control;
        // Bound without a record address: the test reads the control's own value, and no record is
        // involved.
        ASSERT_TRUE(control.Bind(c.type, nullptr, c.size, 2));
        control.SetLanguage(&c.language());
        // Starts each row from zero, so the text shown later can only come from this row's
        // conversion.
        control.GetValue()->Zero();
        control.SetText(c.typed);
        EXPECT_EQ(control.StringInValue(), c.accepted) << c.typed;
        // A refused row ends here; its expected text is left empty and is not compared.
        if (!c.accepted)
            continue;
        control.FormatString();
        EXPECT_EQ(S(control.GetText()), c.shown) << c.typed;
    }
}

// A failed conversion must not leave a half-read number behind. "42,1x" begins like a valid
// amount, yet the value stays at 42.10 from the text before it.
TEST(BoundText, RefusedTextLeavesTheValue) {
    EControl control;
    ASSERT_TRUE(control.Bind(kTypeCurrency, nullptr, 8, 2));
    control.SetLanguage(&French());
    control.SetText("42,10");
    ASSERT_TRUE(control.StringInValue());
    control.SetText("42,1x");
    EXPECT_FALSE(control.StringInValue());
    EXPECT_DOUBLE_EQ(control.GetValue()->AsDouble(), 42.10);
}

TEST(BoundText, LimitsAndTypedCharacters) {
    EControl control;
    ASSERT_TRUE(control.Bind(kTypeDouble, nullptr, 8, 2));
    control.SetLanguage(&SwissGerman());
    // One bound that can't be read is enough to refuse the pair. The valid pair is set afterwards,
    // before any value is tested.
    EXPECT_FALSE(control.SetLimits("0", "x"));
    ASSERT_TRUE(control.SetLimits("0", "100"));
    const struct {
        const char* text;
        bool inside;
    } limits[] = {{"0", true}, {"100", true}, {"100.01", false}, {"-0.01", false}};
    // Both bounds belong to the range: 100 is inside, 100.01 is not. Conversion and range are
    // separate steps, so StringInValue accepts -0.01 and only IsInMinMax turns it down.
    for (const auto& c : limits) {
        control.SetText(c.text);
        ASSERT_TRUE(control.StringInValue());
        EXPECT_EQ(control.IsInMinMax(), c.inside) << c.text;
    }
    // ControlChar gives back a character that may be typed and 0 for one to be dropped. The
    // apostrophe passes because Swiss German groups thousands with it.
    EXPECT_EQ(control.ControlChar('7'), '7');
    EXPECT_EQ(control.ControlChar('\''), '\'');
    EXPECT_EQ(control.ControlChar('a'), 0);
    control.SetFlag(EControl::kReadOnly, true);
    EXPECT_EQ(control.ControlChar('7'), 0);
    // Backspace still passes on a read-only control, where the digit 7 is now dropped.
    EXPECT_EQ(control.ControlChar('\b'), '\b');
}

// ----- binding through the dictionary -----

using namespace tx::dico;

// The table and its variables share one range of numbers, so a binding by number can name a table
// by mistake; the test below tries that with 900.
constexpr uint32_t kSampleTable = 900, kSampleCode = 901, kSampleAmount = 902, kSampleCreated = 903;
// After the name come the offset and the size of each field: 0 + 10, 10 + 8 and 18 + 4 fill the 22
// bytes of the record. SampleRecord repeats offset 10 and size 8 for the amount, so the two must
// change together.
constexpr FieldDesc kSampleFields[] = {
    {kSampleCode, "Code", 0, 10, FieldType::Text, 1, 0, nullptr, "Code", nullptr, kTypeZString},
    {kSampleAmount, "Montant", 10, 8, FieldType::Double, 1, 0, "Montant", "Montant", nullptr,
     kTypeDouble},
    {kSampleCreated, "DateCrea", 18, 4, FieldType::Date, 1, 0, nullptr, "Date", nullptr, kTypeDate},
};
constexpr TableDesc kSampleTables[] = {{kSampleTable, "Sample", "CSample", "Sample.dat", 22, 22, 0,
                                        "Samples", nullptr, kSampleFields, 3, nullptr, 0, nullptr,
                                        0, nullptr, 0}};
// The amount field refers to this entry by name, which gives it three decimals: 1.5 is shown as
// "1,500".
constexpr PrecisionDesc kSamplePrecisions[] = {{"Montant", 3}};
constexpr DictionaryDesc kSampleDictionary = {1, kSampleTables, 1, kSamplePrecisions, 1};

// A record as raw bytes, laid out as kSampleFields says. The amount is copied with memcpy because
// offset 10 is not aligned for a double.
struct SampleRecord {
    unsigned char bytes[22] = {};
    void SetAmount(double v) { std::memcpy(bytes + 10, &v, 8); }
    double Amount() const {
        double v;
        std::memcpy(&v, bytes + 10, 8);
        return v;
    }
};

// Two records with different amounts show which one the control reads and writes. The type, the
// place in the record and the decimals all come from the dictionary; the test passes only the
// variable number and the start of the record.
TEST(BoundBinding, VariableNumberTakesTypeOffsetAndPrecisionAndFollowsTheOrigin) {
    const DDico dico(kSampleDictionary);
    SampleRecord a, b;
    a.SetAmount(1.5);
    b.SetAmount(2.25);
    EControl control;
    control.SetLanguage(&French());
    EXPECT_FALSE(control.BindVariable(dico, kSampleTable, a.bytes)); // a table, not a variable
    ASSERT_TRUE(control.BindVariable(dico, kSampleAmount, a.bytes));
    EXPECT_EQ(control.GetValueType(), kTypeDouble);
    control.ValueInString();
    EXPECT_EQ(S(control.GetText()), "1,500");
    // The origin is the start of the record, not of the field; the control adds the offset itself.
    // The text is refreshed by the ValueInString that follows.
    control.SetOrigin(b.bytes);
    control.ValueInString();
    EXPECT_EQ(S(control.GetText()), "2,250");
    control.SetText("7,125");
    // Three steps lead from text to record: SetText, StringInValue for the control's value,
    // StoreValue for the record. Only the current origin is written, so b gets 7.125 and a keeps
    // 1.5.
    ASSERT_TRUE(control.StringInValue());
    control.StoreValue();
    EXPECT_DOUBLE_EQ(b.Amount(), 7.125);
    EXPECT_DOUBLE_EQ(a.Amount(), 1.5);
    control.Unbind();
    EXPECT_EQ(control.GetValueType(), EControl::kUnbound);
}

// ----- windows -----

const int kFrenchProcess = (setenv("LC_ALL", "fr_FR.UTF-8", 1), 0);

// A parent that records the change notices and list requests of its controls.
class NoticeWnd : public CWnd {
public:
    // Message and wParam in order of arrival; the wParam is the id of the control that sent it.
    std::vector<std::pair<UINT, WPARAM>> notices;
    // Ids of the controls that asked for a list, in order of arrival.
    std::vector<WPARAM> requests;
    // Records and then hands every message on to the base class, so watching does not change how
    // messages are handled.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::windows::kMsgFieldModified || message == tx::windows::kMsgNotifyParent)
            notices.emplace_back(message, wParam);
        if (message == tx::windows::kMsgOpenList)
            requests.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Gives each test a host window inside the main frame. The controls are its children, so their
// notices reach a parent that records them.
class BoundWindows : public MainFrameTest {
protected:
    // The base class comes first because the host is created as a child of its main window.
    void SetUp() override {
        (void)kFrenchProcess;
        MainFrameTest::SetUp();
        ASSERT_TRUE(
            parent.Create(nullptr, "host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), main, 1));
    }
    // The reverse order of SetUp: the host goes before the frame that contains it.
    void TearDown() override {
        parent.DestroyWindow();
        MainFrameTest::TearDown();
    }
    // Creates a control in the host under an id that later identifies it in the notices. The
    // language is set only for classes derived from EControl; if constexpr leaves the call out for
    // others, so they still compile. A failed ASSERT here leaves Make, not the test that called
    // it.
    template <class Control> void Make(Control& control, int id) {
        ASSERT_TRUE(control.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent,
                                   UINT(id)));
        if constexpr (std::is_base_of_v<EControl, Control>)
            control.SetLanguage(&French());
    }
    NoticeWnd parent;
};

// Leaving the control converts the text, checks the limits and only then writes the record. "150"
// fails at the limits and "1x" at the conversion, each with its own message, and both leave the
// field at 10.
TEST_F(BoundWindows, EditStoresAcceptedValuesAndRefusesOthersKeepingTheRecord) {
    double field = 10;
    EEdit edit;
    Make(edit, 51);
    ASSERT_TRUE(edit.Bind(kTypeDouble, &field, 8, 2));
    ASSERT_TRUE(edit.SetLimits("0", "100"));
    edit.ValueInString();
    EXPECT_EQ(edit.GetWindowText(), "10,00");

    const struct {
        const char* typed;
        const char* message; // expected refusal, nullptr when accepted
        double stored;
    } steps[] = {
        {"150", "Valeur en dehors des limites", 10},
        {"1x", "Valeur invalide", 10},
        {"12,5", nullptr, 12.5},
    };
    for (const auto& step : steps) {
        // A new script for each step, so a box that is missing is reported with the text that
        // should have caused it.
        ModalScript script;
        if (step.message)
            script.ExpectMessageBox(IDOK, step.message);
        edit.SetWindowText(step.typed);
        EXPECT_EQ(edit.ValidateOnLeave(nullptr), step.message == nullptr) << step.typed;
        EXPECT_EQ(script.Verify(), "") << step.typed;
        EXPECT_DOUBLE_EQ(field, step.stored) << step.typed;
    }
    // The accepted "12,5" is shown again in full format, with both decimals.
    EXPECT_EQ(edit.GetWindowText(), "12,50");
    ASSERT_FALSE(parent.notices.empty());
    EXPECT_EQ(parent.notices.back(),
              std::make_pair(UINT(tx::windows::kMsgFieldModified), WPARAM(51)));

    // The field is changed behind the control's back, as when another record is loaded. The
    // redisplay message makes the control read it again and answers 1.
    field = 3;
    EXPECT_EQ(edit.SendMessage(tx::windows::kMsgRedisplay), 1);
    EXPECT_EQ(edit.GetWindowText(), "3,00");
}

TEST_F(BoundWindows, KeyboardCharactersAreFilteredByTheValueType) {
    double amount = 0;
    EEdit edit;
    Make(edit, 59);
    ASSERT_TRUE(edit.Bind(kTypeDouble, &amount, 8, 2));
    edit.SetWindowText("");
    // Real key events go through the edit's widget. The letters are dropped one by one, so "1",
    // ",", "5" remain and form "1,5".
    for (const char* key : {"1", "a", ",", "5", "x"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(edit.GetWidget(), &press);
    }
    EXPECT_EQ(edit.GetWindowText(), "1,5");
    // A WM_CHAR message goes through the same filter: 'b' is dropped and '0' is added.
    edit.SendMessage(WM_CHAR, 'b');
    edit.SendMessage(WM_CHAR, '0');
    EXPECT_EQ(edit.GetWindowText(), "1,50");
}

// The flag separates two moments: each change of text updates the control's value and tells the
// parent, while the record waits until the control is left.
TEST_F(BoundWindows, ImmediateUpdateConvertsEachChangeButStoresOnLeave) {
    double field = 0;
    ECurrencyEdit edit;
    Make(edit, 52);
    ASSERT_TRUE(edit.Bind(kTypeDouble, &field, 8, 2));
    edit.SetFlag(EControl::kImmediateUpdate, true);
    edit.ValueInString();
    // Drops what the first display may have sent, so the counts below cover only the typed change.
    parent.notices.clear();
    edit.SetWindowText("7,5");
    EXPECT_DOUBLE_EQ(edit.GetValue()->AsDouble(), 7.5);
    EXPECT_EQ(parent.notices.size(), 1u);
    // The value is already 7.5 here, but the record still holds 0.
    EXPECT_DOUBLE_EQ(field, 0);
    ASSERT_TRUE(edit.ValidateOnLeave(nullptr));
    EXPECT_DOUBLE_EQ(field, 7.5);
    EXPECT_EQ(edit.GetWindowText(), "7,50");
    EXPECT_EQ(parent.notices.size(), 1u); // showing the formatted text is no change
    // The notice carries the control's id, 52, as its wParam, not the 9 passed in.
    edit.NotifyParent(9);
    EXPECT_EQ(parent.notices.back(),
              std::make_pair(UINT(tx::windows::kMsgNotifyParent), WPARAM(52)));
}

TEST_F(BoundWindows, CurrencyStaticShowsTheSymbolOfTheCurrentRecord) {
    // Room for three letters and the null, so "CHF" can later be copied over "EUR" in place.
    char symbol[4] = "EUR";
    double amount = 1234.5;
    ECurrencyStatic total;
    Make(total, 53);
    total.SetWindowText("kept");
    total.ValueInString(); // unbound: keeps its text
    EXPECT_EQ(total.GetWindowText(), "kept");
    ASSERT_TRUE(total.Bind(kTypeDouble, &amount, 8, 2));
    // The control keeps the address and not a copy of the text: overwriting the array and asking
    // for a redisplay is enough to show the new symbol.
    total.currencySymbol = symbol;
    total.ValueInString();
    EXPECT_EQ(total.GetWindowText(), "1\xA0"
                                     "234,50 EUR");
    std::strcpy(symbol, "CHF");
    EXPECT_EQ(total.SendMessage(tx::windows::kMsgRedisplay), 1);
    EXPECT_EQ(total.GetWindowText(), "1\xA0"
                                     "234,50 CHF");

    char label[8] = "";
    ECurrencyStatic text;
    Make(text, 54);
    ASSERT_TRUE(text.Bind(kTypeZString, label, 8));
    text.currencySymbol = symbol;
    text.ValueInString();
    EXPECT_EQ(text.GetWindowText(), ""); // an empty value has no symbol
}

// An amount typed or worked out on the calculator is stored to the cent it shows, half away from
// zero; a text that is no amount is refused and the record keeps its value.
TEST_F(BoundWindows, CurrencyEditStoresAmountsToTheCent) {
    // The rows share one field, so their order matters: the refused "12,3,4" must leave the -2.68
    // of the row before it. 1.005 has no exact double and lies just below, so rounding its binary
    // value would give 1.00; the expected result is 1.01. On the calculator 2,5 * 0,45 is 1.125,
    // stored as 1.13.
    const struct {
        const char* typed;   // into the edit, or after '=' the calculator's keys
        const char* refusal; // nullptr when accepted
        double stored;
        const char* shown;
    } steps[] = {
        {"1 234,56", nullptr, 1234.56,
         "1\xA0"
         "234,56"},
        {"1,005", nullptr, 1.01, "1,01"},
        {"-2,675", nullptr, -2.68, "-2,68"},
        {"12,3,4", "Valeur invalide", -2.68, "12,3,4"},
        {"=10/3", nullptr, 3.33, "3,33"},
        {"=0,1+0,2", nullptr, 0.3, "0,30"},
        {"=2,5*0,45", nullptr, 1.13, "1,13"},
    };
    double field = 0;
    ECurrencyEdit edit;
    Make(edit, 57);
    ASSERT_TRUE(edit.Bind(kTypeDouble, &field, 8, 2));
    edit.ValueInString();
    for (const auto& step : steps) {
        ModalScript script;
        if (step.refusal)
            script.ExpectMessageBox(IDOK, step.refusal);
        if (step.typed[0] == '=') {
            // Replaces the text of the row before, which may be a refused one, so that the
            // calculator opens on a valid amount.
            edit.SetWindowText("0");
            edit.OnClicked();
            tx::windows::PopupCalculator* calculator = edit.GetCalculator();
            ASSERT_NE(calculator, nullptr) << step.typed;
            // Clears the number the calculator started from, so the keys that follow are the whole
            // calculation.
            calculator->Press('C');
            for (const char* key = step.typed + 1; *key != 0; ++key)
                calculator->Press(*key);
            calculator->PressEnter();
            EXPECT_TRUE(edit.ValidateOnLeave(nullptr)) << step.typed; // the record on leaving
        } else {
            edit.SetWindowText(step.typed);
            EXPECT_EQ(edit.ValidateOnLeave(nullptr), step.refusal == nullptr) << step.typed;
        }
        EXPECT_EQ(script.Verify(), "") << step.typed;
        EXPECT_EQ(field, step.stored) << step.typed; // exactly the double of the cents shown
        EXPECT_EQ(edit.GetWindowText(), step.shown) << step.typed;
    }
}

// The calculator works as a pocket one: each operator applies the one before it, "=" gives the
// result, a digit after it starts anew; a division by zero shows "E" until cleared.
TEST(Calculator, WorksTheKeysAsAPocketCalculator) {
    // There is no precedence between operators: "12+3*2=" is 15 * 2 = 30. The start value is the
    // first operand, so 7.5 with "*2=" gives 15. A second comma is ignored, which turns "1,2,3"
    // into "1,23", and "123" less its last digit plus 1 is 13.
    const struct {
        double start;
        const char* keys;
        const char* shown;
    } cases[] = {
        {0, "12+3*2=", "30"}, {7.5, "*2=", "15"},    {10, "/4=", "2,5"},   {10, "-12,5=", "-2,5"},
        {3, "=5", "5"},       {0, "1,2,3", "1,23"},  {0, "123<+1=", "13"}, {9, "/0=", "E"},
        {9, "/0=C4", "4"},    {0.1, "+0,2=", "0,3"},
    };
    for (const auto& c : cases) {
        // A new calculator for each row, so an "E" or a pending operator can't reach the next one.
        tx::windows::Calculator calculator;
        calculator.Start(c.start);
        for (const char* key = c.keys; *key != 0; ++key)
            calculator.Press(*key == '<' ? '\b' : *key); // '<': the last digit off
        EXPECT_EQ(std::string(calculator.Display().c_str()), c.shown) << c.keys;
    }
}

// The amount edit shows the locale's currency symbol after the amount until its owner gives
// another; its button drops the calculator from the value shown, and the result accepted
// becomes the value as if typed: converted, reformatted, the owner told.
TEST_F(BoundWindows, CurrencyEditDropsACalculatorAndShowsTheSymbol) {
    double field = 12;
    ECurrencyEdit edit;
    Make(edit, 56);
    ASSERT_TRUE(edit.Bind(kTypeDouble, &field, 8, 2));
    edit.ValueInString();
    // Before an owner sets a symbol, the edit must give the one of the program's current locale;
    // it is compared with that locale and not with a fixed text.
    EXPECT_EQ(std::string(edit.GetCurrencySymbol().c_str()),
              ELoc::Instance().Language().GetLocaleInfo(LOCALE_SCURRENCY).c_str());
    EXPECT_FALSE(edit.GetCurrencySymbol().IsEmpty());
    edit.SetCurrencySymbol("CHF");
    EXPECT_EQ(std::string(edit.GetCurrencySymbol().c_str()), "CHF");
    EXPECT_EQ(edit.GetWindowText(), "12,00") << "the symbol is no part of the value's text";

    parent.notices.clear();
    edit.OnClicked();
    tx::windows::PopupCalculator* calculator = edit.GetCalculator();
    ASSERT_NE(calculator, nullptr);
    // The calculator starts from the 12 shown: 12 * 3 = 36, then + 0,5 makes 36.5.
    for (const char key : {'*', '3', '+', '0', ',', '5'})
        calculator->Press(key);
    // Enter also completes the pending addition; no "=" was pressed before it.
    calculator->PressEnter();
    EXPECT_EQ(edit.GetCalculator(), nullptr) << "closed once its result is taken";
    EXPECT_DOUBLE_EQ(edit.GetValue()->AsDouble(), 36.5);
    EXPECT_EQ(edit.GetWindowText(), "36,50");
    EXPECT_FALSE(parent.notices.empty());

    edit.SetReadOnly(true);
    edit.OnClicked();
    EXPECT_EQ(edit.GetCalculator(), nullptr) << "no calculator on a read-only amount";
}

// Writes a date as the four bytes a record holds. The array is passed by reference, so a buffer of
// another size does not compile.
void PutDate(unsigned char (&bytes)[4], const sDate& date) {
    std::memcpy(bytes, &date, 4);
}

// The reverse of PutDate; copying avoids reading a byte array through an sDate pointer.
sDate FieldDate(const unsigned char (&bytes)[4]) {
    sDate d;
    std::memcpy(&d, bytes, 4);
    return d;
}

// A date outside the limits is told in the status bar, neither stored nor shown; a text that
// is no date is told in a box and stays to be corrected.
TEST_F(BoundWindows, DateOutsideItsLimitsIsToldInTheStatusBarAndNotStoredNorShown) {
    // The bar must exist in the main window before the edit is left, since the message about the
    // limits is looked for in its first pane.
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(main));
    unsigned char field[4];
    const sDate start(5, 3, 2024);
    PutDate(field, start);
    CDateEdit edit;
    Make(edit, 55);
    ASSERT_TRUE(edit.BindDate(field));
    ASSERT_TRUE(edit.SetLimits("01/01/2024", "31/12/2024"));
    edit.ValueInString();
    // One box is expected for the whole test, for the impossible date. The date outside the limits
    // must open none.
    ModalScript boxes;
    boxes.ExpectMessageBox(IDOK, "30/02/2024 n'est pas une date valide.");

    // A real date, but one day past the upper limit. The edit goes back to the stored date, unlike
    // the impossible date below, whose text stays.
    edit.SetWindowText("01/01/2025");
    EXPECT_FALSE(edit.ValidateOnLeave(nullptr));
    EXPECT_EQ(bar.GetPaneText(0), "Valeur en dehors des limites");
    EXPECT_EQ(FieldDate(field), start);
    EXPECT_EQ(edit.GetWindowText(), "05/03/2024");

    edit.SetWindowText("30/02/2024"); // no date: stays to be corrected
    EXPECT_FALSE(edit.ValidateOnLeave(nullptr));
    EXPECT_EQ(edit.GetWindowText(), "30/02/2024");
    EXPECT_EQ(FieldDate(field), start);

    // An empty text is accepted although limits are set, and it empties the date in the record.
    edit.SetWindowText("");
    EXPECT_TRUE(edit.ValidateOnLeave(nullptr));
    EXPECT_TRUE(FieldDate(field).IsEmpty());
    EXPECT_EQ(boxes.Verify(), "");
    bar.DestroyWindow();
}

// A page that binds its edit to a date it has just worked out shows that date, not an empty
// edit the user must fill.
TEST_F(BoundWindows, ADateEditShowsItsBoundDateAtOnce) {
    unsigned char field[4];
    PutDate(field, sDate(5, 3, 2024));
    CDateEdit edit;
    Make(edit, 59);
    ASSERT_TRUE(edit.BindDate(field));
    // BindDate alone must fill the text: no ValueInString is called here, unlike in the other date
    // tests.
    EXPECT_EQ(edit.GetWindowText(), "05/03/2024");
}

TEST_F(BoundWindows, PlusAndMinusMoveTheDateAndNotifyByPost) {
    unsigned char field[4] = {};
    CDateEdit edit;
    Make(edit, 56);
    ASSERT_TRUE(edit.BindDate(field));
    edit.ValueInString();
    parent.notices.clear();
    // The field starts empty, and '+' on an empty date gives today, not tomorrow.
    edit.SendMessage(WM_CHAR, '+');
    sDate today;
    today.Today();
    EXPECT_EQ(edit.GetValue()->AsDate(), today);
    edit.SetWindowText("05/03/2024");
    ASSERT_TRUE(edit.ValidateOnLeave(nullptr));
    // One day back from the date just accepted: 05/03 becomes 04/03.
    edit.SendMessage(WM_CHAR, '-');
    EXPECT_EQ(edit.GetWindowText(), "04/03/2024");
    EXPECT_TRUE(parent.notices.empty()); // posted, not sent
    // Delivers the posted messages; until then the parent has heard nothing, not even of the date
    // accepted above.
    QApplication::processEvents();
    ASSERT_FALSE(parent.notices.empty());
    EXPECT_EQ(parent.notices.back().second, WPARAM(56));
}

// Both edits are bound to one full date of which they show a part. The month edit comes second and
// reads the field as the year edit left it, so it starts from March 2025.
TEST_F(BoundWindows, YearAndMonthEditsShowPartOfAFullDate) {
    unsigned char field[4];
    const sDate start(5, 3, 2024);
    PutDate(field, start);
    YearEdit year;
    Make(year, 57);
    ASSERT_TRUE(year.BindDate(field));
    year.InitControl();
    year.ValueInString();
    EXPECT_EQ(year.GetWindowText(), "2024");
    // The text shows only the year, but the value behind it still holds the day and the month.
    EXPECT_EQ(year.GetValue()->AsDate(), start);
    year.SetWindowText("2025");
    ASSERT_TRUE(year.ValidateOnLeave(nullptr));
    // Only the year is replaced; 5 March stays.
    EXPECT_EQ(FieldDate(field), sDate(5, 3, 2025));

    MonthYearEdit month;
    Make(month, 58);
    ASSERT_TRUE(month.BindDate(field));
    month.InitControl();
    month.ValueInString();
    EXPECT_EQ(month.GetWindowText(), "3/2025 (mars)");
    // The month is taken as it is shown, without its name or as a whole date; always its first
    // day. A text that is no month is refused and changes nothing.
    const struct {
        const char* typed;
        sDate stored;
    } months[] = {{"1/2026 (janvier)", sDate(1, 1, 2026)}, {"01/2026", sDate(1, 1, 2026)},
                  {" 2-2026 ", sDate(1, 2, 2026)},         {"11.27", sDate(1, 11, 2027)},
                  {"12 2027", sDate(1, 12, 2027)},         {"15/03/2026", sDate(1, 3, 2026)}};
    // The day is set to 1 whatever was typed: "15/03/2026" is stored as 1 March 2026. Spaces
    // around the text are ignored, and the two-digit year of "11.27" is read as 2027.
    for (const auto& m : months) {
        month.SetWindowText(m.typed);
        EXPECT_TRUE(month.ValidateOnLeave(nullptr)) << m.typed;
        EXPECT_EQ(FieldDate(field), m.stored) << m.typed;
    }
    // The month must be from 1 to 12, a year of three digits is refused and so is a name without a
    // year. The field keeps 1 March 2026, the last accepted row above.
    for (const char* refused : {"13/2026", "0/2026", "1/202", "mars"}) {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "n'est pas une date valide");
        month.SetWindowText(refused);
        EXPECT_FALSE(month.ValidateOnLeave(nullptr)) << refused;
        EXPECT_EQ(script.Verify(), "") << refused;
        EXPECT_EQ(FieldDate(field), sDate(1, 3, 2026)) << refused;
    }
}

} // namespace

namespace {

TEST_F(BoundWindows, ComboStoresAChangedSelectionOnlyAndSkipsNoValue) {
    // Bound to an integer, the combo stores the index of the selected row: 1 is "Mensuel".
    int32_t field = 1;
    GComboBox combo;
    Make(combo, 60);
    for (const char* item : {"Aucun", "Mensuel", "Annuel"})
        combo.AddString(item);
    ASSERT_TRUE(combo.Bind(kTypeInt32, &field, 4));
    combo.ValueInString();
    EXPECT_EQ(combo.GetCurSel(), 1);
    parent.notices.clear();
    // The selection is compared with the value on leaving, so passing through the control does not
    // mark the record as modified.
    EXPECT_TRUE(combo.ValidateOnLeave(nullptr));
    EXPECT_TRUE(parent.notices.empty()); // unchanged: nothing stored, nothing told
    combo.SetCurSel(2);
    EXPECT_TRUE(combo.ValidateOnLeave(nullptr));
    EXPECT_EQ(field, 2);
    EXPECT_EQ(parent.notices.size(), 1u);

    // An index of -1 stands for no value and leaves row 2 selected; it does not clear the combo.
    field = -1; // no value: the combo keeps its selection
    combo.ValueInString();
    EXPECT_EQ(combo.GetCurSel(), 2);

    char label[12] = "Annuel";
    GComboBox byText;
    Make(byText, 61);
    for (const char* item : {"Mensuel", "Annuel"})
        byText.AddString(item);
    // Bound to text, the same class looks for the row whose text equals the value and stores the
    // row's text instead of its index.
    ASSERT_TRUE(byText.Bind(kTypeZString, label, 12));
    byText.ValueInString();
    EXPECT_EQ(byText.GetCurSel(), 1);
    byText.SetCurSel(0);
    EXPECT_TRUE(byText.ValidateOnLeave(nullptr));
    EXPECT_STREQ(label, "Mensuel");
}

TEST_F(BoundWindows, CheckBoxShowsItsValueAndStoresItsStateAtTheClick) {
    uint8_t flag = 0;
    EButton check;
    Make(check, 62);
    ASSERT_TRUE(check.Bind(kTypeBool, &flag, 1));
    // Changed after the binding, so the check mark can only be right if ValueInString reads the
    // field again.
    flag = 1;
    check.ValueInString();
    EXPECT_EQ(check.GetCheck(), 1);
    // A record shown again shows its value.
    for (const uint8_t stored : {0, 1}) {
        // Both directions are tried, so a box that was already checked must also lose its mark
        // when the record says 0.
        flag = stored;
        EXPECT_EQ(check.SendMessage(tx::windows::kMsgRedisplay), 1);
        EXPECT_EQ(check.GetCheck(), stored);
    }
    parent.notices.clear();
    check.SetCheck(0);
    // Stores the state at once; the control does not have to be left. The loop ended with the flag
    // at 1, so the 0 found below was written here.
    check.TakeCheck();
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(parent.notices.size(), 1u);
}

TEST_F(BoundWindows, ButtonEditsAskTheirParentForAList) {
    NoticeWnd& host = parent;
    GEditTime time;
    GFileNameEdit file;
    Make(time, 70);
    Make(file, 71);
    // The pictures are asked for only after AfterInit has run on both edits.
    time.AfterInit();
    file.AfterInit();
    EXPECT_EQ(time.GetButtonBitmap(), 4784u);
    EXPECT_EQ(file.GetButtonBitmap(), 4736u);
    // Each button shows its picture: a button without one is not seen.
    GEditCombo lookup;
    // This edit is not given an AfterInit call, yet its button must have a picture as well.
    Make(lookup, 72);
    for (EEditBtn* edit : std::initializer_list<EEditBtn*>{&time, &file, &lookup})
        EXPECT_FALSE(edit->GetButtonAction()->icon().isNull()) << edit->GetDlgCtrlID();
    // Triggering the action stands for a click on the button. The parent gets one request for each
    // edit, with the edit's own id and in the order of the clicks.
    time.GetButtonAction()->trigger();
    file.GetButtonAction()->trigger();
    EXPECT_EQ(host.requests, (std::vector<WPARAM>{70, 71}));

    GEditTime orphan; // no window, no parent: the button does nothing
    orphan.OnClicked();
    EXPECT_EQ(host.requests.size(), 2u);
}

TEST_F(BoundWindows, StaticFontsAreBoldOrTitle) {
    GStatic title;
    Make(title, 63);
    // Bold from its creation, without a call for it.
    EXPECT_EQ(title.GetWidget()->font().weight(), QFont::Bold);
    // Replaces the bold font as a whole: family, weight and size in pixels all change.
    title.SetTitleFont();
    EXPECT_EQ(title.GetWidget()->font().family(), "Verdana");
    EXPECT_EQ(title.GetWidget()->font().weight(), QFont::ExtraBold);
    EXPECT_EQ(title.GetWidget()->font().pixelSize(), 18);
}

} // namespace
