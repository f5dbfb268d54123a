#include "preferences/wizards/ClasserClients.h"

#include "documents/StrategieDossier.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CStatut.h"
#include "tables/stats/CStrat.h"

namespace tx::preferences {

namespace {

constexpr int kClassementModeAvance = 2;

} // namespace

int32_t ClasserClients(const ChoixClassementClients& choix, IProgressDlg* progress) {
    // An option left off makes its date play no part.
    const EDate prospect = choix.optionProspect ? choix.prospect : EDate();
    const EDate inactif = choix.optionInactif ? choix.inactif : EDate();
    if (ModeStatuts::Societe().mode == kClassementModeAvance && tx::stats::CStrat().ReadStrat() < 0)
        return 0;
    CClient clients;
    ParcoursClassement parcours(clients, choix.selection, progress);
    int32_t compte = 0;
    for (int32_t pos = clients.GetFirst(); pos >= 0; pos = clients.GetNext()) {
        clients.Lock(pos, true);
        tx::rec::Client client = clients.Rec();
        tx::documents::RecalcStatutClient(client, prospect, inactif);
        ++compte;
        if (choix.classementReel)
            client.SetStatut(client.StatutStrategie());
        clients.Update();
        clients.Unlock();
        parcours.Montre(client.sCliCode(), client.sCliRaisonSoc());
    }
    return compte;
}

} // namespace tx::preferences
