// Archiving and legal export of the dossier: with exclusive access to the dossier, the wizard
// proposes a zip file name, the database export writes every table (archiving) or one chosen
// table (legal export) into it behind a progress dialog, and a successful legal export is
// recorded in the dossier's event log. The wizard's two pages belong to the window layer and
// are reached through IArchiveWizard.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

class DDicoHandler;
class IProgressDlg;

enum ArchiveMode : int { kArchiveAll = 0, kArchiveLegalExport = 1 };

// What the routine needs from the dossier and the application.
class IArchiveHost {
public:
    virtual ~IArchiveHost() = default;
    virtual bool SetDBExclusive(bool on) = 0;
    virtual bool SetExclusive(bool on) = 0;
    // Lets every open table give up its position before the dossier is exported.
    virtual void ResetMoveReturn() = 0;
    virtual DDicoHandler* GetDicoHandler() = 0;
    virtual void AddEventLog(const Chaine& code, const Chaine& text, const Chaine& extra) = 0;
    // The application's message box (error icon, OK button) with a string of the table.
    virtual void ShowError(uint32_t stringId) = 0;
};

// The wizard: an introduction page (archiving only) and the file page. Run answers true when
// the user pressed Finish, with the file path and, for the legal export, the chosen table.
class IArchiveWizard {
public:
    virtual ~IArchiveWizard() = default;
    virtual bool Run(ArchiveMode mode, Chaine& path, uint32_t& tableId) = 0;
};

// The progress dialog of the export, created for the export and destroyed after it.
class IArchiveProgressWindow {
public:
    virtual ~IArchiveProgressWindow() = default;
    virtual IProgressDlg* Create() = 0;
    virtual void Destroy() = 0;
};

// Runs the command; true when an archive was written.
bool RunArchiveWizard(ArchiveMode mode, IArchiveHost& host, IArchiveWizard& wizard,
                      IArchiveProgressWindow& progress);

// The proposed archive path in folder: "<base>-<short name>-<dossier>-<yyyyMMdd>.zip", with
// "(1)", "(2)" ... before ".zip" while the file exists. The name is made a valid file name as
// a whole, so no part of it can lead out of folder.
Chaine MakeArchiveFileName(const Chaine& folder, const Chaine& base, const Chaine& shortName,
                           const Chaine& dossierName, const sDate& today);

// The path the file page keeps for a typed text: an existing folder gets a proposed name
// (made by propose), any other text ends in ".zip" instead of its extension; empty when the
// result is no valid file name.
// Only the file name's own extension goes: a dot in a folder's name ("/srv/dossiers.2026/")
// stays where it is.
template <class Propose> Chaine EditedArchivePath(const Chaine& typed, Propose propose) {
    Chaine text = typed;
    if (text.IsExistingDirectory()) {
        text = propose(text);
    } else {
        const int dot = text.ReverseFindChar('.');
        if (dot > text.ReverseFindChar('/'))
            text = text.Left(dot);
        text += ".zip";
    }
    return text.IsValidFileName() ? text : Chaine();
}
