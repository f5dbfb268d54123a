#include "cards/consult/CmdeLignes.h"

#include "dictionary/rec/Piece.h"
#include "tables/base/TextesCles.h"

using namespace tx::documents;

namespace {

constexpr int kKeyCommandesLivraison = 8;
constexpr int kKeyCommandesNature = 7;
constexpr int kKeyComposantsDate = 1;
constexpr int kKeyComposantsNature = 5;

bool EstCommande(int kind) {
    return kind == kCommandeClient || kind == kCommandeFournisseur;
}

// Empty criteria accept every value.
bool Retenu(const std::string& critere, std::string_view value) {
    return critere.empty() || value == critere;
}

} // namespace

namespace tx::consult {

void SetRangeCommandes(EDataTable& table, const CriteresLignes& criteres, std::string_view article,
                       bool composants) {
    // Only the lines of every kind have a key by delivery date; the other keys hold the
    // line's own date, which may lie before the period while its delivery falls within it.
    const bool byDelivery = !composants && criteres.kind == CriteresLignes::kAllKinds;
    if (composants)
        SetRangeArticle(table, criteres, article, kKeyComposantsDate, kKeyComposantsNature,
                        byDelivery);
    else
        SetRangeArticle(table, criteres, article, kKeyCommandesLivraison, kKeyCommandesNature,
                        byDelivery);
}

} // namespace tx::consult

bool CCmdeLigne::IsInFilter() {
    const tx::rec::Ligne line = Rec();
    return Retenu(m_criteres.devise, TexteChampZ(line.CodeDevise())) &&
           Retenu(m_criteres.depot, TexteChampZ(line.CodeDepot())) &&
           line.TypeLigne() == CLigne::kArticle && m_criteres.DansPeriode(line.DateLivraison()) &&
           (m_criteres.kind != CriteresLignes::kAllKinds || EstCommande(line.TypePiece()));
}

bool CCmdeLigneCompo::IsInFilter() {
    // The component lines of quotes and other documents never show, whatever the tab.
    const tx::rec::LigneComp component = Rec();
    return Retenu(m_criteres.devise, TexteChampZ(component.CodeDevise())) &&
           Retenu(m_criteres.depot, TexteChampZ(component.CodeDepot())) &&
           m_criteres.DansPeriode(component.DateLivraison()) && EstCommande(component.TypePiece());
}
