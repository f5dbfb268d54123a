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

struct WelcomeState {
    WelcomeScreen::DossierList dossiers;
    WelcomeScreen::Opener open;
    QPointer<QWidget> window;
    int startLevel = 1;
    int status = 0;
};

WelcomeState& State() {
    static WelcomeState state;
    return state;
}

QPushButton* AddButton(QHBoxLayout* row, const char* name, uint32_t text) {
    auto* button = new QPushButton(tx::ui::LoadText(text));
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

void OpenChosen(QListWidget* list) {
    WelcomeState& s = State();
    const QListWidgetItem* item = list->currentItem();
    if (!item || !s.open)
        return;
    // The opening closes the screen itself when it succeeds.
    s.open(Chaine(tx::ui::ToCp1252(item->text()).c_str()));
}

QWidget* MakeWindow(CWnd* frame) {
    auto* window = new QWidget(frame ? frame->GetWidget() : nullptr, Qt::Dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tx::ui::LoadText(ids::kWelcomeTitle));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(tx::ui::LoadText(ids::kWelcomeDossiers)));
    auto* list = new QListWidget;
    list->setObjectName("dossiers");
    if (State().dossiers)
        for (const Chaine& path : State().dossiers())
            list->addItem(tx::ui::FromCp1252(path.c_str()));
    if (list->count() > 0)
        list->setCurrentRow(0);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    QObject::connect(AddButton(row, "open", ids::kWelcomeOpen), &QPushButton::clicked, window,
                     [list] { OpenChosen(list); });
    QObject::connect(list, &QListWidget::itemActivated, window, [list] { OpenChosen(list); });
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

void WelcomeScreen::Init(DossierList dossiers, Opener open) {
    State().dossiers = std::move(dossiers);
    State().open = std::move(open);
}

int WelcomeScreen::Create(CWnd* frame, unsigned /*menu*/, bool showAtOnce) {
    WelcomeState& s = State();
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
    State().window = nullptr;
}

bool WelcomeScreen::IsShown() { return State().window != nullptr; }
int WelcomeScreen::GetStartLevel() { return State().startLevel; }
void WelcomeScreen::SetStartLevel(int level) { State().startLevel = level; }
int WelcomeScreen::GetWelcomeStatus() { return State().status; }
QWidget* WelcomeScreen::GetWidget() { return State().window; }
