// Opening a file or a link with the program the desktop associates with it.
#pragma once

#include "core/Chaine.h"

#include <string>

class CWnd;

// Opens a file, folder or link (http:, https:, ftp:, mailto:, www.) with the desktop's opener.
// The opener is started with an argument vector, never through a shell, and never with raised
// rights. On failure the reason is shown in a message box over parent ("Lien invalide: ce
// fichier ou répertoire n'existe pas.", "Chemin introuvable." or "Impossible d'ouvrir ce
// lien.") and false is returned.
bool ShellOpenFile(const char* fileOrLink, CWnd* parent);

// ShellOpenFile of a file, folder or link the program holds in its own text (Windows-1252, see
// core/NativePath.h): a path goes in the file system's form, a link in UTF-8 with every byte
// that is none of a link's own characters percent-encoded (blanks, accents).
bool ShellOpenProgramFile(const Chaine& fileOrLink, CWnd* parent);

namespace tx::os {

// The outcome of starting the opener, before any message is shown.
enum class OpenResult { Started, FileNotFound, PathNotFound, Failed };
OpenResult StartOpener(const char* fileOrLink);

// Starts the program at `path` with `argument` as its one argument (none when null), without
// shell, and without waiting for it; false when it could not be started, with the system's
// reason in `reason` when given.
bool StartProgram(const char* path, const char* argument = nullptr, std::string* reason = nullptr);

// The program started to open things ("xdg-open"); tests replace it. Returns the previous one.
const char* SetOpenerProgram(const char* program);

} // namespace tx::os
