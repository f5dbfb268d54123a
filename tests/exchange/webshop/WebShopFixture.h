// The web-shop link through the program's start on the demonstration dossier: the dossier's
// settings file, the user's private password file, and a browser that notes the pages opened.
#pragma once

#include "core/NativePath.h"
#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/OxaPasswordFile.h"
#include "platform/engine/ESchema.h"
#include "platform/os/IniDocument.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/ShellOpen.h"
#include "shell/app/InstallExchange.h"
#include "tests/support/DemoAppTest.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tx::test {

class WebShopTest : public DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallExchange(); }
    void TearDown() override {
        if (m_previousOpener != nullptr)
            tx::os::SetOpenerProgram(m_previousOpener);
        CTarlenApp::SetExchangeCommands(nullptr);
        DemoAppTest::TearDown();
    }

    static std::string IniPath() { return tx::core::NativePath(COxaParams::GetIniPath()); }
    static IniDocument Ini() { return IniDocument(COxaParams::GetIniPath()); }
    static std::string PasswordPath() {
        Chaine path = tx::os::GetProgramRoot(tx::os::kAppFolder);
        path.AppendPath(tx::webshop::kOxaPasswordFile);
        return tx::core::NativePath(path);
    }
    static void WriteIni(const std::string& text) { std::ofstream(IniPath()) << text; }

    // Pages the desktop is asked to open are written to a file, one line each.
    void CatchBrowser() {
        m_opener = (m_folder / "browser.sh").string();
        std::ofstream(m_opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '"
                                << (m_folder / "pages").string() << "'\n";
        ::chmod(m_opener.c_str(), 0755);
        m_previousOpener = tx::os::SetOpenerProgram(m_opener.c_str());
    }
    std::string OpenedPage() {
        std::string page;
        for (int i = 0; i < 100 && page.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::getline(std::ifstream(m_folder / "pages"), page);
        }
        return page;
    }

    std::string m_opener;
    const char* m_previousOpener = nullptr;
};

} // namespace tx::test
