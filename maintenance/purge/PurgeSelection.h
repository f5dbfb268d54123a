// What one data purge removes and what it removed: the limit date before which data may go,
// the sections and kinds ticked in the wizard with their periods, and the counts and numbers
// of the documents and payments deleted, from which the report is written. GUI-free: the
// wizard's pages fill it, the run reads and fills it, the command reports from it.
#pragma once

#include "core/Chaine.h"
#include "core/SortedMap.h"
#include "core/Tableau.h"
#include "env/Date.h"

#include <cstdint>

class IProgressDlg;

// The dates of the purge's pages and report, day, month and four-digit year ("31/03/2020").
inline constexpr int kPurgeDateStyle = 1;

// A document's or payment's prefix and number, as the last eight bytes of a document key.
struct SGNumeros {
    char prefixe[4] = {};
    int32_t numero = 0;
};

using PurgeNumbers = PTableau<SGNumeros>;
using PurgePayments = FSortedMap<sDate, PTableau<SGNumeros>>;

// One purgeable kind of document: its kind number, flag, count, list and report line.
struct PurgeKind {
    int kind;
    int32_t* flag;
    int32_t* count;
    PurgeNumbers* numbers;
    uint32_t reportLine; // 0: never reported (till receipts)
};

struct PurgeSelection {
    PurgeSelection() = default;
    PurgeSelection(const PurgeSelection&) = delete;
    PurgeSelection& operator=(const PurgeSelection&) = delete;

    sDate dateLimite;

    int32_t ventes = 0, achats = 0, stock = 0;
    int32_t commandesClient = 0, tickets = 0, bl = 0, factures = 0, devis = 0;
    int32_t commandesFourn = 0, receptions = 0, facturesFourn = 0;
    int32_t entrees = 0, sorties = 0, inventaires = 0, transferts = 0;
    int32_t paiements = 0, paiementsClients = 0, paiementsFourn = 0;
    int32_t ordresFabrication = 0;

    int32_t nbCommandesClient = 0, nbPaiementsClients = 0, nbPaiementsFourn = 0, nbBL = 0;
    int32_t nbFactures = 0, nbTickets = 0, nbDevis = 0, nbCommandesFourn = 0, nbReceptions = 0;
    int32_t nbFacturesFourn = 0, nbEntrees = 0, nbSorties = 0, nbInventaires = 0;
    int32_t nbTransferts = 0, nbOrdresFabrication = 0;

    sDate debutVentes, finVentes, debutAchats, finAchats, debutStock, finStock;
    sDate debutPaiements, finPaiements;

    PurgeNumbers numDevis, numCommandesClient, numBL, numFactures, numTickets;
    PurgeNumbers numCommandesFourn, numReceptions, numFacturesFourn;
    PurgeNumbers numEntrees, numSorties, numInventaires, numTransferts, numOrdresFabrication;
    PurgePayments payesClients, payesFourn;

    // The kinds in the order of the report (till receipts last, never reported).
    static constexpr int kKindCount = 14;
    PurgeKind Kind(int index);
    // The entry of document kind `kind`; its flag is null when the kind is never purged.
    PurgeKind ForKind(int kind);

    // The limit: the day before the last day of the month six years before the most recent
    // invoice (customer or supplier) transferred to accounting. False when there is none.
    bool CalcDateLimite();
    // At least one ticked section starts on or before the limit.
    bool CheckDates() const;
    // A flag other than quotes' is set: stocks and statistics are then recalculated.
    bool NeedsRecalculation() const;
    // The report of what was deleted; empty when nothing was.
    Chaine Report();
};

// "Du <from> Au <to>" and the numbers deleted (the first and last of ten or more).
Chaine FormatNumerosSupprimes(const sDate& from, const sDate& to, const PurgeNumbers& numbers);
// "Du <from> Au <to>" and, for fewer than ten payments on fewer than ten dates, each payment
// with its date.
Chaine FormatPaiementsSupprimes(const sDate& from, const sDate& to, PurgePayments& payments);
