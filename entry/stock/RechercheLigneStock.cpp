// Finding a line of a stock document.
#include "entry/stock/RechercheLigneStock.h"

#include "core/CaseTables.h"
#include "documents/CPiece.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tx::entry {

namespace {

struct LigneCherchee {
    std::string article, designation, localisation;
    int32_t position;
};

// The item key searched for the criterion, with its length and the part of the text it takes.
struct CleRecherche {
    int key, length;
    size_t texte;
};

CleRecherche CleDuCritere(RechercheLignes critere) {
    switch (critere) {
    case RechercheLignes::Designation:
        return {1, 81, 80};
    case RechercheLignes::Famille:
        return {2, 9, 8};
    case RechercheLignes::Localisation:
        return {-1, 7, 6};
    case RechercheLignes::CodeBarre:
        return {5, 17, 16};
    default:
        return {0, 17, 16};
    }
}

// Whether `field` begins with `texte` whatever the case, over at most the field's size.
bool CommenceSansCasse(std::string_view field, std::string_view texte, size_t taille) {
    const size_t n = std::min(texte.size(), taille);
    if (field.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (ToUpperChar(field[i]) != ToUpperChar(texte[i]))
            return false;
    return true;
}

// The code of the first item, in location order, whose location is `valeur` or comes after it;
// empty when none is. The items have no key on their location: every item is read.
std::string PremierArticleParLocalisation(CArticle& articles, const std::string& valeur) {
    std::string localisation, code;
    for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext()) {
        const std::string sienne = KeyText(TexteChampZ(articles.Rec().TexteFam3()), valeur.size());
        if (sienne < valeur || (!code.empty() && sienne >= localisation))
            continue;
        localisation = sienne;
        code = TexteChampZ(articles.Rec().Code());
    }
    return code;
}

} // namespace

int32_t RechercheLigneStock(CPiece& copie, RechercheLignes critere, std::string_view texte) {
    const CleRecherche cle = CleDuCritere(critere);
    const std::string pris(texte.substr(0, cle.texte));
    CArticle articles;
    std::string depart;
    if (critere == RechercheLignes::Code) {
        depart = pris;
    } else if (const std::string valeur = KeyText(pris, size_t(cle.length)); cle.key < 0) {
        depart = PremierArticleParLocalisation(articles, valeur);
    } else if (articles.GetGreaterEqual(cle.key, valeur.data(), cle.length) >= 0) {
        depart = TexteChampZ(articles.Rec().Code());
    }
    copie.SetKeyRangeLignes(false);
    CLigne& lignes = *copie.Lignes();
    std::vector<LigneCherchee> trouvees;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const tx::rec::Ligne ligne = lignes.Rec();
        LigneCherchee l{std::string(TexteChampZ(ligne.CodeArticle())),
                        std::string(TexteChampZ(ligne.Designation())),
                        std::string(TexteChampZ(ligne.TexteArticle())), pos};
        if (l.article >= depart)
            trouvees.push_back(std::move(l));
    }
    std::stable_sort(trouvees.begin(), trouvees.end(),
                     [](const auto& a, const auto& b) { return a.article < b.article; });
    for (const LigneCherchee& l : trouvees) {
        if (critere == RechercheLignes::Code)
            return l.position;
        // The line keeps its item's location as it was when the line was made.
        if (critere == RechercheLignes::Designation || critere == RechercheLignes::Localisation) {
            if (CommenceSansCasse(critere == RechercheLignes::Designation ? l.designation
                                                                          : l.localisation,
                                  pris, size_t(cle.length)))
                return l.position;
            continue;
        }
        if (articles.GetEqualCode(l.article) < 0)
            continue;
        const tx::rec::Article a = articles.Rec();
        if (critere == RechercheLignes::Famille
                ? CommenceSansCasse(TexteChampZ(a.CodeFam()), pris, 9)
                : CommenceSansCasse(TexteChampZ(a.CodeBarre()), pris, 17))
            return l.position;
    }
    return -1;
}

} // namespace tx::entry
