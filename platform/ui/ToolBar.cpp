// Toolbar and accelerator resources, toolbars and the frame's shortcuts.
#include "platform/ui/ToolBar.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuConnect.h"
#include "platform/ui/MessageString.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace tx::ui {

namespace {
// A function-local static is built on first use, so tables can be registered during static
// initialisation whatever the order of the source files.
detail::ResourceTable<ToolbarResource>& Toolbars() {
    static detail::ResourceTable<ToolbarResource> table;
    return table;
}

detail::ResourceTable<AcceleratorTable>& Accelerators() {
    static detail::ResourceTable<AcceleratorTable> table;
    return table;
}

// Answers whether the route enables a command, without acting on any window.
class ProbeCmdUI : public CCmdUI {
public:
    // Starts as TRUE: a route that never calls Enable leaves the command counted as enabled.
    BOOL enabled = TRUE;
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        enabled = on;
    }
    void SetCheck(int) override {}
    void SetText(const char*) override {}
};
// Swallows the tooltips of a bar's buttons while the bar says it shows none.
class TipFilter : public QObject {
public:
    // The bar is the parent, so the filter goes away with it and m_bar cannot dangle. The object
    // name is how WatchTips finds the filter again.
    explicit TipFilter(QToolBar* bar) : QObject(bar), m_bar(bar) { setObjectName(kName); }
    static constexpr const char* kName = "txTipFilter";
    // The property is read at each tooltip event, so SetTips can switch the tips on and off
    // without touching the installed filters.
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::ToolTip && m_bar->property("txNoTips").toBool();
    }

private:
    QToolBar* m_bar;
};

// The item of `actions` (sub-menus included) that runs command `id`.
const QAction* FindCommand(const QList<QAction*>& actions, UINT id) {
    // Depth-first search in menu order, the first match winning. An item that opens a sub-menu is
    // searched, never matched itself. Callers pass a nonzero id: a separator has no txCmdId, reads
    // as 0 and would match 0.
    for (const QAction* a : actions) {
        if (QMenu* sub = a->menu()) {
            if (const QAction* found = FindCommand(sub->actions(), id))
                return found;
        } else if (a->property("txCmdId").toUInt() == id) {
            return a;
        }
    }
    return nullptr;
}

// What the frame's menus call command `id`; empty when no item of theirs runs it.
QString MenuItemText(CWnd* frame, UINT id) {
    auto* main = frame ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
    const QAction* item = main ? FindCommand(main->menuBar()->actions(), id) : nullptr;
    // Drops the shortcut after the tab and the mnemonic marks: "&Open\tCtrl+O" gives "Open".
    return item ? item->text().section('\t', 0, 0).remove('&') : QString();
}

// The name of a command in a menu of the user's: what the frame's menus call it, else its
// tooltip, else its number.
QString CommandText(CWnd* frame, UINT id) {
    if (const QString text = MenuItemText(frame, id); !text.isEmpty())
        return text;
    const QString tip = LoadText(id).section('\n', -1);
    return tip.isEmpty() ? QString::number(id) : tip;
}

// What a button says of itself, in its tooltip and to a screen reader: the tooltip of its
// command's prompt, else what the frame's menus call the command.
QString ButtonTip(CWnd* frame, UINT id) {
    // Section -1 is the part after the last line break: "Saves the document\nSave" gives "Save". A
    // string without a break is taken whole, and a missing one gives an empty tip, which leads to
    // the menu text.
    const QString tip = LoadText(id).section('\n', -1);
    return tip.isEmpty() ? MenuItemText(frame, id) : tip;
}

// One filter serves all the buttons of a bar: it is made for the first and found by name for the
// next ones. It sits on the buttons because Qt sends the tooltip event to the widget under the
// mouse.
void WatchTips(QToolBar* bar, QAction* action) {
    QObject* filter = bar->findChild<QObject*>(TipFilter::kName, Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new TipFilter(bar);
    if (QWidget* button = bar->widgetForAction(action))
        button->installEventFilter(filter);
}
} // namespace

const ToolbarResource* FindToolbarResource(UINT id) {
    return Toolbars().Find(id);
}

std::vector<const ToolbarResource*> AllToolbarResources() {
    return Toolbars().All();
}

void RegisterToolbarResources(const ToolbarResource* bars, size_t count) {
    Toolbars().Register(bars, count);
}

const AcceleratorTable* FindAcceleratorTable(UINT id) {
    return Accelerators().Find(id);
}

void RegisterAcceleratorTables(const AcceleratorTable* tables, size_t count) {
    Accelerators().Register(tables, count);
}

bool AddFrameShortcut(CWnd* frame, const char* keys, UINT command) {
    QWidget* frameWidget = frame ? frame->GetWidget() : nullptr;
    const QKeySequence sequence(QString::fromLatin1(keys));
    // The empty test must come before sequence[0], which needs at least one key. Text that Qt
    // cannot parse gives Key_unknown.
    if (!frameWidget || sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
        return false;
    auto* shortcut = new QShortcut(sequence, frameWidget);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setProperty("txCmdId", command);
    // The lambda holds the widget, not the CWnd, and looks the window up at each activation, so a
    // CWnd already detached is simply not found. The shortcut is a child of that widget and cannot
    // outlive it.
    QObject::connect(shortcut, &QShortcut::activated, shortcut, [frameWidget, command] {
        if (CWnd* target = CWnd::FromHandlePermanent(frameWidget))
            SendEnabledCommand(target, command);
    });
    return true;
}

std::vector<std::string> FrameShortcutsOf(const CWnd* frame, UINT command) {
    std::vector<std::string> keys;
    if (!frame || !frame->GetWidget())
        return keys;
    for (const QShortcut* s :
         frame->GetWidget()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        if (s->property("txCmdId").toUInt() == command)
            keys.push_back(s->key().toString().toStdString());
    return keys;
}

bool SendEnabledCommand(CWnd* target, UINT id) {
    ProbeCmdUI probe;
    probe.m_nID = id;
    probe.DoUpdate(target, TRUE);
    if (!probe.enabled)
        return false;
    // By the Win32 convention a high word of 1 marks a command coming from an accelerator; the
    // toolbar buttons send 0 there. The id has to fit in the low 16 bits.
    target->SendMessage(WM_COMMAND, MAKELONG(WORD(id), 1), 0);
    return true;
}

} // namespace tx::ui

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

BOOL CToolBar::Create(CFrameWnd* pParentWnd) {
    auto* main = pParentWnd ? qobject_cast<QMainWindow*>(pParentWnd->GetWidget()) : nullptr;
    if (!main || IsWindow())
        return FALSE;
    auto* bar = new QToolBar(main);
    main->addToolBar(Qt::TopToolBarArea, bar);
    // Must be set before any entry is added: AddEntry dereferences m_frame to connect a command
    // button.
    m_frame = pParentWnd;
    return Attach(bar, true);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const tx::ui::ToolbarResource* res = tx::ui::FindToolbarResource(nIDResource);
    if (!res || !qobject_cast<QToolBar*>(GetWidget()))
        return FALSE;
    // Appends to what the bar already holds. Popup -1 makes each entry a plain button, or a
    // separator when its command is 0.
    for (size_t i = 0; i < res->count; ++i)
        AddEntry({res->buttons[i].command, 0, -1});
    return TRUE;
}

// Each kind of entry leaves its own properties on the action (txUserMenu, txMenu with txPopup, or
// txCmdId), and GetEntries rebuilds the entry from them, so the two must change together. The user
// menu is tested first: its popup is -2 and its command 0, so further down it would pass for a
// separator.
void CToolBar::AddEntry(const tx::ui::ToolbarEntry& entry) {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (entry.IsUserMenu()) {
        auto* menu = new QMenu(tx::ui::FromCp1252(entry.title.c_str()), bar);
        for (UINT id : entry.items) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(tx::ui::CommandText(m_frame, id))->setProperty("txCmdId", id);
        }
        AddMenuButton(bar, menu)->setProperty("txUserMenu", true);
        return;
    }
    if (entry.popup >= 0) {
        CMenu menu;
        CMenu* popup = menu.LoadMenu(entry.menu) ? menu.GetSubMenu(entry.popup) : nullptr;
        if (!popup)
            return;
        QMenu* owned = popup->GetQMenu();
        // The popup is moved under the bar because the CMenu it came from is local to this block.
        // The window flags are passed again since setParent would otherwise reset them and turn
        // the popup into an embedded child widget.
        owned->setParent(bar, owned->windowFlags());
        QAction* a = AddMenuButton(bar, owned);
        a->setProperty("txMenu", entry.menu);
        a->setProperty("txPopup", entry.popup);
        return;
    }
    if (entry.command == 0) {
        bar->addSeparator();
        return;
    }
    // The command's string holds the prompt, then the tooltip after a line break.
    const QString tip = tx::ui::ButtonTip(m_frame, entry.command);
    QAction* a = bar->addAction(tx::ui::CommandIcon(entry.command, tip), tip);
    a->setProperty("txCmdId", entry.command);
    tx::ui::WatchTips(bar, a);
    tx::ui::ShowButtonPrompt(bar->widgetForAction(a), entry.command, m_frame);
    QWidget* frameWidget = m_frame->GetWidget();
    const UINT id = entry.command;
    // The frame is looked up from its widget at each click, as for the shortcuts. No probe is
    // needed here, since a disabled action does not trigger on a click.
    QObject::connect(a, &QAction::triggered, a, [frameWidget, id] {
        if (CWnd* frame = CWnd::FromHandlePermanent(frameWidget))
            frame->SendMessage(WM_COMMAND, WPARAM(id), 0);
    });
}

QAction* CToolBar::AddMenuButton(QToolBar* bar, QMenu* menu) {
    tx::ui::ConnectMenu(menu, m_frame);
    QAction* a = bar->addAction(menu->title().remove('&'));
    a->setMenu(menu);
    // The button has no command of its own, so a press opens the menu at once.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
        button->setPopupMode(QToolButton::InstantPopup);
    tx::ui::WatchTips(bar, a);
    return a;
}

// Counts separators and drop-down buttons too.
int CToolBar::GetCount() const {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    return bar ? int(bar->actions().size()) : 0;
}

// Reads the menu's title and not the button's text, from which AddMenuButton removed the '&'
// marks, so the mnemonic survives saving and restoring the entry.
tx::ui::ToolbarEntry CToolBar::UserMenuEntry(const QAction& button) {
    tx::ui::ToolbarEntry entry =
        tx::ui::ToolbarEntry::UserMenu(tx::ui::ToCp1252(button.menu()->title()).c_str(), {});
    for (const QAction* a : button.menu()->actions())
        entry.items.push_back(a->isSeparator() ? 0u : a->property("txCmdId").toUInt());
    return entry;
}

std::vector<tx::ui::ToolbarEntry> CToolBar::GetEntries() const {
    std::vector<tx::ui::ToolbarEntry> entries;
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (!bar)
        return entries;
    for (const QAction* a : bar->actions()) {
        // Tested before menu(): a user's menu button has a menu as well, and without txMenu and
        // txPopup it would come out as popup 0 of menu 0.
        if (a->property("txUserMenu").toBool())
            entries.push_back(UserMenuEntry(*a));
        else if (a->menu())
            entries.push_back({0, a->property("txMenu").toUInt(), a->property("txPopup").toInt()});
        else
            entries.push_back({a->isSeparator() ? 0u : a->property("txCmdId").toUInt(), 0, -1});
    }
    return entries;
}

void CToolBar::SetEntries(const std::vector<tx::ui::ToolbarEntry>& entries) {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (!bar)
        return;
    bar->clear();
    for (const tx::ui::ToolbarEntry& entry : entries)
        AddEntry(entry);
    // The new buttons have tips without shortcuts, so the bar's current settings are applied to
    // them again.
    SetTips(m_bTips, m_bTipKeys);
}

void CToolBar::SetIconSize(int pixels) {
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget()))
        bar->setIconSize(QSize(pixels, pixels));
}

void CToolBar::SetTips(bool show, bool withKeys) {
    m_bTips = show;
    m_bTipKeys = withKeys;
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (!bar)
        return;
    for (QAction* a : bar->actions()) {
        const UINT id = a->property("txCmdId").toUInt();
        // Separators and drop-down buttons carry no txCmdId and keep their text.
        if (id == 0)
            continue;
        // The frame's menus may have come since the button was made.
        QString tip = tx::ui::ButtonTip(m_frame, id);
        // The text is set before the shortcut is added to the tip: the button is named "Save"
        // while its tooltip reads "Save (Ctrl+S)". With several shortcuts, the first one added is
        // shown.
        a->setText(tip);
        const std::vector<std::string> keys = tx::ui::FrameShortcutsOf(m_frame, id);
        if (withKeys && !keys.empty())
            tip += QString(" (%1)").arg(QString::fromStdString(keys.front()));
        // An empty tip would fall back to the button's text: a blank one shows nothing.
        a->setToolTip(tip);
    }
    // Hiding only sets the flag TipFilter reads; the tips themselves stay up to date on the
    // actions.
    bar->setProperty("txNoTips", !show);
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource) {
    const tx::ui::AcceleratorTable* table = tx::ui::FindAcceleratorTable(nIDResource);
    if (!table || !GetWidget())
        return FALSE;
    // Keys that are no shortcut are skipped and the result is still TRUE. Load a table once per
    // frame: with two equal shortcuts in one window Qt reports an ambiguous activation and does
    // not emit activated, so the command would not run.
    for (size_t i = 0; i < table->count; ++i)
        tx::ui::AddFrameShortcut(this, table->keys[i].keys, table->keys[i].command);
    return TRUE;
}
