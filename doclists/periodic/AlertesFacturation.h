// The alerts of periodic invoicing. RunAlertesFacturationPeriodique raises the alert of every
// periodic invoice whose alert is on and whose alert date has come (once per alert date; the
// alerts left pending by an earlier run are dropped first), lists the pending alerts in
// "Alertes sur la facturation périodique", and for the alerts the user keeps checked prints the
// list of the customers concerned and/or writes to them, as chosen in "Imprimer les alertes".
#pragma once

#include "doclists/periodic/ListeCocheeDlg.h"
#include "tables/reference/CFactPeriode.h"

#include <vector>

class CChoixPrintAlerteDlg : public GDialog {
    DECLARE_DYNAMIC(CChoixPrintAlerteDlg)
public:
    static constexpr UINT kTemplate = 4766;
    enum : UINT { kListeClients = 27578, kCourrier = 27579 };

    explicit CChoixPrintAlerteDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The choices as the registry keeps them ("Facturation Périodique").
    static bool PrintClients();
    static bool PrintLetters();

protected:
    void OnChoix();
    DECLARE_MESSAGE_MAP()
};

class CAlerteFacturationPeriodiqueDlg : public CListeCocheeDlg {
    DECLARE_DYNAMIC(CAlerteFacturationPeriodiqueDlg)
public:
    static constexpr UINT kTemplate = 4765;

    explicit CAlerteFacturationPeriodiqueDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After OK: the print choices and the positions of the checked alerts.
    bool m_printClients = false;
    bool m_printLetters = false;
    std::vector<int32_t> m_checked;

protected:
    void Remplit() override;
    void Ecrit(int line) override;
    void Supprime(int line) override;

private:
    CFAlerte m_alertes;
};

namespace tx::doclists {

// Raises the alerts due by `today`; the number of pending alerts.
int LeveAlertes(const EDate& today);
// The application's alerts command. With none to handle the user who chose it is told so; the
// command the dossier opening runs by itself (`quietWhenNone`) then shows nothing.
void RunAlertesFacturationPeriodique(CWnd* parent, bool quietWhenNone);

} // namespace tx::doclists
