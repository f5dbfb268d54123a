// The price-grid update run.
#include "stock/prices/MajGrillesTarifs.h"

#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArticle.h"
#include "tables/items/GrillesTarifs.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace {

// How often the run asks the progress window whether the user stopped it.
constexpr int32_t kQuestionArretGrilles = 32;

// An empty lower bound holds nothing back. The comparison goes by character value, case included,
// so "b1" comes after "B9".
bool AvantBorne(std::string_view code, const std::string& borne) {
    return !borne.empty() && code.compare(borne) < 0;
}

// An empty bound puts any non-empty code after it, so the caller has to rule out an empty upper
// bound first, as Retenu does.
bool ApresBorne(std::string_view code, const std::string& borne) {
    return code.compare(borne) > 0;
}

bool SansCasseHors(std::string_view code, const std::string& de, const std::string& a) {
    return (!de.empty() && CompareSansCasse(code, de) < 0) || CompareSansCasse(code, a) > 0;
}

} // namespace

// A range of items takes the place of the range of families for an item line: with both set, the
// item's family is not looked at. A line of another type skips the item range and is tested by
// family alone.
bool MajGrillesTarifs::Retenu(const tx::rec::GTArtFam& e, CArticle& articles) const {
    const bool article = e.TypeLigne() == 0;
    if (!tousArticles && article) {
        if (SansCasseHors(e.Code(), articleDe, articleA))
            return false;
    } else if (!toutesFamilles) {
        std::string famille(e.Code().substr(0, 9));
        if (article) {
            if (articles.GetEqualCode(e.Code()) < 0)
                return false;
            famille = std::string(articles.Rec().CodeFam());
        }
        // Cut at the first zero byte: "AB" with trailing zeros would compare as greater than an
        // upper bound "AB" and be dropped.
        famille = famille.c_str();
        if (AvantBorne(famille, familleDe) || (!familleA.empty() && ApresBorne(famille, familleA)))
            return false;
    }
    return !IsZoneTVA() || tousCodesTVA || e.CodeTVA() == filtreCodeTVA;
}

// A fixed value wins over an amount, and an amount over a percentage. With a percentage of -10, a
// price of 200 gives 200 - 10 * 200 / 100 = 180.
double MajGrillesTarifs::Calcule(double x) const {
    if (calculValeurFixe)
        return valeurFixe;
    return calculMontant ? x + montant : x + pourcentage * x / 100;
}

// The order matters: the leading price is rounded before the other is derived from it, so the
// derived one matches the figure kept.
void MajGrillesTarifs::Change(CGTArtFam& elements, bool grilleTTC) const {
    tx::rec::GTArtFam e = elements.Rec();
    if (e.CodeTVA() > 9)
        e.SetCodeTVA(0);
    switch (genre) {
    case kPrixHT:
        e.SetPrixHT(Calcule(e.PrixHT()));
        elements.Arrondir(false);
        elements.CalcTTC();
        break;
    case kPrixTTC:
        e.SetPrixTTC(Calcule(e.PrixTTC()));
        elements.Arrondir(true);
        elements.CalcHT();
        break;
    default:
        if (e.PrixArticle() == 0)
            e.SetCodeTVA(uint8_t(nouveauCodeTVA));
        if (genre == kTvaRecalculHT) {
            elements.Arrondir(true);
            elements.CalcHT();
        } else {
            elements.Arrondir(false);
            elements.CalcTTC();
        }
    }
    elements.Arrondir(grilleTTC);
}

MajGrillesTarifs::Bilan MajGrillesTarifs::AppliqueMiseAJour(IProgressDlg* progression) const {
    CGrilleTarifs grilles;
    CGTArtFam elements;
    CArticle articles;
    articles.bSuspendCalc = true;
    if (!toutesGrilles) {
        // At most 6 characters are copied, so the seventh byte stays zero and ends the text:
        // "TARIF2024" becomes "TARIF2".
        char de[7] = {}, a[7] = {};
        std::memcpy(de, grilleDe.data(), std::min<size_t>(grilleDe.size(), 6));
        std::memcpy(a, grilleA.data(), std::min<size_t>(grilleA.size(), 6));
        elements.InitSegment(0, 0, de, a);
        elements.ApplySegments();
    }
    TransactionsParLots lots(elements, kElementsParLot);
    int32_t vus = 0;
    for (int32_t pos = elements.GetFirst(); pos >= 0; pos = elements.GetNext()) {
        // Elements are counted before the filters, so a run that keeps few of them still asks at
        // the 32nd, the 64th and so on.
        if (progression != nullptr && ++vus % kQuestionArretGrilles == 0 &&
            progression->IsCancelled()) {
            // The elements changed so far are kept, each whole.
            const bool clos = lots.Clot();
            // A stop whose last batch cannot be closed is reported as a failure, not as a stop.
            return {lots.Valides(), !clos, clos};
        }
        const tx::rec::GTArtFam e = elements.Rec();
        const std::string grille = KeyText(e.CodeGrille(), 7);
        // An element whose grid is not on file is skipped. The lookup also loads the grid whose
        // price basis Change needs below.
        if (grilles.GetEqual(0, grille.data(), 7) < 0 || !Retenu(e, articles))
            continue;
        Change(elements, grilles.Rec().PrixTTC() == 1);
        if (progression != nullptr)
            progression->SetTexts(grille.c_str(), std::string(e.Code()).c_str());
        if (!lots.Ouvre() || elements.Update(-1) < 0 || !lots.Compte()) {
            lots.Abandonne(); // the batch goes back whole
            return {lots.Valides(), true, false};
        }
    }
    const bool clos = lots.Clot();
    return {lots.Valides(), !clos, false};
}
