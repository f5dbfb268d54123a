// Parameters of the linked accounting dossier and the classes of account numbers.
#include "tables/accounting/CDossierCompta.h"

#include <initializer_list>

namespace {
// Answers two kinds of question from the accounting dossier's parameter record: default
// consultation dates and the class of an account number. The CDossier tests read their roots and
// bounds from the buffer through Rec(), so the record must be loaded first. They cut the account
// to the length of the root or bound and compare the two as text. The fixed-asset tests at the end
// use literal prefixes and need no record.
constexpr int kDossierComptable = 1;
constexpr int kEnLectureSeule = 254;
enum : int32_t { kDebutExercice = 1, kAujourdhui = 2, kNbMois = 3 };

bool CommenceParUn(std::string_view compte, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (compte.substr(0, p.size()) == p)
            return true;
    return false;
}

// Each bound is compared over its own length, so the upper one takes in its sub-accounts: with
// "411" to "412", "41250" is cut to "412" and accepted, while "413" is refused. "41" sorts below
// "411" and is refused too. An empty bound sets no limit.
bool DansPlage(std::string_view compte, std::string_view low, std::string_view high) {
    return compte.substr(0, low.size()).compare(low) >= 0 &&
           compte.substr(0, high.size()).compare(high) <= 0;
}
} // namespace

bool CommencePar(std::string_view compte, std::string_view racine) {
    return compte.substr(0, racine.size()) == racine;
}

CDossier::CDossier()
    : GDataTable(int(tx::rec::Dossier::kTable), nullptr, kDossierComptable, kEnLectureSeule,
                 false) {}

// Fills the caller's date and returns a copy of it. Mode 2, like an unknown mode, keeps today's
// date.
EDate CDossier::GetDateDebutDefaut(EDate& date) {
    auto r = Rec();
    if (r.ModeDateDebut() == 0)
        r.SetModeDateDebut(kDebutExercice);
    date.Today();
    if (r.ModeDateDebut() == kDebutExercice)
        date = r.DebutExercice();
    else if (r.ModeDateDebut() == kNbMois)
        date.SetNbMonths(-r.NbMoisAvant());
    // Applied after the mode is resolved, so a month count cannot reach back before the year's
    // start.
    if (date < r.DebutExercice())
        date = r.DebutExercice();
    return date;
}

EDate CDossier::GetDateFinDefaut(EDate& date) {
    auto r = Rec();
    if (r.ModeDateFin() == 0)
        r.SetModeDateFin(kAujourdhui);
    date.Today();
    // Mode 1 stands for the year's edge: its start in GetDateDebutDefaut, its end here.
    if (r.ModeDateFin() == kDebutExercice)
        date = r.FinExercice();
    else if (r.ModeDateFin() == kNbMois)
        date.SetNbMonths(r.NbMoisApres());
    if (date > r.FinExercice())
        date = r.FinExercice();
    return date;
}

bool CDossier::IsRacine1(std::string_view c) const {
    return CommencePar(c, Rec().Racine1());
}
bool CDossier::IsRacine2(std::string_view c) const {
    return CommencePar(c, Rec().Racine2());
}
bool CDossier::IsRacine3(std::string_view c) const {
    return CommencePar(c, Rec().Racine3());
}
bool CDossier::IsRacine4(std::string_view c) const {
    return CommencePar(c, Rec().Racine4());
}
bool CDossier::IsRacine5(std::string_view c) const {
    return CommencePar(c, Rec().Racine5());
}
bool CDossier::IsRacine6(std::string_view c) const {
    return CommencePar(c, Rec().Racine6());
}
bool CDossier::IsRacine9(std::string_view c) const {
    return CommencePar(c, Rec().Racine9());
}
bool CDossier::IsRacine10(std::string_view c) const {
    return CommencePar(c, Rec().Racine10());
}
bool CDossier::IsCompteClient(std::string_view c) const {
    return CommencePar(c, Rec().RacineClients());
}
bool CDossier::IsCompteFournisseur(std::string_view c) const {
    return CommencePar(c, Rec().RacineFournisseurs());
}

bool CDossier::IsPlage1(std::string_view c) const {
    return DansPlage(c, Rec().PlageDebut1(), Rec().PlageFin1());
}
bool CDossier::IsPlage2(std::string_view c) const {
    return DansPlage(c, Rec().PlageDebut2(), Rec().PlageFin2());
}
bool CDossier::IsPlage3(std::string_view c) const {
    return DansPlage(c, Rec().PlageDebut3(), Rec().PlageFin3());
}

// The roots come from the record and the five prefixes are fixed: "42100" passes by "421", but
// "42500" needs a matching root.
bool CDossier::IsCompteTiers(std::string_view c) const {
    return IsCompteClient(c) || IsCompteFournisseur(c) ||
           CommenceParUn(c, {"421", "455", "43", "428", "46"});
}

// Also true for depreciation accounts: "281" passes here and in IsCompteAmortissement.
bool IsCompteImmobilisation(std::string_view c) {
    return CommenceParUn(c, {"2"});
}
bool IsCompteImmoIncorporelle(std::string_view c) {
    return CommenceParUn(c, {"20"});
}
bool IsCompteImmoCorporelle(std::string_view c) {
    return CommenceParUn(c, {"21"});
}
bool IsCompteImmoAutre(std::string_view c) {
    return CommenceParUn(c, {"22", "23", "24", "26", "27"});
}
bool IsCompteAmortissement(std::string_view c) {
    return CommenceParUn(c, {"28"});
}
