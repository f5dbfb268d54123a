// The desktop's opener replaced, for a test, by a script that writes down the address it
// receives: what the links menus of the cards open.
#pragma once

#include "platform/os/ShellOpen.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tx::test {

class LinkOpener {
public:
    LinkOpener() {
        std::ofstream(m_script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << m_opened.string()
                                << "'\n";
        std::filesystem::permissions(m_script, std::filesystem::perms::owner_all);
        m_previous = tx::os::SetOpenerProgram(m_script.c_str());
    }
    ~LinkOpener() { tx::os::SetOpenerProgram(m_previous); }
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // The address opened when the first link of the menu that `click` shows is chosen.
    std::string FirstLink(const std::function<void()>& click) {
        tx::ui::ModalScript script;
        script.ExpectMenu(1);
        const std::string address = Opened(click);
        EXPECT_EQ(script.Verify(), "");
        return address;
    }
    // The address `action` opened.
    std::string Opened(const std::function<void()>& action) {
        std::filesystem::remove(m_opened);
        action();
        std::string address;
        for (int i = 0; i < 100 && address.empty(); ++i) {
            Pump(50);
            std::getline(std::ifstream(m_opened), address);
        }
        return address;
    }

private:
    std::filesystem::path m_script =
        std::filesystem::path(::testing::TempDir()) / "links-opener.sh";
    std::filesystem::path m_opened = std::filesystem::path(::testing::TempDir()) / "links-opened";
    const char* m_previous = nullptr;
};

} // namespace tx::test
