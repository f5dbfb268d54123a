// The splash screen.
#include "shell/app/Splash.h"

#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"
#include "shell/Version.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
bool theEnabled = true;
QPointer<QLabel> theLastSplash;

// Hides the splash at the frame's second activation: the first is the start's own.
class SecondActivation : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && ++m_activations >= 2)
            ESplashObject::HideLastSplash();
        return false;
    }

private:
    int m_activations = 0;
};
} // namespace

void ESplashObject::EnableSplashScreen(bool on) {
    theEnabled = on;
}

ESplashObject::ESplashObject(int, CWnd* pParent) {
    if (!theEnabled)
        return;
    HideLastSplash();
    auto* splash = new QLabel(pParent ? pParent->GetWidget() : nullptr,
                              Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setObjectName("Splash");
    splash->setAlignment(Qt::AlignCenter);
    splash->setMargin(40);
    splash->setText(QString("<h1>%1</h1><p>%2</p>")
                        .arg(tx::ui::LoadText(tx::res::ids::kProductName).toHtmlEscaped(),
                             QString::fromLatin1(tx::shell::kVersion)));
    splash->show();
    theLastSplash = splash;
}

void ESplashObject::AttachToLastSplash(CWnd* frame) {
    if (!theLastSplash || !frame || !frame->GetWidget())
        return;
    theLastSplash->raise();
    frame->GetWidget()->installEventFilter(new SecondActivation(theLastSplash));
    // The frame shown, the splash goes at the next turn of the event loop: without a window
    // manager the frame may never be activated at all.
    QTimer::singleShot(0, theLastSplash, [] { HideLastSplash(); });
}

void ESplashObject::HideLastSplash() {
    if (theLastSplash)
        theLastSplash->close();
    theLastSplash = nullptr;
}

QWidget* ESplashObject::GetLastSplash() {
    return theLastSplash;
}
