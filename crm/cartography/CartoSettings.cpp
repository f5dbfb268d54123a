/*
 * Every request reads "Carto.ini" afresh and follows the key it names into the machine part of the
 * registry, so nothing is cached between calls. The folder a dossier last exported to lives apart,
 * in the user's part of the registry. A missing setting comes back as an empty text, or as version
 * 1, and callers branch on that value instead of handling an error.
 */
#include "crm/cartography/CartoSettings.h"

#include "core/ChainePath.h"
#include "platform/os/IniDocument.h"
#include "platform/os/RegKey.h"

namespace tx::carto {

namespace {

// The dossier's own key: named after the last component of its folder.
ERegKey CartoDossierKey(const Chaine& dossierFolder) {
    // The copy loses its trailing separators, so that "C:\Data\Abc\" and "C:\Data\Abc" both lead
    // to the key "Cartographie\Abc".
    Chaine folder = dossierFolder;
    folder.RemoveTrailingSeparators();
    return ERegKey(kRegAppUser, CombinePath(Chaine("Cartographie"), folder.GetFileNamePart()));
}

} // namespace

Chaine CartoIniText(const char* key) {
    return IniDocument(CombinePath(GetModuleDirectory(), Chaine("Carto.ini")))
        .GetText("Carto", key);
}

int CartoRegisteredVersion() {
    const Chaine key = CartoIniText("RegistryKey");
    if (key.IsEmpty())
        return 1;
    return ERegValue(ERegKey(kRegLocalMachine, key), "Version").Get(1);
}

Chaine CartoExePath() {
    const Chaine key = CartoIniText("RegistryKey");
    const Chaine file = CartoIniText("ExeFile");
    if (key.IsEmpty() || file.IsEmpty())
        return Chaine();
    // An absent "CheminExe" reads as empty and gives an empty path, never the bare file name.
    const Chaine folder =
        ERegValue(ERegKey(ERegKey(kRegLocalMachine, key), "Settings"), "CheminExe").Get("");
    return folder.IsEmpty() ? Chaine() : CombinePath(folder, file);
}

bool IsCartoInstalled() {
    const Chaine path = CartoExePath();
    return !path.IsEmpty() && path.FileExists();
}

Chaine DefaultExportFolder(const Chaine& dossierFolder) {
    const Chaine subfolder = CartoIniText("ExportFolder");
    return subfolder.IsEmpty() ? dossierFolder : CombinePath(dossierFolder, subfolder);
}

Chaine LastExportPath(const Chaine& dossierFolder) {
    return ERegValue(CartoDossierKey(dossierFolder), "LastExportPath").Get("");
}

void SetLastExportPath(const Chaine& dossierFolder, const Chaine& folder) {
    ERegValue(CartoDossierKey(dossierFolder), "LastExportPath").Set(folder);
}

} // namespace tx::carto
