// The partner exchange's folders: read from the machine-wide key "EXCHANGE", completed with
// their defaults, written back, and created; the per-user suspension switch.
#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "env/AppIdentity.h"
#include "exchange/partner/ISVEngine.h"
#include "platform/os/RegKey.h"
#include "platform/os/SpecialFolders.h"
#include "resources/StringIds.h"

#include <filesystem>

namespace {

constexpr const char* kIsvKey = "EXCHANGE";
constexpr const char* kIsvDefaultLog = "Ombrix.Log";
// The machine's shared application data (CSIDL_COMMON_APPDATA).
constexpr int kIsvCommonAppData = 35;

// Creates the folder `path` (one level) when it is missing; true when it exists afterwards.
bool EnsureIsvFolder(const Chaine& path) {
    // An empty path is refused here, so a folder setting left blank never reaches the file system
    // call.
    if (path.IsEmpty())
        return false;
    if (path.DirectoryExists())
        return true;
    // Only the last level is made, so the parent must already exist. This overload reports a
    // failure in the error code instead of throwing, and the result comes from looking at the disk
    // again, which also accepts a folder that appeared in the meantime.
    std::error_code ignored;
    std::filesystem::create_directory(tx::core::NativePath(path), ignored);
    return path.DirectoryExists();
}

Chaine IsvValidFolderName(Chaine name) {
    return name.MakeValidFileName(true);
}

} // namespace

// Works on a copy, so the caller's text keeps its "%F" and can be stored unexpanded. With dossier
// key 12, "In%F" gives "In12".
Chaine CISVEngine::ExpandPath(const Chaine& path) const {
    Chaine expanded = path;
    expanded.Replace(Chaine("%F"), Chaine(std::to_string(m_dossier.key).c_str()));
    return expanded;
}

// Two failures leave different states: without any working folder all the paths are emptied, while
// a refused write leaves them all on the root. Success means that the root, "In" and "Out" folders
// exist; a missing archive or temporary folder does not change the result.
bool CISVEngine::LoadSettings() {
    const ERegKey machine(kRegAppMachine, kIsvKey);
    Chaine directory = ERegValue(machine, "Directory").Get("");
    const Chaine inSub = ERegValue(machine, "InSubDirectory").Get("In");
    const Chaine outSub = ERegValue(machine, "OutSubDirectory").Get("Out");
    const Chaine logName = ERegValue(machine, "LogFilename").Get(kIsvDefaultLog);
    const Chaine archiveOk = ERegValue(machine, "ArchiveFolderOK").Get("");
    const Chaine archiveFailed = ERegValue(machine, "ArchiveFolderFailed").Get("");
    m_inPrefix = ERegValue(machine, "InPrefix").Get("");
    m_outPrefix = ERegValue(machine, "OutPrefix").Get("");
    m_inExtension = ERegValue(machine, "InExtension").Get("xml");
    m_outExtension = ERegValue(machine, "OutExtension").Get("xml");

    Chaine root = ExpandPath(directory);
    EnsureIsvFolder(root);
    if (!root.DirectoryExists()) {
        // The default working folder: common data \ society \ application \ "Ombrix".
        SetISVDisabled(false);
        SetSpecialFolderPath(directory, kIsvCommonAppData);
        // Each pass creates the folder reached so far and then appends the next level, because
        // only one level can be created at a time. The last level is therefore still missing after
        // the loop and is created by the call that follows it.
        for (const Chaine& level :
             {IsvValidFolderName(GetAppSocietyID()), IsvValidFolderName(GetAppName()),
              Chaine(kIsvDefaultLog).GetPathWithoutExtension()}) {
            EnsureIsvFolder(directory);
            directory.AppendPath(level);
        }
        EnsureIsvFolder(directory);
        root = directory;
    }
    if (!root.DirectoryExists()) {
        for (Chaine* path : {&m_rootFolder, &m_inFolder, &m_outFolder, &m_tempFolder, &m_logPath,
                             &m_archiveOkFolder, &m_archiveFailedFolder})
            path->Empty();
        return false;
    }
    // Every path starts on the root, so the early return below leaves none of them empty.
    m_rootFolder = m_inFolder = m_outFolder = m_tempFolder = m_logPath = m_archiveOkFolder =
        m_archiveFailedFolder = root;
    // The write is checked by reading the value back: a different text means the machine-wide key
    // was not changed. The unexpanded folder is stored, so "%F" still follows the dossier.
    ERegValue directoryValue(machine, "Directory");
    directoryValue.Set(directory);
    if (directoryValue.Get("") != directory) {
        TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kIsvAdminRequired), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return false;
    }
    // The store took the folder: the values completed with their defaults are written at once.
    const ERegBatch settings;
    // A folder value is absolute, or relative to the working folder; "%F" names the dossier.
    const auto resolve = [&](const char* name, const Chaine& value, bool create) {
        // The value is stored before the empty test and before expansion, so the key receives the
        // setting itself and never a resolved path.
        ERegValue(machine, name).Set(value);
        if (value.IsEmpty())
            return Chaine();
        const Chaine expanded = ExpandPath(value);
        // With root C:\Exch, "In" gives C:\Exch\In, whereas D:\In is kept as it is.
        Chaine path = expanded.IsAbsolutePath() ? expanded : CombinePath(root, expanded);
        if (create)
            EnsureIsvFolder(path);
        return path;
    };
    m_inFolder = resolve("InSubDirectory", inSub, true);
    m_outFolder = resolve("OutSubDirectory", outSub, true);
    // An empty archive folder: handled requests are deleted.
    m_archiveOkFolder = resolve("ArchiveFolderOK", archiveOk, true);
    m_archiveFailedFolder = resolve("ArchiveFolderFailed", archiveFailed, true);
    // This path names a file, so no folder is created for it.
    m_logPath = resolve("LogFilename", logName, false);
    // ".xml" becomes "xml", and the form without the dot is what gets written back below.
    for (Chaine* extension : {&m_inExtension, &m_outExtension})
        if (extension->GetAt(0) == '.')
            *extension = extension->Mid(1);
    m_tempFolder = CombinePath(root, "TEMP");
    EnsureIsvFolder(m_tempFolder);
    ERegValue(machine, "InPrefix").Set(m_inPrefix);
    ERegValue(machine, "OutPrefix").Set(m_outPrefix);
    ERegValue(machine, "InExtension").Set(m_inExtension);
    ERegValue(machine, "OutExtension").Set(m_outExtension);
    return m_rootFolder.DirectoryExists() && m_inFolder.DirectoryExists() &&
           m_outFolder.DirectoryExists();
}

bool IsISVDisabled() {
    return ERegValue(ERegKey(kRegAppUser, kIsvKey), "Disabled").GetBool(false);
}

// Returns the state read back, not the one asked for, so a caller can see whether the switch was
// really stored.
bool SetISVDisabled(bool disabled) {
    ERegValue(ERegKey(kRegAppUser, kIsvKey), "Disabled").SetBool(disabled);
    return IsISVDisabled();
}
