/*
 * Builds default dunning criteria and grades one due date against them: exclusions come first and
 * give 0, then the chosen mode sets the level.
 */
#include "tables/payments/RelanceAvancee.h"

#include <algorithm>

SRelanceAvancee SRelanceAvancee::ParDefaut() {
    SRelanceAvancee criteres;
    criteres.dateReference.Today();
    return criteres;
}

int NiveauRelanceAvancee(const SRelanceAvancee& c, double encoursClient, int niveauFiche,
                         double reste, const EDate& echeance, int niveauAtteint) {
    if (encoursClient == 0 || reste == 0 || echeance > c.dateReference)
        return 0;
    const int32_t jours = echeance.DaysUntil(c.dateReference);
    if (jours < c.nbJoursMin)
        return 0;
    switch (c.modeNiveau) {
    case kModeNiveauFixe:
        return c.niveauFixe;
    case kModeNiveauFiche:
        return niveauFiche;
    case kModeNiveauJours:
        // With thresholds of 30 and 60 days, 60 days late gives 3, 45 gives 2 and 10 gives 1.
        return jours >= c.joursNiveau3 ? 3 : jours >= c.joursNiveau2 ? 2 : 1;
    default:
        return std::min(niveauAtteint + 1, 3);
    }
}
