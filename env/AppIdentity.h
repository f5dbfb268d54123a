// The application's identity values: short and long names, country, brand firm and product
// line, site, the company of the dossier in use, the package identifier and whether the online
// report publication is on. Each is an entry of the process dictionary under a fixed key, so
// every module of the process sees what the main program set at start-up. The brand texts may
// be replaced by the data file "Editor.skn" (a string table, never code) in the folder named
// by "cdSkin" or in the program's folder.
#pragma once

#include "core/Chaine.h"

void SetAppShortName(const Chaine& text);
void SetAppWebShortName(const Chaine& text);
void SetAppName(const Chaine& text);
void SetAppCountryCode(const Chaine& text);
void SetAppSocietyID(const Chaine& text);
void SetSiteName(const Chaine& text);
void SetAppPackageGuid(const Chaine& text);
// "-" removes the entry; any other text, the empty one included, is stored.
void SetAppSocietyName(const Chaine& text);
void SetAppSocietyNameAbrev(const Chaine& text);
void SetProductLineName(const Chaine& text);
// An empty text removes the entry.
void SetFolderSociety(const Chaine& text);
void SetKsvActivated(bool flag);

bool HasAppShortName();
bool HasAppPackageGuid();

Chaine GetAppShortName();
Chaine GetAppWebShortName(bool fallback);
Chaine GetAppName();
Chaine GetAppCountryCode();
Chaine GetAppSocietyID();
Chaine GetAppSocietyName();
Chaine GetAppSocietyNameAbrev();
Chaine GetProductLineName();
Chaine GetSiteName();
Chaine GetFolderSociety();
Chaine GetAppPackageGuid();
bool IsKsvActivated();
