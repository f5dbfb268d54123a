/*
 * Decides where the subtotal groups of a printed list close. Each group keeps the packed bytes its
 * fields had in the preceding document and compares them with the record the constructor was
 * pointed at, which the caller refills for each document. The caller asks IsBreak group by group,
 * then calls Remember, so that the next comparison starts from this document.
 */
#include "print/framework/lists/JournalBreaks.h"

#include <cstring>

namespace tx::print {

namespace {

sDate DateAt(const unsigned char* at) {
    sDate date;
    std::memcpy(&date, at, sizeof date);
    return date;
}

// The first day from `from` (itself included) that falls on `weekEndDay`.
sDate WeekEnd(sDate from, int weekEndDay) {
    // The bound ends the walk when `weekEndDay` is no value that GetDayOfWeek returns.
    for (int i = 0; i < 8 && from.GetDayOfWeek() != weekEndDay; ++i)
        from.NextDay();
    return from;
}

// The group's fields of the record at `current` become its previous values.
void KeepCurrent(JournalBreaks::Group& group, const unsigned char* current) {
    size_t at = 0;
    for (const JournalBreaks::Field& field : group.fields) {
        std::memcpy(group.previous.data() + at, current + field.offset, field.width);
        at += field.width;
    }
}

} // namespace

void JournalBreaks::Add(int section, Kind kind, unsigned char* totals, bool header,
                        std::vector<Field> fields) {
    size_t length = 0;
    for (const Field& field : fields)
        length += field.width;
    Group group{section, kind, totals, header, std::move(fields), {}, true};
    group.previous.assign(length, 0);
    m_groups.push_back(std::move(group));
}

bool JournalBreaks::IsBreak(size_t i, int weekEndDay, bool force, sDate* periodDate) {
    Group& group = m_groups.at(i);
    bool closes = false;
    sDate previousDate;
    size_t at = 0;
    // The loop goes on once a change is found, because a later date field still has to fill
    // `previousDate`.
    for (const Field& field : group.fields) {
        const unsigned char* before = group.previous.data() + at;
        const unsigned char* now = m_current + field.offset;
        at += field.width;
        const bool changed = std::memcmp(before, now, field.width) != 0;
        if (group.kind == kPlain || !field.date) {
            closes = closes || changed;
            continue;
        }
        const sDate was = DateAt(before), is = DateAt(now);
        previousDate = was;
        if (group.kind == kMonth) {
            // The year is not compared: January after January of another year stays one month.
            closes = closes || was.month != is.month;
        } else if (changed) {
            if (was.DaysUntil(is) >= 8) {
                closes = true;
            } else {
                // The previous date is tested, the current one is not: with Sunday as closing day,
                // Friday to Monday passes a Sunday and closes, while Monday to the next Sunday
                // does not.
                for (sDate day = was; day < is && !closes; day.NextDay())
                    closes = day.GetDayOfWeek() == weekEndDay;
            }
        }
    }
    if (!closes && !force)
        return false;
    if (periodDate != nullptr && group.kind == kWeek)
        *periodDate = WeekEnd(previousDate, weekEndDay);
    else if (periodDate != nullptr && group.kind == kMonth)
        *periodDate = previousDate;
    // Without a break the old values stay in place until Remember.
    KeepCurrent(group, m_current);
    return true;
}

void JournalBreaks::Remember() {
    for (Group& group : m_groups) {
        KeepCurrent(group, m_current);
        group.fresh = false;
    }
}

} // namespace tx::print
