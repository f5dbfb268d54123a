// "Génération de factures périodiques": the pending invoices, one checked line each (customer
// gone, put to sleep or model document gone: removed when the list opens), checked or not one by
// one or all at once, or deleted; OK, once the first checked invoice's date suits the
// invoices' chronology and the user confirms, lets the checked ones be generated.
// RunFacturationPeriodique is the application's command: preparation up to today, this dialog,
// generation, then the invoices offered to be opened or printed.
#pragma once

#include "doclists/periodic/ListeCocheeDlg.h"
#include "tables/reference/CFactPeriode.h"

class CFacturationPeriodiqueDlg : public CListeCocheeDlg {
    DECLARE_DYNAMIC(CFacturationPeriodiqueDlg)
public:
    static constexpr UINT kTemplate = 4042;

    explicit CFacturationPeriodiqueDlg(CFPeriode& pending, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void Remplit() override;
    void Ecrit(int line) override;
    void Supprime(int line) override;

private:
    // Asks a new date for the checked invoices dated before the dossier's last invoice and
    // gives it them; false when the user cancels or a pending invoice cannot take it.
    bool ChangeDates();

    CFPeriode& m_pending;
};

namespace tx::doclists {
// The application's periodic invoicing command.
void RunFacturationPeriodique(CWnd* parent);
} // namespace tx::doclists
