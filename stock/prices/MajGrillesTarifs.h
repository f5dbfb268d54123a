// The price-grid update: the elements of the chosen grids, items and families get a new price
// excluding or including tax (by an amount, a percentage or a fixed value) or a new VAT code,
// their other price derived from it and the price of the grid's basis rounded. The elements
// are written in batches, each batch in one transaction: a refused write drops its batch and
// stops the run, which tells how many elements were written; so does a run the user stops,
// which keeps every element changed before the stop.
#pragma once

#include "dictionary/rec/GTArtFam.h"

#include <cstdint>
#include <string>

class CArticle;
class CGTArtFam;
class IProgressDlg;

struct MajGrillesTarifs {
    enum Genre : int32_t { kPrixHT = 0, kPrixTTC = 1, kTvaRecalculHT = 2, kTvaRecalculTTC = 3 };

    double montant = 0;
    double pourcentage = 0;
    double valeurFixe = 0;
    int32_t genre = kPrixHT;
    int32_t nouveauCodeTVA = 0;
    int32_t filtreCodeTVA = 0;
    bool tousCodesTVA = true;
    bool toutesGrilles = true;
    bool tousArticles = true;
    bool toutesFamilles = true;
    bool calculValeurFixe = false;
    bool calculMontant = false;
    std::string grilleDe, grilleA, articleDe, articleA, familleDe, familleA;

    bool IsZoneTVA() const { return genre == kTvaRecalculHT || genre == kTvaRecalculTTC; }

    struct Bilan {
        int32_t ecrits = 0;
        bool echec = false;
        bool interrompu = false;
    };
    // Changes and writes the elements; the elements written before a failure or a stop stay
    // written. The progress window (may be null) names each element and can stop the run.
    Bilan AppliqueMiseAJour(IProgressDlg* progression = nullptr) const;

    static constexpr int kElementsParLot = 500;

private:
    // Whether the item, family and VAT bounds keep the element.
    bool Retenu(const tx::rec::GTArtFam& e, CArticle& articles) const;
    double Calcule(double x) const;
    // The element in the buffer changed by the kind of change, then the price of its grid's
    // basis rounded.
    void Change(CGTArtFam& elements, bool grilleTTC) const;
};
