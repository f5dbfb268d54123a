/*
 * Stores the state of a print window's controls in the user's registry settings and puts it back
 * later. SaveParams and RestoreParams meet through value names built from the window's caption and
 * the control's id, under the key the caller gives. RestoreParams also records each control's
 * state before changing it, and ResetParams depends on those records, so a reset has defaults to
 * return to only after a restore.
 */
#include "print/framework/SaveParamPrint.h"

#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/CumulOptionsList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

namespace {

// The currency option page keeps nothing.
constexpr UINT kSavedCurrencyPage = 4397;

// The windows attached to the window's own controls, in their window order.
std::vector<CWnd*> Controls(const CWnd* window) {
    std::vector<CWnd*> controls;
    for (QWidget* child :
         window->GetWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (CWnd* control = CWnd::FromHandlePermanent(child))
            controls.push_back(control);
    return controls;
}

// Check boxes and radio buttons; push buttons keep nothing.
bool IsCheckButton(const CWnd* control) {
    return qobject_cast<const QCheckBox*>(control->GetWidget()) != nullptr ||
           qobject_cast<const QRadioButton*>(control->GetWidget()) != nullptr;
}

// A page is named by its caption even while its window shows no title.
Chaine Caption(const CWnd* window) {
    Chaine caption;
    window->GetWindowText(caption);
    if (caption.IsEmpty())
        if (const auto* page = dynamic_cast<const CPropertyPage*>(window))
            caption = page->GetCaption().c_str();
    return caption;
}

// Caption "Options" and id 1012 give "Options-1012". Rows of a check list apply it twice, so row 3
// is "Options-1012-3". A changed caption or id makes values saved earlier unreachable.
Chaine ValueName(const Chaine& caption, int id) {
    Chaine name;
    name.Format("%s-%d", caption.c_str(), id);
    return name;
}

// Sends the message a user's action would cause, id in the low word and code in the high one, so
// the window's handlers update whatever depends on the control.
void Notify(CWnd* window, CWnd* control, int code) {
    window->SendMessage(WM_COMMAND, MAKELONG(WORD(control->GetDlgCtrlID()), WORD(code)),
                        LPARAM(control));
}

} // namespace

CSaveParamPrint::CSaveParamPrint() : m_autoSave(SavesAtEachPrint()) {}

bool CSaveParamPrint::SavesAtEachPrint() {
    // Off when the value does not exist. The \xE8 byte is part of the stored name: writing it in
    // another encoding would look up a different value.
    return ERegValue(ERegKey(kRegAppUser, "Settings"),
                     "Sauvegarder les param\xE8tres des impressions")
        .GetBool(false);
}

// The flag read here is the one SaveParams sets and ResetParams removes with the whole key.
bool CSaveParamPrint::HasSavedParams(const Chaine& key) const {
    return !key.IsEmpty() && ERegValue(ERegKey(kRegAppUser, key), "SaveParamPrint").GetBool(false);
}

// Gates saving, restoring and resetting alike, so m_saveDisabled stops all three. The currency
// page is recognised by its control id or by its dialog template.
bool CSaveParamPrint::Handles(const CWnd* window, const Chaine& key) const {
    if (window == nullptr || !window->IsWindow() || m_saveDisabled || key.IsEmpty())
        return false;
    const auto* dialog = dynamic_cast<const CDialog*>(window);
    return window->GetDlgCtrlID() != int(kSavedCurrencyPage) &&
           (dialog == nullptr || dialog->GetTemplateId() != kSavedCurrencyPage);
}

void CSaveParamPrint::RestoreParams(CWnd* window, const Chaine& key, bool force) {
    if (!Handles(window, key) || (m_restored && !force))
        return;
    // Set even if nothing was ever saved. The flag belongs to the object, not to a window, so
    // restoring a second window needs force.
    m_restored = true;
    const ERegKey settings(kRegAppUser, key);
    const Chaine caption = Caption(window);
    for (CWnd* control : Controls(window)) {
        const int id = control->GetDlgCtrlID();
        if (m_excludedIds.count(uint32_t(id)) > 0)
            continue;
        const ERegValue value(settings, ValueName(caption, id));
        if (auto* edit = dynamic_cast<CEdit*>(control)) {
            Chaine text;
            edit->GetWindowText(text);
            // Taken before the saved text is applied, as ResetParams needs the window's own text.
            m_editDefaults[edit] = text;
            const Chaine saved = value.Get("");
            // An empty saved text is treated as nothing saved, and the edit keeps its own.
            if (!saved.IsEmpty())
                edit->SetWindowText(saved.c_str());
        } else if (auto* combo = dynamic_cast<CComboBox*>(control)) {
            Chaine text;
            combo->GetWindowText(text);
            m_comboDefaults[combo] = text;
            const Chaine saved = value.Get("");
            // Combos are stored by text, not index, so a reordered list still restores properly; a
            // text no longer in the list leaves the selection as it was.
            const int index = saved.IsEmpty() ? CB_ERR : combo->FindStringExact(-1, saved.c_str());
            if (index != CB_ERR) {
                combo->SetCurSel(index);
                Notify(window, combo, CBN_SELCHANGE);
            }
        } else if (auto* button = dynamic_cast<CButton*>(control);
                   button && IsCheckButton(button)) {
            const int before = button->GetCheck();
            m_buttonDefaults[button] = before;
            if (value.Exists()) {
                button->SetCheck(value.Get(before));
                // Notifies only on a real change: a box already checked and saved as checked sends
                // nothing.
                if (button->GetCheck() != before)
                    Notify(window, button, BN_CLICKED);
            }
        } else if (auto* list = dynamic_cast<COptionsCumulListBox*>(control)) {
            m_checkLists.push_back(list);
            for (int item = 0; item < list->GetCount(); ++item) {
                const ERegValue state(settings, ValueName(ValueName(caption, id), item));
                // A row without a stored value, such as one added since the save, keeps its
                // present state.
                if (state.Exists())
                    list->SetCheck(item, state.Get(0) != 0);
            }
        }
    }
}

void CSaveParamPrint::SaveParams(CWnd* window, const Chaine& key) {
    if (!Handles(window, key))
        return;
    const ERegKey settings(kRegAppUser, key);
    ERegValue(settings, "SaveParamPrint").SetBool(true);
    const Chaine caption = Caption(window);
    // Nothing is erased beforehand, so a control skipped here because it is hidden or excluded
    // keeps the value of an earlier save.
    for (CWnd* control : Controls(window)) {
        const int id = control->GetDlgCtrlID();
        // Hidden controls keep nothing; the window itself need not be on the screen.
        if (m_excludedIds.count(uint32_t(id)) > 0 ||
            !control->GetWidget()->isVisibleTo(window->GetWidget()) || !CanSaveControl(control))
            continue;
        ERegValue value(settings, ValueName(caption, id));
        if (dynamic_cast<CEdit*>(control) != nullptr || dynamic_cast<CComboBox*>(control)) {
            Chaine text;
            control->GetWindowText(text);
            value.Set(text);
        } else if (auto* button = dynamic_cast<CButton*>(control);
                   button && IsCheckButton(button)) {
            value.Set(button->GetCheck());
        } else if (auto* list = dynamic_cast<COptionsCumulListBox*>(control)) {
            // One value per row, numbered by position: inserting a row shifts the saved states of
            // those after it.
            for (int item = 0; item < list->GetCount(); ++item)
                ERegValue(settings, ValueName(ValueName(caption, id), item))
                    .Set(list->GetCheck(item) ? 1 : 0);
        }
    }
}

void CSaveParamPrint::ResetParams(CWnd* window, const Chaine& key) {
    if (!Handles(window, key))
        return;
    ERegKey settings(kRegAppUser, key);
    // Removes the "SaveParamPrint" flag as well, so HasSavedParams answers false afterwards.
    if (settings.Exists())
        settings.Delete();
    // The maps hold plain control pointers, so the restored windows must still exist.
    for (auto& [edit, text] : m_editDefaults)
        edit->SetWindowText(text.c_str());
    for (auto& [combo, text] : m_comboDefaults) {
        Chaine now;
        combo->GetWindowText(now);
        // Unchanged combos are passed over, which spares the window a needless selection message.
        if (now == text)
            continue;
        // A default text absent from the list cannot be selected, and the combo then keeps its
        // current choice.
        if (const int index = combo->FindStringExact(-1, text.c_str()); index != CB_ERR) {
            combo->SetCurSel(index);
            Notify(window, combo, CBN_SELCHANGE);
        }
    }
    for (auto& [button, state] : m_buttonDefaults)
        if (button->GetCheck() != state) {
            button->SetCheck(state);
            Notify(window, button, BN_CLICKED);
        }
    // No earlier state is recorded for these lists: a reset clears every row, including rows that
    // were checked before the restore.
    for (COptionsCumulListBox* list : m_checkLists)
        for (int item = 0; item < list->GetCount(); ++item)
            list->SetCheck(item, false);
}
