// The promotion of a document line: the first promotion that applies to its item at its date
// (unless the line names one already), then the line priced with it.
#include "documents/EffetsDossier.h"

#include "dictionary/rec/Article.h"
#include "documents/CLigne.h"
#include "tables/base/TextesCles.h"
#include "tables/items/PromosRemises.h"

#include <string>

namespace tx::documents {

bool EffetsDossier::AppliquePromotion(CLigne& lines, const unsigned char* item) {
    const tx::rec::Article article(const_cast<unsigned char*>(item));
    const std::string famille(article.CodeFam());
    CPromo promos;
    if (!promos.FillComboPromos(article.Code(), famille, article.CodeArtMaster(), nullptr,
                                lines.GetBuffer(), true))
        return false;
    // A line no promotion reaches keeps its price and discount as they were.
    if (TexteChampZ(lines.Rec().CodePromo()).empty())
        return true;
    lines.AppliquerPromotion(lines.GetHeader(), famille);
    lines.CalcLigne(false);
    return true;
}

} // namespace tx::documents
