// Creating and opening dossiers from the command line, with the terminal as the only window:
// the password is read without echo, messages go to the standard error stream.
#include "shell/DossierCommands.h"

#include "core/Chaine.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "dossier/DossierRegistrySettings.h"
#include "dossier/DossierTemplate.h"
#include "tables/reference/ModelData.h"
#include "upgrade/UpgradeSteps.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// The length goes with the pointer, so the conversion does not have to look for a terminating
// zero.
std::string Utf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(std::string_view(text.c_str(), size_t(text.GetLength())));
}

// Windows-1252 holds far fewer characters than UTF-8, so a name or password typed with others does
// not come back unchanged from Utf8().
Chaine FromUtf8(const char* text) {
    const std::string bytes = tx::core::Utf8ToCp1252Lossy(text);
    return Chaine(bytes.c_str());
}

// The terminal's side of the opening: a password typed without echo, three tries.
class TerminalShell final : public tx::dossier::ShellServices {
public:
    int GetRunMode() override { return 0; }
    bool AskPassword(const Chaine& prompt,
                     const std::function<bool(const Chaine&)>& matches) override {
        // The prompt is printed anew for each try; the third wrong password ends the loop and
        // refuses the opening.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::fprintf(stderr, "%s ", Utf8(prompt).c_str());
            termios saved{};
            // tcgetattr fails when the input is a pipe or a file. The password is then read as a
            // plain line and no terminal setting is touched.
            const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
            if (terminal) {
                termios quiet = saved;
                // Only the echo goes off; the terminal still edits the line, so a typing mistake
                // can be erased. The Enter key is not echoed either, which is why a newline is
                // printed after the reading.
                quiet.c_lflag &= ~tcflag_t(ECHO);
                tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
            }
            std::string typed;
            // False at the end of the input with nothing read, where further tries could not
            // succeed. A last line without its newline still counts as typed.
            const bool read = bool(std::getline(std::cin, typed));
            if (terminal)
                tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            std::fprintf(stderr, "\n");
            if (!read)
                return false;
            if (matches(FromUtf8(typed.c_str())))
                return true;
        }
        return false;
    }
};

// The folder a new dossier goes in, made when it is missing (`made` then says so). False, with
// the reason told, when it cannot be used.
bool PrepareFolder(const char* given, const Chaine& folder, bool& made) {
    namespace fs = std::filesystem;
    const fs::path native = tx::core::NativePath(folder);
    // The overloads taking an error code report failures through it, where the others would throw.
    std::error_code error;
    if (native.empty()) {
        std::fprintf(stderr, "%s is not a folder of this machine.\n", given);
        return false;
    }
    if (fs::is_directory(native, error))
        return true;
    if (fs::exists(native, error)) {
        std::fprintf(stderr, "%s exists and is not a folder.\n", given);
        return false;
    }
    // create_directories also returns false when the folder was already there, so that case has to
    // be settled by the tests above. It makes the missing parents too.
    if (!fs::create_directories(native, error)) {
        std::fprintf(stderr, "The folder %s could not be created: %s.\n", given,
                     error.message().c_str());
        return false;
    }
    // Set only here: a folder that existed before must not be removed by the caller when the
    // creation fails.
    made = true;
    return true;
}

// Why a dossier could not be made in a folder that is there.
void PrintCreateRefusal(const char* given, const Chaine& folder, const Chaine& name) {
    // The path is rebuilt only to look for the cause: folder /data and name Test give /data/Test
    // and the extension. The causes are tried in order, the name first, because a path built from
    // a bad name would say nothing about the folder.
    const Chaine file = folder + "/" + name + CTarlenDoc::kExtension;
    // A name is one file's name: a separator in it would put the dossier elsewhere.
    if (!name.IsValidFileName() || name.GetFileNamePart() != name)
        std::fprintf(stderr, "\"%s\" cannot name a dossier file.\n", Utf8(name).c_str());
    else if (file.PathExists())
        std::fprintf(stderr, "There is already a dossier %s.\n", Utf8(file).c_str());
    else if (::access(tx::core::NativePath(folder).c_str(), W_OK) != 0)
        std::fprintf(stderr, "The dossier could not be created in %s: %s.\n", given,
                     std::strerror(errno));
    else
        std::fprintf(stderr, "The dossier could not be created in %s.\n", given);
}

// Reads the state of the open dossier, so it has to run before CloseDossier.
void PrintOpened(const DossierApp& app, const CTarlenDoc& document) {
    std::printf("Dossier:     %s\n", Utf8(document.GetPathName()).c_str());
    std::printf("Company:     %s\n", Utf8(app.GetCompanyName()).c_str());
    std::printf("Data folder: %s\n", Utf8(app.GetDataDirectory()).c_str());
    std::printf("Dictionary:  %u\n", app.GetDicoVersion());
    std::printf("Tables open: %zu\n", app.GetOpenFileCount());
}

} // namespace

namespace tx::shell {

int RunDossierVerb(int argc, char** argv) {
    if (argc < 2)
        return -1;
    const std::string verb = argv[1];
    // argc counts the program and the verb: "create /data Test" makes 4. With "create /data" alone
    // the verb is known but incomplete, so the usage is printed and 2 returned instead of -1.
    const bool create = verb == "create" && argc == 4;
    const bool open = verb == "open" && argc == 3;
    if (!create && !open) {
        if (verb != "create" && verb != "open")
            return -1;
        std::fprintf(stderr, "usage: %s create <folder> <name> | open <dossier file>\n", argv[0]);
        return 2;
    }
    TerminalShell shell;
    tx::dossier::DossierRegistrySettings settings;
    tx::dossier::UpgradeSteps steps;
    DossierApp app(shell, settings, steps);
    // The callbacks ask `app` when a step runs, not now, when no dossier is open yet. They hold it
    // by reference and so must not be called once it is gone.
    tx::upgrade::RegisterOpening(steps, {[&app] { return app.GetSociete(); }, [] { return false; },
                                         [&app] { return app.GetDataDirectory(); }, nullptr,
                                         nullptr, nullptr, &settings, nullptr, nullptr});
    tx::dossier::RequireEveryStep(steps);
    CTarlenMultiDocTemplate dossiers(app, shell, settings);
    CTarlenDoc* document = nullptr;
    if (create) {
        const Chaine where = FromUtf8(argv[2]), name = FromUtf8(argv[3]);
        bool made = false;
        if (!PrepareFolder(argv[2], where, made))
            return 1;
        CFolder folder;
        if (!folder.CreerDossier(where, CTarlenDoc::kExtension, 1, 0, name)) {
            PrintCreateRefusal(argv[2], where, name);
            std::error_code error;
            // remove deletes a folder only when it is empty, so whatever has been put there
            // meanwhile survives.
            if (made)
                std::filesystem::remove(tx::core::NativePath(where), error);
            return 1;
        }
        document = dossiers.OpenFolder(folder, 0, true);
        // Reached only with the new dossier open; a failure closes it before leaving.
        if (document != nullptr && !tx::tables::FillNewDossier()) {
            std::fprintf(stderr, "The reference tables could not be written into %s.\n", argv[2]);
            dossiers.CloseDossier();
            return 1;
        }
    } else {
        document = dossiers.OpenDocumentFile(FromUtf8(argv[2]));
    }
    if (document == nullptr) {
        std::fprintf(stderr, "The dossier was not opened.\n");
        return 1;
    }
    PrintOpened(app, *document);
    dossiers.CloseDossier();
    return 0;
}

} // namespace tx::shell
