// The print dialog of the sales and purchase journals: "Général" (period, filter, model, order,
// detail switch) and "Options" (subtotals). On confirmation it takes the pages' choices into the
// job: the subtotals from "Options" when it was opened (else a subtotal per day, or per third
// party or representative when the order says so), the detail switch, the order's key
// restricted to the journal's document kind, and the currency flag of the report's settings.
// A dossier of several warehouses adds the "Dépôts" page, whose range groups the journal.
#pragma once

#include "print/framework/PrintDlg.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPiecesJournal.h"
#include "print/options/OptionPrintDepots.h"

#include <memory>
#include <vector>

namespace tx::print {

class SPrintJal;

// The pages a dialog of the journal's job shows besides "Général" and "Options": those between
// the two, then those after them. The "Dépôts" page comes last.
struct JournalPages {
    std::vector<std::unique_ptr<CPrintDefaultPage>> between, after;
};

class CDlgPrintJournal : public CPrintDlg {
public:
    explicit CDlgPrintJournal(SPrintJal* job);
    bool ValidateOptions() override;
    void SetSortVariable(uint32_t variable) override;

protected:
    // A dialog of the journal's job over other "Général" and "Options" pages and `more`,
    // titled `title`.
    CDlgPrintJournal(SPrintJal* job, std::unique_ptr<COptionPeriodeJournal> period,
                     std::unique_ptr<COptionPiecesJournal> pieces, const Chaine& title,
                     JournalPages more = {});
    BOOL OnInitDialog() override;

    SPrintJal* m_jal;
    std::unique_ptr<COptionPeriodeJournal> m_period;
    std::unique_ptr<COptionPiecesJournal> m_pieces;
    JournalPages m_more;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

} // namespace tx::print
