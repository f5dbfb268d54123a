/*
 * Edits a value for one column of a sort key with a text edit, a check box or a date field, which
 * share the place of a hidden placeholder window. SetVariable chooses the control from the
 * column's type and records it in m_current, on which reading, writing, focus and typing then
 * work. The controls are created in the editor's parent, not inside the editor, so the editor
 * positions, shows and destroys them itself. Their keys come back through RouteKey before the
 * controls see them.
 */
#include "windows/controls/EditVariable.h"

#include "fields/ErBuffer.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FormView.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/SearchHost.h"
#include "windows/controls/SortKey.h"

#include <QAction>
#include <QLineEdit>
#include <QWidget>

IMPLEMENT_DYNAMIC(EEditVariable, CWnd)

BEGIN_MESSAGE_MAP(EEditVariable, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

constexpr int kDefaultTextWidth = 40;

// One of the editor's controls: its keys go to the editor first.
template <class Base> class EditorChild : public Base {
public:
    explicit EditorChild(EEditVariable& editor) : m_editor(editor) {}
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // A key RouteKey answers true for never reaches the control; a false answer leaves it to
        // the base class.
        if (pMsg->message == WM_KEYDOWN && m_editor.RouteKey(*this, UINT(pMsg->wParam)))
            return TRUE;
        return Base::PreTranslateMessage(pMsg);
    }

private:
    EEditVariable& m_editor;
};

// The text edit: in manual search mode its button runs the search; a column typed in upper
// case shows what is typed in upper case.
class EditorText : public EditorChild<EEditBtn> {
public:
    using EditorChild::EditorChild;
    void OnClicked() override {
        // RouteKey sends the same message for Enter in manual mode, so the button and the key
        // start the search alike.
        if (CWnd* parent = GetParent())
            parent->SendMessage(tx::windows::kMsgRunSearch, WPARAM(GetDlgCtrlID()), LPARAM(this));
    }
    bool m_upperCase = false;

protected:
    void OnTextChanged() override {
        auto* edit = qobject_cast<QLineEdit*>(GetWidget());
        if (m_upperCase && edit) {
            // The upper-case text differs from the typed one only on the first pass. setText then
            // triggers this method again, the texts match, and that second pass calls the base
            // class, which therefore handles the change once.
            const QString upper = edit->text().toUpper();
            if (upper != edit->text()) {
                // setText moves the caret to the end; without restoring it, a letter typed in the
                // middle of a word would throw the caret off its place.
                const int caret = edit->cursorPosition();
                edit->setText(upper); // changes the text again, in upper case this time
                edit->setCursorPosition(caret);
                return;
            }
        }
        EditorChild<EEditBtn>::OnTextChanged();
    }
};

enum class ControlKind { kText, kCheck, kDate };

struct TypeRule {
    ControlKind control;
    bool typedValue; // the text edit holds a value of the column's type (digits, signs, time)
};

TypeRule RuleOf(int type) {
    switch (type) {
    case kTypeDouble:
    case kTypeDec32:
    case kTypeDec64:
    case kTypeFloat:
    case kTypeCurrency:
    case kTypeInt32:
    case kTypeInt8:
    case kTypeInt16:
    case kTypeInt:
    case kTypeInt64:
    case kTypeUInt8:
    case kTypeUInt16:
    case kTypeUInt32:
    case kTypeUInt64:
    case kTypeTime:
        return {ControlKind::kText, true};
    case kTypeDate:
        return {ControlKind::kDate, false};
    case kTypeBool:
        return {ControlKind::kCheck, false};
    // Types not listed, strings and time stamps among them, get a plain text edit with no typed
    // value.
    default:
        return {ControlKind::kText, false};
    }
}

// Characters a text column takes: its key segment's bytes less two (the terminator and one
// byte the key keeps), a time stamp's full text, else a short number.
int TextWidthOf(int type, uint32_t segmentBytes) {
    // A segment of 12 bytes gives 10 characters; a length of 0 falls back to 40 and gives 38.
    if (type == kTypeZString || type == kTypeStr || type == kTypeAutre)
        return int(segmentBytes != 0 ? segmentBytes : kDefaultTextWidth) - 2;
    if (type == kTypeTimeStamp)
        return 32;
    return 15;
}

} // namespace

EEditVariable::EEditVariable()
    : m_text(std::make_unique<EditorText>(*this)),
      m_check(std::make_unique<EditorChild<EButton>>(*this)),
      m_date(std::make_unique<EditorChild<CDateEdit>>(*this)) {
    m_dateValue.Today();
    // The date field works on the editor's own m_dateValue, which GetValue returns and SetValue
    // overwrites.
    m_date->BindDate(&m_dateValue);
    m_check->Bind(kTypeBool, &m_checkValue, 1);
    // Read once per editor, so a changed setting reaches only editors constructed afterwards.
    m_manualSearch =
        ERegValue(ERegKey(kRegAppUser, "Settings"), "D\xE9sactiver la recherche automatique")
            .GetBool(false);
}

EEditVariable::~EEditVariable() {
    // As windows of the parent, the controls would outlive the editor's own window. The parent may
    // already have destroyed them, hence the IsWindow test.
    for (CWnd* control : {static_cast<CWnd*>(m_text.get()), static_cast<CWnd*>(m_check.get()),
                          static_cast<CWnd*>(m_date.get())})
        if (control->IsWindow())
            control->DestroyWindow();
}

BOOL EEditVariable::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                           const CRect& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    ShowWindow(SW_HIDE); // the controls stand in its place
    return TRUE;
}

int EEditVariable::OnCreate(LPCREATESTRUCT) {
    CreateControls();
    return 0;
}

void EEditVariable::CreateControls() {
    CWnd* parent = GetParent();
    // A repeated call does nothing once the text edit exists. The parent and the placeholder's own
    // widget are both needed for what follows.
    if (m_text->IsWindow() || !parent || !IsWindow())
        return;
    const QRect place = GetWidget()->geometry();
    // QRect's right and bottom are the last pixel inside, while CRect's lie one past it: left 10
    // and width 100 give right() 109, and 110 here.
    const CRect rect(place.left(), place.top(), place.right() + 1, place.bottom() + 1);
    m_text->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, kTextId);
    m_check->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, kCheckId);
    m_date->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, kDateId);
    m_date->ValueInString();
    // The button serves only to run the search by hand, so it is hidden when that mode is off.
    if (QAction* button = m_text->GetButtonAction())
        button->setVisible(m_manualSearch);
    // The placeholder may shrink only now, after its geometry has been copied to the three
    // controls.
    MoveWindow(0, 0, 1, 1);
    ShowWindow(SW_HIDE);
    // The three take the placeholder's place in the tab order.
    QWidget::setTabOrder(GetWidget(), m_text->GetWidget());
    // setTabOrder puts its second widget right after its first, so the pairs must be chained from
    // front to back.
    QWidget::setTabOrder(m_text->GetWidget(), m_check->GetWidget());
    QWidget::setTabOrder(m_check->GetWidget(), m_date->GetWidget());
}

void EEditVariable::SetPanelItems(ISearchPanelItem* text, ISearchPanelItem* check,
                                  ISearchPanelItem* date) {
    m_textItem = text;
    m_checkItem = check;
    m_dateItem = date;
}

void EEditVariable::AlignWithSortChoice() {
    CWnd* parent = GetParent();
    CWnd* anchor = parent ? parent->GetDlgItem(kAlignAnchorId) : nullptr;
    // With panel items the editor leaves the controls where they are. Otherwise only their top
    // follows the anchor, and each keeps its own left edge.
    if (HasPanelItems() || !anchor)
        return;
    const int top = anchor->GetWidget()->geometry().top();
    for (CWnd* control : {static_cast<CWnd*>(m_text.get()), static_cast<CWnd*>(m_check.get()),
                          static_cast<CWnd*>(m_date.get())})
        if (QWidget* w = control->GetWidget())
            w->move(w->x(), top);
}

ISearchPanelItem* EEditVariable::ItemOf(CWnd* control) const {
    if (control == m_text.get())
        return m_textItem;
    // Whatever is neither the text edit nor the check box counts as the date field, so callers
    // must pass one of the three.
    return control == m_check.get() ? m_checkItem : m_dateItem;
}

void EEditVariable::ShowControl(CWnd* control, bool show) {
    // With panel items, visibility goes through the item rather than straight to the window.
    if (HasPanelItems())
        ItemOf(control)->SetItemVisible(show);
    else if (control->IsWindow())
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EEditVariable::BindText(const SortKey& index, int position, const DDico& dico) {
    const SortSegment& segment = index.Segments()[size_t(position)];
    const DVariable& variable = *segment.variable;
    // m_type must already hold this column's type; SetVariable sets it before calling here.
    m_width = TextWidthOf(m_type, segment.length);
    const bool upperCase = variable.GetOption(tx::dico::kOptionUpperCase);
    static_cast<EditorText&>(*m_text).m_upperCase = upperCase;
    // A typed column is bound through its dictionary variable and element, so the edit follows
    // that type. Other columns are bound as a plain string with one place more than the width, 11
    // for 10 characters.
    if (RuleOf(m_type).typedValue)
        m_text->BindVariable(dico, variable.GetAccelerator(), nullptr, segment.element);
    else
        m_text->Bind(kTypeZString, nullptr, m_width + 1, -2, upperCase);
    const int typedMax = m_text->GetMaxTextLength();
    // The bound edit may allow less than the estimate: a number starts at 15 and drops to 8 if the
    // edit takes 8. A maximum of 0 or less leaves the estimate as it is.
    if (typedMax > 0 && typedMax < m_width)
        m_width = typedMax;
    if (m_text->IsWindow())
        m_text->LimitText(m_width);
}

bool EEditVariable::SetVariable(const SortKey& index, int position, const DDico& dico) {
    // Both false answers come before any change, so a refused column leaves the previous control
    // and its value in place.
    if (index.Count() == 0)
        return false;
    // A position outside the key falls back to the first column: with 3 segments, 3 and -1 both
    // become 0.
    if (position < 0 || position >= index.Count())
        position = 0;
    const SortSegment& segment = index.Segments()[size_t(position)];
    if (!segment.variable)
        return false;
    m_type = segment.variable->GetTypeCode();
    const ControlKind kind = RuleOf(m_type).control;
    // Emptied whichever control comes next, and before the rebinding, so the previous column's
    // text is not carried into the new one.
    m_text->SetWindowText("");
    BindText(index, position, dico);
    // Hiding all three before showing one leaves no earlier control visible on top of the new one.
    for (CWnd* control : {static_cast<CWnd*>(m_text.get()), static_cast<CWnd*>(m_check.get()),
                          static_cast<CWnd*>(m_date.get())})
        ShowControl(control, false);
    m_current = kind == ControlKind::kDate    ? static_cast<CWnd*>(m_date.get())
                : kind == ControlKind::kCheck ? static_cast<CWnd*>(m_check.get())
                                              : static_cast<CWnd*>(m_text.get());
    // Marks the text as not yet typed by the user, so the first character given to TypeChar
    // replaces it.
    m_typed = false;
    ShowControl(m_current, true);
    return true;
}

EEditVariable::Value EEditVariable::GetValue() {
    // The kind of value follows the control, not the column's exact type: a number column answers
    // with its text. Naming the alternative with in_place_type keeps conversions from choosing
    // another one.
    if (m_current == m_text.get())
        return Value(std::in_place_type<Chaine>, m_text->GetWindowText().c_str());
    if (m_current == m_check.get())
        return Value(std::in_place_type<bool>, m_check->GetCheck() == 1);
    if (m_current == m_date.get()) {
        Chaine text;
        m_date->GetWindowText(text);
        // The field's current text is taken in first, so a date still being typed counts.
        // StoreValue runs only if StringInValue accepts that text; m_dateValue is returned either
        // way.
        m_date->SetText(text);
        if (m_date->StringInValue())
            m_date->StoreValue();
        return Value(std::in_place_type<EDate>, m_dateValue);
    }
    return {};
}

// A value of another kind than the current control's is ignored, such as a date given while the
// text edit is shown.
void EEditVariable::SetValue(const Value& value) {
    if (m_current == m_text.get()) {
        if (const auto* text = std::get_if<Chaine>(&value))
            m_text->SetWindowText(text->c_str());
    } else if (m_current == m_check.get()) {
        if (const bool* on = std::get_if<bool>(&value))
            m_check->SetCheck(*on ? 1 : 0);
    } else if (m_current == m_date.get()) {
        if (const EDate* date = std::get_if<EDate>(&value)) {
            m_dateValue = *date;
            m_date->ValueInString();
        }
    }
}

void EEditVariable::FocusControl() {
    if (!m_current || !m_current->IsWindow())
        return;
    // The text is selected only when the focus comes from elsewhere. Selecting it again during
    // typing would make the next character overwrite everything.
    const bool wasElsewhere = CWnd::GetFocus() != m_current;
    m_current->SetFocus();
    if (wasElsewhere)
        SelectAllText();
}

void EEditVariable::SelectAllText() {
    if (m_current == m_text.get() && m_text->IsWindow())
        m_text->SetSel(0, -1);
}

LRESULT EEditVariable::TypeChar(UINT character) {
    if (!m_current || !m_current->IsWindow())
        return 0;
    if (m_current == m_text.get()) {
        // With "AB" set by SetValue after SetVariable, passing C and then D leaves "CD": C clears
        // the old text and D is added after it.
        if (!m_typed)
            m_text->SetWindowText("");
        // Moving to the end without selecting also drops any selection, which the character would
        // otherwise replace.
        if (auto* edit = qobject_cast<QLineEdit*>(m_text->GetWidget()))
            edit->end(false);
    }
    const LRESULT answer = m_current->SendMessage(WM_CHAR, WPARAM(character));
    m_typed = true;
    return answer;
}

bool EEditVariable::IsEmpty() const {
    if (!m_current)
        return true;
    // A check box and a date field count as always holding a value, so only the text edit can be
    // empty.
    if (m_current != m_text.get())
        return false;
    return m_text->GetWindowText().empty();
}

bool EEditVariable::MovesFocusInParent(UINT key) {
    CWnd* parent = GetParent();
    // In any other parent Tab is not handled here, and RouteKey's false answer passes it on to the
    // control's base class.
    if (key != VK_TAB || !(dynamic_cast<CDialog*>(parent) || dynamic_cast<CFormView*>(parent)))
        return false;
    QWidget* focus = m_current && m_current->IsWindow() ? m_current->GetWidget() : nullptr;
    if (!focus)
        return false;
    // A negative GetKeyState means the key is down, so Shift+Tab walks the chain backwards.
    QWidget* next =
        (GetKeyState(VK_SHIFT) < 0) ? focus->previousInFocusChain() : focus->nextInFocusChain();
    // Hidden widgets, such as the editor's two unused controls, and those that do not take Tab are
    // passed over. Coming back to the starting widget ends the walk, and the focus then stays
    // there.
    while (next && next != focus && (!next->isVisible() || !(next->focusPolicy() & Qt::TabFocus)))
        next =
            (GetKeyState(VK_SHIFT) < 0) ? next->previousInFocusChain() : next->nextInFocusChain();
    if (next)
        next->setFocus(Qt::TabFocusReason);
    return true;
}

bool EEditVariable::RouteKey(CWnd& control, UINT key) {
    // Tab is settled before the host is looked up, so it also works in a dialog or form view that
    // is no search host.
    if (key == VK_TAB)
        return MovesFocusInParent(key);
    const bool routed = key == VK_RETURN || key == VK_ESCAPE || key == VK_PRIOR || key == VK_NEXT ||
                        key == VK_UP || key == VK_DOWN || key == VK_INSERT;
    if (!routed)
        return false;
    CWnd* parent = GetParent();
    ISearchEditHost* host = SearchHostOf(parent);
    if (!host)
        return true; // ignored in an unexpected parent
    // Must come before the general routing below, where Enter would choose a record instead of
    // running the search. Enter in the check box or the date field still takes that route.
    if (key == VK_RETURN && m_manualSearch && &control == m_text.get()) {
        parent->SendMessage(tx::windows::kMsgRunSearch, WPARAM(control.GetDlgCtrlID()),
                            LPARAM(&control));
        return true;
    }
    if (&control == m_date.get() && (key == VK_UP || key == VK_DOWN)) {
        m_date->FilterChar(key == VK_UP ? '+' : '-'); // a day later or earlier
        return true;
    }
    // Page Up and Page Down are swallowed in the date field and do not move the host's list.
    if (&control == m_date.get() && (key == VK_PRIOR || key == VK_NEXT))
        return true;
    if (key == VK_INSERT) {
        // In a search panel the command goes to the window the panel names as its key target; with
        // a list window or lookup dialog, the parent itself takes it. Without a target the key is
        // still eaten.
        CWnd* target = host->GetSearchHostKind() == ISearchEditHost::kSearchPanel
                           ? host->GetSearchKeyTarget()
                           : parent;
        if (target)
            target->PostMessage(WM_COMMAND, WPARAM(tx::windows::kCmdNewRecord));
        return true;
    }
    // What is left is Enter, Escape, and the moving keys from the text edit or the check box, all
    // of which RouteSearchKey accepts.
    RouteSearchKey(*parent, *host, key);
    return true;
}
