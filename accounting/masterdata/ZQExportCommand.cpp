// The companion export (see ZQExportCommand.h).
#include "accounting/masterdata/ZQExportCommand.h"

#include "accounting/masterdata/CFatCloneProgress.h"
#include "accounting/masterdata/FatClone.h"
#include "accounting/masterdata/FatCloneLogFile.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigneComp.h"
#include "documents/CLigneVues.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"

#include <filesystem>

namespace tx::accounting {

namespace {

// Every document, whatever the documents' filter, with its totals worked out afresh.
class CPieceZQexport final : public CPiece {
public:
    bool IsInFilter() override { return true; }
    void CalcExtensions() override {
        CPiece::CalcExtensions();
        CalcTotaux(false);
    }
};

// The clone calls this with a table number to get the object it reads through. Documents, their
// lines and the line components get classes made for the export; each other number goes to the
// dossier's ordinary allocator.
std::unique_ptr<EDataTable> ZQExportTable(uint32_t number) {
    switch (number) {
    case tx::rec::Piece::kTable:
        return std::make_unique<CPieceZQexport>();
    case tx::rec::Ligne::kTable:
        return std::make_unique<CLigneZQexport>();
    case tx::rec::LigneComp::kTable:
        return std::make_unique<CLigneCompExportZQ>();
    default:
        return DossierApp::AllocTable(number);
    }
}

} // namespace

Chaine ZQExportFolder() {
    ESchema* schema = ESchema::Current();
    // RunZQExport takes the empty result as its signal to stop before it dereferences the current
    // schema.
    if (schema == nullptr || schema->GetDicoHandler() == nullptr)
        return Chaine();
    // The dictionary's path is the file system's; the folder is worked out in the program's form.
    const Chaine& dictionary = schema->GetDicoHandler()->GetPath();
    // The length is tested first so that an empty path is not indexed. A leading '/' marks a
    // native path to convert; another path is used as it stands.
    const Chaine path = dictionary.GetLength() > 0 && dictionary.GetAt(0) == '/'
                            ? tx::core::NativeToProgramPath(dictionary.c_str())
                            : dictionary;
    return path.GetParentDirectory().GetResolvedPath("Extensions");
}

int RunZQExport(const Chaine& parameters, bool fromVerb, const ZQExportDocuments& documents) {
    const Chaine folder = ZQExportFolder();
    if (folder.IsEmpty())
        return EFatClone::kError;
    const DDico& dico = *ESchema::Current()->GetDico();
    // With an error code, create_directories does not throw, and a folder that already exists is
    // no error.
    std::error_code error;
    std::filesystem::create_directories(tx::core::NativePath(folder), error);
    auto* progress = new CFatCloneProgress;
    progress->Create(nullptr);
    // Being static, the clock is built once and outlives the log made with it.
    static const tx::accounting::LogClock clock;
    auto* log =
        new tx::accounting::CFatCloneLogFile(folder.GetResolvedPath("log.txt"), &dico, clock);
    ZQExportParameters wanted;
    int exitCode;
    {
        // The block ends the clone's life before its two clients are released, so the exit code is
        // copied out inside it.
        EFatClone clone(dico, folder, ZQExportTable);
        clone.SetOptions(EFatClone::kSkipWithoutExtensions);
        clone.AddClient(progress);
        clone.AddClient(log);
        // Only a run started by the verb reads the parameters; otherwise `wanted` keeps its
        // defaults and no table is named. A name the clone refuses is logged and the run goes on.
        if (fromVerb) {
            wanted = ParseZQExportParameters(parameters);
            for (const Chaine& name : wanted.tables)
                if (!clone.AddTable(name))
                    log->WriteLine(" does not exist => skipped", name);
        }
        clone.Run();
        exitCode = clone.GetStatus().state;
    }
    progress->DestroyWindow();
    progress->Release();
    // A cancelled or failed clone skips the documents and keeps its own code, 3 or 4.
    if (wanted.pdf && exitCode == EFatClone::kCompleted) {
        sDate from = wanted.pdfFrom;
        if (!from.IsValid()) {
            from.Today();
            // The middle argument counts months: a run in mid-June starts from mid-June two years
            // earlier.
            from.Add(0, -24, 0);
        }
        const Chaine pdfFolder =
            wanted.pdfFolder.IsEmpty() ? folder.GetResolvedPath("PDF") : wanted.pdfFolder;
        const auto missing = [log](const Chaine& family) {
            log->WriteLine(tx::core::ResourceText(tx::res::ids::kZQExportModeleManquant), family);
        };
        // An empty function is tested before the call, which would throw. A documents step that
        // fails turns a completed run, 2, into an error, 4.
        if (!documents || !documents(pdfFolder, from, missing))
            exitCode = EFatClone::kError;
    }
    // The log is released last because `missing` holds its bare pointer and writes to it during
    // the documents step.
    log->Release();
    return exitCode;
}

} // namespace tx::accounting
