// A dossier as an older version left it, made by the tests (no binary fixture): records shaped
// before the upgrade steps, and the dossier record back at an upgrade level with every marker of
// the steps cleared. `scale` sets how many records of each kind are made.
#pragma once

#include "dossier/DossierRecord.h"

#include <cstdint>
#include <string>

namespace tx::test {

// Fills the dossier whose dictionary and database lie in `dataFolder` (the dossier was just
// created there) and sets its record to `level`.
void FillOldDossier(const std::string& dataFolder, int scale, uint16_t level);

// Adds purchases, stock entries and exits, a count and sales with item lines on a few items,
// dated apart, at prices that move the items' average costs.
void FillStockDocuments(const std::string& dataFolder);

// Puts the dossier record back at `level` with the step markers cleared.
void ResetOldRecord(const std::string& dataFolder, uint16_t level);

// Sets the dossier record's marker `flag` (a step done, or still to run at 0).
void SetRecordFlag(const std::string& dataFolder, tx::dossier::RecordFlag flag, uint8_t value);

// Every field the built steps write, table by table, as text: two dossiers that went through
// the same upgrade give the same text.
std::string DumpUpgradedFields(const std::string& dataFolder);

// Every record of the tables a data recalculation writes (items and their warehouses, master
// items, the statistics, customers and suppliers, documents, their lines and due dates), each
// as hexadecimal text, but for the documents' write times.
std::string DumpRecalculatedRecords(const std::string& dataFolder);

} // namespace tx::test
