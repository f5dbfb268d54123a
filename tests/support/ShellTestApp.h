// The application object over the real dossier template, as a test runs it: its main window
// goes with it, the dossier file it would ask the user for is the one the test names, and the
// help topics it is asked for are noted.
#pragma once

#include "platform/ui/Wnd.h"
#include "shell/app/TarlenApp.h"

#include <QApplication>

#include <string>
#include <vector>

namespace tx::test {

class ShellTestApp : public CTarlenApp {
public:
    explicit ShellTestApp(std::vector<std::string> arguments) {
        SetCommandLine(std::move(arguments));
    }
    ~ShellTestApp() override {
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
        QApplication::processEvents();
    }
    Chaine ChooseDossierFile() override {
        ++chooserShown;
        return Chaine(chosenFile.c_str());
    }
    void WinHelpInternal(DWORD_PTR data, UINT command) override {
        helpTopics.push_back(data);
        CTarlenApp::WinHelpInternal(data, command);
    }
    // The topics asked are recorded above; AppHelpTest checks what the user is told.
    void ShowHelpTopic(DWORD_PTR) override {}
    std::string chosenFile;
    int chooserShown = 0;
    std::vector<DWORD_PTR> helpTopics;
};

} // namespace tx::test
