// The entries of one customer or supplier payment: in the payment method's own journal, the
// method's account against the party's; then in the bank journal, the method's account against
// the bank's (when the method has no journal, the party goes straight against the bank). The
// bank entries of one remittance, account, date and currency merge into one. A write-off
// payment has the first pair only. A customer's down payment from which a down-payment invoice
// was made also gets that invoice's entries.
#pragma once

#include "accounting/transfer/EcrituresTransfert.h"

class CPaiement;

namespace tx::accounting {

class TransfertPaiement {
public:
    TransfertPaiement(EcrituresTransfert& ecritures, const TransfertSociete& societe)
        : m_ecritures(ecritures), m_societe(societe) {}

    // Whether the current payment of `payments` goes into a transfer of [start, end]: remitted
    // to the bank in the period, or a write-off of the period.
    static bool Pris(const CPaiement& payments, EDate start, EDate end);
    // Writes the entries of the current payment; false (nothing written) when they do not
    // balance.
    bool Transferer(CPaiement& payments);

private:
    // The entries of the down-payment invoice made from the payment: the customer debited, the
    // invoice's VAT and the down-payment account credited, in the sales journal.
    void EcrituresAcompte(const CPaiement& payments, double montant, const Chaine& devise);

    EcrituresTransfert& m_ecritures;
    const TransfertSociete& m_societe;
};

} // namespace tx::accounting
