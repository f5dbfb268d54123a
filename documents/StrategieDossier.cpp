// The dossier's status strategy for the documents.
#include "documents/StrategieDossier.h"

#include "documents/CPiece.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStrat.h"

namespace tx::documents {

// Each call opens its own CStrat and reads the strategy afresh, so no state is kept between calls.
// The customer buffer is changed in place and writing it is left to the caller.
bool StrategieDossier::Lit() {
    tx::stats::CStrat strat;
    return strat.ReadStrat() >= 0;
}

void StrategieDossier::MajStatut(unsigned char* client, const unsigned char*) {
    tx::stats::CStrat strat;
    // Without a readable strategy the customer's record stays as it is.
    if (strat.ReadStrat() >= 0)
        strat.CalcStatutClient(tx::rec::Client(client), true, ModeStatuts::Societe());
}

void RecalcStatutClient(tx::rec::Client client, const EDate& prospect, const EDate& inactif) {
    tx::stats::CStrat strat;
    strat.ReadStrat();
    const std::string code(TexteChampZ(client.sCliCode()));
    strat.RecalcStatutClient(client, prospect, inactif, ModeStatuts::Societe(),
                             [&](const EDate& depuis, bool devis) {
                                 // Run by CStrat for the dates it tests.
                                 return CPiece::ExistePiecesClient(code, depuis, devis);
                             });
}

} // namespace tx::documents
