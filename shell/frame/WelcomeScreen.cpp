// The welcome screen's window and its start state.
#include "shell/frame/WelcomeScreen.h"

#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

namespace ids = tx::res::ids;
constexpr WPARAM kNewDossier = 57600;
constexpr WPARAM kOpenDossier = 57601;

// The one state behind the static calls. The QPointer turns null by itself when Qt deletes the
// window, so a screen closed by the user no longer counts as shown.
struct WelcomeState {
    WelcomeScreen::App app;
    QPointer<QWidget> window;
    int startLevel = 1;
    int status = 0;
};

WelcomeState& State() {
    static WelcomeState state;
    return state;
}

// The row already belongs to the window's layout when this is called, so addWidget makes the
// window the button's parent and the window deletes it.
QPushButton* AddButton(QHBoxLayout* row, const char* name, uint32_t text) {
    auto* button = new QPushButton(tx::ui::LoadText(text));
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

// Runs one of the application's actions on the chosen dossier. The opening closes the screen
// itself when it succeeds, after the dossier open behind it has gone (`closeFirst`); a deletion
// of years may change nothing the list shows.
void OnChosen(QListWidget* list, WelcomeScreen::Action WelcomeScreen::App::*action,
              bool closeFirst) {
    const WelcomeScreen::App& app = State().app;
    const WelcomeScreen::Action& act = app.*action;
    const QListWidgetItem* item = list->currentItem();
    // Without a selected dossier, or when the application gave no such action, the click does
    // nothing.
    if (!item || !act)
        return;
    // A refused closing stops here and leaves the screen open; without a closeDossier function the
    // action runs directly.
    if (closeFirst && app.closeDossier && !app.closeDossier())
        return;
    // The list shows Unicode text while the application's paths are in code page 1252, so the
    // conversion made in MakeWindow is undone here.
    act(Chaine(tx::ui::ToCp1252(item->text()).c_str()));
}

// Builds the window and reads the dossier list once; nothing here refreshes it later, so showing a
// changed list takes a new Create. Closing the window deletes it, together with its child widgets.
QWidget* MakeWindow(CWnd* frame) {
    auto* window = new QWidget(frame ? frame->GetWidget() : nullptr, Qt::Dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tx::ui::LoadText(ids::kWelcomeTitle));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(tx::ui::LoadText(ids::kWelcomeDossiers)));
    auto* list = new QListWidget;
    list->setObjectName("dossiers");
    if (State().app.dossiers)
        for (const Chaine& path : State().app.dossiers())
            list->addItem(tx::ui::FromCp1252(path.c_str()));
    // The first dossier is selected so that the buttons have something to act on at once.
    if (list->count() > 0)
        list->setCurrentRow(0);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    using App = WelcomeScreen::App;
    // The returned handlers run long after this function has ended, so they hold copies of the
    // pointer and the choices, not references. The window is the context of the connections, which
    // therefore end with it.
    const auto onChosen = [list](WelcomeScreen::Action App::*action, bool closeFirst = false) {
        return [list, action, closeFirst] { OnChosen(list, action, closeFirst); };
    };
    QObject::connect(AddButton(row, "open", ids::kWelcomeOpen), &QPushButton::clicked, window,
                     onChosen(&App::open, true));
    QObject::connect(list, &QListWidget::itemActivated, window, onChosen(&App::open, true));
    QObject::connect(AddButton(row, "backup", ids::kWelcomeBackup), &QPushButton::clicked, window,
                     onChosen(&App::backup));
    QObject::connect(AddButton(row, "years", ids::kWelcomeDeleteYears), &QPushButton::clicked,
                     window, onChosen(&App::deleteYears));
    // The command is posted, not sent, so the click handler returns before the frame acts on it.
    // The frame must outlive the window.
    const auto sendToFrame = [frame](WPARAM command) {
        return [frame, command] {
            if (frame)
                frame->PostMessage(WM_COMMAND, command, 0);
        };
    };
    QObject::connect(AddButton(row, "other", ids::kWelcomeOther), &QPushButton::clicked, window,
                     sendToFrame(kOpenDossier));
    QObject::connect(AddButton(row, "new", ids::kWelcomeNew), &QPushButton::clicked, window,
                     sendToFrame(kNewDossier));
    return window;
}

} // namespace

// Needed before Create, which asks for the dossiers while it builds the window.
void WelcomeScreen::Init(App app) {
    State().app = std::move(app);
}

int WelcomeScreen::Create(CWnd* frame, unsigned /*menu*/, bool showAtOnce) {
    WelcomeState& s = State();
    // Any earlier screen goes first, so there is at most one.
    Close();
    s.window = MakeWindow(frame);
    s.status = 1;
    s.startLevel = 1;
    // From the menu the screen takes the focus; at the start it leaves it to the frame.
    s.window->setAttribute(Qt::WA_ShowWithoutActivating, !showAtOnce);
    s.window->show();
    return s.startLevel;
}

void WelcomeScreen::Close() {
    if (QWidget* window = State().window)
        window->close();
    // Deletion on close may come later than this call; clearing the pointer makes IsShown false at
    // once.
    State().window = nullptr;
}

bool WelcomeScreen::IsShown() {
    return State().window != nullptr;
}
int WelcomeScreen::GetStartLevel() {
    return State().startLevel;
}
void WelcomeScreen::SetStartLevel(int level) {
    State().startLevel = level;
}
int WelcomeScreen::GetWelcomeStatus() {
    return State().status;
}
QWidget* WelcomeScreen::GetWidget() {
    return State().window;
}
