/*
 * Changes the status of many items in one pass over the item table. A single key range bounds the
 * reading, while a filter attached to the table carries the item, family and collection bounds
 * chosen, so that several criteria can be combined. Suppliers are checked apart, by a lookup in
 * their own table for each item read. Qualifie then decides on the status and stock, and the loop
 * writes the item and reports to the batch object.
 */
#include "preferences/wizards/MajStatutArticles.h"

#include "core/AppServices.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"

#include <cstring>

namespace tx::preferences {

namespace {

// Key of the items read by family, and by collection.
constexpr int kCleFamille = 2, kCleCollection = 7;
constexpr size_t kLargeurCodeFournisseur = 11;

// Copies at most N - 1 characters and leaves the last byte alone, so the terminator comes from the
// structure having been zeroed beforehand. A longer value is cut.
template <size_t N> void CopieBorne(char (&field)[N], const std::string& value) {
    std::strncpy(field, value.c_str(), N - 1);
}

// The range of the key that orders the reading: families first, then collections, then items;
// suppliers alone read the whole file.
void PoseCle(CArticle& articles, const ChoixStatutArticles& c) {
    const auto plage = [&articles](int key, const Plage& p, size_t width) {
        const std::string de = KeyText(p.de, width), a = KeyText(p.a, width);
        articles.SetKeyRange(key, de.data(), int(width), a.data(), int(width));
    };
    // Only the first criterion found sets the range: with families and items both chosen, key 2 is
    // bounded by family and the item codes are left to the filter.
    if (c.parFamilles)
        plage(kCleFamille, c.familles, 9);
    else if (c.parCollections)
        plage(kCleCollection, c.collections, 7);
    else if (c.parArticles)
        plage(0, c.articles, 17);
    else
        articles.SetKeyRange(0, nullptr, 0, nullptr, 0);
}

bool Qualifie(const tx::rec::Article a, const ChoixStatutArticles& c) {
    // The stock test is exact: an item with 0.5 or -1 in stock stays active. A non-billable item
    // is not put to sleep.
    if (c.sommeil)
        return a.Statut() == kActif && (!c.stockNulSeulement || a.StockReel() == 0.0);
    return (a.Statut() == kEnSommeil && c.traiterSommeil) ||
           (a.Statut() == kNonFacturable && c.traiterNonFacturable);
}

} // namespace

BilanLots MajStatutArticles(const ChoixStatutArticles& c, IProgressDlg* progress) {
    CArticle articles;
    CFourn fournisseurs;
    sFiltreArticle filtre{};
    FiltreFourn filtreFourn{};
    if (c.toutLeFichier) {
        articles.SetKeyRange(0, nullptr, 0, nullptr, 0);
    } else {
        PoseCle(articles, c);
        // The zeroed structure would hold 0 here, which is a status of its own, kNonFacturable.
        filtre.Statut = -1;
        if (c.parArticles) {
            CopieBorne(filtre.CodeDe, c.articles.de);
            CopieBorne(filtre.CodeA, c.articles.a);
        }
        if (c.parFamilles) {
            CopieBorne(filtre.FamilleDe, c.familles.de);
            CopieBorne(filtre.FamilleA, c.familles.a);
        }
        if (c.parCollections) {
            CopieBorne(filtre.CollectionDe, c.collections.de);
            CopieBorne(filtre.CollectionA, c.collections.a);
        }
        // The table keeps a pointer to this local, so the filter has to stay in scope and unmoved
        // for the whole walk.
        articles.sFiltre = &filtre;
        if (c.parFournisseurs) {
            CopieBorne(filtreFourn.CodeDebut, c.fournisseurs.de);
            CopieBorne(filtreFourn.CodeFin, c.fournisseurs.a);
            filtreFourn.Etat = 2;
            fournisseurs.Filtre = &filtreFourn;
        }
    }
    const int16_t statut = c.sommeil ? kEnSommeil : kActif;
    // The supplier filter is attached only outside the whole-file case, so the supplier test has
    // to be off when toutLeFichier is set, even if parFournisseurs is too.
    const bool parFournisseurs = !c.toutLeFichier && c.parFournisseurs;
    LotsAssistant lots(articles, progress);
    for (int32_t pos = articles.GetFirst(); pos >= 0 && lots.Suivant(); pos = articles.GetNext()) {
        tx::rec::Article a = articles.Rec();
        bool retenu = true;
        if (parFournisseurs) {
            const std::string cle = KeyText(TexteChampZ(a.CodeFourn()), kLargeurCodeFournisseur);
            // The order matters: an item without a supplier is dropped before any lookup, and
            // IsInFilter, which takes no argument, relies on GetEqual having just found the
            // supplier.
            retenu = !TexteChampZ(a.CodeFourn()).empty() &&
                     fournisseurs.GetEqual(0, cle.data(), int(cle.size())) >= 0 &&
                     fournisseurs.IsInFilter();
        }
        // Starts true so that an item left unchanged does not count as a failed write and end the
        // run.
        bool ecrit = true;
        const bool change = retenu && Qualifie(a, c);
        if (change) {
            articles.Lock(pos, true);
            a.SetStatut(statut);
            ecrit = articles.Update() >= 0;
        }
        if (retenu && progress != nullptr)
            progress->SetTexts(std::string(TexteChampZ(a.Code())).c_str(),
                               std::string(TexteChampZ(a.Designation())).c_str());
        // Fait stands first in the test so that the batch hears of a failed write before the loop
        // ends.
        if (!lots.Fait(ecrit, change ? 1 : 0) || !ecrit)
            break;
    }
    return lots.Fin();
}

} // namespace tx::preferences
