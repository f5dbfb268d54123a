// The message of a command that waits for a part of the program.
#include "core/CommandWaits.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace tx::core {

Chaine CommandWaitsText(uint32_t part) {
    const Chaine name = ResourceText(part);
    const bool plural = name.Left(4) == "les ";
    Chaine text;
    text.FormatMessage(
        ResourceText(plural ? tx::res::ids::kCommandWaitsPlural : tx::res::ids::kCommandWaits)
            .c_str(),
        name.c_str());
    return text;
}

} // namespace tx::core
