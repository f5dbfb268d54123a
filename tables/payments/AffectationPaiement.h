// Assignment of one payment to due dates of its third party, and matching of due dates with each
// other. The open due dates are those a payment may still settle; the assigned ones those that
// this payment settles (through a link naming both and the amount paired) or that were matched
// with each other. Every action writes the due dates, the payment and the links in one
// transaction: after it, a payment's pointed amount is the sum of its links and a due date's
// settled amount the sum of the links on it (or its whole amount when matched).
#pragma once

#include "core/Currency.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/ReglementsFiltres.h"

#include <vector>

class AffectationPaiement {
public:
    struct sTotaux {
        ECurrency echu;      // remaining amounts of the open due dates ("Total échu")
        ECurrency selection; // those of the selected open due dates ("Echéances pointées")
        ECurrency pointe;    // what the links give the payment ("Total pointé")
        ECurrency reste;     // the payment's amount not yet pointed ("Reste à pointer")
    };

    // `posPaiement` -1: no payment; due dates can then only be matched with each other.
    AffectationPaiement(const sFenetreReglements& fenetre, int32_t posPaiement);

    bool APaiement() const { return m_posPaiement >= 0; }
    CPaiement& Paiement() { return m_paiement; }
    // The period of the open due dates' due date (customers only; suppliers list every date).
    void SetPeriode(const EDate& du, const EDate& au);
    // The open due dates include those marked ignored (which they leave out otherwise).
    void InclureIgnorees(bool inclure) { m_ignorees = inclure; }

    // Positions, in the third party's key order. Listing the open due dates deletes the stale
    // links of a payment that has no pointing number.
    std::vector<int32_t> EcheancesOuvertes();
    std::vector<int32_t> EcheancesAffectees();
    sTotaux Totaux(const std::vector<int32_t>& selection);

    // Assigns the payment to the selected open due dates in turn, or matches them together when
    // there are several whose remaining amounts add up to zero or to the payment's amount. False
    // (nothing written) when a record could not be written.
    bool Pointer(const std::vector<int32_t>& selection);
    // Takes the selected assigned due dates off the payment; a matched one undoes its match.
    bool Depointer(const std::vector<int32_t>& selection);
    // Removal is barred for a payment entered on a document, or remitted once pointed.
    bool DepointageInterdit();

private:
    bool EstOuverte(CGEcheance& echeance);
    bool EstAffectee(CGEcheance& echeance);
    // The third party's due dates that `garde` keeps, in key order.
    std::vector<int32_t> Echeances(bool (AffectationPaiement::*garde)(CGEcheance&));
    // The payment's pointing number shared with the open due dates' last one, for a new group.
    int32_t LettrageTrouve();
    bool PointerUne(int32_t pos, int32_t lettrageTrouve);
    bool Rapprocher(const std::vector<int32_t>& selection, bool avecPaiement);
    bool DepointerOrdinaire(int32_t pos);
    bool DefaireRapprochement(int32_t lettrage);
    // The payment's pointed amounts as the sum of its links; without links, no pointing number.
    bool RecalculePaiement();
    // A due date's settled amounts as the sum of the links of pointed payments on it.
    bool RecalculeEcheance(CGEcheance& echeance);
    bool LirePaiement();
    int TypeFacture() const;

    sFenetreReglements m_fenetre;
    int32_t m_posPaiement;
    EDate m_du, m_au;
    bool m_ignorees = false;
    CPaiement m_paiement;
    CGEcheance m_echeances;
    CEchLink m_liens;
};
