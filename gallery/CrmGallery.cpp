// The customer relations windows of the gallery: the action history of a customer with a
// call, a note and two e-mails, over a throw-away dossier, on its "Tous" tab.
#include "crm/HistoriqueActions.h"
#include "dictionary/rec/Client.h"
#include "gallery/GalleryFrame.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"
#include "tests/support/BenchDossier.h"

#include <QSize>

namespace {

void AddCrmRecords() {
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("C0001");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Marchand");
    customers.Rec().SetHistoriserPieces(1);
    customers.Insert();
    const struct {
        uint16_t type;
        const char* objet;
        uint16_t priorite;
    } actions[] = {{1, "Rappeler pour le devis", 1},
                   {3, "Livraison le mardi matin", 0},
                   {4, "Envoi du catalogue", 2},
                   {5, "Demande de tarifs", 3}};
    // The agenda of the calls is not needed for a picture.
    CHistAction history;
    history.SetSynchroAgenda(false);
    for (const auto& action : actions) {
        history.InitBuffer();
        history.Rec().SetCodeClient("C0001");
        history.SetNextNum();
        history.Rec().SetTypeAction(action.type);
        history.Rec().SetObjet(action.objet);
        history.Rec().SetPriorite(action.priorite);
        history.Insert();
    }
}

} // namespace

void CrmWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddCrmRecords();
    GalleryMasterFiles frame;
    GDataTable customers(int(tx::rec::Client::kTable));
    frame.SaveView(save, tx::rec::Client::kTable, RUNTIME_CLASS(CHistoriqueActions),
                   customers.GetFirst(), "crm-action-history", QSize(1000, 620));
}
