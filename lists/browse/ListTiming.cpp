/*
 * Measures one list operation at a time and writes the figures to the user's registry. Measure
 * decides whether a call is accepted, then Start records the counters, the clock, the list's key
 * and the run number, and Stop uses these same members to write the differences. The counters are
 * running totals, so an operation's part is the value at Stop less the value at Start.
 */
#include "lists/browse/ListTiming.h"

#include "dossier/GDataTable.h"
#include "env/AppIdentity.h"
#include "lists/grid/GridCtrl.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/EnvironmentOptions.h"
#include "platform/os/RegKey.h"
#include "tables/items/ArticleCounter.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr uint32_t kTimingOptions = 0x4 | 0x400;
constexpr int32_t kRunsKept = 20;

int64_t NowMs() {
    using namespace std::chrono;
    // The steady clock does not jump when the system's time is changed; its values serve only for
    // differences.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Chaine Format(const char* format, double value) {
    return Chaine().FormatChecked(format, value);
}

Chaine RunKey(const Chaine& listKey, int32_t run) {
    char number[16];
    std::snprintf(number, sizeof number, "\\%d", int(run));
    return listKey + number;
}

// Per line in microseconds: elapsed ms x 1000 over the lines (1 without a line).
Chaine TimePerLine(int64_t elapsedMs, int64_t lines) {
    // 250 ms over 1000 lines gives 250.000 per line. Zero lines divide by 1, so the whole time is
    // shown. \xB5 is the micro sign in Windows-1252.
    return Format("%4.3f\xB5s", double(elapsedMs) * 1000.0 / double(lines > 0 ? lines : 1));
}

} // namespace

CListTiming& CListTiming::Process() {
    static CListTiming timing((GetEnvironmentOptions() & kTimingOptions) != 0);
    return timing;
}

bool CListTiming::Measure(bool start, const char* name, EDataTable* table, CGridCtrl* grid) {
    // Equal values are the two refused cases: a start while running, a stop while idle.
    if (start == m_running)
        return false;
    // Changed before the test of m_on, so the pairing of starts and stops is followed even when
    // nothing is written.
    m_running = start;
    if (!m_on)
        return false;
    if (start)
        Start(name, table);
    else
        Stop(table, grid);
    return true;
}

void CListTiming::Start(const char* name, EDataTable* table) {
    m_construct = GDataTable::NbGDataConstruct;
    m_readLinks = GDataTable::NbGDataReadLinks;
    m_calcExt = ArticleCalcExtCount();
    m_startMs = NowMs();
    const DRubricTable* rubric = table != nullptr ? table->GetRubric() : nullptr;
    m_listKey = Chaine("GDataCount\\") + (name != nullptr ? name : "???") + "\\" +
                (rubric != nullptr ? rubric->GetFileName() : Chaine("???"));
    // A count not yet stored reads as 0, which makes the first run 1. The new number is stored
    // only by Stop, so a run that was never stopped has its number used again.
    m_run = ERegValue(ERegKey(kRegAppUser, m_listKey), "RefreshCount").Get(0) + 1;
    // Run 21 deletes run 1, which leaves 2 to 21; one deletion per start is enough because the
    // numbers go up by one.
    if (m_run > kRunsKept)
        ERegKey(kRegAppUser, RunKey(m_listKey, m_run - kRunsKept)).Delete();
    const ERegKey run(kRegAppUser, RunKey(m_listKey, m_run));
    char version[32];
    std::snprintf(version, sizeof version, "%d.%d.%d", TX_VERSION_MAJOR, TX_VERSION_MINOR,
                  TX_VERSION_PATCH);
    ERegValue(run, "Version").Set(version);
    ERegValue(run, "Name").Set(GetAppSocietyName());
    ERegValue(run, "B4 - GData Construct").Set(int32_t(m_construct));
    ERegValue(run, "B4 - GData ReadLinks").Set(int32_t(m_readLinks));
    ERegValue(run, "B4 - CArticle CalcExt").Set(int32_t(m_calcExt));
}

void CListTiming::Stop(EDataTable* table, CGridCtrl* grid) {
    // Read first, so that the registry writes below are not counted in the time.
    const int64_t elapsed = NowMs() - m_startMs;
    ERegValue(ERegKey(kRegAppUser, m_listKey), "RefreshCount").Set(m_run);
    const ERegKey run(kRegAppUser, RunKey(m_listKey, m_run));
    ERegValue(run, "Delta - GData Construct")
        .Set(int32_t(GDataTable::NbGDataConstruct - m_construct));
    ERegValue(run, "Delta - GData ReadLinks")
        .Set(int32_t(GDataTable::NbGDataReadLinks - m_readLinks));
    ERegValue(run, "Delta - CArticle CalcExt").Set(int32_t(ArticleCalcExtCount() - m_calcExt));
    if (grid != nullptr)
        ERegValue(run, "NumRows (Display)").Set(int32_t(grid->GetNumberRows()));
    // The figures of the grid and of the table are written only for the one that was given; a null
    // pointer just leaves its values out of the run.
    int64_t records = 0;
    if (table != nullptr) {
        records = table->GetNbDatas(false);
        ERegValue(run, "Filter").Set(table->IsFilter() ? 1 : 0);
        ERegValue(run, "NumRows (DataBase)").Set(int32_t(records));
    }
    ERegValue(run, "Total time").Set(Format("%4.3fs", double(elapsed) / 1000.0));
    if (grid != nullptr)
        ERegValue(run, "Time / line (Display)").Set(TimePerLine(elapsed, grid->GetNumberRows()));
    if (table != nullptr)
        ERegValue(run, "Time / line (DataBase)").Set(TimePerLine(elapsed, records));
}
