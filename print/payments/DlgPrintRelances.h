// The print dialog of the dunning letters: the options page ("Général"), the customers dunned
// ("Clients": codes, names, classification) and the currencies of the due dates ("Devises": a
// range of labels, and whether the letters are in the dossier's currency); started from the
// advanced dunning window, the three pages show the window's choices and keep nothing. Its
// drop-down offers printing, fax, PDF, filters, the model and the printers' set-up. On confirmation
// it refuses a level outside 1 to 3 and, by overdue days, thresholds that do not rise; then the
// minimal days and the level-1 threshold agree, the options are kept in the user's settings, and
// the job reads the customers in the order chosen.
#pragma once

#include "print/framework/PrintDlg.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/SelectionPages.h"
#include "print/payments/OptionRelances.h"
#include "tables/payments/RelanceAvancee.h"

#include <optional>

namespace tx::print {

class CPrintRelances;

// "Clients" of the letters; started from the advanced dunning window, it shows the window's
// customer bounds and classification instead of the kept ones, and a bound left as the window
// typed it stands as typed, whether a customer has it or not.
class COptionClientRelance : public COptionClient {
public:
    void SetCriteres(const SRelanceAvancee* criteres) { m_criteres = criteres; }
    tx::print::RecordRange TakeRange() override;

protected:
    BOOL OnInitDialog() override;

private:
    const SRelanceAvancee* m_criteres = nullptr;
};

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
    // The customer page's bounds into the job's options, once the page was shown.
    void TakeCustomers();
    // The currencies: the page's once shown, else the advanced window's, else its last choice.
    void TakeCurrencies();

    CPrintRelances* m_relances;
    COptionRelances m_general;
    COptionClientRelance m_customers;
    COptionPrintDevises m_currencies{true};
    std::optional<SRelanceAvancee> m_criteres;
};

} // namespace tx::print
