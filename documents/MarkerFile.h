// The marker files of batch document operations ("<name>.lck" in the dossier folder): a batch
// operation holds its file exclusively for as long as it runs; interactive work probes the
// files that concern it. The exclusive hold is an advisory lock of the whole file, so it dies
// with its holder.
#pragma once

#include "core/Chaine.h"

class MarkerFile {
public:
    MarkerFile() = default;
    ~MarkerFile();
    MarkerFile(const MarkerFile&) = delete;
    MarkerFile& operator=(const MarkerFile&) = delete;

    // Takes the marker `name` in `folder`; false when another holder has it or it cannot be
    // opened.
    bool Hold(const Chaine& folder, const Chaine& name);
    void Release();
    // True when nobody holds the marker (the probe takes it and lets it go at once); a marker
    // that cannot be opened counts as held.
    static bool IsFree(const Chaine& folder, const Chaine& name);

private:
    int m_fd = -1;
};
