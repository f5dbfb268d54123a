// The maintenance of a customer's payments and due dates: lines marked ignored drop out of the
// totals, of the balance and of the assignment lists while staying in the payments list. A line,
// everything up to two dates, or the selected due dates of an assignment are marked or restored;
// "Rétablir tout" restores everything; the balance of current operations is recomputed from the
// lines that are not ignored; a payment's remittance or accounting transfer is undone; the
// pointed payments take their whole amount as pointed. Each runs in one transaction.
// An ignored flag has no bearing on what is left to settle, so the due dates are written as any
// due-date change is (the stored remaining amount taken off the invoice, the new one added back):
// no invoice's amount to settle moves.
#pragma once

#include "tables/payments/ReglementsFiltres.h"

#include <cstdint>
#include <functional>
#include <vector>

class IgnoreReglements {
public:
    explicit IgnoreReglements(const sFenetreReglements& fenetre) : m_fenetre(fenetre) {}

    // The payment at `pos` takes `valeur` (1 ignored, 0 restored), and so do the due dates
    // assigned to it through links under a positive pointing number.
    bool IgnorerLigne(int32_t pos, uint8_t valeur);
    // Told each record's number as the period run reaches it.
    using Progression = std::function<void(long)>;
    // The open due dates of the window's currency due up to `echeancesAu` (the ignored ones when
    // restoring), then the payments in the window's currency dated up to `paiementsAu` with the
    // due dates assigned to them, take `valeur`.
    bool IgnorerPeriode(uint8_t valeur, const EDate& paiementsAu, const EDate& echeancesAu,
                        const Progression& progression);
    // Every payment and due date of the third party restored.
    bool RetablirTout();
    // The ignored flag of each due date at `positions` inverted.
    bool InverserEcheances(const std::vector<int32_t>& positions);
    // The customer's cumulative due and paid from its due dates and payments not ignored.
    bool RecalculSOC();
    // The payment at `pos` is no longer remitted: no remittance number, date or bank.
    bool DebloquerRemise(int32_t pos);
    // The payment at `pos` is no longer marked transferred to the accounting.
    bool AnnuleTransfertCompta(int32_t pos);
    // The pointed payments the window's tab lists take their whole amount as pointed.
    bool MajMontantsPointes(uint8_t onglet, bool triParDate);

private:
    // The due date (payment) at `pos` takes `valeur`; false when it cannot be written.
    bool MarqueEcheance(int32_t pos, uint8_t valeur);
    bool MarquePaiement(int32_t pos, uint8_t valeur);
    // The due dates assigned to the payment at `pos` take `valeur` (only those under a positive
    // pointing number with `positivesSeules`).
    bool MarqueAffectees(int32_t pos, uint8_t valeur, bool positivesSeules);
    // The positions of the third party's records of `table` in key `cle`.
    std::vector<int32_t> DuTiers(EDataTable& table, int cle);

    const sFenetreReglements m_fenetre;
    CPaiement m_paiements;
    CGEcheance m_echeances;
};
