// Small windows of the program: the launcher of the office suite's customer manager through the
// program's command (its button is enabled only when the suite's installation names a folder
// that holds the manager, and starts it); the notices shown while the dossier closes and while
// its report models load.
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CMSFiltersDlg.h"
#include "print/framework/PrintServices.h"
#include "shell/app/InstallPrints.h"
#include "tests/shell/PreferencesAppTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kCustomerManagerCommand = 6299;

class SmallDialogsTest : public tx::test::PreferencesAppTest {
protected:
    // The machine-wide settings go to the test's folder.
    void BeforeStart() override {
        PreferencesAppTest::BeforeStart();
        ::setenv("TARLENIX_MACHINE_SETTINGS", (m_folder / "machine.ini").c_str(), 1);
    }
    void TearDown() override {
        PreferencesAppTest::TearDown();
        ::unsetenv("TARLENIX_MACHINE_SETTINGS");
    }
    static ERegValue InstalledFolder() {
        return ERegValue(ERegKey(kRegLocalMachine, "SOFTWARE\\Microsoft\\Office\\9.0\\CMA"),
                         "SBTBinDirPath");
    }
    // The launcher opened by the command: whether its button is enabled; clicked when `lancer`.
    bool RunLauncher(bool lancer) {
        bool enabled = false;
        ModalScript script;
        script.ExpectDialog(CMSFiltersDlg::IDD, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Gestionnaire de clients Microsoft Office 2000");
            auto* button = qobject_cast<QAbstractButton*>(
                dialog.GetDlgItem(CMSFiltersDlg::kLancer)->GetWidget());
            enabled = button->isEnabled();
            if (lancer)
                button->click();
            return int(IDOK);
        });
        Run(kCustomerManagerCommand);
        EXPECT_EQ(script.Verify(), "");
        return enabled;
    }
};

TEST_F(SmallDialogsTest, TheCustomerManagerButtonNeedsTheManagerWhereTheInstallationSays) {
    const std::filesystem::path withManager = m_folder / "cma";
    const std::filesystem::path marker = m_folder / "started";
    std::filesystem::create_directories(withManager);
    std::filesystem::create_directories(m_folder / "empty");
    {
        std::ofstream program(withManager / "SBCMSTRT.EXE");
        program << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    }
    std::filesystem::permissions(withManager / "SBCMSTRT.EXE", std::filesystem::perms::owner_all);
    const struct {
        const char* name;
        std::string folder; // "-": no value
        bool enabled;
    } cases[] = {
        {"not installed", "-", false},
        {"empty value", "", false},
        {"no manager in the folder", (m_folder / "empty").string(), false},
        {"a folder too long", withManager.string() + std::string(300, '/'), false},
        {"installed", withManager.string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder == "-")
            InstalledFolder().Delete();
        else
            InstalledFolder().Set(c.folder.c_str());
        EXPECT_EQ(RunLauncher(false), c.enabled);
    }
    ASSERT_FALSE(std::filesystem::exists(marker));
    EXPECT_TRUE(RunLauncher(true));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(marker));
}

// Notes each window that shows a notice's text as it appears: its title, whether it stays on
// top and whether it asks to show without being activated and never to take the focus (the
// off-screen platform activates every window shown whatever it asks, so the active window
// itself cannot be watched here), and whether it was activated all the same.
class NoticeWatch : public QObject {
public:
    struct Shown {
        QString title;
        bool onTop, withoutActivating;
        bool operator==(const Shown&) const = default;
    };
    explicit NoticeWatch(const char* text) : m_text(QString::fromUtf8(text)) {
        qApp->installEventFilter(this);
    }
    ~NoticeWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && window != nullptr && window->isWindow() &&
            IsNotice(*window))
            shown.push_back({window->windowTitle(),
                             window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                             window->testAttribute(Qt::WA_ShowWithoutActivating) &&
                                 window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)});
        if (event->type() == QEvent::WindowActivate && window != nullptr && window->isWindow() &&
            IsNotice(*window))
            ++activated;
        return false;
    }
    bool IsNotice(const QWidget& window) const {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == m_text)
                return true;
        return false;
    }
    std::vector<Shown> shown;
    int activated = 0;

private:
    QString m_text;
};

TEST_F(SmallDialogsTest, ClosingTheDossierShowsTheNoticeWithoutTakingTheFocus) {
    const QString title = QString::fromLatin1(m_app->GetTitreApplication().c_str());
    NoticeWatch watch("Fermeture du dossier en cours...");
    ASSERT_EQ(m_app->CloseDossier(), 1);
    QApplication::processEvents();
    EXPECT_EQ(watch.shown, (std::vector<NoticeWatch::Shown>{{title, true, true}}));
    EXPECT_EQ(watch.activated, 0);
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && watch.IsNotice(*window));
}

// The program with its prints, which load the dossier's models.
class ModelsNoticeTest : public SmallDialogsTest {
protected:
    void BeforeStart() override {
        SmallDialogsTest::BeforeStart();
        tx::shell::InstallPrints(*m_app);
    }
    void TearDown() override {
        SmallDialogsTest::TearDown();
        // No later test sees this program's prints.
        CTarlenApp::SetPrintCommands(nullptr);
        tx::print::InstallPrintHost({});
    }
};

TEST_F(ModelsNoticeTest, TheModelsLoadUnderTheirNoticeOnceForEachDossier) {
    const Chaine path = m_app->GetDossierPath();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    // Without a dossier there is no library; the next dossier's is loaded anew.
    EXPECT_EQ(tx::print::GetObjLib(), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);

    const QString title = QString::fromLatin1(m_app->GetTitreApplication().c_str());
    NoticeWatch watch("Chargement des modèles en cours...");
    const tx::report::ObjLib* library = tx::print::GetObjLib();
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(library->Models().empty());
    EXPECT_EQ(tx::print::GetObjLib(), library);
    EXPECT_EQ(watch.shown, (std::vector<NoticeWatch::Shown>{{title, false, false}}));
    // Gone with the loading; the main window it covered works again.
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && watch.IsNotice(*window));
    EXPECT_TRUE(m_app->GetMainWnd()->IsWindowEnabled());
}

} // namespace
