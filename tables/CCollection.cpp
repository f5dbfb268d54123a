// Collections.
#include "tables/CCollection.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/ArticleSatellites.h"
#include "tables/CArticle.h"
#include "tables/TextesCles.h"

#include <string>

bool CCollection::IsInFilter() {
    if (Filtre == nullptr)
        return true;
    const FiltreCollection& f = *Filtre;
    auto dehors = [](std::string_view value, std::string_view low, std::string_view high) {
        return (!low.empty() && CompareSansCasse(value, low) < 0) ||
               (!high.empty() && CompareSansCasse(value, high) > 0);
    };
    return !dehors(Rec().CodeCollection(), Borne(f.codeDebut), Borne(f.codeFin)) &&
           !dehors(Rec().LibelleCollection(), Borne(f.libelleDebut), Borne(f.libelleFin));
}

bool CCollection::IsSupprimable(CWnd* parent, bool signaler) {
    CArticle articles;
    articles.bSuspendCalc = true;
    std::string code(Rec().CodeCollection());
    SetRangeCode(articles, 7, code, 7);
    if (articles.GetFirst() < 0)
        return true;
    if (parent != nullptr && signaler) {
        Chaine message;
        message.Format(tx::core::ResourceText(tx::res::ids::kCollectionUtilisee).c_str(),
                       code.c_str(), std::string(articles.Rec().Code()).c_str());
        TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kSuppressionImpossible),
                       kTaskOk, &message, TaskIcon::Error, 0);
    }
    return false;
}
