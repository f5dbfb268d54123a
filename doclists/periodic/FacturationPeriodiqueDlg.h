// "Génération de factures périodiques": the pending invoices, one checked line each (customer
// gone, put to sleep or model document gone: removed when the list opens), checked or not one by
// one or all at once, or deleted; OK, once the first checked invoice's date suits the
// invoices' chronology and the user confirms, lets the checked ones be generated.
// RunFacturationPeriodique is the application's command: preparation up to today, this dialog,
// generation, then the invoices offered to be opened or printed.
#pragma once

#include "doclists/periodic/FacturationPeriodique.h"
#include "doclists/periodic/ListeCocheeDlg.h"
#include "tables/reference/CFactPeriode.h"

class CFacturationPeriodiqueDlg : public CListeCocheeDlg {
    DECLARE_DYNAMIC(CFacturationPeriodiqueDlg)
public:
    static constexpr UINT kTemplate = 4042;

    explicit CFacturationPeriodiqueDlg(CFPeriode& pending, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The date the user gave the invoices before the dossier's last one, if asked.
    const tx::doclists::Redatage& GetRedatage() const { return m_redatage; }

protected:
    void Remplit() override;
    void Ecrit(int line) override;
    void Supprime(int line) override;

private:
    // Asks a new date for the checked invoices dated before the dossier's last invoice, which
    // they take when generated; false when the user cancels.
    bool ChangeDates();

    CFPeriode& m_pending;
    tx::doclists::Redatage m_redatage;
};

namespace tx::doclists {
// The application's periodic invoicing command.
void RunFacturationPeriodique(CWnd* parent);
} // namespace tx::doclists
