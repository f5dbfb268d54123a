/*
 * Walks the chosen customers, recomputes each one's status and rewrites the record, with
 * LotsAssistant grouping the writes and ending the run on a stop or a failure.
 */
#include "preferences/wizards/ClasserClients.h"

#include "documents/StrategieDossier.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CStatut.h"
#include "tables/stats/CStrat.h"

namespace tx::preferences {

namespace {

constexpr int kClassementModeAvance = 2;

} // namespace

BilanLots ClasserClients(const ChoixClassementClients& choix, IProgressDlg* progress) {
    // An option left off makes its date play no part.
    const EDate prospect = choix.optionProspect ? choix.prospect : EDate();
    const EDate inactif = choix.optionInactif ? choix.inactif : EDate();
    // Tested before any record is locked or any batch opened, so this exit has nothing to close.
    if (ModeStatuts::Societe().mode == kClassementModeAvance && tx::stats::CStrat().ReadStrat() < 0)
        return {};
    CClient clients;
    ParcoursClassement parcours(clients, choix.selection, progress);
    LotsAssistant lots(clients, progress);
    // Suivant opens the record's unit, so it comes before the lock and the write, and Fait closes
    // it after the unlock.
    for (int32_t pos = clients.GetFirst(); pos >= 0 && lots.Suivant(); pos = clients.GetNext()) {
        clients.Lock(pos, true);
        tx::rec::Client client = clients.Rec();
        tx::documents::RecalcStatutClient(client, prospect, inactif);
        // Follows the recalculation, so that the status copied is the new one and not the one
        // stored by an earlier run.
        if (choix.classementReel)
            client.SetStatut(client.StatutStrategie());
        clients.Update();
        clients.Unlock();
        parcours.Montre(client.sCliCode(), client.sCliRaisonSoc());
        // Counted whether the write changed anything or not, as every visited customer is.
        if (!lots.Fait(true, 1))
            break;
    }
    // Also reached after a stop or a failed commit; Fin settles the last batch and gives the
    // counts.
    return lots.Fin();
}

} // namespace tx::preferences
