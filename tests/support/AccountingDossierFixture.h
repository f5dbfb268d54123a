// A dossier of the accounting program on this machine, as the accounting program leaves it:
// its dossier file in the folder where the settings say the accounting dossiers lie, and the
// folder of its last financial year holding the tables the program reads there and the transfer
// tables it fills, its parameters in the currency given.
#pragma once

#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/Compte.h"
#include "dictionary/rec/Cumul.h"
#include "dictionary/rec/Dossier.h"
#include "dictionary/rec/Echeance.h"
#include "dictionary/rec/Ecriture.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/LigGrilles.h"
#include "dictionary/rec/Postes.h"
#include "dossier/GDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/os/DynFolders.h"
#include "tables/accounting/ComptaTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tx::test {

// The accounting dossier `name` with `key` in `folder`, in `currency`; its year folder.
inline std::filesystem::path MakeAccountingDossier(const std::filesystem::path& folder,
                                                   const char* name, const char* key,
                                                   const char* currency) {
    std::filesystem::create_directories(folder);
    EDynFolders::SetFolder("Compta", folder.c_str());
    IniDocument file = EFolder::NewFile((folder / (std::string(name) + ".sbn")).c_str());
    file.SetText(EFolder::kSection, "Cle", key);
    file.SetText(EFolder::kSection, "RaisonSociale", name);
    file.SetText(EFolder::kSection, "Exercice", "1");
    file.SetText(EFolder::kSection, "DernierExercice", "2");
    file.SetText(EFolder::kSection, "Donnees", name);
    file.SetText(EFolder::kSection, "MotDePasse", "");
    EXPECT_TRUE(file.Save());
    const std::filesystem::path year = folder / (std::string(name) + ".2");
    std::filesystem::create_directories(year);
    // The tables are made where the accounting dossier's placement points for the time of it.
    ESchema* schema = ESchema::Current();
    const Chaine before = schema->GetPath(1);
    schema->InsertPath(1, year.c_str());
    for (const uint32_t table :
         {tx::rec::Compte::kTable, tx::rec::Codejal::kTable, tx::rec::Echeance::kTable,
          tx::rec::Ecriture::kTable, tx::rec::Cumul::kTable, tx::rec::Grilles::kTable,
          tx::rec::Postes::kTable, tx::rec::LigGrilles::kTable, tx::rec::Transfert::kTable,
          tx::rec::TransEch::kTable, tx::rec::TransReg::kTable, tx::rec::TransAna::kTable}) {
        GDataTable made(int(table), nullptr, 1, 0, false);
        EXPECT_TRUE(made.IsOpen()) << table;
    }
    GDataTable parameters(int(tx::rec::Dossier::kTable), nullptr, 1, 0, false);
    parameters.InitBuffer();
    tx::rec::Dossier record(parameters.GetBuffer());
    record.SetCleDossier(1);
    record.SetDevise(currency);
    EXPECT_GE(parameters.Insert(), 0);
    schema->InsertPath(1, before);
    return year;
}

} // namespace tx::test
