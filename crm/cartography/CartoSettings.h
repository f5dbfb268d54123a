// Where the cartography export writes and in which format: "Carto.ini" in the program's folder
// (section "Carto") names the cartography program's settings key and the export subfolder; the
// program's registered "Version" chooses the records' format and its "Settings" its folder; each
// dossier keeps its last export folder.
#pragma once

#include "core/Chaine.h"

namespace tx::carto {

// A value of "Carto.ini" ("ExportFolder", "RegistryKey", "ExeFile", "WindowName"); empty when
// the file or the key is missing.
Chaine CartoIniText(const char* key);
// The format version the cartography program registered ("Version" under its machine key);
// 1 when it registered none.
int CartoRegisteredVersion();

// The cartography program's executable: the folder its machine key names ("CheminExe" of
// "Settings") joined with "ExeFile"; empty when either is missing.
Chaine CartoExePath();
// Whether that executable exists. Asked each time, so that a program installed (or removed)
// while the dossier is open counts at once.
bool IsCartoInstalled();

// The folder proposed for the export: the dossier folder joined with "ExportFolder" when
// "Carto.ini" names one, else the dossier folder.
Chaine DefaultExportFolder(const Chaine& dossierFolder);
// The dossier's last export folder ("LastExportPath" of "Cartographie\<dossier folder name>");
// empty when none was kept.
Chaine LastExportPath(const Chaine& dossierFolder);
void SetLastExportPath(const Chaine& dossierFolder, const Chaine& folder);

} // namespace tx::carto
