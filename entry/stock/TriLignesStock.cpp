// Sorting the lines of a stock document.
#include "entry/stock/TriLignesStock.h"

#include "core/CaseTables.h"
#include "documents/CPiece.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace tx::entry {

namespace {

// Only the first 40 bytes of a designation count: two that differ from the 41st on are equal here
// and fall back to the order of their item codes.
constexpr size_t kTriDesignationLongueur = 40;

// Holds a whole line in memory, record and description, because the table is emptied before the
// lines go back. `depot` stays empty without the grouping, so it then weighs nothing in the
// comparison.
struct LigneATrier {
    std::vector<unsigned char> record;
    std::string description;
    std::string depot, critere, article;
};

// The key of `ligne` under the criterion; its item is read only for the item's own fields.
std::string CritereTri(TriLignes critere, const tx::rec::Ligne& ligne, CArticle& articles) {
    if (critere == TriLignes::Designation) {
        std::string designation =
            std::string(TexteChampZ(ligne.Designation())).substr(0, kTriDesignationLongueur);
        std::transform(designation.begin(), designation.end(), designation.begin(), ToUpperChar);
        return designation;
    }
    // The item code is already the last part of the comparison, so that sort needs no key here. An
    // unknown item also gets an empty key and comes first in its group.
    if (critere == TriLignes::Code || articles.GetEqualCode(TexteChampZ(ligne.CodeArticle())) < 0)
        return {};
    const tx::rec::Article article = articles.Rec();
    switch (critere) {
    case TriLignes::Famille:
        return std::string(TexteChampZ(article.CodeFam()));
    case TriLignes::Localisation:
        return std::string(TexteChampZ(article.TexteFam3()));
    default:
        return std::string(TexteChampZ(article.CodeBarre()));
    }
}

} // namespace

// Reads all the lines, sorts them in memory, deletes them and inserts them again numbered from 1.
// The table is left on another record, so callers set its range again.
bool TrieLignesStock(CPiece& copie, TriLignes critere, bool parDepot) {
    copie.SetKeyRangeLignes(false);
    CLigne& lignes = *copie.Lignes();
    CArticle articles;
    // Read in their order: the stable sort keeps it between equal keys.
    std::vector<LigneATrier> aTrier;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const tx::rec::Ligne ligne = lignes.Rec();
        LigneATrier l;
        l.record.assign(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
        l.description = lignes.Description();
        l.article = std::string(TexteChampZ(ligne.CodeArticle()));
        if (parDepot)
            l.depot = std::string(TexteChampZ(ligne.CodeDepot()));
        l.critere = CritereTri(critere, ligne, articles);
        aTrier.push_back(std::move(l));
    }
    std::stable_sort(aTrier.begin(), aTrier.end(), [](const LigneATrier& a, const LigneATrier& b) {
        return std::tie(a.depot, a.critere, a.article) < std::tie(b.depot, b.critere, b.article);
    });
    {
        EDeleteGuard guard(&lignes);
        // Starts from the first line each time, since the record just deleted can't serve to find
        // the next.
        for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetFirst())
            if (!lignes.DeleteOne(pos))
                return false;
    }
    bool ok = true;
    int32_t numero = 0;
    for (const LigneATrier& l : aTrier) {
        if (l.article.empty())
            continue;
        std::memcpy(lignes.GetBuffer(), l.record.data(), l.record.size());
        tx::rec::Ligne ligne = lignes.Rec();
        ligne.SetNumLigne(++numero);
        ligne.SetOrdre(CLigne::kOrdreMax);
        lignes.SetDescription(l.description);
        // The insertion stands before `&& ok`, so one failure does not keep the remaining lines
        // from being written.
        ok = lignes.InsertLigne(ligne.IdLigne()) >= 0 && ok;
    }
    return ok;
}

} // namespace tx::entry
