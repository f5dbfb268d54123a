// The print dialogs of the remittance windows' slips and cheque letters: the copies and the
// model (CDlgPrintCopies), over the customers or the suppliers.
#pragma once

#include "print/framework/DlgPrintCopies.h"

// "Impression du bordereau de remise en banque", over the customers.
class CPrintRemiseBqDlg : public CDlgPrintCopies {
public:
    static constexpr UINT kTemplate = 4196;
    explicit CPrintRemiseBqDlg(tx::print::SPrintOption& job);
};

// "Impression du bordereau de remise de virements", over the suppliers.
class CPrintRemiseVirDlg : public CDlgPrintCopies {
public:
    static constexpr UINT kTemplate = 4380;
    explicit CPrintRemiseVirDlg(tx::print::SPrintOption& job);
};

// "Impression de lettre-chèque", over the suppliers.
class CPrintLettreCheque : public CDlgPrintCopies {
public:
    static constexpr UINT kTemplate = 4383;
    explicit CPrintLettreCheque(tx::print::SPrintOption& job);
};
