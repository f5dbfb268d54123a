// The drop-down calculator of the amount edits: four operations worked as a pocket calculator
// does (each operator applies the one before it, "=" gives the result), and the small popup
// window that shows it under its edit and hands back the result the user accepts.
#pragma once

#include "core/Chaine.h"

#include <functional>
#include <memory>
#include <string>

class QRect;
class QWidget;

namespace tx::windows {

class Calculator {
public:
    // Starts over showing `value`, as the first operand.
    void Start(double value);
    // One key: a digit, '.' or ',' (the decimal point), '+', '-', '*', '/', '=', 'C' (clear)
    // or '\b' (the last digit typed). Anything else is ignored.
    void Press(char key);
    // The number shown.
    double Value() const;
    // The number shown as text, with the locale's decimal separator; "E" after a division by
    // zero, until 'C'.
    Chaine Display() const;
    bool HasError() const { return m_error; }

private:
    void Apply();

    double m_result = 0;
    char m_pending = 0;
    std::string m_entry; // digits typed since the last operator, '.' as the point
    bool m_error = false;
};

// The picture of the buttons that drop the calculator.
inline constexpr unsigned kCalculatorImage = 19040;

// The result of the calculator written as the user would type it into an amount: rounded half
// away from zero to `decimals`, with the locale's decimal separator.
Chaine TypedAmount(double value, int decimals);

// The popup under `anchor` (under `area` of it when given, a grid's cell): the calculator's
// display and keys, the keyboard too. Enter or "OK" gives the result to `accept` (after "=")
// and closes it; Escape or a click elsewhere closes it with nothing given.
class PopupCalculator {
public:
    using Accept = std::function<void(double)>;
    PopupCalculator(QWidget& anchor, double start, Accept accept, const QRect* area = nullptr);
    ~PopupCalculator();
    PopupCalculator(const PopupCalculator&) = delete;
    PopupCalculator& operator=(const PopupCalculator&) = delete;

    // The keys as the user presses them ("12+3=" then Enter, say).
    void Press(char key);
    void PressEnter();
    bool IsShown() const;
    const Calculator& State() const { return m_calculator; }

private:
    void Refresh();

    Calculator m_calculator;
    Accept m_accept;
    std::unique_ptr<QWidget> m_window;
};

} // namespace tx::windows
