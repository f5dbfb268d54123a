// "Génération d'écritures d'écart": the write-off of the small balances of the customers or of the
// suppliers. The bounds and the write-off payment method are the company record's; OK checks
// the method (of the write-off kind) and the maximal amount, asks for confirmation, takes the
// customer payments' lock file so that no payments window is open meanwhile, runs the write-off
// and says how many accounts it cleared.
#pragma once

#include "payments/PeriodeSaisie.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "tables/payments/EcartsReglements.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/GDialog.h"

class CGenererEcartDlg : public GDialog {
    DECLARE_DYNAMIC(CGenererEcartDlg)
public:
    enum : UINT {
        IDD = 4081,
        kClients = 25933,
        kFournisseurs = 25934,
        kGroupeMode = 28080,
        kParSolde = 28079,
        kParEcheance = 26554,
        kGroupePeriode = 26213,
        kPeriode = 25379,
        kDu = 25265,
        kAu = 25267,
        kLibelleDu = 25375,
        kLibelleAu = 25377,
        kMinimal = 26110,
        kMaximal = 26109,
        kDate = 26841,
        kMode = 25205,
        kCommentaire = 25330,
    };

    // `interne`: the mode and period choices are offered (the "KRInterne" setting); otherwise the
    // mode kept from the last use applies.
    CGenererEcartDlg(bool interne, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnParSolde();
    void OnParEcheance();
    void OnClients();
    void OnFournisseurs();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ActivePeriode();
    // Reads the controls into the options; false after saying what is missing.
    bool LitOptions();

    bool m_interne;
    sOptionsEcart m_options;
    ERegKey m_cle;
    CButton m_clients, m_fournisseurs, m_parSolde, m_parEcheance;
    CDateEdit m_date;
    PeriodeSaisie m_periode;
    sDate m_dateEcart{};
};
