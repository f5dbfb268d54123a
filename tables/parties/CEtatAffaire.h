// States of a deal ("En cours", "Gagnée", "Perdue" and the user's own), numbered by the
// table; and the event log, which nothing reads.
#pragma once

#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/EventLog.h"
#include "dossier/GDataTable.h"

#include <string_view>

class ChoiceList;

class CEtatAffaire : public GDataTable {
public:
    CEtatAffaire();
    tx::rec::EtatAffaire Rec() const { return tx::rec::EtatAffaire(GetBuffer()); }
    // The three states of a new dossier, when the table holds none.
    void CreeEtatsDefaut();
    // The state of that label, made when missing; its position or -1.
    int32_t GetOrCreate(std::string_view libelle);
    // What a window shows for state `numero`: its label, or "Aucun".
    Chaine AfficheEtat(int16_t numero);
    // "Aucun" (selected) then every state in label order, with their numbers.
    void RemplitCombo(ChoiceList& combo);
};

class CEventLog : public GDataTable {
public:
    CEventLog();
};
