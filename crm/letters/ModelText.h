// The text of a model the user keeps, as the merge reads it, and the character set a rendered
// HTML page declares. The records' texts are Windows-1252, so a model saved as UTF-8 (what most
// editors write now) is brought to Windows-1252 before its variables take their values, and
// every HTML page the program writes says it is Windows-1252: a browser or a mail reader then
// shows its accents whether or not the model said so.
#pragma once

#include "core/Chaine.h"

namespace tx::crm {

// `model` in Windows-1252: converted when it is well-formed UTF-8 holding a character past
// ASCII (its characters without a Windows-1252 form become "?"), unchanged otherwise. A leading
// UTF-8 byte order mark is dropped.
Chaine ModelInProgramText(const Chaine& model);
// The model file at `path` read so (empty when it cannot be read).
Chaine ReadModel(const Chaine& path);

// `page` declaring Windows-1252: the value of its own declaration replaced when it has one in
// its head, else a <meta charset> placed first in its head (after <html> when it has no head,
// before everything when it has neither).
Chaine DeclareWindows1252(const Chaine& page);

} // namespace tx::crm
