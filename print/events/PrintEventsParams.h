// What the print events log shows: the kinds of event chosen and the period, from the first day
// to the last (an empty date leaves its side open), with the dossier's dictionary, the log's
// file and the report's titles. The form edits the period in place; the report reads the events
// through IsInFilter.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <set>
#include <string>

class DDico;

class EPrintEventsParams {
public:
    EPrintEventsParams(const DDico* dico, const Chaine& logPath, const Chaine& title,
                       const Chaine& subtitle);

    const DDico* Dico() const { return m_dico; }
    const Chaine& LogPath() const { return m_logPath; }
    const Chaine& Title() const { return m_title; }
    const Chaine& Subtitle() const { return m_subtitle; }

    // The kinds of event shown (their codes); none shows no event.
    void SetEventsFilter(std::set<std::string> kinds) { m_kinds = std::move(kinds); }
    const std::set<std::string>& EventsFilter() const { return m_kinds; }
    sDate& FirstDay() { return m_firstDay; }
    sDate& LastDay() { return m_lastDay; }

    // Whether an event of the log (its record) is of a chosen kind and within the period.
    bool IsInFilter(const unsigned char* event) const;

private:
    const DDico* m_dico;
    Chaine m_logPath;
    Chaine m_title;
    Chaine m_subtitle;
    std::set<std::string> m_kinds;
    sDate m_firstDay;
    sDate m_lastDay;
};

// The kinds of event the current dossier's log holds, in code order.
std::set<std::string> LoggedEventKinds();
