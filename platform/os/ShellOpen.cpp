#include "platform/os/ShellOpen.h"

#include "core/AppServices.h"
#include "core/CaseTables.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/os/LinkText.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace {

constexpr unsigned kFileNotFoundText = 2714;
constexpr unsigned kPathNotFoundText = 2715;
constexpr unsigned kCannotOpenText = 2716;

std::atomic<const char*> g_opener{"xdg-open"};

// The characters a link keeps as they are: its delimiters and the unreserved ones.
constexpr const char* kLinkCharacters = ":/?#[]@!$&'()*+,;=-._~";

// A scheme ("http:", "mailto:" ...) or "www": handed to the opener as it is.
bool IsLink(const char* text) {
    if (CharsEqual(text[0], 'w', true) && CharsEqual(text[1], 'w', true) &&
        CharsEqual(text[2], 'w', true))
        return true;
    if (!((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')))
        return false;
    const char* p = text;
    while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') ||
           *p == '+' || *p == '-' || *p == '.')
        ++p;
    return *p == ':' && p - text >= 2; // one letter before ':' would be a drive, not a scheme
}

// `argument` null starts the program without argument. 0 when started, else the system's
// error.
int Spawn(const char* program, const char* argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program started inherits no open file of ours (dossier databases, logs).
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return error;
    // It may run as long as the document stays open: reap it without waiting here.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return 0;
}

} // namespace

namespace tx::os {

const char* SetOpenerProgram(const char* program) {
    return g_opener.exchange(program);
}

OpenResult StartOpener(const char* fileOrLink) {
    if (!fileOrLink || !*fileOrLink)
        return OpenResult::FileNotFound;
    std::string argument = fileOrLink;
    if (!IsLink(fileOrLink)) {
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::absolute(fileOrLink, ec);
        if (ec)
            return OpenResult::Failed;
        if (!std::filesystem::exists(path, ec)) {
            const std::filesystem::path parent = path.parent_path();
            return parent.empty() || std::filesystem::is_directory(parent, ec)
                       ? OpenResult::FileNotFound
                       : OpenResult::PathNotFound;
        }
        // An absolute path never starts with '-', so the opener cannot read it as an option.
        argument = path.string();
    }
    return Spawn(g_opener.load(), argument.c_str()) == 0 ? OpenResult::Started : OpenResult::Failed;
}

bool StartProgram(const char* path, const char* argument, std::string* reason) {
    // Only a path names the program: a bare name is never looked up along PATH.
    const int error =
        path != nullptr && std::strchr(path, '/') != nullptr ? Spawn(path, argument) : ENOENT;
    if (error != 0 && reason != nullptr)
        *reason = std::system_category().message(error);
    return error == 0;
}

} // namespace tx::os

bool ShellOpenFile(const char* fileOrLink, CWnd* parent) {
    const tx::os::OpenResult result = tx::os::StartOpener(fileOrLink);
    if (result == tx::os::OpenResult::Started)
        return true;
    const unsigned id = result == tx::os::OpenResult::FileNotFound   ? kFileNotFoundText
                        : result == tx::os::OpenResult::PathNotFound ? kPathNotFoundText
                                                                     : kCannotOpenText;
    TaskMessageBox(parent, tx::core::ResourceText(id), kTaskOk, nullptr, TaskIcon::Information, 0);
    return false;
}

bool ShellOpenProgramFile(const Chaine& fileOrLink, CWnd* parent) {
    const std::string native =
        IsLink(fileOrLink.c_str())
            ? tx::os::PercentEncode(tx::core::Cp1252ToUtf8(fileOrLink.c_str()), kLinkCharacters,
                                    true)
            : tx::core::NativePath(fileOrLink);
    return ShellOpenFile(native.c_str(), parent);
}
