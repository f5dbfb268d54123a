// A test over the application object started on the demonstration dossier, with its main
// window; the list windows it was given are taken back at the end. The demonstration holds its
// master data alone (items, parties, bank), so that a test's own documents are the only ones,
// unless the test asks for its months of activity too (WithActivity).
#pragma once

#include "print/framework/PrintServices.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/ListWindows.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/PreparedDossiers.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace tx::test {

class DemoAppTest : public ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        const std::filesystem::path demonstration = PreparedDemonstration(WithActivity());
        ASSERT_FALSE(demonstration.empty());
        m_app = std::make_unique<ShellTestApp>(std::vector<std::string>{});
        BeforeStart();
        // The program's first start makes the demonstration from the model data; a test that
        // gives other model data, or a demonstration of its own, has it made so.
        const std::filesystem::path folder = tx::shell::DemoDossierFolder();
        const char* model = std::getenv("TARLENIX_MODEL_DATA");
        if (StartsOnPreparedDemonstration() && model != nullptr &&
            model == (m_folder / "model").string() &&
            !std::filesystem::exists(m_folder / "model") && !std::filesystem::exists(folder)) {
            ASSERT_TRUE(CopyPreparedDossier(demonstration, folder));
        }
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->IsDossierOpen());
    }
    void TearDown() override {
        CTarlenApp::SetListWindows(nullptr);
        m_app->ExitInstance();
        m_app.reset();
        // The commands a test installed speak to its application, gone now: no later test may
        // reach them, nor find them installed when it expects a bare program.
        CTarlenApp::SetPrintCommands(nullptr);
        CTarlenApp::SetPaymentCommands(nullptr);
        CTarlenApp::SetTransferCommands({});
        CTarlenApp::SetSettingsCommands({});
        CTarlenApp::SetDashboardCommands({});
        CTarlenApp::SetAccountingCommands({});
        CTarlenApp::SetCustomerRelationCommands({});
        CTarlenApp::SetExchangeCommands({});
        CTarlenApp::SetStockWizardCommands(nullptr);
        tx::print::InstallPrintHost({});
        ShellTestFolder::TearDown();
    }
    // The demonstration as the program's first start leaves it (`activity`), or with its master
    // data alone, made once for the program.
    static std::filesystem::path PreparedDemonstration(bool activity) {
        struct MasterDataApp : ShellTestApp {
            MasterDataApp() : ShellTestApp({}) {}
            bool FillDemonstration() override { return tx::shell::FillDemoMasterData(); }
        };
        return PreparedDossier(activity ? "demonstration" : "demonstration-master-data",
                               [activity](const std::filesystem::path& files) {
                                   {
                                       std::unique_ptr<ShellTestApp> app =
                                           activity ? std::make_unique<ShellTestApp>(
                                                          std::vector<std::string>{})
                                                    : std::make_unique<MasterDataApp>();
                                       ASSERT_TRUE(app->InitInstance());
                                       ASSERT_TRUE(app->IsDossierOpen());
                                       app->ExitInstance();
                                   }
                                   std::filesystem::copy(tx::shell::DemoDossierFolder(), files,
                                                         std::filesystem::copy_options::recursive);
                               });
    }
    // Whether the test starts on the demonstration with its months of documents and payments.
    virtual bool WithActivity() const { return false; }
    // Whether the test may start on a copy of the demonstration made once for the program rather
    // than on the one the program's very first start makes.
    virtual bool StartsOnPreparedDemonstration() const { return true; }
    // What the test installs on the application before it starts.
    virtual void BeforeStart() {}
    // Sends the command as a menu, a shortcut or a toolbar would.
    void Run(unsigned id) { m_app->GetMainFrame()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    std::unique_ptr<ShellTestApp> m_app;
};

// Empties a table of the open dossier.
template <class Table> void DeleteAllRecords() {
    Table table;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetFirst())
        ASSERT_TRUE(table.DeleteOne(pos));
}

} // namespace tx::test
