// A line filled from an item: tax codes by document side and regime, costs, prices and
// discounts, quantities, measures and texts, the eco-contributions, the supplier's reference and
// delay on purchases, and the cost of a kit from its components.
#include "documents/CLigne.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/DEEE.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "documents/ItemReads.h"
#include "documents/PricingReader.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"
#include "tables/items/EcoMobilier.h"
#include "tables/items/GrillesTarifs.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace tx::documents;
using tx::engine::View;
using tx::rec::Article;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {
constexpr int kTiersLength = 11;

// The regimes under which a line takes the DEEE levy, and those under which it takes the
// furniture contribution.
bool RegimeDEEE(const Piece& d) {
    // Beyond what RegimeAvecTVA accepts, regime 4 is listed for the levy, 5 for the furniture
    // contribution and 6 for both.
    return RegimeAvecTVA(d) || d.RegimeTVA() == 4 || d.RegimeTVA() == 6;
}
bool RegimeEcoMobilier(const Piece& d) {
    return RegimeAvecTVA(d) || d.RegimeTVA() == 5 || d.RegimeTVA() == 6;
}

// The DEEE levy of `scale`: its amount including tax, or nothing when it does not exist.
std::optional<double> DEEEAmount(int scale) {
    GDataTable levies(tx::rec::DEEE::kTable);
    const int16_t key = int16_t(scale);
    // An empty result tells a missing scale from one whose amount is 0, so callers set the code
    // and the amount together or not at all.
    if (levies.GetEqual(0, &key, sizeof key) < 0)
        return std::nullopt;
    return View<tx::rec::DEEE>(levies).MontantTTC();
}

bool ReadEcoScale(CEcoMobilier& scales, int scale) {
    const int16_t key = int16_t(scale);
    return scales.GetEqual(0, &key, sizeof key) >= 0;
}

// The furniture contribution of one unit: the item's own amount, else the scale's, the latter
// by the unit net weight in kilograms for a scale by weight.
double EcoMobilierUnitaire(const Article& item, const CEcoMobilier& scale, double poidsNet,
                           int unitePoids) {
    // The item's own amount wins even over a scale by weight. Otherwise a scale at 0.50 and a net
    // weight that converts to 2.4 kg give 1.20, rounded at the weight precision; a flat scale's
    // amount is returned as it is.
    if (item.MontantEcoMobilier() != 0)
        return item.MontantEcoMobilier();
    double montant = scale.GetMontantBareme();
    if (scale.IsBaremeAuPoids())
        montant = Rounded(montant * CCalculPrix::ConvertirPoidsKg(poidsNet, uint8_t(unitePoids)),
                          Prec().poids);
    return montant;
}

} // namespace

void CLigne::ChargeDescription(std::string_view item) {
    CDescArt descriptions;
    // Cleared before the search, so an item without a description does not leave the previous
    // item's text on the line.
    m_description.clear();
    if (descriptions.GetEqualDesc(0, item) >= 0) {
        const EBlobValue& text = descriptions.GetBlob(0);
        if (text.GetData() != nullptr)
            m_description.assign(text.GetData(), text.GetSize());
    }
}

PricingReader& CLigne::Tarifs() {
    // Created on first use and kept for this line object's later pricing calls.
    if (m_tarifs == nullptr)
        m_tarifs = std::make_unique<DossierPricingReader>();
    return *m_tarifs;
}

// What the pricing of the current line reads besides the item: its code and family, the
// item's discount code and, on sales documents, the header's customer's.
std::array<std::string, 4> CLigne::EntreesPrix(CArticle& items) {
    // The header must be set before this call. An unknown customer gives an empty discount code,
    // as does a document that is not a sale. The results are owned strings, which callers hold in
    // a local while the pricing call uses them.
    const Piece h = VueEntete(GetHeader());
    const Article a = items.Rec();
    std::string remiseClient;
    if (IsVente(int8_t(h.TypePiece()))) {
        GDataTable customers(tx::rec::Client::kTable);
        const std::string key = KeyText(h.CodeTiers(), kTiersLength);
        if (customers.GetEqual(0, key.data(), kTiersLength) >= 0)
            remiseClient = View<tx::rec::Client>(customers).CodeIssuFamille1();
    }
    return {std::string(a.Code()), std::string(a.CodeFam()), std::string(a.TexteFam1()),
            remiseClient};
}

void CLigne::RepriseArticle(CArticle& items, bool fromItem, bool codesOnly) {
    const std::array<std::string, 4> e = EntreesPrix(items);
    InitPrix(Tarifs(), items, PriceInputs{e[0], e[1], e[2], e[3]}, fromItem, codesOnly);
}

void CLigne::CalcPrixRemise(PricingReader& reader, const PriceInputs& item) {
    // The resolved discount comes first because the internal mode then overrides its rate. This
    // overload works with the current calculator; the one taking the item table rebuilds it
    // beforehand.
    m_calc->CalcRemise(reader, item);
    if (AppContext::Get().interne && m_header != nullptr)
        m_calc->SetTauxRemise(
            CGrilleQVX().GetValeur(Rec().CodeArticle(), VueEntete(m_header).CodeTiers()));
}

void CLigne::CalcPrixRemise(CArticle& items) {
    const std::array<std::string, 4> e = EntreesPrix(items);
    ResetCalcul();
    CalcPrixRemise(Tarifs(), PriceInputs{e[0], e[1], e[2], e[3]});
}

void CLigne::AppliquerPromotion(const unsigned char* document, std::string_view famille) {
    // The document stays the line's header after the call, and the calculator is rebuilt to see
    // it.
    SetHeader(document);
    ResetCalcul();
    const std::string article(Rec().CodeArticle());
    m_calc->AppliquerPromotion(Tarifs(), PriceInputs{article, famille, {}, {}});
}

bool CLigne::RepriseGrille(CArticle& items) {
    const std::array<std::string, 4> e = EntreesPrix(items);
    ResetCalcul();
    return m_calc->AppliquerGrilleTarif(Tarifs(), items.GetBuffer(),
                                        PriceInputs{e[0], e[1], e[2], e[3]});
}

void CLigne::SaisitArticle(CArticle& items, const unsigned char* document) {
    const Piece piece = VueEntete(document);
    Ligne line = Rec();
    // Date, tax mode and currency go in before InitFromArticle, which reads the tax mode to choose
    // between prices with and without tax.
    line.SetDateLigne(piece.DatePiece());
    line.SetPrixTTC(piece.ModeTTC());
    line.SetCodeDevise(piece.CodeDevise());
    // InitFromArticle converts the item's prices itself on purchases but not on sales, where it
    // still reads costs in the document's currency. The conversion is therefore done here for
    // both.
    items.CalcPrixDevise(piece.TauxDevise());
    // The quantity typed before the item stays; the item gives its default one otherwise.
    const double quantite = line.Quantite();
    InitFromArticle(items, document);
    // Cleared so that a promotion code found below comes from this entry and not from an item
    // entered earlier on the same line.
    line.SetCodePromo("");
    if (quantite != 0) {
        line.SetQuantite(quantite);
        line.SetQuantiteBase(quantite);
    }
    SetHeader(document);
    // A promotion counts when the document is a sale, the effect reports success and a code was
    // left on the line. In other cases the ordinary discounts are resolved and the line is
    // calculated a second time, since they change what the first pass worked from.
    const bool promotion = IsVente(int8_t(piece.TypePiece())) &&
                           DocumentEffects::Get().AppliquePromotion(*this, items.GetBuffer()) &&
                           !TexteChampZ(line.CodePromo()).empty();
    CalcLigne(false);
    if (!promotion) {
        CalcPrixRemise(items);
        CalcLigne(false);
    }
}

void CLigne::InitFromArticle(CArticle& items, const unsigned char* document) {
    SetHeader(document);
    const Piece h = VueEntete(document);
    const Article a = items.Rec();
    const DocumentContext& context = DocumentContext::Get();
    const int kind = int8_t(h.TypePiece());
    const bool vente = IsVente(int8_t(h.TypePiece()));
    const bool avecCout = context.achatsPrixRevient;
    Ligne l = Rec();

    // The codes below are set under conditions, so the old ones must go first: an item without a
    // valid code would otherwise keep those of the item it replaces.
    ZeroTaxesEco();
    l.SetCodeArticle(a.Code());
    if (!h.CodeDepot().empty())
        l.SetCodeDepot(h.CodeDepot());
    // The line is in the document's currency before the item's prices are read in it.
    l.SetCodeDevise(h.CodeDevise());
    // Rebuilt after the currency is set, because the answer of IsDevise decides which of the
    // item's prices are read from here on.
    ResetCalcul();
    const bool devise = m_calc->IsDevise();
    const bool ttc = l.PrixTTC() != 0;
    if (!vente) {
        items.CalcPrixDevise(h.TauxDevise());
        // With achatsPrixRevient the line's cost price is the item's cost price and the approach
        // costs are copied; without it, the purchase price serves as cost price.
        if (avecCout)
            l.SetFraisApproche(devise ? a.FraisApprocheDevise() : a.FraisApproche());
        if (devise) {
            l.SetPrixRevient(ttc ? (avecCout ? a.PxRevientTTCDevise() : a.PxAchatTTCDevise())
                                 : (avecCout ? a.PxRevientDevise() : a.PxAchatDevise()));
            l.SetPrixAchat(ttc ? a.PxAchatTTCDevise() : a.PxAchatDevise());
        } else {
            l.SetPrixRevient(avecCout ? (ttc ? a.PxRevientTTC() : a.PxRevient()) : a.PxAchat());
            l.SetPrixAchat(a.PxAchat());
        }
        l.SetCoutMoyen(devise ? a.PUMPDevise() : a.PUMP());
        // Codes above 9 are not copied, so the line keeps the cleared one. When the document uses
        // alternative VAT, the purchase code goes to its own field and CodeTVA is not touched
        // here.
        if (TaxesPermises(h) && a.TVAAchat() <= 9) {
            if (h.TVAAlternative() != 0)
                l.SetCodeTVAAchat(a.TVAAchat());
            else
                l.SetCodeTVA(a.TVAAchat());
        }
    } else {
        // The item holds a VAT code for each price list, so the list that applies to this document
        // and line is found first.
        const int n = ListeDePrix(h, l);
        if (TaxesPermises(h) && h.TVAAlternative() == 0 && a.CodeTVA(n) <= 9)
            l.SetCodeTVA(a.CodeTVA(n));
        if ((h.RegimeTVA() == 0 || context.tpfHorsRegime) && a.CodeTPF() <= 9)
            l.SetCodeTPF(a.CodeTPF());
    }
    l.SetDateLivraison(h.DateSeconde());

    RepriseArticle(items, true);

    l.SetModeTPF(a.CalculTPF());
    // Without a default quantity the line gets 1 when the item is in stock or not stocked at all,
    // else 0. On a sale bStatut2 turns the sign: a default of 3 becomes -3, and 0 becomes -1.
    double quantite = a.QuantiteDefaut();
    if (quantite == 0)
        quantite = a.StockReel() > 0 || items.IsNonStocke(true) ? 1 : 0;
    if (a.bStatut2() != 0 && vente)
        quantite = quantite == 0 ? -1 : -quantite;
    l.SetQuantite(quantite);
    l.SetQuantiteBase(quantite);

    l.SetUniteEntiere(a.bSansUniteEntiere() != 0 ? 0 : a.ReglageFamLong());
    l.SetDesignation(a.Designation());
    l.SetCodeRepresentant(h.CodeRepresentant());
    l.SetReferenceArticle2(a.ReferenceArticle2());
    l.SetVolumeUnitaire(a.VolumeUnitaire());
    l.SetPoidsBrutUnitaire(a.PoidsUnite());
    l.SetPoidsNetUnitaire(a.PoidsNet());
    l.SetConditionnement(a.Colisage());
    l.SetUnitePoids(a.UnitePoids());
    l.SetCoefficientFormule(a.QteFormule());
    l.SetHorsRemisePied(a.OptionFam(0));
    l.SetHorsEscompte(a.OptionFam(1));
    l.SetHorsFraisPort(a.OptionFam(2));
    l.SetGamme1(a.Gamme1());
    l.SetGamme2(a.Gamme2());
    l.SetGamme3(a.Gamme3());
    l.SetCodeArtMaster(a.CodeArtMaster());
    l.SetTexteArticle(a.TexteFam3());

    // On a purchase, an item flagged as following its supplier is skipped here and in the next
    // test; InitFournisseur sets its contributions from the supplier link.
    if (vente || a.bDEEEFournisseur() == 0)
        SetDEEE(document, a.ReglageFamCourt2());
    if (vente || a.bEcoMobilierFournisseur() == 0)
        SetEcoMobilier(document, a.CodeEcoMobilier(), nullptr);

    if (vente) {
        // On a sale both cost fields take one unit cost. In a foreign currency CoutDernierAchat
        // chooses between the last purchase price and the average cost.
        const double moyen =
            !devise ? items.CoutUnitaire()
                    : (items.CoutDernierAchat() ? a.DernierPxAchatDevise() : a.PUMPDevise());
        l.SetCoutMoyen(moyen);
        l.SetPrixRevient(moyen);
    }

    m_calc->CalcRemiseUnitaire(h.TauxDevise(), false);
    // Needs both the coefficient and the base quantity set above; with either at 0 the quantity
    // stays as it is.
    if (l.CoefficientFormule() != 0 && l.QuantiteBase() != 0)
        m_calc->CalcQuantiteFormule();

    ChargeDescription(a.Code());

    l.SetFormuleParam1(a.Dim1());
    l.SetFormuleParam2(a.Dim2());
    l.SetFormuleParam3(a.Dim3());
    l.SetFormuleQuantite(a.FormuleQte());
    l.SetOctetArticle(0, a.OctetLigne(0));
    l.SetOctetArticle(1, a.OctetLigne(1));
    if (kind == kTicket)
        l.SetTarifCaisse(h.CategoriePrix());

    // Run once prices, quantity, weights and contributions are in place, so that the amounts take
    // them all into account.
    CalcLigne(false);

    // Purchases take the reference from the document's supplier. A sale names none, so kinds above
    // kDevis get one when the item has a single supplier and the reference column is on.
    if (!vente)
        InitFournisseur(a, h);
    else if (kind > kDevis && context.colonneRefFournisseur)
        InitReferenceUnique(a.Code());

    // Kits come last because their computed cost replaces the cost fields filled above.
    if (a.TypeArticle() == 2 || a.TypeArticle() == 3)
        CalcCoutKit(a.Code(), h.TauxDevise(), devise);
}

void CLigne::InitFournisseur(const Article& a, const Piece& h) {
    Ligne l = Rec();
    CArtFourn links;
    // Without a link between the item and this supplier, the line keeps what InitFromArticle gave
    // it.
    if (!LireArticleFournisseur(links, a.Code(), h.CodeTiers()))
        return;
    const tx::rec::ArtFourn link = links.Rec();
    if (int8_t(h.TypePiece()) == kCommandeFournisseur) {
        // On a supplier order the document date plus the supplier's delay replaces the delivery
        // date taken from DateSeconde.
        EDate livraison = h.DatePiece();
        livraison += link.DelaiLivraison();
        l.SetDateLivraison(livraison);
    }
    l.SetReferenceFournisseur(link.RefFournisseur());
    if (a.bDEEEFournisseur() != 0) {
        // Reset first, so a link without a scale, or with one that no longer exists, ends with no
        // levy on the line.
        l.SetCodeDEEE(0);
        l.SetDEEEUnitaireTTC(0);
        if (link.CodeDEEE() != 0) {
            if (auto montant = DEEEAmount(link.CodeDEEE())) {
                l.SetCodeDEEE(link.CodeDEEE());
                l.SetDEEEUnitaireTTC(*montant);
            }
        }
    }
    if (RegimeEcoMobilier(h) && a.bEcoMobilierFournisseur() != 0) {
        l.SetCodeEcoMobilier(0);
        l.SetEcoMobilierUnitaireHT(0);
        CEcoMobilier scales;
        if (link.CodeEcoMobilier() != 0 && ReadEcoScale(scales, link.CodeEcoMobilier())) {
            l.SetCodeEcoMobilier(link.CodeEcoMobilier());
            // The weight comes from the line, so the item's net weight and unit must have been
            // copied there already.
            l.SetEcoMobilierUnitaireHT(
                EcoMobilierUnitaire(a, scales, l.PoidsNetUnitaire(), l.UnitePoids()));
        }
    }
}

void CLigne::InitReferenceUnique(std::string_view item) {
    CArtFourn links;
    links.SetRangeArticle(item);
    if (links.GetFirst() < 0)
        return;
    // The reference is copied out before GetNext moves to another record. A second link means
    // several suppliers, and then the line's reference is left unchanged.
    const std::string reference(links.Rec().RefFournisseur());
    if (links.GetNext() < 0)
        Rec().SetReferenceFournisseur(reference);
}

void CLigne::CalcCoutKit(std::string_view kit, double taux, bool devise) {
    Ligne l = Rec();
    l.SetPrixRevient(0);
    l.SetCoutMoyen(0);
    CComposant components;
    // A table object of its own, so the caller's item stays on the kit while the components are
    // read.
    CArticle items;
    double cout = 0;
    components.SetRangeArticle(kit);
    for (int32_t pos = components.GetFirst(); pos >= 0; pos = components.GetNext()) {
        if (!LireArticle(items, components.Rec().CodeArticle()))
            continue;
        items.CalcPrixDevise(taux);
        const Article c = items.Rec();
        // Two units at 3.00 and one at 4.50 give 10.50. A component whose item cannot be read adds
        // nothing. The total goes to PrixRevient, while CoutMoyen stays at 0.
        cout += components.Rec().Quantite() * (devise ? c.PUMPDevise() : c.PUMP());
    }
    l.SetPrixRevient(cout);
}

void CLigne::SetDEEE(const unsigned char* document, int scale) {
    // Returning here leaves any levy already on the line, so a caller changing items clears it
    // first, as InitFromArticle does with ZeroTaxesEco.
    if (scale == 0 || !PrendDEEE(document))
        return;
    if (auto montant = DEEEAmount(scale)) {
        Rec().SetCodeDEEE(int16_t(scale));
        Rec().SetDEEEUnitaireTTC(*montant);
    }
}

bool CLigne::PrendDEEE(const unsigned char* document) {
    return RegimeDEEE(VueEntete(document));
}

bool CLigne::PrendEcoMobilier(const unsigned char* document) {
    const Piece h = VueEntete(document);
    // The regime alone is not enough: the document must also have EcoMobilierParCodeTVA set.
    return h.EcoMobilierParCodeTVA() != 0 && RegimeEcoMobilier(h);
}

void CLigne::SetEcoMobilier(const unsigned char* document, int scale, CLigneComp* components) {
    if (!PrendEcoMobilier(document))
        return;
    const Piece h = VueEntete(document);
    Ligne l = Rec();
    CArticle items;
    if (!LireArticle(items, l.CodeArticle()))
        return;
    const Article item = items.Rec();
    const bool vente = IsVente(int8_t(h.TypePiece()));
    // On purchases the contribution is limited to items with Option5 set.
    if (!vente && item.Option5() == 0)
        return;
    CEcoMobilier scales;
    // A null `components` means the line's own item and the scale given. Otherwise `scale` is not
    // used and each component brings its own.
    if (components == nullptr) {
        if (scale == 0 || !ReadEcoScale(scales, scale))
            return;
        l.SetCodeEcoMobilier(int16_t(scale));
        l.SetEcoMobilierUnitaireHT(
            EcoMobilierUnitaire(item, scales, l.PoidsNetUnitaire(), l.UnitePoids()));
        return;
    }
    // A kit without an amount of its own takes the sum of its components' contributions.
    if (item.MontantEcoMobilier() != 0)
        return;
    // Positions are gathered before the loop because it rewrites the components, which could
    // disturb a walk still in progress. The same `items` object is then moved from the kit to each
    // component, so the kit's own amount is tested beforehand.
    std::vector<int32_t> positions;
    for (int32_t pos = components->GetFirstForLigne(GetBuffer()); pos >= 0;
         pos = components->GetNext())
        positions.push_back(pos);
    CArtFourn links;
    double somme = 0;
    bool assigned = false;
    for (int32_t pos : positions) {
        if (components->RePos(pos) < 0)
            continue;
        tx::rec::LigneComp c = components->Rec();
        if (!LireArticle(items, c.CodeArticle()))
            continue;
        const Article ci = items.Rec();
        int bareme = ci.CodeEcoMobilier();
        // On a purchase the supplier's scale replaces the component's when the item is flagged for
        // it and a link exists. A link with scale 0 therefore leaves the component out of the sum.
        if (!vente && ci.bEcoMobilierFournisseur() != 0 &&
            LireArticleFournisseur(links, ci.Code(), h.CodeTiers()))
            bareme = links.Rec().CodeEcoMobilier();
        if (bareme == 0 || !ReadEcoScale(scales, bareme))
            continue;
        c.SetCodeEcoMobilier(int16_t(bareme));
        c.SetEcoMobilierUnitaireHT(
            EcoMobilierUnitaire(ci, scales, c.PoidsNetUnitaire(), c.UnitePoids()));
        c.SetEcoMobilierHT(Rounded(c.Quantite() * c.EcoMobilierUnitaireHT(), Prec().montant));
        // A component that could not be saved is not counted, so the kit's total matches the
        // amounts stored.
        if (components->Update(pos) < 0)
            continue;
        somme += c.EcoMobilierHT();
        assigned = true;
    }
    // The components carry the whole line's quantities: one kit takes its share of their sum.
    if (assigned) {
        // The code is 0 because the amount comes from several scales. For 4 kits whose components
        // total 6.00 and 2.00, the unit amount is 8.00 / 4 = 2.00; a quantity of 0 gives 0 instead
        // of a division by zero. When no component was assigned, the line is unchanged.
        l.SetCodeEcoMobilier(0);
        l.SetEcoMobilierUnitaireHT(l.Quantite() != 0 ? somme / l.Quantite() : 0.0);
    }
}
