// Amount controls: a bound static that shows an amount followed by a currency symbol, and a
// bound amount edit that shows the currency symbol after the amount (the locale's until its
// owner gives another), drops a calculator from its button and tells its owner of each new
// value.
#pragma once

#include "windows/bound/EEditBtn.h"
#include "windows/bound/EStatic.h"

#include <memory>

class QLabel;

namespace tx::windows {
class PopupCalculator;
}

class ECurrencyStatic : public EStatic {
    DECLARE_DYNAMIC(ECurrencyStatic)
public:
    // Written after the amount with one blank; owners point it at the symbol of the current
    // currency record, so the symbol follows that record. nullptr: no symbol.
    const char* currencySymbol = nullptr;

protected:
    Chaine Decorate(const Chaine& text) const override;
};

class ECurrencyEdit : public EEditBtn {
    DECLARE_DYNAMIC(ECurrencyEdit)
public:
    ECurrencyEdit();
    ~ECurrencyEdit() override;

    // Sends message 2126 (control id, parameter) to the parent; 1 without a parent.
    virtual LRESULT NotifyParent(LPARAM lParam);
    // The symbol shown after the amount, in the locale's format: nullptr gives back the
    // locale's own currency symbol, an empty text shows none.
    void SetCurrencySymbol(const char* symbol);
    Chaine GetCurrencySymbol() const { return m_symbol; }
    // The button drops the calculator under the edit, starting from the value shown; the
    // result it gives becomes the value, as if typed. Nothing while the edit is read-only.
    void OnClicked() override;
    // The calculator dropped now, nullptr when none is shown.
    tx::windows::PopupCalculator* GetCalculator() const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // An amount is kept to the decimals it is shown with, rounded half away from zero: "1,005"
    // typed is 1,01, never a fraction of a cent that no text shows.
    bool ParseInto(const Chaine& text, ErBuffer& value) const override;

private:
    void TakeCalculatorResult(double value);
    void PlaceSymbol();

    Chaine m_symbol;
    QLabel* m_symbolLabel = nullptr;
    std::unique_ptr<tx::windows::PopupCalculator> m_calculator;
};
