#include "windows/bound/EButton.h"

#include "windows/CardView.h"
#include "windows/bound/BoundNotify.h"

#include <QCheckBox>

IMPLEMENT_DYNAMIC(EButton, CButton)

BEGIN_MESSAGE_MAP(EButton, CButton)
ON_MESSAGE(tx::windows::kMsgRedisplay, OnRedisplay)
END_MESSAGE_MAP()

QWidget* EButton::CreateWidget(QWidget* parent) {
    auto* box = new QCheckBox(parent);
    QObject::connect(box, &QCheckBox::clicked, box, [this] { TakeCheck(); });
    return box;
}

void EButton::ValueInString() {
    if (ReadForDisplay(IsWindow()))
        SetCheck(GetValue()->AsBool() ? 1 : 0);
}

LRESULT EButton::OnRedisplay(WPARAM, LPARAM) {
    ValueInString();
    return 1;
}

void EButton::TakeCheck() {
    if (!IsBound() || IsReadOnly())
        return;
    GetValue()->SetBool(GetCheck() == 1);
    FormatString();
    StoreValue();
    OnModifyValue();
}

void EButton::OnModifyValue() {
    EControl::OnModifyValue();
    tx::bound::SendFieldModified(*this);
}
