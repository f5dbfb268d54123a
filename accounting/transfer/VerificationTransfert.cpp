// The account and journal checks of a transfer.
#include "accounting/transfer/VerificationTransfert.h"

#include "accounting/transfer/TransfertServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Transfert.h"
#include "dossier/GDataTable.h"
#include "resources/StringIds.h"

#include <string>

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;

Chaine TexteVerification(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// The text upper-cased, to compare codes without regard to case.
Chaine Majuscules(std::string_view text) {
    Chaine upper = TexteVerification(text);
    upper.MakeUpper();
    return upper;
}

// Walks the entries in the order of `key`, calling `check` once per distinct value of `field`
// (case aside), with the entry's record.
template <class Field, class Check>
void ParValeur(GDataTable& entries, int key, Field field, Check check) {
    entries.SetCurKey(key);
    bool first = true;
    Chaine previous;
    for (int32_t pos = entries.GetFirst(); pos >= 0; pos = entries.GetNext()) {
        const tx::rec::Transfert r(entries.GetBuffer());
        const Chaine value = Majuscules(field(r));
        if (!first && value == previous)
            continue;
        first = false;
        previous = value;
        check(r);
    }
}

} // namespace

VerificationTransfert VerifierComptesJournaux(GDataTable& entries) {
    const TransfertServices& services = GetTransfertServices();
    VerificationTransfert result;
    Chaine problems;
    ParValeur(
        entries, 2, [](const tx::rec::Transfert& r) { return r.Compte(); },
        [&](const tx::rec::Transfert& r) {
            const Chaine compte = TexteVerification(r.Compte());
            const Chaine problem = services.compteProbleme
                                       ? services.compteProbleme(compte)
                                       : tx::core::ResourceText(ids::kAccountRequired);
            if (problem.IsEmpty())
                return;
            problems += "\n";
            problems += problem;
            result.detail += Chaine().FormatRes(ids::kTransfertDetailCompte, compte.c_str());
            const Chaine libelle =
                TexteVerification(r.LibelleCompte().empty() ? r.Reference() : r.LibelleCompte());
            result.detail += Chaine().Format("\t%s : \t%s\n", libelle.c_str(), problem.c_str());
        });
    bool journalHeader = false;
    ParValeur(
        entries, 1, [](const tx::rec::Transfert& r) { return r.Journal(); },
        [&](const tx::rec::Transfert& r) {
            const Chaine journal = TexteVerification(r.Journal());
            const Chaine problem = services.journalProbleme
                                       ? services.journalProbleme(journal)
                                       : tx::core::ResourceText(ids::kJournalRequired);
            if (problem.IsEmpty())
                return;
            problems += "\n";
            problems += problem;
            if (!journalHeader)
                result.detail += tx::core::ResourceText(ids::kTransfertDetailJournaux);
            journalHeader = true;
            result.detail += Chaine().Format("\t%s\n", problem.c_str());
        });
    if (!problems.IsEmpty())
        result.message = tx::core::ResourceText(ids::kTransfertEchec) + problems + "\n";
    return result;
}

} // namespace tx::accounting
