// The check of the document print models (see ModelCheck.h).
#include "print/documents/ModelCheck.h"

#include "core/NativePath.h"
#include "documents/CPiece.h"
#include "platform/engine/ESchema.h"
#include "platform/os/IniDocument.h"
#include "platform/os/IniFile.h"
#include "platform/report/ModelLibrary.h"
#include "print/documents/PieceModels.h"
#include "print/framework/PrintServices.h"

#include <algorithm>
#include <filesystem>
#include <string>

using tx::documents::kFactureAcompte;

namespace tx::print {

namespace {

// The type name of the kind's first document in date order, its "new" word taken off; empty
// when the dossier has no document of the kind.
Chaine ModelCheckTypeName(CPiece& pieces, uint8_t kind) {
    // The search stops at the first record whose key is equal or greater, so without a document of
    // the kind it can land on a later kind; the second test rejects that.
    if (pieces.GetGreaterEqual(1, &kind, 1) < 0 || pieces.Rec().TypePiece() != kind)
        return Chaine();
    const std::string title = pieces.GetTitre(true).c_str();
    const size_t blank = title.find(' ');
    // With "Nouveau devis" the blank is at 7 and the text from 8 on, "devis", is kept. A title
    // with no blank, or with one in front, stays whole.
    return Chaine(
        (blank == std::string::npos || blank == 0 ? title : title.substr(blank + 1)).c_str());
}

// Empty when the host supplies no folder function; the callers then do without the ini file or the
// log.
Chaine ModelCheckFolder() {
    return GetPrintHost().dossierFolder ? GetPrintHost().dossierFolder() : Chaine();
}

} // namespace

Chaine DossierModelsIni() {
    const Chaine folder = ModelCheckFolder();
    return folder.IsEmpty() ? folder : JoinPath(folder, "Modeles.ini");
}

// Returns the family's configured model if the library lists it. With repair, a missing or unknown
// name is replaced in the ini file by the first listed model, which is returned only if the save
// succeeds.
Chaine UsableFamilyModel(const Chaine& ini, const Chaine& family, bool repair) {
    Chaine model = ini.IsEmpty() ? Chaine() : tx::os::ReadIniValue(ini, family.c_str(), "Modele");
    const tx::report::ObjLib* library = GetObjLib();
    const auto names = library ? library->GetListeModele(family) : nullptr;
    // With nothing to compare against, the configured name is returned unchecked, and it may be
    // empty.
    if (names == nullptr || names->empty())
        return model;
    if (std::find(names->begin(), names->end(), model) != names->end())
        return model;
    if (!repair || ini.IsEmpty())
        return Chaine();
    IniDocument file(ini);
    file.SetPath(ini);
    file.SetText(family.c_str(), "Modele", names->front());
    return file.Save() ? names->front() : Chaine();
}

// Flags that are all zero mean no restriction, so every kind passes. With 22 as the only nonzero
// flag, kind 22 alone passes among the nonzero kinds.
bool IsCompanionKindChosen(const std::array<uint8_t, 8>& flags, uint8_t kind) {
    const bool none = std::all_of(flags.begin(), flags.end(), [](uint8_t f) { return f == 0; });
    return none || std::find(flags.begin(), flags.end(), kind) != flags.end();
}

// Reports without repairing: the ini file is left unchanged. A kind whose two families both lack a
// usable model gives two entries, one ending in HT and one in TTC.
std::vector<Chaine> FindModelFaults(const std::array<uint8_t, 8>& flags) {
    const Chaine ini = DossierModelsIni();
    if (tx::report::ObjLib* library = GetObjLib())
        library->Refresh();
    std::vector<Chaine> faults;
    CPiece pieces;
    for (const uint8_t kind : kCompanionKinds) {
        if (!IsCompanionKindChosen(flags, kind))
            continue;
        const Chaine typeName = ModelCheckTypeName(pieces, kind);
        // A kind with no document in the dossier is not checked.
        if (typeName.IsEmpty())
            continue;
        // The deposit invoice has one family; the other kinds one without tax, one with.
        for (const bool taxIncluded : {false, true}) {
            if (taxIncluded && kind == kFactureAcompte)
                break;
            if (!UsableFamilyModel(ini, PieceModelFamily(kind, taxIncluded), false).IsEmpty())
                continue;
            Chaine text = typeName;
            if (kind != kFactureAcompte)
                text += taxIncluded ? " TTC" : " HT";
            faults.push_back(text);
        }
    }
    return faults;
}

// Returns 2 when no fault is found and 4 otherwise. The old log is removed first, so a clean run
// does not leave earlier errors behind; the error code keeps a missing file from throwing.
int CheckPieceModels(const std::array<uint8_t, 8>& flags) {
    const Chaine folder = ModelCheckFolder();
    const Chaine log = folder.IsEmpty() ? folder : JoinPath(folder, "LogModeleErrors.txt");
    std::error_code error;
    if (!log.IsEmpty())
        std::filesystem::remove(tx::core::NativePath(log), error);
    const std::vector<Chaine> faults = FindModelFaults(flags);
    if (faults.empty())
        return 2;
    // Entries are numbered from 1: two faults give nbErrors=2, then Error1 and Error2.
    std::string text = "[Errors]\r\nnbErrors=" + std::to_string(faults.size()) + "\r\n";
    for (size_t i = 0; i < faults.size(); ++i)
        text += "Error" + std::to_string(i + 1) + "=" + faults[i].c_str() + "\r\n";
    // A log that cannot be written leaves the answer as it is: the models are in fault.
    if (!log.IsEmpty())
        Chaine(text.c_str()).WriteToFile(log);
    return 4;
}

} // namespace tx::print
