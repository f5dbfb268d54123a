// The dialogs a bank remittance opens when it is validated: the direct debits' ("Opération de
// Prélèvement": debit date, file format and kind of debit), the bills of exchange's ("Lettre
// de Change Relevé": entry code, acceptance code, value date) and the transfers' ("Opération de
// Virement": transfer date, file format and, for the fixed-width format, kind of transfer). Each
// shows the remittance bank and the date it proposes; the debits' and the transfers' close with
// OK only with a date and when the bank's IBAN is present and valid.
#pragma once

#include "dictionary/rec/Banque.h"
#include "env/Date.h"
#include "platform/ui/Controls.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/GDialog.h"

// The bank's IBAN is present and valid; otherwise says which and answers false.
bool VerifierIBANBanque(CWnd* parent, const tx::rec::Banque& banque);

class CPrelevementDlg : public GDialog {
    DECLARE_DYNAMIC(CPrelevementDlg)
public:
    enum : UINT {
        IDD = 4178,
        kDate = 27101,
        kCfonb = 26554,
        kSepa = 28138,
        kTypesCfonb = 25246,
        kSchemasSepa = 26135,
    };
    CPrelevementDlg(const tx::rec::Banque& banque, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    sDate m_date{};
    bool m_sepa = true;
    // Fixed-width format: 0 ordinary, 1 accelerated. SEPA: 0 Core, 1 B2B.
    int m_typeCfonb = 0;
    int m_schemaSepa = 0;

protected:
    void OnFormat();
    DECLARE_MESSAGE_MAP()

private:
    const tx::rec::Banque m_banque;
    CDateEdit m_editDate;
    CButton m_boutonSepa, m_boutonCfonb;
    CComboBox m_typesCfonb, m_schemasSepa;
};

class CLCRDlg : public GDialog {
    DECLARE_DYNAMIC(CLCRDlg)
public:
    enum : UINT { IDD = 4177, kEntree = 25244, kAcceptation = 25245, kDateValeur = 27094 };
    CLCRDlg(const tx::rec::Banque& banque, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    sDate m_dateValeur{};
    int m_codeEntree = 0;
    int m_codeAcceptation = 0;

private:
    const tx::rec::Banque m_banque;
    CDateEdit m_editDate;
    CComboBox m_entrees, m_acceptations;
};

class CRemiseVirDlg : public GDialog {
    DECLARE_DYNAMIC(CRemiseVirDlg)
public:
    enum : UINT {
        IDD = 4381,
        kDate = 27101,
        kSepa = 28138,
        kCfonb = 26554,
        kLibelleOperation = 27040,
        kOperations = 25246,
    };
    CRemiseVirDlg(const tx::rec::Banque& banque, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    sDate m_date{};
    // 0 at best, 1 on the due date three days ahead, 2 two days ahead (fixed-width format).
    int m_operation = 0;
    bool m_sepa = true;

protected:
    void OnFormat();
    DECLARE_MESSAGE_MAP()

private:
    const tx::rec::Banque m_banque;
    CDateEdit m_editDate;
    CButton m_boutonSepa, m_boutonCfonb;
    CComboBox m_operations;
};
