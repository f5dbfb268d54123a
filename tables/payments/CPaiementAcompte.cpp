// Deleting the deposit invoice a payment produced, with the correction of the down payments
// already invoiced of the documents it came from.
#include "tables/payments/CPaiement.h"

#include "core/ResourceText.h"
#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/Piece.h"
#include "dossier/EEventLog.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <cstring>
#include <optional>

using tx::documents::kBonLivraison;
using tx::documents::kCommandeClient;
using tx::documents::kFacture;

using tx::engine::View;
using tx::rec::Piece;

namespace {

// A document as messages name it: its prefix, a blank, its number.
Chaine Libelle(std::string_view prefixe, int32_t numero) {
    Chaine libelle(prefixe.data(), int(prefixe.size()));
    if (!prefixe.empty())
        libelle += " ";
    libelle += Chaine().Format("%d", numero);
    return libelle;
}

// The documents of kind `cible` that `source` led to, in key order.
std::vector<sPieceKey> Suites(const sPieceKey& source, int8_t cible) {
    GDataTable liens(tx::rec::LiensPieces::kTable);
    unsigned char cle[10];
    std::memcpy(cle, &source, sizeof source);
    cle[9] = uint8_t(cible);
    std::vector<sPieceKey> suites;
    liens.SetCurKey(0);
    if (!liens.SetKeyRange(0, cle, sizeof cle, nullptr, 0))
        return suites;
    const auto l = View<tx::rec::LiensPieces>(liens);
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        sPieceKey suite;
        suite.type = cible;
        suite.SetPrefixe(l.Prefixe2());
        suite.numero = l.Numero2();
        suites.push_back(suite);
    }
    return suites;
}

// Changes the down payments already invoiced of the document in `pieces` by `delta`, with
// its net to pay, under its record lock.
bool Corrige(GDataTable& pieces, double delta, FacturesAcompte& factures) {
    const int32_t pos = pieces.GetCurrent();
    if (pos < 0 || pieces.RePos(pos, true) != pos)
        return false;
    auto p = View<Piece>(pieces);
    p.SetAcomptesFactures(p.AcomptesFactures() + delta);
    factures.CalcNetAPayer(pieces.GetBuffer());
    const bool ok = pieces.Update(-1) >= 0;
    pieces.Unlock();
    return ok;
}

} // namespace

sPieceKey CleFactureAcompte(const tx::rec::Paiement& paiement) {
    sPieceKey key;
    key.type = 19;
    key.SetPrefixe(paiement.PrefixeAcompte());
    key.numero = paiement.NumeroAcompte();
    return key;
}

bool CPaiement::SupprimeFactureAcompte(GDataTable& pieces, const sPieceKey& facture) {
    FacturesAcompte* factures = FacturesAcompte::Installees();
    if (factures == nullptr)
        return false;
    const tx::rec::Paiement r = Rec();
    const int8_t kindPaiement = r.TypePiece();
    const std::vector<sPieceKey> commandes =
        kindPaiement == kBonLivraison || kindPaiement == kFacture ? Suites(facture, kCommandeClient)
                                                                  : std::vector<sPieceKey>();
    if (!factures->SupprimePiece(facture))
        return false;
    CSociete societe;
    societe.RewindCompteurPiece(facture.type, facture.prefixe, facture.numero, false);

    const double montant = r.Montant();
    Chaine origines;
    const auto lit = [&](const sPieceKey& key) {
        if (pieces.GetEqual(0, &key, sizeof key) < 0)
            return false;
        origines += Libelle(key.Prefixe(), key.numero) + ", ";
        return true;
    };
    for (const sPieceKey& commande : commandes) {
        if (!lit(commande))
            continue;
        const double avant = View<Piece>(pieces).AcomptesFactures();
        if (!Corrige(pieces, -montant, *factures))
            return false;
        if (kindPaiement != kFacture)
            continue;
        // An invoice's deposit was carried by the delivery notes of the order: the order keeps
        // its amount and the first delivery note that carries one is lowered instead.
        const std::vector<sPieceKey> livraisons = Suites(commande, kBonLivraison);
        if (livraisons.empty())
            continue;
        if (pieces.GetEqual(0, &commande, sizeof commande) < 0 ||
            !Corrige(pieces, avant - View<Piece>(pieces).AcomptesFactures(), *factures))
            return false;
        bool corrige = false, dernierLu = false;
        for (const sPieceKey& livraison : livraisons) {
            dernierLu = lit(livraison);
            if (dernierLu && !corrige && View<Piece>(pieces).AcomptesFactures() != 0) {
                if (!Corrige(pieces, -montant, *factures))
                    return false;
                corrige = true;
            }
        }
        if (!corrige && dernierLu && !Corrige(pieces, -montant, *factures))
            return false;
    }
    Chaine message;
    message.FormatRes(tx::res::ids::kFactureAcompteSupprimee,
                      Libelle(facture.Prefixe(), facture.numero).c_str(),
                      Libelle(r.Prefixe(), r.Numero()).c_str());
    if (!origines.IsEmpty()) {
        origines = origines.Left(origines.GetLength() - 2);
        message += Chaine().FormatRes(tx::res::ids::kAcomptesOriginesMisAJour, origines.c_str());
    }
    AddEventLog("DAC", message, Chaine(), false);
    return true;
}
