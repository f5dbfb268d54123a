// The agenda dialogs' date pickers are date edits of the dialog templates.
#include "crm/agenda/CalendarDialogControls.h"

#include <QDateEdit>

namespace tx::crm {

namespace {

QDateEdit* AgendaDateEdit(const CDialog& dialog, UINT id) {
    CWnd* control = dialog.GetDlgItem(int(id));
    return control ? qobject_cast<QDateEdit*>(control->GetSafeHwnd()) : nullptr;
}

} // namespace

QDate DialogDate(const CDialog& dialog, UINT id) {
    const QDateEdit* edit = AgendaDateEdit(dialog, id);
    return edit ? edit->date() : QDate();
}

void ShowDialogDate(const CDialog& dialog, UINT id, const QDate& date) {
    if (QDateEdit* edit = AgendaDateEdit(dialog, id))
        edit->setDate(date);
}

} // namespace tx::crm
