// What customers, suppliers, their addresses and contacts share: the kinds of party, the two
// address blocks of a party record (same 147-byte layout as bytes 12 to 158 of an address),
// key prefixes built from a party's kind and code, and the modification stamp of a record.
#pragma once

#include "dictionary/rec/Contacts.h"
#include "tables/base/Transaction.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CWnd;
class EDataTable;

namespace tx::parties {

constexpr uint8_t kClient = 0;
constexpr uint8_t kFourn = 2;
constexpr uint8_t kSansTiers = 3;

// The party tables by kind; 0 for a kind that has no table.
int PartyTable(uint8_t kind);

constexpr int kCodeWidth = 11;
// Offsets of the billing (order) and delivery (pick-up) blocks in a party record.
constexpr uint32_t kBlocFact = 63;
constexpr uint32_t kBlocLiv = 210;
constexpr int kBlocWidth = 147;
// The block's text, postcode and city, which tell whether the block is given.
constexpr int kBlocTextWidth = 101, kBlocPostcodeWidth = 10, kBlocCityWidth = 33;
bool BlocPresent(const unsigned char* block);

// Bytes 12 to 473 of a contact: the data a party record or a document copies whole.
constexpr uint32_t kContactDataOffset = tx::rec::Contacts::kDonneesContactOffset;
constexpr int kContactDataWidth = int(tx::rec::Contacts::kDonneesContactWidth);

// A code as keys store it: zero-padded to the 11 bytes of the field.
std::array<char, kCodeWidth> CodeKey(std::string_view code);

// Key prefixes: (kind, code) and (kind, code, one more byte).
struct PartyPrefix {
    unsigned char bytes[1 + kCodeWidth + 1] = {};
    int length = 1 + kCodeWidth;
    PartyPrefix(uint8_t kind, std::string_view code);
    PartyPrefix(uint8_t kind, std::string_view code, uint8_t extra);
};

// Today's date and the local time into a record's date and time fields.
void StampNow(unsigned char* date, unsigned char* time);

// A range of `table` on `key` limited to `prefix`; true when it holds a record.
bool RangeHasRecord(EDataTable& table, int key, const void* prefix, int length);

// `value` between two zero-terminated bounds of the given widths, compared without regard to
// case or byte for byte; an empty bound always holds.
bool WithinBounds(std::string_view value, const char* low, size_t lowWidth, const char* high,
                  size_t highWidth, bool noCase);

// An error message (resource `content` formatted with the party's code) with an OK button;
// under the resource title `title` when not 0. Answers true, what the checks that show it
// return.
bool MessageCode(CWnd* parent, uint32_t content, std::string_view code, uint32_t title = 0);

// Deletes the records of `table` whose key `key` begins with `prefix`; false when one stays.
bool DeleteRange(int table, int key, const void* prefix, int length);

// Deletes the record at `pos` (the current one for -1) of a table class with what hangs on it:
// `dependants()` runs on the re-read record first, and nothing is deleted unless everything is.
template <class Table, class Dependants>
bool DeleteWithDependants(Table& table, int32_t pos, Dependants dependants) {
    return EnUneTransaction(table, [&] {
        if (pos == -1)
            pos = table.GetCurrent();
        if (pos >= 0 && table.RePos(pos) >= 0 && !dependants())
            return false;
        return table.GDataTable::DeleteOne(pos);
    });
}

// An address in at most three lines of at most 38 characters: cut at its CR LF breaks, or,
// when that gives more than three lines or a longer one, wrapped again at 38 characters with
// the breaks read as blanks. A line that does not exist leaves its buffer (39 bytes) as it is.
void SplitLignesAdresse(std::string_view text, char* lines[3]);

// The three lines of a postal address as an envelope shows them: the street lines, then the
// postcode and town on a line of their own. A street taking three lines has its last two joined
// so that the town line always shows; a town line the street text already ends with (typed
// there by hand) is not repeated. Every buffer (39 bytes) is rewritten.
void LignesPostales(std::string_view adresse, std::string_view codePostal, std::string_view ville,
                    char* lines[3]);

} // namespace tx::parties
