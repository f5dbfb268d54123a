/*
 * Builds the paths of letter models and of produced letters, and fills the model folders on
 * demand. GetLettersFolder seeds in two stages: the shipped letters go into the shared folder,
 * then that folder is copied whole into the user's if the user has none yet. File system errors go
 * into error codes instead of exceptions, so a failed step shows as a missing file.
 */
#include "crm/letters/LetterFolders.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "crm/letters/ShippedLetters.h"
#include "platform/os/ProgramFolders.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace tx::crm {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLettersSubfolder = "Lettres";

// Writes each shipped letter that `folder` lacks; those there (the site's own, or changed by
// it) stay as they are.
void InstallShippedLetters(const Chaine& folder) {
    for (const ShippedLetter* letter = ShippedLettersBegin(); letter != ShippedLettersEnd();
         ++letter) {
        std::error_code error;
        const fs::path target = tx::core::NativePath(CombinePath(folder, Chaine(letter->path)));
        // Tested file by file on every call: a shipped letter deleted from the folder is written
        // again, an edited one is kept.
        if (fs::exists(target, error))
            continue;
        // An ofstream makes no directories, so those on the letter's path must exist before it
        // opens the file.
        fs::create_directories(target.parent_path(), error);
        std::ofstream(target, std::ios::binary) << letter->text;
    }
}

// The documents' "Lettres" copied from the shared documents the first time the user's is made;
// the shared folder holds the shipped letters.
void SeedLettersFolder(const Chaine& userDocuments) {
    std::error_code error;
    fs::create_directories(tx::core::NativePath(userDocuments), error);
    const Chaine shared = tx::os::GetProgramFolder("DocumentsSysteme");
    const Chaine sharedLetters =
        shared.IsEmpty() ? shared : CombinePath(shared, Chaine(kLettersSubfolder));
    // Must come before SeedFolder, which copies just once: letters installed later would not reach
    // a user folder that already exists.
    if (!sharedLetters.IsEmpty())
        InstallShippedLetters(sharedLetters);
    SeedFolder(CombinePath(userDocuments, Chaine(kLettersSubfolder)), sharedLetters);
}

} // namespace

bool SeedFolder(const Chaine& folder, const Chaine& source) {
    std::error_code error;
    const fs::path target = tx::core::NativePath(folder);
    // create_directories returns true only when it made something, so a failure and a folder that
    // is already there both end here without a copy.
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

BlankModel ProvideBlankModel(const Chaine& lettersFolder) {
    BlankModel blank{lettersFolder + ".rtf", false};
    std::error_code error;
    fs::create_directories(tx::core::NativePath(lettersFolder), error);
    const fs::path path = tx::core::NativePath(blank.path);
    if (fs::exists(path, error)) {
        blank.present = true;
        return blank;
    }
    // A letters folder seeded before the program shipped its letters lacks them.
    const std::string name = path.filename().string();
    // The blank model's bare file name is compared with the whole shipped path, so only a letter
    // at the root of the shipped set can match: for the folder "Lettres/X" that is "X.rtf".
    for (const ShippedLetter* letter = ShippedLettersBegin(); letter != ShippedLettersEnd();
         ++letter)
        if (name == letter->path) {
            std::ofstream out(path, std::ios::binary);
            blank.present = bool(out << letter->text);
        }
    return blank;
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

// Model "Relance" and code "C001" give "Relance-C001.rtf"; without a code, "Relance.rtf". The name
// holds nothing unique to a run, so the same model and code lead to the same file again.
Chaine GetTempLetterPath(const Chaine& model, const Chaine& recordCode) {
    Chaine path = GetTempDirectory();
    if (!model.IsEmpty())
        path += model;
    if (!recordCode.IsEmpty())
        path += Chaine("-") + recordCode;
    return path + ".rtf";
}

} // namespace tx::crm
