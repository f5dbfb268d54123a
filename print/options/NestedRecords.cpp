/*
 * Plays the lines whose key starts with a given prefix, with optional header and footer sections;
 * KeySegment builds the fixed-width pieces such prefixes need.
 */
#include "print/options/NestedRecords.h"

#include "platform/engine/EDataTable.h"
#include "platform/report/TReport.h"

namespace tx::print {

int PlayNestedRecords(tx::report::TReport& report, EDataTable& lines, int key,
                      const std::string& prefix, const NestedSections& sections) {
    lines.SetKeyRange(key, prefix.data(), int(prefix.size()), nullptr, 0);
    bool played = false;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        // The header waits for the first record, so an empty range plays none.
        if (!played && sections.header >= 0 && report.Play(sections.header) == 0 &&
            sections.headerCounts)
            return 0;
        played = true;
        if (report.Play(sections.entry) == 0 ||
            (sections.second >= 0 && report.Play(sections.second) == 0))
            return 0;
    }
    if (sections.footer < 0 || (!played && !sections.footerWhenNone))
        return 1;
    return report.Play(sections.footer);
}

std::string KeySegment(const std::string& code, size_t width) {
    // A longer code is cut: "ABCDEF" with a width of 5 becomes "ABCDE".
    std::string segment = code.substr(0, width);
    segment.resize(width, '\0');
    return segment;
}

} // namespace tx::print
