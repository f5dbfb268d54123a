/*
 * Keeps a single program-wide maker in a function static, built on first use: SetStatsPageMaker
 * replaces it, and MakeStatsPage calls the one then installed.
 */
#include "cards/parties/StatsPageMaker.h"

namespace tx::parties {

namespace {

StatsPageMaker& InstalledStatsPageMaker() {
    static StatsPageMaker maker;
    return maker;
}

} // namespace

void SetStatsPageMaker(StatsPageMaker maker) {
    InstalledStatsPageMaker() = std::move(maker);
}

std::unique_ptr<RecordPage> MakeStatsPage(CFichiersView& card, PartyStats kind) {
    const StatsPageMaker& maker = InstalledStatsPageMaker();
    return maker ? maker(card, kind) : nullptr;
}

} // namespace tx::parties
