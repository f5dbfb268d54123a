/*
 * Checks the order of a strategy's periods and minima, and moves statuses between their table and
 * plain lists. Both rewriting functions empty the table and insert again, stopping at the first
 * insertion that fails. ReecritStatuts renumbers its labels from 1, whereas RestaureStatuts keeps
 * the codes that TousLesStatuts recorded.
 */
#include "preferences/strategy/StrategieStatuts.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"

namespace tx::preferences {

namespace {

// The first element of `values` (from the second on) that is not zero and not above the one
// before it; -1 when there is none.
template <typename T> int PremierHorsOrdre(const T (&values)[4]) {
    // {3, 6, 6, 12} gives 2, as the second 6 is not above the first. A zero is passed over and the
    // next value is compared with it, so {6, 0, 3, 12} gives -1. The negated test also stops on a
    // NaN amount.
    for (int i = 1; i < 4; ++i)
        if (values[i] != 0 && !(values[i] > values[i - 1]))
            return i;
    return -1;
}

Chaine LibelleDe(const CStatut& statut) {
    const std::string_view libelle = statut.Rec().Libelle();
    return Chaine(libelle.data(), int(libelle.size()), true);
}

Chaine MontantStrategie(double value) {
    return ELoc::Instance().Language().FormatAmount(value, tx::montants::Decimales());
}

} // namespace

RefusStrategie VerifieOrdreStrategie(tx::rec::Strat strat) {
    const uint16_t mois[4] = {strat.Periodes(0), strat.Periodes(1), strat.Periodes(2),
                              strat.Periodes(3)};
    // The index is 0-based and the message 1-based: for {3, 6, 6, 12} it names period 3 and the 6
    // months it must exceed. Periods come first, so a strategy wrong on both counts is refused for
    // its periods.
    if (const int i = PremierHorsOrdre(mois); i > 0)
        return {Chaine().FormatRes(tx::res::ids::kStrategieMoisOrdre, i + 1, int(mois[i - 1])),
                true};
    const double minima[4] = {strat.Seuil(0), strat.Seuil(1), strat.Seuil(2), strat.Seuil(3)};
    if (const int i = PremierHorsOrdre(minima); i > 0)
        return {Chaine().FormatRes(tx::res::ids::kStrategieCAOrdre,
                                   MontantStrategie(minima[i]).c_str(),
                                   MontantStrategie(minima[i - 1]).c_str()),
                false};
    return {};
}

std::vector<Chaine> LibellesStatutsUtilisateur() {
    std::vector<Chaine> libelles;
    CStatut statuts;
    statuts.SetCurKey(0);
    // The limit counts the labels kept, not the rows read, so fixed statuses met on the way take
    // none of the sixteen places.
    for (int32_t pos = statuts.GetFirst();
         pos >= 0 && int(libelles.size()) < kMaxStatutsUtilisateur; pos = statuts.GetNext())
        if (!statuts.IsStatutFixe())
            libelles.push_back(LibelleDe(statuts));
    return libelles;
}

bool ReecritStatuts(const std::vector<Chaine>& libelles) {
    CStatut statuts;
    if (!statuts.DeleteLoop())
        return false;
    // Advances only for a label that is written, so {"A", "", "B"} gets codes 1 and 2 without a
    // gap.
    uint16_t code = 0;
    for (const Chaine& libelle : libelles) {
        if (libelle.IsEmpty())
            continue;
        if (code == kMaxStatutsUtilisateur)
            break;
        statuts.InitBuffer();
        statuts.Rec().SetValeurStatut(++code);
        statuts.Rec().SetLibelle(libelle.c_str());
        if (statuts.Insert() < 0)
            return false;
    }
    return true;
}

std::vector<CStatut::Entree> TousLesStatuts() {
    std::vector<CStatut::Entree> tous;
    CStatut statuts;
    // Fixed statuses are included, and the order of this key is the order in which RestaureStatuts
    // inserts.
    statuts.SetCurKey(0);
    for (int32_t pos = statuts.GetFirst(); pos >= 0; pos = statuts.GetNext())
        tous.push_back({LibelleDe(statuts), statuts.Rec().ValeurStatut()});
    return tous;
}

void RestaureStatuts(const std::vector<CStatut::Entree>& statuts) {
    CStatut table;
    if (!table.DeleteLoop())
        return;
    for (const CStatut::Entree& statut : statuts) {
        table.InitBuffer();
        table.Rec().SetValeurStatut(uint16_t(statut.valeur));
        table.Rec().SetLibelle(statut.libelle.c_str());
        if (table.Insert() < 0)
            return;
    }
}

} // namespace tx::preferences
