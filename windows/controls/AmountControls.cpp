#include "windows/controls/AmountControls.h"

#include "core/Loc.h"
#include "core/LocaleData.h"
#include "platform/ui/Text.h"
#include "windows/CardView.h"
#include "windows/controls/PopupCalculator.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <functional>
#include <utility>

IMPLEMENT_DYNAMIC(ECurrencyStatic, EStatic)
IMPLEMENT_DYNAMIC(ECurrencyEdit, EEditBtn)

Chaine ECurrencyStatic::Decorate(const Chaine& text) const {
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
        return false;
    }

private:
    std::function<void()> m_place;
};

} // namespace

ECurrencyEdit::ECurrencyEdit() {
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
        m_symbolLabel = new QLabel(edit);
        m_symbolLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    const int buttonWidth = GetButtonAction() != nullptr ? area.height() : 0;
    m_symbolLabel->move(area.right() - buttonWidth - width,
                        area.top() + (area.height() - m_symbolLabel->height()) / 2);
}

tx::windows::PopupCalculator* ECurrencyEdit::GetCalculator() const {
    return m_calculator && m_calculator->IsShown() ? m_calculator.get() : nullptr;
}

void ECurrencyEdit::OnClicked() {
    QWidget* widget = GetWidget();
    if (widget == nullptr || IsReadOnly() || !IsBound())
        return;
    TakeWindowText();
    m_calculator = std::make_unique<tx::windows::PopupCalculator>(
        *widget, GetValue()->AsDouble(), [this](double value) { TakeCalculatorResult(value); });
}

void ECurrencyEdit::TakeCalculatorResult(double value) {
    // Written as the user would type it, then taken as typed text is.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", GetDecimals() >= 0 ? GetDecimals() : 2, value);
    Chaine typed(text);
    const Chaine decimal = Language().DecimalSeparator();
    if (const int point = typed.FindChar('.'); point >= 0 && !decimal.IsEmpty())
        typed = typed.Left(point) + decimal + typed.Mid(point + 1);
    SetWindowText(typed);
    if (TakeWindowText()) {
        FormatString();
        ShowText(GetText());
    }
    SetFocus();
}
