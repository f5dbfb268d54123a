// The breaks of a payment-side list (due dates, payments): the records are grouped by a key
// (a date, a third party, a payment method) and by currency; a group closes with its sub-total
// when its key or the currency changes, a currency with its total on its own page, and the
// report ends with the last currency's total. The totals are records of the table's layout whose
// amounts are sums, played in the place of the table's record.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <utility>
#include <vector>

class CDevises;
class EDataTable;

namespace tx::print {

class TReportTarlen;

class ListBreaks {
public:
    struct Layout {
        size_t length;                 // of the table's record
        std::vector<uint32_t> amounts; // the doubles summed
        size_t tested;                 // the first ones that decide whether a sub-total prints
        int groupSection, currencySection;
        // Fields (offset, width) the totals take from the last record added.
        std::vector<std::pair<uint32_t, uint32_t>> copied = {};
    };
    // `grouped`: records are grouped by key; `local`: every amount is in the dossier's currency
    // (no currency breaks).
    ListBreaks(TReportTarlen& report, EDataTable& table, CDevises& currencies, Layout layout,
               bool grouped, bool local);

    // Before a record of currency `currency` and group key `key`: closes the open group when
    // either changed. False when the run stopped.
    bool Open(const Chaine& currency, const Chaine& key);
    // For a record that prints: a new currency closes the one before. False when stopped.
    bool Keep(const Chaine& currency);
    // The record printed: into the group's and the currency's totals.
    void Add();
    // After the last record: the open group, then the currency's total and the end of the
    // report when something printed. False when the run stopped.
    bool Close();
    bool Played() const { return m_played; }

private:
    bool CloseGroup();
    bool PlayTotals(std::vector<unsigned char>& totals, int section);
    bool NonZero(const std::vector<unsigned char>& totals) const;
    void ReadCurrency(const Chaine& currency);

    TReportTarlen& m_report;
    EDataTable& m_table;
    CDevises& m_currencies;
    Layout m_layout;
    bool m_grouped, m_local;
    std::vector<unsigned char> m_group, m_currency;
    Chaine m_currencyCode, m_key;
    bool m_groupOpen = false;
    bool m_played = false;
};

} // namespace tx::print
