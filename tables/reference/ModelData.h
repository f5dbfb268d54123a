// The program's model data: the reference tables that come with the program (countries,
// departments, postal codes and towns, currencies, payment methods), one table file each in the
// model data folder, built with the program from well-kept public sources. A new dossier takes
// their records; the reset of the postal codes, departments and countries takes them again; the
// new-dossier wizard reads the countries and currencies from them before any dossier exists.
#pragma once

#include "core/Chaine.h"
#include "tables/base/AppTables.h"

#include <cstdint>
#include <vector>

namespace tx::tables {

// The model data folder: $TARLENIX_MODEL_DATA when set (tests), else the folder built with the
// program.
Chaine ModelDataFolder();

// The tables a new dossier takes from the model data, in the order they are written.
const std::vector<uint32_t>& ModelDataTables();

// Replaces the records of `tables` of the open dossier by those of their files in `folder`, all
// in one transaction; a table without a file there is left empty. A field a file's record
// leaves empty takes the value a new record of the table's class gets (a payment method takes
// the dossier's accounts). False, with nothing changed, when a file cannot be read or a record
// cannot be written.
bool ReplaceReferenceTables(const Chaine& folder, const std::vector<uint32_t>& tables);

// Gives the open dossier, just created, the model data: the tables above, France as its default
// country when the countries hold it, and its currency at rate 1; the application's country
// and currency lists are then reloaded. False, with nothing changed, on failure.
bool FillNewDossier();

// The countries and the currencies of the model data, in name order, as the application's lists
// hold them (a currency's position is its record's in the model file); empty when the model
// file is missing.
std::vector<InfoPays> ModelCountries();
std::vector<InfoDevise> ModelCurrencies();

} // namespace tx::tables
