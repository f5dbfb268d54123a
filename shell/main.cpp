// Command-line entry of tarlenix: until the windows exist, it prints its version and shows the
// process's text services at work (a string resource loaded and written to the terminal).
#include "core/Cp1252.h"
#include "resources/StringTable.h"
#include "shell/Version.h"

#include <cstdio>

namespace {

// Writes one Windows-1252 string resource to the terminal, which speaks UTF-8.
void PrintString(uint32_t id) {
    const auto* entry = tx::res::FindString(id);
    const std::string text = entry ? tx::core::Cp1252ToUtf8(entry->text) : std::string();
    std::printf("  string %u: %s\n", id, text.c_str());
}

} // namespace

int main() {
    const auto* name = tx::res::FindString(32);
    std::printf("%s %s\n", name ? name->text : "", tx::shell::kVersion);
    PrintString(32);
    return 0;
}
