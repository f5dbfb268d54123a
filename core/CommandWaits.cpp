// The message of a command that waits for a part of the program, or that needs a service
// this installation never has.
#include "core/CommandWaits.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <iterator>

namespace tx::core {

namespace {

namespace ids = tx::res::ids;

// The maker's own online services: no later version of this program brings them, so their
// commands never promise one.
constexpr uint32_t kAbsentServices[] = {ids::kWaitsWebPages, ids::kWaitsHelp,
                                        ids::kWaitsOnlineReports, ids::kWaitsTransferMaintenance,
                                        ids::kWaitsUpdates};

} // namespace

bool IsAbsentService(uint32_t part) {
    return std::find(std::begin(kAbsentServices), std::end(kAbsentServices), part) !=
           std::end(kAbsentServices);
}

Chaine CommandWaitsText(uint32_t part) {
    const Chaine name = ResourceText(part);
    const bool plural = name.Left(4) == "les ";
    const bool absent = IsAbsentService(part);
    const uint32_t format = absent ? (plural ? ids::kCommandAbsentPlural : ids::kCommandAbsent)
                                   : (plural ? ids::kCommandWaitsPlural : ids::kCommandWaits);
    Chaine text;
    text.FormatMessage(ResourceText(format).c_str(), name.c_str());
    return text;
}

} // namespace tx::core
