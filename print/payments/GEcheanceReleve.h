// The due dates of the periodic statements: those within the statement's bounds (the invoices'
// period, the due dates when their range was chosen, the invoice numbers) whose currency, when
// the statement bounds the currencies, has its label between the two chosen. Walks of the table
// skip every other due date.
#pragma once

#include "core/Chaine.h"
#include "print/options/OptionPrintDevises.h"
#include "tables/payments/CGEcheance.h"

#include <string_view>

namespace tx::print {

struct DueDateBounds;

class CGEcheanceReleve : public CGEcheance {
public:
    // The statement's bounds and currencies, kept alive by the caller while attached.
    void SetContext(const DueDateBounds* bounds, const CurrencyLabels* currencies) {
        m_bounds = bounds;
        m_currencies = currencies;
    }
    bool IsInFilter() override;

private:
    const DueDateBounds* m_bounds = nullptr;
    const CurrencyLabels* m_currencies = nullptr;
};

} // namespace tx::print
