// Reading and writing the main frame's placement text.
#include "shell/frame/WindowPlacement.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

namespace tx::shell {

namespace {
// The numbers of `text`, each a whole decimal (blanks before it, an optional minus sign, then
// digits), separated by single commas; none on anything else.
std::optional<std::vector<long long>> Numbers(std::string_view text) {
    std::vector<long long> out;
    while (true) {
        const size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        long long value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        out.push_back(value);
        if (comma == std::string_view::npos)
            return out;
        text.remove_prefix(comma + 1);
    }
}

bool FitsInt(long long v) {
    return v >= -2147483648LL && v <= 2147483647LL;
}
} // namespace

std::optional<WindowPlacement> ParseWindowPlacement(const Chaine& text) {
    const auto numbers = Numbers(std::string_view(text.c_str(), size_t(text.GetLength())));
    if (!numbers || numbers->size() != 10)
        return std::nullopt;
    const std::vector<long long>& n = *numbers;
    if (n[0] < 0 || n[1] < 0 || n[0] > 0xFFFFFFFFLL || n[1] > 0xFFFFFFFFLL)
        return std::nullopt;
    for (size_t i = 2; i < n.size(); ++i)
        if (!FitsInt(n[i]))
            return std::nullopt;
    WindowPlacement p;
    p.flags = unsigned(n[0]);
    p.showCmd = unsigned(n[1]);
    // An x of -1 leaves the position to the system: the corner is taken instead.
    p.minX = n[2] == -1 ? 0 : int(n[2]);
    p.minY = n[2] == -1 ? 0 : int(n[3]);
    p.maxX = n[4] == -1 ? 0 : int(n[4]);
    p.maxY = n[4] == -1 ? 0 : int(n[5]);
    p.left = int(n[6]);
    p.top = int(n[7]);
    p.right = int(n[8]);
    p.bottom = int(n[9]);
    return p;
}

Chaine FormatWindowPlacement(const WindowPlacement& p) {
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, p.minX,
                  p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom);
    return Chaine(text);
}

} // namespace tx::shell
