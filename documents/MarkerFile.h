// The marker files of batch document operations ("<name>.lck" in the dossier folder): a batch
// operation holds its file exclusively for as long as it runs; interactive work probes the
// files that concern it. The exclusive hold is an advisory lock of the whole file, so it dies
// with its holder. A marker whose file cannot be opened is no one's work: the system's error
// code says why, for the user to be told.
#pragma once

#include "core/Chaine.h"

class MarkerFile {
public:
    MarkerFile() = default;
    ~MarkerFile();
    MarkerFile(const MarkerFile&) = delete;
    MarkerFile& operator=(const MarkerFile&) = delete;

    // Takes the marker `name` in `folder` (a path in the program's form); false when another
    // holder has it (Fault() is then 0) or when its file cannot be opened (Fault() gives the
    // system's error code).
    bool Hold(const Chaine& folder, const Chaine& name);
    void Release();
    int Fault() const { return m_fault; }

    // What a probe of a marker found: nobody holds it, somebody does, or its file cannot be
    // opened (fault: the system's error code).
    struct Probe {
        bool free = false;
        int fault = 0;
    };
    // Takes the marker and lets it go at once.
    static Probe Test(const Chaine& folder, const Chaine& name);
    // The native path of the marker's file, for the messages that name it.
    static Chaine PathOf(const Chaine& folder, const Chaine& name);

private:
    int m_fd = -1;
    int m_fault = 0;
};
