// The price half of the line calculator that reads the item: initial prices by document side,
// the customer's price grid, and the check of prices and costs after a change of currency.
#include "documents/CCalculLigne.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/GTArtFam.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"
#include "documents/ItemReads.h"
#include "documents/PricingReader.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"

using namespace tx::documents;
using tx::rec::Article;
using tx::rec::Ligne;
using tx::rec::Piece;

// Fills the line from the item record already loaded in `items`; no lookup of the item is made
// here, and a header must be set. With `fromItem`, sales take the item's sale prices and then the
// customer's grid, while purchases take the supplier's prices or, failing that, the item's own.
void CCalculLigne::InitPrix(PricingReader& reader, CArticle& items, const PriceInputs& item,
                            bool fromItem, bool codesOnly) {
    Ligne line(m_line);
    const Piece header(const_cast<unsigned char*>(m_header));
    const Article a = items.Rec();
    const int n = ListeDePrix(header, line);
    const DocumentContext& context = DocumentContext::Get();
    // Prices are not reloaded on this path; at most the VAT code is, and `codesOnly` has no effect
    // on the other paths.
    if (!fromItem) {
        if (codesOnly && a.CodeTVA(n) <= 9)
            Set(kCodeTVA, a.CodeTVA(n));
    } else if (VenteEntete()) {
        // Codes stop at 9 because the rate tables hold ten entries; a higher one leaves the line's
        // code unchanged.
        if (TaxesPermises(header) && header.TVAAlternative() == 0 && a.CodeTVA(n) <= 9)
            Set(kCodeTVA, a.CodeTVA(n));
        const bool devise = IsDevise();
        // The currency prices must be computed before the fields ending in Devise are read through
        // `a` below.
        if (devise)
            items.CalcPrixDevise(TauxEntete());
        Set(kPrixRevient, devise ? a.PxAchatDevise() : a.PUMP());
        const double ht = devise ? a.PxVenteHTDevise(n) : a.PxVenteHT(n);
        const double ttc = devise ? a.PxVenteTTCDevise(n) : a.PxVenteTTC(n);
        Set(kPrixUnitaireHT, ht);
        // With neither a VAT nor a TPF code the two prices are the same. The VAT code therefore
        // has to be set before this test.
        Set(kPrixUnitaireTTC, Get(kCodeTVA) != 0 || line.CodeTPF() != 0 ? ttc : ht);
        // This discount stands when the grid has no line for the item. When it has one,
        // AppliquerGrilleTarif computes the discount again from the grid's prices.
        CalcRemise(reader, item);
        AppliquerGrilleTarif(reader, items.GetBuffer(), item);
    } else {
        const bool devise = IsDevise();
        if (devise)
            items.CalcPrixDevise(TauxEntete());
        CArtFourn supplierItems;
        // The supplier is the document's third party; without a record for this item and supplier,
        // the item's own prices serve.
        if (LireArticleFournisseur(supplierItems, a.Code(), header.CodeTiers())) {
            // The supplier's price, or its cost through the item's cost operations.
            const PrixAchatLigne p = supplierItems.CalcPrixAchat(
                items, devise ? TauxEntete() : 0.0, SaisieTTC(), context.achatsPrixRevient);
            // One price is set, the one the document is entered in; CalcTaxesMontants derives the
            // other.
            Set(SaisieTTC() ? kPrixUnitaireTTC : kPrixUnitaireHT, p.prixLigne);
            Set(kPrixAchat, p.prixUnitaire);
            Set(kPrixRevient, p.prix);
            if (context.achatsPrixRevient)
                Set(kFraisApproche, p.fraisApproche);
        } else {
            double ht, ttc;
            // The dossier setting decides whether a purchase line starts from the item's cost
            // price or from its purchase price.
            if (context.achatsPrixRevient) {
                ht = devise ? a.PxRevientDevise() : a.PxRevient();
                ttc = devise ? a.PxRevientTTCDevise() : a.PxRevientTTC();
            } else {
                ht = devise ? a.PxAchatDevise() : a.PxAchat();
                ttc = devise ? a.PxAchatTTCDevise() : a.PxAchatTTC();
            }
            Set(kPrixUnitaireHT, ht);
            Set(kPrixUnitaireTTC, Get(kCodeTVA) == 0 ? ht : ttc);
        }
    }
    // Rounding touches the entered side alone, since the opposite price is recomputed from it with
    // the taxes.
    const Bound reference = SaisieTTC() ? kPrixUnitaireTTC : kPrixUnitaireHT;
    Set(reference, Rounded(Get(reference), Prec().prix));
}

// Returns true once a grid line has supplied the prices. A document without a grid sets
// m_sansGrille, which makes CalcRemise ignore a grid code still on the line. A grid with no line
// for the item or its family leaves prices, tax codes and flag as they were.
bool CCalculLigne::AppliquerGrilleTarif(PricingReader& reader, const unsigned char* itemRecord,
                                        const PriceInputs& item) {
    Ligne line(m_line);
    const Piece header(const_cast<unsigned char*>(m_header));
    const std::string_view grid = header.CodeGrille();
    if (grid.empty()) {
        m_sansGrille = true;
        return false;
    }
    const int n = ListeDePrix(header, line);
    const unsigned char* found = GridLineOf(reader, grid, item);
    if (found == nullptr)
        return false;
    const tx::rec::GTArtFam g(const_cast<unsigned char*>(found));
    const Article a(const_cast<unsigned char*>(itemRecord));
    // TPF is cleared first, so a line whose item does not qualify below keeps no earlier code or
    // mode.
    line.SetCodeTPF(0);
    line.SetModeTPF(0);
    // This flag sends both the VAT code and the prices to the item record; otherwise they come
    // from the grid line.
    const bool prixArticle = g.PrixArticle() != 0;
    if (TaxesPermises(header)) {
        if (prixArticle && a.CodeTVA(n) <= 9)
            Set(kCodeTVA, a.CodeTVA(n));
        else if (!prixArticle && g.CodeTVA() <= 9)
            Set(kCodeTVA, g.CodeTVA());
    }
    if ((header.RegimeTVA() == 0 || DocumentContext::Get().tpfHorsRegime) && a.CodeTPF() <= 9) {
        line.SetCodeTPF(a.CodeTPF());
        line.SetModeTPF(a.CalculTPF());
    }
    double ht, ttc;
    if (IsDevise()) {
        // The item's currency prices must already have been computed, as InitPrix does before
        // calling.
        if (prixArticle) {
            ht = a.PxVenteHTDevise(n);
            ttc = a.PxVenteTTCDevise(n);
        } else {
            // The grid line's prices at the document's rate.
            const int prix = Prec().prix;
            ht = g.PrixHT();
            ttc = g.PrixTTC();
            MultiplyRound(ht, ht, TauxEntete(), prix);
            MultiplyRound(ttc, ttc, TauxEntete(), prix);
        }
    } else {
        ht = prixArticle ? a.PxVenteHT(n) : g.PrixHT();
        ttc = prixArticle ? a.PxVenteTTC(n) : g.PrixTTC();
    }
    Set(kPrixUnitaireHT, ht);
    Set(kPrixUnitaireTTC, ttc);
    // The grid code and the flag must be in place before CalcRemise, which chooses its discount
    // path from them.
    line.SetCodeGrille(grid);
    m_sansGrille = false;
    CalcRemise(reader, item);
    return true;
}

// Brings the line's prices and costs to the document's currency after a change. IsDevise tells the
// direction: amounts are multiplied by `taux` towards a foreign currency and divided by it on the
// way back. Returns false when the prices were examined here, true when that step was skipped.
bool CCalculLigne::ControlerPrixDevise(CArticle& items, bool verifierPrix, double taux, int liste) {
    Ligne line(m_line);
    const bool found = LireArticle(items, line.CodeArticle());
    if (found)
        items.CalcPrixDevise(taux);
    const Article a = items.Rec();
    // A price list outside 0 to 4 falls back to the first.
    const int n = liste >= 0 && liste <= 4 ? liste : 0;
    const int prix = Prec().prix;
    const bool avecCout = DocumentContext::Get().achatsPrixRevient;
    const bool devise = IsDevise();
    // Converts one line field in place, rounded to the price precision; `divide` is its inverse,
    // apart from what rounding loses.
    auto multiply = [&](Bound b) {
        double v = Get(b);
        MultiplyRound(v, v, taux, prix);
        Set(b, v);
    };
    auto divide = [&](Bound b) {
        double v = Get(b);
        DivideRound(v, v, taux, prix);
        Set(b, v);
    };

    const bool examine = found && verifierPrix && line.PrixTTC() <= 1;
    if (examine) {
        const bool ttc = SaisieTTC();
        const Bound reference = ttc ? kPrixUnitaireTTC : kPrixUnitaireHT;
        const double enDevise = ttc ? a.PxVenteTTCDevise(n) : a.PxVenteHTDevise(n);
        if (devise) {
            // A price equal to the item's currency price is taken as converted already. With an
            // item at 10 and a rate of 1.2, a line at 12 stays, while one at 11 becomes 13.2.
            if (Get(reference) != enDevise) {
                multiply(reference);
                multiply(kPrixAchat);
                // Approach costs of a foreign line are converted only in TTC entry.
                if (avecCout && ttc)
                    multiply(kFraisApproche);
            }
        } else if (Get(reference) == enDevise && enDevise != 0) {
            // The item's own price is restored rather than divided back, so no rounding difference
            // appears. A price of 0 goes through the division instead.
            Set(reference, ttc ? a.PxVenteTTC(n) : a.PxVenteHT(n));
        } else {
            divide(reference);
            divide(kPrixAchat);
            if (avecCout)
                divide(kFraisApproche);
        }
    }

    // Costs follow the currency whatever the prices did; an item that cannot be read leaves
    // them as they are.
    if (!found)
        return !examine;
    const bool vente = VenteEntete();
    const bool dernier = items.CoutDernierAchat();
    if (devise) {
        // An item not held in stock has its cost converted from the line itself; a rate of 0
        // leaves that cost alone.
        if (items.IsNonStocke(false)) {
            if (taux != 0)
                multiply(kPrixRevient);
        } else if (dernier || vente) {
            // On sales, or when costs follow the last purchase, the line's average cost is
            // converted along with its cost price.
            double moyen = line.CoutMoyen();
            MultiplyRound(moyen, moyen, taux, prix);
            line.SetCoutMoyen(moyen);
            multiply(kPrixRevient);
        } else if (verifierPrix) {
            multiply(kPrixRevient);
            if (avecCout)
                multiply(kFraisApproche);
        } else {
            // Without a price check the purchase costs are loaded afresh from the item's currency
            // fields, replacing what the line held.
            Set(kPrixRevient, avecCout ? a.PxRevientDevise() : a.PxAchatDevise());
            if (avecCout)
                Set(kFraisApproche, a.FraisApprocheDevise());
            Set(kPrixAchat, a.PxAchatDevise());
        }
    } else if (items.IsNonStocke(false)) {
        divide(kPrixRevient);
    } else if (vente) {
        // Back in the dossier's currency, a sale takes the item's current unit cost, not the
        // line's old cost divided by the rate.
        line.SetCoutMoyen(items.CoutUnitaire());
        Set(kPrixRevient, line.CoutMoyen());
    } else {
        Set(kPrixRevient, avecCout ? a.PxRevient() : a.PxAchat());
        if (avecCout)
            Set(kFraisApproche, a.FraisApproche());
        Set(kPrixAchat, a.PxAchat());
    }
    return !examine;
}
