// Checking, creating and deleting dossiers.
#include "dossier/CFolder.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Societe.h"
#include "dossier/DossierDatabases.h"
#include "dossier/DossierRecord.h"
#include "dossier/RestoreJournal.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <strings.h>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
namespace ids = tx::res::ids;

int CFolder::OpenAndCheck(const Chaine& path, int versionLimit) {
    if (path.IsEmpty() || path.FindChar('*') >= 0) {
        SetFault(Fault::Missing);
        return 0;
    }
    // A restore ended in the middle of its swap is finished or undone first: one whole dossier
    // is there to check.
    tx::dossier::RestoreJournal::Recover(fs::path(tx::core::NativePath(path)).parent_path());
    if (!Open(path))
        return 0;
    const int major = GetMajorVersion();
    if (GetQVXKey() == 0)
        SetFault(Fault::NoKey);
    else if (major <= 0 || major > versionLimit)
        SetFault(Fault::BadVersion);
    else if (!HasPlainDataPrefix())
        SetFault(Fault::DataOutside);
    else if (m_link = FindDataLink(); !m_link.IsEmpty())
        SetFault(Fault::DataLinked);
    return GetFault() == Fault::None ? 1 : 0;
}

Chaine CFolder::FindDataLink() const {
    const auto isLink = [](const fs::path& path) {
        std::error_code error;
        return fs::is_symlink(fs::symlink_status(path, error));
    };
    for (int year = 0; year <= std::max(GetLastExercice(), GetCurrentExercice()); ++year) {
        const Chaine data = GetDataPath(year);
        if (isLink(tx::core::NativePath(data)))
            return data;
        for (const char* name : tx::dossier::kDossierDatabases) {
            const Chaine database = data + "/" + (*name != 0 ? name : ESchema::kDatabaseName);
            if (isLink(tx::core::NativePath(database)))
                return database;
        }
    }
    return Chaine();
}

Chaine CFolder::GetRefusalText(const Chaine& path) const {
    uint32_t message = 0;
    switch (GetFault()) {
    case Fault::None:
        return Chaine();
    case Fault::Missing:
        message = ids::kDossierFileMissing;
        break;
    case Fault::Unreadable:
        message = ids::kDossierFileUnreadable;
        break;
    case Fault::Empty:
        message = ids::kDossierFileEmpty;
        break;
    case Fault::Cut:
        message = ids::kDossierFileCut;
        break;
    case Fault::NotDossier:
        message = ids::kDossierFileNotDossier;
        break;
    case Fault::NoKey:
        message = ids::kDossierFileNoKey;
        break;
    case Fault::DataLinked: {
        Chaine text;
        return text.FormatRes(ids::kDossierDataLinked, m_link.c_str(), path.c_str());
    }
    case Fault::LineTooLong:
    case Fault::NulByte: {
        Chaine text;
        return text.FormatRes(GetFault() == Fault::LineTooLong ? ids::kDossierFileLineTooLong
                                                               : ids::kDossierFileNulByte,
                              path.c_str(), int(GetFaultyLine()));
    }
    case Fault::BadVersion:
    case Fault::DataOutside: {
        // These two name the value first, then the file.
        const Chaine value =
            GetFault() == Fault::BadVersion ? File().GetText(kSection, "Version") : GetDataPrefix();
        Chaine text;
        return text.FormatRes(GetFault() == Fault::BadVersion ? ids::kDossierFileBadVersion
                                                              : ids::kDossierDataOutside,
                              value.c_str(), path.c_str());
    }
    }
    Chaine text;
    return text.FormatRes(message, path.c_str());
}

int CFolder::GetDataDirectory(Chaine& path, int year) const {
    path = GetDataPath(year);
    return !path.IsEmpty() && path.IsExistingDirectory() ? 1 : 0;
}

namespace {

uint64_t NewFolderKey() {
    std::random_device device;
    uint64_t key = 0;
    while (key == 0)
        key = (uint64_t(device()) << 32) | device();
    return key;
}

// A data prefix whose year-0 folder is free in `directory`.
Chaine FreeDataPrefix(const Chaine& directory) {
    for (int n = 0;; ++n) {
        Chaine prefix = CFolder::kProductCode;
        if (n > 0)
            prefix += std::to_string(n).c_str();
        if (!CombinePath(directory, prefix + ".0").PathExists())
            return prefix;
    }
}

// The empty database of a new dossier with its dictionary: the dossier record's table is
// created in it; the record itself comes with its class's defaults at the first opening.
bool CreateDatabase(const Chaine& dataFolder) {
    const Chaine dicPath = dataFolder + "/tarlen.dic";
    if (!DDicoHandler::Create(dicPath, tx::dico::CompiledDictionary()))
        return false;
    std::unique_ptr<DDicoHandler> dico = DDicoHandler::Load(dicPath, 1);
    if (dico == nullptr)
        return false;
    TarlenSchema schema(dico.get());
    schema.InsertPath(0, dataFolder);
    return EDataTable(int(tx::rec::Societe::kTable), &schema).IsOpen();
}

} // namespace

int CFolder::CreerDossier(const Chaine& directory, const Chaine& extension, int, int,
                          const Chaine& name) {
    if (directory.IsEmpty() || !directory.IsExistingDirectory())
        return 0;
    Chaine path;
    if (!name.IsEmpty())
        path = directory + "/" + name + extension;
    else if (IsOpen())
        path =
            directory + "/" + GetAssociateIniPath(kProductCode, extension, false).GetFileNamePart();
    else
        path = directory + "/Dossier" + extension;
    if (!name.IsEmpty() && !name.IsValidFileName())
        return 0;
    if (path.FileExists())
        return 0;

    Chaine software;
    software.LoadString(ids::kProductName);
    const Chaine prefix = FreeDataPrefix(directory);
    IniDocument file = NewFile(path);
    file.SetText(kSection, "Logiciel", software);
    file.SetText(kSection, "Cle", Chaine(std::to_string(NewFolderKey()).c_str()));
    file.SetInt(kSection, "Version", kMajorVersion);
    file.SetText(kSection, "Donnees", prefix);
    file.SetInt(kSection, "Exercice", 0);
    file.SetInt(kSection, "DernierExercice", 0);
    file.SetText(kSection, "RaisonSociale", name);
    file.SetText(kSection, "MotDePasse", Chaine());

    const Chaine dataFolder = directory + "/" + prefix + ".0";
    const fs::path nativeData = tx::core::NativePath(dataFolder);
    std::error_code error;
    bool ok = fs::create_directory(nativeData, error) && CreateDatabase(dataFolder) && file.Save();
    if (!ok) {
        fs::remove_all(nativeData, error);
        fs::remove(tx::core::NativePath(path), error);
        return 0;
    }
    Open(path);
    Nouveau = 1;
    return 1;
}

namespace {

// The files a financial year's data folder is made of, by the end of their names (compared
// without case): the tables, dictionaries and their companions, the databases with their
// journals, and the log of the openings.
// clang-format off
constexpr const char* kYearFileEndings[] = {
    ".btr", ".dic", ".qvxtrad", ".ddf", ".trn", ".lck", ".old", ".new", ".bdg", ".ist", ".ilk",
    ".qvxfilters", ".scc", ".zip", ".db", "-wal", "-shm", "-journal", "LogOpenErrors.txt",
};
// clang-format on

bool IsYearFile(const std::string& name) {
    for (const char* ending : kYearFileEndings) {
        const size_t length = std::strlen(ending);
        if (name.size() >= length &&
            strncasecmp(name.c_str() + name.size() - length, ending, length) == 0)
            return true;
    }
    return false;
}

// Deletes the year's own files of `folder`; false at the first that stays.
bool DeleteYearFiles(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (!entry.is_directory(error) && IsYearFile(entry.path().filename().string()))
            files.push_back(entry.path());
    if (error)
        return false;
    for (const fs::path& file : files)
        if (!fs::remove(file, error) || error)
            return false;
    return true;
}

} // namespace

bool CFolder::SupprimerExercice(int year) {
    const Chaine folder = GetDataPath(year);
    const fs::path native = tx::core::NativePath(folder);
    std::error_code error;
    if (folder.IsEmpty() || !fs::is_directory(native, error))
        return false;
    if (!DeleteYearFiles(native))
        return false;
    if (!fs::is_empty(native, error)) {
        // What the user may have put there goes only when the user says so.
        Chaine question;
        question.FormatRes(ids::kExerciceFichiersInconnus, folder.c_str());
        if (TaskMessageBox(nullptr, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                           0) != kResultYes)
            return false;
    }
    return fs::remove_all(native, error) > 0 && !error;
}

bool CFolder::SupprimerDossier() {
    if (!IsOpen())
        return false;
    std::error_code error;
    // A year that keeps files stops everything before the dossier file goes.
    for (int year = 0; year <= GetLastExercice(); ++year)
        if (GetDataPath(year).IsExistingDirectory() && !SupprimerExercice(year))
            return false;
    const fs::path file = tx::core::NativePath(GetIniPath());
    if (!fs::remove(file, error) || error)
        return false;
    // The dossier's folder goes with it once nothing else is left there.
    if (fs::is_empty(file.parent_path(), error) && !error)
        fs::remove(file.parent_path(), error);
    return true;
}
