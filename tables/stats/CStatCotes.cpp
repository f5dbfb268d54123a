// The tables that sum the statistics of their items.
#include "tables/stats/CStatCotes.h"

#include "tables/stats/LecturePeriode.h"

namespace tx::stats {

namespace {

// The side tables sum their items: counts add up, sales amounts always post.
constexpr StatRegles kReglesFamille{false, StatRegles::kFamille, true};
constexpr StatRegles kReglesCollection{false, StatRegles::kAucun, true, true};
constexpr StatRegles kReglesMaster{false, StatRegles::kAucun, true};

// A positive stock never shows a negative value: it shows 0 (no single cost price applies).
constexpr CoutsArticle kSansCout{};
constexpr ReglesPeriode kSommeArticles{true, true};

// The generic items lay their computed area out as the items; no stock at the average cost is
// computed for them.
constexpr ZoneCalculee ZoneMaster() {
    ZoneCalculee z = ZoneDe<tx::rec::StatArtMaster>();
    z.stockCMP = kAbsent;
    return z;
}

} // namespace

CStatCote::CStatCote(int table, const StatLayout& layout, const StatRegles& regles,
                     const ZoneCalculee& zone)
    : CStatMouvements(table, layout, regles), m_zone(zone) {}

int CStatCote::CalcStat(std::string_view code, std::string_view depot, const EDate& debut,
                        const EDate& fin) {
    return LitPeriode(*this, m_zone, code, depot, debut, fin, kSansCout, kSommeArticles);
}

int CStatCote::CalcStatCumul(std::string_view code, const EDate& debut, const EDate& fin) {
    return LitPeriodeDepots(
        *this,
        [this]() -> CStatAnnee& {
            if (!m_clone)
                m_clone = Clone();
            return *m_clone;
        },
        [&](CStatAnnee& t, std::string_view depot) {
            return static_cast<CStatCote&>(t).CalcStat(code, depot, debut, fin);
        },
        [this](unsigned char* autre) { AddCumuls(autre, true); });
}

CStatFamArt::CStatFamArt()
    : CStatCote(tx::rec::StatFamArt::kTable, ItemSideLayout<tx::rec::StatFamArt>(), kReglesFamille,
                ZoneDeCote<tx::rec::StatFamArt>()) {}
CStatCollection::CStatCollection()
    : CStatCote(tx::rec::StatCollection::kTable, ItemSideLayout<tx::rec::StatCollection>(),
                kReglesCollection, ZoneDeCote<tx::rec::StatCollection>()) {}
CStatArtMaster::CStatArtMaster()
    : CStatCote(tx::rec::StatArtMaster::kTable, ItemSideLayout<tx::rec::StatArtMaster>(),
                kReglesMaster, ZoneMaster()) {}

} // namespace tx::stats
