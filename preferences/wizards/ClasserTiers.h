// The classification of suppliers and of representatives: a supplier without a purchase
// document (a representative without a sales document) dated from a given day to today goes
// to sleep, any other becomes active, and one already asleep stays so. The whole table or a
// range of codes (of supplier families for the suppliers) is visited; every record visited is
// rewritten under its lock, in batches of transactions that the user may stop between two
// records.
#pragma once

#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Representant.h"
#include "platform/engine/EDate.h"
#include "preferences/wizards/LotsAssistant.h"
#include "preferences/wizards/ParcoursClassement.h"

#include <cstdint>

class IProgressDlg;

namespace tx::preferences {

enum class Tiers : uint8_t { Fournisseurs, Representants };

struct ChoixClassement {
    Tiers tiers = Tiers::Fournisseurs;
    SelectionClassement selection;
    EDate depuis;
};

// The sleep flag of the record set from its documents since `depuis`; true when it changed.
bool ClasserFournisseur(tx::rec::Fourn fournisseur, const EDate& depuis);
bool ClasserRepresentant(tx::rec::Representant representant, const EDate& depuis);

// Visits the chosen records, naming each in `progress`; counts the records whose flag changed.
BilanLots ClasserTiers(const ChoixClassement& choix, IProgressDlg* progress);

} // namespace tx::preferences
