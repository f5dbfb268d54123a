#include "accounting/masterdata/FatCloneLogFile.h"

#include "core/NativePath.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"

#include <chrono>

namespace tx::accounting {

uint32_t LogClock::TickMs() const {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::time_t LogClock::Now() const {
    return std::time(nullptr);
}

CFatCloneLogFile::CFatCloneLogFile(const Chaine& path, const DDico* dico, const LogClock& clock)
    : m_dico(dico), m_clock(clock), m_startTick(clock.TickMs()) {
    const std::string native = tx::core::NativePath(path);
    m_file = native.empty() ? nullptr : std::fopen(native.c_str(), "a");
    if (!m_file)
        return;
    std::fputc('\n', m_file);
    WriteStamped("Varnok Export started on %s");
}

CFatCloneLogFile::~CFatCloneLogFile() {
    if (!m_file)
        return;
    WriteStamped("Varnok Export finished on %s\n");
    std::fclose(m_file);
}

void CFatCloneLogFile::WriteStamped(const char* pattern) {
    const std::time_t now = m_clock.Now();
    // The C library's form: 24 characters and a line feed.
    char text[32] = {};
    ctime_r(&now, text);
    std::fputs(Chaine().FormatChecked(pattern, text).c_str(), m_file);
    std::fflush(m_file);
}

Chaine CFatCloneLogFile::GetElapsed() const {
    const uint32_t ms = m_clock.TickMs() - m_startTick;
    Chaine text;
    text.Format("%02u:%02u:%02u.%03u", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    return text;
}

void CFatCloneLogFile::WriteLine(const Chaine& text, const Chaine& name) {
    if (!m_file)
        return;
    std::fprintf(m_file, "\t[%s]", GetElapsed().c_str());
    if (!name.IsEmpty())
        std::fprintf(m_file, " '%s' ", name.c_str());
    std::fprintf(m_file, "%s\n", text.c_str());
    std::fflush(m_file);
}

bool CFatCloneLogFile::OnStatus(const EFatClone::Status& status) {
    if (status.tableId == 0 || (status.tableId == m_lastTableId && status.state == m_lastState))
        return true;
    m_lastState = status.state;
    if (status.tableId != m_lastTableId) {
        m_lastTableId = status.tableId;
        const DRubricTable* table = m_dico ? m_dico->GetTable(status.tableId) : nullptr;
        m_name = (table ? table->GetFileName() : Chaine()) + Chaine(" ");
    }
    Chaine text = status.text;
    switch (status.state) {
    case EFatClone::kRunning:
        text += " (Running)";
        break;
    case EFatClone::kCancelled:
        text += " (Canceled)";
        break;
    case EFatClone::kError:
        text += " (Error)";
        break;
    case EFatClone::kCompleted:
        text = " Export completed.";
        m_name = Chaine();
        break;
    default:
        break;
    }
    WriteLine(text, m_name);
    return true;
}

} // namespace tx::accounting
