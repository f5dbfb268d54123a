// Special folders of the user by their folder ids (desktop 16, start menu 11, application data
// 26, documents 5, programs 2, startup 7, the application data every user shares 35), taken
// from the desktop's XDG folders. Each setter puts the folder's program path into path and
// returns it; an unknown id gives the empty path.
#pragma once

#include "core/Chaine.h"

Chaine& SetSpecialFolderPath(Chaine& path, int csidl);
inline Chaine& SetDesktopFolder(Chaine& path) {
    return SetSpecialFolderPath(path, 16);
}
inline Chaine& SetStartMenuFolder(Chaine& path) {
    return SetSpecialFolderPath(path, 11);
}
inline Chaine& SetAppDataFolder(Chaine& path) {
    return SetSpecialFolderPath(path, 26);
}
inline Chaine& SetDocumentsFolder(Chaine& path) {
    return SetSpecialFolderPath(path, 5);
}
inline Chaine& SetProgramsFolder(Chaine& path) {
    return SetSpecialFolderPath(path, 2);
}
inline Chaine& SetStartupFolder(Chaine& path) {
    return SetSpecialFolderPath(path, 7);
}
