#include "windows/bound/EEdit.h"

#include "core/Cp1252.h"
#include "core/Loc.h"
#include "env/Date.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TaskDialog.h"
#include "windows/CardView.h"
#include "windows/bound/BoundNotify.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace tx::windows;

IMPLEMENT_DYNAMIC(EEdit, CEdit)

BEGIN_MESSAGE_MAP(EEdit, CEdit)
ON_WM_CHAR()
ON_WM_KILLFOCUS()
ON_MESSAGE(kMsgRedisplay, OnRedisplay)
END_MESSAGE_MAP()

namespace {

// Hands the characters typed on the keyboard to the edit's filter.
class TypedCharFilter : public QObject {
public:
    TypedCharFilter(EEdit& edit, QObject* parent) : QObject(parent), m_edit(edit) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const std::string text = static_cast<QKeyEvent*>(event)->text().toStdString();
        std::string typed;
        if (!tx::core::Utf8ToCp1252(text, typed) || typed.size() != 1)
            return false;
        return m_edit.FilterChar(typed[0]);
    }

private:
    EEdit& m_edit;
};

} // namespace

QWidget* EEdit::CreateWidget(QWidget* parent) {
    QWidget* widget = CEdit::CreateWidget(parent);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { OnTextChanged(); });
        edit->installEventFilter(new TypedCharFilter(*this, edit));
    }
    return widget;
}

void EEdit::InitControl() {
    if (const int max = GetMaxTextLength(); max > 0)
        LimitText(max);
}

void EEdit::SetReadOnly(bool readOnly) {
    SetFlag(kReadOnly, readOnly);
    if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
        edit->setReadOnly(readOnly);
}

void EEdit::ShowText(const Chaine& text) {
    const bool locked = g_LockNotify;
    g_LockNotify = true;
    int start = 0, end = 0;
    GetSel(start, end);
    SetWindowText(text);
    SetSel(start, end);
    g_LockNotify = locked;
}

void EEdit::ValueInString() {
    if (ReadForDisplay(IsWindow()))
        ShowText(GetText());
}

void EEdit::OnModifyValue() {
    EControl::OnModifyValue();
    tx::bound::SendFieldModified(*this);
}

bool EEdit::TakeWindowText() {
    Chaine text;
    GetWindowText(text);
    if (text == GetText())
        return true;
    SetText(text);
    if (!StringInValue())
        return false;
    OnModifyValue();
    return true;
}

void EEdit::OnTextChanged() {
    if (g_LockNotify || !IsMsgUpdate())
        return;
    g_LockNotify = true;
    Chaine text;
    GetWindowText(text);
    if (text != GetText()) {
        SetText(text);
        if (StringInValue())
            OnModifyValue();
    }
    g_LockNotify = false;
}

bool EEdit::FilterChar(char typed) {
    if (IsEditDate() && (typed == '+' || typed == '-') && !IsReadOnly()) {
        sDate date = GetValue()->AsDate();
        if (date.IsEmpty())
            date.Today();
        else
            date.AddDays(typed == '+' ? 1 : -1);
        GetValue()->SetDate(date);
        FormatString();
        ShowText(GetText());
        SetSel(0, -1);
        OnModifyValue();
        return true;
    }
    return ControlChar(typed) == 0;
}

void EEdit::OnChar(UINT nChar, UINT, UINT) {
    const char typed = char(nChar);
    if (!FilterChar(typed))
        ReplaceSel(Chaine(typed, 1));
}

void EEdit::Refuse(int index) {
    AfxMessageBox(ELoc::Instance().ValidationMessage(index), MB_OK | MB_ICONINFORMATION);
    SetFocus();
}

bool EEdit::LeavesWithinFrame(CWnd* newFocus) const {
    if (!newFocus)
        return true;
    return newFocus->GetParentFrame() == GetParentFrame();
}

bool EEdit::ValidateOnLeave(CWnd* newFocus) {
    if (!IsBound())
        return true;
    CWnd* parent = GetParent();
    if (IsInGrid() && newFocus && parent && newFocus != parent && !parent->IsChild(newFocus))
        parent->PostMessage(kMsgGridFocusLost);
    if (!LeavesWithinFrame(newFocus))
        return true;
    if (!TakeWindowText()) {
        Refuse(0);
        return false;
    }
    if (!IsInMinMax()) {
        Refuse(1);
        if (IsInGrid() && parent)
            parent->PostMessage(kMsgRestoreFocus, WPARAM(GetDlgCtrlID()));
        return false;
    }
    StoreValue();
    const Chaine before = GetText();
    FormatString();
    if (GetText() != before)
        ShowText(GetText());
    SetSel(0, 0);
    return true;
}

void EEdit::OnKillFocus(CWnd* pNewWnd) {
    ValidateOnLeave(pNewWnd);
}

LRESULT EEdit::OnRedisplay(WPARAM, LPARAM) {
    ValueInString();
    return 1;
}
