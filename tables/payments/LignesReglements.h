// The lines of a payments window: a new line's identity and defaults, the checks before a line
// is written or deleted, the due dates of its amount that it may settle at once, and the
// third party's cumulative payments, which follow every written or deleted line in the same
// transaction.
#pragma once

#include "core/Currency.h"
#include "tables/payments/ReglementsFiltres.h"

#include <functional>
#include <string_view>
#include <vector>

// A new line of the window's third party at the end of its lines: its side, code, next number,
// today's date and the window's currency.
void PrepareNouvelleLigne(CPaiement& paiements, const sFenetreReglements& fenetre);

// The documents amount from the amount in the payment currency at the line's rate.
void CalculeMontantPiece(CPaiement& paiements);

// What refuses a line: nothing, a zero amount, or a payment method that is missing or unknown.
enum class RefusLigne { Aucun, MontantNul, ModeInconnu };
RefusLigne VerifieLigne(CPaiement& paiements);

// Writes the line of the buffer (a new line when `pos` is -1) and moves the third party's
// cumulative payments by the difference, in one transaction: its position, or -1.
int32_t EcrireLigne(CPaiement& paiements, int32_t pos);
// The same with the record written by `ecrit` (the table's own insert or update, which answers
// the position written or -1).
int32_t EcrireLigneAvec(CPaiement& paiements, int32_t pos, const std::function<int32_t()>& ecrit);

// The payment went to the accounting: its amount no longer changes and it is never deleted.
bool TransfereeCompta(const tx::rec::Paiement& paiement);

// Why a line cannot be deleted; Aucun when it can.
enum class RefusSuppression { Aucun, Transferee, Remise, LieePiece, Pointee };
RefusSuppression VerifieSuppression(const CPaiement& paiements);
// Deletes the line at `pos` and takes it off the cumulative payments, in one transaction.
bool SupprimeLigne(CPaiement& paiements, int32_t pos);
// The same with the record deleted by `supprime` (the table's own deletion).
bool SupprimeLigneAvec(CPaiement& paiements, int32_t pos, const std::function<bool()>& supprime);

// The open due dates of the window whose amount is the payment's to the cent and that are not
// pointed: those a new line may settle at once.
std::vector<int32_t> EcheancesDuMontant(const sFenetreReglements& fenetre,
                                        const ECurrency& montant);
// Points the line at `pos` at the due date `echeance` in full (pointing number 1, one link); the
// payment takes the due date's document with `prendrePiece`. One transaction.
bool PointeLigne(CPaiement& paiements, int32_t pos, int32_t echeance, bool prendrePiece);

// Adds (or takes off) an amount in the dossier currency to a third party's cumulative payments.
void MajCumulTiers(uint8_t cote, std::string_view code, const ECurrency& montant, bool ajout);
// A payment's amount in the dossier currency.
ECurrency MontantDossier(const tx::rec::Paiement& paiement);
