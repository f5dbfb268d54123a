// A test over the program started on the demonstration dossier with the commands of the
// preferences installed as the program installs them (the preferences sheet, the dossier's
// notes, the batch wizards and the lists' classification updates).
#pragma once

#include "shell/app/ProgramPreferences.h"
#include "tests/shell/DemoAppTest.h"

namespace tx::test {

class PreferencesAppTest : public DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallProgramPreferences(); }
    void TearDown() override {
        CTarlenApp::SetSettingsCommands(nullptr);
        DemoAppTest::TearDown();
    }
};

} // namespace tx::test
