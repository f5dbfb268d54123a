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

bool AvantBorne(std::string_view code, const std::string& borne) {
    return !borne.empty() && code.compare(borne) < 0;
}

bool ApresBorne(std::string_view code, const std::string& borne) {
    return code.compare(borne) > 0;
}

bool SansCasseHors(std::string_view code, const std::string& de, const std::string& a) {
    return (!de.empty() && CompareSansCasse(code, de) < 0) || CompareSansCasse(code, a) > 0;
}

} // namespace

MajGrillesTarifs::Bilan MajGrillesTarifs::AppliqueMiseAJour() const {
    Bilan bilan;
    CGrilleTarifs grilles;
    CGTArtFam elements;
    CArticle articles;
    articles.bSuspendCalc = true;
    if (!toutesGrilles) {
        char de[7] = {}, a[7] = {};
        std::memcpy(de, grilleDe.data(), std::min<size_t>(grilleDe.size(), 6));
        std::memcpy(a, grilleA.data(), std::min<size_t>(grilleA.size(), 6));
        elements.InitSegment(0, 0, de, a);
        elements.ApplySegments();
    }
    auto calcule = [this](double x) {
        if (calculValeurFixe)
            return valeurFixe;
        return calculMontant ? x + montant : x + pourcentage * x / 100;
    };
    std::unique_ptr<TableTransaction> lot;
    int32_t dansLot = 0;
    for (int32_t pos = elements.GetFirst(); pos >= 0; pos = elements.GetNext()) {
        tx::rec::GTArtFam e = elements.Rec();
        const std::string grille = KeyText(e.CodeGrille(), 7);
        if (grilles.GetEqual(0, grille.data(), 7) < 0)
            continue;
        const bool article = e.TypeLigne() == 0;
        if (!tousArticles && article) {
            if (SansCasseHors(e.Code(), articleDe, articleA))
                continue;
        } else if (!toutesFamilles) {
            std::string famille(e.Code().substr(0, 9));
            if (article) {
                if (articles.GetEqualCode(e.Code()) < 0)
                    continue;
                famille = std::string(articles.Rec().CodeFam());
            }
            famille = famille.c_str();
            if (AvantBorne(famille, familleDe) ||
                (!familleA.empty() && ApresBorne(famille, familleA)))
                continue;
        }
        if (IsZoneTVA() && !tousCodesTVA && e.CodeTVA() != filtreCodeTVA)
            continue;
        if (e.CodeTVA() > 9)
            e.SetCodeTVA(0);
        switch (genre) {
        case kPrixHT:
            e.SetPrixHT(calcule(e.PrixHT()));
            elements.Arrondir(false);
            elements.CalcTTC();
            break;
        case kPrixTTC:
            e.SetPrixTTC(calcule(e.PrixTTC()));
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
        elements.Arrondir(grilles.Rec().PrixTTC() == 1);
        if (lot == nullptr)
            lot = std::make_unique<TableTransaction>(elements);
        if (!lot->Started() || elements.Update(-1) < 0) {
            bilan.echec = true;
            return bilan; // the batch goes back whole
        }
        if (++dansLot == kElementsParLot) {
            if (!lot->Finish(true)) {
                bilan.echec = true;
                return bilan;
            }
            bilan.ecrits += dansLot;
            dansLot = 0;
            lot.reset();
        }
    }
    if (lot != nullptr) {
        if (!lot->Finish(true)) {
            bilan.echec = true;
            return bilan;
        }
        bilan.ecrits += dansLot;
    }
    return bilan;
}
