/*
 * Ties an edit box for a telephone number to a fixed-width text field in a record and adds a
 * button that opens the phone menu. Binding keeps the field's address and shows its text; when
 * editing ends, Validate writes the box back into the field. The record is not owned here, so it
 * must stay in place as long as the box is bound to it.
 */
#include "shell/app/PhoneEdit.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "shell/app/PhoneMenu.h"
#include "shell/app/TarlenApp.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QStyle>

namespace tx::shell {

void PhoneEdit::BindToBuffer(char* field, unsigned size) {
    m_field = field;
    m_size = size;
    // Before the window exists, only the address and size are kept, and the text is not loaded by
    // this call.
    if (GetSafeHwnd() == nullptr || field == nullptr || size == 0)
        return;
    SetWindowText(Chaine(field, int(size), true).c_str());
    LimitText(int(size) - 1);
}

bool PhoneEdit::BindToRubric(uint32_t number, unsigned char* record, const DDico* dico) {
    if (dico == nullptr && ESchema::Current() != nullptr)
        dico = ESchema::Current()->GetDico();
    const auto* variable =
        dico != nullptr ? dynamic_cast<const DVariable*>(dico->GetItem(number)) : nullptr;
    // Refuses an unknown number, a missing record or a rubric that is not text, and leaves any
    // earlier binding as it was.
    if (variable == nullptr || record == nullptr ||
        variable->GetType() != tx::dico::FieldType::Text)
        return false;
    BindToBuffer(reinterpret_cast<char*>(record + variable->GetOffset()),
                 variable->GetElementWidth());
    return true;
}

void PhoneEdit::OnPhoneButton(CPoint cursor) {
    Chaine number;
    // The menu gets the number as it stands in the box, even if it has not been written to the
    // record yet.
    GetWindowText(number);
    const SmsRecipient recipient = SmsRecipient::FromContact(ContactBlock{}, nullptr, number);
    PhoneButtonAction(recipient, m_service != nullptr ? m_service : CTarlenApp::GetPhoneService())
        .ShowForButton(*this, cursor);
}

// Fills the rest of the field with zero bytes, so nothing of a longer earlier number remains.
bool PhoneEdit::Validate(const Chaine& text) {
    if (m_field != nullptr && m_size != 0)
        text.CopyPadded(m_field, m_size, '\0');
    return true;
}

QWidget* PhoneEdit::CreateWidget(QWidget* parent) {
    QWidget* widget = CEdit::CreateWidget(parent);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Making `line` the context ends the connection when the widget is destroyed.
        QObject::connect(line, &QLineEdit::editingFinished, line, [this] {
            Chaine text;
            GetWindowText(text);
            Validate(text);
        });
        QAction* button =
            line->addAction(line->style()->standardIcon(QStyle::SP_TitleBarMenuButton),
                            QLineEdit::TrailingPosition);
        QObject::connect(button, &QAction::triggered, line, [this] {
            const QPoint cursor = QCursor::pos();
            OnPhoneButton(CPoint{cursor.x(), cursor.y()});
        });
    }
    return widget;
}

} // namespace tx::shell
