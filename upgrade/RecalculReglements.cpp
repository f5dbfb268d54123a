// The data recalculation's payment steps: the customers' and suppliers' current-operations
// balances built again from their payments and due dates, due dates of a vanished document
// removed, links whose payment is gone removed with the settlement they gave their due date
// (see RecalculDonnees.h).
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dossier/PieceKinds.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/LignesReglements.h"
#include "upgrade/RecalculRun.h"
#include "upgrade/StepSupport.h"

#include <cstring>

using tx::documents::IsCoteClient;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

namespace tx::upgrade {

namespace {

constexpr int kClePaiementLien = 3;
constexpr int kLongueurPaiementLien = 24;

// Adds `du` and `regle` to the current-operations figures of the party whose record `fiche`
// (a customer or supplier) the pass holds.
template <class View> void AjouteSolde(unsigned char* fiche, double du, double regle) {
    View r(fiche);
    r.SetTotalFacture(r.TotalFacture() + du);
    r.SetTotalRegle(r.TotalRegle() + regle);
}

} // namespace

bool RecalculRun::PostePaiements() {
    GDataTable paiements(tx::rec::Paiement::kTable);
    paiements.SetReadLinks(false);
    WalkWholeTable(paiements, 0);
    Barre(paiements.GetNbDatas(true));
    return ForEachRecord(paiements, [&] {
        const tx::rec::Paiement p(paiements.GetBuffer());
        const std::string code = KeyText(p.CodeTiers(), 11);
        // Like the balance the payment window works out: an ignored payment counts for nothing.
        if (p.Ignoree() == 0 && p.Cote() == tx::parties::kClient)
            m_clients[code].regle += MontantDossier(p);
        else if (p.Ignoree() == 0 && p.Cote() == tx::parties::kFourn)
            m_fournisseurs[code].regle += MontantDossier(p);
        return Avance();
    });
}

bool RecalculRun::PosteEcheances() {
    CGEcheance echeances;
    echeances.SetReadLinks(false);
    WalkWholeTable(echeances, 0);
    const std::vector<int32_t> positions = PositionsOf(echeances);
    GDataTable pieces(tx::rec::Piece::kTable);
    pieces.SetReadLinks(false);
    GDataTable lignes(tx::rec::Ligne::kTable);
    lignes.SetReadLinks(false);
    lignes.SetCurKey(0);
    Barre(int64_t(positions.size()));
    for (const int32_t pos : positions) {
        if (echeances.RePos(pos) < 0)
            return false;
        const unsigned char* cle = echeances.GetBuffer();
        if (pieces.GetEqual(0, cle, 9) < 0) {
            if (!echeances.GDataTable::DeleteOne(pos))
                return false;
            continue;
        }
        const tx::rec::Piece doc(pieces.GetBuffer());
        lignes.SetKeyRange(0, cle, 9, cle, 9);
        if (lignes.GetFirst() < 0 && doc.NetTTC() == 0) {
            if (!echeances.GDataTable::DeleteOne(pos))
                return false;
            continue;
        }
        tx::rec::GEcheance e = echeances.Rec();
        bool change = false;
        if (e.CodeTiers() != doc.CodeTiers()) {
            e.SetCodeTiers(doc.CodeTiers());
            change = true;
        }
        // A due date no payment is assigned to is settled by none.
        if (e.NumLettrage() == 0 && (e.Regle() != 0 || e.RegleDevise() != 0)) {
            e.SetRegle(0);
            e.SetRegleDevise(0);
            change = true;
        }
        if (change && !Written(echeances.GDataTable::Update(pos)))
            return false;
        const std::string code = KeyText(doc.CodeTiers(), 11);
        if (e.Ignoree() == 0)
            (IsCoteClient(int8_t(doc.TypePiece())) ? m_clients : m_fournisseurs)[code].du +=
                tx::montants::Exact(e.MontantConverti());
        if (!Avance())
            return false;
    }
    return true;
}

bool RecalculRun::EcritSoldes() {
    // The balances go into the parties the pass holds, which are then written, each once.
    for (const bool client : {true, false})
        for (const auto& [code, solde] : client ? m_clients : m_fournisseurs) {
            bool lu = false;
            unsigned char* fiche = m_tiers.Tiers(client, code, lu);
            if (!lu)
                return false;
            if (fiche == nullptr)
                continue;
            if (client)
                AjouteSolde<tx::rec::Client>(fiche, solde.du.ToDouble(), solde.regle.ToDouble());
            else
                AjouteSolde<tx::rec::Fourn>(fiche, solde.du.ToDouble(), solde.regle.ToDouble());
        }
    return m_tiers.Ecrit();
}

bool RecalculRun::VerifieLiens() {
    GDataTable liens(tx::rec::EchLink::kTable);
    liens.SetReadLinks(false);
    WalkWholeTable(liens, 0);
    const std::vector<int32_t> positions = PositionsOf(liens);
    GDataTable paiements(tx::rec::Paiement::kTable);
    paiements.SetReadLinks(false);
    GDataTable echeances(tx::rec::GEcheance::kTable);
    echeances.SetReadLinks(false);
    Barre(int64_t(positions.size()));
    for (const int32_t pos : positions) {
        if (liens.RePos(pos) < 0)
            return false;
        // Its payment is found by side, party code, payment number and order: the link's own
        // first bytes.
        if (paiements.GetEqual(kClePaiementLien, liens.GetBuffer(), kLongueurPaiementLien) >= 0) {
            if (!Avance())
                return false;
            continue;
        }
        const tx::rec::EchLink lien(liens.GetBuffer());
        unsigned char cle[21];
        cle[0] = uint8_t(lien.TypeTiers() != tx::parties::kClient ? kFactureFournisseur : kFacture);
        std::memcpy(cle + 1, liens.GetBuffer() + 52, 8);  // document prefix and number
        std::memcpy(cle + 9, liens.GetBuffer() + 24, 12); // due date's number and order
        if (echeances.GetEqual(0, cle, int(sizeof cle)) >= 0) {
            tx::rec::GEcheance e(echeances.GetBuffer());
            e.SetRegle(0);
            e.SetRegleDevise(0);
            e.SetNumLettrage(0);
            if (!Written(echeances.Update(echeances.GetCurrent())))
                return false;
        }
        if (!liens.DeleteOne(pos) || !Avance())
            return false;
    }
    return true;
}

} // namespace tx::upgrade
