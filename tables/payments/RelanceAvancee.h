// The criteria of the advanced dunning: which customers are due a reminder at a reference
// date, how the level of each of their overdue due dates is found and which amount makes them
// worth a reminder. The dunning window edits one record and applies a copy of it at each
// generation; the dunning letters print from the same record.
#pragma once

#include "platform/engine/EDate.h"

#include <cstdint>

// How a due date's level is found.
enum NiveauRelanceMode : int32_t {
    kModeNiveauFixe = 1,       // the fixed level of the criteria
    kModeNiveauIncremente = 2, // the level already reached plus one
    kModeNiveauFiche = 3,      // the customer card's level
    kModeNiveauJours = 4,      // by days overdue against the three thresholds
};

// The dunning types a customer card gives (0: any, in the criteria).
enum TypeRelance : uint8_t {
    kTypeRelanceTous = 0,
    kTypeRelanceEmail = 1,
    kTypeRelanceCourrier = 2,
    kTypeRelanceTelecopie = 3
};

struct SRelanceAvancee {
    int32_t nbJoursMin = 0;
    double montantFixe = 0;
    EDate dateReference;
    int32_t modeNiveau = kModeNiveauIncremente;
    bool niveauMaxSeul = true;
    bool renvoiAutorise = true;
    bool seuilAutomatique = true;
    int32_t niveauMaxTrouve = 0;
    uint8_t niveauFixe = 1;
    int32_t classement = 0;
    int32_t joursNiveau1 = 0, joursNiveau2 = 0, joursNiveau3 = 0;
    int32_t filtreChoisi = 0;
    char codeDe[11] = {}, codeA[11] = {};
    char nomDe[37] = {}, nomA[37] = {};
    char codePostalDe[10] = {}, codePostalA[10] = {};
    char representantDe[7] = {}, representantA[7] = {};
    char familleDe[7] = {}, familleA[7] = {};
    EDate date1, date2;
    char deviseDe[41] = {}, deviseA[41] = {};
    int32_t indexDeviseDe = 0, indexDeviseA = 0;
    bool deviseLocale = false;
    bool masquerRelancesRecentes = false;
    uint16_t joursDepuisRelance = 0;
    uint8_t typeRelance = kTypeRelanceTous;
    bool relanceTelephonique = false;

    // The window's defaults: today as reference date, the rest as declared.
    static SRelanceAvancee ParDefaut();
};

// The level (0 to 3) of a due date under `criteres`: the customer's outstanding amount and card
// level, the due date's remaining amount, due date and level already reached; 0: not to dun.
int NiveauRelanceAvancee(const SRelanceAvancee& criteres, double encoursClient, int niveauFiche,
                         double reste, const EDate& echeance, int niveauAtteint);
