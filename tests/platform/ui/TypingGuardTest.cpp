// A question that opens while the user types: the keys of the same burst reach the field once it
// has closed, and only a key pressed after a pause reaches the question; keys typed into a grid
// while the question waits reach the grid only once it has closed.
#include "platform/ui/TypingGuard.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <chrono>

namespace {

// Sends a key press and its release, stamped as the window system stamps them.
void Stroke(QWidget& target, int key, const QString& text, uint64_t stamp) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(stamp);
        QApplication::sendEvent(&target, &event);
    }
}

TEST(TypingGuardTest, KeysTypedOnWhileAQuestionOpensGoToTheFieldAndAPauseGivesThemToIt) {
    tx::ui::WatchTyping();
    QWidget card;
    auto* field = new QLineEdit(&card);
    new QVBoxLayout(&card);
    card.layout()->addWidget(field);
    card.show();
    QApplication::setActiveWindow(&card);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    Stroke(*field, Qt::Key_E, "E", 1000);

    QDialog question(&card);
    auto* yes = new QPushButton("Oui", &question);
    new QVBoxLayout(&question);
    question.layout()->addWidget(yes);
    yes->setDefault(true);
    QObject::connect(yes, &QPushButton::clicked, &question, [&] { question.done(IDYES); });

    tx::ui::ModalScript script;
    bool answeredBySpace = false;
    script.ExpectShownMessageBox(IDNO, "appliquer", [&](QWidget&) {
        uint64_t stamp = 1000;
        for (QChar c : QString("ponge v")) {
            stamp += 40;
            Stroke(*yes, c == ' ' ? Qt::Key_Space : Qt::Key_A, QString(c), stamp);
        }
        EXPECT_TRUE(question.isVisible()) << "a space of the typing answers nothing";
        Stroke(*yes, Qt::Key_Space, " ", stamp + tx::ui::TypingGuard::kBurstGap + 200);
        answeredBySpace = !question.isVisible();
    });
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::MessageBox;
    request.text = "Voulez-vous appliquer les paramètres ?";
    request.answers = {IDYES, IDNO};
    EXPECT_EQ(tx::ui::RunModal(request, [&] { return question.exec(); }), IDYES);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(answeredBySpace) << "after a pause the key is the question's";
    EXPECT_EQ(field->text(), "E") << "kept until the question has closed";
    QApplication::setActiveWindow(&card);
    field->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), "Eponge v");

    // Keys the window system did not stamp (a program's own) are left where they were sent.
    Stroke(*field, Qt::Key_A, "x", 0);
    EXPECT_EQ(field->text(), "Eponge vx");
}

// A question about to open over the typing waits until the typing paused, so that the keys
// typed meanwhile reach their field; a click ends the wait at once and is taken by nothing.
TEST(TypingGuardTest, AQuestionWaitsForThePauseAndAClickEndsTheWait) {
    tx::ui::WatchTyping();
    QLineEdit field;
    field.show();
    Stroke(field, Qt::Key_E, "E", 5000);
    const QString rest = "ponge";
    for (int n = 0; n < rest.size(); ++n)
        QTimer::singleShot(20 * (n + 1), &field, [&field, &rest, n] {
            Stroke(field, Qt::Key_A, rest.mid(n, 1), 5000 + 20 * uint64_t(n + 1));
        });
    tx::ui::WaitForTypingPause();
    EXPECT_EQ(field.text(), "Eponge") << "the question opens after the last key";

    using Clock = std::chrono::steady_clock;
    Stroke(field, Qt::Key_A, "s", 6000);
    bool pressed = false;
    QObject::connect(&field, &QLineEdit::selectionChanged, [&pressed] { pressed = true; });
    QTimer::singleShot(20, &field, [&field] {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &click);
    });
    const Clock::time_point start = Clock::now();
    tx::ui::WaitForTypingPause();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(tx::ui::TypingGuard::kBurstGap));
    EXPECT_FALSE(pressed) << "the click selected nothing";
}

// The question comes from the commit of a grid's editor (a value refused on Tab) while the user
// types on: a Tab and a letter typed meanwhile would move the grid on and close that editor under
// its commit. They are kept, and reach the grid once the wait is over: the Tab moves on from the
// editor, the letter goes to the next cell.
TEST(TypingGuardTest, KeysTypedIntoAGridWhileAQuestionWaitsReachItOnlyAfterTheWait) {
    tx::ui::WatchTyping();
    QTableWidget grid(1, 3);
    for (int column = 0; column < 3; ++column)
        grid.setItem(0, column, new QTableWidgetItem);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setCurrentCell(0, 0);
    grid.editItem(grid.item(0, 0));
    QPointer<QWidget> editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor.data()) != nullptr);
    Stroke(*editor, Qt::Key_A, "a", 7000);
    const struct {
        int key;
        const char* text;
    } typedOn[] = {{Qt::Key_Tab, ""}, {Qt::Key_X, "x"}};
    for (int n = 0; n < 2; ++n)
        QTimer::singleShot(20 * (n + 1), &grid, [&typedOn, n] {
            if (QWidget* focus = QApplication::focusWidget())
                Stroke(*focus, typedOn[n].key, typedOn[n].text, 7000 + 20 * uint64_t(n + 1));
        });
    tx::ui::WaitForTypingPause();
    EXPECT_TRUE(editor && QApplication::focusWidget() == editor) << "the editor is still open";
    EXPECT_EQ(grid.currentColumn(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor.data())->text(), "a");

    QCoreApplication::processEvents();
    EXPECT_EQ(grid.item(0, 0)->text(), "a");
    EXPECT_EQ(grid.currentColumn(), 1);
    auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "x");
}

} // namespace
