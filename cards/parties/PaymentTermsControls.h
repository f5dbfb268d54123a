// The payment method of a customer or supplier page and the first due-date line it gives: a
// method newly chosen copies its ten lines and its code into the record's terms, and the first
// line is edited only for a method with due dates and a single line. Net and ten-day terms
// fall due on no given day of the month.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <memory>

class CWnd;
class EDataTable;

namespace tx::parties {

// The terms of a party record: ten lines of days (2 bytes each), then ten of the term kind (0
// net, 1 end of month, 2 end of ten days, 3 end of month plus days), ten of the day of the
// month, ten of the percentage, ten of the thirty-days-a-month flag, and the method's code (7).
void CopyPaymentTerms(const unsigned char* method, unsigned char* terms);

// The controls of the first due-date line on a page.
struct TermsControlIds {
    UINT net, endOfMonth, decade, endOfMonthPlusDays;
    UINT daysLabel, dayOfMonthLabel, days, dayOfMonth, daysSpin, dayOfMonthSpin, thirtyDays;
};

class PaymentTermsControls {
public:
    // `terms` is the offset of the terms in the page's record.
    PaymentTermsControls(CWnd& page, const TermsControlIds& ids, uint32_t terms);
    ~PaymentTermsControls();

    // Enables the first line's controls when the record's method (its code at `methodCode`) has
    // due dates and one line, and checks the first line's term kind.
    void Update(unsigned char* record, const unsigned char* methodCode);
    // A term-kind button clicked: its kind into the first line.
    void OnTermKind(unsigned char* record, UINT id);
    // After the record's method changed: a method other than the one the terms came from gives
    // its terms (true).
    bool TakeMethod(unsigned char* record, const unsigned char* methodCode);
    bool IsTermKind(UINT id) const;

private:
    // The record's payment method read from its table; nullptr when it has none.
    const unsigned char* ReadMethod(const unsigned char* methodCode);
    void EnableDayOfMonth(bool on);

    CWnd& m_page;
    const TermsControlIds& m_ids;
    uint32_t m_terms;
    std::unique_ptr<EDataTable> m_methods;
};

} // namespace tx::parties
