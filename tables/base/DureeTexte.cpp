/*
 * Splits a count of minutes into days, hours and minutes, and joins the nonzero parts with words
 * taken from the string resources.
 */
#include "tables/base/DureeTexte.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;
using tx::core::ResourceText;

Chaine FormatDureeMinutes(int64_t minutes) {
    // 2970 minutes give 2 days, then 90 left over the day make 1 hour, and 2970 % 60 leaves 30
    // minutes.
    const int64_t jours = minutes / 1440, heures = minutes % 1440 / 60, reste = minutes % 60;
    const struct {
        int64_t count;
        int singular, plural;
    } parts[] = {{jours, ids::kFreqJour, ids::kDureeJours},
                 {heures, ids::kDureeHeure, ids::kDureeHeures},
                 {reste, ids::kDureeMinute, ids::kDureeMinutes}};
    Chaine text;
    for (const auto& p : parts) {
        if (p.count == 0)
            continue;
        if (!text.IsEmpty())
            text += " ";
        text += Chaine().Format("%ld %s", long(p.count),
                                ResourceText(p.count > 1 ? p.plural : p.singular).c_str());
    }
    return text;
}
