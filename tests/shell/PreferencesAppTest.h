// A test over the program started on the demonstration dossier with the commands of the
// preferences installed as the program installs them (the preferences sheet, the dossier's
// notes, the batch wizards and the lists' classification updates).
#pragma once

#include "shell/app/InstallPreferences.h"
#include "tests/support/DemoAppTest.h"

namespace tx::test {

// `Base`, a test over the program started on the demonstration dossier, with the preferences'
// commands installed beside what it installs, and taken back after the test.
template <class Base> class WithProgramPreferences : public Base {
protected:
    void BeforeStart() override {
        Base::BeforeStart();
        tx::shell::InstallPreferences();
    }
    void TearDown() override {
        CTarlenApp::SetSettingsCommands(nullptr);
        Base::TearDown();
    }
};

class PreferencesAppTest : public WithProgramPreferences<DemoAppTest> {};

} // namespace tx::test
