// The archive of letters and attachments.
#include "tables/parties/ArchiveFichiers.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

Chaine NomArchiveSur(const Chaine& name) {
    // A received name may carry either separator and any number of "..": only its last
    // component is kept.
    std::string text(name.c_str());
    const size_t cut = text.find_last_of("/\\:");
    if (cut != std::string::npos)
        text.erase(0, cut + 1);
    while (!text.empty() && (text.front() == '.' || text.front() == ' '))
        text.erase(0, 1);
    Chaine safe(text.c_str());
    safe.MakeValidFileName(true);
    return safe;
}

Chaine ArchiveFichier(const Chaine& folder, const Chaine& source, const Chaine& name) {
    Chaine file = NomArchiveSur(name);
    if (file.IsEmpty())
        file = NomArchiveSur(source.GetFileNamePart());
    if (file.IsEmpty())
        return Chaine();
    std::error_code error;
    const fs::path nativeFolder(tx::core::NativePath(folder));
    fs::create_directories(nativeFolder, error);
    const Chaine title = file.GetFileTitlePart();
    const Chaine extension = file.GetExtension();
    Chaine target = CombinePath(folder, file);
    for (int n = 2; target.PathExists(); ++n) {
        Chaine numbered;
        numbered.Format("%s %d", title.c_str(), n);
        if (!extension.IsEmpty())
            numbered += "." + extension;
        target = CombinePath(folder, numbered);
    }
    const fs::path nativeTarget(tx::core::NativePath(target));
    // The name was reduced to one component: its copy lies directly in the folder.
    if (fs::weakly_canonical(nativeTarget.parent_path(), error) !=
        fs::weakly_canonical(nativeFolder, error))
        return Chaine();
    if (!fs::copy_file(tx::core::NativePath(source), nativeTarget, fs::copy_options::none, error))
        return Chaine();
    return target;
}
