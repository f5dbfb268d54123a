// Amount controls: a bound static that shows an amount followed by a currency symbol, and a
// bound amount edit that tells its owner of each new value.
#pragma once

#include "windows/bound/EEdit.h"
#include "windows/bound/EStatic.h"

class ECurrencyStatic : public EStatic {
    DECLARE_DYNAMIC(ECurrencyStatic)
public:
    // Written after the amount with one blank; owners point it at the symbol of the current
    // currency record, so the symbol follows that record. nullptr: no symbol.
    const char* currencySymbol = nullptr;

protected:
    Chaine Decorate(const Chaine& text) const override;
};

class ECurrencyEdit : public EEdit {
    DECLARE_DYNAMIC(ECurrencyEdit)
public:
    // Sends message 2126 (control id, parameter) to the parent; 1 without a parent.
    virtual LRESULT NotifyParent(LPARAM lParam);
};
