// Toolbar and accelerator resources, toolbars and the frame's shortcuts.
#include "platform/ui/ToolBar.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"

#include <QAction>
#include <QMainWindow>
#include <QShortcut>
#include <QToolBar>

namespace tx::ui {

namespace {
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
    BOOL enabled = TRUE;
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        enabled = on;
    }
    void SetCheck(int) override {}
    void SetText(const char*) override {}
};
} // namespace

const ToolbarResource* FindToolbarResource(UINT id) {
    return Toolbars().Find(id);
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

bool SendEnabledCommand(CWnd* target, UINT id) {
    ProbeCmdUI probe;
    probe.m_nID = id;
    probe.DoUpdate(target, TRUE);
    if (!probe.enabled)
        return false;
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
    m_frame = pParentWnd;
    return Attach(bar, true);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const tx::ui::ToolbarResource* res = tx::ui::FindToolbarResource(nIDResource);
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (!res || !bar)
        return FALSE;
    for (size_t i = 0; i < res->count; ++i) {
        const tx::ui::ToolbarButton& b = res->buttons[i];
        if (b.command == 0) {
            bar->addSeparator();
            continue;
        }
        // The command's string holds the status text, then the tooltip after a line break.
        const QString text = tx::ui::LoadText(b.command);
        QAction* a = bar->addAction(tx::ui::ImageResource(b.image), text.section('\n', -1));
        a->setProperty("txCmdId", b.command);
        a->setStatusTip(text.section('\n', 0, 0));
        QWidget* frameWidget = m_frame->GetWidget();
        const UINT id = b.command;
        QObject::connect(a, &QAction::triggered, a, [frameWidget, id] {
            if (CWnd* frame = CWnd::FromHandlePermanent(frameWidget))
                frame->SendMessage(WM_COMMAND, WPARAM(id), 0);
        });
    }
    return TRUE;
}

int CToolBar::GetCount() const {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    return bar ? int(bar->actions().size()) : 0;
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource) {
    const tx::ui::AcceleratorTable* table = tx::ui::FindAcceleratorTable(nIDResource);
    if (!table || !GetWidget())
        return FALSE;
    for (size_t i = 0; i < table->count; ++i) {
        const UINT id = table->keys[i].command;
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromLatin1(table->keys[i].keys)), GetWidget());
        shortcut->setContext(Qt::WindowShortcut);
        QWidget* frameWidget = GetWidget();
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [frameWidget, id] {
            if (CWnd* frame = CWnd::FromHandlePermanent(frameWidget))
                tx::ui::SendEnabledCommand(frame, id);
        });
    }
    return TRUE;
}
