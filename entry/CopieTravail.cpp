// Removing a working copy from the temporary tables.
#include "entry/CopieTravail.h"

#include "documents/CPiece.h"
#include "documents/ReglementsCopie.h"

#include <cstring>

namespace tx::entry {

namespace {
// Deletes every record of `table` in its current range.
void Vide(EDataTable& table) {
    EDeleteGuard guard(&table);
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetFirst())
        if (!table.DeleteOne(pos))
            return;
}
} // namespace

void SupprimeCopie(const sPieceKey& key) {
    CPieceTemp copie;
    copie.InitBuffer();
    std::memcpy(copie.GetBuffer(), &key, sizeof key);
    copie.SetKeyRangeLignes(false);
    Vide(*copie.Lignes());
    Vide(*copie.LignesComp());
    tx::documents::ReglementsCopie reglements(copie);
    copie.SetKeyRangePaiements(&reglements.Paiements());
    Vide(reglements.Paiements());
    copie.SetKeyRangeEcheances(reglements.Echeances());
    Vide(reglements.Echeances());
    if (const int32_t pos = copie.GetEqualPiece(key); pos >= 0)
        copie.GDataTable::DeleteOne(pos);
}

} // namespace tx::entry
