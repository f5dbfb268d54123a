// The payments a window's grid edits in place: each line the grid writes or deletes moves the
// third party's cumulative payments with it in one transaction, and is refused, as the window's
// checks refuse it, when its amount is zero, its method unknown, or (for a deletion) when the
// line is transferred, remitted, attached to a document or pointed. The rules of a line being
// typed: the identity of a line inserted between two others, and the amounts and rate that
// follow a changed cell.
#pragma once

#include "tables/payments/ReglementsFiltres.h"

class ChoiceList;

class CPaiementSaisie : public CPaiementRegl {
public:
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
};

// A new line of the window's third party inserted between the lines `precedente` and `suivante`
// (payment records, either null) in the table's buffer: its side and code, its number and order
// (at the end the next number with the largest order; before a line, that line's number with
// an order between the two lines'), a valid date and the window's currency.
void PrepareLigneInseree(CPaiement& paiements, const sFenetreReglements& fenetre,
                         const unsigned char* precedente, const unsigned char* suivante);

// The cell of a typed line whose change moves its amounts.
enum class CelluleReglement { Date, MontantDevise, Devise, Montant, Taux, Autre };
// After a cell of the line in the buffer changed: its documents currency is the window's, an
// empty payment currency the third party's (or the window's when unknown), a zero rate the
// rate of the two at the payment's date; then the amount on the other side of the rate
// follows the changed cell, rounded to the dossier's decimals. False when nothing moved.
bool RecalculeLigne(CPaiement& paiements, const sFenetreReglements& fenetre,
                    CelluleReglement cellule);

// The choices of a payment's method (`mode`) or currency cell: the dossier's codes.
void ChoixModeOuDevise(bool mode, ChoiceList& list);

// The line's payment method is a direct debit.
bool ModePrelevement(const tx::rec::Paiement& paiement);
// After the line's payment method was chosen: a customer's direct debit takes the customer's
// first mandate and its sequence; any other method leaves the line without a mandate.
void AppliqueModeRegl(CPaiement& paiements, const sFenetreReglements& fenetre);
