// One request file of the batch printing: another program asks, in an XML file dropped into the
// watched folder, for documents of a dossier to be printed (root "krprintbatch", one "doc"
// element a document), or for the open dossier to be closed. The file is deleted once the print
// job of its last document has ended. Each document printed or not, and each file refused, is
// written in the dossier's event log.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tx::print {

class CPrintBatchEngine;

// What the batch printing asks of the application about its dossier.
class PrintBatchHost {
public:
    virtual ~PrintBatchHost() = default;
    virtual bool IsDossierOpen() const = 0;
    // The open dossier's file; empty when none is open.
    virtual Chaine DossierPath() const = 0;
    // The open dossier's key; 0 when none is open.
    virtual uint64_t DossierKey() const = 0;
    // The file of the known dossier of key `key`; empty when no known dossier has it.
    virtual Chaine DossierOfKey(uint64_t key) const = 0;
    virtual void OpenDossier(const Chaine& path) = 0;
    // Asks the main window to close the open dossier ("Fermer le dossier").
    virtual void CloseDossier() = 0;
};

class CPrintBatchFile : public std::enable_shared_from_this<CPrintBatchFile> {
public:
    static constexpr uint8_t kNoKind = 255;
    struct Doc {
        uint8_t kind = kNoKind;
        char prefix[4] = {}; // at most three characters
        uint32_t number = 0;
        Chaine model;
        int32_t copies = -1;
        int32_t printerId = 0;
        bool toSend = true;
        // A document is printed only with a kind and a prefix or a number.
        bool Printable() const { return kind != kNoKind && (prefix[0] != '\0' || number != 0); }
    };

    // Reads the file at `path` when it is not empty.
    explicit CPrintBatchFile(const Chaine& path = Chaine());

    // Parses the file; false (the file invalid, Error() telling why) when it is no readable
    // request.
    bool Read(const Chaine& path);
    // Serves the file once: prints its documents in the open dossier, or closes or opens the
    // dossier it names, one step a call.
    void Process(PrintBatchHost& host, const CPrintBatchEngine& engine);
    // The print job of entry `index` has ended, the document printed or not.
    void OnJobEnded(size_t index, bool printed);
    // Deletes the file from the folder and forgets its entries.
    void Delete();

    bool IsValid() const { return m_valid; }
    const Chaine& Path() const { return m_path; }
    const std::vector<Doc>& Entries() const { return m_entries; }
    const Chaine& Folder() const { return m_folder; }
    bool CloseRequest() const { return m_closeRequest; }
    int32_t Remaining() const { return m_remaining; }
    int32_t Pending() const { return m_pending; }
    // Why the file was refused; empty for a valid file.
    const Chaine& Error() const { return m_error; }

private:
    // Whether the file names a dossier other than the open one.
    bool NamesAnotherDossier(const PrintBatchHost& host) const;
    void PrintEntries();
    void OpenNamedDossier(PrintBatchHost& host) const;

    Chaine m_path;
    bool m_valid = false;
    std::vector<Doc> m_entries;
    Chaine m_folder;
    bool m_closeRequest = false;
    int32_t m_remaining = 0;
    int32_t m_pending = 0;
    Chaine m_error;
};

// Writes in the open dossier's event log that the request file `path` was refused for `reason`;
// false when nothing could be written.
bool LogRefusedBatchFile(const Chaine& path, const Chaine& reason);

} // namespace tx::print
