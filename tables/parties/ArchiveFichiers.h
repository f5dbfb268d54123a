// The archive of letters and mail attachments in a dossier folder ("Lettres", "Mails"): a file
// is copied in under a name of its own, never over another file, and never outside the folder,
// whatever name it came with.
#pragma once

#include "core/Chaine.h"

// A file name that stays inside a folder: the last component of `name` (either separator),
// made a valid file name; empty when nothing usable is left.
Chaine NomArchiveSur(const Chaine& name);
// Copies `source` into `folder` (created when missing) as `name` made safe, or "title n.ext"
// (n = 2, 3, ...) while that name is taken; the path of the copy, empty when it failed.
Chaine ArchiveFichier(const Chaine& folder, const Chaine& source, const Chaine& name);
