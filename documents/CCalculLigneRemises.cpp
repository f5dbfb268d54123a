// The discount half of the line calculator: price-grid discounts, discount codes with their
// quantity or turnover breaks, discounts of an amount, and promotions.
#include "documents/CCalculLigne.h"

#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/PricingReader.h"

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {
// Breaks per discount code. The sale rates of all price lists lie in one flat run, so this is also
// the step from one list to the next.
constexpr int kBreaks = 5;
enum Basis { kQuantite = 0, kChiffreAffaires = 1 };
} // namespace

// Without a header the rate is 0, which the discount methods read as "do not convert".
double CCalculLigne::TauxEntete() const {
    return m_header != nullptr ? Piece(const_cast<unsigned char*>(m_header)).TauxDevise() : 0.0;
}

// The document kind is the header's first byte; a line without a header counts as a purchase.
bool CCalculLigne::VenteEntete() const {
    return m_header != nullptr && IsVente(int8_t(m_header[0]));
}

// A line for the item itself (0) wins over one for its family (1). An empty family is not looked
// up; the result is null when neither exists.
const unsigned char* CCalculLigne::GridLineOf(PricingReader& reader, std::string_view grid,
                                              const PriceInputs& item) const {
    if (const unsigned char* line = reader.GridLine(grid, 0, item.item))
        return line;
    return item.family.empty() ? nullptr : reader.GridLine(grid, 1, item.family);
}

// Turnover thresholds are converted to the document's currency, 1000 at a rate of 1.1 becoming
// 1100. Quantities are returned unchanged, and so is 0, which means no threshold.
double CCalculLigne::Threshold(int basis, double threshold) const {
    if (basis == kChiffreAffaires && IsDevise() && TauxEntete() != 0.0 && threshold != 0.0) {
        MultiplyRound(threshold, threshold, TauxEntete(), Prec().montant);
        RoundDecimals(threshold, Prec().codesRemise);
    }
    return threshold;
}

// Turnover is the stored gross amount excluding tax, even in TTC entry, so it must be up to date
// before discounts are computed.
double CCalculLigne::Compared(int basis) const {
    return basis == kQuantite ? Get(kQuantite) : Ligne(m_line).MontantBrutHT();
}

// Goes through the breaks in order, each one reached replacing the discount of the one before.
// With thresholds 10, 50 and 100, rates 2, 5 and 8 and a quantity of 60, the rate is set to 2,
// then 5. The breaks must therefore be stored in ascending order.
void CCalculLigne::AppliquerPaliers(int basis, const double* thresholds, const double* rates,
                                    int mode) {
    if (basis != kQuantite && basis != kChiffreAffaires)
        return;
    for (int b = 0; b < kBreaks; ++b) {
        const double threshold = Threshold(basis, thresholds[b]);
        if (threshold != 0.0 && threshold <= Compared(basis))
            AppliquerRemise(rates[b], TauxEntete(), mode);
    }
}

// Chooses one source of discount: the line's grid, then the customer's or item's discount code
// with rates by grid, then that code's own rates. A line with a promotion is left untouched, since
// AppliquerPromotion sets its discount.
void CCalculLigne::CalcRemise(PricingReader& reader, const PriceInputs& item) {
    Ligne line(m_line);
    if (!line.CodePromo().empty())
        return;
    line.SetMarqueRemise(0);
    const bool vente = VenteEntete();
    const bool clientPrioritaire = DocumentContext::Get().remiseClientPrioritaire;
    const std::string_view grille = m_sansGrille ? std::string_view() : line.CodeGrille();
    double thresholds[kBreaks], rates[kBreaks];

    if (!grille.empty() && vente) {
        const unsigned char* found = GridLineOf(reader, grille, item);
        // Without a grid line the rate already on the line is kept.
        if (found == nullptr)
            return;
        const tx::rec::GTArtFam grid(const_cast<unsigned char*>(found));
        Set(kTauxRemise, 0.0);
        const double threshold = Threshold(grid.Base(), grid.Seuil());
        if ((grid.Base() == kQuantite || grid.Base() == kChiffreAffaires) && threshold != 0.0 &&
            threshold <= Compared(grid.Base()))
            AppliquerRemise(grid.ValeurRemise(), TauxEntete(), grid.ModeRemise());
        // The grid's discount is final unless the customer has priority. Even then it stands when
        // the item has a discount code and the grid gave a rate.
        if (!clientPrioritaire || (!item.itemDiscountCode.empty() && Get(kTauxRemise) != 0.0))
            return;
        const std::string_view code =
            !item.customerDiscountCode.empty() ? item.customerDiscountCode : item.itemDiscountCode;
        if (code.empty())
            return;
        // The rates come from the record for this code and grid, the thresholds from the code
        // itself. Without such a record, control goes on to the plain code search below.
        if (const unsigned char* byGrid = reader.DiscountByGrid(code, grille)) {
            const tx::rec::RemiseGrille rg(const_cast<unsigned char*>(byGrid));
            for (int b = 0; b < kBreaks; ++b)
                rates[b] = rg.Taux(b);
            const int mode = rg.Mode();
            Set(kTauxRemise, 0.0);
            if (const unsigned char* found = reader.DiscountCode(code)) {
                const tx::rec::Remise dc(const_cast<unsigned char*>(found));
                for (int b = 0; b < kBreaks; ++b)
                    thresholds[b] = dc.SeuilVente(b);
                AppliquerPaliers(dc.BaseVente(), thresholds, rates, mode);
            }
            return;
        }
    }

    std::string_view code;
    // The customer's code counts on sales alone, and only with priority or when the item has none;
    // the item's code fills the gap.
    if (vente && (clientPrioritaire || item.itemDiscountCode.empty()))
        code = item.customerDiscountCode;
    if (code.empty())
        code = item.itemDiscountCode;
    if (code.empty())
        return;
    // Cleared before the lookup, so an unknown code or an unreached break leaves no earlier rate
    // behind.
    Set(kTauxRemise, 0.0);
    const unsigned char* found = reader.DiscountCode(code);
    if (found == nullptr)
        return;
    const tx::rec::Remise dc(const_cast<unsigned char*>(found));
    // Purchases have their own breaks, basis and mode, and use neither grids nor price lists.
    if (!vente) {
        for (int b = 0; b < kBreaks; ++b) {
            thresholds[b] = dc.SeuilAchat(b);
            rates[b] = dc.TauxAchat(b);
        }
        AppliquerPaliers(dc.BaseAchat(), thresholds, rates, dc.ModeAchat());
        return;
    }
    for (int b = 0; b < kBreaks; ++b)
        thresholds[b] = dc.SeuilVente(b);
    const Piece header(const_cast<unsigned char*>(m_header));
    const std::string_view documentGrid = header.CodeGrille();
    const unsigned char* byGrid = reader.DiscountByGrid(code, documentGrid);
    // Rates by grid also require the grid to cover this item or its family; otherwise the code's
    // rates by price list apply.
    if (byGrid != nullptr && GridLineOf(reader, documentGrid, item) != nullptr) {
        const tx::rec::RemiseGrille rg(const_cast<unsigned char*>(byGrid));
        for (int b = 0; b < kBreaks; ++b)
            rates[b] = rg.Taux(b);
        AppliquerPaliers(dc.BaseVente(), thresholds, rates, rg.Mode());
        return;
    }
    const int list = ListeDePrix(header, line);
    // List 2 starts at index 10, so its fourth break is read at index 13.
    for (int b = 0; b < kBreaks; ++b)
        rates[b] = dc.TauxVente(list * kBreaks + b);
    AppliquerPaliers(dc.BaseVente(), thresholds, rates, dc.ModeVente());
}

// A nonzero mode makes `value` a percentage. Mode 0 makes it an amount off the whole line, in the
// dossier's currency, from which the unit net price and then the rate are derived.
void CCalculLigne::AppliquerRemise(double value, double taux, int mode) {
    if (mode != 0) {
        Set(kTauxRemise, value);
        return;
    }
    const int prix = Prec().prix;
    if (IsDevise() && taux != 0.0) {
        MultiplyRound(value, value, taux, Prec().montant);
        RoundDecimals(value, prix);
    }
    Ligne line(m_line);
    const double q = Get(kQuantite);
    if (SaisieTTC()) {
        const double brut = line.MontantBrutTTC();
        // A discount larger than the gross amount brings the net to 0, not below.
        line.SetMontantNetTTC(value <= brut ? brut - value : 0.0);
        Set(kPrixNetTTC, Rounded(QuotientOrZero(line.MontantNetTTC(), q), prix));
    } else {
        const double brut = line.MontantBrutHT();
        line.SetMontantNetHT(value <= brut ? brut - value : 0.0);
        // For 5 units at 20, a discount of 10 leaves 90, so 18 a unit, and CalcTauxRemise finds 10
        // percent.
        Set(kPrixNetHT, Rounded(QuotientOrZero(line.MontantNetHT(), q), prix));
    }
    CalcTauxRemise();
}

// Here the amount comes off each unit, not off the line total as in AppliquerRemise, so the
// quantity plays no part.
void CCalculLigne::AppliquerMontantUnitaire(double value) {
    const double taux = TauxEntete();
    if (IsDevise() && taux != 0.0) {
        MultiplyRound(value, value, taux, Prec().montant);
        RoundDecimals(value, Prec().prix);
    }
    const bool ttc = SaisieTTC();
    const double brut = Get(ttc ? kPrixUnitaireTTC : kPrixUnitaireHT);
    Set(ttc ? kPrixNetTTC : kPrixNetHT, value <= brut ? brut - value : 0.0);
    CalcTauxRemise();
}

void CCalculLigne::AppliquerPromotion(PricingReader& reader, const PriceInputs& item) {
    const std::string_view code = Ligne(m_line).CodePromo();
    const unsigned char* found = code.empty() ? nullptr : reader.Promotion(code);
    if (found == nullptr) {
        Set(kTauxRemise, 0.0);
        return;
    }
    const tx::rec::Promo promo(const_cast<unsigned char*>(found));
    const int promoKind = promo.TypePromo();
    // The promotion's general value goes in first and stays unless a more specific one replaces it
    // below.
    if (promoKind == 0)
        Set(kTauxRemise, promo.Valeur());
    else if (promoKind == 1)
        AppliquerMontantUnitaire(promo.Valeur());
    // Item, then family, then master item: the first with a nonzero value wins. It replaces the
    // general value rather than adding to it, as amounts are again taken from the gross price.
    if (!AppliquerPromoArticle(reader, promoKind, 0, item.item) &&
        !AppliquerPromoArticle(reader, promoKind, 1, item.family))
        AppliquerPromoArticle(reader, promoKind, 2, Ligne(m_line).CodeArtMaster());
}

bool CCalculLigne::AppliquerPromoArticle(PricingReader& reader, int promoKind, int target,
                                         std::string_view code) {
    const unsigned char* found = reader.PromotionItem(Ligne(m_line).CodePromo(), target, code);
    if (found == nullptr)
        return false;
    const double value = tx::rec::PromItem(const_cast<unsigned char*>(found)).Valeur();
    // A value of 0 counts as no entry, so the search moves on to the next level.
    if (value == 0.0)
        return false;
    if (promoKind == 0)
        Set(kTauxRemise, value);
    else if (promoKind == 1)
        AppliquerMontantUnitaire(value);
    return true;
}
