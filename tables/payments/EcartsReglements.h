// Write-off of small differences: for every account of one side whose balance lies between a
// minimal and a maximal amount and is not zero, a payment of the balance under a payment method
// of the write-off kind, so that the balance becomes zero; or, due date by due date, a payment of
// each open remaining amount in that range, pointed at its due date. Each account's payments and
// cumulative payments are written in one transaction.
#pragma once

#include "core/Currency.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sOptionsEcart {
    uint8_t cote = 0; // 0 customers, 2 suppliers
    ECurrency minimal, maximal;
    std::string mode; // the write-off payment method
    EDate date;       // the date of the payments
    std::string commentaire;
    // By balance; else on each due date whose due date lies in the period.
    bool parSolde = true;
    EDate du, au;
};

// The write-off payment of `montant` for account `code`: recorded (true) only when the amount
// lies between the minimal and the maximal amounts, both included, and is not zero. Its
// position goes to `pos` when given.
bool CreerPaiementEcart(const sOptionsEcart& options, std::string_view code,
                        const ECurrency& montant, int32_t* pos = nullptr);

// Over the accounts of `comptes` (customers or suppliers, with the filter the caller set), in
// key order, with `progression` called after each: the number of accounts written off.
template <class Progression>
int GenererEcarts(const sOptionsEcart& options, EDataTable& comptes, Progression progression);
int GenererEcartsCompte(const sOptionsEcart& options, EDataTable& comptes);

template <class Progression>
int GenererEcarts(const sOptionsEcart& options, EDataTable& comptes, Progression progression) {
    int traites = 0;
    for (int32_t pos = comptes.GetFirst(); pos >= 0; pos = comptes.GetNext()) {
        traites += GenererEcartsCompte(options, comptes);
        progression();
    }
    return traites;
}
