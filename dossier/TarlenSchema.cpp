// Placement of the dossier's special table files.
#include "dossier/TarlenSchema.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ProcessTempFolder.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/JlEnvoi.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Lock.h"
#include "dictionary/rec/MAJArt.h"
#include "dictionary/rec/NumTemp.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/TableauBord.h"
#include "dictionary/rec/TransAna.h"
#include "dictionary/rec/TransEch.h"
#include "dictionary/rec/TransReg.h"
#include "dictionary/rec/Transfert.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Session.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr uint32_t kFixedNameTemps[] = {
    tx::rec::ArtFourn::kTable,  tx::rec::Composant::kTable,   tx::rec::Formule::kTable,
    tx::rec::GEcheance::kTable, tx::rec::Ligne::kTable,       tx::rec::Paiement::kTable,
    tx::rec::Piece::kTable,     tx::rec::NumTemp::kTable,     tx::rec::Transfert::kTable,
    tx::rec::TransEch::kTable,  tx::rec::TableauBord::kTable, tx::rec::TransAna::kTable,
    tx::rec::LigneComp::kTable, tx::rec::MAJArt::kTable,      tx::rec::DeptCom::kTable,
    tx::rec::TransReg::kTable,  tx::rec::HistDev::kTable,     tx::rec::JlEnvoi::kTable,
    tx::rec::Contacts::kTable,  tx::rec::PromItem::kTable,    15177,
    tx::rec::LigDesc::kTable,   tx::rec::FactPeriode::kTable, tx::rec::GTArtFam::kTable,
    tx::rec::Adresses::kTable};

// The folder of a placement, falling back to the data folder.
Chaine PlacementFolder(const ESchema& schema, int placement) {
    const Chaine& folder = schema.GetPath(placement);
    return folder.IsEmpty() ? schema.GetPath(0) : folder;
}

bool IsServer(const Chaine& folder) {
    return tx::engine::IsPgLocationText(std::string_view(folder.c_str(), folder.GetLength()));
}

// A file of a placement's folder; when the folder is a server location, the schema of that
// name beside the dossier's.
Chaine PlaceIn(const Chaine& folder, const Chaine& name) {
    tx::engine::PgLocation server;
    if (tx::engine::ParsePgLocation(folder.c_str(), server))
        return ServerPlace(server, name);
    return JoinPath(folder, name);
}

// The client-server folder of this station's temporary tables, below the placement's folder.
Chaine StationTempFolder(const ESchema& schema, int placement) {
    return JoinPath(JoinPath(PlacementFolder(schema, placement), "temp"),
                    AppContext::Get().StationId());
}

} // namespace

TarlenSchema::~TarlenSchema() {
    CloseAllFiles();
    if (!AppContext::Get().modeClientServeur || IsServer(PlacementFolder(*this, -1)))
        return;
    // Only this process's own folder goes; other programs may be working in theirs.
    const Chaine station = StationTempFolder(*this, -1);
    tx::core::RemoveProcessTempFolder(tx::core::NativePath(station));
    // The folder goes only when no other process has one there.
    std::error_code ec;
    std::filesystem::remove(tx::core::NativePath(station), ec);
}

bool TarlenSchema::IsFixedNameTemp(uint32_t tableNumber) {
    return std::find(std::begin(kFixedNameTemps), std::end(kFixedNameTemps), tableNumber) !=
           std::end(kFixedNameTemps);
}

Chaine TarlenSchema::GetTempFolder(int placement) {
    // A dossier on a server has no shared folder: its temporary tables stay on the workstation.
    if (!AppContext::Get().modeClientServeur || IsServer(PlacementFolder(*this, placement)))
        return ESchema::GetTempFolder(placement);
    const Chaine station = StationTempFolder(*this, placement);
    return Chaine(
        tx::core::Utf8ToCp1252Lossy(tx::core::ProcessTempFolder(tx::core::NativePath(station)))
            .c_str());
}

Chaine TarlenSchema::PlaceTableFile(const DRubricTable& table, const Chaine& requestedName,
                                    int placement) {
    if (!IsPlainFileName(requestedName))
        return Chaine();
    if (placement == 1)
        return PlaceIn(GetPath(1), table.GetFileName());
    if (placement == kFiltersPlacement)
        return PlaceIn(GetPath(kFiltersPlacement), kFiltersFile);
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
            // The copy starts from nothing, unless this process uses it already: then it is
            // shared by the process's table objects.
            tx::engine::RemoveDatabaseFiles(path.c_str());
            return path;
        }
        return NewTempFile(folder);
    }
    if (table.GetAccelerator() != tx::rec::Lock::kTable)
        return Chaine();
    Chaine folder = GetPath(placement);
    if (folder.IsEmpty())
        return Chaine();
    Chaine path = PlaceIn(folder, requestedName.IsEmpty() ? table.GetFileName() : requestedName);
    // A lock file that nobody holds open is recreated empty; one open elsewhere stays. The
    // table of a dossier on a server stays too: the rows of ended holders go at the opening.
    tx::engine::RemoveDatabaseFiles(path.c_str());
    return path;
}
