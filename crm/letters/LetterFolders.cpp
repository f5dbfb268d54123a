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
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path documents = tx::core::NativePath(userDocuments);
    fs::create_directories(documents, error);
    const fs::path letters = documents / kLettersSubfolder;
    if (fs::exists(letters, error) || !fs::create_directory(letters, error))
        return;
    const Chaine shared = tx::os::GetProgramFolder("DocumentsSysteme");
    if (shared.IsEmpty())
        return;
    const fs::path source = fs::path(tx::core::NativePath(shared)) / kLettersSubfolder;
    if (fs::is_directory(source, error))
        fs::copy(source, letters, fs::copy_options::recursive, error);
}

} // namespace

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
