// The batch printing: every few seconds (the machine's "BatchPrint" settings: "Frequency" in
// seconds, 0 for off, and the watched "Directory"), the request files of the folder are read
// once each and served from the application's idle time, until each is deleted. A file that is
// no request stays in the folder; it is told once in the dossier's event log.
#pragma once

#include "print/documents/PrintBatchFile.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace tx::print {

class CPrintBatchEngine {
public:
    // The tick count in milliseconds; the system's by default.
    using Clock = std::function<uint32_t()>;
    explicit CPrintBatchEngine(PrintBatchHost& host, Clock clock = nullptr);

    // One step of the idle rotation: poll the folder when it is time, drop the files done, serve
    // the others.
    void Step();
    // True when batch printing is off or no request file has a print job pending.
    bool HasNoPendingPrints() const;

    bool IsActive() const { return m_frequency != 0 && !m_folder.IsEmpty(); }
    const std::map<std::string, std::shared_ptr<CPrintBatchFile>>& Files() const { return m_files; }

private:
    void Poll();
    void Purge();
    void Process();

    PrintBatchHost& m_host;
    Clock m_clock;
    uint32_t m_frequency = 0;
    uint32_t m_lastPoll = 0;
    Chaine m_folder;
    // Keyed by the file's path without regard to case.
    std::map<std::string, std::shared_ptr<CPrintBatchFile>> m_files;
    // The refused files already told in the event log, by the same key.
    std::set<std::string> m_refused;
};

} // namespace tx::print
