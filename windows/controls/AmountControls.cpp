/*
 * Shows amounts with a currency symbol and lets them be typed or computed in a popup calculator.
 * In the edit, the symbol is a label laid over the line edit; it is placed again on each resize,
 * show or symbol change, with a text margin that keeps the digits clear of it. A calculator result
 * is written as text and then taken the way typed text is, so both follow the same rules.
 */
#include "windows/controls/AmountControls.h"

#include "core/Loc.h"
#include "core/LocaleData.h"
#include "core/Rounding.h"
#include "fields/ErBuffer.h"
#include "platform/ui/Text.h"
#include "windows/CardView.h"
#include "windows/controls/PopupCalculator.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

#include <functional>
#include <utility>

IMPLEMENT_DYNAMIC(ECurrencyStatic, EStatic)
IMPLEMENT_DYNAMIC(ECurrencyEdit, EEditBtn)

Chaine ECurrencyStatic::Decorate(const Chaine& text) const {
    // An empty amount stays empty, with no lone symbol; "12,50" with the symbol "EUR" gives "12,50
    // EUR".
    if (!currencySymbol || text.GetLength() == 0)
        return text;
    return text + " " + currencySymbol;
}

namespace {

// Keeps the symbol at the end of the edit's text area when the edit changes size.
class SymbolPlacer : public QObject {
public:
    SymbolPlacer(QObject* parent, std::function<void()> place)
        : QObject(parent), m_place(std::move(place)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_place();
        // False lets the edit handle the event as usual; the filter only watches.
        return false;
    }

private:
    std::function<void()> m_place;
};

} // namespace

ECurrencyEdit::ECurrencyEdit() {
    // No widget exists yet: the locale's symbol is stored and PlaceSymbol returns at once, to be
    // called again from CreateWidget.
    SetCurrencySymbol(nullptr);
}

ECurrencyEdit::~ECurrencyEdit() = default;

LRESULT ECurrencyEdit::NotifyParent(LPARAM lParam) {
    CWnd* parent = GetParent();
    if (!parent)
        return 1;
    return parent->SendMessage(tx::windows::kMsgNotifyParent, WPARAM(GetDlgCtrlID()), lParam);
}

QWidget* ECurrencyEdit::CreateWidget(QWidget* parent) {
    QWidget* widget = EEditBtn::CreateWidget(parent);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Amounts read right-aligned, as in the totals beside them.
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetButtonBitmap(tx::windows::kCalculatorImage);
        m_symbolLabel = new QLabel(edit);
        // Clicks on the symbol pass through to the edit beneath, so they still place the caret.
        m_symbolLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The filter is a child of the edit and so is destroyed with it.
        edit->installEventFilter(new SymbolPlacer(edit, [this] { PlaceSymbol(); }));
        PlaceSymbol();
    }
    return widget;
}

void ECurrencyEdit::SetCurrencySymbol(const char* symbol) {
    m_symbol = symbol != nullptr ? Chaine(symbol)
                                 : ELoc::Instance().Language().GetLocaleInfo(LOCALE_SCURRENCY);
    PlaceSymbol();
}

// The symbol after the text, left of the button: the text stops before it.
void ECurrencyEdit::PlaceSymbol() {
    auto* edit = qobject_cast<QLineEdit*>(GetWidget());
    if (edit == nullptr || m_symbolLabel == nullptr)
        return;
    m_symbolLabel->setText(tx::ui::FromCp1252(m_symbol.c_str()));
    m_symbolLabel->setVisible(!m_symbol.IsEmpty());
    m_symbolLabel->adjustSize();
    const int width = m_symbol.IsEmpty() ? 0 : m_symbolLabel->width() + 2;
    edit->setTextMargins(0, 0, width, 0);
    // The text area ends where the button begins: the label sits at its end.
    const QRect area = edit->contentsRect();
    int end = area.right();
    // With area.right() at 199 and a visible button at x 180, end becomes 179; a width of 16 then
    // puts the label at 163.
    for (const QToolButton* button : edit->findChildren<QToolButton*>())
        if (button->isVisibleTo(edit))
            end = std::min(end, button->x() - 1);
    m_symbolLabel->move(end - width, area.top() + (area.height() - m_symbolLabel->height()) / 2);
}

tx::windows::PopupCalculator* ECurrencyEdit::GetCalculator() const {
    // A calculator that was closed is still held until the next click replaces it, so it is
    // reported only while shown.
    return m_calculator && m_calculator->IsShown() ? m_calculator.get() : nullptr;
}

void ECurrencyEdit::OnClicked() {
    QWidget* widget = GetWidget();
    if (widget == nullptr || IsReadOnly() || !IsBound())
        return;
    // Text still being typed is taken first, so the calculator starts from what the edit shows and
    // not from an older value.
    TakeWindowText();
    m_calculator = std::make_unique<tx::windows::PopupCalculator>(
        *widget, GetValue()->AsDouble(), [this](double value) { TakeCalculatorResult(value); });
}

bool ECurrencyEdit::ParseInto(const Chaine& text, ErBuffer& value) const {
    if (!EEditBtn::ParseInto(text, value))
        return false;
    // Negative decimals leave the value unrounded, and values of other types pass through as
    // parsed.
    if (GetDecimals() >= 0 && (value.Type() == kTypeDouble || value.Type() == kTypeFloat)) {
        double rounded = value.AsDouble();
        RoundDecimals(rounded, GetDecimals());
        value.SetDouble(rounded);
    }
    return true;
}

void ECurrencyEdit::TakeCalculatorResult(double value) {
    // Written as the user would type it, then taken as typed text is.
    SetWindowText(tx::windows::TypedAmount(value, GetDecimals() >= 0 ? GetDecimals() : 2));
    if (TakeWindowText()) {
        FormatString();
        ShowText(GetText());
    }
    SetFocus();
}
