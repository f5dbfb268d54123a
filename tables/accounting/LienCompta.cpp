// The link to the accounting dossier.
#include "tables/accounting/LienCompta.h"

#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/Compte.h"
#include "dictionary/rec/Cumul.h"
#include "dictionary/rec/Dossier.h"
#include "dictionary/rec/Echeance.h"
#include "dictionary/rec/Ecriture.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/LigGrilles.h"
#include "dictionary/rec/Postes.h"
#include "dossier/AppContext.h"
#include "platform/engine/ESchema.h"
#include "platform/os/DynFolders.h"

namespace tx::tables {

namespace {

// The tables of the accounting dossier the program reads, in the order they are checked.
constexpr uint32_t kTablesLues[] = {
    tx::rec::Compte::kTable,   tx::rec::Codejal::kTable, tx::rec::Echeance::kTable,
    tx::rec::Ecriture::kTable, tx::rec::Dossier::kTable, tx::rec::Cumul::kTable,
    tx::rec::Grilles::kTable,  tx::rec::Postes::kTable,  tx::rec::LigGrilles::kTable,
};

// Links the open dossier to an accounting dossier named by a 64-bit key. LierDossierCompta turns
// the key into a folder, installs it as path 1 and runs the check held here on each table read.
// That check must be set beforehand through SetVerificationTableCompta, or the link is refused.
VerificationTableCompta& Verification() {
    static VerificationTableCompta verification;
    return verification;
}

} // namespace

// The casts through uint32_t stop sign extension: a low half of -1 with a high half of 0 gives
// 0xFFFFFFFF and leaves the upper bits clear.
uint64_t CleDossierCompta(const tx::rec::Societe& societe) {
    return uint64_t(uint32_t(societe.DossierComptaBas())) |
           uint64_t(uint32_t(societe.DossierComptaHaut())) << 32;
}

void SetCleDossierCompta(tx::rec::Societe societe, uint64_t cle) {
    societe.SetDossierComptaBas(int32_t(uint32_t(cle)));
    societe.SetDossierComptaHaut(int32_t(uint32_t(cle >> 32)));
}

Chaine AnneeDossierCompta(uint64_t cle) {
    for (const char* kind : {"Compta", "ComptaA"}) {
        const EFoldersArray folders = EDynFolders::Default(kind);
        if (const EFolder* folder = folders.Get(cle)) {
            const Chaine annee = folder->GetDataPath(folder->GetLastExercice());
            // An empty path does not end the search: the next kind is still tried.
            if (!annee.IsEmpty())
                return annee;
        }
    }
    return Chaine();
}

void SetVerificationTableCompta(VerificationTableCompta verification) {
    Verification() = std::move(verification);
}

bool LierDossierCompta(uint64_t cle) {
    // Cleared first, so that each early return leaves the link off.
    AppContext::Get().LienCompta = 0;
    ESchema* schema = ESchema::Current();
    const Chaine annee = cle != 0 ? AnneeDossierCompta(cle) : Chaine();
    if (schema == nullptr || annee.IsEmpty() || !Verification())
        return false;
    // Must precede the checks, which read the tables through this path.
    schema->InsertPath(1, annee);
    for (const uint32_t table : kTablesLues)
        if (!Verification()(table))
            return false;
    AppContext::Get().LienCompta = 1;
    return true;
}

} // namespace tx::tables
