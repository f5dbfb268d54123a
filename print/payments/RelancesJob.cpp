/*
 * Keeps the options of the dunning letters, decides which customers and due dates are dunned and
 * at what level, and writes the outcome back to the tables. The options live in one byte record
 * that Options() gives a view of, so a setter on that view changes the job itself. Defaults are
 * laid down first, then the user's stored settings, and the advanced window's criteria may replace
 * them. Examine sorts out customers and GetNiveauRelance due dates, while EcrireRelances is a
 * separate step that works from collected positions.
 */
#include "print/payments/RelancesJob.h"

#include "core/NumberText.h"
#include "dictionary/rec/GEcheance.h"
#include "platform/os/RegKey.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/payments/CGEcheance.h"

#include <algorithm>

namespace tx::print {

double ResteDu(const tx::rec::GEcheance& echeance) {
    using tx::montants::Exact;
    // The subtraction is done on Exact values and only its result becomes a double, because
    // GetNiveauRelance compares that result with exactly 0.
    return (Exact(echeance.Montant()) - Exact(echeance.Regle())).ToDouble();
}

CPrintRelances::CPrintRelances() {
    ReportName = kFamily;
    TableNumber = tx::rec::Client::kTable;
    // The defaults must come first: LoadOptions sets neither the highest-level flag nor the
    // reference date, so these keep the values given here.
    InitOptions(nullptr);
    LoadOptions();
}

void CPrintRelances::InitOptions(const CPrintRelances* source) {
    if (source != nullptr) {
        // Only the options record is copied; the currencies, the run flags and the place for the
        // writes stay those of this job.
        m_options = source->m_options;
        return;
    }
    m_options.fill(0);
    auto options = Options();
    options.SetMode(kRelanceIncrement);
    options.SetNiveauMax(1);
    options.SetAuto(1);
    options.SetNumRelance(1);
    options.SetDoItAgain(1);
    EDate today;
    today.Today();
    options.SetDateReference(today);
}

void CPrintRelances::LoadOptions() {
    const ERegKey key(kRegAppUser, kRegistryKey);
    auto options = Options();
    options.SetMontantEncours(
        ParseDecimal(ERegValue(key, "fMontantEncours").Get("0").c_str(), nullptr));
    // Without a stored value the mode becomes 0 in place of the default 2; GetNiveauRelance treats
    // both as the increment.
    options.SetMode(ERegValue(key, "eMode").Get(0));
    options.SetAuto(ERegValue(key, "bAuto").GetBool(true) ? 1 : 0);
    options.SetNumRelance(uint8_t(ERegValue(key, "iNumRelance").Get(1)));
    options.SetNbJours(ERegValue(key, "iNbJours").Get(0));
    options.SetNbJoursRel1(ERegValue(key, "iNbJoursRel1").Get(0));
    options.SetNbJoursRel2(ERegValue(key, "iNbJoursRel2").Get(0));
    options.SetNbJoursRel3(ERegValue(key, "iNbJoursRel3").Get(0));
    options.SetDoItAgain(ERegValue(key, "bDoItAgain").GetBool(true) ? 1 : 0);
}

void CPrintRelances::SaveOptions() const {
    const ERegKey key(kRegAppUser, kRegistryKey);
    // The view wants a writable pointer, hence the cast; only getters may be called on it in this
    // const method.
    const auto options = tx::rec::LettresRelance(const_cast<unsigned char*>(m_options.data()));
    // As many decimals as the amount needs, in the room a number takes (a width of 0 would
    // write it in scientific form, 0 as ".E-1").
    ERegValue(key, "fMontantEncours")
        .Set(FormatNumber(options.MontantEncours(), -1, 32, ".", false));
    ERegValue(key, "eMode").Set(options.Mode());
    ERegValue(key, "bAuto").SetBool(options.Auto() != 0);
    ERegValue(key, "iNumRelance").Set(int32_t(options.NumRelance()));
    ERegValue(key, "iNbJours").Set(options.NbJours());
    ERegValue(key, "iNbJoursRel1").Set(options.NbJoursRel1());
    ERegValue(key, "iNbJoursRel2").Set(options.NbJoursRel2());
    ERegValue(key, "iNbJoursRel3").Set(options.NbJoursRel3());
    ERegValue(key, "bDoItAgain").SetBool(options.DoItAgain() != 0);
}

void CPrintRelances::TakeCriteres(const SRelanceAvancee& c) {
    auto options = Options();
    options.SetNbJours(c.nbJoursMin);
    options.SetMontantEncours(c.montantFixe);
    options.SetDateReference(c.dateReference);
    options.SetMode(c.modeNiveau);
    options.SetNiveauMax(c.niveauMaxSeul ? 1 : 0);
    options.SetDoItAgain(c.renvoiAutorise ? 1 : 0);
    options.SetAuto(c.seuilAutomatique ? 1 : 0);
    options.SetNumRelance(c.niveauFixe);
    options.SetNbJoursRel1(c.joursNiveau1);
    options.SetNbJoursRel2(c.joursNiveau2);
    options.SetNbJoursRel3(c.joursNiveau3);
    options.SetCodeClientDeb(c.codeDe);
    options.SetCodeClientFin(c.codeA);
    options.SetNomDeb(c.nomDe);
    options.SetNomFin(c.nomA);
    options.SetCodePostalDeb(c.codePostalDe);
    options.SetCodePostalFin(c.codePostalA);
    options.SetRepresentantDeb(c.representantDe);
    options.SetRepresentantFin(c.representantA);
    options.SetFamilleDeb(c.familleDe);
    options.SetFamilleFin(c.familleA);
    options.SetClassement(int16_t(c.classement));
    // The currencies and the flags lie outside the options record, so neither SaveOptions nor
    // InitOptions with a source carries them.
    Currencies = {Chaine(c.deviseDe), Chaine(c.deviseA)};
    Flags.telephone = c.relanceTelephonique;
    Flags.masquerRecents = c.masquerRelancesRecentes;
    Flags.joursDepuis = c.joursDepuisRelance;
    Flags.typeRelance = c.typeRelance;
}

namespace {

// Compares as text, character by character: "10" comes before "9", and an upper bound of "B"
// leaves out "BERNARD", which is longer and so sorts after it. An empty lower bound lets
// everything through.
bool DansPlage(std::string_view valeur, std::string_view de, std::string_view a) {
    return valeur >= de && (a.empty() || valeur <= a);
}

} // namespace

bool CPrintRelances::DansPlages(const tx::rec::Client& client) {
    const auto o = Options();
    return DansPlage(client.sCliCode(), o.CodeClientDeb(), o.CodeClientFin()) &&
           DansPlage(client.sCliRaisonSoc(), o.NomDeb(), o.NomFin()) &&
           DansPlage(client.CodePostalFact(), o.CodePostalDeb(), o.CodePostalFin()) &&
           DansPlage(client.CodeRepresentant(), o.RepresentantDeb(), o.RepresentantFin()) &&
           DansPlage(client.CodeFamille(), o.FamilleDeb(), o.FamilleFin()) &&
           (o.Classement() == 0 || o.Classement() == client.Statut());
}

bool CPrintRelances::Examine(const tx::rec::Client& client) {
    if (Flags.typeRelance != kTypeRelanceTous && Flags.typeRelance != client.ModeContact())
        return false;
    // With 10 days asked, a customer dunned 5 days before the reference date is left out and one
    // dunned exactly 10 days before is examined. A dunning date after the reference gives a
    // negative count and is left out as well.
    if (Flags.masquerRecents &&
        client.DateRelance().DaysUntil(Options().DateReference()) < int32_t(Flags.joursDepuis))
        return false;
    return client.Encours() != 0 && DansPlages(client);
}

int CPrintRelances::GetNiveauRelance(const tx::rec::GEcheance& echeance,
                                     const tx::rec::Client& client, bool useMax) {
    auto options = Options();
    const EDate reference = options.DateReference();
    const EDate due = echeance.DateEcheance();
    // A due date equal to the reference is not refused here: it counts as 0 days overdue and
    // depends on the minimum below.
    if (client.Encours() == 0 || ResteDu(echeance) == 0 || due > reference)
        return 0;
    const int32_t days = due.DaysUntil(reference);
    // The minimum itself is enough: with 8 days asked, 7 days overdue gives 0 and 8 goes on.
    if (days < options.NbJours())
        return 0;
    // This level takes precedence over the mode. It is read from the options record, not from
    // `client`, so it must have been set there for this customer before the call.
    if (useMax && options.NiveauMax() != 0 && options.NiveauClient() > 0)
        return options.NiveauClient();
    switch (options.Mode()) {
    case kRelanceIndique:
        return options.NumRelance();
    case kRelanceFicheClient:
        return client.NiveauRelance();
    case kRelanceJoursDepasse:
        // The highest threshold is tested first. With 30 for the second and 60 for the third, 29
        // days give level 1, 30 give 2 and 75 give 3.
        return days >= options.NbJoursRel3() ? 3 : days >= options.NbJoursRel2() ? 2 : 1;
    default:
        // The level rises by one and stops at 3: 0 gives 1, 2 gives 3, and 3 stays 3.
        return std::min(echeance.NiveauRelance() + 1, 3);
    }
}

SPreparePrintRelances::~SPreparePrintRelances() {
    tx::report::CompositeDoc::Close(CompositeDoc);
}

bool EcrireRelances(const RelanceEcritures& ecritures) {
    // Having nothing to write counts as success, and no transaction is opened for it.
    if (ecritures.niveaux.empty() && ecritures.clients.empty())
        return true;
    CGEcheance echeances;
    CClient clients;
    return EnUneTransaction(echeances, [&] {
        bool written = true;
        for (const auto& [position, niveau] : ecritures.niveaux) {
            // The record is read at its position first, since the setter changes the current
            // record and Update then writes it. The first failure leaves the loop and makes the
            // whole function return false.
            written = written && echeances.RePos(position, true) >= 0;
            if (!written)
                break;
            echeances.Rec().SetNiveauRelance(niveau);
            written = echeances.Update(position) >= 0;
        }
        for (const int32_t position : ecritures.clients) {
            // `written` still carries the result of the first loop: after a failure there, no
            // customer is read or updated.
            written = written && clients.RePos(position, true) >= 0;
            if (!written)
                break;
            clients.Rec().SetDateRelance(ecritures.date);
            written = clients.Update(position) >= 0;
        }
        return written;
    });
}

} // namespace tx::print
