// The agenda's tables: events, their day index (one record per day an event covers, so that a
// day's events are found without a scan) and recurrence patterns. An event and its index records
// are written, replaced or deleted in one transaction: another workstation never sees one
// without the other.
#pragma once

#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/CalendarIndexes.h"
#include "dictionary/rec/CalendarReccurencePatterns.h"
#include "dossier/GDataTable.h"

#include <memory>
#include <set>

class CClient;
class CFourn;

// Bounds of the agenda's searches and lists; an empty date or code, a zero time or the extreme
// numbers are no bound.
struct FiltreEvenements {
    FiltreEvenements();
    int32_t etatMin, etatMax;
    int32_t modeleMin, modeleMax;
    EDate debutMin, debutMax;
    tx::dico::RecTime heureDebutMin, heureDebutMax;
    EDate finMin, finMax;
    tx::dico::RecTime heureFinMin, heureFinMax;
    char utilisateurMin[21];
    char utilisateurMax[21];
};

class CCalendarIndexes : public GDataTable {
public:
    CCalendarIndexes();
    tx::rec::CalendarIndexes Rec() const { return tx::rec::CalendarIndexes(GetBuffer()); }
    // The index records of an event: removed, or made for each day it covers (its start day
    // only for the master of a repeating event). False at the first failing write.
    bool DeleteIndexes(const unsigned char* event);
    bool BuildIndexes(const unsigned char* event);
};

class CCalendarEvents : public GDataTable {
public:
    CCalendarEvents();
    ~CCalendarEvents() override;

    tx::rec::CalendarEvents Rec() const { return tx::rec::CalendarEvents(GetBuffer()); }

    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    bool DeleteLoop() override;
    void InitBuffer() override;
    void CalcExtensions() override;
    bool IsInFilter() override;
    // The whole day index made again from the events.
    bool RebuildIndexes();

    // The fields the agenda exchanges as an event's own properties.
    const std::set<int>& Identifiants() const { return m_identifiants; }

    const FiltreEvenements* Filtre = nullptr;
    // Computed fields name the event's customer or supplier.
    bool LireTiers = false;

private:
    std::set<int> m_identifiants;
    std::unique_ptr<CClient> m_clients;
    std::unique_ptr<CFourn> m_fourn;
};

class CCalendarReccurencePatterns : public GDataTable {
public:
    CCalendarReccurencePatterns();
    void InitBuffer() override;
    bool IsInFilter() override { return true; }
};
