// Outstanding quantities of open orders, read for each item or cached per kind group.
#include "documents/QteReappro.h"

#include "documents/CLigneComp.h"
#include "tables/base/TextesCles.h"

namespace tx::documents {

namespace {

// A field filled to its full width has no zero: find then returns npos and the whole field is
// kept.
std::string_view Champ(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

// Null accepts every warehouse, whereas an empty string accepts only lines whose warehouse field
// is empty.
bool DuDepot(std::string_view depot, const char* voulu) {
    return voulu == nullptr || Champ(depot) == voulu;
}

// The search uses a one-byte key, the kind alone, so it tells whether a component line of that
// kind exists without reading any quantity.
bool ComposantsDuGenre(int kind) {
    CLigneComp composants;
    const unsigned char genre = static_cast<unsigned char>(kind);
    return composants.GetEqual(0, &genre, 1) >= 0;
}

} // namespace

int ModeReappro(int commandes) {
    if (commandes < 0 || commandes > 2)
        return 3;
    // 0 turns both flags on, 1 leaves customers only, 2 suppliers only.
    const bool clients = commandes != 2, fournisseurs = commandes != 1;
    const bool composants = (clients && ComposantsDuGenre(kCommandeClient)) ||
                            (fournisseurs && ComposantsDuGenre(kCommandeFournisseur));
    // With 1 and component lines on customer orders the answer is 5; with none it stays 1.
    return composants ? commandes + 4 : commandes;
}

void QteEnCoursArticle::PourChaqueReste(int kind, const char* depot, bool composantsDuJour,
                                        const std::function<void(std::string_view, double)>& f) {
    // Documents not yet transferred, of the kind (key 4: transfer state, kind).
    const unsigned char cle[2] = {0, static_cast<unsigned char>(kind)};
    m_pieces.SetCurKey(4);
    // The same two bytes serve as lower and upper bound, so the walk covers exactly state 0 and
    // this kind.
    m_pieces.SetKeyRange(4, cle, 2, cle, 2);
    for (int32_t pos = m_pieces.GetFirst(); pos >= 0; pos = m_pieces.GetNext()) {
        // Has to run for each document before its lines and component lines are walked, since both
        // cursors follow the current document.
        m_pieces.SetKeyRangeLignes(false);
        CLigne& lignes = *m_pieces.Lignes();
        for (int32_t l = lignes.GetFirst(); l >= 0; l = lignes.GetNext()) {
            const tx::rec::Ligne r = lignes.Rec();
            const double reste = r.Quantite() - r.QuantiteLivree();
            // The remainder may be negative: 10 ordered and 12 delivered passes -2, which lowers
            // the sum. Only an exact zero is skipped.
            if (reste != 0 && DuDepot(r.CodeDepot(), depot))
                f(Champ(r.CodeArticle()), reste);
        }
        CLigneComp& comps = *m_pieces.LignesComp();
        const EDate date = m_pieces.Rec().DatePiece();
        for (int32_t c = comps.GetFirst(); c >= 0; c = comps.GetNext()) {
            const tx::rec::LigneComp r = comps.Rec();
            const double reste = r.Quantite() - r.QuantiteLivree();
            if (reste != 0 && DuDepot(r.CodeDepot(), depot) &&
                (!composantsDuJour || r.DateLigne() == date))
                f(Champ(r.CodeArticle()), reste);
        }
    }
    // The cursor is a member that later calls reuse, so the range is lifted once the walk ends.
    m_pieces.SetKeyRange(4, nullptr, 0, nullptr, 0);
}

double QteEnCoursArticle::CalcQteEnCours(std::string_view article, int kind, const char* depot) {
    // Cut at its first zero like the codes passed to the callback, otherwise a padded code would
    // never compare equal.
    const std::string_view code = Champ(article);
    double somme = 0;
    PourChaqueReste(kind, depot, false, [&](std::string_view a, double reste) {
        if (a == code)
            somme += reste;
    });
    return somme;
}

void CArticleQteReappro::Construit(Cache& cache, int kind, const char* depot) {
    cache.quantites.clear();
    // Marks the cache as built even when no order is open, so an empty result is not read again on
    // each call.
    cache.valide = true;
    // Component lines dated differently from their document are left out here, while the uncached
    // reading counts them.
    PourChaqueReste(kind, depot, true, [&](std::string_view a, double reste) {
        // A new item starts at 0, and an item on several lines accumulates.
        cache.quantites[std::string(a)] += reste;
    });
}

double CArticleQteReappro::CalcQteEnCours(std::string_view article, int kind, const char* depot) {
    // Slot 0 holds customer orders and slot 1 every other kind. The kind and warehouse passed
    // matter only to the call that fills the slot, until Reconstruire.
    Cache& cache = m_caches[kind == kCommandeClient ? 0 : 1];
    if (!cache.valide)
        Construit(cache, kind, depot);
    auto it = cache.quantites.find(std::string(Champ(article)));
    return it != cache.quantites.end() ? it->second : 0;
}

} // namespace tx::documents
