// The accounting entries of the linked accounting dossier (read-only): ranges on one account,
// the filter of the windows that list them and the totals those windows show.
#pragma once

#include "dictionary/rec/Ecriture.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CCompte;
class CDossier;

// A window that lists entries and filters them (attached with SetFilter and the kind
// CEcriture::kFiltreListe): the accounting consultation or a customer's or supplier's
// accounting page.
class IListeEcritures {
public:
    enum Genre { kConsultation, kFicheTiers };
    enum Lettrage { kToutes, kLettrees, kNonLettrees };
    virtual ~IListeEcritures() = default;
    virtual Genre GenreListe() const = 0;
    virtual CDossier& Dossier() = 0;
    // The accounts table that holds the listed account.
    virtual CCompte& Compte() = 0;
    // Set once an entry dated before the financial year has been listed.
    virtual bool& AnterieurListe() = 0;
    // The consultation's choice between matched, unmatched and all entries.
    virtual Lettrage ChoixLettrage() const = 0;
};

// Debit, credit and balance figures of listed entries.
struct TotauxEcritures {
    int32_t NbDebit = 0;
    int32_t NbCredit = 0;
    int32_t NbEcritures = 0;
    double TotalDebit = 0;
    double TotalCredit = 0;
    double Solde = 0;
    double SoldeDebiteur = 0;
    double SoldeCrediteur = 0;
};

class CEcriture : public GDataTable {
public:
    static constexpr int kFiltreListe = 1;

    CEcriture();
    tx::rec::Ecriture Rec() const { return tx::rec::Ecriture(GetBuffer()); }
    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }
    // The entries of an account between two dates: mode 2 by account and date (key 1), other
    // modes by account, flag (1 for mode 0) and date (key 6).
    void SetRangeCompte(std::string_view compte, const EDate& debut, const EDate& fin, int mode);
    bool IsInFilter() override;
};

// Adds (mode 0) or removes (mode 1) one entry's figures; any mode recomputes the balance.
void CumulEcriture(TotauxEcritures& totaux, uint8_t mode, const unsigned char* ecriture);
