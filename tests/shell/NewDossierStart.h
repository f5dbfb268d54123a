// A test over a new dossier made in the test's folder, which the application starts on as
// tarlenix starts on the file it is given.
#pragma once

#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tx::test {

class NewDossierStart : public ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        CFolder folder;
        const std::string directory = (m_folder / "dossiers").string();
        ASSERT_TRUE(folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, "Essai"));
        m_path = folder.GetIniPath().c_str();
        m_data = directory + "/KRWZ.0";
    }
    // The application started on the dossier.
    std::unique_ptr<ShellTestApp> Start() {
        auto app = std::make_unique<ShellTestApp>(std::vector<std::string>{m_path});
        EXPECT_TRUE(app->InitInstance());
        EXPECT_TRUE(app->IsDossierOpen());
        return app;
    }

    // The dossier's file and its data directory.
    std::string m_path;
    std::string m_data;
};

} // namespace tx::test
