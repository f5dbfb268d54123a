// The chart of accounts and the journal codes of the linked accounting dossier (read-only):
// the account filter and class test, the balance of an account over its entries, and the two
// account tests of the entries' filter.
#pragma once

#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/Compte.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"
#include "tables/accounting/CEcriture.h"

class CCompte : public GDataTable {
public:
    CCompte();
    tx::rec::Compte Rec() const { return tx::rec::Compte(GetBuffer()); }

    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }
    // Root accounts never pass; with a filter value attached (a long), only the accounts that
    // carry it.
    bool IsInFilter() override;
    // Class n: one digit, two digits or three digits; false from 1000 on.
    bool IsClasse(int n) const;
    // The balances of the current account over its entries that `filter` keeps (null: all),
    // from one walk: debit - credit of the entries due before today and from today on (each
    // entry rounded first), and the debit, credit and balance totals.
    struct Soldes {
        double echu = 0;
        double aEchoir = 0;
        TotauxEcritures totaux;
    };
    Soldes GetSoldes(IListeEcritures* filter) const;
    // The balance of the entries that `filter` keeps, due before today or from today on.
    double GetSolde(IListeEcritures* filter, bool beforeToday) const;
    // True when the account has an entry before `date` whose byte "hors exercice" is clear.
    bool HasEcritureAnterieure(const EDate& date) const;
    // Accounts whose opening-balance entries of the year the entries' lists hide.
    bool IsCompteSpecial() const;
};

class CCodejal : public GDataTable {
public:
    CCodejal();
    tx::rec::Codejal Rec() const { return tx::rec::Codejal(GetBuffer()); }
    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }
    // With a filter value attached (a long), only the journals of that type.
    bool IsInFilter() override;
};
