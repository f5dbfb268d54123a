// The note that keeps an accounting transfer's file and its commit together. The file is
// written under a folder of its own beside the name the user chose, and takes that name only
// once the transfer has committed (its documents marked, its history recorded): a file under
// the user's name always has its documents marked, and a transfer that did not commit never
// leaves one there for the accountant to post. The note, in the dossier's data folder, says
// where the file is and, from inside the transfer's transaction, which history record the
// commit brings. A process ended in the middle leaves it behind: the next opening of the dossier
// names the file when that record is there (the transfer committed) and removes it when it is
// not. A note is held while its transfer runs, so that another workstation's opening leaves it
// alone.
#pragma once

#include <filesystem>
#include <string>

class CHistoTransfertsCompta;

namespace tx::tables {

// Called before each change the transfer's file and note make on disk: where a test ends the
// process, as a crash would, to see what the next opening finds.
using TransferStepWatch = void (*)();
void WatchTransferSteps(TransferStepWatch watch);
void TransferStep();

class TransferFileNote {
public:
    TransferFileNote() = default;
    // A note neither named nor dropped is left for the next opening.
    ~TransferFileNote();
    TransferFileNote(const TransferFileNote&) = delete;
    TransferFileNote& operator=(const TransferFileNote&) = delete;

    // Notes in `dataFolder`, before it is written, that the file `written` goes to `target`;
    // false when the note cannot be written.
    bool Begin(const std::filesystem::path& dataFolder, const std::filesystem::path& written,
               const std::filesystem::path& target);
    // Inside the transfer's transaction, once its history record is written: the record the
    // commit brings; false when the note cannot be written.
    bool Record(const CHistoTransfertsCompta& history);
    // After the commit: the file takes its name and the note goes. False when the file could
    // not be named: the note stays, and the next opening names it.
    bool Name();
    // Without a commit: the file, its folder and the note go.
    void Drop();

    // Names or removes the file of every note in `dataFolder` that no running transfer holds,
    // as its transfer committed or not; the dossier's tables are open. A note that cannot be
    // read, or whose history cannot be read, is left for the next opening.
    static void Recover(const std::filesystem::path& dataFolder);

private:
    bool Write(const std::string& text);

    std::filesystem::path m_note;
    std::filesystem::path m_written, m_target;
    std::string m_text;
    int m_fd = -1; // the note, held
};

} // namespace tx::tables
