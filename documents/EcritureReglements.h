// Writing a document's payments and due dates from its working copy, with the deposit invoices
// its down payments call for. The deposit-invoice question is asked before the write starts
// (a modal question never sits inside a transaction); the write itself runs in one transaction
// and fails whole at the first record that cannot be written.
#pragma once

#include <vector>

class CPiece;
class CPieceTemp;
class CPaiement;

namespace tx::documents {

// The deposit-invoice question: which of the listed down payments (payment records of the
// working copy) get a deposit invoice. The entry window answers it with its dialog.
class ChoixFacturesAcompte {
public:
    virtual ~ChoixFacturesAcompte() = default;
    virtual std::vector<bool> Choisit(const std::vector<std::vector<unsigned char>>& paiements) = 0;
};

// What the question answered, by the working copy's payments in key order.
struct DecisionsAcompte {
    std::vector<bool> creer;
};

// Before the transaction: the working copy's down payments without a deposit invoice, checked
// against the chronology of deposit invoices, then put to the question when there are any.
// False when the chronology refuses one.
bool PrepareFacturesAcompte(CPieceTemp& copie, ChoixFacturesAcompte* question,
                            DecisionsAcompte& decisions);

// Replaces the payments and due dates of the document in `piece` (written already, `existe`
// when it was there before) by those of its working copy: payments with their matching
// numbers, texts and deposit invoices, one settled due date per payment of an invoice, the
// working copy's own due dates and the instalments of the payment condition for the rest.
// A deposit invoice whose payment is still in the working copy is kept. False, with nothing
// written and the document's buffer as it was, when any record cannot be written.
bool EcritReglementsDepuisCopie(CPiece& piece, CPieceTemp& copie, bool existe,
                                const DecisionsAcompte& decisions);

// Creates and numbers the deposit invoice of the payment in `paiements`' buffer, which then
// names it.
bool CreeFactureAcompte(CPiece& piece, CPaiement& paiements);

} // namespace tx::documents
