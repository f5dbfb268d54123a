// Default behaviour of the standard controls over the toolkit's widgets.
#include "platform/ui/StdControls.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <deque>
#include <unordered_map>

namespace tx::ui {

// Lets the toolkit's widgets answer the standard control messages and tell their window what the
// user did. Incoming messages go to StdControlProc, which picks the widget type by cast and hands
// progress bars on to ProgressProc. Outgoing ones start at the signals wired by
// ConnectNotifications and climb through NotifyParent to the nearest ancestor that has a CWnd.
// State without a place in the toolkit is kept on the widget as dynamic properties: txCtrlId,
// txLimit, txStep, txIcon and txNotifies. FindControl looks controls up by txCtrlId and remembers
// them for each window.
std::string ClassNameOf(const QWidget* w) {
    if (qobject_cast<const QTextEdit*>(w))
        return "RichEdit20W";
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return "Edit";
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w))
        return "Button";
    if (qobject_cast<const QComboBox*>(w))
        return "ComboBox";
    if (qobject_cast<const QListWidget*>(w))
        return "ListBox";
    if (qobject_cast<const QLabel*>(w))
        return "Static";
    if (qobject_cast<const QProgressBar*>(w))
        return "msctls_progress32";
    if (qobject_cast<const QTabWidget*>(w))
        return "SysTabControl32";
    if (qobject_cast<const QTreeWidget*>(w))
        return "SysTreeView32";
    if (qobject_cast<const QDialog*>(w))
        return "#32770";
    // The casts also accept derived classes, so only a widget outside all the families above gets
    // here and answers with its toolkit class name, such as "QWidget".
    return w->metaObject()->className();
}

QString TextOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // Widgets with no caption or content text of their own, a list for instance, fall through to
    // the window title, as they do in SetTextOf.
    return w->windowTitle();
}

namespace {

// The limit of EM_LIMITTEXT bounds what the user types or pastes. The toolkit's maximum length
// would cut a longer text, so it is kept at least at the length shown: text the program sets
// stays whole, and once the user shortens it the limit applies again.
void FitLimit(QLineEdit* edit, qsizetype length) {
    // The property is null until LimitText has run, so an edit without a limit keeps the toolkit's
    // own maximum. With limit 10 and a text of 25 the maximum becomes 25; when the user has cut
    // the text to 8, max(10, 8) brings it back to 10.
    const QVariant limit = edit->property("txLimit");
    if (!limit.isNull())
        edit->setMaxLength(int(std::max<qsizetype>(limit.toInt(), length)));
}

// Connects the handler on the first call only, recognised by the property still being null. Later
// calls just change the number, which the handler reads afresh on each text change.
void LimitText(QLineEdit* edit, int limit) {
    if (edit->property("txLimit").isNull())
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [edit](const QString& text) { FitLimit(edit, text.size()); });
    // The property must be stored before FitLimit runs, since FitLimit reads the limit from it.
    edit->setProperty("txLimit", limit);
    FitLimit(edit, edit->text().size());
}

} // namespace

void SetTextOf(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Widening comes before setText, which would cut the text at the old maximum: with limit
        // 5, "Invoice" needs the maximum at 7 first.
        FitLimit(e, text.size());
        e->setText(text);
    } else if (auto* e = qobject_cast<QTextEdit*>(w))
        e->setPlainText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->setPlainText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A fixed list can only show one of its entries. The match is exact, and a text not in the
        // list gives index -1, which leaves nothing selected.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        w->setWindowTitle(text);
}

void SetDataTextOf(QWidget* w, const QString& text) {
    // A label naming the field after it reads mnemonics as a button does; data is never markup.
    auto* label = qobject_cast<QLabel*>(w);
    // Without this the label would guess the format, and a name that looks like HTML would be
    // rendered as markup.
    if (label != nullptr)
        label->setTextFormat(Qt::PlainText);
    // A label reads '&' as a mnemonic only while it has a buddy, so the buddy has to be set before
    // this call for the doubling to happen.
    const bool readsMnemonics = qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
                                (label != nullptr && label->buddy() != nullptr);
    // "R&D" is stored as "R&&D" and drawn as "R&D". TextOf returns the stored form, with both
    // ampersands.
    SetTextOf(w,
              readsMnemonics ? QString(text).replace(QLatin1Char('&'), QLatin1String("&&")) : text);
}

namespace {

// Searches breadth first, so of two controls with the same id the one nearer to the root wins, and
// within one parent the earlier child.
QWidget* SearchControl(const QWidget* root, int id) {
    std::deque<const QWidget*> queue{root};
    while (!queue.empty()) {
        const QWidget* parent = queue.front();
        queue.pop_front();
        for (QObject* o : parent->children()) {
            if (!o->isWidgetType())
                continue;
            auto* child = static_cast<QWidget*>(o);
            const QVariant cid = child->property("txCtrlId");
            // The null test matters for id 0: a widget without the property also converts to 0 and
            // would match.
            if (!cid.isNull() && cid.toInt() == id)
                return child;
            // Only plain containers are entered. A widget with an id of its own, a child marked
            // txWindow or a top-level window can itself be the match, but the ids inside it belong
            // to it and may repeat those of the root.
            if (cid.isNull() && !child->property("txWindow").toBool() && !child->isWindow())
                queue.push_back(child);
        }
    }
    return nullptr;
}

// The controls found so far, by window: a window's refresh asks for the same controls again
// and again, and walking its whole tree each time dominated writing a document line.
using FoundControls = std::unordered_map<int, QPointer<QWidget>>;

FoundControls& FoundIn(const QWidget* root) {
    // Never destroyed: windows held by other statics (the agenda's reminders) still look for
    // their controls while the program's statics are destroyed, as when the display's
    // connection breaks and the program ends through exit().
    static auto& found = *new std::unordered_map<const QWidget*, FoundControls>;
    // Creates the window's entry on first use. References to map elements survive a rehash, so the
    // one returned holds until the window is destroyed.
    auto [entry, added] = found.try_emplace(root);
    // Connected once, with the new entry. Without the erase, a later window allocated at the same
    // address would inherit the entries of the dead one.
    if (added)
        QObject::connect(root, &QObject::destroyed, [root] { found.erase(root); });
    return entry->second;
}

} // namespace

QWidget* FindControl(const QWidget* root, int id) {
    FoundControls& found = FoundIn(root);
    // A control found before is taken again while it lives, keeps its id and stays in the window.
    if (const auto known = found.find(id); known != found.end()) {
        // The QPointer turns null when the control is destroyed, so a stale entry is noticed here
        // instead of being followed.
        QWidget* control = known->second.data();
        if (control != nullptr && control->property("txCtrlId").toInt() == id &&
            root->isAncestorOf(control))
            return control;
    }
    // A failed search is not remembered, so a control created later is still found; the price is a
    // full walk for each request of a missing id.
    QWidget* control = SearchControl(root, id);
    if (control != nullptr)
        found[id] = control;
    return control;
}

void SetBackground(QWidget* w, COLORREF color) {
    QPalette pal = w->palette();
    // The macros take the colour apart because a COLORREF keeps red in its lowest byte, while a
    // QColor built from one number expects blue there.
    pal.setColor(QPalette::Window, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    w->setPalette(pal);
    // A child widget otherwise lets its parent's background show through, and the palette colour
    // would not be seen.
    w->setAutoFillBackground(true);
}

// Sets both roles because labels draw with WindowText and edit fields and lists with Text. The
// colour goes to all palette groups, so a disabled widget shows it too.
void SetTextColour(QWidget* w, COLORREF color) {
    QPalette pal = w->palette();
    const QColor colour(GetRValue(color), GetGValue(color), GetBValue(color));
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

namespace {

// Character positions, with `end` just past the last selected one; equal values mean a bare caret.
struct Selection {
    int start = 0;
    int end = 0;
};

// Fills `sel` for the three edit types and returns false for other widgets, leaving `sel` as it
// was.
bool GetSelection(const QWidget* w, Selection* sel) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (e->hasSelectedText()) {
            sel->start = e->selectionStart();
            sel->end = e->selectionEnd();
        } else {
            // Without a selection QLineEdit reports -1 as its start, so the caret position stands
            // for both ends.
            sel->start = sel->end = e->cursorPosition();
        }
        return true;
    }
    QTextCursor c;
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        c = e->textCursor();
    else if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        c = e->textCursor();
    else
        return false;
    sel->start = c.selectionStart();
    sel->end = c.selectionEnd();
    return true;
}

// Follows the EM_SETSEL convention: a negative start removes the selection, a negative end means
// the end of the text. So (0, -1) on "Hello" selects all five characters.
void SetSelection(QWidget* w, int start, int end) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int len = int(e->text().size());
        if (start < 0) {
            e->deselect();
            return;
        }
        if (end < 0 || end > len)
            end = len;
        // The toolkit wants a length here, not an end: 2 to 5 becomes setSelection(2, 3).
        e->setSelection(start, end - start);
        return;
    }
    auto apply = [&](auto* edit) {
        QTextCursor c = edit->textCursor();
        // The document counts its closing paragraph separator as a character, so an empty one has
        // a count of 1 and a length of 0.
        const int len = edit->document()->characterCount() - 1;
        if (start < 0) {
            c.clearSelection();
        } else {
            if (end < 0 || end > len)
                end = len;
            // The first call puts anchor and caret at the start; the second moves only the caret,
            // which spans the selection.
            c.setPosition(std::min(start, len));
            c.setPosition(end, QTextCursor::KeepAnchor);
        }
        // textCursor() returns a copy, so nothing changes on screen until it is set back.
        edit->setTextCursor(c);
    };
    if (auto* e = qobject_cast<QTextEdit*>(w))
        apply(e);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        apply(e);
}

// Calls `fn` with the concrete edit type. The three classes share no base that declares copy, cut
// and paste, so callers pass a generic lambda that is compiled for each.
template <class Fn> bool OnEdit(QWidget* w, Fn fn) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        fn(e);
        return true;
    }
    if (auto* e = qobject_cast<QTextEdit*>(w)) {
        fn(e);
        return true;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        fn(e);
        return true;
    }
    return false;
}

// Leaves `handled` true for the messages it knows and sets it false only in the default branch.
LRESULT ProgressProc(QProgressBar* bar, UINT message, WPARAM wParam, LPARAM lParam, bool* handled) {
    *handled = true;
    // The step is 10 until PBM_SETSTEP stores another.
    const int step = bar->property("txStep").isNull() ? 10 : bar->property("txStep").toInt();
    // A bar that was reset or has not started holds a value below its minimum; that counts as
    // standing at the minimum.
    const int pos = bar->value() < bar->minimum() ? bar->minimum() : bar->value();
    switch (message) {
    case PBM_SETRANGE: {
        // Old and new range both travel as two 16-bit words, minimum low and maximum high:
        // 0x00640000 means 0 to 100.
        const LRESULT old = LRESULT(MAKELONG(WORD(bar->minimum()), WORD(bar->maximum())));
        bar->setRange(LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
        bar->setValue(bar->minimum());
        return old;
    }
    case PBM_SETPOS:
        bar->setValue(std::clamp(int(wParam), bar->minimum(), bar->maximum()));
        return pos;
    case PBM_DELTAPOS:
        // The amount is read as signed, so a negative one moves the bar back, held at the minimum.
        bar->setValue(std::clamp(pos + int(intptr_t(wParam)), bar->minimum(), bar->maximum()));
        return pos;
    case PBM_SETSTEP:
        bar->setProperty("txStep", int(intptr_t(wParam)));
        return step;
    case PBM_STEPIT: {
        // On a range of 0 to 100, a step of 10 from 95 gives 105 and wraps to 5, while from 90 it
        // gives 100 and stays there.
        int next = pos + step;
        // The bar starts over when a step passes its end.
        if (next > bar->maximum())
            next = bar->minimum() + (next - bar->maximum());
        // Wrapping subtracts just once, so a step longer than the range can still lie beyond the
        // maximum, and a negative step can fall below the minimum.
        bar->setValue(std::clamp(next, bar->minimum(), bar->maximum()));
        return pos;
    }
    case tx::ui::PBM_GETPOS:
        return pos;
    default:
        *handled = false;
        return 0;
    }
}

} // namespace

// In each case a `return` means the message was handled, while a `break` leads to the end, where
// `handled` becomes false. A new case must keep to this.
LRESULT StdControlProc(QWidget* w, UINT message, WPARAM wParam, LPARAM lParam, bool* handled) {
    *handled = true;
    switch (message) {
    // The clipboard messages count as handled on any widget; OnEdit simply does nothing when the
    // widget is not an edit.
    case WM_COPY:
        OnEdit(w, [](auto* e) { e->copy(); });
        return 0;
    case WM_CUT:
        OnEdit(w, [](auto* e) { e->cut(); });
        return 0;
    case WM_PASTE:
        OnEdit(w, [](auto* e) { e->paste(); });
        return 0;
    case EM_GETSEL: {
        Selection sel;
        if (!GetSelection(w, &sel))
            break;
        // Either pointer may be null. The packed result has only 16 bits for each end (3 to 7
        // gives 0x00070003), so positions above 65535 come whole only through the pointers.
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(sel.start);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(sel.end);
        return LRESULT(MAKELONG(WORD(sel.start), WORD(sel.end)));
    }
    case EM_SETSEL:
        SetSelection(w, int(intptr_t(wParam)), int(lParam));
        return 0;
    case EM_REPLACESEL: {
        // The text arrives in code page 1252. Inserting replaces the selection, or adds at the
        // caret when there is none.
        const QString text = FromCp1252(reinterpret_cast<const char*>(lParam));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->insert(text);
        else if (auto* e = qobject_cast<QTextEdit*>(w))
            e->insertPlainText(text);
        else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            e->insertPlainText(text);
        return 0;
    }
    case EM_LIMITTEXT:
        // Zero asks for the default, 32767. Multi-line edits accept the message without taking a
        // limit.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            LimitText(e, wParam ? int(wParam) : 32767);
        return 0;
    case EM_CANPASTE: {
        // The clipboard may hand out no data object at all, hence the null test.
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        return mime && mime->hasText();
    }
    case EM_HIDESELECTION:
        return 0;
    case BM_GETCHECK:
        // The check box is tried before the general button because it alone has the third state,
        // reported as 2.
        if (auto* c = qobject_cast<QCheckBox*>(w))
            return c->checkState() == Qt::PartiallyChecked ? 2 : c->isChecked() ? 1 : 0;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->isChecked() ? 1 : 0;
        break;
    case BM_SETCHECK:
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            if (wParam == 2)
                c->setTristate(true);
            c->setCheckState(wParam == 2 ? Qt::PartiallyChecked
                             : wParam    ? Qt::Checked
                                         : Qt::Unchecked);
            return 0;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A button that is not checkable ignores setChecked, so it is made checkable first.
            b->setCheckable(true);
            b->setChecked(wParam != 0);
            return 0;
        }
        break;
    case STM_SETICON:
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const auto* icon = reinterpret_cast<const IconObject*>(lParam);
            // The label draws from its own pixmap; the property only remembers the address, so
            // that the next call can return the previous icon. Ownership stays with the caller,
            // and a null icon clears the picture.
            const LRESULT old = LRESULT(l->property("txIcon").value<quintptr>());
            l->setProperty("txIcon", QVariant::fromValue(quintptr(icon)));
            l->setPixmap(icon ? icon->icon.pixmap(32, 32) : QPixmap());
            return old;
        }
        break;
    default:
        if (auto* bar = qobject_cast<QProgressBar*>(w))
            return ProgressProc(bar, message, wParam, lParam, handled);
        break;
    }
    *handled = false;
    return 0;
}

// Passes over plain layout containers, which have no CWnd, and stops at the first ancestor that
// has one. Without such an ancestor nothing is sent.
void NotifyParent(QWidget* control, int code) {
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        if (CWnd* parent = CWnd::FromHandlePermanent(p)) {
            const int id = control->property("txCtrlId").toInt();
            // The id goes in the low word and the code in the high word, as WM_COMMAND handlers
            // unpack them.
            parent->SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(code)),
                                LPARAM(CWnd::FromHandle(control)));
            return;
        }
    }
}

namespace {

// A combo box tells its parent just before its list drops (CBN_DROPDOWN), so that the parent
// may fill the list again first.
class DropDownNotifier : public QObject {
public:
    using QObject::QObject;
    // Returns false on every path, so the combo still receives the event and opens its list after
    // the parent has dealt with the notification.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo == nullptr || !combo->isEnabled())
            return false;
        bool drops = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // F4 and Alt+Down open the list from the keyboard; Down alone just moves the
            // selection.
            drops = key->key() == Qt::Key_F4 ||
                    (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
        }
        if (drops)
            NotifyParent(combo, CBN_DROPDOWN);
        return false;
    }
};

} // namespace

void ConnectNotifications(QWidget* control) {
    // A second connection would send each notification twice, so the property lets the wiring
    // happen once per control.
    if (control->property("txNotifies").toBool())
        return;
    control->setProperty("txNotifies", true);
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        QObject::connect(b, &QAbstractButton::clicked, b, [b] { NotifyParent(b, BN_CLICKED); });
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        QObject::connect(e, &QLineEdit::textChanged, e, [e] { NotifyParent(e, EN_CHANGE); });
    else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] { NotifyParent(e, EN_CHANGE); });
    else if (auto* e = qobject_cast<QTextEdit*>(control))
        QObject::connect(e, &QTextEdit::textChanged, e, [e] { NotifyParent(e, EN_CHANGE); });
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        // `activated` fires for the user's choice only, so an index set by SetTextOf sends no
        // CBN_SELCHANGE. The edits above differ: textChanged reports the program's changes as
        // well.
        QObject::connect(c, &QComboBox::activated, c, [c] { NotifyParent(c, CBN_SELCHANGE); });
        // The text the user types in an editable combo; the program's own tells nobody.
        if (QLineEdit* edit = c->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, c,
                             [c] { NotifyParent(c, CBN_EDITCHANGE); });
        // The filter is a child of the combo and is deleted with it.
        c->installEventFilter(new DropDownNotifier(c));
    } else if (auto* l = qobject_cast<QListWidget*>(control)) {
        QObject::connect(l, &QListWidget::currentRowChanged, l,
                         [l] { NotifyParent(l, LBN_SELCHANGE); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                         [l] { NotifyParent(l, LBN_DBLCLK); });
    }
}

} // namespace tx::ui
