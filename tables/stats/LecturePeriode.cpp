// Reading a period into an item-side statistics record.
#include "tables/stats/LecturePeriode.h"

#include "tables/items/ArticleSociete.h"

#include <algorithm>
#include <vector>

namespace tx::stats {

int LitPeriode(CStatAnnee& table, const ZoneCalculee& z, std::string_view code,
               std::string_view depot, const EDate& debut, const EDate& fin,
               const CoutsArticle& couts, const ReglesPeriode& regles) {
    unsigned char* b = table.GetBuffer();
    // CalculePeriode reads the year records through this same buffer. The copy goes back before
    // EcritPeriode runs, since restoring it later would wipe the new figures, and it goes back
    // even when no year was found.
    const std::vector<unsigned char> avant(b, b + z.buffer);
    const StatPeriode p = CalculePeriode(table, code, depot, debut, fin, couts.prixRevient, regles);
    std::copy(avant.begin(), avant.end(), b);
    if (!p.trouve)
        return 0;
    EcritPeriode(b, z, p, couts);
    return 1;
}

int LitPeriodeDepots(CStatAnnee& table, const std::function<CStatAnnee&()>& autre,
                     const std::function<int(CStatAnnee&, std::string_view)>& lit,
                     const std::function<void(unsigned char*)>& ajoute) {
    table.InitBuffer();
    const ArticleSociete& societe = ArticleSociete::Get();
    if (!societe.MultiDepot()) {
        if (lit(table, societe.depotDefaut.c_str()) != 0)
            return 1;
        // The failed read may have left something in the buffer, so it is cleared again.
        table.InitBuffer();
        return 0;
    }
    // The reader has to be another table than `table`: its buffer is reset for each warehouse,
    // which would erase the running sum. Entry 0 of the list is not read.
    CStatAnnee& lecteur = autre();
    int result = 0;
    for (size_t i = 1; i < societe.depots.size(); ++i) {
        lecteur.InitBuffer();
        if (lit(lecteur, societe.depots[i].c_str()) == 0)
            continue;
        ajoute(lecteur.GetBuffer());
        result = 1;
    }
    return result;
}

} // namespace tx::stats
