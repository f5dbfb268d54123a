// Test doubles of the opening's outside services: settings kept in memory, a shell that records
// what it is asked, message boxes that record and answer, and a fixture with a new dossier in a
// temporary folder.
#pragma once

#include "dossier/DossierTemplate.h"
#include "tables/TableClasses.h"
#include "tables/company/DossierTables.h"

#include "core/AppServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tx::test {

class MemorySettings final : public tx::dossier::DossierSettings {
public:
    bool ReadBool(tx::dossier::SettingsRoot root, const char* key, const char* value,
                  bool fallback) override {
        auto it = values.find(Name(root, key, value));
        // A missing entry gives the fallback, but a stored text other than "1" reads as false even
        // when the fallback is true.
        return it == values.end() ? fallback : it->second == "1";
    }
    bool ReadNumber(tx::dossier::SettingsRoot root, const char* key, const char* value,
                    int32_t& number) override {
        auto it = values.find(Name(root, key, value));
        if (it == values.end())
            return false;
        // The entry must begin with a number, since std::stoi throws otherwise; when there is no
        // entry, `number` keeps the caller's value.
        number = std::stoi(it->second);
        return true;
    }
    void WriteBool(tx::dossier::SettingsRoot root, const char* key, const char* value,
                   bool on) override {
        values[Name(root, key, value)] = on ? "1" : "0";
    }
    void WriteText(tx::dossier::SettingsRoot root, const char* key, const char* value,
                   const Chaine& text) override {
        values[Name(root, key, value)] = text.c_str();
    }
    // Flattens the three parts into one map key: Machine, "Options" and "Sync" give
    // "M/Options/Sync", and a root other than Machine gives "U/Options/Sync".
    static std::string Name(tx::dossier::SettingsRoot root, const char* key, const char* value) {
        return std::string(root == tx::dossier::SettingsRoot::Machine ? "M/" : "U/") + key + "/" +
               value;
    }
    std::map<std::string, std::string> values;
};

class RecordingShell final : public tx::dossier::ShellServices {
public:
    int GetRunMode() override { return runMode; }
    bool CommandLineHas(const char* word) override {
        return std::find(words.begin(), words.end(), word) != words.end();
    }
    bool IsHosted() override { return hosted; }
    // Tries the typed passwords in order and stops at the first one accepted. An empty list
    // answers false, and the request is recorded once however many are tried.
    bool AskPassword(const Chaine&, const std::function<bool(const Chaine&)>& matches) override {
        calls.push_back("AskPassword");
        for (const std::string& typed : typedPasswords)
            if (matches(Chaine(typed.c_str())))
                return true;
        return false;
    }
    void PostCommand(int command) override {
        calls.push_back("PostCommand " + std::to_string(command));
    }
    void SetMenu(int menu) override {
        m_menu = menu;
        calls.push_back("SetMenu " + std::to_string(menu));
    }

    int runMode = 0;
    bool hosted = false;
    std::vector<std::string> words;
    std::vector<std::string> typedPasswords;
    std::vector<std::string> calls;

protected:
    bool Called(const char* what) override {
        calls.emplace_back(what);
        return true;
    }
};

// Records every box and answers `answer`.
class AnsweringMessageBoxes final : public IMessageBoxHandler {
public:
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned, const Chaine& content, TaskIcon icon,
                       int) override {
        // The separator appears only with a content: "Question" and "Detail" are kept as "Question
        // | Detail", "Question" alone as it is. `icons` grows in step, so one index serves both.
        shown.push_back(std::string(text.c_str()) + (content.IsEmpty() ? "" : " | ") +
                        content.c_str());
        icons.push_back(icon);
        return answer;
    }
    int answer = kResultYes;
    std::vector<std::string> shown;
    std::vector<TaskIcon> icons;
};

class DossierFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/txopen-XXXXXX";
        // mkdtemp writes the folder's final name over the X's, hence the modifiable string.
        root = mkdtemp(pattern.data());
        // Fresh doubles: tables of cases run SetUp again.
        boxes.shown.clear();
        boxes.icons.clear();
        boxes.answer = kResultYes;
        shell = RecordingShell();
        settings.values.clear();
        steps = tx::dossier::UpgradeSteps();
        // The program's own table classes and the tables' steps, as the application registers
        // them.
        tx::tables::RegisterTableClasses();
        tx::tables::RegisterDossierTables(steps);
        // Installed before the dossier is created, so that boxes shown by the creation are
        // recorded too. Run TearDown before another SetUp, or `previousBoxes` would hold this
        // fixture's own handler.
        previousBoxes = SetMessageBoxHandler(&boxes);
        ASSERT_EQ(created.CreerDossier(Chaine(root.c_str()), ".tdf", 1, 0, "Essai"), 1);
        path = created.GetIniPath().c_str();
    }
    void TearDown() override {
        // The template was built over the application, so it goes first; the folder is removed
        // once both are gone.
        tmpl.reset();
        app.reset();
        SetMessageBoxHandler(previousBoxes);
        std::filesystem::remove_all(root);
    }
    // A new application over the doubles (the second one of a run starts afresh).
    void StartApp() {
        tmpl.reset();
        app = std::make_unique<DossierApp>(shell, settings, steps);
        tmpl = std::make_unique<CTarlenMultiDocTemplate>(*app, shell, settings);
    }
    // Later calls reuse the running application; call StartApp first to open the file in a new
    // one.
    CTarlenDoc* Open(const std::string& file) {
        if (app == nullptr)
            StartApp();
        return tmpl->OpenDocumentFile(Chaine(file.c_str()));
    }
    std::string DataFolder() const { return root + "/KRWZ.0"; }

    std::string root;
    std::string path;
    CFolder created;
    MemorySettings settings;
    RecordingShell shell;
    tx::dossier::UpgradeSteps steps;
    AnsweringMessageBoxes boxes;
    IMessageBoxHandler* previousBoxes = nullptr;
    // Declared after the doubles, and the template after the application, so that members are
    // destroyed in the reverse order: template, application, doubles.
    std::unique_ptr<DossierApp> app;
    std::unique_ptr<CTarlenMultiDocTemplate> tmpl;
};

} // namespace tx::test
