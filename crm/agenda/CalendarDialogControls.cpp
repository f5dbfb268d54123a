// The agenda dialogs' date pickers are date edits of the dialog templates.
#include "crm/agenda/CalendarDialogControls.h"

#include "core/Chaine.h"
#include "env/Time.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace tx::crm {

namespace {

QDateEdit* AgendaDateEdit(const CDialog& dialog, UINT id) {
    CWnd* control = dialog.GetDlgItem(int(id));
    return control ? qobject_cast<QDateEdit*>(control->GetSafeHwnd()) : nullptr;
}

// Selects the text of the line edit it watches when the edit gets the focus, once the click
// that gave it has placed the cursor.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        return false;
    }
};

} // namespace

QTime ReadTypedTime(const std::string& text) {
    sTime time;
    Chaine typed(text.c_str());
    typed.TrimLeft(" ");
    typed.TrimRight(" ");
    // Hours and minutes run together ("1545"), as a time is quickly typed.
    const std::string digits(typed.c_str());
    if ((digits.size() == 3 || digits.size() == 4) &&
        digits.find_first_not_of("0123456789") == std::string::npos) {
        const int hours = std::stoi(digits.substr(0, digits.size() - 2));
        const int minutes = std::stoi(digits.substr(digits.size() - 2));
        return hours < 24 && minutes < 60 ? QTime(hours, minutes) : QTime();
    }
    if (typed.IsEmpty() || !(time.ParseLocal(typed) || time.ParseFreeText(typed)))
        return QTime();
    return QTime(time.hours, time.minutes);
}

void SelectTextWhenEntered(CComboBox& combo) {
    auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
    if (QLineEdit* edit = box ? box->lineEdit() : nullptr)
        edit->installEventFilter(new SelectOnEntry(edit));
}

QDate DialogDate(const CDialog& dialog, UINT id) {
    const QDateEdit* edit = AgendaDateEdit(dialog, id);
    return edit ? edit->date() : QDate();
}

void ShowDialogDate(const CDialog& dialog, UINT id, const QDate& date) {
    if (QDateEdit* edit = AgendaDateEdit(dialog, id))
        edit->setDate(date);
}

} // namespace tx::crm
