/*
 * Fills a combo box with consecutive months and keeps a parallel vector of their first days. Entry
 * checks an index, or the current selection when it is negative, before the date getters read the
 * vector.
 */
#include "cards/consult/ComboPeriodeCompta.h"

#include <cstdio>

void CComboPeriode::Fill(const EDate& first, const EDate& last) {
    ResetContent();
    m_months.clear();
    m_last = last;
    EDate month = first.IsValid() ? first : [] {
        EDate today;
        today.Today();
        return today;
    }();
    // Starting on day 1 keeps the month of `last` in the list: from 15/03 to 10/05, 01/05 passes
    // the test where 15/05 would not.
    month = EDate(1, month.month, month.year);
    while (month <= last) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%04d", int(month.month), int(month.year));
        // A refused entry ends the list before the vector grows, so both keep the same indices.
        if (AddString(text) < 0)
            break;
        m_months.push_back(month);
        month.SetNbMonths(1);
    }
}

int CComboPeriode::Entry(int index) const {
    if (index < 0)
        index = GetCurSel();
    return index >= 0 && size_t(index) < m_months.size() ? index : -1;
}

EDate CComboPeriode::GetStartDate(int index) const {
    const int entry = Entry(index);
    return entry >= 0 ? m_months[size_t(entry)] : EDate();
}

EDate CComboPeriode::GetEndDate(int index) const {
    const int entry = Entry(index);
    if (entry < 0)
        return EDate();
    const EDate& month = m_months[size_t(entry)];
    // With a last date of 15/06, June ends on 15/06 and May still on 31/05.
    const EDate end(month.GetLastDayOfMonth(), month.month, month.year);
    return end > m_last ? m_last : end;
}

void CComboPeriode::SelectDate(const EDate& date) {
    if (m_months.empty())
        return;
    int chosen = 0;
    for (size_t i = 0; i < m_months.size(); ++i)
        if (m_months[i] <= date)
            chosen = int(i);
    SetCurSel(chosen);
}
