// The decisions of the due-date control over one document, made on its due dates, payments and
// links loaded in memory: which due dates are right, which codes they lack, which links point
// nowhere. Nothing here reads or writes a record; the control (ControleEcheances.h) writes what
// was decided.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tx::upgrade {

// One due date of the document, in the due dates' key order.
struct EcheanceControle {
    int32_t position = -1;
    int32_t lettrage = 0; // not 0: a payment is assigned (the due date is pointed)
    double montant = 0;
    double regle = 0;
    sDate date;
    std::string modeRegl;
    double ordre = 0;
    int32_t ligne = 0;
    bool validee = false;
    bool exclue = false;
    bool modifiee = false; // its codes changed: to be written
    std::string devise, deviseRef;
};

// One payment of the document, in the payments' key order.
struct PaiementControle {
    int32_t lettrage = 0;
    double montant = 0;
    std::string modeRegl;
    double ordre = 0;
    int32_t numero = 0;
    std::string devise, deviseRef;
};

// One link between a payment and a due date of the document.
struct LienControle {
    int32_t position = -1;
    int32_t numPaiement = 0;
    double ordrePaiement = 0;
    int32_t numEcheance = 0;
    double ordreEcheance = 0;
    bool supprime = false;
};

// The document's figures, each rounded to the amount decimals: total due T, net to pay N, due
// dates E, settled R, payments P; and the codes its due dates fall back on.
struct ChiffresPiece {
    double total = 0, netAPayer = 0, echeances = 0, regle = 0, paiements = 0;
    std::string devise, modeRegl;
};

// Two amounts are taken as equal when they differ by less than a cent.
bool EgalAuCentime(double a, double b);

// Whether the due dates are right as they stand (their codes aside): the payments were all
// pointed and match the total and the due dates one for one, or the due dates make the total
// and one of them is still to be paid. `depointes` says whether a payment carries a matching
// number while no due date is pointed.
bool EcheancesConformes(const ChiffresPiece& c, const std::vector<EcheanceControle>& echeances,
                        const std::vector<PaiementControle>& paiements, bool depointes);

// Fills the empty payment-method and currency codes of the due dates from the payment with
// the same matching number, else from the document; marks the due dates it changed.
void CompleteCodes(const ChiffresPiece& c, std::vector<EcheanceControle>& echeances,
                   const std::vector<PaiementControle>& paiements);

// What the analysis of a document concluded.
struct VerdictEcheances {
    bool succes = false;
    Chaine bilan;    // the verdict, for the log's "Bilan" column
    Chaine messages; // what it reported on the way, in order
    // The first due date now carries the whole total (the due dates were merged into it).
    bool regroupees = false;
    int32_t liensConserves = 0;
};

// Analyses a document whose due dates are neither one nor right as they stand: matches the
// links (marking those to delete, correcting the codes of the due dates they confirm), then
// validates the due dates that make the document's total. On success, the due dates left
// unvalidated are the surplus to delete; on failure nothing is to be deleted. `messages` holds
// what was already reported of the document.
VerdictEcheances AnalyseEcheances(const ChiffresPiece& c, std::vector<EcheanceControle>& echeances,
                                  const std::vector<PaiementControle>& paiements,
                                  std::vector<LienControle>& liens, Chaine messages);

} // namespace tx::upgrade
