/*
 * Puts suppliers and representatives to sleep or keeps them active according to their documents
 * since a given date. One template walks either table, and two small functions passed to it supply
 * the rule and the name to display. The single-record functions only set the flag in the record
 * they are given; the walk does the locking, the writing and the counting.
 */
#include "preferences/wizards/ClasserTiers.h"

#include "documents/CPiece.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CRepresentant.h"

#include <utility>

namespace tx::preferences {

namespace {

constexpr int16_t kClassementEnSommeil = 1, kClassementActif = 0;

// The flag of a record that is not asleep, from whether it has documents; true when it changed.
bool ClasseSelonPieces(int16_t etat, bool pieces, int16_t& nouvel) {
    // A sleeping record returns before `nouvel` is touched, so the caller must have preset it with
    // the current flag. For the others, 0 without documents gives 1 and true, and 0 with documents
    // gives 0 and false.
    if (etat == kClassementEnSommeil)
        return false;
    nouvel = pieces ? kClassementActif : kClassementEnSommeil;
    return nouvel != etat;
}

// The walk shared by both tables: `classe` applies the rule to the current record, `nomme`
// gives its code and name.
template <class Table, class Classe, class Nomme>
BilanLots ClasserTableTiers(Table& table, const ChoixClassement& choix, IProgressDlg* progress,
                            Classe classe, Nomme nomme) {
    ParcoursClassement parcours(table, choix.selection, progress);
    LotsAssistant lots(table, progress);
    for (int32_t pos = table.GetFirst(); pos >= 0 && lots.Suivant(); pos = table.GetNext()) {
        // The rule is applied under the lock, and Update comes before Unlock so that the change is
        // written while the record is still held.
        table.Lock(pos, true);
        const bool change = classe(table.Rec());
        // Written whether it changed or not, as every visited record is.
        table.Update();
        table.Unlock();
        // Read before GetNext moves the table on to another record.
        const auto [code, nom] = nomme(table.Rec());
        parcours.Montre(code, nom);
        // An unchanged record passes 0: its write is kept with the batch but does not add to the
        // count.
        if (!lots.Fait(true, change ? 1 : 0))
            break;
    }
    return lots.Fin();
}

} // namespace

bool ClasserFournisseur(tx::rec::Fourn f, const EDate& depuis) {
    int16_t nouvel = f.Etat();
    // The test on the flag comes first and spares a sleeping supplier the document search, whose
    // answer would not be used.
    const bool pieces = f.Etat() != kClassementEnSommeil &&
                        CPiece::ExistePiecesFournisseur(TexteChampZ(f.sFrnCode()), depuis);
    const bool change = ClasseSelonPieces(f.Etat(), pieces, nouvel);
    f.SetEtat(nouvel);
    return change;
}

bool ClasserRepresentant(tx::rec::Representant r, const EDate& depuis) {
    // Starts from the current flag, so a sleeping representative gets the same value written back
    // below.
    int16_t nouvel = r.Statut();
    const bool pieces = r.Statut() != kClassementEnSommeil &&
                        CPiece::ExistePiecesRepresentant(TexteChampZ(r.CodeRepresentant()), depuis);
    const bool change = ClasseSelonPieces(r.Statut(), pieces, nouvel);
    r.SetStatut(nouvel);
    return change;
}

BilanLots ClasserTiers(const ChoixClassement& choix, IProgressDlg* progress) {
    // The tables differ in their record type and in the fields holding code and name, hence a pair
    // of lambdas for each.
    if (choix.tiers == Tiers::Fournisseurs) {
        CFourn fournisseurs;
        return ClasserTableTiers(
            fournisseurs, choix, progress,
            [&](tx::rec::Fourn f) { return ClasserFournisseur(f, choix.depuis); },
            [](tx::rec::Fourn f) { return std::pair(f.sFrnCode(), f.sFrnRaisonSoc()); });
    }
    CRepresentant representants;
    return ClasserTableTiers(
        representants, choix, progress,
        [&](tx::rec::Representant r) { return ClasserRepresentant(r, choix.depuis); },
        [](tx::rec::Representant r) { return std::pair(r.CodeRepresentant(), r.Nom()); });
}

} // namespace tx::preferences
