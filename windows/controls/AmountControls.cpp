#include "windows/controls/AmountControls.h"

#include "windows/CardView.h"

IMPLEMENT_DYNAMIC(ECurrencyStatic, EStatic)
IMPLEMENT_DYNAMIC(ECurrencyEdit, EEdit)

Chaine ECurrencyStatic::Decorate(const Chaine& text) const {
    if (!currencySymbol || text.GetLength() == 0)
        return text;
    return text + " " + currencySymbol;
}

LRESULT ECurrencyEdit::NotifyParent(LPARAM lParam) {
    CWnd* parent = GetParent();
    if (!parent)
        return 1;
    return parent->SendMessage(tx::windows::kMsgNotifyParent, WPARAM(GetDlgCtrlID()), lParam);
}
