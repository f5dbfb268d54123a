// Archiving and legal export (see ArchiveOperation.h).
#include "fields/ArchiveOperation.h"

#include "fields/DatabaseExport.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"

namespace {

constexpr const char* kLegalExportEvent = "215";

} // namespace

Chaine MakeArchiveFileName(const Chaine& folder, const Chaine& base, const Chaine& shortName,
                           const Chaine& dossierName, const sDate& today) {
    Chaine stem;
    // Month and day are padded to two digits, so that 5 March ends in "0305" and names sort by
    // date.
    stem.Format("%s-%s-%s-%04d%02d%02d", base.c_str(), shortName.c_str(), dossierName.c_str(),
                static_cast<int>(today.year), static_cast<int>(today.month),
                static_cast<int>(today.day));
    stem.MakeValidFileName(true);
    Chaine path = JoinPath(folder, stem + ".zip");
    Chaine numbered;
    // Each attempt starts again from the stem, giving "(2)" after "(1)" and not "(1)(2)".
    for (int n = 1; path.PathExists(); ++n)
        path = JoinPath(folder, stem + numbered.Format("(%d).zip", n));
    return path;
}

bool RunArchiveWizard(ArchiveMode mode, IArchiveHost& host, IArchiveWizard& wizard,
                      IArchiveProgressWindow& progress) {
    // Two locks are taken in turn. If the first is refused, the function leaves without a message
    // of its own; if the second is, the first is given back before the error is shown.
    if (!host.SetDBExclusive(true))
        return false;
    if (!host.SetExclusive(true)) {
        host.SetDBExclusive(false);
        host.ShowError(tx::res::ids::kCannotArchive);
        return false;
    }
    host.ResetMoveReturn();
    Chaine path;
    uint32_t tableId = 0;
    bool written = false;
    if (wizard.Run(mode, path, tableId)) {
        CExportDBHandler exporter(progress.Create());
        // Table 0 stands for all tables, so archiving ignores whatever tableId the wizard left.
        exporter.SetSource(host.GetDicoHandler(), mode == kArchiveAll ? 0 : tableId, Chaine());
        exporter.SetDestination(path);
        written = exporter.Run();
        progress.Destroy();
        // The legal export is recorded only when its file was written.
        if (mode == kArchiveLegalExport && written)
            host.AddEventLog(Chaine(kLegalExportEvent), path, Chaine());
    }
    // Reached after a cancelled wizard and a failed export as well; the locks go back in the
    // reverse order of their taking.
    host.SetExclusive(false);
    host.SetDBExclusive(false);
    return written;
}
