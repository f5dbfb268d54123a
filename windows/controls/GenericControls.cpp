/*
 * Stores a combo's changed selection as the focus leaves it, and sets the looks of the other small
 * controls. The kill-focus handler calls ValidateOnLeave, which takes the selection, stores it and
 * then announces the change, in that order. The looks go onto the widget once the base class has
 * made it, so the font setters need an existing widget.
 */
#include "windows/controls/GenericControls.h"

#include "platform/ui/Frame.h"
#include "windows/CardView.h"

#include <QFont>
#include <QPushButton>
#include <cstring>

IMPLEMENT_DYNAMIC(GComboBox, EComboBox)
IMPLEMENT_DYNAMIC(GFileNameEdit, EEditBtn)
IMPLEMENT_DYNAMIC(GStatic, CStatic)
IMPLEMENT_DYNAMIC(GURLButton, CButton)

BEGIN_MESSAGE_MAP(GComboBox, EComboBox)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr UINT kFileButtonBitmap = 4736;

void MakeBold(QWidget* widget) {
    QFont font = widget->font();
    font.setWeight(QFont::Bold);
    widget->setFont(font);
}

} // namespace

void GComboBox::ValueInString() {
    int32_t head = 0;
    // The size test keeps the four-byte copy inside the value; a shorter value goes straight to
    // the base class.
    if (IsBound() && GetField() && GetValue()->GetSize() >= int(sizeof head)) {
        std::memcpy(&head, GetField(), sizeof head);
        if (head == -1)
            return;
    }
    EComboBox::ValueInString();
}

bool GComboBox::ValidateOnLeave(CWnd* newFocus) {
    if (!IsBound())
        return true;
    CWnd* parent = GetParent();
    // The grid hears of it only when the focus goes to a window outside it: a move to the parent,
    // to one of its children or to no window sends nothing.
    if (IsInGrid() && newFocus && parent && newFocus != parent && !parent->IsChild(newFocus))
        parent->SendMessage(tx::windows::kMsgGridFocusLost);
    // A move to another frame ends here, with the new selection neither taken nor stored.
    if (newFocus && newFocus->GetParentFrame() != GetParentFrame())
        return true;
    if (IsMsgUpdate() || GetCurSel() == m_lastSel)
        return true;
    if (!TakeSelection()) {
        SetFocus();
        return false;
    }
    StoreValue();
    OnModifyValue();
    return true;
}

void GFileNameEdit::AfterInit() {
    EEditBtn::AfterInit();
    SetButtonBitmap(kFileButtonBitmap);
}

QWidget* GStatic::CreateWidget(QWidget* parent) {
    QWidget* widget = CStatic::CreateWidget(parent);
    MakeBold(widget);
    return widget;
}

void GStatic::SetBoldFont() {
    MakeBold(GetWidget());
}

void GStatic::SetTitleFont() {
    QFont font = GetWidget()->font();
    font.setFamily(QStringLiteral("Verdana"));
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(18);
    GetWidget()->setFont(font);
}

QWidget* GURLButton::CreateWidget(QWidget* parent) {
    QWidget* widget = CButton::CreateWidget(parent);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    }
    return widget;
}
