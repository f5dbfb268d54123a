// Working copies' payments and due dates, found from the working copy.
#include "documents/ReglementsCopie.h"

#include "documents/CPiece.h"

#include <algorithm>
#include <vector>

namespace tx::documents {

namespace {
// Holds plain pointers and owns none of them; each object adds itself on construction and removes
// itself on destruction.
std::vector<ReglementsCopie*>& Enregistrees() {
    static std::vector<ReglementsCopie*> enregistrees;
    return enregistrees;
}
} // namespace

ReglementsCopie::ReglementsCopie(const CPiece& copie) : m_copie(copie) {
    Enregistrees().push_back(this);
}

ReglementsCopie::~ReglementsCopie() {
    auto& e = Enregistrees();
    // The search cannot miss, as the only usable constructor registers the object and copying is
    // deleted.
    e.erase(std::find(e.begin(), e.end(), this));
}

// Compares addresses, not contents: two working copies of one document have separate tables.
ReglementsCopie* ReglementsCopie::De(const CPiece& copie) {
    for (ReglementsCopie* r : Enregistrees())
        if (&r->m_copie == &copie)
            return r;
    return nullptr;
}

TableDe<CPaiement> PaiementsDe(const CPiece& piece) {
    if (piece.HasSideEffects())
        return TableDe<CPaiement>(std::make_unique<CPaiement>());
    // The table is lent, not owned, so everyone who asks for this copy shares one cursor position
    // and must not outlive the registered object.
    if (ReglementsCopie* r = ReglementsCopie::De(piece))
        return TableDe<CPaiement>(r->Paiements());
    return TableDe<CPaiement>(std::make_unique<CPaiementTemp>());
}

TableDe<CGEcheance> EcheancesDe(const CPiece& piece) {
    if (piece.HasSideEffects())
        return TableDe<CGEcheance>(std::make_unique<CGEcheance>());
    if (ReglementsCopie* r = ReglementsCopie::De(piece))
        return TableDe<CGEcheance>(r->Echeances());
    return TableDe<CGEcheance>(std::make_unique<CGEcheanceTemp>());
}

} // namespace tx::documents
