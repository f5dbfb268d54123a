// Alt with a letter: the button whose caption carries it is pressed; with no such button shown,
// the field holding the keyboard is left as it was.
#include "platform/ui/WndBridge.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Window {
    QWidget window;
    QComboBox* combo = new QComboBox(&window);
    QLineEdit* edit = new QLineEdit("Dupr\u00e9", &window);
    QPlainTextEdit* notes = new QPlainTextEdit("Note", &window);
    QPushButton* next = new QPushButton("&Suivant >", &window);
    int pressed = 0;

    Window() {
        tx::ui::InstallKeyFilter();
        combo->addItems({"Euro", "Shilling k\u00e9nyan", "Somoni"});
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{combo, edit, notes, next})
            layout->addWidget(w);
        // Pressed at once; the click follows the button's brief press.
        QObject::connect(next, &QPushButton::pressed, [this] { ++pressed; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

struct Field {
    const char* name;
    std::function<QWidget*(Window&)> widget;
    std::function<QString(Window&)> value;
};

const Field kFields[] = {
    {"combo box", [](Window& w) { return w.combo; },
     [](Window& w) { return w.combo->currentText(); }},
    {"line edit", [](Window& w) { return w.edit; }, [](Window& w) { return w.edit->text(); }},
    {"text box", [](Window& w) { return w.notes; },
     [](Window& w) { return w.notes->toPlainText(); }},
};

TEST(MnemonicKeysTest, AnAltLetterNoShownCaptionCarriesLeavesTheFieldAsItWas) {
    for (const Field& field : kFields) {
        Window w;
        QWidget* target = field.widget(w);
        target->setFocus();
        const QString before = field.value(w);

        QTest::keyClick(target, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(w.pressed, 1) << field.name; // the button's mnemonic
        EXPECT_EQ(field.value(w), before) << field.name;

        w.next->hide(); // the last page of a wizard: Finish stands in its place
        QTest::keyClick(target, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(w.pressed, 1) << field.name;
        EXPECT_EQ(field.value(w), before) << field.name;

        // The same letter without Alt is typed as ever.
        QTest::keyClick(target, Qt::Key_S);
        EXPECT_NE(field.value(w), before) << field.name;
    }
}

} // namespace
