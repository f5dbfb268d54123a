// Dossiers made once per test program and copied for each test that starts on one. Making a
// dossier and opening it the first time (its tables created, its upgrade run, the demonstration
// filled) costs about a second of a test under the sanitizers; a copy of the files it leaves
// opens as that dossier does the second time, which is what a test starting on a new dossier
// needs. Each copy is a dossier of its own: its files in the test's folder and its own key.
#pragma once

#include "core/NativePath.h"
#include "platform/os/EFolder.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

namespace tx::test {

namespace prepared_detail {

namespace fs = std::filesystem;

// The application's folders as the environment names them, put back as they were when it goes.
class SavedApplicationFolders {
public:
    SavedApplicationFolders() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_values[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~SavedApplicationFolders() {
        for (const auto& [name, value] : m_values) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    SavedApplicationFolders(const SavedApplicationFolders&) = delete;
    SavedApplicationFolders& operator=(const SavedApplicationFolders&) = delete;

private:
    static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                             "TARLENIX_MACHINE_SETTINGS", "TARLENIX_COMMON_DATA",
                                             "TARLENIX_MODEL_DATA"};
    std::map<std::string, std::optional<std::string>> m_values;
};

// This program's prepared dossiers, removed when it ends.
class Store {
public:
    ~Store() {
        std::error_code error;
        fs::remove_all(m_root, error);
    }
    static Store& Get() {
        static Store store;
        return store;
    }
    const fs::path& Root() const { return m_root; }

private:
    Store()
        : m_root(fs::temp_directory_path() / ("tarlenix-prepared-" + std::to_string(::getpid()))) {}
    fs::path m_root;
};

// Gives each dossier file of `files` copied into `directory` a key of its own, as a new dossier
// gets.
inline bool GiveNewKeys(const fs::path& files, const fs::path& directory) {
    std::random_device device;
    for (const fs::directory_entry& entry : fs::directory_iterator(files)) {
        if (entry.path().extension() != ".tdf")
            continue;
        const Chaine copy =
            tx::core::NativeToProgramPath((directory / entry.path().filename()).string());
        EFolder folder;
        if (!folder.Open(copy))
            return false;
        IniDocument file(copy);
        uint64_t key = 0;
        while (key == 0 || key == folder.GetQVXKey())
            key = (uint64_t(device()) << 32) | device();
        file.SetText(EFolder::kSection, "Cle", Chaine(std::to_string(key).c_str()));
        if (!file.Save())
            return false;
    }
    return true;
}

} // namespace prepared_detail

// The folder of the files of the dossier prepared under `name` in this program. The first call
// for `name` prepares it: `prepare` is given an empty folder to leave the dossier's files in,
// with the application's folders (settings, data, model data) pointing at a place of its own so
// that the test's stay untouched. Empty, with a failure reported, when it could not be prepared.
inline std::filesystem::path
PreparedDossier(const std::string& name,
                const std::function<void(const std::filesystem::path&)>& prepare) {
    namespace fs = std::filesystem;
    const fs::path home = prepared_detail::Store::Get().Root() / name;
    const fs::path files = home / "files";
    if (fs::exists(files))
        return files;
    fs::create_directories(files);
    {
        const prepared_detail::SavedApplicationFolders saved;
        PointApplicationAt(home / "application");
        prepare(files);
    }
    if (::testing::Test::HasFatalFailure() || fs::is_empty(files)) {
        ADD_FAILURE() << "the dossier " << name << " could not be prepared";
        fs::remove_all(home);
        return {};
    }
    return files;
}

// Copies the prepared dossier's `files` into `directory`, each of its dossier files given a new
// key. False, with a failure reported, when they could not be copied.
inline bool CopyPreparedDossier(const std::filesystem::path& files,
                                const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(directory, error);
    fs::copy(files, directory, fs::copy_options::recursive, error);
    EXPECT_FALSE(error) << "copy of the prepared dossier " << files << ": " << error.message();
    const bool keyed = !error && prepared_detail::GiveNewKeys(files, directory);
    EXPECT_TRUE(keyed) << "keys of the copy of the prepared dossier " << files;
    return keyed;
}

} // namespace tx::test
