// Saved filters.
#include "tables/base/EFilters.h"

#include "dossier/TarlenSchema.h"

#include <algorithm>
#include <cstring>

using Filtres = tx::rec::Filtres;

namespace {
constexpr int kTable = int(Filtres::kTable);
constexpr int kKeyTextWidth = 64;

// A string_view cannot be built from a null pointer, so a null text counts as empty.
std::string_view Bounded(const char* text) {
    return text != nullptr ? text : "";
}

Chaine& Assign(Chaine& out, std::string_view text) {
    out = Chaine(text.data(), int(text.size()));
    return out;
}

// Writes the low byte first whatever the machine's own order: 258 becomes 02 01 00 00.
void PutLong(unsigned char* at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(uint32_t(value) >> (8 * i));
}
} // namespace

EFilters::EFilters() : GDataTable(kTable) {}

EFilters::EFilters(const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(kTable, fileName, placement, openMode, flag) {}

EFiltersAchat::EFiltersAchat() : EFilters(nullptr, TarlenSchema::kFiltersPlacement, 0, false) {}

void EFilters::SetChaine1(const char* text) {
    Rec().SetChaine1(Bounded(text));
}
void EFilters::SetChaineCle(const char* text) {
    Rec().SetChaineCle(Bounded(text));
}
void EFilters::SetChaine2(const char* text) {
    Rec().SetChaine2(Bounded(text));
}
// The zone is raw bytes, not text: the caller's block must hold kZoneWidth bytes, here and in
// GetZone.
void EFilters::SetZone(const void* zone) {
    std::memcpy(Rec().Zone(), zone, Filtres::kZoneWidth);
}

Chaine& EFilters::GetChaine1(Chaine& text) {
    return Assign(text, Rec().Chaine1());
}
Chaine& EFilters::GetChaineCle(Chaine& text) {
    return Assign(text, Rec().ChaineCle());
}
Chaine& EFilters::GetChaine2(Chaine& text) {
    return Assign(text, Rec().Chaine2());
}
void EFilters::GetZone(void* zone) {
    std::memcpy(zone, Rec().Zone(), Filtres::kZoneWidth);
}

// The number held in the record buffer decides: 0 inserts a new filter, any other value updates. A
// filter to be saved as new must therefore carry 0.
bool EFilters::Enregistre() {
    return (Rec().IdFiltre() != 0 ? Update(-1) : Insert()) >= 0;
}

bool EFilters::Lit(int32_t number, bool lock) {
    SetIdFiltre(number);
    unsigned char key[4];
    PutLong(key, number);
    const int32_t pos = GetEqual(0, key, int(sizeof key));
    // Only a record that was found is locked.
    if (pos < 0)
        return false;
    if (lock)
        Lock(pos, true);
    return true;
}

// The key holds `first` in bytes 0 to 3, `second` in 4 to 7 and the text from byte 8, cut at 64.
// Clearing it first matters: a text of 3 characters leaves 61 zero bytes behind it, where a
// caller's local array would otherwise keep stray values and miss an equal key.
void EFilters::BuildKey(unsigned char* key, int32_t first, int32_t second, const char* text) {
    std::memset(key, 0, kKeyLength);
    PutLong(key, first);
    PutLong(key + 4, second);
    const std::string_view t = Bounded(text);
    std::memcpy(key + 8, t.data(), std::min(t.size(), size_t(kKeyTextWidth)));
}

bool EFilters::Cherche(const char* text, int32_t first, int32_t second) {
    SetChaineCle(text);
    SetCle1(first);
    SetCle2(second);
    unsigned char key[kKeyLength];
    // The text is read back from the record, so that it is searched as the field holds it, cut to
    // the same width. The std::string gives BuildKey the terminated text it expects.
    BuildKey(key, first, second, std::string(Rec().ChaineCle()).c_str());
    return GetEqual(1, key, kKeyLength) >= 0;
}

bool EFilters::Premier(const char* text) {
    BuildKey(m_key, 0, 0, text);
    SetCurKey(1);
    // The range starts at (0, 0, text) and has no upper bound, so the walk that Suivant continues
    // may pass on to other texts; FinParcours replaces this range.
    SetKeyRange(1, m_key, kKeyLength, nullptr, 0);
    return GetFirst() >= 0;
}
