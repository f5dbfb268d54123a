// The transfer for the accountant exchange ("&Corvalis...", and a recorded transfer sent again
// to the accountant from the history): the period, kinds and options of the transfer dialog
// without the choice of format, the program's own text format always; the file is written in
// the temporary folder, then handed over to the accountant's exchange folder with the company,
// the currency, the decimals of the amounts and the period.
#pragma once

#include "accounting/transfer/TransfertComptaDlg.h"

class CTransfertComptaRSDlg : public CTransfertComptaDlg {
public:
    enum : UINT { IDD = 4768 };

    explicit CTransfertComptaRSDlg(CWnd* parent);
    // On the recorded transfer number `transfert` of the history, which ran with `enregistre`:
    // OK hands its entries over again.
    CTransfertComptaRSDlg(CWnd* parent, int32_t transfert,
                          const tx::accounting::ParamTransfert& enregistre);

    int GetTypeTransfert() const override { return 0; }
    void OnOK() override;

    // Whether the accountant exchange is installed on this workstation; tells the user when it
    // is not.
    static bool ShowInstallationMsg(CWnd* parent);
};
