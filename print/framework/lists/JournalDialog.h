// The print dialog of the sales and purchase journals: "Général" (period, filter, model, order,
// detail switch), the parties' pages ("Clients" and "Commerciaux / Vendeurs" on the sales side,
// "Fournisseurs" on the purchase side), "Options" (document numbers, subtotals) and "Devises".
// On confirmation it takes the pages' choices into the job: the parties' bounds of the pages
// shown, the subtotals from "Options" when it was opened (else a subtotal per day, or per third
// party or representative when the order says so), the detail switch, the order's key
// restricted to the journal's document kind, and the currencies and currency flag of the
// "Devises" page (else the flag of the report's settings). A dossier of several warehouses adds
// the "Dépôts" page, whose range groups the journal.
#pragma once

#include "print/framework/PrintDlg.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPiecesJournal.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePages.h"

#include <memory>

namespace tx::print {

class SPrintJal;

class CDlgPrintJournal : public CPrintDlg {
public:
    explicit CDlgPrintJournal(SPrintJal* job);
    bool ValidateOptions() override;
    void SetSortVariable(uint32_t variable) override;

protected:
    // A dialog of the journal's job over other "Général" and "Options" pages, titled `title`.
    CDlgPrintJournal(SPrintJal* job, std::unique_ptr<COptionPeriodeJournal> period,
                     std::unique_ptr<COptionPiecesJournal> pieces, const Chaine& title);
    BOOL OnInitDialog() override;

private:
    void TakeParties();
    void TakeOrderBounds();
    void TakeCurrencies();

protected:
    SPrintJal* m_jal;
    std::unique_ptr<COptionPeriodeJournal> m_period;
    std::unique_ptr<COptionPiecesJournal> m_pieces;
    std::unique_ptr<CRangeOptionPage> m_parties;
    std::unique_ptr<COptionRepresentant> m_representatives; // the sales side's
    COptionPrintDevises m_currencies;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

} // namespace tx::print
