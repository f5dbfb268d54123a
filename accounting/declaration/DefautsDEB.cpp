/*
 * Gathers six settings of a company or family record into one DefautsDEB, so that callers handle a
 * single structure whatever its source. Both family types go through one template, while the
 * company record is read through its customer or supplier accessors according to the flow.
 */
#include "accounting/declaration/DefautsDEB.h"

namespace tx::accounting {

namespace {
// The six settings under the names the family records give them.
template <typename Record> DefautsDEB DefautsDesReglages(const Record& r) {
    DefautsDEB d;
    d.regimePositif = r.ReglNbJours();
    d.numCondLiv = r.ReglValeur1();
    d.nature = r.ReglJourDuMois();
    d.condLiv = std::string(r.ReglCode());
    d.transport = r.ReglValeur2();
    d.regimeNegatif = r.ReglFinMois();
    return d;
}
} // namespace

// Any flow other than kExpedition takes the supplier settings. The transport comes from
// DefautClient or DefautFournisseur here, whereas a family gives it in ReglValeur2.
DefautsDEB DefautsSociete(const tx::rec::Societe& s, uint8_t flux) {
    DefautsDEB d;
    if (flux == kExpedition) {
        d.regimePositif = s.ReglCliNbJours();
        d.numCondLiv = s.ReglCliValeur1();
        d.nature = s.ReglCliJourDuMois();
        d.condLiv = std::string(s.ReglCliCode());
        d.transport = s.DefautClient();
        d.regimeNegatif = s.ReglCliFinMois();
    } else {
        d.regimePositif = s.ReglFournNbJours();
        d.numCondLiv = s.ReglFournValeur1();
        d.nature = s.ReglFournJourDuMois();
        d.condLiv = std::string(s.ReglFournCode());
        d.transport = s.DefautFournisseur();
        d.regimeNegatif = s.ReglFournFinMois();
    }
    return d;
}

DefautsDEB DefautsFamille(const tx::rec::FamCli& famille) {
    return DefautsDesReglages(famille);
}

DefautsDEB DefautsFamille(const tx::rec::FamilleFourn& famille) {
    return DefautsDesReglages(famille);
}

} // namespace tx::accounting
