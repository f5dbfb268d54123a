// What the data purge needs from the running program: the exclusive use of the open dossier,
// closing it for its backup and opening it again, the folders of backups and archives, the
// data recalculation and the refresh of the open document lists.
#pragma once

#include "core/Chaine.h"

class PurgeHost {
public:
    virtual ~PurgeHost() = default;
    // Taken (true) or given back (false); false when refused.
    virtual bool SetDBExclusive(bool on) = 0;
    virtual bool SetExclusive(bool on) = 0;
    // The open dossier's file.
    virtual Chaine DossierPath() = 0;
    // Closes the open dossier so that its files can be read whole; false when it stays open
    // (the user kept unsaved work).
    virtual bool CloseDossierForSave() = 0;
    virtual void OpenDossier(const Chaine& path) = 0;
    virtual Chaine BackupFolder() = 0;
    // The archiving wizard's default folder.
    virtual Chaine ArchiveFolder() = 0;
    // Stocks, statistics and balances recalculated from the documents left.
    virtual void RecalculDonnees() = 0;
    virtual void RefreshDocumentLists() = 0;
};
