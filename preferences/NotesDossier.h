// The dossier's notes file: the free text of the dossier's notes and whether they stay hidden
// when the dossier opens, in the archive layout the notes have always had: the text as an
// archive string (a length prefix, then the Windows-1252 bytes; the wide form is read too),
// then a 32-bit little-endian flag (0: shown at opening, 1: not shown). No header.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::preferences {

struct NotesDossier {
    Chaine texte;
    int32_t masquer = 1;
};

// The notes of the file; none (no text, not shown at opening) when it is missing or damaged.
NotesDossier LitNotes(const Chaine& chemin);
// Writes the notes, an empty text as one blank; false when the file cannot be written.
bool EcritNotes(const Chaine& chemin, const NotesDossier& notes);

} // namespace tx::preferences
