// The freight-cost history ("Histo Frais de port"): for each shipping-cost record within the
// codes chosen, the documents of one kind and period that carry its code and a shipping
// amount, under a header and closed by a footer, then a grand total. The documents attached to
// no record may come first, in a group of their own.
#pragma once

#include "dictionary/rec/FraisPort.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriode.h"
#include "print/options/RangePages.h"
#include "print/options/RangePrintTable.h"

#include <memory>

namespace tx::print {

class SPrintHistoFraisPort : public SPrintOption {
public:
    SPrintHistoFraisPort(bool purchases, bool deliveries);
    // The document kind listed: (supplier) invoices, delivery notes or receptions.
    int8_t Kind() const;

    const bool Purchases, Deliveries;
    EDate Start, End;
    bool IncludeUnattached = true;
    CRangePrintTable FraisPorts{tx::rec::FraisPort::kTable, {"Code"}, {"Libelle"}, nullptr};
};

class CDlgPrintHistoFraisPort : public CPrintDlg {
public:
    CDlgPrintHistoFraisPort(SPrintHistoFraisPort* job, const Chaine& title);
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    SPrintHistoFraisPort* m_histo;
    COptionPeriode m_period;
    COptionFraisPort m_fraisPorts;
};

// The report's play over the job (its callback).
uint32_t ReportHistoFraisPort(tx::report::SReport* context);

} // namespace tx::print
