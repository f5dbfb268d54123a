// The purge of a generic item's statistics at a count of one of its items.
#include "tables/stats/CStatCotes.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"

#include <vector>

namespace tx::stats {

namespace {

constexpr ReglesPeriode kSommeArticlesPurgees{true, true};

} // namespace

// Takes one warehouse's share off the generic item in two parts: first the base that applied at
// the count's date, then the entries and exits that PurgeAnnees removes from the statistics. The
// setters work in the cursor's own buffer, so nothing is stored before the Update at the end.
bool CStatArtMaster::PurgeStat(const tx::rec::Ligne& ligne, CArtMaster& masters,
                               const EDate& date) {
    const int32_t pos = masters.GetCurrent();
    // Without a current record there is nothing to purge. The reread under lock makes the
    // subtractions start from the stored counters.
    if (pos < 0 || masters.RePos(pos, true) != pos)
        return false;
    tx::rec::ArtMaster m = masters.Rec();
    const std::string code(TexteChampZ(m.CodeMaster()));
    const std::string depot(TexteChampZ(ligne.CodeDepot()));
    const Precisions& p = AppContext::Get().precisions;
    const StatPeriode periode =
        CalculePeriode(*this, code, depot, date, date, 0, kSommeArticlesPurgees);
    double qteInv = m.QteInventaireMaster(), valInv = m.ValInventaireMaster();
    ApplyAmount(qteInv, kAmountSubtract, periode.inventaire.qte, p.quantite, true);
    ApplyAmount(valInv, kAmountSubtract, periode.inventaire.val, p.montant, true);
    m.SetQteInventaireMaster(qteInv);
    m.SetValInventaireMaster(valInv);
    // The four counters go into PurgeAnnees through this structure and reach the record only when
    // every year went well.
    CumulsPurges c{m.QteEntreesMaster(), m.ValEntreesMaster(), m.QteSortiesMaster(),
                   m.ValSortiesMaster()};
    const bool ok = PurgeAnnees(code, depot, ligne.DateLigne(), c, [](int, int, bool) {});
    // The statistics are closed before the result is tested, so both outcomes leave them closed.
    CloseStat();
    if (!ok) {
        // This path makes no Update, so it gives the lock back itself.
        masters.Unlock();
        return false;
    }
    m.SetQteEntreesMaster(c.qe);
    m.SetValEntreesMaster(c.ve);
    m.SetQteSortiesMaster(c.qs);
    m.SetValSortiesMaster(c.vs);
    return masters.Update(pos) >= 0;
}

bool CStatArtMaster::PurgeStatDepots(const tx::rec::Ligne& ligne, CArtMaster& masters,
                                     const EDate& date) {
    return PurgeDansChaqueDepot(
        ligne, [&](const tx::rec::Ligne& l) { return PurgeStat(l, masters, date); });
}

bool PurgeDansChaqueDepot(const tx::rec::Ligne& ligne,
                          const std::function<bool(const tx::rec::Ligne&)>& purge) {
    // A Ligne writes into the buffer it is built on, so changing the warehouse needs a private
    // copy; the caller's line keeps its own.
    std::vector<unsigned char> copie(ligne.Data(), ligne.Data() + tx::rec::Ligne::kBufferLength);
    tx::rec::Ligne l(copie.data());
    const auto& depots = ArticleSociete::Get().depots;
    // Entry 0 is skipped. The first failure ends the walk, with the earlier warehouses already
    // purged.
    for (size_t i = 1; i < depots.size(); ++i) {
        l.SetCodeDepot(depots[i].c_str());
        if (!purge(l))
            return false;
    }
    return true;
}

} // namespace tx::stats
