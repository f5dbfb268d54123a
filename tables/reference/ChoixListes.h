// Small fixed choices that several windows offer in a combo box: the item natures, the party
// kinds and the object kinds, each with its value as item data.
#pragma once

#include "tables/base/ChoiceList.h"

// "Tous" (-1, selected), "Actifs" (1), "En sommeil" (2), "Non facturables" (0).
void FillComboNatures(ChoiceList& list);
// An item's own nature: "Actif" (1, selected), "En sommeil" (2), "Non facturable" (0).
void FillComboNature(ChoiceList& list);
// "Client" (0), "Fournisseurs" (2), "Autres" (3); nothing selected.
void FillComboTypeTiers(ChoiceList& list);
// Every object kind (0 "Toutes" selected, then 1, 2, 3, "E-mail" for 4 and 5, 6, 7, 8), each
// named as the action history names it.
void FillComboTypesObjet(ChoiceList& list);
