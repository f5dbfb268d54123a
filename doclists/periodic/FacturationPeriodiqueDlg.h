// "Génération de factures périodiques": the pending invoices, one checked line each (customer
// gone, put to sleep or model document gone: removed when the list opens), checked or not one by
// one or all at once, or deleted; OK, once the first checked invoice's date suits the
// invoices' chronology and the user confirms, lets the checked ones be generated.
// RunFacturationPeriodique is the application's command: preparation up to today, this dialog,
// generation, then the invoices offered to be opened or printed.
#pragma once

#include "platform/ui/Controls.h"
#include "tables/reference/CFactPeriode.h"
#include "windows/frames/GDialog.h"

class CFacturationPeriodiqueDlg : public GDialog {
    DECLARE_DYNAMIC(CFacturationPeriodiqueDlg)
public:
    static constexpr UINT kTemplate = 4042;
    enum : UINT { kListe = 25675, kTout = 25693, kRien = 25696, kSupprimer = 25676 };

    explicit CFacturationPeriodiqueDlg(CFPeriode& pending, CWnd* parent = nullptr);

    CCheckListBox& List() { return m_list; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnCheckChange();
    void OnTout() { Coche(true); }
    void OnRien() { Coche(false); }
    void OnSupprimer();
    DECLARE_MESSAGE_MAP()

private:
    void Remplit();
    // Asks a new date for the checked invoices dated before the dossier's last invoice and
    // gives it them; false when the user cancels or a pending invoice cannot take it.
    bool ChangeDates();
    void Coche(bool on);
    // The pending invoice of a line takes its check mark.
    void Ecrit(int line);
    void EnableButtons();

    CFPeriode& m_pending;
    CCheckListBox m_list;
    bool m_filling = false;
};

namespace tx::doclists {
// The application's periodic invoicing command.
void RunFacturationPeriodique(CWnd* parent);
} // namespace tx::doclists
