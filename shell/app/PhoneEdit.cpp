#include "shell/app/PhoneEdit.h"

#include <QLineEdit>

namespace tx::shell {

void PhoneEdit::BindToBuffer(char* field, unsigned size) {
    m_field = field;
    m_size = size;
    if (GetSafeHwnd() == nullptr || field == nullptr || size == 0)
        return;
    SetWindowText(Chaine(field, int(size), true).c_str());
    LimitText(int(size) - 1);
}

bool PhoneEdit::Validate(const Chaine& text) {
    if (m_field != nullptr && m_size != 0)
        text.CopyPadded(m_field, m_size, '\0');
    return true;
}

QWidget* PhoneEdit::CreateWidget(QWidget* parent) {
    QWidget* widget = CEdit::CreateWidget(parent);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(line, &QLineEdit::editingFinished, line, [this] {
            Chaine text;
            GetWindowText(text);
            Validate(text);
        });
    }
    return widget;
}

} // namespace tx::shell
