// The shortened menus.
#include "shell/frame/ShortenedMenus.h"

#include "platform/ui/Text.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace tx::shell {

namespace {
// Actions the menu left out carry "txShortened"; the expanding item carries "txExpand".
constexpr const char* kShortened = "txShortened";
// Marks the expanding item itself, by which it is found again.
constexpr const char* kExpandItem = "txExpand";
// Set on a menu to have its next opening whole; Shorten clears it as it reads it.
constexpr const char* kExpandOnce = "txExpandOnce";
// Counts a menu's openings, so that a timer can tell its own from a later one.
constexpr const char* kOpening = "txOpening";
// "Développer"
constexpr uint32_t kMenuExpand = 64863;

// Choosing "Développer" shows the whole menu in place, open: the click or key that chose it goes
// no further, so neither closes the menu nor reaches the entry that comes under the pointer.
class ExpandInPlace : public QObject {
public:
    // The menu owns the filter. It is made together with the menu's single expanding item, so
    // there is one for each menu.
    explicit ExpandInPlace(QMenu& menu) : QObject(&menu) { menu.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = static_cast<QMenu*>(watched);
        if (!ChoosesExpand(*menu, *event))
            return false;
        ShortenedMenus::Expand(menu);
        // Swallows the event, so QMenu does not see the choice and stays open.
        return true;
    }

private:
    static bool ChoosesExpand(const QMenu& menu, const QEvent& event) {
        const QAction* active = menu.activeAction();
        if (!active || !active->property(kExpandItem).toBool() || !active->isVisible())
            return false;
        // The button must be released over the highlighted item itself; a release elsewhere goes
        // on to the menu as usual.
        if (event.type() == QEvent::MouseButtonRelease)
            return menu.actionAt(static_cast<const QMouseEvent&>(event).position().toPoint()) ==
                   active;
        if (event.type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }
};

// Gives the item made at an earlier opening, or adds one at the end of the menu. Menus that leave
// nothing out do not get one.
QAction* ExpandItem(QMenu* menu) {
    for (QAction* a : menu->actions())
        if (a->property(kExpandItem).toBool())
            return a;
    QAction* item = menu->addAction(tx::ui::LoadText(kMenuExpand));
    item->setProperty(kExpandItem, true);
    new ExpandInPlace(*menu);
    // Chosen otherwise (a screen reader's press), it closes the menu: it opens again, whole,
    // where it was.
    QObject::connect(item, &QAction::triggered, menu, [menu] {
        // The flag must be set before popup(), which leads to Shorten through aboutToShow.
        menu->setProperty(kExpandOnce, true);
        const QPoint at = menu->pos();
        // Waits for the event loop, so the menu is done closing before it opens again. With the
        // menu as context, the call is dropped if the menu is deleted first.
        QTimer::singleShot(0, menu, [menu, at] { menu->popup(at); });
    });
    return item;
}
} // namespace

const std::set<UINT>& RarelyUsedCommands() {
    static const std::set<UINT> commands = {
        57600, 20072, 29650, 6262,  57606, 57642, 59648, 59651, 59650, 59649, 57603,
        5627,  5735,  20082, 59393, 5588,  5601,  5589,  5592,  6166,  6289,  20010,
        20042, 20520, 20028, 6225,  6189,  20077, 20076, 20208, 20029, 5541,  6321,
        6228,  20145, 6245,  6251,  5591,  6175,  6326,  4170,  20157, 20136, 20053,
        20054, 20052, 20106, 20110, 20078, 20138, 6253,  6299,  6191,  6279,  6280,
        5629,  6311,  20207, 6312,  20205, 6316,  6319,  20127, 20379, 20380, 20496};
    return commands;
}

void ShortenedMenus::Attach(QMenuBar* bar) {
    if (!bar)
        return;
    for (QAction* a : bar->actions())
        if (QMenu* menu = a->menu())
            Watch(menu);
}

void ShortenedMenus::Watch(QMenu* menu) {
    // Attach may run several times over the same menus; the mark keeps their signals from being
    // connected twice.
    if (menu->property("txShortenedWatched").toBool())
        return;
    menu->setProperty("txShortenedWatched", true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { Shorten(menu); });
    QObject::connect(menu, &QMenu::triggered, menu, [this](QAction* a) {
        const UINT id = a->property("txCmdId").toUInt();
        // Only commands that can be left out are recorded. Being a set, it takes a repeated choice
        // without effect.
        if (RarelyUsedCommands().count(id))
            m_used.insert(id);
    });
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu())
            Watch(sub);
}

void ShortenedMenus::Shorten(QMenu* menu) {
    // A wait belongs to its opening: a menu closed and opened again waits anew.
    const int opening = menu->property(kOpening).toInt() + 1;
    // Opened, closed and opened again within the wait, the menu counts 2; the first timer still
    // holds 1 and does nothing.
    menu->setProperty(kOpening, opening);
    const bool whole = m_fullMenus || menu->property(kExpandOnce).toBool();
    // Used up by this opening: the one after it is shortened again.
    menu->setProperty(kExpandOnce, false);
    bool shortened = false;
    for (QAction* a : menu->actions()) {
        const UINT id = a->property("txCmdId").toUInt();
        // Items without a command id read as 0, which is not in the list, so submenus, separators
        // and the expanding item stay.
        const bool leaveOut = !whole && RarelyUsedCommands().count(id) && !m_used.count(id);
        // An action hidden by other code is not marked, and so will not be brought back here. One
        // this class hid earlier still counts, otherwise a second opening would lose the expanding
        // item.
        if (leaveOut && (a->isVisible() || a->property(kShortened).toBool())) {
            a->setVisible(false);
            a->setProperty(kShortened, true);
            shortened = true;
        } else if (!leaveOut && a->property(kShortened).toBool()) {
            a->setVisible(true);
            a->setProperty(kShortened, false);
        }
    }
    if (!shortened) {
        for (QAction* a : menu->actions())
            if (a->property(kExpandItem).toBool())
                a->setVisible(false);
        return;
    }
    ExpandItem(menu)->setVisible(true);
    if (m_afterDelay) {
        QPointer<QMenu> open(menu);
        // The pointer becomes null if the menu is deleted during the wait.
        QTimer::singleShot(kExpandDelayMs, menu, [open, opening] {
            if (open && open->property(kOpening).toInt() == opening)
                DelayElapsed(open);
        });
    }
}

void ShortenedMenus::DelayElapsed(QMenu* menu) {
    // Only marks the next opening; the open menu stays as it is.
    if (menu->isVisible())
        menu->setProperty(kExpandOnce, true);
}

// Leaves kExpandOnce alone, so the next opening is shortened again unless something else sets it.
void ShortenedMenus::Expand(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->property(kShortened).toBool()) {
            a->setVisible(true);
            a->setProperty(kShortened, false);
        } else if (a->property(kExpandItem).toBool()) {
            a->setVisible(false);
        }
    }
}

} // namespace tx::shell
