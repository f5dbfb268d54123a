// The account and journal checks of a transfer.
#include "accounting/transfer/VerificationTransfert.h"

#include "accounting/transfer/ParValeur.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/ResourceText.h"
#include "documents/CLigne.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"

#include <map>
#include <string>

using tx::engine::View;

namespace tx::accounting {

namespace ids = tx::res::ids;

namespace {

// Checks the accounts, then the journals, of a transfer's entries and builds two texts: a message
// that gives the problems and a detail that lists the entries behind them. Refused accounts go
// into a map keyed by their upper-case text, and a second walk over the entries looks each account
// up there to write its detail. The key must be made the same way when stored and when looked up,
// or entries that differ in letter case would drop out of the detail. A last, independent test
// compares currencies for a file type.
Chaine CompteMajuscules(const tx::rec::Transfert& r) {
    Chaine compte = TexteEcriture(r.Compte());
    compte.MakeUpper();
    return compte;
}

// The detail line of an entry whose account is refused: the item (or subscription) of the
// document line that gave it, else its account's label and the line's customer.
Chaine LigneDetail(const tx::rec::Transfert& r, const Chaine& problem) {
    const Chaine libelleCompte = TexteEcriture(r.LibelleCompte());
    CLigne lignes;
    // An entry with no source line (position 0 or less), or whose line cannot be read back, gets
    // its account label and the problem alone.
    if (r.PosLigne() <= 0 || lignes.RePos(r.PosLigne()) < 0)
        return Chaine().Format("\t%s : \t%s\n", libelleCompte.c_str(), problem.c_str());
    const tx::rec::Ligne l = lignes.Rec();
    Chaine line;
    if (!l.CodeArticle().empty()) {
        line = Chaine().FormatRes(l.TypeLigne() == CLigne::kAbonnement
                                      ? ids::kTransfertDetailAbonnement
                                      : ids::kTransfertDetailArticle,
                                  TexteEcriture(l.CodeArticle()).c_str());
    } else {
        // Without an item, the label and the customer code are each added when present; with
        // neither, the arrow and the problem stand alone.
        if (!libelleCompte.IsEmpty())
            line = Chaine().Format("\t%s : ", libelleCompte.c_str());
        if (!l.CodeTiers().empty())
            line += Chaine().FormatRes(ids::kTransfertDetailClient,
                                       TexteEcriture(l.CodeTiers()).c_str());
    }
    return line + Chaine().Format("\t => %s\n", problem.c_str());
}

} // namespace

VerificationTransfert VerifierComptesJournaux(GDataTable& entries,
                                              const std::vector<Chaine>& manquants) {
    const TransfertServices& services = GetTransfertServices();
    VerificationTransfert result;
    Chaine problems;
    // Each account is checked once; the detail then tells every entry that uses a refused one.
    std::map<std::string, Chaine> refuses;
    ParValeur(
        entries, 2, [](const tx::rec::Transfert& r) { return r.Compte(); },
        [&](const tx::rec::Transfert& r) {
            const Chaine compte = TexteEcriture(r.Compte());
            // With no check installed, each account is refused as missing; an empty text from the
            // check means the account is accepted.
            const Chaine problem = services.compteProbleme
                                       ? services.compteProbleme(compte)
                                       : tx::core::ResourceText(ids::kAccountRequired);
            if (problem.IsEmpty())
                return;
            problems += "\n";
            problems += problem;
            refuses[CompteMajuscules(r).c_str()] = problem;
        });
    Chaine precedent;
    // The key the accounts were grouped by above, so that entries of one account follow each other
    // and share one heading.
    entries.SetCurKey(2);
    for (int32_t pos = entries.GetFirst(); !refuses.empty() && pos >= 0; pos = entries.GetNext()) {
        const auto r = View<tx::rec::Transfert>(entries);
        const Chaine compte = CompteMajuscules(r);
        const auto refus = refuses.find(compte.c_str());
        if (refus == refuses.end())
            continue;
        // The previous account starts empty, so a refused empty account would pass for a repeat;
        // testing the detail as well still gives it its heading.
        if (result.detail.IsEmpty() || compte != precedent)
            result.detail +=
                Chaine().FormatRes(ids::kTransfertDetailCompte, TexteEcriture(r.Compte()).c_str());
        precedent = compte;
        result.detail += LigneDetail(r, refus->second);
    }
    bool journalHeader = false;
    ParValeur(
        entries, 1, [](const tx::rec::Transfert& r) { return r.Journal(); },
        [&](const tx::rec::Transfert& r) {
            const Chaine journal = TexteEcriture(r.Journal());
            Chaine problem = services.journalProbleme
                                 ? services.journalProbleme(journal)
                                 : tx::core::ResourceText(ids::kJournalRequired);
            if (problem.IsEmpty())
                return;
            // The entries without a journal say which journals lack their code.
            if (journal.IsEmpty() && !manquants.empty()) {
                problem += " :";
                for (const Chaine& manquant : manquants)
                    problem += "\n\t- " + manquant;
                problem += "\n" + tx::core::ResourceText(ids::kJournauxOuRenseigner);
            }
            problems += "\n";
            problems += problem;
            // The heading needs a flag of its own, since the detail may already hold account
            // lines.
            if (!journalHeader)
                result.detail += tx::core::ResourceText(ids::kTransfertDetailJournaux);
            journalHeader = true;
            result.detail += Chaine().Format("\t%s\n", problem.c_str());
        });
    // Valide() tests the message, so it is filled only when there is a problem. Each problem
    // brings its own leading line break.
    if (!problems.IsEmpty())
        result.message = tx::core::ResourceText(ids::kTransfertEchec) + problems + "\n";
    return result;
}

// Both bounds are included: types 2 and 11 take any currency, while types 3 and 10 refuse one that
// differs from the dossier's.
bool DeviseRefusee(const Chaine& devise, int type, const Chaine& deviseDossier) {
    constexpr int kPremierAutreFormat = 3, kDernierAutreFormat = 10;
    return type >= kPremierAutreFormat && type <= kDernierAutreFormat && devise != deviseDossier;
}

} // namespace tx::accounting
