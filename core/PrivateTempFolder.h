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

} // namespace tx::core
