// A dossier's backup as one zip archive, and its restore. The archive holds the dossier file,
// every file of its data folders (each database taken whole at one committed moment, never
// copied live; those of a dossier on a database server read from the server at one moment and
// held as its data folder would hold them) and a list of what it holds with each size; the
// zip's own checksums guard every byte. A restore believes nothing before the whole archive has
// been read back and checked, unpacks it beside the dossier, and keeps the dossier it replaces
// until the caller says the restored one opened: whatever fails, the dossier that was there comes
// back, even when the process ends in the middle of the swap (its journal has the next opening
// finish it or undo it).
#pragma once

#include "core/Chaine.h"
#include "dossier/RestoreJournal.h"
#include "dossier/ServerDataSwap.h"

#include <filesystem>
#include <string>
#include <vector>

class IProgressDlg;

namespace tx::dossier {

enum class ArchiveFault {
    None,
    Damaged,      // cut, altered, or not a zip at all
    NotBackup,    // a zip, but no dossier backup (or a dossier file that cannot be used)
    Write,        // a file could not be written or moved
    DiskFull,     // a file could not be written: its disk is full (the fault's file)
    Read,         // a file of the dossier could not be read
    Database,     // a database of the archive fails its check
    InUse,        // a database to be replaced is open in another process
    Occupied,     // the restored data folders' names belong to another dossier beside it
    Server,       // the dossier's tables live on a database server the program cannot reach
    ServerTarget, // a server dossier's backup restored elsewhere than over that dossier
    Cancelled,    // the user stopped the backup
};

// Writes the backup of the dossier whose file is `dossierFile` into the zip `archive` (made under
// another name, read back whole and only then renamed into place: an archive that exists is
// replaced only by a whole one). `progress`, when given, follows the writing in percent and its
// Cancel stops the backup. `faultFile`, when given, receives the file a DiskFull fault names.
bool BackupDossierArchive(const Chaine& dossierFile, const Chaine& archive, ArchiveFault& fault,
                          IProgressDlg* progress = nullptr, std::string* faultFile = nullptr);

// One restore, from the archive's check to the kept dossier's release.
class DossierRestore {
public:
    DossierRestore() = default;
    // A restore left half way puts the replaced dossier back; the unpacked files go.
    ~DossierRestore();
    DossierRestore(const DossierRestore&) = delete;
    DossierRestore& operator=(const DossierRestore&) = delete;

    // Checks `archive` whole and unpacks it beside `target`, the dossier file it is to replace
    // (or create); an empty target restores the dossier beside the archive under its own name.
    // The backup of a dossier on a server restores only over a dossier file naming the same
    // server location, whose data on the server it replaces. Nothing of the target is touched.
    bool Prepare(const Chaine& archive, const Chaine& target);
    // Puts the restored dossier in the target's place; the dossier that was there is kept aside.
    // On failure everything is as it was. The target's database must not be open.
    bool Replace();
    // The restored dossier is good: the kept one is deleted.
    void Commit();
    // Takes the restored dossier away and puts the kept one back.
    bool Undo();

    ArchiveFault Fault() const { return m_fault; }
    // The file a DiskFull fault names.
    const std::string& FaultFile() const { return m_faultFile; }
    // The restored dossier file, and the archive it is restored from.
    const Chaine& Target() const { return m_target; }
    const Chaine& Archive() const { return m_archive; }

private:
    bool Fail(ArchiveFault fault);
    bool Unpack(const Chaine& archive);
    bool CheckUnpacked();
    RestoreSwap Swap() const;

    ArchiveFault m_fault = ArchiveFault::None;
    std::string m_faultFile;
    Chaine m_target;
    Chaine m_archive;
    std::filesystem::path m_staging; // the unpacked archive
    std::filesystem::path m_kept;    // the replaced dossier, until Commit or Undo
    // Names in the dossier's folder: what the archive brings, what it replaces.
    std::vector<std::string> m_restored;
    std::vector<std::string> m_replaced;
    RestoreJournal m_journal;
    bool m_inPlace = false;
    // A dossier on a server: its location and the data folder the archive holds its data in.
    std::string m_server;
    std::string m_serverData;
    ServerDataSwap m_serverSwap;
};

} // namespace tx::dossier
