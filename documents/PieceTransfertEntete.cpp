// Header of a transfer's target.
#include "documents/PieceTransfertEntete.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/DocumentContext.h"
#include "tables/CDevises.h"
#include "tables/CSociete.h"
#include "tables/TextesCles.h"

#include <memory>
#include <optional>
#include <string>

using tx::rec::Piece;

namespace tx::documents {

namespace {

constexpr int kTiersLength = 11;

bool CoteClient(int kindSource) {
    return kindSource >= kFactureAcompte;
}

// The target's customer (sales side) or supplier, read; null when it is missing.
std::unique_ptr<GDataTable> LitTiers(int kindSource, const Piece& cible) {
    auto tiers = std::make_unique<GDataTable>(CoteClient(kindSource) ? int(tx::rec::Client::kTable)
                                                                     : int(tx::rec::Fourn::kTable));
    const std::string key = KeyText(cible.CodeTiers(), kTiersLength);
    if (tiers->GetEqual(0, key.data(), kTiersLength) < 0)
        return nullptr;
    return tiers;
}

// The warehouse of the target's customer or supplier; none when it is missing.
std::optional<std::string> DepotTiers(int kindSource, const Piece& cible) {
    const std::unique_ptr<GDataTable> tiers = LitTiers(kindSource, cible);
    if (!tiers)
        return std::nullopt;
    return std::string(CoteClient(kindSource) ? tx::rec::Client(tiers->GetBuffer()).CodeDepot()
                                              : tx::rec::Fourn(tiers->GetBuffer()).CodeDepot());
}

// Puts the target's customer or supplier into its header; false when it is missing.
bool ChargeTiers(int kindSource, CPiece& target) {
    const std::unique_ptr<GDataTable> tiers = LitTiers(kindSource, target.Rec());
    if (!tiers)
        return false;
    if (CoteClient(kindSource))
        target.SetClient(tiers->GetBuffer());
    else
        target.SetFourn(tiers->GetBuffer());
    return true;
}

} // namespace

bool PrepareEnteteTransfert(const CPiece& source, CPiece& target, const sTransfert& how) {
    const Piece origine = source.Rec();
    Piece cible = target.Rec();
    const int kind = origine.TypePiece();
    if (how.rechargerTiers && KeyText(cible.CodeTiers(), kTiersLength) !=
                                  KeyText(origine.CodeTiers(), kTiersLength)) {
        if (!ChargeTiers(kind, target))
            return false;
        if (!origine.CodeFraisPort().empty() && cible.CodeFraisPort().empty() &&
            cible.MontantPortHT() != 0)
            cible.SetCodeFraisPort(origine.CodeFraisPort());
    }
    cible.SetDateSeconde(how.datesCible ? cible.DatePiece() : origine.DateSeconde());
    if (how.depotTiers) {
        const std::optional<std::string> depot = DepotTiers(kind, cible);
        if (!depot)
            return false;
        cible.SetCodeDepot(depot->find_first_not_of('\0') == std::string::npos
                               ? std::string(DocumentContext::Get().defaultWarehouse.c_str())
                               : depot->c_str());
    } else {
        cible.SetCodeDepot(origine.CodeDepot());
    }
    // The source's currency at the target's date.
    CDevises devises;
    const std::string devise = KeyText(origine.CodeDevise(), 9);
    if (devises.GetEqualKey(devise.data(), 0, int(devise.size())) >= 0)
        cible.SetTauxDevise(devises.GetTauxDate(cible.DatePiece()));
    return true;
}

void TermineEnteteTransfert(CPiece& target, const sTransfert& how) {
    Piece cible = target.Rec();
    CSociete societe;
    const bool lue = societe.ReadSociete() >= 0;
    if (lue && how.copie && how.kind == kDevis) {
        EDate validite = cible.DatePiece();
        validite.Add(societe.Rec().Option3372(), 0, 0);
        cible.SetDateValidite(validite);
    }
    if (lue && societe.Rec().ValidationAutoFactures() != 0)
        cible.SetValidee(!how.copie && how.kind == kFacture ? 1 : 0);
    // Shipping costs as the target's shipping-cost record gives them, nothing reloaded.
    target.Totaux().SetRechargePort(false);
    target.ChargeFraisPort();
}

} // namespace tx::documents
