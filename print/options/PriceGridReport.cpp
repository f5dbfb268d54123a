/*
 * Plays the price grids one after another, each followed by the items and then the item families
 * it prices. Both kinds share one entries table, where a byte after the grid code in the key tells
 * them apart, so a key prefix picks out one grid and one kind. Ungrouped items and families are
 * played straight from that prefix, while grouped items are first collected as record positions by
 * family and then read again. A play that returns 0 ends the walk.
 */
#include "print/options/PriceGridReport.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/GTArtFam.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/report/TReport.h"
#include "print/framework/PrintJob.h"
#include "print/options/NestedRecords.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace tx::print {

namespace {

// The sections of a grid's model.
enum : int {
    // The values count from 0 in this order and go to the report as section numbers, so one
    // inserted here would shift those that follow.
    kGridSection,
    kItemsHeader,
    kFamilyHeading,
    kItemEntry,
    kItemsFooter,
    kFamiliesHeader,
    kFamilyEntry,
    kFamiliesFooter,
};

// What a grid prices: its entries of one kind, each played with the entries table on it.
class GridEntries {
public:
    GridEntries(tx::report::TReport& report, SPrintOption& job)
        : m_report(report), m_entries(tx::rec::GTArtFam::kTable),
          m_families(tx::rec::Famille::kTable), m_items(tx::rec::Article::kTable) {
        // Entries and families are bound once, before any grid is played; the items table is not
        // bound, as it only serves to find an item's family.
        tx::report::AddRubricToReport(m_entries.GetRubric()->GetName(), m_entries.GetBuffer(),
                                      job.ActivePrint());
        tx::report::AddRubricToReport(m_families.GetRubric()->GetName(), m_families.GetBuffer(),
                                      job.ActivePrint());
    }

    // The key prefix of the grid's entries of `kind`.
    static std::string Prefix(const char* grid, uint8_t kind) {
        return KeySegment(grid, 7) + char(kind);
    }
    // The positions of the grid's entries of `kind`, in key order (the priced code's).
    std::vector<int32_t> Positions(const char* grid, uint8_t kind) {
        const std::string prefix = Prefix(grid, kind);
        m_entries.SetKeyRange(0, prefix.data(), int(prefix.size()), nullptr, 0);
        std::vector<int32_t> positions;
        // The positions are all gathered before any record is read again, so the RePos calls of
        // PlayItems cannot disturb this scan.
        for (int32_t pos = m_entries.GetFirst(); pos >= 0; pos = m_entries.GetNext())
            positions.push_back(pos);
        return positions;
    }

    int PlayItems(const char* grid, bool byFamily) {
        if (!byFamily)
            return PlayNestedRecords(m_report, m_entries, 0, Prefix(grid, 0),
                                     {kItemsHeader, kItemEntry, kItemsFooter});
        // The entries under their item's family, the families in code order; an entry whose
        // item is gone is left out.
        std::map<std::string, std::vector<int32_t>> byFamilies;
        // If A1 and A3 belong to F2 and A2 to F1, the map gives F1 with A2, then F2 with A1 and
        // A3, each family keeping the key order of its entries.
        for (const int32_t pos : Positions(grid, 0)) {
            if (m_entries.RePos(pos) < 0)
                continue;
            // The lookup passes all 17 bytes, so the code, cut to 16 characters, goes into a
            // zeroed buffer.
            char item[17] = {};
            const std::string_view code = tx::rec::GTArtFam(m_entries.GetBuffer()).Code();
            code.copy(item, sizeof item - 1);
            if (m_items.GetEqual(0, item, int(sizeof item)) < 0)
                continue;
            byFamilies[std::string(tx::rec::Article(m_items.GetBuffer()).CodeFam())].push_back(pos);
        }
        bool headed = false;
        for (const auto& [family, positions] : byFamilies) {
            char code[9] = {};
            std::strncpy(code, family.c_str(), sizeof code);
            // A family code missing from its table still gets a heading, on a buffer reset by
            // InitBuffer instead of the previous family's record.
            if (m_families.GetEqual(0, code, int(sizeof code)) < 0)
                m_families.InitBuffer();
            if (headed && m_report.Play(kFamilyHeading) == 0)
                return 0;
            for (const int32_t pos : positions) {
                if (m_entries.RePos(pos) < 0)
                    continue;
                // The items header waits for the first entry that can be read again, and that
                // family's heading follows it; later families play theirs before their entries.
                if (!headed) {
                    headed = true;
                    if (m_report.Play(kItemsHeader) == 0 || m_report.Play(kFamilyHeading) == 0)
                        return 0;
                }
                if (m_report.Play(kItemEntry) == 0)
                    return 0;
            }
        }
        // A grid with no item played skips the footer and still counts as a success.
        return !headed || m_report.Play(kItemsFooter) != 0 ? 1 : 0;
    }

    int PlayFamilies(const char* grid) {
        return PlayNestedRecords(m_report, m_entries, 0, Prefix(grid, 1),
                                 {kFamiliesHeader, kFamilyEntry, kFamiliesFooter});
    }

private:
    tx::report::TReport& m_report;
    EDataTable m_entries, m_families, m_items;
};

} // namespace

int PlayPriceGrids(tx::report::TReport& report, EDataTable& grids, SPrintOption& job,
                   bool byFamily) {
    GridEntries entries(report, job);
    return ForEachTableRecord(grids, job, false, [&] {
        const std::string grid(reinterpret_cast<const char*>(grids.GetBuffer()));
        if (report.Play(kGridSection) == 0 || entries.PlayItems(grid.c_str(), byFamily) == 0)
            return 0;
        return entries.PlayFamilies(grid.c_str());
    });
}

} // namespace tx::print
