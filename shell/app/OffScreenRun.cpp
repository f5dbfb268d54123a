// The off-screen start.
#include "shell/app/OffScreenRun.h"

#include "core/Cp1252.h"
#include "platform/ui/Wnd.h"
#include "shell/Version.h"
#include "shell/app/DossierSession.h"
#include "shell/app/TarlenApp.h"

#include <QApplication>
#include <QWidget>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace tx::shell {

namespace {
std::string Utf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(std::string_view(text.c_str(), size_t(text.GetLength())));
}

// The menu command to run once the main frame is shown ($TARLENIX_COMMAND, for pictures and
// the start benchmark); none when unset or not a command number.
std::optional<UINT> StartCommand() {
    const char* text = std::getenv("TARLENIX_COMMAND");
    unsigned value = 0;
    if (!text || !*text)
        return std::nullopt;
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, value);
    if (error != std::errc() || last != end || value == 0 || value > 0xFFFF)
        return std::nullopt;
    return UINT(value);
}
} // namespace

bool PrepareOffScreen() {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return false;
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}

int RunOffScreen(CTarlenApp& app, const std::string& picturePath) {
    if (!app.InitInstance()) {
        const int code = app.ExitInstance();
        return code != 0 ? code : 1;
    }
    // A verb run does its job and ends by itself.
    if (!app.IsInteractive())
        return app.Run();
    QApplication::processEvents();
    if (const std::optional<UINT> command = StartCommand(); command && app.GetMainWnd()) {
        app.GetMainWnd()->SendMessage(WM_COMMAND, WPARAM(*command), 0);
        QApplication::processEvents();
    }
    // The command may have closed the main window ("Quitter"): the run then ends with no picture,
    // as it ended for the user.
    CWnd* main = app.GetMainWnd();
    const bool closed = main == nullptr;
    const bool saved = main && main->GetWidget()->grab().save(QString::fromStdString(picturePath));
    std::printf("%s %s\n", Utf8(app.GetTitreApplication()).c_str(), kVersion);
    if (app.IsDossierOpen()) {
        const DossierApp& dossier = app.GetDossierSession().GetApp();
        std::printf("  Dossier:  %s\n", Utf8(CTarlenApp::GetLastDossier()).c_str());
        std::printf("  Company:  %s\n", Utf8(dossier.GetCompanyName()).c_str());
        std::printf("  Tables:   %zu open\n", dossier.GetOpenFileCount());
        for (const DossierSession::TableCount& count : app.GetDossierSession().CountRecords())
            std::printf("    %-10s %lld records\n", count.name.c_str(),
                        static_cast<long long>(count.records));
    } else {
        std::printf("  Dossier:  none\n");
    }
    std::printf("  Menu:     %d\n", app.GetMenuId());
    std::printf("  Picture:  %s\n", saved    ? picturePath.c_str()
                                    : closed ? "none, the command closed the main window"
                                             : "not written");
    if (main)
        main->DestroyWindow();
    QApplication::processEvents();
    const int code = app.ExitInstance();
    return saved || closed ? code : 1;
}

} // namespace tx::shell
