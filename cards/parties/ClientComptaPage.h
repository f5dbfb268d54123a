// The customer card's accounting page: account number, credit limit, blocked customer and, with
// a linked accounting dossier, the account's balances (overdue, not yet due, total, debit,
// credit, balance), each a link to the consultation of the account's entries.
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

protected:
    void OnBalance(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ShowBalances();
};

} // namespace tx::parties
