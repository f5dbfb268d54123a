/*
 * Resolves the folder that holds the dashboard's model page and the one that receives the built
 * page, and keeps the few settings behind that choice. The settings sit under one key of the
 * application's user settings and this code holds no copy of them, so each lookup asks for them
 * again. The model folder is the program's "TableauDeBord" folder plus a model name, and the path
 * of the model file is built from that result.
 */
#include "print/dashboards/html/TableauDeBordFolder.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ProcessTempFolder.h"
#include "core/ResourceText.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

#include <filesystem>

namespace tx::print::dashboards {

namespace {

ERegKey TableauDeBordKey() {
    return ERegKey(kRegAppUser, tx::core::ResourceText(tx::res::ids::kTableauDeBordCle));
}

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

Chaine GetTableauDeBordModel() {
    return ERegValue(TableauDeBordKey(), "ModeleHtml").Get("");
}

void SetTableauDeBordModel(const Chaine& model) {
    ERegValue(TableauDeBordKey(), "ModeleHtml").Set(model);
}

bool GetTableauDeBordAtStart() {
    return ERegValue(TableauDeBordKey(), "LancerAuDemarrage").GetBool(true);
}

void SetTableauDeBordAtStart(bool open) {
    ERegValue(TableauDeBordKey(), "LancerAuDemarrage").Set(open ? 1 : 0);
}

bool TableauDeBordIncludesTax() {
    const CSociete* company = AppTables::Get().societe;
    return company != nullptr && company->Rec().CATableauBordTTC() != 0;
}

// With `chosenModel` true and no model stored, the root folder itself comes back: neither the
// company's folder nor "Defaut" is tried.
Chaine GetTableauDeBordFolder(const Chaine& companyName, bool chosenModel) {
    const Chaine root = tx::os::GetProgramFolder("TableauDeBord");
    Chaine model = GetTableauDeBordModel();
    if (!chosenModel && model.IsEmpty()) {
        // "Dupont & Fils 2" gives "DupontFils2": blanks, signs and accented letters drop out.
        Chaine own;
        for (int i = 0; i < companyName.GetLength(); ++i)
            if (IsAsciiLetterOrDigit(companyName.c_str()[i]))
                own += companyName.c_str()[i];
        // An empty `own` must not be tested, since the path would then name no company folder. The
        // error code makes a folder that cannot be examined count as absent instead of throwing.
        std::error_code error;
        const bool exists =
            !own.IsEmpty() &&
            std::filesystem::is_directory(tx::core::NativePath(CombinePath(root, own)), error);
        model = exists ? own : Chaine("Defaut");
    }
    Chaine folder = root;
    if (!model.IsEmpty())
        folder.AppendPath(model);
    return folder;
}

Chaine TableauDeBordModelFile(const Chaine& folder) {
    return ConcatPath(folder, "TableauDeBord.htm");
}

Chaine TableauDeBordWorkFolder(const Chaine& companyName) {
    Chaine name = companyName;
    name.MakeValidFileName(true);
    // The process's own: two copies of the program never write each other's pictures.
    const Chaine folder =
        CombinePath(tx::core::NativeToProgramPath(tx::core::OwnProcessTempFolder()), name);
    std::error_code error;
    std::filesystem::create_directories(tx::core::NativePath(folder), error);
    return folder;
}

} // namespace tx::print::dashboards
