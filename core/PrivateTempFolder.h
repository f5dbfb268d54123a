// The folder where the program leaves the files it makes for a moment (a document to attach to
// an e-mail, a page for the browser, a print's PDF): the user's own under the system's
// temporary folder, which no other user of the workstation can read, nor plant a file in
// beforehand under a name the program is about to use.
#pragma once

#include <string>

namespace tx::core {

// "<base>/tarlenix-<user id>", made with mode 0700 when missing, and kept when it is a folder
// of the user's own (its mode narrowed to 0700 when it was wider). Anything else of that name
// (another user's folder, a link, a file) is left alone: a fresh folder of a name of the
// system's making is made instead. Empty when none could be made. Native paths, no trailing
// slash.
std::string PrivateTempFolder(const std::string& base);

// The system's temporary folder, shared by every user: $TMPDIR, else /tmp.
std::string SystemTempFolder();

// PrivateTempFolder of SystemTempFolder, made once for each value $TMPDIR takes. Empty when none
// could be made.
std::string UserTempFolder();

// A fresh folder of the process's for files it makes for a moment (a backup's copy of the
// database, a transfer before it is handed over): "<UserTempFolder>/<prefix>XXXXXX", made with
// mode 0700 under a name nobody else made first. Empty when none could be made.
std::string MakePrivateWorkFolder(const std::string& prefix);

} // namespace tx::core
