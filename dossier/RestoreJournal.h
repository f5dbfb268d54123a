// The journal of a restore's swap: the names the swap moves between a dossier's folder and its
// two hidden folders (the unpacked archive, the dossier put aside), written whole and synced
// before the first move, marked once the restored dossier is kept, removed at the end. A process
// ended in the middle leaves it behind; the next opening of a dossier in that folder finishes
// the swap (marked: the dossier put aside goes) or puts the replaced dossier back (not marked),
// so that exactly one whole dossier is there. For a dossier on a server the same holds of its
// schemas there: an interrupted swap's schemas are swapped back (not marked) or the replaced ones
// dropped (marked), and the schemas the backup was being loaded into are dropped. The restore holds
// a lock on its unpacking folder from its first moment to its last: another process never takes
// over a restore that runs, and clears the unpacked files of one that ended before its swap.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tx::dossier {

// The hidden folders of a restore beside the dossier, by the start of their names: the unpacked
// archive, and the replaced dossier put aside.
inline constexpr const char* kRestoreStagingPrefix = ".tarlenix-restauration-";
inline constexpr const char* kRestoreKeptPrefix = ".tarlenix-avant-restauration-";

// Called before each change the swap makes on disk (each write of its journal, each move):
// where a test ends the process, as a crash would, to see what the next opening finds.
using RestoreStepWatch = void (*)();
void WatchRestoreSteps(RestoreStepWatch watch);
void RestoreStep();

// Moves `from` to `to`, one step of the swap.
bool MoveRestoreEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// One database of a dossier on a server: its schema, the one the backup is loaded into and the
// one the dossier's steps aside to.
struct ServerSchemas {
    std::string current, loaded, kept;
};

struct RestoreSwap {
    std::filesystem::path directory; // the dossier's folder
    std::string staging;             // the unpacked archive, a folder of `directory`
    std::string kept;                // the replaced dossier put aside, a folder of `directory`
    std::vector<std::string> replaced;
    std::vector<std::string> restored;
    // For a dossier on a server: its server's service and its databases' schemas.
    std::string service;
    std::vector<ServerSchemas> schemas;
};

// Puts the replaced dossier of `swap` back, whichever of its moves were made; true when the
// folder holds it again.
bool UndoRestoreMoves(const RestoreSwap& swap);

class RestoreJournal {
public:
    RestoreJournal() = default;
    ~RestoreJournal();
    RestoreJournal(const RestoreJournal&) = delete;
    RestoreJournal& operator=(const RestoreJournal&) = delete;

    // Holds the unpacking folder `staging`, just made; false when another process holds it.
    bool Hold(const std::filesystem::path& staging);
    // Writes the journal of `swap`; false when it cannot be written whole.
    bool Begin(const RestoreSwap& swap);
    // The restored dossier is kept: from here an interrupted swap is finished, not undone.
    bool MarkKept();
    // The swap is over, either way: the journal goes.
    void End();

    // Finishes or undoes every swap of `directory` left by a process that ended in the middle,
    // and clears what a restore that ended before its swap unpacked.
    static void Recover(const std::filesystem::path& directory);

private:
    std::filesystem::path m_file;
    int m_fd = -1;   // the journal while it is written
    int m_lock = -1; // the unpacking folder, held
};

} // namespace tx::dossier
