/*
 * Numbers message names in order of first use: the first gets 0xC000, the next 0xC001, and a null
 * or empty name gets 0.
 */
#include "platform/ui/RegisteredMessage.h"

#include <map>
#include <string>

namespace {
constexpr UINT kFirstRegistered = 0xC000;
} // namespace

UINT RegisterWindowMessage(const char* name) {
    if (name == nullptr || *name == '\0')
        return 0;
    static std::map<std::string, UINT> names;
    auto [it, added] = names.try_emplace(name, kFirstRegistered + UINT(names.size()));
    return it->second;
}
