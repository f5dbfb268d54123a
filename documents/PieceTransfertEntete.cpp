// Header of a transfer's target.
#include "documents/PieceTransfertEntete.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/DocumentContext.h"
#include "documents/GenerationEcheances.h"
#include "documents/ItemReads.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>

using tx::engine::View;
using tx::rec::Piece;

namespace tx::documents {

namespace {

constexpr int kTiersLength = 11;

// The target's customer (sales side) or supplier, read; null when it is missing.
std::unique_ptr<GDataTable> LitTiers(int kindSource, const Piece& cible) {
    // The side follows the source's kind while the code comes from the target. The returned table
    // owns the buffer holding the record, so callers keep it alive while they read from it.
    auto tiers = std::make_unique<GDataTable>(
        IsCoteClient(kindSource) ? int(tx::rec::Client::kTable) : int(tx::rec::Fourn::kTable));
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
    // The code is copied into a string because the table goes away on return. It can be blank,
    // which is a different answer from none: the caller replaces a blank warehouse but fails on a
    // missing third party.
    return std::string(IsCoteClient(kindSource) ? View<tx::rec::Client>(*tiers).CodeDepot()
                                                : View<tx::rec::Fourn>(*tiers).CodeDepot());
}

// Puts the target's customer or supplier into its header; false when it is missing.
bool ChargeTiers(int kindSource, CPiece& target) {
    const std::unique_ptr<GDataTable> tiers = LitTiers(kindSource, target.Rec());
    if (!tiers)
        return false;
    if (IsCoteClient(kindSource))
        target.SetClient(tiers->GetBuffer());
    else
        target.SetFourn(tiers->GetBuffer());
    return true;
}

// The same customer or supplier: the target's payment condition is loaded again from the
// third party's own, the method the caller chose kept as the condition's when it differs.
void RechargeConditions(const CPiece& source, CPiece& target) {
    Piece cible = target.Rec();
    cible.SetCodeModeReglPremier("");
    // The choice is copied now because the field it comes from is overwritten below. With A chosen
    // and B as the third party's own method, B is in place while the conditions load and A is put
    // in the condition's method field. When both are equal, that field is not written before the
    // load.
    const std::string choisi(cible.CodeModeRegl());
    char tiers[7];
    source.GetModeReglementTiers(tiers);
    // The length is bounded by the array, so a code that fills it without a terminator is still
    // read correctly.
    cible.SetCodeModeRegl(std::string_view(tiers, strnlen(tiers, sizeof tiers)));
    if (CompareSansCasse(choisi, cible.CodeModeRegl()) != 0)
        cible.SetCodeModeReglCond(choisi);
    LoadConditionsReglement(target, false);
    // The header ends with the method the condition holds after loading, not with the third
    // party's own one set above for the load.
    cible.SetCodeModeRegl(cible.CodeModeReglCond());
}

bool MemeDevise(const CPiece& source, const CPiece& target) {
    return KeyText(source.Rec().CodeDevise(), 9) == KeyText(target.Rec().CodeDevise(), 9);
}

// Whether converting the lines rewrites one: an item line whose item exists, or a subtotal.
bool LignesAConvertir(const CPiece& target) {
    // A separate cursor, so the position of the target's own lines object is not disturbed.
    CLigne lignes;
    const sPieceKey key = target.Key();
    lignes.SetReadLinks(false);
    lignes.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    CArticle items;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const int type = lignes.Rec().TypeLigne();
        if (type == CLigne::kSousTotal ||
            (type == CLigne::kArticle && LireArticle(items, lignes.Rec().CodeArticle())))
            return true;
    }
    return false;
}

} // namespace

// Success is also the answer when there is nothing to do: both currencies are the same, or the
// target's is not in the currencies table, in which case the rate and lines stay as they were.
bool ConvertitLignesDevise(const CPiece& source, CPiece& target) {
    if (MemeDevise(source, target))
        return true;
    CDevises devises;
    const std::string devise = KeyText(target.Rec().CodeDevise(), 9);
    if (devises.GetEqualKey(devise.data(), 0, int(devise.size())) < 0)
        return true;
    target.Rec().SetTauxDevise(devises.GetTauxDate(target.Rec().DatePiece()));
    // A false from MajLignes counts as a failure only if some line was there to convert. A
    // document holding only text lines, for instance, still succeeds.
    return target.MajLignes(CPiece::kMajDevise) || !LignesAConvertir(target);
}

// The target must already hold its third party code and its date, since the steps below read both.
// A false return can come after some header fields have changed, so the header is not to be used
// then.
bool PrepareEnteteTransfert(const CPiece& source, CPiece& target, const sTransfert& how) {
    const Piece origine = source.Rec();
    Piece cible = target.Rec();
    const int kind = origine.TypePiece();
    const bool autreTiers =
        KeyText(cible.CodeTiers(), kTiersLength) != KeyText(origine.CodeTiers(), kTiersLength);
    if (how.rechargerTiers && autreTiers) {
        if (!ChargeTiers(kind, target))
            return false;
        // The source's shipping code is taken only when the target has an amount but no code once
        // the new third party is loaded; a code already there wins.
        if (!origine.CodeFraisPort().empty() && cible.CodeFraisPort().empty() &&
            cible.MontantPortHT() != 0)
            cible.SetCodeFraisPort(origine.CodeFraisPort());
    } else if (how.rechargerTiers) {
        RechargeConditions(source, target);
    }
    if (how.datesCible) {
        // With a supplier delay of 5 days, a target dated the 10th gets the 15th as its second
        // date. The delay plays no part when the source's date is kept.
        EDate seconde = cible.DatePiece();
        if (how.delaiFournisseur)
            seconde.AddDays(origine.DelaiLivraison());
        cible.SetDateSeconde(seconde);
    } else {
        cible.SetDateSeconde(origine.DateSeconde());
    }
    if (how.depotTiers) {
        const std::optional<std::string> depot = DepotTiers(kind, cible);
        if (!depot)
            return false;
        // A code that is empty or made only of NUL bytes counts as no warehouse and gives way to
        // the default one. Otherwise c_str() cuts the code at its first NUL, dropping the padding.
        cible.SetCodeDepot(depot->find_first_not_of('\0') == std::string::npos
                               ? std::string(DocumentContext::Get().defaultWarehouse.c_str())
                               : depot->c_str());
    } else {
        cible.SetCodeDepot(origine.CodeDepot());
    }
    // The source's currency at the target's date.
    CDevises devises;
    const std::string devise = KeyText(origine.CodeDevise(), 9);
    // An unknown currency leaves the rate as it was. ConvertitLignesDevise later replaces this
    // rate when the target is in another known currency.
    if (devises.GetEqualKey(devise.data(), 0, int(devise.size())) >= 0)
        cible.SetTauxDevise(devises.GetTauxDate(cible.DatePiece()));
    return true;
}

// The record is a view on its buffer, so passing it by value still changes the caller's header.
// The flags are cleared along with the amounts, so that a discount is not left marked as an amount
// of zero.
void RemisesEnTaux(Piece rec) {
    rec.SetMontantRemise1(0);
    rec.SetMontantRemise2(0);
    rec.SetRemise1EnMontant(0);
    rec.SetRemise2EnMontant(0);
}

void TermineEnteteTransfert(const CPiece& source, CPiece& target, const sTransfert& how,
                            bool soldee) {
    Piece cible = target.Rec();
    if (!MemeDevise(source, target)) {
        CDevises devises;
        const double taux = devises.GetTauxConversion(
            Chaine(KeyText(cible.CodeDevise(), 9).c_str()),
            Chaine(KeyText(source.Rec().CodeDevise(), 9).c_str()), cible.DatePiece(), true);
        target.Totaux().ConvertDevise(true, true, taux);
    }
    CSociete societe;
    // Without the company record, only the steps that depend on its settings are skipped;
    // conversion, discounts and shipping still go ahead.
    const bool lue = societe.ReadSociete() >= 0;
    if (lue && how.copie && how.kind == kDevis) {
        EDate validite = cible.DatePiece();
        validite.Add(societe.Rec().Option3372(), 0, 0);
        cible.SetDateValidite(validite);
    }
    // With the setting on, the flag is written either way: 1 for an invoice that is not a copy, 0
    // for anything else. With it off, the flag keeps its value.
    if (lue && societe.Rec().ValidationAutoFactures() != 0)
        cible.SetValidee(!how.copie && how.kind == kFacture ? 1 : 0);
    if (!how.copie) {
        if (!how.quantites.empty())
            RemisesEnTaux(cible);
        // The additional costs go with the delivery that completes the order.
        if (!soldee)
            cible.SetMontantDiversTTC(0);
        if (lue && FraisPortDejaRepris(source, societe))
            cible.SetMontantPortHT(0);
    }
    // Shipping costs as the target's shipping-cost record gives them, nothing reloaded.
    target.Totaux().SetRechargePort(false);
    // This comes after the reload flag is switched off, and the two calls must stay in that order.
    target.ChargeFraisPort();
}

// The partly delivered flag stands for earlier deliveries, so it must be read before the present
// one is marked on the source; otherwise a first delivery would lose its shipping costs. A
// customer order already delivered in part, with its setting on, gives true, and the caller then
// sets the shipping amount to 0.
bool FraisPortDejaRepris(const CPiece& source, const CSociete& societe) {
    const Piece origine = source.Rec();
    if (origine.PartiellementLivre() == 0)
        return false;
    switch (origine.TypePiece()) {
    case kCommandeClient:
        return societe.Rec().PortPremiereLivraison() != 0;
    case kCommandeFournisseur:
        return societe.Rec().PortPremiereReception() != 0;
    default:
        return false;
    }
}

// Unlike EffaceEtatTransfert, this never looks at the lines to set the partly delivered flag
// again, and it also drops the link to the following document.
void ResetEtatTransfert(tx::rec::Piece rec) {
    rec.SetEtatTransfert(0);
    rec.SetEtatTransfertSuite(0);
    rec.SetEtatTransfertSuite2(0);
    rec.SetPartiellementLivre(0);
    rec.SetTypePieceSuite(0);
    rec.SetPrefixeSuite("");
    rec.SetNumeroSuite(0);
    rec.SetValidee(0);
}

} // namespace tx::documents
