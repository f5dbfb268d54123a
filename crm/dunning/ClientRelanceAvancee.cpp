/*
 * Customers are filtered for an advanced payment reminder in three stages: tests on the customer's
 * own fields, a walk over its due dates that sums what is to be reminded, and a comparison of that
 * sum with a threshold. The figures of accepted customers are kept by customer code, and
 * CalcExtensions puts them back into the record when its computed fields are recalculated.
 * SetCriteres comes first; without criteria the base class's filter applies.
 */
#include "crm/dunning/ClientRelanceAvancee.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/base/AppTables.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDevises.h"

namespace tx::crm {

namespace {

std::string CodeDe(const tx::rec::Client& client) {
    return std::string(client.sCliCode());
}

// A customer's value in an inclusive range of zero-terminated bounds, byte for byte; an empty
// upper bound has no upper limit only where `sansMax` says so.
bool DansIntervalle(std::string_view valeur, const char* de, const char* a, bool sansMax) {
    const std::string v(valeur);
    if (v < std::string(de))
        return false;
    // This is text order, so "C1" lies beyond an upper bound of "C".
    return (sansMax && a[0] == 0) || v <= std::string(a);
}

} // namespace

void CClientRelanceAvancee::SetCriteres(const SRelanceAvancee* criteres) {
    // The pointer is kept, not a copy, so the criteria must outlive the filtering.
    m_criteres = criteres;
    SetFilter(const_cast<SRelanceAvancee*>(criteres), 0);
    m_echeances.SetCriteres(criteres);
}

bool CClientRelanceAvancee::DansLesCriteres() const {
    const SRelanceAvancee& c = *m_criteres;
    const tx::rec::Client k = Rec();
    if (c.typeRelance != kTypeRelanceTous && c.typeRelance != k.ModeContact())
        return false;
    // With joursDepuisRelance at 10, a customer reminded 5 days before the reference date is left
    // out (5 < 10), and one reminded exactly 10 days before is kept.
    if (c.masquerRelancesRecentes &&
        k.DateRelance().DaysUntil(c.dateReference) < int32_t(c.joursDepuisRelance))
        return false;
    // The postal code alone takes an empty upper bound as no limit. A classement of 0 accepts
    // every status.
    return DansIntervalle(k.sCliCode(), c.codeDe, c.codeA, false) &&
           DansIntervalle(k.sCliRaisonSoc(), c.nomDe, c.nomA, false) &&
           DansIntervalle(k.CodeFamille(), c.familleDe, c.familleA, false) &&
           DansIntervalle(k.CodePostalFact(), c.codePostalDe, c.codePostalA, true) &&
           DansIntervalle(k.CodeRepresentant(), c.representantDe, c.representantA, false) &&
           (c.classement == 0 || c.classement == k.Statut());
}

bool CClientRelanceAvancee::EvalueEcheances(double& somme, Chaine& devise, EDate& dateConversion) {
    const SRelanceAvancee& c = *m_criteres;
    auto k = Rec();
    const tx::parties::PartyPrefix prefix(0, k.sCliCode());
    m_echeances.SetKeyRange(1, prefix.bytes, prefix.length, nullptr, 0);
    // The count and the amount add up in the record itself, so both must start from zero for each
    // evaluation.
    k.SetMontantARelancer(0);
    k.SetNbEcheancesARelancer(0);
    bool niveauMonte = false;
    // A matched due date whose payment is gone stops the matched ones after it, up to the next
    // due date that is not matched.
    bool lettrageOk = true;
    for (int32_t pos = m_echeances.GetFirst(); pos >= 0; pos = m_echeances.GetNext()) {
        const tx::rec::GEcheance e = m_echeances.Rec();
        // Settled due dates and those after the reference date are skipped before the matching
        // test, so they leave lettrageOk unchanged; one due on the reference date itself counts.
        if (e.Reste() == 0 || e.DateEcheance() > c.dateReference)
            continue;
        if (e.NumLettrage() != 0) {
            if (!m_liens.PaiementLieExiste(m_echeances.GetBuffer(), m_paiements))
                lettrageOk = false;
            if (!lettrageOk)
                continue;
        } else {
            lettrageOk = true;
        }
        const int niveau = m_echeances.GetNiveauRelance(k);
        // A due date recorded at level 1 that now reaches level 2 sets this flag for the whole
        // customer.
        niveauMonte = niveauMonte || niveau > e.NiveauRelance();
        if (niveau == 0)
            continue;
        k.SetNbEcheancesARelancer(int16_t(k.NbEcheancesARelancer() + 1));
        k.SetMontantARelancer(k.MontantARelancer() + e.Reste());
        somme += e.Reste();
        devise = Chaine(std::string(e.CodeDevise()).c_str());
        dateConversion = e.DatePiece();
    }
    // Negative remainders can outweigh the others: 100 and -120 sum to -20, and the customer is
    // refused. When no level has risen, renvoiAutorise decides.
    return k.NbEcheancesARelancer() != 0 && somme > 0 && (niveauMonte || c.renvoiAutorise);
}

bool CClientRelanceAvancee::IsInFilter() {
    if (m_criteres == nullptr)
        return CClient::IsInFilter();
    auto k = Rec();
    // Reported before the tests, so refused customers advance the progress too.
    if (m_progression)
        m_progression(k.sCliCode(), k.sCliRaisonSoc());
    if (!DansLesCriteres())
        return false;
    double somme = 0;
    Chaine devise;
    EDate dateConversion;
    if (!EvalueEcheances(somme, devise, dateConversion))
        return false;
    CDevises devises;
    const double taux =
        devises.GetTauxConversion(AppTables::Get().DeviseDossier(), devise, dateConversion, false);
    // Without a rate the sum is taken as it is.
    double du = somme;
    // The rate divides: a sum of 120 at a rate of 1.2 gives 100.
    if (taux != 0)
        DivideRound(somme, du, taux, AppContext::Get().precisions.montant);
    const double seuil = m_criteres->seuilAutomatique ? k.EncoursMax() : m_criteres->montantFixe;
    // The sum must exceed the threshold; 100 against a threshold of 100 is refused.
    if (!(seuil < du))
        return false;
    const std::string code = CodeDe(k);
    m_montants[code] = m_criteres->deviseLocale ? du : k.MontantARelancer();
    m_nombres[code] = k.NbEcheancesARelancer();
    return true;
}

void CClientRelanceAvancee::CalcExtensions() {
    CClient::CalcExtensions();
    auto k = Rec();
    const std::string code = CodeDe(k);
    // The base calculation has already run, so the kept figures overwrite its own; a customer
    // without an entry keeps what the base left.
    if (const auto nombre = m_nombres.find(code); nombre != m_nombres.end())
        k.SetNbEcheancesARelancer(nombre->second);
    if (const auto montant = m_montants.find(code); montant != m_montants.end())
        k.SetMontantARelancer(montant->second);
}

} // namespace tx::crm
