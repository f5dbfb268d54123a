// A dossier created in a temporary folder, filled as an older version left it, and opened
// through the opening sequence with the program's table classes and upgrade steps.
#pragma once

#include "platform/os/IniDocument.h"
#include "tests/support/OpeningSupport.h"
#include "tests/upgrade/OldDossier.h"
#include "upgrade/UpgradeSteps.h"

#include <sstream>
#include <string>

namespace tx::test {

// The first line where two dumps differ, both ways, around the first byte that differs; empty
// when they are the same.
inline std::string FirstDifference(const std::string& got, const std::string& expected) {
    std::istringstream a(got), b(expected);
    std::string left, right;
    for (;;) {
        const bool more = bool(std::getline(a, left)), moreExpected = bool(std::getline(b, right));
        if (!more && !moreExpected)
            return {};
        if (left == right)
            continue;
        size_t at = 0;
        while (at < left.size() && at < right.size() && left[at] == right[at])
            ++at;
        const size_t from = at < 40 ? 0 : at - 40;
        return left.substr(0, left.find(' ', left.find(' ') + 1)) + " at " + std::to_string(at) +
               ": " + left.substr(from, 80) + " / expected " + right.substr(from, 80);
    }
}

class UpgradeFixture : public DossierFixture {
protected:
    void SetUp() override {
        DossierFixture::SetUp();
        tx::upgrade::RegisterUpgradeSteps(
            steps,
            {[this] { return app != nullptr ? app->GetSociete() : nullptr; }, [] { return true; },
             [this] { return app != nullptr ? app->GetDataDirectory() : Chaine(); }, nullptr,
             nullptr, nullptr, &settings, nullptr, nullptr});
        // The request for the contacts' correction is honoured once.
        settings.WriteBool(tx::dossier::SettingsRoot::Machine, "Settings", "TypeTiers Fourn", true);
        // The check of the electrical eco-tax has not run on the old dossier.
        IniDocument params{Chaine(path.c_str())};
        params.SetInt("Contr\xF4le DEEE", "OK", 0);
        ASSERT_TRUE(params.Save());
    }
    // Opens the dossier with a new application, as a new run of the program would, and closes
    // it again; true when it opened.
    bool OpenOnce() {
        app.reset();
        StartApp();
        const bool open = app->OpenDossier(path.c_str()) == 1;
        app->ReleaseTables();
        return open;
    }
};

} // namespace tx::test
