// The definition of custom fields worked as the user works it, for the tests that define some.
#pragma once

#include "maintenance/ChampsPersoDlg.h"
#include "platform/ui/ModalRunner.h"
#include "windows/controls/VarPersoEditor.h"

#include <QTreeWidget>

#include <string>

namespace tx::test {

// Types a new field into the definition dialog and presses "Ajouter"; "told" when the dialog
// refused it with a message, empty when the field was added. `type` is the line of the type
// list (0 text, 1 integer, 2 number, 3 date, 4 time, 5 yes/no).
inline std::string AddChampPerso(CChampsPersoDlg& dialog, const char* label, int type,
                                 const char* length = "", const char* low = "",
                                 const char* high = "") {
    dialog.SetDlgItemText(CChampsPersoDlg::kLabel, label);
    dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kType))->SetCurSel(type);
    dialog.SetDlgItemText(CChampsPersoDlg::kLength, length);
    dialog.SetDlgItemText(CChampsPersoDlg::kMinimum, low);
    dialog.SetDlgItemText(CChampsPersoDlg::kMaximum, high);
    tx::ui::ModalScript said;
    dialog.SendMessage(WM_COMMAND, CChampsPersoDlg::kAdd);
    return said.Seen().empty() ? "" : "told";
}

// The text of line `line`'s value in the custom-field list of `window`.
inline std::string ChampPersoValue(CWnd& window, int line) {
    CWnd* list = window.GetDlgItem(tx::windows::CVarPersoEditor::kFieldList);
    auto* tree = list ? qobject_cast<QTreeWidget*>(list->GetWidget()) : nullptr;
    QTreeWidgetItem* item = tree ? tree->topLevelItem(line) : nullptr;
    return item ? item->text(1).toStdString() : "(none)";
}

} // namespace tx::test
