// Placement of the dossier's special table files.
#include "dossier/TarlenSchema.h"

#include "dossier/AppContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/Session.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr uint32_t kFixedNameTemps[] = {
    1097,  1324,  1412,  1765,  1818,  1938,  2005,  2838,  5303,  5362,  9865,  9999, 10628,
    13610, 13908, 14522, 14712, 14949, 14979, 15037, 15177, 15217, 16600, 16666, 22765};

// The folder of a placement, falling back to the data folder.
Chaine PlacementFolder(const ESchema& schema, int placement) {
    const Chaine& folder = schema.GetPath(placement);
    return folder.IsEmpty() ? schema.GetPath(0) : folder;
}

} // namespace

TarlenSchema::~TarlenSchema() {
    CloseAllFiles();
    if (!AppContext::Get().modeClientServeur)
        return;
    // Only this station's own subfolder goes; other stations may be working in theirs.
    std::error_code ec;
    Chaine mine =
        JoinPath(JoinPath(PlacementFolder(*this, -1), "temp"), AppContext::Get().StationId());
    std::filesystem::remove_all(mine.c_str(), ec);
}

bool TarlenSchema::IsFixedNameTemp(uint32_t tableNumber) {
    return std::find(std::begin(kFixedNameTemps), std::end(kFixedNameTemps), tableNumber) !=
           std::end(kFixedNameTemps);
}

Chaine TarlenSchema::GetTempFolder(int placement) {
    if (!AppContext::Get().modeClientServeur)
        return ESchema::GetTempFolder(placement);
    Chaine folder = JoinPath(JoinPath(PlacementFolder(*this, placement), "temp"),
                             AppContext::Get().StationId());
    std::error_code ec;
    std::filesystem::create_directories(folder.c_str(), ec);
    return folder;
}

Chaine TarlenSchema::PlaceTableFile(const DRubricTable& table, const Chaine& requestedName,
                                    int placement) {
    if (!IsPlainFileName(requestedName))
        return Chaine();
    if (placement == 1)
        return JoinPath(GetPath(1), table.GetFileName());
    if (placement == 3)
        return JoinPath(GetPath(3), "FilterAc.btr");
    if (placement == -1 || placement == -2) {
        Chaine folder = GetTempFolder(placement);
        if (!requestedName.IsEmpty())
            return JoinPath(folder, requestedName);
        if (placement == -1 && IsFixedNameTemp(table.GetAccelerator())) {
            Chaine name = table.GetName();
            if (table.GetFlag(kFlagCut8) && name.GetLength() > 8)
                name = Chaine(name.c_str(), 8);
            if (table.GetFlag(kFlagCut7) && name.GetLength() > 7)
                name = Chaine(name.c_str(), 7);
            Chaine path = JoinPath(folder, name + ".tmp");
            // The copy starts from nothing, unless this file is in use: then it is shared.
            tx::engine::RemoveDatabaseFiles(path.c_str());
            return path;
        }
        return NewTempFile(folder);
    }
    if (table.GetAccelerator() != kLockTable)
        return Chaine();
    Chaine folder = GetPath(placement);
    if (folder.IsEmpty())
        return Chaine();
    Chaine path = JoinPath(folder, requestedName.IsEmpty() ? table.GetFileName() : requestedName);
    // A lock file that nobody holds open is recreated empty; one open elsewhere stays.
    tx::engine::RemoveDatabaseFiles(path.c_str());
    return path;
}
