// Every command of the main frame's menus and toolbars, run as the user runs them on the program
// as it starts (every part of it installed): with the demonstration dossier open, with a list in
// front, and with no dossier. A command that is enabled must show something when it runs (a
// window, a dialog, a message, a link opened, a state it checks or shows) or change the windows
// in front; otherwise it must be greyed. An enabled command that does nothing is what this walk
// finds.
#include "lists/browse/BrowseView.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallProgram.h"
#include "tests/shell/MenuItems.h"
#include "tests/support/DemoAppTest.h"
#include "tests/support/RecordingCmdUI.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QThread>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The commands that end the session being walked: they are the walk's own steps.
constexpr unsigned kLeaving[] = {ID_APP_EXIT, 6262};

void CollectActions(const QList<QAction*>& actions, std::set<unsigned>& ids) {
    for (const QAction* action : actions) {
        if (action->menu())
            CollectActions(action->menu()->actions(), ids);
        else if (const unsigned id = action->property("txCmdId").toUInt(); id != 0)
            ids.insert(id);
    }
}

// What the user sees of the program, as far as a command can change it.
struct Sight {
    std::set<const QWidget*> windows;       // visible top-level windows
    std::map<const QWidget*, QRect> inside; // the frame's windows and where they stand
    std::vector<QString> titles;            // the main window's, then each of the frame's
    const QWidget* active = nullptr;
    std::vector<long> rows; // the rows selected in the list in front
    std::vector<bool> bars; // each toolbar and dock shown or not
    int check = -1;         // the command's own check mark
    bool dossierOpen = false;
    unsigned menu = 0;

    bool operator==(const Sight&) const = default;
};

class CommandWalkTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallProgram(*m_app); }
    // The demonstration as a newcomer meets it, with its documents and payments.
    bool WithActivity() const override { return true; }
    void SetUp() override {
        DemoAppTest::SetUp();
        if (HasFatalFailure())
            return;
        // The desktop's opener writes down what it is given.
        m_script = m_folder / "opener.sh";
        std::ofstream(m_script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '"
                                << (m_folder / "opened.txt").string() << "'\n";
        fs::permissions(m_script, fs::perms::owner_all);
        m_previousOpener = tx::os::SetOpenerProgram(m_script.c_str());
    }
    void TearDown() override {
        tx::os::SetOpenerProgram(m_previousOpener);
        DemoAppTest::TearDown();
    }

    QMainWindow& Main() { return *qobject_cast<QMainWindow*>(m_app->GetMainFrame()->GetWidget()); }

    // The commands of the frame's menus (both of them) and of all its toolbars.
    std::set<unsigned> Commands() {
        std::set<unsigned> ids;
        for (const UINT resource : {128u, 159u})
            for (const unsigned id : tx::test::MenuItems(resource))
                ids.insert(id);
        for (const QToolBar* bar : Main().findChildren<QToolBar*>())
            CollectActions(bar->actions(), ids);
        for (const unsigned id : kLeaving)
            ids.erase(id);
        return ids;
    }

    // The command's state as its menu item or button shows it: 1 enabled, 0 greyed.
    int Enabled(unsigned id, int* check = nullptr) {
        tx::test::RecordingCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_app->GetMainFrame(), TRUE);
        if (check)
            *check = ui.check;
        return ui.enabled;
    }

    Sight Look(unsigned id) {
        Sight sight;
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                sight.windows.insert(window);
        sight.titles.push_back(Main().windowTitle());
        if (auto* area = Main().findChild<QMdiArea*>()) {
            for (const QMdiSubWindow* child : area->subWindowList()) {
                sight.inside[child] = child->isVisible() ? child->geometry() : QRect();
                sight.titles.push_back(child->windowTitle());
            }
            sight.active = area->activeSubWindow();
        }
        if (CBrowseView* list = ListInFront())
            sight.rows = list->Grid().GetSelectedRows();
        for (const QWidget* bar : Main().findChildren<QToolBar*>())
            sight.bars.push_back(bar->isVisible());
        Enabled(id, &sight.check);
        sight.dossierOpen = m_app->IsDossierOpen();
        sight.menu = unsigned(m_app->GetMenuId());
        return sight;
    }

    CBrowseView* ListInFront() {
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CBrowseView*>(child->GetActiveView()) : nullptr;
    }

    std::string Opened() {
        std::ifstream in(m_folder / "opened.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Puts the windows back as `before` had them: what the command opened is closed.
    void PutBack(const Sight& before) {
        if (auto* area = Main().findChild<QMdiArea*>())
            for (QMdiSubWindow* child : area->subWindowList())
                if (before.inside.count(child) == 0)
                    if (CWnd* frame = CWnd::FromHandlePermanent(child))
                        frame->DestroyWindow();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && before.windows.count(window) == 0) {
                if (CWnd* wnd = CWnd::FromHandlePermanent(window))
                    wnd->DestroyWindow();
                else
                    window->close();
            }
        QApplication::processEvents();
    }

    // What the frame's menus or toolbars call command `id`.
    std::string Name(unsigned id) {
        for (const QAction* action : Main().findChildren<QAction*>())
            if (action->property("txCmdId").toUInt() == id && !action->text().isEmpty())
                return action->text().remove('&').toUtf8().constData();
        return {};
    }

    // Runs every enabled command of the frame, `prepare` bringing the state walked back before
    // each; the ones that showed and changed nothing.
    std::vector<std::string> SilentCommands(const char* where,
                                            const std::function<void()>& prepare = {}) {
        std::vector<std::string> silent;
        for (const unsigned id : Commands()) {
            if (prepare)
                prepare();
            if (Enabled(id) != 1)
                continue;
            const Sight before = Look(id);
            const std::string opened = Opened();
            const int chooser = m_app->chooserShown;
            tx::ui::ModalScript script;
            m_app->GetMainFrame()->SendMessage(WM_COMMAND, WPARAM(id), 0);
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            Sight after = Look(id);
            const auto shown = [&] {
                return !script.Seen().empty() || m_app->chooserShown != chooser ||
                       Opened() != opened || after != before;
            };
            // The desktop's opener, and a command's work away from the window thread, end on
            // their own: they are waited for when nothing showed yet.
            for (int wait = 0; !shown() && wait < 50; ++wait) {
                QThread::msleep(100);
                QApplication::processEvents();
                after = Look(id);
            }
            if (!shown())
                silent.push_back(std::string(where) + ": " + std::to_string(id) + " " + Name(id));
            PutBack(before);
            // A command that only shows a state (a bar, a mark) is run again to put it back.
            if (after.check != before.check || after.bars != before.bars) {
                tx::ui::ModalScript again;
                m_app->GetMainFrame()->SendMessage(WM_COMMAND, WPARAM(id), 0);
                QApplication::processEvents();
            }
            EXPECT_EQ(m_app->IsDossierOpen(), before.dossierOpen) << id;
        }
        return silent;
    }

    fs::path m_script;
    const char* m_previousOpener = nullptr;
};

// One walk over the three states, in the order a user meets them.
TEST_F(CommandWalkTest, NoCommandIsEnabledAndSilent) {
    // What a command's work shows once the walk went on is answered too.
    tx::ui::ModalScript late;
    std::vector<std::string> silent = SilentCommands("demonstration");
    // The customers list in front, on its second customer: every move has somewhere to go.
    const auto customersInFront = [this] {
        if (ListInFront() == nullptr) {
            tx::ui::ModalScript script;
            Run(5579);
            QApplication::processEvents();
            ASSERT_EQ(script.Verify(), "");
        }
        ASSERT_NE(ListInFront(), nullptr);
        ASSERT_GT(ListInFront()->Grid().GetNumberRows(), 2);
        ListInFront()->Grid().GotoRow(1);
        QApplication::processEvents();
    };
    customersInFront();
    ASSERT_NE(m_app->GetMainFrame()->MDIGetActive(), nullptr) << "the customers list";
    for (const std::string& command : SilentCommands("customers list", customersInFront))
        silent.push_back(command);
    ASSERT_EQ(m_app->CloseDossier(), 1);
    for (const std::string& command : SilentCommands("no dossier"))
        silent.push_back(command);
    EXPECT_EQ(silent, std::vector<std::string>{});
}

} // namespace
