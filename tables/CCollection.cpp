// Collections.
#include "tables/CCollection.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/ArticleSatellites.h"
#include "tables/CArtMaster.h"
#include "tables/CArticle.h"
#include "tables/TextesCles.h"

#include <string>

// Tests whether the current collection passes the list filter and whether it can be deleted. The
// filter test only compares the record's code and label with the bounds. The deletion test opens
// its own item tables, limits each to this collection's code and stops at the first record found.
// Neither test writes to the collection record.
bool CCollection::IsInFilter() {
    if (Filtre == nullptr)
        return true;
    const FiltreCollection& f = *Filtre;
    // An empty bound is open and both bounds are included: with low "B" and no high bound, "B" and
    // "C" pass and "A" is outside.
    auto dehors = [](std::string_view value, std::string_view low, std::string_view high) {
        return (!low.empty() && CompareSansCasse(value, low) < 0) ||
               (!high.empty() && CompareSansCasse(value, high) > 0);
    };
    return !dehors(Rec().CodeCollection(), Borne(f.codeDebut), Borne(f.codeFin)) &&
           !dehors(Rec().LibelleCollection(), Borne(f.libelleDebut), Borne(f.libelleFin));
}

bool CCollection::IsSupprimable(CWnd* parent, bool signaler) {
    const std::string code(Rec().CodeCollection());
    // The first item, then the first master item, that carries the collection.
    std::string utilisateur;
    int message = tx::res::ids::kCollectionUtilisee;
    CArticle articles;
    // Set before the first read: only the item's code is needed here.
    articles.bSuspendCalc = true;
    SetRangeCode(articles, 7, code, 7);
    if (articles.GetFirst() >= 0) {
        utilisateur = articles.Rec().Code();
    } else {
        // Master items are searched only when no item was found, so the message names an item in
        // preference.
        CArtMaster masters;
        SetRangeCode(masters, 1, code, 7);
        if (masters.GetFirst() < 0)
            return true;
        utilisateur = masters.Rec().CodeMaster();
        message = tx::res::ids::kCollectionUtiliseeMaster;
    }
    // The answer is the same without a parent or with `signaler` false; only the message is left
    // out.
    if (parent != nullptr && signaler) {
        Chaine texte;
        texte.Format(tx::core::ResourceText(message).c_str(), code.c_str(), utilisateur.c_str());
        TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kSuppressionImpossible),
                       kTaskOk, &texte, TaskIcon::Error, 0);
    }
    return false;
}
