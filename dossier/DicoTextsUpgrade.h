// The upgrade of a dossier's dictionary to the program's: the texts the user gave the entries
// whose names the dossier chooses (the item ranges, collections and their statistics and list
// fields) are recorded in the loader where they differ from the program's, then every entry
// takes the program's texts; TarlenLoader::SaveDicoUpdates writes the recorded ones back.
#pragma once

class DDico;
class DDicoHandler;
class TarlenLoader;

void MergeOldDicoTo(TarlenLoader& loader, DDicoHandler& dossier, const DDico& program);
