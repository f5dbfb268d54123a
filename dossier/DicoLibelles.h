// Renaming the texts of dictionary entries for one dossier: its dictionary file keeps the new
// native header and description, and the dictionary counts as changed by the user. The caller
// saves the dictionary.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class DDicoBase;
class DDicoHandler;

// The entry takes the header, and the description when one is given; a table is marked renamed.
void RenommerEntree(DDicoHandler& dico, DDicoBase& item, const Chaine& header,
                    const Chaine& description);

// The entry with this dictionary number takes the header, and the description when one is
// given; false when the dictionary has no such entry.
bool RenommerRubrique(DDicoHandler& dico, uint32_t number, const Chaine& header,
                      const Chaine& description);
// The same for key `key` of table `table`; the table is marked as having a renamed key.
bool RenommerCle(DDicoHandler& dico, uint32_t table, int key, const Chaine& header,
                 const Chaine& description);
