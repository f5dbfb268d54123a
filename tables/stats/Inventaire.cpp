// The after-inventory test.
#include "tables/stats/Inventaire.h"

#include "tables/items/ArticleSatellites.h"

namespace tx::stats {

bool IsDateApresInventaire(CArtInventaire& inventaires, std::string_view article,
                           std::string_view depot, const EDate& dateLigne,
                           const EDate& dateMouvement) {
    if (inventaires.GetEqualArtDepot(article, depot, 1) < 0)
        return true;
    const EDate inventaire = inventaires.Rec().DateInventaire();
    // The line date only stands in when the movement date is not valid. With an inventory dated 10
    // March, a movement of 10 March gives true and one of 9 March false.
    const EDate date = dateMouvement.IsValid() ? dateMouvement : dateLigne;
    return !(date < inventaire);
}

} // namespace tx::stats
