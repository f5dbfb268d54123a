// The dossier's VAT and parafiscal tax rates: a sheet of two pages that edit the company record
// in place. OK checks every account of the rates in use, takes the dossier for itself and
// writes the record; Cancel puts the record back as it was when the sheet was built. Documents
// and items already stored keep their rates: only what is computed afterwards takes the new ones.
#pragma once

#include "preferences/CompanySheet.h"
#include "preferences/rates/TauxTPF.h"
#include "preferences/rates/TauxTVA.h"

#include <functional>
#include <vector>

class CSociete;

class CTauxTVATPF : public CCompanySheet {
    DECLARE_DYNAMIC(CTauxTVATPF)
public:
    // Whether this workstation may take the dossier for itself.
    using AloneOnDossier = std::function<bool()>;
    // The application's check of an account number (an empty one passes), the context text
    // ending its message: false, the user told, when refused.
    using AccountCheck = std::function<bool(const Chaine& account, const Chaine& context)>;

    CTauxTVATPF(CSociete& company, AloneOnDossier alone, AccountCheck check,
                CWnd* parent = nullptr);
    ~CTauxTVATPF() override;

    // The OK sequence; false, the sheet staying open with the values as typed, on a refusal.
    bool OnOK() override;

    CTauxTVA& TvaPage() { return m_tva; }
    CTauxTPF& TpfPage() { return m_tpf; }

private:
    bool CheckVatAccounts();
    bool CheckTpfAccounts();
    // The four accounts of a rate entry, those on receipts first.
    bool CheckEntryAccounts(uint32_t receipts, uint32_t receiptsSales, uint32_t debits,
                            uint32_t debitsSales, const Chaine& context);
    bool CheckAccount(uint32_t offset, const Chaine& context);

    AloneOnDossier m_alone;
    AccountCheck m_check;
    CTauxTVA m_tva;
    CTauxTPF m_tpf;
};
