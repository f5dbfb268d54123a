// The dossiers the company dashboard adds up: the dossiers the program knows (each with its
// 64-bit key and company name), the choice kept for the open dossier in "Tableaub.ini" beside
// its data files (section: the open dossier's key; "Nombre", then "Dossier0".. the keys
// chosen), and the merge of their dashboard tables into a work table.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <vector>

class CTableauBord;
class CTableauBordTemp;

namespace tx::print::dashboards {

// What the application gives the company dashboard.
struct TableauBordHost {
    std::function<Chaine()> dossierPath;           // the open dossier's file; empty: none
    std::function<std::vector<Chaine>()> dossiers; // the dossier files the program knows
    std::function<void(unsigned)> runCommand;
};
void InstallTableauBordHost(TableauBordHost host);
const TableauBordHost& GetTableauBordHost();

struct TableauBordDossier {
    Chaine path; // its dossier file
    uint64_t key = 0;
    Chaine companyName;
};

// The dossiers the program knows whose file reads, the open one first.
std::vector<TableauBordDossier> KnownDossiers();
// The open dossier's key; 0 when no dossier is open.
uint64_t OpenDossierKey();
// "Tableaub.ini" in the open dossier's data folder; empty when no dossier is open.
Chaine TableauBordIniPath();

// The keys chosen for dossier `openKey` in the file at `iniPath`, in their order.
std::vector<uint64_t> ReadChosenDossiers(const Chaine& iniPath, uint64_t openKey);
// The file is deleted, then written anew with `keys` when there are some.
bool WriteChosenDossiers(const Chaine& iniPath, uint64_t openKey,
                         const std::vector<uint64_t>& keys);

// Adds every year of the dashboard of `dossier` into `sum`: a year not there yet is copied
// under the dossier's company name, counted once; a year there gets its figures added and one
// more count. A dossier whose dashboard cannot be read adds nothing.
void AddDossierDashboard(CTableauBordTemp& sum, const TableauBordDossier& dossier);
// Keeps only the years found in the largest number of dossiers.
void KeepWidestYears(CTableauBordTemp& sum);

} // namespace tx::print::dashboards
