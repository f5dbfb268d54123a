// The account and journal checks of a transfer.
#include "accounting/transfer/VerificationTransfert.h"

#include "accounting/transfer/ParValeur.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace tx::accounting {

namespace ids = tx::res::ids;

VerificationTransfert VerifierComptesJournaux(GDataTable& entries) {
    const TransfertServices& services = GetTransfertServices();
    VerificationTransfert result;
    Chaine problems;
    ParValeur(
        entries, 2, [](const tx::rec::Transfert& r) { return r.Compte(); },
        [&](const tx::rec::Transfert& r) {
            const Chaine compte = TexteEcriture(r.Compte());
            const Chaine problem = services.compteProbleme
                                       ? services.compteProbleme(compte)
                                       : tx::core::ResourceText(ids::kAccountRequired);
            if (problem.IsEmpty())
                return;
            problems += "\n";
            problems += problem;
            result.detail += Chaine().FormatRes(ids::kTransfertDetailCompte, compte.c_str());
            const Chaine libelle =
                TexteEcriture(r.LibelleCompte().empty() ? r.Reference() : r.LibelleCompte());
            result.detail += Chaine().Format("\t%s : \t%s\n", libelle.c_str(), problem.c_str());
        });
    bool journalHeader = false;
    ParValeur(
        entries, 1, [](const tx::rec::Transfert& r) { return r.Journal(); },
        [&](const tx::rec::Transfert& r) {
            const Chaine journal = TexteEcriture(r.Journal());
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

bool DeviseRefusee(const Chaine& devise, int type, const Chaine& deviseDossier) {
    constexpr int kPremierAutreFormat = 3, kDernierAutreFormat = 10;
    return type >= kPremierAutreFormat && type <= kDernierAutreFormat && devise != deviseDossier;
}

} // namespace tx::accounting
