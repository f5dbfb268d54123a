// "Saisir une nouvelle date...": the date to give the invoices about to be generated that would
// come before the dossier's last invoice. The text names that last invoice's date, which the
// chosen date starts at; OK only once the invoices' chronology accepts the chosen date.
#pragma once

#include "documents/CPiece.h"
#include "windows/bound/EDateEdit.h"
#include "windows/frames/GDialog.h"

class CChangerDateFactPerDlg : public GDialog {
    DECLARE_DYNAMIC(CChangerDateFactPerDlg)
public:
    static constexpr UINT kTemplate = 4702;
    enum : UINT { kDate = 27459, kTexte = 25922 };

    explicit CChangerDateFactPerDlg(CWnd* parent = nullptr);

    const EDate& Date() const { return m_date; }
    // The date of the dossier's last invoice, the one the text shows (empty without invoices).
    const EDate& LastInvoiceDate() const { return m_lastDate; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CPiece m_invoices;
    EDateEdit m_dateEdit;
    EDate m_date;
    EDate m_lastDate;
};
