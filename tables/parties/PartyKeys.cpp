// Party kinds, address blocks and key prefixes.
#include "tables/parties/PartyKeys.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/GDataTable.h"
#include "env/Time.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tx::parties {

int PartyTable(uint8_t kind) {
    switch (kind) {
    case kClient:
        return int(tx::rec::Client::kTable);
    case kFourn:
        return int(tx::rec::Fourn::kTable);
    default:
        return 0;
    }
}

// The first byte of each zero-terminated text is enough to tell. A block holding only a country
// counts as absent, and its default address is then not created, or is deleted.
bool BlocPresent(const unsigned char* block) {
    const unsigned char* postcode = block + kBlocTextWidth;
    const unsigned char* city = postcode + kBlocPostcodeWidth;
    return block[0] != 0 || postcode[0] != 0 || city[0] != 0;
}

std::array<char, kCodeWidth> CodeKey(std::string_view code) {
    std::array<char, kCodeWidth> key{};
    // At most 10 characters are taken, so the 11th byte stays zero: "ABC" gives three letters and
    // eight zeros, and a 12-character code loses its last two.
    std::memcpy(key.data(), code.data(), std::min(code.size(), size_t(kCodeWidth - 1)));
    return key;
}

PartyPrefix::PartyPrefix(uint8_t kind, std::string_view code) {
    bytes[0] = kind;
    auto key = CodeKey(code);
    std::memcpy(bytes + 1, key.data(), key.size());
}

PartyPrefix::PartyPrefix(uint8_t kind, std::string_view code, uint8_t extra)
    : PartyPrefix(kind, code) {
    // The code ends at byte 11, so the extra byte goes to index 12 and the length grows from 12 to
    // 13.
    bytes[length++] = extra;
}

void StampNow(unsigned char* date, unsigned char* time) {
    EDate today;
    today.Today();
    today.ToBytes(date);
    sTime now(1);
    // The time field is stored from the smallest unit up: 14:05:09.30 is written as 30, 9, 5, 14.
    const unsigned char parts[4] = {now.hundredths, now.seconds, now.minutes, now.hours};
    std::memcpy(time, parts, sizeof parts);
}

bool DeleteRange(int table, int key, const void* prefix, int length) {
    // Works on a table object of its own, so the caller's position and range on the same table are
    // not disturbed.
    GDataTable t(table);
    t.SetCurKey(key);
    t.SetKeyRange(key, prefix, length, nullptr, 0);
    return t.DeleteLoop();
}

bool RangeHasRecord(EDataTable& table, int key, const void* prefix, int length) {
    table.SetCurKey(key);
    // On success the table stands on the first record of the range, and the range stays set on the
    // caller's object.
    return table.SetKeyRange(key, prefix, length, nullptr, 0) && table.GetFirst() >= 0;
}

bool WithinBounds(std::string_view value, const char* low, size_t lowWidth, const char* high,
                  size_t highWidth, bool noCase) {
    auto cmp = [noCase](std::string_view a, std::string_view b) {
        if (!noCase)
            return a.compare(b);
        return Chaine(a.data(), int(a.size())).CompareNoCase(Chaine(b.data(), int(b.size())));
    };
    // strnlen lets a bound fill its whole field with no closing zero. Both bounds are inclusive
    // and compared as full texts: with a high bound "M", "LZ" is inside but "MA" is outside.
    const std::string_view lo(low, strnlen(low, lowWidth)), hi(high, strnlen(high, highWidth));
    return (lo.empty() || cmp(value, lo) >= 0) && (hi.empty() || cmp(value, hi) <= 0);
}

bool MessageCode(CWnd* parent, uint32_t content, std::string_view code, uint32_t title) {
    const Chaine text = Chaine().FormatRes(content, std::string(code).c_str());
    // Without a title the formatted text is the main message; with one, the title takes that place
    // and the text goes below it.
    if (title == 0)
        TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    else
        TaskMessageBox(parent, tx::core::ResourceText(title), kTaskOk, &text, TaskIcon::Error, 0);
    return true;
}

namespace {
constexpr size_t kLineWidth = 38;

std::vector<std::string> BreakLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test is <= so that a text ending in CR LF yields a last empty line, and an empty text
    // one empty line. "A", CR LF gives "A" and "", which SplitLignesAdresse counts as two lines.
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Words wrapped at kLineWidth; a word longer than a line is cut.
std::vector<std::string> Wrap(std::string_view text) {
    std::vector<std::string> lines;
    std::string flat(text);
    for (size_t at = flat.find("\r\n"); at != std::string::npos; at = flat.find("\r\n", at))
        flat.replace(at, 2, " ");
    std::string_view rest(flat);
    while (!rest.empty()) {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        if (rest.empty())
            break;
        // The search for a blank starts at index 38, one past the last allowed character, so a
        // word ending exactly at the 38th character is kept whole.
        size_t cut = rest.size() <= kLineWidth ? rest.size() : rest.rfind(' ', kLineWidth);
        // With no blank to cut at, 38 characters are taken; cut is thus above 0 and the loop
        // always moves forward.
        if (cut == std::string_view::npos || cut == 0)
            cut = std::min(rest.size(), kLineWidth);
        lines.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
    }
    return lines;
}
} // namespace

void SplitLignesAdresse(std::string_view text, char* lines[3]) {
    std::vector<std::string> split = BreakLines(text);
    bool tooLong = split.size() > 3;
    for (const std::string& line : split)
        tooLong = tooLong || line.size() > kLineWidth;
    if (tooLong)
        split = Wrap(text);
    // Lines after the third are dropped, even when wrapping gave more. Clearing 39 bytes for at
    // most 38 characters keeps each written line zero-terminated.
    for (size_t i = 0; i < 3 && i < split.size(); ++i) {
        std::memset(lines[i], 0, kLineWidth + 1);
        std::memcpy(lines[i], split[i].data(), std::min(split[i].size(), kLineWidth));
    }
}

void LignesPostales(std::string_view adresse, std::string_view codePostal, std::string_view ville,
                    char* lines[3]) {
    // SplitLignesAdresse leaves the buffers of missing lines alone, so they are cleared first; the
    // count of used lines below relies on it.
    for (int i = 0; i < 3; ++i)
        std::memset(lines[i], 0, kLineWidth + 1);
    SplitLignesAdresse(adresse, lines);
    std::string town(codePostal);
    if (!town.empty() && !ville.empty())
        town += ' ';
    town += ville;
    int used = 0;
    while (used < 3 && lines[used][0] != '\0')
        ++used;
    // Only an exact match counts as already typed: "75001 PARIS" is not repeated, but "75001
    // Paris" in the street text does not stop it.
    if (town.empty() || (used > 0 && std::string_view(lines[used - 1]) == town))
        return;
    // "Bat. B" and "12 rue Haute" become "Bat. B, 12 rue Haute" on the second line, cut at 38
    // characters, and the third is freed for the town. The joined text is built before its source
    // line is cleared.
    if (used == 3) {
        const std::string joined = std::string(lines[1]) + ", " + lines[2];
        std::memset(lines[1], 0, kLineWidth + 1);
        std::memcpy(lines[1], joined.data(), std::min(joined.size(), kLineWidth));
        used = 2;
    }
    std::memset(lines[used], 0, kLineWidth + 1);
    std::memcpy(lines[used], town.data(), std::min(town.size(), kLineWidth));
}

} // namespace tx::parties
