// The program's dossier folder: the dossier file with what the program does to it: check it,
// find its data folders, create a new empty dossier, delete a year or the whole dossier.
#pragma once

#include "platform/os/EFolder.h"

class CFolder : public EFolder {
public:
    // Major version of the dossiers this program creates.
    static constexpr int kMajorVersion = 1;
    // Prefix of the data folders of this program's dossiers.
    static constexpr const char* kProductCode = "KRWZ";

    CFolder() = default;

    // Opens the dossier file and checks it: the path is not empty and holds no '*', the file
    // opens whole, the key is not 0, the major version is set and not above `versionLimit`
    // (0xFFFF: no limit), the data folder lies beside the file and neither a data folder nor
    // one of its databases is a symbolic link (which would lead elsewhere as surely as a path
    // with ".." would). Non-zero when it is usable; otherwise GetFault says why.
    int OpenAndCheck(const Chaine& path, int versionLimit = 0xFFFF);
    // The message that tells the user why the last Open or OpenAndCheck refused the file at
    // `path`, naming the file; empty when nothing was refused.
    Chaine GetRefusalText(const Chaine& path) const;
    // Fills `path` with the data folder of `year` (-1: the current one); non-zero when it
    // exists.
    int GetDataDirectory(Chaine& path, int year = -1) const;
    int GetDernierExercice() const { return GetLastExercice(); }

    // Creates a new empty dossier in `directory`: the dossier file "<name><extension>" (for an
    // empty name, the file that goes with the open folder, else "Dossier"), its data folder
    // with the dictionary and the dossier record. Sets Nouveau and returns 1; 0 on failure
    // (nothing left behind). `kind` and `value` are kept for the callers' sake.
    int CreerDossier(const Chaine& directory, const Chaine& extension, int kind, int value,
                     const Chaine& name);
    // Deletes the data folder of `year`: the files a year is made of, then, when the user agrees
    // (asked), what else lies there. False when the folder is missing or kept.
    bool SupprimerExercice(int year);
    // Deletes the dossier's data folders, year by year, then its file; a year kept stops it.
    bool SupprimerDossier();

    // Set when this run created the dossier file: a new dossier is not asked its password.
    int Nouveau = 0;

private:
    // The first data folder or database of a data folder that is a link; empty when none is.
    Chaine FindDataLink() const;

    // The link a DataLinked fault names.
    Chaine m_link;
};
