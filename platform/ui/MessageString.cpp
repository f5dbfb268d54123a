// Menus and toolbar buttons telling their window which command's prompt to show.
#include "platform/ui/MessageString.h"

#include "platform/ui/StatusBar.h"
#include "platform/ui/Text.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
constexpr int kPromptMaxLength = 255;
constexpr const char* kMenuPromptsName = "txMenuPrompts";

void SendPrompt(const QPointer<QWidget>& ownerWidget, UINT message, UINT id) {
    if (CWnd* owner = ownerWidget ? CWnd::FromHandlePermanent(ownerWidget) : nullptr)
        owner->SendMessage(message, WPARAM(id), 0);
}

// Watches a button: enter and leave become the command's prompt and the idle message.
class ButtonPromptFilter : public QObject {
public:
    ButtonPromptFilter(QWidget* button, UINT command, QWidget* owner)
        : QObject(button), m_command(command), m_owner(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            SendPrompt(m_owner, WM_SETMESSAGESTRING, m_command);
        else if (event->type() == QEvent::Leave)
            SendPrompt(m_owner, WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return QObject::eventFilter(watched, event);
    }

private:
    UINT m_command;
    QPointer<QWidget> m_owner;
};

// Watches a menu bar: leaving it becomes the idle message.
class BarLeaveFilter : public QObject {
public:
    BarLeaveFilter(QMenuBar* bar, QWidget* owner) : QObject(bar), m_owner(owner) {
        setObjectName(kMenuPromptsName);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave)
            SendPrompt(m_owner, WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_owner;
};

// The command of a menu or bar item the pointer is on; 0 for a drop-down or a separator.
UINT HoveredCommand(const QAction* item) {
    return item->menu() || item->isSeparator() ? 0 : item->property("txCmdId").toUInt();
}
} // namespace

namespace tx::ui {

std::string CommandPrompt(UINT command) {
    const QString prompt = LoadText(command).left(kPromptMaxLength).section('\n', 0, 0);
    return ToCp1252(prompt);
}

std::string MessageStringText(WPARAM wParam, LPARAM lParam) {
    return lParam != 0 ? std::string(reinterpret_cast<const char*>(lParam))
                       : CommandPrompt(UINT(wParam));
}

void ShowMenuPrompts(QMenu* menu, CWnd* owner) {
    if (!menu || !owner || !owner->GetWidget())
        return;
    // The connections live in one child object: made again, they replace the earlier ones
    // without touching what the toolkit itself listens to.
    delete menu->findChild<QObject*>(kMenuPromptsName, Qt::FindDirectChildrenOnly);
    auto* context = new QObject(menu);
    context->setObjectName(kMenuPromptsName);
    const QPointer<QWidget> ownerWidget(owner->GetWidget());
    QObject::connect(menu, &QMenu::hovered, context, [ownerWidget](QAction* item) {
        SendPrompt(ownerWidget, WM_SETMESSAGESTRING, HoveredCommand(item));
    });
    QObject::connect(menu, &QMenu::aboutToHide, context, [ownerWidget] {
        SendPrompt(ownerWidget, WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    });
    for (QAction* item : menu->actions())
        if (QMenu* sub = item->menu())
            ShowMenuPrompts(sub, owner);
}

void ShowMenuBarPrompts(QMenuBar* bar, CWnd* owner) {
    if (!bar || !owner || !owner->GetWidget())
        return;
    delete bar->findChild<QObject*>(kMenuPromptsName, Qt::FindDirectChildrenOnly);
    auto* filter = new BarLeaveFilter(bar, owner->GetWidget());
    bar->installEventFilter(filter);
    const QPointer<QWidget> ownerWidget(owner->GetWidget());
    QObject::connect(bar, &QMenuBar::hovered, filter, [ownerWidget](QAction* item) {
        SendPrompt(ownerWidget, WM_SETMESSAGESTRING, HoveredCommand(item));
    });
}

void ShowButtonPrompt(QWidget* button, UINT command, CWnd* owner) {
    if (button && owner && owner->GetWidget())
        button->installEventFilter(new ButtonPromptFilter(button, command, owner->GetWidget()));
}

} // namespace tx::ui
