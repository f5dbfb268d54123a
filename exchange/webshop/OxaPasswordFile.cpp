// The web-shop account's password, kept in the user's private password file.
#include "exchange/webshop/OxaPasswordFile.h"

#include "core/NativePath.h"
#include "platform/os/IniDocument.h"
#include "platform/os/ProgramFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tx::webshop {

namespace {

constexpr const char* kOxaPasswordKey = "Password";

Chaine OxaPasswordPath() {
    Chaine path = tx::os::GetProgramRoot(tx::os::kAppFolder);
    if (!path.IsEmpty())
        path.AppendPath(kOxaPasswordFile);
    return path;
}

// Whether only its owner, the current user, may read or change the file.
bool IsOxaPasswordFilePrivate(const std::string& native) {
    struct stat status {};
    return ::stat(native.c_str(), &status) == 0 && (status.st_mode & 077) == 0 &&
           status.st_uid == ::getuid();
}

} // namespace

Chaine ReadOxaPassword(const Chaine& dossierFolder) {
    const Chaine path = OxaPasswordPath();
    if (path.IsEmpty() || !IsOxaPasswordFilePrivate(tx::core::NativePath(path)))
        return Chaine();
    return IniDocument(path).GetText(dossierFolder.c_str(), kOxaPasswordKey);
}

bool WriteOxaPassword(const Chaine& dossierFolder, const Chaine& password) {
    const Chaine path = OxaPasswordPath();
    if (path.IsEmpty())
        return false;
    // Made private before anything is written to it; a replaced file keeps its permissions.
    const std::string native = tx::core::NativePath(path);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(native).parent_path(), ignored);
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool isPrivate = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!isPrivate || !IsOxaPasswordFilePrivate(native))
        return false;
    IniDocument file(path);
    if (password.IsEmpty())
        file.RemoveKey(dossierFolder.c_str(), kOxaPasswordKey);
    else
        file.SetText(dossierFolder.c_str(), kOxaPasswordKey, password);
    return file.Save();
}

} // namespace tx::webshop
