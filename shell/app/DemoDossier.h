// The demonstration dossier of the first run: where it lives (the user's data folder) and the
// small coherent data set it is filled with once created.
#pragma once

#include <string>

namespace tx::shell {

// The folder where new dossiers are made by default; empty when the user has no data folder.
std::string DossiersFolder();
// The folder that holds the demonstration dossier file; empty when the user has no data folder.
std::string DemoDossierFolder();
// The name of its dossier file, without the extension.
constexpr const char* kDemoDossierName = "Demonstration";
// The file that lies beside it while it is being made and filled: found at a start, it tells
// that the making was cut (the program killed, the machine stopped) and the dossier is not whole.
constexpr const char* kDemoMakingMark = "Demonstration.en-cours";

// Writes the demonstration data into the open dossier in one transaction: the main warehouse,
// families, items with their purchase and sale prices, customers and suppliers with their
// addresses, the firm's bank, its accounting journals, write-off accounts and identity (the
// master data), then a few months of the firm's documents and payments up to today. False
// (nothing written) when a record could not be written.
bool FillDemoDossier();
// The master data alone, in one transaction: a dossier with what the firm works with and
// nothing done yet.
bool FillDemoMasterData();

} // namespace tx::shell
