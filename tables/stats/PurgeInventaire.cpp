// The statistics purge of a validated count.
#include "tables/stats/PurgeInventaire.h"

#include "dictionary/rec/ArtMaster.h"
#include "tables/base/TextesCles.h"

namespace tx::stats {

bool PurgeInventaire::PurgeLigne(const tx::rec::Ligne& ligne, bool tousDepots) {
    const std::string cle = KeyText(ligne.CodeArticle(), 17);
    // The item has to be found because the purges below work with m_articles; a missing item fails
    // the line, whereas a missing generic item does not.
    if (m_articles.GetEqual(0, cle.data(), 17) < 0)
        return false;
    // Copied out of the item record before the purges receive m_articles, so the code stays
    // available whatever they do with its buffer.
    const std::string master(TexteChampZ(m_articles.Rec().CodeArtMaster()));
    const bool ok = tousDepots ? m_stats.PurgeStatDepots(ligne, m_articles, m_date)
                               : m_stats.PurgeStat(ligne, m_articles, m_date);
    return ok && (master.empty() || PurgeMaster(ligne, master, tousDepots));
}

bool PurgeInventaire::PurgeMaster(const tx::rec::Ligne& ligne, std::string_view code,
                                  bool tousDepots) {
    const std::string depot(tousDepots ? std::string_view() : TexteChampZ(ligne.CodeDepot()));
    // Several items can share one generic code, which is purged once per warehouse, or once under
    // an empty warehouse for all of them. The pair is marked before the work, so a failed purge is
    // not tried again by this object.
    if (!m_mastersPurges.insert(std::string(code) + '\n' + depot).second)
        return true;
    const std::string cle = KeyText(code, tx::rec::ArtMaster::kCodeMasterWidth);
    // A generic code that names no generic item has nothing to purge.
    if (m_masters.GetEqual(0, cle.data(), int(cle.size())) < 0)
        return true;
    CStatArtMaster* stats = m_stats.Masters();
    if (stats == nullptr)
        return true;
    return tousDepots ? stats->PurgeStatDepots(ligne, m_masters, m_date)
                      : stats->PurgeStat(ligne, m_masters, m_date);
}

} // namespace tx::stats
