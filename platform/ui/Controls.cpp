// The standard controls over their widgets.
#include "platform/ui/Controls.h"

#include "platform/ui/Icons.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/TabNotify.h"
#include "platform/ui/Text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <cstring>

namespace {
// Null when the window has no widget or its widget is of another class, so the callers test the
// result before using it.
template <class W> W* As(const CWnd* wnd) {
    return qobject_cast<W*>(wnd->GetWidget());
}

// A tab bar remembers the tab last shown ("txShown"); the program's own changes go through
// Quietly so that only the user's are notified.
template <class Change> void Quietly(QTabBar* bar, Change change) {
    // The flag must surround the change because Qt emits currentChanged during it. Recording the
    // index afterwards gives the next user change the right tab to go back to. Calls must not be
    // nested: the inner one would clear the flag while the outer change is still running.
    bar->setProperty("txSetting", true);
    change();
    bar->setProperty("txSetting", false);
    bar->setProperty("txShown", bar->currentIndex());
}

// The control first, then its parent.
LRESULT NotifyTab(QTabBar* bar, UINT code) {
    // The header lives on this stack frame and is valid only during the messages sent below, so a
    // handler must not keep its address.
    NMHDR header{CWnd::FromHandle(bar), UINT_PTR(bar->property("txCtrlId").toInt()), code};
    CWnd* self = CWnd::FromHandlePermanent(bar);
    // A nonzero answer means that the control handled the notice itself. The result is then 0, so
    // the parent is not asked and a pending tab change goes ahead.
    if (self && self->SendMessage(OCM_NOTIFY, 0, LPARAM(&header)))
        return 0;
    // Plain widgets without a permanent CWnd are passed over; the nearest ancestor that has one
    // gets the notice, and its answer is the result.
    for (QWidget* p = bar->parentWidget(); p; p = p->parentWidget())
        if (CWnd* parent = CWnd::FromHandlePermanent(p))
            return parent->SendMessage(WM_NOTIFY, WPARAM(header.idFrom), LPARAM(&header));
    return 0;
}

// Qt signals a tab change once it is done, whereas TCN_SELCHANGING must be able to refuse it, so a
// refusal is carried out by switching back. Going from tab 0 to 2, the handler sees index 2 and
// txShown 0. If refused, tab 0 is restored quietly and no TCN_SELCHANGE follows; if accepted,
// txShown becomes 2 before TCN_SELCHANGE is sent.
void ReportUserChanges(QTabBar* bar) {
    bar->setProperty("txShown", -1);
    QObject::connect(bar, &QTabBar::currentChanged, bar, [bar](int index) {
        if (bar->property("txSetting").toBool())
            return;
        const int previous = bar->property("txShown").toInt();
        // Makes CTabCtrl::GetCurSel answer txShown, the tab being left, to a handler of
        // TCN_SELCHANGING although the bar already shows the new one.
        bar->setProperty("txChanging", true);
        const LRESULT refused = NotifyTab(bar, TCN_SELCHANGING);
        bar->setProperty("txChanging", false);
        if (refused) {
            Quietly(bar, [bar, previous] { bar->setCurrentIndex(previous); });
            return;
        }
        bar->setProperty("txShown", index);
        NotifyTab(bar, TCN_SELCHANGE);
    });
}
} // namespace

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

QWidget* CStatic::CreateWidget(QWidget* parent) {
    return new QLabel(parent);
}
QWidget* CButton::CreateWidget(QWidget* parent) {
    return new QPushButton(parent);
}
void CIconButton::SetIconId(UINT id) {
    // Cast to the common button base, so that a check box takes the image as well as a push
    // button.
    if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
        button->setIcon(tx::ui::ImageResource(id));
}
QWidget* CEdit::CreateWidget(QWidget* parent) {
    return new QLineEdit(parent);
}

void CEdit::GetSel(int& nStart, int& nEnd) const {
    DWORD s = 0, e = 0;
    // SendMessage is not const, hence the cast. The positions come back through the two pointers,
    // which must therefore address DWORDs and not the caller's ints.
    const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, WPARAM(&s), LPARAM(&e));
    nStart = int(s);
    nEnd = int(e);
}

QWidget* CComboBox::CreateWidget(QWidget* parent) {
    return new QComboBox(parent);
}

int CComboBox::AddString(const char* text) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    c->addItem(tx::ui::FromCp1252(text));
    return c->count() - 1;
}

int CComboBox::InsertString(int index, const char* text) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    // An index outside the list, -1 included, appends the item; the result is the position really
    // used.
    if (index < 0 || index > c->count())
        index = c->count();
    c->insertItem(index, tx::ui::FromCp1252(text));
    return index;
}

int CComboBox::DeleteString(int index) {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->removeItem(index);
    // The number of items left, not the index removed.
    return c->count();
}

void CComboBox::ResetContent() {
    if (auto* c = As<QComboBox>(this))
        c->clear();
}

int CComboBox::GetCount() const {
    auto* c = As<QComboBox>(this);
    return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const {
    auto* c = As<QComboBox>(this);
    if (!c || c->currentIndex() < 0)
        return CB_ERR;
    // Typing in the edit part leaves the toolkit's index on the old item; the list has no
    // selection any more.
    if (c->isEditable() && c->currentText() != c->itemText(c->currentIndex()))
        return CB_ERR;
    return c->currentIndex();
}

int CComboBox::SetCurSel(int index) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    // An index outside the list clears the selection and gives CB_ERR. So does a deliberate -1,
    // which equals CB_ERR: that result is no sign of failure there.
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    return c->currentIndex() == index ? index : CB_ERR;
}

std::string CComboBox::GetLBText(int index) const {
    auto* c = As<QComboBox>(this);
    return c ? tx::ui::ToCp1252(c->itemText(index)) : std::string();
}

int CComboBox::GetLBTextLen(int index) const {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // Counts the bytes of the Windows-1252 text, which is what the buffer version of GetLBText
    // copies, and not the characters of Qt's string.
    return int(GetLBText(index).size());
}

int CComboBox::GetLBText(int index, char* buffer) const {
    auto* c = As<QComboBox>(this);
    if (!c || !buffer || index < 0 || index >= c->count())
        return CB_ERR;
    const std::string text = GetLBText(index);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return int(text.size());
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    const QString wanted = tx::ui::FromCp1252(text);
    const int n = c->count();
    // Starts with the item after startAfter, wraps round and tries startAfter last: with 3 items
    // and startAfter 1 the order is 2, 0, 1, and -1 starts at item 0. An empty list skips the
    // loop, so there is no division by zero. The whole text must match, whatever its case.
    for (int k = 1; k <= n; ++k) {
        const int i = (startAfter + k + n) % n;
        if (c->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // Stored as 64 bits, wide enough for a pointer passed as DWORD_PTR; GetItemData must read it
    // back through the same type.
    c->setItemData(index, QVariant::fromValue(quint64(data)));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* c = As<QComboBox>(this);
    // An item without data gives 0, the same as one whose data is 0.
    return c ? DWORD_PTR(c->itemData(index).toULongLong()) : 0;
}

int CComboBox::SetDroppedWidth(int width) {
    auto* c = As<QComboBox>(this);
    if (!c)
        return CB_ERR;
    // A negative width counts as 0. The value returned is the effective width: asking for 50 on a
    // combo 120 pixels wide returns 120.
    c->view()->setMinimumWidth(std::max(width, 0));
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
    auto* c = As<QComboBox>(this);
    // The list is never narrower than the combo itself.
    return c ? std::max(c->view()->minimumWidth(), c->width()) : CB_ERR;
}

int CComboBox::GetTextWidth(const char* text) const {
    auto* c = As<QComboBox>(this);
    return c ? c->fontMetrics().horizontalAdvance(tx::ui::FromCp1252(text)) : 0;
}

QWidget* CListBox::CreateWidget(QWidget* parent) {
    return new QListWidget(parent);
}

int CListBox::AddString(const char* text) {
    auto* l = As<QListWidget>(this);
    if (!l)
        return LB_ERR;
    l->addItem(tx::ui::FromCp1252(text));
    return l->count() - 1;
}

void CListBox::ResetContent() {
    if (auto* l = As<QListWidget>(this))
        l->clear();
}

int CListBox::GetCount() const {
    auto* l = As<QListWidget>(this);
    return l ? l->count() : 0;
}

int CListBox::GetCurSel() const {
    auto* l = As<QListWidget>(this);
    return l ? l->currentRow() : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    auto* l = As<QListWidget>(this);
    if (!l)
        return LB_ERR;
    l->setCurrentRow(index);
    // Reading the row back tells whether the list took the index; a row that does not exist gives
    // LB_ERR.
    return l->currentRow() == index ? index : LB_ERR;
}

std::string CListBox::GetText(int index) const {
    auto* l = As<QListWidget>(this);
    // The list returns a null item for an index out of range, which gives an empty text here; the
    // item data functions rely on the same test.
    return l && l->item(index) ? tx::ui::ToCp1252(l->item(index)->text()) : std::string();
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    auto* l = As<QListWidget>(this);
    if (!l || !l->item(index))
        return LB_ERR;
    l->item(index)->setData(Qt::UserRole, QVariant::fromValue(quint64(data)));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
    auto* l = As<QListWidget>(this);
    return l && l->item(index) ? DWORD_PTR(l->item(index)->data(Qt::UserRole).toULongLong()) : 0;
}

namespace {
// Lines made checkable as they come are no change of the user's.
void MakeCheckable(QListWidget* list, QListWidgetItem* item) {
    // Changing the flags or the check state emits itemChanged. With txSetting raised, the handler
    // in EnableChecks ignores it and the parent gets no CLBN_CHKCHANGE for a line merely added.
    list->setProperty("txSetting", true);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list->setProperty("txSetting", false);
}
} // namespace

QWidget* CCheckListBox::CreateWidget(QWidget* parent) {
    return new QListWidget(parent);
}

void CCheckListBox::EnableChecks() {
    auto* l = As<QListWidget>(this);
    // A second call must do nothing: it would connect the handlers again, doubling each notice,
    // and uncheck the existing lines.
    if (!l || l->property("txChecks").toBool())
        return;
    l->setProperty("txChecks", true);
    for (int i = 0; i < l->count(); ++i)
        MakeCheckable(l, l->item(i));
    // Covers the lines added from now on; `last` is inclusive, as Qt gives the range.
    QObject::connect(l->model(), &QAbstractItemModel::rowsInserted, l,
                     [l](const QModelIndex&, int first, int last) {
                         for (int i = first; i <= last; ++i)
                             if (QListWidgetItem* item = l->item(i))
                                 MakeCheckable(l, item);
                     });
    QObject::connect(l, &QListWidget::itemChanged, l, [l](QListWidgetItem* item) {
        if (l->property("txSetting").toBool())
            return;
        // The line whose box changed becomes the current one, as the notice concerns it.
        l->setCurrentItem(item);
        tx::ui::NotifyParent(l, CLBN_CHKCHANGE);
    });
}

int CCheckListBox::GetCheck(int index) const {
    auto* l = As<QListWidget>(this);
    return l && l->item(index) && l->item(index)->checkState() == Qt::Checked ? 1 : 0;
}

// txSetting is not raised here, so a changed box goes through the itemChanged handler: the line
// becomes current and the parent is notified, as for a user's click.
void CCheckListBox::SetCheck(int index, int check) {
    auto* l = As<QListWidget>(this);
    if (l && l->item(index))
        l->item(index)->setCheckState(check != 0 ? Qt::Checked : Qt::Unchecked);
}

QWidget* CProgressCtrl::CreateWidget(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    return bar;
}

void CProgressCtrl::SetRange(short nLower, short nUpper) {
    // Both limits travel in one value, the lower in the low word and the upper in the high word: 0
    // to 100 is sent as 0x00640000.
    SendMessage(PBM_SETRANGE, 0, LPARAM(MAKELONG(WORD(nLower), WORD(nUpper))));
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    auto* bar = As<QProgressBar>(this);
    nLower = bar ? bar->minimum() : 0;
    nUpper = bar ? bar->maximum() : 0;
}

QWidget* CTabCtrl::CreateWidget(QWidget* parent) {
    auto* bar = new QTabBar(parent);
    // Connected while the bar is still empty, which agrees with the initial txShown of -1;
    // InsertItem then updates it through Quietly.
    ReportUserChanges(bar);
    return bar;
}

int CTabCtrl::InsertItem(int index, const char* text) {
    auto* t = As<QTabBar>(this);
    int at = -1;
    // The first tab inserted becomes current, and Qt signals it; Quietly keeps the parent from
    // taking that for a user's choice. Without a tab bar the result stays -1.
    if (t)
        Quietly(t, [&] { at = t->insertTab(index, tx::ui::FromCp1252(text)); });
    return at;
}

int CTabCtrl::GetItemCount() const {
    auto* t = As<QTabBar>(this);
    return t ? t->count() : 0;
}

int CTabCtrl::GetCurSel() const {
    auto* t = As<QTabBar>(this);
    if (!t)
        return -1;
    // While the user's change is being announced, the old tab is still the selection.
    return t->property("txChanging").toBool() ? t->property("txShown").toInt() : t->currentIndex();
}

int CTabCtrl::SetCurSel(int index) {
    auto* t = As<QTabBar>(this);
    if (!t)
        return -1;
    // Read before the change because the result is the tab previously selected, or -1 if there was
    // none. The parent gets neither TCN_SELCHANGING nor TCN_SELCHANGE for this call.
    const int old = t->currentIndex();
    Quietly(t, [&] { t->setCurrentIndex(index); });
    return old;
}

BOOL CTabCtrl::DeleteAllItems() {
    auto* t = As<QTabBar>(this);
    if (!t)
        return FALSE;
    // Removing tabs one by one moves the current index along the way. A single Quietly around the
    // loop silences those steps and leaves txShown at -1 for the empty bar.
    Quietly(t, [&] {
        while (t->count())
            t->removeTab(0);
    });
    return TRUE;
}
