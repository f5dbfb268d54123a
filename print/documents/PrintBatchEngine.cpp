// The batch printing (see PrintBatchEngine.h).
#include "print/documents/PrintBatchEngine.h"

#include "core/NativePath.h"
#include "platform/os/RegKey.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace tx::print {

namespace {

// The cut to 32 bits makes the count start again from 0 after 2^32 ms, about 49.7 days; Poll
// allows for it.
uint32_t SystemTicks() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::string CaseFreeKey(const Chaine& path) {
    Chaine key = path;
    key.MakeLower();
    return key.c_str();
}

} // namespace

// The settings are read once, here. Taking the clock now makes the first poll wait a full period.
CPrintBatchEngine::CPrintBatchEngine(PrintBatchHost& host, Clock clock)
    : m_host(host), m_clock(clock ? std::move(clock) : Clock(&SystemTicks)) {
    const ERegKey settings(kRegAppMachine, "BatchPrint");
    m_frequency = uint32_t(ERegValue(settings, "Frequency").Get(int32_t(0)));
    m_folder = ERegValue(settings, "Directory").Get("");
    m_lastPoll = m_clock();
}

void CPrintBatchEngine::Step() {
    if (!IsActive())
        return;
    Poll();
    Purge();
    Process();
}

bool CPrintBatchEngine::HasNoPendingPrints() const {
    if (!IsActive())
        return true;
    for (const auto& [path, file] : m_files)
        if (file->Pending() > 0)
            return false;
    return true;
}

void CPrintBatchEngine::Poll() {
    const uint32_t now = m_clock();
    if (now < m_lastPoll) // the tick counter wrapped
        m_lastPoll = now;
    // The frequency is in seconds and the clock in milliseconds: 5 waits for 5000 ticks.
    if (now - m_lastPoll < m_frequency * 1000u)
        return;
    m_lastPoll = now;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> found;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(tx::core::NativePath(m_folder), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".xml")
            found.push_back(entry.path());
    for (const fs::path& path : found) {
        auto file = std::make_shared<CPrintBatchFile>(tx::core::NativeToProgramPath(path.string()));
        const std::string key = CaseFreeKey(file->Path());
        // Files still in the folder are parsed again at each poll, but try_emplace keeps the entry
        // already held, with its counts and sent marks, so nothing is printed twice. A refusal is
        // remembered only once it was logged; until then it is tried again.
        if (file->IsValid())
            m_files.try_emplace(key, std::move(file));
        else if (m_refused.count(key) == 0 && LogRefusedBatchFile(file->Path(), file->Error()))
            m_refused.insert(key);
    }
}

void CPrintBatchEngine::Purge() {
    // Delete makes a served file invalid. Dropping its key lets a new request of the same name be
    // taken.
    std::erase_if(m_files, [](const auto& entry) { return !entry.second->IsValid(); });
}

void CPrintBatchEngine::Process() {
    // A file served may open or close the dossier: each is held while it is served.
    std::vector<std::shared_ptr<CPrintBatchFile>> files;
    for (const auto& [path, file] : m_files)
        files.push_back(file);
    for (const auto& file : files)
        if (file->IsValid())
            file->Process(m_host, *this);
}

} // namespace tx::print
