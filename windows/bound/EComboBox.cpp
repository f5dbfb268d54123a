#include "windows/bound/EComboBox.h"

#include "windows/CardView.h"
#include "windows/bound/BoundNotify.h"
#include "windows/bound/BoundText.h"

IMPLEMENT_DYNAMIC(EComboBox, CComboBox)

BEGIN_MESSAGE_MAP(EComboBox, CComboBox)
ON_MESSAGE(tx::windows::kMsgRedisplay, EComboBox::OnRedisplay)
END_MESSAGE_MAP()

LRESULT EComboBox::OnRedisplay(WPARAM, LPARAM) {
    ValueInString();
    return 1;
}

void EComboBox::ValueInString() {
    if (!ReadForDisplay(IsWindow()))
        return;
    const bool byIndex = tx::bound::IsIntegerType(GetValue()->Type());
    const int index = byIndex ? int(GetValue()->AsInt64()) : FindStringExact(-1, GetText());
    if (index >= 0 && index < GetCount())
        SetCurSel(index);
    else
        SetWindowText(GetText());
    m_lastSel = GetCurSel();
}

bool EComboBox::TakeSelection() {
    if (!IsBound())
        return false;
    const int index = GetCurSel();
    bool taken;
    if (tx::bound::IsIntegerType(GetValue()->Type())) {
        GetValue()->SetInt64(index);
        FormatString();
        taken = true;
    } else {
        Chaine text;
        if (index >= 0)
            text = Chaine(GetLBText(index).c_str());
        else
            GetWindowText(text);
        SetText(text);
        taken = StringInValue();
    }
    if (taken)
        m_lastSel = index;
    return taken;
}

void EComboBox::OnModifyValue() {
    EControl::OnModifyValue();
    tx::bound::SendFieldModified(*this);
}
