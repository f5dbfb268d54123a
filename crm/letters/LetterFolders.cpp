#include "crm/letters/LetterFolders.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "platform/os/ProgramFolders.h"

#include <filesystem>
#include <system_error>

namespace tx::crm {

namespace {

constexpr const char* kLettersSubfolder = "Lettres";

// The documents' "Lettres" copied from the shared documents the first time the user's is made.
void SeedLettersFolder(const Chaine& userDocuments) {
    std::error_code error;
    std::filesystem::create_directories(tx::core::NativePath(userDocuments), error);
    const Chaine shared = tx::os::GetProgramFolder("DocumentsSysteme");
    SeedFolder(CombinePath(userDocuments, Chaine(kLettersSubfolder)),
               shared.IsEmpty() ? shared : CombinePath(shared, Chaine(kLettersSubfolder)));
}

} // namespace

bool SeedFolder(const Chaine& folder, const Chaine& source) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = tx::core::NativePath(folder);
    if (fs::exists(target, error) || !fs::create_directories(target, error))
        return false;
    if (!source.IsEmpty() && fs::is_directory(tx::core::NativePath(source), error))
        fs::copy(tx::core::NativePath(source), target, fs::copy_options::recursive, error);
    return true;
}

Chaine GetLettersFolder(const Chaine& tableName) {
    const Chaine documents = tx::os::GetProgramFolder("UserDocuments");
    if (documents.IsEmpty())
        return documents;
    SeedLettersFolder(documents);
    return CombinePath(CombinePath(documents, Chaine(kLettersSubfolder)), tableName);
}

Chaine GetModelPath(const Chaine& lettersFolder, const Chaine& model, const Chaine& classeur,
                    bool folderOnly) {
    Chaine path = lettersFolder;
    if (!classeur.IsEmpty())
        path.AppendPath(classeur);
    if (!folderOnly)
        path.AppendPath(model + ".rtf");
    return path;
}

Chaine GetTempLetterPath(const Chaine& model, const Chaine& recordCode) {
    Chaine path = GetTempDirectory();
    if (!model.IsEmpty())
        path += model;
    if (!recordCode.IsEmpty())
        path += Chaine("-") + recordCode;
    return path + ".rtf";
}

} // namespace tx::crm
