// "Modifier le compte": the bank account (and with it the direct-debit mandate) of one payment.
// The list offers the accounts of the payment's customer (or its supplier's account) and,
// when it is none of them, the payment's own account; choosing one copies it into the payment
// (a customer's account with the mandate kept beside it, a supplier's without mandate). The
// IBAN, the BIC and the bank's name may be typed; OK refuses an IBAN that is not valid. The
// dialog works on the caller's payment buffer; the caller writes the payment on OK.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <array>
#include <string_view>

class CPaiement;

class CModifRIBDlg : public GDialog {
    DECLARE_DYNAMIC(CModifRIBDlg)
public:
    enum : UINT {
        IDD = 4176,
        kComptes = 27089,
        kNomBanque = 27100,
        kBIC = 27090,
        kIBAN = 27091,
    };
    // The entry of the payment's own account.
    static constexpr DWORD_PTR kComptePaiement = 4;

    CModifRIBDlg(CPaiement& paiements, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnSelChange();
    DECLARE_MESSAGE_MAP()

private:
    // Adds "IBAN / BIC bank" of the account at `compte` with `donnee`; selects it and answers
    // true when it is the payment's account.
    bool AddAccount(const unsigned char* compte, DWORD_PTR donnee);
    void AfficheCompte();

    CPaiement& m_paiements;
    unsigned char* m_paiement;
    // The payment's account and mandate as the dialog found them.
    std::array<unsigned char, 151> m_compte{};
    std::array<unsigned char, 41> m_mandat{};
    CListBox m_comptes;
    // The list's own selection while it is filled is no choice of the user's.
    bool m_remplissage = false;
};
