// The event log: rows of the dossier's "EventLog" table, stamped with the local clock.
#include "dossier/EEventLog.h"

#include "core/AppServices.h"
#include "dictionary/rec/EventLog.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDate.h"
#include "platform/engine/ESchema.h"

#include <chrono>
#include <string_view>

namespace {

std::string_view View(const Chaine& text) {
    return std::string_view(text.c_str(), static_cast<size_t>(text.GetLength()));
}

} // namespace

EEventLog::EEventLog(const DRubricTable* table) {
    if (table == nullptr)
        return;
    auto log = std::make_unique<GDataTable>(static_cast<int>(table->GetAccelerator()));
    if (log->IsOpen())
        m_table = std::move(log);
}

EEventLog::~EEventLog() = default;

bool EEventLog::IsOpen() const {
    return m_table != nullptr;
}

Chaine EEventLog::BtrPathName() const {
    return m_table != nullptr ? m_table->GetPathFileName() : Chaine();
}

bool EEventLog::AddEvent(const Chaine& code, const Chaine& text, const Chaine& extra) {
    if (m_table == nullptr)
        return false;
    // Date and time come from one reading of the clock, so an entry written at midnight does
    // not get the new day with the old time.
    ETimeStamp now;
    now.FromUnixTime(std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count());
    const ETimeZone& local = ETimeZone::Local();
    m_table->InitBuffer();
    tx::rec::EventLog rec(m_table->GetBuffer());
    rec.SetDateEvt(EDate(now.GetDate(local)));
    const sTime time = now.GetTime(local);
    rec.SetHeureEvt({time.hundredths, time.seconds, time.minutes, time.hours});
    rec.SetCode(View(code));
    rec.SetTexte(View(text));
    rec.SetExtra(View(extra));
    return m_table->Insert() >= 0;
}

bool EEventLog::AddEventUI(const Chaine& code, const Chaine& text, bool show, const Chaine& extra) {
    bool written = AddEvent(code, text, extra);
    if (show)
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
    return written;
}

bool AddEventLog(const Chaine& code, const Chaine& text, Chaine extra, bool withUI) {
    ESchema* schema = ESchema::Current();
    DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    EEventLog log(dico != nullptr ? dico->FindRubric("EventLog") : nullptr);
    if (!log.IsOpen())
        return false;
    return withUI ? log.AddEventUI(code, text, true, extra) : log.AddEvent(code, text, extra);
}
