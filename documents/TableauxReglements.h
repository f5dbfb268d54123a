// The two 24-slot tables a document record carries for prints and screens (the payments
// received and the due dates, with their methods), the totals of payments and due dates, the
// move of a document's payments to another document, and the clearing of the amounts spread
// over due dates.
#pragma once

#include <cstdint>

class CPiece;

namespace tx::documents {

// The document's payments, in key order, into the settlement slots (at most 24); amounts
// divided by the document's rate with `convertir`.
void LoadReglements(CPiece& piece, bool convertir);
// The unmatched due dates of an invoice or supplier invoice into the due-date slots, with each
// slot's share of the total due in percent.
void LoadEcheances(CPiece& piece, bool convertir);
// Totals the due dates (3713) and fills the due-date slots; with `autre`, copies them into that
// document. Unmatched due dates left over once a settled document is complete are deleted.
// False when a due date cannot be written.
bool CalcTotalEcheances(CPiece& piece, CPiece* autre, bool convertir, bool garderLettrees);
// Moves every payment of the document to `autre`; an invoice's, supplier invoice's or till
// receipt's payment gets the next matching number from `*pointage` (10 when none or 0). True
// when the document had payments; `*ok` false when a write failed.
bool TransferePaiements(CPiece& piece, CPiece& autre, bool effaceTexte, int32_t* pointage,
                        bool* ok = nullptr);
// The payments received (3705): their sum less the change given back. The document first
// leaves its customer's or supplier's running figures with the total it was posted with (the
// caller posts it again once written); false when they cannot be written.
bool CalcTotalPaiements(CPiece& piece);
// Clears the amount spread over due dates of every document of `kind` and party `code`.
bool RazMontant(int kind, const char* code);

} // namespace tx::documents
