// Fields, dates and amounts of the export lines.
#include "accounting/export/ExportTextes.h"

#include "env/DateFmt.h"

#include <string>

namespace tx::accounting {

// Turns field texts, dates and amounts into the pieces of an export line. The functions share no
// state; the MontantExport with a width only pads the result of the other.
std::string Champ(const char* text, char separator) {
    std::string out(text);
    for (char& c : out)
        if (c == separator || c == '"')
            c = ' ';
    return out;
}

Chaine DateExport(const EDate& date, const char* pattern) {
    return date.Format(DateFmt(Chaine(pattern)));
}

EDate EcheanceOuAujourdhui(const EDate& date) {
    if (date.IsValid())
        return date;
    EDate today;
    today.Today();
    return today;
}

Chaine MontantExport(const ECurrency& amount, int decimals) {
    ECurrency rounded = amount;
    rounded.Round(decimals);
    const int64_t raw = rounded.Raw();
    // Negating after the conversion to unsigned keeps the lowest int64_t value from overflowing.
    const uint64_t magnitude = raw < 0 ? 0 - uint64_t(raw) : uint64_t(raw);
    // The sign is written apart because the whole part of -0.50 is 0 and would lose it.
    std::string text = raw < 0 ? "-" : "";
    text += std::to_string(magnitude / uint64_t(ECurrency::kScale));
    if (decimals > 0) {
        // The four stored decimals, then zeros.
        std::string fraction = std::to_string(magnitude % uint64_t(ECurrency::kScale));
        // The remainder has lost its leading zeros: for 12.05 it is "500", padded to "0500", then
        // cut to "05" for two decimals. The cut does not round, which is why Round comes first.
        fraction.insert(0, size_t(ECurrency::kDecimals) - fraction.size(), '0');
        fraction.resize(size_t(decimals), '0');
        text += "." + fraction;
    }
    return Chaine(text.c_str());
}

Chaine MontantExport(const ECurrency& amount, int decimals, int width) {
    return Chaine().Format("%*s", width, MontantExport(amount, decimals).c_str());
}

} // namespace tx::accounting
