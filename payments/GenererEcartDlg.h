// "Génération d'écritures d'écart": the write-off of the small balances of the customers or of the
// suppliers. Its "Options" page chooses the side, the bounds, the date, the write-off payment
// method and the comment; the customers' or the suppliers' range page (whichever side is
// chosen) bounds the accounts. OK checks the method (of the write-off kind) and the maximal
// amount, asks for confirmation, takes the dossier for this workstation alone and the customer
// payments' lock file so that no payments window is open meanwhile, writes the accounts off
// under a progress window and says how many it cleared.
#pragma once

#include "payments/PeriodeSaisie.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "tables/payments/EcartsReglements.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"

#include <memory>

class CRangeOptionPage;

class COptionEcart : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionEcart)
public:
    enum : UINT {
        IDD = 4465,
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

    // `interne`: the mode and period choices are offered (the "KRInterne" setting); otherwise
    // the mode kept from the last use applies. The mode and the period are kept under the
    // dialog's caption.
    explicit COptionEcart(bool interne);

    BOOL OnInitDialog() override;
    // The options the controls give; false after saying what is missing.
    bool LitOptions(sOptionsEcart& options);
    uint8_t Cote() const { return m_cote; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnParSolde();
    void OnParEcheance();
    void OnClients();
    void OnFournisseurs();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ActivePeriode();
    void ChoisitCote(uint8_t cote);

    bool m_interne;
    ERegKey m_cle;
    bool m_parSolde = true;
    uint8_t m_cote = 0;
    CButton m_radioClients, m_radioFournisseurs, m_radioSolde, m_radioEcheance;
    CDateEdit m_date;
    PeriodeSaisie m_periode;
    sDate m_dateEcart{};
    GEditCombo m_mode;
    char m_codeMode[8] = {};
};

class CGenererEcartDlg : public CPrintDlg {
    DECLARE_DYNAMIC(CGenererEcartDlg)
public:
    enum : UINT { IDD = 4081 };

    CGenererEcartDlg(bool interne, CWnd* parent);
    ~CGenererEcartDlg() override;

    void OnOK() override;
    // The range page of side `cote` (0 customers, 2 suppliers) takes the other's place, after
    // the options page.
    void PageDuCote(uint8_t cote);

    COptionEcart& Options() { return m_options; }
    CRangeOptionPage& PageTiers() { return *m_tiers; }

private:
    // The accounts of the side the range page leaves, written off; the number cleared.
    int Genere(const sOptionsEcart& options);

    COptionEcart m_options;
    std::unique_ptr<CRangeOptionPage> m_tiers;
};
