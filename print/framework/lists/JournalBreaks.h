// The subtotal groups of the sales and purchase journals. A group is closed by a change of some
// fields of the current document (a date, the third party, the representative, the warehouse):
// compared as they stand, by week (a week closes on the chosen weekday) or by month. Each group
// names the report section that prints its total and the totals record that accumulates it.
#pragma once

#include "env/Date.h"

#include <cstdint>
#include <vector>

namespace tx::print {

class JournalBreaks {
public:
    enum Kind { kPlain = 0, kWeek = 1, kMonth = 2 };
    // A field of the document record.
    struct Field {
        uint32_t offset, width;
        bool date;
    };
    struct Group {
        int section;
        Kind kind;
        unsigned char* totals; // not owned
        bool header;
        std::vector<Field> fields;
        std::vector<unsigned char> previous; // the fields' values of the previous document
        bool fresh = true;                   // no document seen yet
    };

    // Groups over the document record at `current` (the table's buffer).
    explicit JournalBreaks(const unsigned char* current) : m_current(current) {}

    void Clear() { m_groups.clear(); }
    void Add(int section, Kind kind, unsigned char* totals, bool header, std::vector<Field> fields);
    size_t Count() const { return m_groups.size(); }
    const Group& At(size_t i) const { return m_groups[i]; }
    // Whether group `i` closes at the current document (always when forced). A week or month
    // that closes dates `periodDate` (the week's closing day, the month's last document date)
    // before taking the current date.
    bool IsBreak(size_t i, int weekEndDay, bool force, sDate* periodDate);
    // The current document's values become the previous ones of every group.
    void Remember();

private:
    const unsigned char* m_current;
    std::vector<Group> m_groups;
};

} // namespace tx::print
