// Data exchange between controls and variables, with the framework's refusal messages.
#include "platform/ui/DataExchange.h"

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <charconv>

namespace {

// Moves values between a window's controls and its variables, in the direction given by
// m_bSaveAndValidate. UpdateData runs the window's DoDataExchange, where the DDX functions for
// values find their control through PrepareCtrl and the DDV functions check what was read. A
// refusal shows a message and throws this type, which UpdateData turns into FALSE: later exchanges
// do not run, while variables already written keep their new values. A DDV call belongs right
// after the DDX call of its control, because a refusal acts on the last control prepared.
struct ExchangeFailure {};

std::string Prompt(uint32_t id) {
    const tx::res::StringEntry* e = tx::res::FindString(id);
    return e ? e->text : std::string();
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    // For " 12 " the first kept position is 1 and the last is 2, which gives a length of 2. The
    // second search cannot fail, as a character to keep was already found.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Uses the stored length, so a null byte inside the text does not cut it short.
std::string Bytes(const Chaine& value) {
    return std::string(value.c_str(), size_t(value.GetLength()));
}

// Does not return to its caller, because Fail throws. Callers rely on this and have no return of
// their own after it.
void Refuse(CDataExchange* pDX, const std::string& text) {
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// A value of `length` characters against a limit: refused when saving a longer one, else the
// limit goes to the edit the value came from, so the user cannot type past it.
void MaxChars(CDataExchange* pDX, size_t length, int nChars) {
    // A negative limit counts as 0 in this comparison, which keeps the conversion to size_t from
    // turning it into a huge one.
    if (pDX->m_bSaveAndValidate && length > size_t(std::max(nChars, 0))) {
        Refuse(pDX, Bytes(Chaine().FormatMessage(Prompt(tx::res::ids::kTooLong).c_str(),
                                                 std::to_string(nChars).c_str())));
    }
    // Reached when loading as well as after an accepted save. Controls of a class other than
    // "Edit" get no typing limit.
    CWnd* ctrl = pDX->GetLastCtrl();
    if (ctrl && ctrl->GetClassName() == "Edit")
        ctrl->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(nChars));
}

} // namespace

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
    CWnd* ctrl = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    // Stored even when null, so that a later failure does not move the focus to the control of an
    // earlier exchange.
    m_pLastCtrl = ctrl;
    return ctrl;
}

void CDataExchange::Fail() {
    // Focus moves only when saving, where the user has a value to correct; the exception is thrown
    // in both directions.
    if (m_bSaveAndValidate && m_pLastCtrl) {
        m_pLastCtrl->SetFocus();
        // The range 0 to -1 selects the whole text, so that typing replaces the refused value.
        m_pLastCtrl->SendMessage(EM_SETSEL, 0, -1);
    }
    throw ExchangeFailure{};
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    // Only a refused exchange becomes FALSE; any other exception passes through to the caller.
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

// A window with nothing to exchange needs no override: UpdateData then does nothing and returns
// TRUE.
void CWnd::DoDataExchange(CDataExchange*) {}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    // A control that is not there is no failure: the variable keeps its value and the exchange
    // goes on. The other value exchanges do the same.
    if (!ctrl)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ctrl->GetWindowText();
    else
        ctrl->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, Chaine& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    if (!ctrl)
        return;
    if (pDX->m_bSaveAndValidate)
        value.SetFromWindowText(ctrl);
    else
        value.SetWindowText(ctrl);
}

void DDX_TextIfChanged(CDataExchange* pDX, int nIDC, Chaine& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    if (!ctrl)
        return;
    if (pDX->m_bSaveAndValidate) {
        value.SetFromWindowText(ctrl);
        return;
    }
    // Setting the same text again would move the caret and send a change notification.
    if (Chaine().SetFromWindowText(ctrl) != value)
        value.SetWindowText(ctrl);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    if (!ctrl)
        return;
    if (!pDX->m_bSaveAndValidate) {
        ctrl->SetWindowText(std::to_string(value));
        return;
    }
    const std::string text = Trim(ctrl->GetWindowText());
    int parsed = 0;
    // std::from_chars takes no leading plus, so it is skipped: "+5" reads as 5. A lone "+" is kept
    // and then refused as not being a number.
    const char* begin = text.c_str() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    const char* end = text.c_str() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // The whole text must be used up: "12a" stops at the letter and is refused, as is a number too
    // large for an int. The variable then keeps its old value, since Refuse throws before the
    // assignment.
    if (text.empty() || ec != std::errc() || ptr != end)
        Refuse(pDX, Prompt(tx::res::ids::kParseInt));
    value = parsed;
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    if (!ctrl)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // Locale-free formatting: the toolkit sets the C library's locale from the system.
        char buf[64];
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as "0,3" and not as a
        // long row of digits.
        auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
        std::string text(buf, ec == std::errc() ? end : buf);
        for (char& c : text)
            if (c == '.')
                c = ',';
        ctrl->SetWindowText(text);
        return;
    }
    std::string text = Trim(ctrl->GetWindowText());
    // Comma and point both work as the decimal sign, so "1,5" and "1.5" give 1.5. Grouped digits
    // do not: "1.234,5" becomes "1.234.5", and parsing stops at the second point.
    for (char& c : text)
        if (c == ',')
            c = '.';
    double parsed = 0;
    const char* begin = text.c_str() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    const char* end = text.c_str() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    if (text.empty() || ec != std::errc() || ptr != end)
        Refuse(pDX, Prompt(tx::res::ids::kParseReal));
    value = parsed;
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    if (!ctrl)
        return;
    if (pDX->m_bSaveAndValidate)
        value = int(ctrl->SendMessage(BM_GETCHECK));
    else
        ctrl->SendMessage(BM_SETCHECK, WPARAM(value));
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& index) {
    CWnd* first = pDX->PrepareCtrl(nIDC);
    if (!first)
        return;
    // The group: this button and the radio buttons that follow it among the siblings.
    QWidget* w = first->GetWidget();
    const auto siblings = w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<QRadioButton*> group;
    // The first sibling that is not a radio button ends the group, so another widget placed
    // between two sets of buttons keeps them apart.
    for (qsizetype i = siblings.indexOf(w); i >= 0 && i < siblings.size(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(siblings[i]);
        if (!radio)
            break;
        group.push_back(radio);
    }
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button of the group is checked.
        index = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                index = int(i);
        return;
    }
    for (size_t i = 0; i < group.size(); ++i) {
        // Qt refuses to uncheck the checked button of an exclusive group. Lifting the rule for the
        // moment lets an index of -1 clear them all.
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(int(i) == index);
        group[i]->setAutoExclusive(true);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    // A control that is not a combo box is treated like a missing one, and the index is left as it
    // was.
    auto* combo = ctrl ? qobject_cast<QComboBox*>(ctrl->GetWidget()) : nullptr;
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, std::string& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    auto* combo = ctrl ? qobject_cast<QComboBox*>(ctrl->GetWidget()) : nullptr;
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = tx::ui::ToCp1252(combo->currentText());
    } else {
        const QString text = tx::ui::FromCp1252(value);
        // Selects the first item starting with the text, as the list does for a typed prefix.
        const int found = combo->findText(text, Qt::MatchStartsWith);
        // A list that cannot be edited keeps its selection when no item matches; an editable one
        // takes the text itself.
        if (found >= 0)
            combo->setCurrentIndex(found);
        else if (combo->isEditable() && combo->currentText() != text)
            combo->setEditText(text);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, Chaine& value) {
    // Starts from the value's own bytes, so if the combo box is missing, saving writes the same
    // content back.
    std::string text = Bytes(value);
    DDX_CBString(pDX, nIDC, text);
    if (pDX->m_bSaveAndValidate)
        value = Chaine(text.data(), int(text.size()));
}

void DDX_LBString(CDataExchange* pDX, int nIDC, Chaine& value) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    auto* list = ctrl ? qobject_cast<QListWidget*>(ctrl->GetWidget()) : nullptr;
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate) {
        // With no current row the saved value is empty.
        const QListWidgetItem* item = list->currentItem();
        const std::string text = item ? tx::ui::ToCp1252(item->text()) : std::string();
        value = Chaine(text.data(), int(text.size()));
        return;
    }
    const QString text = tx::ui::FromCp1252(Bytes(value));
    // The first matching row wins, whatever the case of its letters; without a match the current
    // row stays.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            list->setCurrentRow(row);
            return;
        }
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    CWnd* ctrl = pDX->PrepareCtrl(nIDC);
    auto* list = ctrl ? qobject_cast<QListWidget*>(ctrl->GetWidget()) : nullptr;
    if (!list)
        return;
    // Row -1 stands for no current row in both directions.
    if (pDX->m_bSaveAndValidate)
        index = list->currentRow();
    else
        list->setCurrentRow(index);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
    // DoDataExchange runs on every UpdateData, so a control already attached by an earlier pass
    // must be left alone. This function bypasses PrepareCtrl and does not change the last control.
    if (control.IsWindow())
        return;
    control.SubclassDlgItem(UINT(nIDC), pDX->m_pDlgWnd);
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars) {
    MaxChars(pDX, value.size(), nChars);
}

void DDV_MaxChars(CDataExchange* pDX, const Chaine& value, int nChars) {
    MaxChars(pDX, size_t(value.GetLength()), nChars);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    // Both bounds are allowed: for 1 to 10, the values 1 and 10 pass while 0 and 11 are refused.
    // Loading is not checked, so a value outside the range can still be displayed.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    Refuse(pDX, Bytes(Chaine().FormatMessage(Prompt(tx::res::ids::kIntRange).c_str(),
                                             std::to_string(minVal).c_str(),
                                             std::to_string(maxVal).c_str())));
}
