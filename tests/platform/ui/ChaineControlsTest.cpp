// Chaine texts through the framework's real controls: window texts of a line edit, combo box
// items and edit text, rich edit RTF streams, clipboard payloads, and the data exchange of
// Chaine values with its length check.
#include "core/Chaine.h"
#include "platform/ui/ClipboardMemory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RichEditCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

enum : int { kEdit = 10, kCombo = 11, kRich = 12, kList = 13, kNote = 14 };

// Windows-1252 bytes and the text a user sees for them.
struct TextCase {
    const char* label;
    std::string bytes;
    QString shown;
};

const TextCase kTexts[] = {
    {"empty", "", QString()},
    {"ascii", "Facture 12", QStringLiteral("Facture 12")},
    {"accents", "\xC9l\xE8ve \xE0 No\xEBl", QStringLiteral("Élève à Noël")},
    {"euro", "12,50 \x80", QStringLiteral("12,50 €")},
    {"oe and half", "\x9Cuf \xBD", QStringLiteral("œuf ½")},
};

Chaine C(const std::string& bytes) {
    return Chaine(bytes.data(), int(bytes.size()));
}

std::string Bytes(const Chaine& text) {
    return std::string(text.c_str(), size_t(text.GetLength()));
}

// A window whose data exchange binds Chaine values to its controls by id.
class Form : public CWnd {
public:
    Chaine name, kind, item, note;
    int maxName = 4;
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kEdit, name);
        DDV_MaxChars(pDX, name, maxName);
        DDX_CBString(pDX, kCombo, kind);
        DDX_LBString(pDX, kList, item);
        DDX_TextIfChanged(pDX, kNote, note);
    }
};

class ChaineControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(form.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0));
        const CRect r{0, 0, 200, 20};
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &form, kEdit));
        ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &form, kCombo));
        ASSERT_TRUE(rich.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &form, kRich));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &form, kList));
        ASSERT_TRUE(note.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &form, kNote));
    }
    QLineEdit* LineEdit(CWnd& w) { return qobject_cast<QLineEdit*>(w.GetWidget()); }
    QComboBox* Combo() { return qobject_cast<QComboBox*>(combo.GetWidget()); }
    QTextEdit* Rich() { return rich.GetTextEdit(); }

    Form form;
    CEdit edit;
    CComboBox combo;
    CRichEditCtrl rich;
    CListBox list;
    CEdit note;
};

TEST_F(ChaineControlsTest, TextsRoundTripThroughEachControl) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.label);
        const Chaine text = C(c.bytes);

        text.SetWindowText(&edit);
        EXPECT_EQ(LineEdit(edit)->text(), c.shown);
        EXPECT_EQ(Bytes(Chaine("old").SetFromWindowText(&edit)), c.bytes);
        // Through the plain window the dialog hands out for the id as well.
        EXPECT_EQ(Bytes(Chaine("old").SetFromWindowText(form.GetDlgItem(kEdit))), c.bytes);

        combo.ResetContent();
        combo.AddString("Premier");
        combo.AddString(text.c_str());
        EXPECT_EQ(Combo()->itemText(1), c.shown);
        EXPECT_EQ(Bytes(Chaine("old").SetFromComboItem(&combo, 1)), c.bytes);
        combo.SetCurSel(1);
        EXPECT_EQ(Bytes(Chaine("old").SetFromComboItem(&combo)), c.bytes);

        // Text that is not RTF goes in as plain text; it comes out as RTF that reads back.
        text.SetRichText(&rich);
        EXPECT_EQ(Rich()->toPlainText(), c.shown);
        EXPECT_EQ(Bytes(Chaine("old").SetFromWindowText(&rich)), c.bytes);
        const Chaine rtf = Chaine("old").GetRichText(&rich);
        EXPECT_EQ(Bytes(rtf).rfind("{\\rtf", 0), 0u);
        Chaine("autre").SetRichText(&rich);
        rtf.SetRichText(&rich);
        EXPECT_EQ(Rich()->toPlainText(), c.shown);

        QApplication::clipboard()->setMimeData(tx::ui::ToGlobalMemory(text).release());
        EXPECT_EQ(QApplication::clipboard()->text(), c.shown);
        Chaine back("old");
        EXPECT_EQ(Bytes(tx::ui::SetFromGlobalMemory(back, QApplication::clipboard()->mimeData())),
                  c.bytes);
    }
}

TEST_F(ChaineControlsTest, CharactersOutsideTheCodePageAndNulsAreHandledAtTheEdge) {
    LineEdit(edit)->setText(QStringLiteral("x\u03A9y"));
    EXPECT_EQ(Chaine().SetFromWindowText(&edit), "x?y");

    QMimeData cut;
    cut.setText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    Chaine text("old");
    EXPECT_EQ(tx::ui::SetFromGlobalMemory(text, &cut), "ab");
    EXPECT_EQ(tx::ui::SetFromGlobalMemory(text, nullptr), "");
    text = "old";
    QMimeData image;
    image.setData("image/png", "\x89PNG");
    EXPECT_EQ(tx::ui::SetFromGlobalMemory(text, &image), "");
}

TEST_F(ChaineControlsTest, ComboSelectionFollowsTheEditPart) {
    Combo()->setEditable(true);
    combo.AddString("Un");
    combo.AddString("Deux");
    EXPECT_EQ(Chaine("old").SetFromComboItem(&combo, 7), "");
    EXPECT_EQ(Chaine("old").SetFromComboItem(&combo, -2), "");
    combo.SetCurSel(1);
    EXPECT_EQ(Chaine().SetFromComboItem(&combo), "Deux");
    // Typed text that no longer matches the item: the list has no selection, the text counts.
    Chaine("Autre \x80").SetWindowText(&combo);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(Chaine().SetFromComboItem(&combo), "Autre \x80");
}

TEST_F(ChaineControlsTest, RichTextStreamsKeepFormatAndLongContent) {
    Chaine("{\\rtf1\\ansi{\\b gras} \\'e9t\\'e9 \\'80 \\'9cuf}").SetRichText(&rich);
    EXPECT_EQ(Rich()->toPlainText(), QStringLiteral("gras été € œuf"));
    EXPECT_TRUE(Rich()->updatesEnabled());
    const Chaine rtf = Chaine().GetRichText(&rich);
    EXPECT_NE(Bytes(rtf).find("\\b"), std::string::npos);
    Chaine().SetRichText(&rich);
    EXPECT_TRUE(Rich()->toPlainText().isEmpty());
    rtf.SetRichText(&rich);
    EXPECT_EQ(Rich()->toPlainText(), QStringLiteral("gras été € œuf"));
    QTextCursor inBold(Rich()->document());
    inBold.setPosition(2);
    EXPECT_EQ(inBold.charFormat().fontWeight(), QFont::Bold);
    inBold.setPosition(7);
    EXPECT_NE(inBold.charFormat().fontWeight(), QFont::Bold);

    // Several stream blocks each way.
    const std::string longText(20000, '\xE9');
    C(longText).SetRichText(&rich);
    const Chaine longRtf = Chaine().GetRichText(&rich);
    EXPECT_GT(longRtf.GetLength(), 20000);
    Chaine().SetRichText(&rich);
    longRtf.SetRichText(&rich);
    EXPECT_EQ(Bytes(Chaine().SetFromWindowText(&rich)), longText);
}

TEST_F(ChaineControlsTest, ClipboardCopyOfAnEditReadsBackAsChaine) {
    C("Montant : 12 \x80").SetWindowText(&edit);
    edit.SetSel(0, -1);
    edit.Copy();
    Chaine copied;
    tx::ui::SetFromGlobalMemory(copied, QApplication::clipboard()->mimeData());
    EXPECT_EQ(copied, "Montant : 12 \x80");
}

TEST_F(ChaineControlsTest, DataExchangeMovesChaineValuesByControlId) {
    combo.AddString("Client");
    combo.AddString("Fournisseur \x9C");
    list.AddString("Alpha");
    list.AddString("B\xE9"
                   "b\xE9");
    form.name = "No\xEBl";
    form.kind = "four";
    form.item = "b\xC9";
    form.note = "Note \x80";
    ASSERT_TRUE(form.UpdateData(FALSE));
    EXPECT_EQ(LineEdit(edit)->text(), QStringLiteral("Noël"));
    EXPECT_EQ(combo.GetCurSel(), 1); // the first item starting with the text, in any case
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(LineEdit(note)->text(), QStringLiteral("Note €"));

    // The same note again leaves the edit as the user left it; a new one replaces it.
    LineEdit(note)->setCursorPosition(2);
    ASSERT_TRUE(form.UpdateData(FALSE));
    EXPECT_EQ(LineEdit(note)->cursorPosition(), 2);
    form.note = "Autre";
    ASSERT_TRUE(form.UpdateData(FALSE));
    EXPECT_EQ(LineEdit(note)->text(), QStringLiteral("Autre"));

    LineEdit(note)->setText(QStringLiteral("Payé"));
    list.SetCurSel(0);
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(form.name, "No\xEBl");
    EXPECT_EQ(form.kind, "Fournisseur \x9C");
    EXPECT_EQ(form.item, "Alpha");
    EXPECT_EQ(form.note, "Pay\xE9");

    // No item starts with the value: an editable combo shows it, a list keeps its selection.
    Combo()->setEditable(true);
    form.kind = "Autre \x80";
    form.item = "zz";
    ASSERT_TRUE(form.UpdateData(FALSE));
    EXPECT_EQ(Combo()->currentText(), QStringLiteral("Autre €"));
    EXPECT_EQ(list.GetCurSel(), 0);
    list.SetCurSel(-1);
    ASSERT_TRUE(form.UpdateData(TRUE));
    EXPECT_EQ(form.kind, "Autre \x80");
    EXPECT_EQ(form.item, "");
}

TEST_F(ChaineControlsTest, MaxCharsRefusesLongTextsAndLimitsTyping) {
    struct Case {
        const char* label;
        std::string typed;
        bool accepted;
    };
    const Case cases[] = {
        {"at the limit", "No\xEBl", true},
        {"one past with a euro", "No\xEBl \x80", false},
        {"ligatures", "\x9C\x9C\x9C\x9C\x9C", false},
        {"empty", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form.name = "";
        ASSERT_TRUE(form.UpdateData(FALSE));
        C(c.typed).SetWindowText(&edit); // text set by the program is not cut by the limit
        tx::ui::ModalScript script;
        if (!c.accepted)
            script.ExpectMessageBox(IDOK, "au plus 4");
        EXPECT_EQ(form.UpdateData(TRUE), c.accepted ? TRUE : FALSE);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Bytes(form.name), c.typed); // read before it is checked, as refused
        EXPECT_EQ(LineEdit(edit)->text().size(), qsizetype(c.typed.size()));
    }

    // Filling limits what the user can type, and an over-long stored value is shown whole
    // and can still be shortened.
    form.name = "Abc";
    ASSERT_TRUE(form.UpdateData(FALSE));
    LineEdit(edit)->end(false);
    LineEdit(edit)->insert(QStringLiteral("é"));
    LineEdit(edit)->insert(QStringLiteral("€"));
    EXPECT_EQ(LineEdit(edit)->text(), QStringLiteral("Abcé"));
    form.name = "Beaucoup trop long";
    ASSERT_TRUE(form.UpdateData(FALSE));
    EXPECT_EQ(LineEdit(edit)->text(), QStringLiteral("Beaucoup trop long"));
    LineEdit(edit)->end(false);
    LineEdit(edit)->backspace();
    EXPECT_EQ(LineEdit(edit)->text(), QStringLiteral("Beaucoup trop lon"));
}

} // namespace
