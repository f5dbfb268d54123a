// The parameters of the print events log (see PrintEventsParams.h).
#include "print/events/PrintEventsParams.h"

#include "dictionary/rec/EventLog.h"
#include "platform/engine/EDataTable.h"

EPrintEventsParams::EPrintEventsParams(const DDico* dico, const Chaine& logPath,
                                       const Chaine& title, const Chaine& subtitle)
    : m_dico(dico), m_logPath(logPath), m_title(title), m_subtitle(subtitle) {}

bool EPrintEventsParams::IsInFilter(const unsigned char* event) const {
    tx::rec::EventLog rec(const_cast<unsigned char*>(event));
    if (m_kinds.count(std::string(rec.Code())) == 0)
        return false;
    const sDate day = rec.DateEvt();
    // Both ends count: with a first day of 3 March and a last day of 5 March, events of the 3rd,
    // 4th and 5th pass; with an empty last day, later ones pass too.
    return (m_firstDay.IsEmpty() || day >= m_firstDay) && (m_lastDay.IsEmpty() || day <= m_lastDay);
}

std::set<std::string> LoggedEventKinds() {
    std::set<std::string> kinds;
    EDataTable events{int(tx::rec::EventLog::kTable)};
    // Reads the whole log whatever the period chosen; the set keeps each code once.
    for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
        kinds.insert(std::string(tx::rec::EventLog(events.GetBuffer()).Code()));
    return kinds;
}
