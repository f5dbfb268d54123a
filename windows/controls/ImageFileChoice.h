// The user's choice of a picture file: the file dialog with the program's title and filter of
// pictures, opened on the folder of the last picture chosen, kept per user under
// "Répertoire"/"Images".
#pragma once

#include "core/Chaine.h"

class CWnd;

// The path chosen; empty when the user cancelled.
Chaine ChooseImageFile(CWnd* parent);
// The folder of `path` becomes the one the next choice opens on.
void RememberImageFolder(const Chaine& path);
