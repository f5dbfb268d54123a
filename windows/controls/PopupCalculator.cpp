// The calculator's arithmetic and its popup window over Qt widgets.
#include "windows/controls/PopupCalculator.h"

#include "core/Loc.h"
#include "core/Rounding.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tx::windows {

// ---- the arithmetic ----

void Calculator::Start(double value) {
    // A NaN or an infinity would spoil each later operation, so it starts as 0.
    m_result = std::isfinite(value) ? value : 0;
    m_pending = 0;
    m_entry.clear();
    m_error = false;
}

// Folds the typed entry into the result with the pending operator. With nothing typed it leaves
// the result alone, so in "5+*3=" the second operator just replaces the first and the result is
// 15.
void Calculator::Apply() {
    if (m_entry.empty())
        return;
    const double operand = std::strtod(m_entry.c_str(), nullptr);
    switch (m_pending) {
    case '+':
        m_result += operand;
        break;
    case '-':
        m_result -= operand;
        break;
    case '*':
        m_result *= operand;
        break;
    case '/':
        // The result keeps its value here; the flag alone records the failure, until Start clears
        // it.
        if (operand == 0)
            m_error = true;
        else
            m_result /= operand;
        break;
    // With no operator pending, the typed number is a first operand and replaces the result.
    default:
        m_result = operand;
        break;
    }
    m_entry.clear();
}

// Operators work from left to right without precedence: "2+3*4=" gives 20, because '*' first
// applies the waiting '+'.
void Calculator::Press(char key) {
    if (key == 'C' || key == 'c') {
        Start(0);
        return;
    }
    if (m_error)
        return;
    if (key >= '0' && key <= '9') {
        // A digit after "=" starts a new number.
        if (m_entry.empty() && m_pending == 0)
            m_result = 0;
        // The limit counts the point too, and keeps the number within the fifteen decimal digits a
        // double can hold.
        if (m_entry.size() < 15)
            m_entry += key;
    } else if (key == '.' || key == ',') {
        // A second point is ignored, and a point typed first becomes "0.".
        if (m_entry.find('.') == std::string::npos)
            m_entry += m_entry.empty() ? "0." : ".";
    } else if (key == '\b') {
        // Erases typed characters only; a computed result is not shortened.
        if (!m_entry.empty())
            m_entry.pop_back();
    } else if (key == '+' || key == '-' || key == '*' || key == '/') {
        Apply();
        m_pending = key;
    } else if (key == '=') {
        Apply();
        // With no operator left, a digit typed next begins a new calculation, while an operator
        // carries on from the result.
        m_pending = 0;
    }
}

double Calculator::Value() const {
    // During typing this is the entry, not the running result: after "12+3" it is 3, and 15 only
    // once '=' is pressed.
    return m_entry.empty() ? m_result : std::strtod(m_entry.c_str(), nullptr);
}

Chaine Calculator::Display() const {
    if (m_error)
        return "E";
    std::string text = m_entry;
    if (text.empty()) {
        char buffer[64];
        // Ten decimals are written and then trimmed: 2.5 goes from "2.5000000000" to "2.5", and
        // 100 from "100.0000000000" through "100." to "100".
        std::snprintf(buffer, sizeof buffer, "%.10f", m_result);
        text = buffer;
        // No trailing zeros, nor a point with nothing after it.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        // A tiny negative result such as -0.00000000001 is trimmed down to "-0".
        if (text == "-0")
            text = "0";
    }
    // The separator is changed in the local copy alone, so m_entry keeps the '.' that Press looks
    // for and strtod parses.
    const Chaine decimal = ELoc::Instance().Language().DecimalSeparator();
    if (const size_t point = text.find('.'); point != std::string::npos && !decimal.IsEmpty())
        text.replace(point, 1, decimal.c_str());
    return Chaine(text.c_str());
}

// ---- the popup ----

namespace {

class CalculatorWindow : public QFrame {
public:
    explicit CalculatorWindow(PopupCalculator& owner)
        : QFrame(nullptr, Qt::Popup), m_owner(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The named keys are tested before the text, because their text can be a control character
        // that the last branch would pass on as an ordinary key.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_owner.PressEnter();
        } else if (event->key() == Qt::Key_Backspace) {
            m_owner.Press('\b');
        } else if (event->key() == Qt::Key_Delete) {
            m_owner.Press('C');
        } else if (!event->text().isEmpty() && event->text().size() == 1) {
            m_owner.Press(event->text().at(0).toLatin1());
        } else {
            QFrame::keyPressEvent(event);
        }
    }

private:
    // The owner holds this window in a unique_ptr, so the reference stays valid for the window's
    // lifetime.
    PopupCalculator& m_owner;
};

} // namespace

Chaine TypedAmount(double value, int decimals) {
    // Rounding comes first because printf may take an exact half to the even digit: 0.125 at two
    // decimals can print as 0.12, where 0.13 is wanted.
    RoundDecimals(value, decimals);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    Chaine typed(text);
    const Chaine decimal = ELoc::Instance().Language().DecimalSeparator();
    if (const int point = typed.FindChar('.'); point >= 0 && !decimal.IsEmpty())
        typed = typed.Left(point) + decimal + typed.Mid(point + 1);
    return typed;
}

PopupCalculator::PopupCalculator(QWidget& anchor, double start, Accept accept, const QRect* area)
    : m_accept(std::move(accept)), m_window(std::make_unique<CalculatorWindow>(*this)) {
    m_calculator.Start(start);
    auto* frame = static_cast<QFrame*>(m_window.get());
    frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* display = new QLineEdit(frame);
    // Refresh finds the display by this name, so the two must agree.
    display->setObjectName("display");
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight);
    // Neither the display nor the buttons take the focus, so typed keys keep reaching the window's
    // keyPressEvent.
    display->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(display);
    auto* keys = new QGridLayout;
    const char* rows[] = {"789/", "456*", "123-", "0,=+"};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const char key = rows[row][col];
            auto* button = new QPushButton(QString(QChar(key)), frame);
            button->setFocusPolicy(Qt::NoFocus);
            // The key is captured by value, as the loop variable is gone when the click comes. The
            // frame as context ends the connection with the window.
            QObject::connect(button, &QPushButton::clicked, frame, [this, key] { Press(key); });
            keys->addWidget(button, row, col);
        }
    const struct {
        const char* text;
        char key;
    } extra[] = {{"C", 'C'}, {"\xE2\x86\x90", '\b'}};
    for (int col = 0; col < 2; ++col) {
        auto* button = new QPushButton(QString::fromUtf8(extra[col].text), frame);
        button->setFocusPolicy(Qt::NoFocus);
        const char key = extra[col].key;
        QObject::connect(button, &QPushButton::clicked, frame, [this, key] { Press(key); });
        keys->addWidget(button, 4, col);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), frame);
    ok->setFocusPolicy(Qt::NoFocus);
    QObject::connect(ok, &QPushButton::clicked, frame, [this] { PressEnter(); });
    keys->addWidget(ok, 4, 2, 1, 2);
    layout->addLayout(keys);
    Refresh();
    m_window->adjustSize();
    // QRect's bottomLeft is still inside the area, hence one pixel more; the anchor's height
    // already lies just below it.
    m_window->move(area != nullptr ? anchor.mapToGlobal(area->bottomLeft() + QPoint(0, 1))
                                   : anchor.mapToGlobal(QPoint(0, anchor.height())));
    m_window->show();
    m_window->setFocus();
}

// Defined here because unique_ptr needs the complete QWidget to delete it, and the header only
// declares the class.
PopupCalculator::~PopupCalculator() = default;

void PopupCalculator::Press(char key) {
    m_calculator.Press(key);
    Refresh();
}

// Presses '=' first so that a calculation still open is finished before its value is given. After
// a division by zero the popup stays open, showing the error, and accept is not called.
void PopupCalculator::PressEnter() {
    m_calculator.Press('=');
    Refresh();
    if (m_calculator.HasError())
        return;
    m_window->hide();
    if (m_accept)
        m_accept(m_calculator.Value());
}

bool PopupCalculator::IsShown() const {
    return m_window->isVisible();
}

void PopupCalculator::Refresh() {
    if (auto* display = m_window->findChild<QLineEdit*>("display"))
        display->setText(QString::fromLatin1(m_calculator.Display().c_str()));
}

} // namespace tx::windows
