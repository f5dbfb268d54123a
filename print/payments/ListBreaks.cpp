/*
 * Adds up the printed records of a list and plays sub-totals and totals at each break. A record
 * goes through Open, then Keep if it prints, then Add once printed; Close follows the last one.
 * Both totals are buffers laid out like the table's record, and m_played, set by Add, tells the
 * other steps whether a currency total is due.
 */
#include "print/payments/ListBreaks.h"

#include "platform/engine/EDataTable.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintJob.h"
#include "print/payments/PaymentPrintRecords.h"
#include "tables/base/AppTables.h"

#include <algorithm>
#include <cstring>

namespace tx::print {

ListBreaks::ListBreaks(TReportTarlen& report, EDataTable& table, CDevises& currencies,
                       Layout layout, bool grouped, bool local)
    : m_report(report), m_table(table), m_currencies(currencies), m_layout(std::move(layout)),
      m_grouped(grouped), m_local(local), m_group(m_layout.length, 0),
      m_currency(m_layout.length, 0) {}

void ListBreaks::ReadCurrency(const Chaine& currency) {
    m_currencyCode = currency;
    ReadPaymentCurrency(m_currencies, currency);
}

bool ListBreaks::Open(const Chaine& currency, const Chaine& key) {
    if (m_local)
        ReadCurrency(AppTables::Get().DeviseDossier());
    else if (!m_played)
        ReadCurrency(currency);
    // The same key in another currency also closes the group. The current currency changes only in
    // Keep, so a record that doesn't print leaves the currency's total open.
    const bool otherCurrency = !m_local && currency != m_currencyCode;
    if (m_groupOpen && (otherCurrency || key != m_key) && !CloseGroup())
        return false;
    m_key = key;
    m_groupOpen = true;
    return true;
}

bool ListBreaks::Keep(const Chaine& currency) {
    if (m_local || currency == m_currencyCode)
        return true;
    // The total must play before ReadCurrency, while m_currencies still holds the currency it
    // belongs to.
    if (m_played && !PlayTotals(m_currency, m_layout.currencySection))
        return false;
    ReadCurrency(currency);
    if (m_played)
        m_report.StartPage();
    return true;
}

void ListBreaks::Add() {
    m_played = true;
    for (std::vector<unsigned char>* totals : {&m_group, &m_currency}) {
        for (const uint32_t offset : m_layout.amounts) {
            // Copied through memcpy because an offset in the record need not be aligned for a
            // double.
            double sum, amount;
            std::memcpy(&sum, totals->data() + offset, sizeof sum);
            std::memcpy(&amount, m_table.GetBuffer() + offset, sizeof amount);
            sum += amount;
            std::memcpy(totals->data() + offset, &sum, sizeof sum);
        }
        for (const auto& [offset, width] : m_layout.copied)
            std::memcpy(totals->data() + offset, m_table.GetBuffer() + offset, width);
    }
}

bool ListBreaks::Close() {
    if (!CloseGroup())
        return false;
    if (!m_played) {
        // Nothing went out: the user hears why rather than getting no file and no word.
        tx::print::TellNothingToPrint();
        return true;
    }
    if (!PlayTotals(m_currency, m_layout.currencySection))
        return false;
    m_report.End();
    return true;
}

bool ListBreaks::CloseGroup() {
    m_groupOpen = false;
    // An ungrouped list, or tested sums of zero such as 100 and -100, closes without a sub-total
    // and still succeeds.
    return !m_grouped || !NonZero(m_group) || PlayTotals(m_group, m_layout.groupSection);
}

bool ListBreaks::NonZero(const std::vector<unsigned char>& totals) const {
    return std::any_of(m_layout.amounts.begin(), m_layout.amounts.begin() + long(m_layout.tested),
                       [&totals](uint32_t offset) {
                           double amount;
                           std::memcpy(&amount, totals.data() + offset, sizeof amount);
                           return amount != 0;
                       });
}

bool ListBreaks::PlayTotals(std::vector<unsigned char>& totals, int section) {
    // Cleared even when the run stopped, so the next total starts from zero.
    const bool played = PlayTotalsInPlace(m_report, m_table.GetBuffer(), totals, section);
    std::fill(totals.begin(), totals.end(), 0);
    return played;
}

} // namespace tx::print
