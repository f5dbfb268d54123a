// The print dialog of the dunning letters: the options page ("Général") over the customers.
// Its drop-down offers printing, fax, PDF, filters, the model and the printers' set-up. On
// confirmation it refuses a level outside 1 to 3 and, by overdue days, thresholds that do not
// rise; then the minimal days and the level-1 threshold agree, the options are kept in the
// user's settings, and the job reads the customers in the order chosen.
#pragma once

#include "print/framework/PrintDlg.h"
#include "print/payments/OptionRelances.h"
#include "tables/payments/RelanceAvancee.h"

namespace tx::print {

class CPrintRelances;

class CDlgPrintRelances : public CPrintDlg {
public:
    static constexpr UINT kMenu = 6976;
    // `yesterday`: the reference date starts the day before today (the dashboard's link).
    CDlgPrintRelances(CPrintRelances* job, bool yesterday);
    // The pages show the advanced dunning window's criteria instead of the kept options.
    CDlgPrintRelances(CPrintRelances* job, const SRelanceAvancee& criteres);
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    CPrintRelances* m_relances;
    COptionRelances m_general;
};

} // namespace tx::print
