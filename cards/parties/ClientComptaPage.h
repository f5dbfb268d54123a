// The customer card's accounting page: account number, opening date, credit limit, risk, blocked
// customer and, with a linked accounting dossier, the account's balances (overdue, not yet due,
// total, debit, credit, balance), each a link to the consultation of the account's entries; the
// dunning type, with a warning when the customer cannot be reached that way, the last dunning
// date and the balance of current operations.
#pragma once

#include "cards/parties/ClientPage.h"

namespace tx::parties {

class CCliCompta : public ClientPage {
public:
    enum : UINT {
        kCompte = 26990,
        kEchu = 26323,
        kAEchoir = 26324,
        kTotal = 26325,
        kDebit = 26326,
        kCredit = 26327,
        kSolde = 26329,
    };
    explicit CCliCompta(CClientView& card) : ClientPage(card, 4191) {}
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;

protected:
    void OnBalance(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ShowBalances();
    // The dates, the risk, the dunning type and the balance of current operations.
    void ShowRecord();
    // The one warning the dunning type calls for, if any: no principal billing address (or an
    // undeliverable one) for letters, no e-mail or fax number of the principal billing contact.
    void ShowWarning();
};

} // namespace tx::parties
