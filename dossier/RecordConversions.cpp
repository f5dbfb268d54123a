// The record conversions of the upgrade, table by table, each in the order of its versions.
#include "dossier/RecordConversions.h"

#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/ArticleOffertFidelite.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/FPeriode.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/MAJArt.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceTxt.h"
#include "dictionary/rec/ProgrammeFidelite.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/Strat.h"
#include "dictionary/rec/TransAdr.h"
#include "dossier/PieceKinds.h"
#include "env/Time.h"
#include "env/TimeStamp.h"
#include "platform/dictionary/FieldSet.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"
#include "platform/engine/EDateStamp.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

using tx::documents::kDevis;
using tx::documents::kTicket;

namespace tx::dossier {

namespace conversions {

// Brings records of an older dossier up to the program's layout, one record at a time. Convert
// picks the table's conversion, which tests the dossier's version step by step and patches the
// record at fixed byte offsets, taking from the old record, by field name, what the new layout
// holds differently. Some steps also fill other tables, such as contacts, addresses or periodic
// settings, through side tables opened once and shared by the conversions. Counters and "already
// emptied" marks live in the object, so one object must serve the whole upgrade. Steps build on
// each other: later ones read bytes that earlier ones have set.
template <class T> T Get(const unsigned char* record, uint32_t offset) {
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// Values are copied as bytes because fields sit at offsets with no alignment, such as a double at
// 417; writing through a cast pointer would be undefined there. The type of `value` decides how
// many bytes are written, so callers cast to the field's exact width, as in int16_t(50).
template <class T> void Put(unsigned char* record, uint32_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof value);
}

// The byte at `offset` renumbered through `pairs` (from, to); any other value unchanged.
void Renumber(unsigned char* record, uint32_t offset,
              std::initializer_list<std::pair<uint8_t, uint8_t>> pairs) {
    // The first match ends the search, so a value is renumbered once at most. With {24, 25}, {25,
    // 26}, {26, 24} a 24 becomes 25 and stays there; applying the pairs one after the other would
    // carry it on round the cycle.
    for (const auto& [from, to] : pairs)
        if (record[offset] == from) {
            record[offset] = to;
            return;
        }
}

// The rotation of kinds 1, 2, 3 that several tables went through together.
void RotateOneTwoThree(unsigned char* record, uint32_t offset) {
    Renumber(record, offset, {{1, 2}, {2, 3}, {3, 1}});
}

// The till receipt, stock exit and manufacturing order kinds took each other's numbers.
void RenumberStockKinds(unsigned char* record) {
    Renumber(record, 0, {{24, 25}, {25, 26}, {26, 24}});
}

// Writes `text` into `width` bytes, the rest zero-filled, a longer text cut to width - 1.
void CopyPadded(unsigned char* record, uint32_t offset, uint32_t width, std::string_view text) {
    // Clearing the whole width first removes what a longer former text left behind and supplies
    // the final zero. `width` must be at least 1, since width - 1 is computed unsigned.
    std::memset(record + offset, 0, width);
    std::memcpy(record + offset, text.data(), std::min<size_t>(text.size(), width - 1));
}

// The zero-terminated text at `offset` of a record of `length` bytes.
std::string_view TextAt(const unsigned char* record, uint32_t length, uint32_t offset) {
    // An offset past the end gives an empty text, so a field that a shorter old layout did not
    // reach reads as empty. A text without a zero stops at the record's end. The view points into
    // the record and changes with it.
    if (offset >= length)
        return {};
    const char* start = reinterpret_cast<const char*>(record + offset);
    return std::string_view(start, strnlen(start, length - offset));
}

// `count` bytes copied up to and including the first zero byte, the rest zero-filled.
void CopyUpToZero(unsigned char* record, uint32_t from, uint32_t to, uint32_t count) {
    // The buffer bounds `count` to 16. Working through it also drops anything that followed the
    // zero: the bytes 'A', 0, 'X' arrive as 'A', 0, 0.
    unsigned char bytes[16] = {};
    for (uint32_t i = 0; i < count; ++i) {
        bytes[i] = record[from + i];
        if (bytes[i] == 0)
            break;
    }
    std::memcpy(record + to, bytes, count);
}

void PutToday(unsigned char* record, uint32_t dateOffset, uint32_t timeOffset) {
    EDate today;
    today.Today();
    today.ToBytes(record + dateOffset);
    const sTime now(1);
    std::memcpy(record + timeOffset, &now, sizeof now);
}

bool ValidDate(const unsigned char* record, uint32_t offset) {
    return EDate::FromBytes(record + offset).IsValid();
}

// The timestamp of the date at `dateOffset` at midnight.
void PutMidnight(unsigned char* record, uint32_t dateOffset, uint32_t stampOffset) {
    const ETimeStamp stamp = TimeStampFromDateTime(EDate::FromBytes(record + dateOffset), sTime(0));
    std::memcpy(record + stampOffset, &stamp, sizeof stamp);
}

// A field of the old record by name; no value when the old layout has no such field.
EVariant OldValue(const EFieldSet& old, const char* name) {
    return old.Has(name) ? old.Field(name).GetValue() : EVariant();
}

// The value a text field of the old record held, as text.
Chaine OldText(const EFieldSet& old, const char* name) {
    return OldValue(old, name).GetText();
}

int64_t OldLong(const EFieldSet& old, const char* name) {
    return OldValue(old, name).GetLong();
}

// The record that key 0 of `side` finds with `key`; nullptr when nothing is found.
const unsigned char* FindSideRecord(EDataTable* side, const void* key, int length) {
    // The result points into the side table's own buffer, so it holds only until that table is
    // next read or filled. A side table that could not be opened is treated as a record not found.
    return side != nullptr && side->GetEqual(0, key, length) >= 0 ? side->GetBuffer() : nullptr;
}

// The bank details of an old record, four texts named `prefix` followed by the parts' names,
// as an account number at `offset`, then the bank's name and address after it.
void PutOldBank(unsigned char* record, const EFieldSet& old, const Chaine& prefix,
                uint32_t offset) {
    // Writes 103 bytes in all: 37 for the account number, then 33 for the name and 33 for the
    // address. With offset 726 the name goes to 763 and the address to 796.
    sRIB rib;
    const auto part = [&](const char* name, char* to, size_t size) {
        const Chaine text = OldText(old, (prefix + name).c_str());
        std::strncpy(to, text.c_str(), size - 1);
    };
    part("Agence", rib.banque, sizeof rib.banque);
    part("Guichet", rib.guichet, sizeof rib.guichet);
    part("Compte", rib.compte, sizeof rib.compte);
    part("CleRIB", rib.cle, sizeof rib.cle);
    EIBAN iban;
    // When the old parts do not make an account number, its 37 bytes are left as they were, while
    // the bank's name and address are still written.
    if (iban.SetFromRIB(rib)) {
        static_assert(sizeof(EIBAN) == 37, "an account number as records store it");
        std::memcpy(record + offset, &iban, sizeof iban);
    }
    CopyPadded(record, offset + 37, 33, OldText(old, (prefix + "NomBanque").c_str()).c_str());
    CopyPadded(record, offset + 70, 33, OldText(old, (prefix + "AdrBanque").c_str()).c_str());
}

// The end of an agenda event: its start plus the old duration (a record time, hundredths
// left out); no date and no time when the start is not a date.
void PutEventEnd(unsigned char* record, const EFieldSet& old) {
    // The old duration packs hours in the top byte, then minutes, seconds and hundredths:
    // 0x011E0000 is 1 hour 30 minutes, or 5400 seconds.
    const uint32_t duration = uint32_t(OldLong(old, "Duree"));
    const long seconds = long((duration >> 8) & 0xFF) + 60L * long((duration >> 16) & 0xFF) +
                         3600L * long(duration >> 24);
    EDate end = EDate::FromBytes(record + 4);
    sTime time;
    std::memcpy(&time, record + 8, sizeof time);
    const long total = long(time.hours) * 3600 + long(time.minutes) * 60 + time.seconds + seconds;
    sTime endTime;
    if (end.IsValid()) {
        // The sum may pass midnight. A start at 23:00 with a duration of 2 hours gives 90000
        // seconds: one day is added to the date and the remaining 3600 seconds make the time
        // 01:00.
        end.AddDays(total / 86400);
        endTime.Set(int(total % 86400 / 3600), int(total % 3600 / 60), int(total % 60), 0);
    } else {
        end = EDate();
    }
    end.ToBytes(record + 12);
    std::memcpy(record + 16, &endTime, sizeof endTime);
}

} // namespace conversions

using namespace conversions;

namespace {

// The three copy tables share the layout of documents, lines and component lines, but go through
// only part of their conversions: several steps are kept for the main tables.
constexpr uint32_t kTableDocumentsCopy = 17678;
constexpr uint32_t kTableLinesCopy = 18579;
constexpr uint32_t kTableComponentLinesCopy = 19770;
constexpr uint8_t kOwnerCustomer = 0;
constexpr uint8_t kOwnerSupplier = 2;
// The owner kind of periodic-invoicing settings kept for a customer family.
constexpr uint8_t kPeriodicFamily = 1;
// The address blocks of a customer or supplier record: billing, then delivery.
constexpr uint32_t kBillingBlock = 63;
// The delivery block starts where the billing block ends: 63 + 147 = 210. Both have the same inner
// layout, so InsertAddresses can copy either one whole into an address record.
constexpr uint32_t kDeliveryBlock = 210;
constexpr uint32_t kAddressBlockLength = 147;

// Starts again from the first record after every deletion, since the one just read is gone. A
// refused deletion must end the loop: the same record would otherwise come back first for ever.
void EmptyTable(EDataTable& table) {
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetFirst())
        if (!table.DeleteOne(pos))
            return;
}

sTime Now() {
    return sTime(1);
}

} // namespace

RecordConversions::RecordConversions(uint32_t version, ESchema& schema)
    : m_version(version), m_schema(schema) {}

RecordConversions::~RecordConversions() = default;

// Two older numberings exist, and the same number means different kinds in them: 3 becomes 23
// below 278 but 21 from there on. The result is not yet final for stock kinds, because
// RenumberStockKinds follows below 3718: an old 7 becomes 25 here, then 26 there, and an old 8
// becomes 26, then 24.
void RecordConversions::RenumberFirstKinds(unsigned char* record) const {
    if (Below(278))
        Renumber(record, 0, {{0, 20}, {1, 21}, {2, 22}, {3, 23}});
    else
        Renumber(record, 0, {{1, 13}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {7, 25}, {8, 26}});
}

// `record` is changed in place at the program's offsets, while `old` still gives the values as
// they were stored. A table with no case here or in ConvertOther keeps its record unchanged.
void RecordConversions::Convert(uint32_t table, unsigned char* record, const EFieldSet& old) {
    switch (table) {
    case tx::rec::Piece::kTable:
    case kTableDocumentsCopy:
        ConvertDocument(table, record, old);
        break;
    case tx::rec::Ligne::kTable:
    case kTableLinesCopy:
    case tx::rec::LigneComp::kTable:
    case kTableComponentLinesCopy:
    case tx::rec::LigDesc::kTable:
    case tx::rec::PieceTxt::kTable:
        ConvertLine(table, record, old);
        break;
    case tx::rec::Article::kTable:
        ConvertItem(record, old);
        break;
    case tx::rec::Famille::kTable:
        ConvertFamily(record, old);
        break;
    case tx::rec::Composant::kTable:
        if (Below(2228))
            NumberComponent(record, old);
        break;
    case tx::rec::Client::kTable:
        ConvertCustomer(record, old);
        break;
    case tx::rec::Fourn::kTable:
        ConvertSupplier(record, old);
        break;
    case tx::rec::Societe::kTable:
        ConvertCompany(record, old);
        break;
    case tx::rec::GEcheance::kTable:
        ConvertDueDate(record);
        break;
    case tx::rec::Paiement::kTable:
        ConvertPayment(record, old);
        break;
    default:
        ConvertOther(table, record, old);
        break;
    }
}

// The order of the steps matters: tests on the kind further down, for quotes and till receipts,
// compare with today's numbers and so need both renumberings done first. `stored` keeps the steps
// it guards away from the copy table.
void RecordConversions::ConvertDocument(uint32_t table, unsigned char* record,
                                        const EFieldSet& old) {
    const bool stored = table == tx::rec::Piece::kTable;
    if (stored && Below(577))
        RenumberFirstKinds(record);
    // The note is filed under the document's first nine bytes as they stand here, after the first
    // renumbering and before the stock kinds change numbers. Text records go through that second
    // renumbering in ConvertLine.
    if (stored && Below(612))
        InsertDocumentNote(record, old);
    if (stored && Below(964))
        Put(record, 1786, Get<double>(record, 732));
    if (Below(3718))
        RenumberStockKinds(record);
    // The 462 bytes from 1836 end exactly where the copy begins, at 2298, so the two ranges do not
    // overlap and memcpy is allowed.
    if (stored && Below(4828))
        std::memcpy(record + 2298, record + 1836, 462);
    // An older quote gets a validity date 30 days after the date at offset 9. The kind is read
    // after the renumberings, so quotes stored under an earlier number are recognised too.
    if (Below(5328) && record[0] == kDevis) {
        EDate validity = EDate::FromBytes(record + 9);
        validity.AddDays(30);
        validity.ToBytes(record + 2957);
        if (record[1595] != 0)
            record[2923] = 2;
    }
    if (AtMost(5395))
        CopyUpToZero(record, 394, 3021, 7);
    if (Below(5457))
        record[3094] = 1;
    if (AtMost(5500))
        record[3095] = 1;
    if (Below(5518)) {
        Put(record, 3096, int32_t(m_version));
        Put(record, 3100, int32_t(m_version));
    }
    // Applies to quotes whose byte 1595 is zero, the opposite of the case that sets byte 2923 to 2
    // above, so it does not undo that step.
    if (stored && Below(5675) && record[0] == kDevis && record[1595] == 0 && record[2886] != 0) {
        Put(record, 2887, int32_t(0));
        Put(record, 2891, int32_t(0));
        record[2886] = 0;
        record[2923] = 0;
    }
    // The conditional takes the whole "or" as its test. A till receipt gets 1 when byte 370 is 0,
    // or when it is 1 with byte 371 at 0; with 370 at 1 and 371 at 2 it gets 0.
    if (stored && Below(5967) && record[0] == kTicket)
        record[3111] = record[370] == 0 || (record[370] == 1 && record[371] == 0) ? 1 : 0;
    // The byte is written for every kind, not just till receipts, so that other documents hold a
    // definite 0.
    if (Below(6412))
        record[3126] = record[0] == kTicket && Get<double>(record, 1578) != 0.0 ? 1 : 0;
    // The external link, then the reference, the transport mode and the reverse-charge mention,
    // lie where no earlier version kept anything: an older document has none of them.
    using tx::rec::Piece;
    if (Below(tx::rec::TransAdr::kTable))
        std::memset(record + Piece::kLienExterneOffset, 0, Piece::kLienExterneWidth);
    if (Below(8002))
        for (const auto& [offset, width] :
             {std::pair(Piece::kReferenceOffset, Piece::kReferenceWidth),
              std::pair(Piece::kModeTransportOffset, Piece::kModeTransportWidth),
              std::pair(Piece::kMentionAutoLiquidationOffset, Piece::kMentionAutoLiquidationWidth)})
            std::memset(record + offset, 0, width);
}

// Serves six tables whose records begin with the document's kind but differ further on.
// `lineLayout` and `componentLayout` guard the steps whose offsets hold in one layout only; a new
// step needs the right guard, or it overwrites unrelated fields of the other tables.
void RecordConversions::ConvertLine(uint32_t table, unsigned char* record, const EFieldSet& old) {
    const bool line = table == tx::rec::Ligne::kTable;
    const bool lineLayout = line || table == kTableLinesCopy;
    if (line && Below(577))
        RenumberFirstKinds(record);
    if (line && Below(964)) {
        Put(record, 413, Get<float>(record, 315));
        Put(record, 417, Get<double>(record, 368));
    }
    if (Below(3718) && table != kTableLinesCopy && table != kTableComponentLinesCopy)
        RenumberStockKinds(record);
    // Shifts the values 0 to 3 up by one. Renumber stops at its first match, so a 0 becomes 1 and
    // is not then taken on to 2.
    if (lineLayout && Below(3937))
        Renumber(record, 21, {{3, 4}, {2, 3}, {1, 2}, {0, 1}});
    // The coefficient is taken from the old record by field name and stored as text, in 32 bytes
    // of which 31 can hold characters.
    if (lineLayout && AtMost(4041))
        CopyPadded(record, 526, 32, OldText(old, "Coeff").c_str());
    // Lines without an item code are skipped. The code is copied into a zeroed 17-byte key, the
    // full length the lookup passes.
    if (line && Below(4828) && record[22] != 0) {
        char code[17] = {};
        std::memcpy(code, record + 22, sizeof code);
        // The text is looked for in the item's bytes 354 to 360 only, the given record length of
        // 361 acting as the limit. A line whose item no longer exists keeps its field as it is.
        if (const unsigned char* item =
                FindSideRecord(Side(tx::rec::Article::kTable), code, sizeof code))
            CopyPadded(record, 664, 75, TextAt(item, 361, 354));
    }
    if (line && Below(6438))
        record[755] = 0;
    const bool componentLayout =
        table == tx::rec::LigneComp::kTable || table == kTableComponentLinesCopy;
    // Component lines hold the item code at 23, one byte later than ordinary lines. The float and
    // the byte come from the item as it is now; without the item nothing changes.
    if (componentLayout && Below(7234)) {
        char code[17] = {};
        std::memcpy(code, record + 23, sizeof code);
        if (const unsigned char* item =
                FindSideRecord(Side(tx::rec::Article::kTable), code, sizeof code)) {
            Put(record, 401, Get<float>(item, 879));
            record[405] = item[878];
        }
    }
}

// The old layout kept one pair of 16-byte texts at `first`; the new one keeps ten pairs in a row,
// 32 bytes apart, and all ten receive the old pair. The sources are read from the old record, not
// from `record`, because the loop overwrites the places where the moved texts used to lie.
void RecordConversions::SpreadOldTextPair(unsigned char* record, const EFieldSet& old,
                                          uint32_t first, const MovedTexts& moved) {
    const unsigned char* former = old.GetBuffer();
    const uint32_t formerLength = old.GetTable()->GetRecordLength();
    for (uint32_t k = 0; k < 10; ++k) {
        CopyPadded(record, first + 32 * k + 16, 16, TextAt(former, formerLength, first + 16));
        CopyPadded(record, first + 32 * k, 16, TextAt(former, formerLength, first));
    }
    // For items, `first` is 494 and the ten pairs fill 494 to 813. The text once at 526 lies
    // inside that range, so it moves to 814, just behind it. For families the moved texts go in
    // front of the pairs instead, from offset 43.
    for (const auto& [to, from] : moved)
        CopyPadded(record, to, 16, TextAt(former, formerLength, from));
}

// The field's name depends on the version the record comes from, so the choice is made on the
// dossier's version rather than by trying both names. The comparison with 0 turns any set value
// into 1.
int16_t RecordConversions::Invoiceable(const EFieldSet& old) const {
    return int16_t(OldLong(old, m_version > 2355 ? "bFacturableVente" : "bFacturable") != 0);
}

void RecordConversions::ConvertItem(unsigned char* record, const EFieldSet& old) {
    if (Below(1377))
        SpreadOldTextPair(record, old, 494, {{{830, 542}, {814, 526}, {862, 574}, {846, 558}}});
    if (Below(2228))
        record[333] = record[332];
    if (Below(3057))
        Put(record, 1175, Invoiceable(old));
    if (AtMost(4041))
        CopyPadded(record, 1181, 32, OldText(old, "CoeffMult").c_str());
    // The quantity and the value go to 478 and 486, two doubles that end right where the ten text
    // pairs begin, at 494.
    if (Below(5166)) {
        Put(record, 478, OldValue(old, "VentesMag.Qte").GetDouble());
        Put(record, 486, OldValue(old, "VentesMag.Valeur").GetDouble());
    }
    if (Below(5457))
        record[2256] = 1;
    if (Below(5470))
        InsertWebDescription(record, old);
    if (Below(6042))
        record[2389] = record[266];
    // The byte at 2390 survives only in records whose byte 361 is 3; others are brought back to 0.
    if (Below(6438) && record[2390] != 0 && record[361] != 3)
        record[2390] = 0;
    // Copies five bytes from 266 to 1060, just in front of the date at 1065, and only when that
    // date is a real one.
    if (Below(6466) && ValidDate(record, 1065))
        std::memcpy(record + 1060, record + 266, 5);
}

void RecordConversions::ConvertFamily(unsigned char* record, const EFieldSet& old) {
    if (Below(1377))
        SpreadOldTextPair(record, old, 107, {{{59, 155}, {43, 139}, {91, 187}, {75, 171}}});
    if (Below(2228))
        record[507] = record[506];
    if (Below(3057))
        Put(record, 682, Invoiceable(old));
    // Families get the fixed text "1" where an item takes over its old multiplier, since nothing
    // is read from the old family record here.
    if (AtMost(4041))
        CopyPadded(record, 693, 32, "1");
}

void RecordConversions::NumberComponent(unsigned char* record, const EFieldSet& old) {
    // The kit's code is read from the old record because the number written next covers the start
    // of the new one. Counting goes by kit across calls: records of kits A, A, B receive 1, 2, 1,
    // in the order the records are passed.
    const std::string kit(TextAt(old.GetBuffer(), old.GetTable()->GetRecordLength(), 0));
    const int32_t number = ++m_componentCounts[kit];
    Put(record, 0, number);
    Put(record, 4, std::numeric_limits<double>::max());
}

// The sequence matters for the side tables. Contacts are inserted before addresses, because
// InsertAddresses looks up the customer's principal contact to attach the addresses to it.
void RecordConversions::ConvertCustomer(unsigned char* record, const EFieldSet& old) {
    if (Below(2355))
        EmptiedContacts();
    if (Below(3057))
        InsertPeriodicSettings(kOwnerCustomer, old);
    if (Below(3170))
        InsertContacts(kOwnerCustomer, old);
    if (Below(4828) && Side(tx::rec::Adresses::kTable) != nullptr) {
        for (uint32_t offset : {1654u, 1656u})
            if (Get<int16_t>(record, offset) == 0)
                Put(record, offset, int16_t(50));
        // The table is emptied once, at the first customer, so that addresses inserted for earlier
        // customers survive. Suppliers only add to it: in a dossier below 4828 customers must be
        // converted first, or this would delete the suppliers' addresses.
        if (!m_addressesEmptied) {
            EmptyTable(*Side(tx::rec::Adresses::kTable));
            m_addressesEmptied = true;
        }
        InsertAddresses(kOwnerCustomer, record);
    }
    // Four bank blocks, 151 bytes apart: Bq0 goes to 726, Bq1 to 877, Bq2 to 1028 and Bq3 to 1179.
    // PutOldBank fills the first 103 bytes of each.
    if (Below(4885))
        for (int n = 0; n < 4; ++n)
            PutOldBank(record, old, Chaine().Format("Bq%d", n), 726 + 151 * uint32_t(n));
    if (Below(5175) && ValidDate(record, 1660))
        PutMidnight(record, 1660, 1664);
    if (Below(5364))
        record[1829] = 100;
    if (AtMost(5395))
        CopyUpToZero(record, 381, 1849, 7);
    if (Below(5928) && record[1594] != 0)
        record[1862] = 3;
    if (Below(7644) && ValidDate(record, 1660))
        PutMidnight(record, 1530, 1870);
}

// Suppliers share the contacts and addresses tables with customers and are told apart by the owner
// kind. As with customers, contacts come before addresses, but the threshold for addresses is
// later: 6135 against 4828.
void RecordConversions::ConvertSupplier(unsigned char* record, const EFieldSet& old) {
    if (Below(2355))
        EmptiedContacts();
    if (Below(3170))
        InsertContacts(kOwnerSupplier, old);
    if (Below(4885))
        PutOldBank(record, old, "Bq", 726);
    if (Below(5364))
        record[1017] = 100;
    if (AtMost(5395))
        CopyUpToZero(record, 381, 1037, 7);
    if (Below(6135) && Side(tx::rec::Adresses::kTable) != nullptr)
        InsertAddresses(kOwnerSupplier, record);
}

void RecordConversions::ConvertCompany(unsigned char* record, const EFieldSet& old) {
    if (Below(1139)) {
        CopyPadded(record, 2471, 31, "Facture N\xB0 ");
        // The literal is split after \xE8 because a hexadecimal escape takes every hexadecimal
        // digit that follows: the letters c and e of the word would become part of the number.
        CopyPadded(record, 2504, 21,
                   "Pi\xE8"
                   "ce d'origine ");
        CopyPadded(record, 2525, 21, "du ");
        CopyPadded(record, 2548, 31, "R\xE8glement N\xB0 ");
        for (uint32_t offset : {2579u, 2502u, 2547u, 2546u})
            record[offset] = 1;
        record[2593] = 1, record[2594] = 2, record[2595] = 3, record[2599] = 4;
        record[2600] = 1, record[2601] = 2, record[2602] = 3;
    }
    // One old switch now governs two bytes, so both start with its value.
    if (Below(4828))
        record[3016] = record[3017] = uint8_t(OldLong(old, "bExclureDEEE") != 0);
    if (Below(4281))
        for (const auto& [offset, value] : std::array<std::pair<uint32_t, int16_t>, 4>{
                 {{3018, 2}, {3020, 5}, {3022, 4}, {3024, 3}}})
            Put(record, offset, value);
    if (Below(5025))
        EnsureMainWarehouse();
    if (Below(5319))
        record[3372] = 30;
    if (Below(7104))
        for (uint32_t n = 0; n < 10; ++n) {
            // The ten tax blocks are 73 bytes long. For n = 2 the shift is 146: the rate goes to
            // 932 and the first account to 941. The last account, 16 bytes at 843, ends at 859,
            // where the next block starts.
            const uint32_t at = 73 * n;
            const auto name = [n](const char* format) { return Chaine().FormatChecked(format, n); };
            if (const Chaine rate = name("TPF%dTaux"); old.Has(rate.c_str()))
                Put(record, 786 + at, OldValue(old, rate.c_str()).GetDouble());
            const std::pair<const char*, uint32_t> accounts[] = {{"TPF%dCpteFranceAchat", 795},
                                                                 {"TPF%dCpteFranceVente", 811},
                                                                 {"TPF%d.CpteEnc.Achat", 827},
                                                                 {"TPF%d.CpteEnc.Vente", 843}};
            // Fields the old layout does not have are skipped rather than written empty, so what
            // the record already holds there is kept.
            for (const auto& [format, offset] : accounts)
                if (const Chaine field = name(format); old.Has(field.c_str()))
                    CopyPadded(record, offset + at, 16, OldText(old, field.c_str()).c_str());
        }
    // Ten pairs of accounts, 32 bytes apart from 3586, with the purchase account in the first half
    // and the sales account in the second. All ten receive the same default texts.
    if (Below(7205))
        for (uint32_t k = 0; k < 10; ++k) {
            CopyPadded(record, 3586 + 32 * k + 16, 16,
                       tx::core::ResourceText(tx::res::ids::kCompteEcoMobilierVente).c_str());
            CopyPadded(record, 3586 + 32 * k, 16,
                       tx::core::ResourceText(tx::res::ids::kCompteEcoMobilierAchat).c_str());
        }
    // The party's name went into every transferred document's label before it had a switch:
    // an older dossier's transfers keep their labels.
    if (Below(8003))
        record[tx::rec::Societe::kLibellePieceNomOffset] = 1;
    // The switch that lets a saved invoice's date change lies where no earlier version kept
    // anything: an older dossier starts without it.
    if (Below(8004))
        record[tx::rec::Societe::kDateFactureModifiableOffset] = 0;
}

void RecordConversions::ConvertDueDate(unsigned char* record) {
    // Must come before the lookup further down: the kind in byte 0 is part of the nine-byte key by
    // which the document is found.
    if (Below(647))
        record[0] = 23;
    if (Below(3718))
        RotateOneTwoThree(record, 89);
    // The amount is taken from the document itself. When the document is not found, the field at
    // 114 stays as it was.
    if (Below(5364)) {
        unsigned char key[9];
        std::memcpy(key, record, sizeof key);
        if (const unsigned char* document =
                FindSideRecord(Side(tx::rec::Piece::kTable), key, sizeof key))
            Put(record, 114, Get<double>(document, 3617));
    }
}

void RecordConversions::ConvertPayment(unsigned char* record, const EFieldSet& old) {
    // The kind is set only when the payment has both a prefix character at 39 and a number at 43,
    // so a payment tied to no document does not start to name one.
    if (Below(647) && record[39] != 0 && Get<int32_t>(record, 43) != 0)
        record[38] = 23;
    // Fills a missing date at 104 with the four bytes at 34. A valid date is not replaced.
    if (Below(917) && record[310] != 0 && !ValidDate(record, 104))
        std::memcpy(record + 104, record + 34, 4);
    if (Below(3718)) {
        // Payments need only the pair 26 to 24 here, unlike documents and lines, which go through
        // the full cycle of three.
        Renumber(record, 38, {{26, 24}});
        RotateOneTwoThree(record, 421);
    }
    if (Below(4885))
        PutOldBank(record, old, "Rib", 138);
    if (Below(7836))
        record[313] = record[312];
}

// Holds the tables that need only a few short steps. Steps of one table still run in version
// order, so a very old record goes through all of them.
void RecordConversions::ConvertOther(uint32_t table, unsigned char* record, const EFieldSet& old) {
    switch (table) {
    case tx::rec::Depart::kTable:
        if (Below(856))
            Put(record, 39, int16_t(1));
        break;
    case tx::rec::EDEB::kTable:
        if (Below(1220)) {
            Put(record, 86, Get<int32_t>(record, 5));
            Put(record, 82, Get<int32_t>(record, 5));
        }
        break;
    case tx::rec::Remise::kTable:
        // Puts back the first 279 bytes exactly as they were stored, whatever `record` held there.
        // The length test keeps the copy from reading beyond a shorter old record.
        if (Below(1119) && old.GetTable()->GetRecordLength() >= 279)
            std::memcpy(record, old.GetBuffer(), 279);
        if (Below(2609))
            PutToday(record, 360, 364);
        if (Below(5713))
            record[368] = record[369] = 1;
        break;
    case tx::rec::Representant::kTable:
        if (Below(2609))
            PutToday(record, 735, 739);
        if (AtMost(6207))
            std::memset(record + 790, 1, 7);
        break;
    case tx::rec::Contacts::kTable:
        if (Below(2609))
            PutToday(record, 474, 478);
        if (Below(3718))
            RotateOneTwoThree(record, 0);
        break;
    case tx::rec::FamCli::kTable:
        if (Below(3057))
            InsertPeriodicSettings(kPeriodicFamily, old);
        break;
    case tx::rec::FPeriode::kTable:
        if (Below(3057))
            ConvertPeriodicInvoice(record, old);
        break;
    case tx::rec::CalendarEvents::kTable:
        if (Below(3718))
            RotateOneTwoThree(record, 1166);
        if (Below(5223)) {
            Put(record, 20, int32_t(0));
            PutEventEnd(record, old);
        }
        break;
    case tx::rec::Banque::kTable:
        if (Below(4885))
            PutOldBank(record, old, "Rib", 325);
        break;
    case tx::rec::EchLink::kTable:
        if (Below(3718))
            RotateOneTwoThree(record, 0);
        break;
    case tx::rec::Strat::kTable:
        if (Below(4828))
            for (uint32_t offset = 34; offset <= 76; offset += 2)
                if ((offset < 66 || offset == 76) && Get<int16_t>(record, offset) == 0)
                    Put(record, offset, int16_t(50));
        break;
    case tx::rec::ProgrammeFidelite::kTable:
        if (Below(5084))
            Put(record, 35, int32_t(OldLong(old, "bTypeCarte") != 0));
        if (Below(7605))
            InsertOfferedItem(record, old);
        break;
    case tx::rec::ModeRegl::kTable:
        if (Below(5334))
            record[146] = 100;
        break;
    case tx::rec::Pays::kTable:
        if (AtMost(5540)) {
            static constexpr std::string_view kUnionCountries[] = {
                "DE", "AT", "BE", "DK", "ES", "FI", "FR", "EL", "IE", "IT", "LU", "NL", "PT", "GB",
                "SE", "CY", "CZ", "EE", "HU", "LT", "LV", "MT", "PL", "SI", "SK", "BG", "RO"};
            // The length of 67 limits the code to bytes 64 to 66, so the flag in byte 67, right
            // after it, is not read as part of the code. Countries outside the list keep their
            // flag.
            const std::string_view code = TextAt(record, 67, 64);
            if (std::find(std::begin(kUnionCountries), std::end(kUnionCountries), code) !=
                std::end(kUnionCountries))
                record[67] = 1;
        }
        break;
    case tx::rec::GrilleTarifs::kTable:
        if (Below(5713))
            record[41] = 1;
        break;
    case tx::rec::GTArtFam::kTable:
        if (Below(5713))
            record[48] = 1;
        break;
    case tx::rec::RemiseGrille::kTable:
        if (Below(5713))
            record[52] = 1;
        break;
    case tx::rec::Depot::kTable:
        if (Below(5859))
            Put(record, 665, Get<int32_t>(record, 661));
        break;
    case tx::rec::MAJArt::kTable:
        if (Below(7554))
            for (int n = 0; n < 5; ++n) {
                // The old layout had one field for each n; the results go to five bytes in a row,
                // 272 to 276. A field absent from the old record leaves its byte alone.
                const Chaine name = Chaine().Format("bModifTVA%d", n);
                if (old.Has(name.c_str()))
                    record[272 + n] = uint8_t(OldLong(old, name.c_str()) != 0);
            }
        break;
    default:
        break;
    }
}

// Opens a side table at the first request and keeps it. One that fails to open is kept too, so the
// call gives nullptr each time without a new attempt. Callers asking for the same table share one
// buffer, one position and one key range: read what you need before another step uses it, and
// restore a range you set.
EDataTable* RecordConversions::Side(uint32_t table) {
    std::unique_ptr<EDataTable>& side = m_sides[table];
    if (side == nullptr)
        side = std::make_unique<EDataTable>(int(table), &m_schema);
    return side->IsOpen() ? side.get() : nullptr;
}

// Customers and suppliers both come through here, and the mark makes the emptying happen once for
// both. Emptying again for the second kind would delete the contacts just made from the first.
EDataTable* RecordConversions::EmptiedContacts() {
    EDataTable* contacts = Side(tx::rec::Contacts::kTable);
    if (contacts != nullptr && !m_contactsReady) {
        EmptyTable(*contacts);
        m_contactsReady = true;
    }
    return contacts;
}

// Turns the five contacts held inside an old customer or supplier record into records of their
// own. The table is emptied first if that has not been done, also when the conversion begins at a
// version where the caller does not ask for it.
void RecordConversions::InsertContacts(uint8_t kind, const EFieldSet& old) {
    EDataTable* contacts = EmptiedContacts();
    if (contacts == nullptr)
        return;
    const bool customer = kind == kOwnerCustomer;
    contacts->InitBuffer();
    tx::rec::Contacts contact(contacts->GetBuffer());
    contact.SetTypeTiers(kind);
    contact.SetCodeTiers(OldText(old, customer ? "sCliCode" : "sFrnCode").c_str());
    EDate today;
    today.Today();
    contact.SetDateModif(today);
    const sTime now = Now();
    std::memcpy(contacts->GetBuffer() + 478, &now, sizeof now);
    bool principal = true;
    for (int n = 0; n < 5; ++n) {
        const auto field = [&](const char* suffix) {
            return OldText(old, Chaine().Format("Contact%d%s", n, suffix).c_str());
        };
        // The old field names are irregular: a customer's first two contacts use
        // "Contact0Portable" and "Contact1Portable", while the later ones, and all of a
        // supplier's, have a dot as in "Contact2.Portable".
        const Chaine texts[] = {field("Interloc"),
                                field("Fonction"),
                                field("Tel"),
                                field("Fax"),
                                field(n < 2 && customer ? "Portable" : ".Portable"),
                                field(".EMail"),
                                field(".Url")};
        contact.SetInterlocuteur(texts[0].c_str());
        contact.SetFonction(texts[1].c_str());
        contact.SetTelephone(texts[2].c_str());
        contact.SetTelecopie(texts[3].c_str());
        contact.SetPortable(texts[4].c_str());
        contact.SetEmail(texts[5].c_str());
        contact.SetSiteWeb(texts[6].c_str());
        if (customer)
            contact.SetMotDePasseWeb(field(".Password").c_str());
        // A contact whose seven texts are all empty is skipped. The password is not among them, so
        // a password alone does not make a contact. The buffer serves all five turns, which is why
        // every text is set again each time, empty or not.
        if (std::all_of(std::begin(texts), std::end(texts),
                        [](const Chaine& t) { return t.IsEmpty(); }))
            continue;
        contact.SetbPrincipal1(principal ? 1 : 0);
        contact.SetbPrincipal2(0);
        contact.SetNumAdresseFact(0);
        contact.SetNumAdresseLiv(0);
        // The mark of principal passes on only after a successful insertion: if contact 0 is empty
        // or cannot be written, the next one that is written becomes the principal.
        // InsertAddresses relies on there being one.
        if (contacts->Insert() >= 0)
            principal = false;
    }
}

// Creates up to two address records from the blocks of a customer or supplier, then links them to
// the principal contact. Both callers check that the addresses table opens, and the pointer is
// used here without another test. `record` must already be in the program's layout, since the
// blocks are read at its offsets.
void RecordConversions::InsertAddresses(uint8_t kind, const unsigned char* record) {
    EDataTable* addresses = Side(tx::rec::Adresses::kTable);
    addresses->InitBuffer();
    unsigned char* buffer = addresses->GetBuffer();
    // An address counts as filled when one of three of its texts has a first character; an empty
    // block creates no record.
    const auto filled = [&] { return buffer[12] != 0 || buffer[113] != 0 || buffer[123] != 0; };
    std::memcpy(buffer + 12, record + kBillingBlock, kAddressBlockLength);
    buffer[167] = 1;
    buffer[168] = 1;
    std::memcpy(buffer + 1, record, 11);
    buffer[0] = kind;
    EDate today;
    today.Today();
    today.ToBytes(buffer + 159);
    const sTime now = Now();
    std::memcpy(buffer + 163, &now, sizeof now);
    buffer[169] = 1;
    bool billing = false;
    // Byte 169 is the address's number. It moves to 2 only once the billing address is written, so
    // the numbers have no gap: with a delivery address alone, that one is number 1.
    if (filled() && addresses->Insert() >= 0) {
        billing = true;
        buffer[169] = 2;
    }
    // The same buffer is reused, so the owner, date and time set above carry over to the delivery
    // address; only the block, byte 168 and perhaps the number differ.
    std::memcpy(buffer + 12, record + kDeliveryBlock, kAddressBlockLength);
    buffer[168] = 0;
    uint8_t delivery = 0;
    if (filled() && addresses->Insert() >= 0)
        delivery = buffer[169];
    EDataTable* contacts = Side(tx::rec::Contacts::kTable);
    if (contacts == nullptr)
        return;
    // The key is the owner kind, its 11-byte code and a final 1, the mark InsertContacts gives the
    // principal contact. Without such a contact the addresses stay, but no contact refers to them.
    unsigned char key[13] = {};
    key[0] = kind;
    std::memcpy(key + 1, record, 11);
    key[12] = 1;
    if (contacts->GetEqual(8, key, sizeof key) < 0)
        return;
    tx::rec::Contacts principal(contacts->GetBuffer());
    principal.SetbPrincipal2(1);
    // An address that was not written is recorded as 0. With both written the contact gets 1 and
    // 2; with the delivery address alone, 0 and 1.
    principal.SetNumAdresseFact(billing ? 1 : 0);
    principal.SetNumAdresseLiv(delivery);
    contacts->Update();
}

// Moves the item's short web text out of its record into a description of type 2 under the item's
// code. The text is turned into RTF before it is stored as the long field. An item with no such
// text still gets a description record.
void RecordConversions::InsertWebDescription(const unsigned char* record, const EFieldSet& old) {
    EDataTable* descriptions = Side(tx::rec::DescArt::kTable);
    if (descriptions == nullptr)
        return;
    descriptions->InitBuffer();
    tx::rec::DescArt description(descriptions->GetBuffer());
    EDate today;
    today.Today();
    description.SetDateModif(today);
    const sTime now = Now();
    std::memcpy(descriptions->GetBuffer() + 22, &now, sizeof now);
    description.SetTypeDesc(2);
    description.SetCodeDesc(TextAt(record, 17, 0));
    Chaine rtf = OldText(old, "WebShortDesc");
    rtf.SetRtfFromText(Chaine());
    descriptions->SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
    descriptions->Insert();
}

void RecordConversions::InsertOfferedItem(const unsigned char* record, const EFieldSet& old) {
    // The table is opened only when the old programme named an item, so a programme without one
    // adds nothing.
    const Chaine code = OldText(old, "CodeArt");
    EDataTable* offered = code.IsEmpty() ? nullptr : Side(tx::rec::ArticleOffertFidelite::kTable);
    if (offered == nullptr)
        return;
    offered->InitBuffer();
    tx::rec::ArticleOffertFidelite item(offered->GetBuffer());
    item.SetNumProgramme(Get<int16_t>(record, 0));
    CopyPadded(offered->GetBuffer(), 2, 17, code.c_str());
    offered->Insert();
}

void RecordConversions::EnsureMainWarehouse() {
    EDataTable* warehouses = Side(tx::rec::Depot::kTable);
    if (warehouses == nullptr || warehouses->GetFirst() < 0)
        return;
    warehouses->DeleteOne();
    const char mainCode[5] = "1";
    if (warehouses->GetEqual(0, mainCode, sizeof mainCode) < 0) {
        warehouses->InitBuffer();
        tx::rec::Depot main(warehouses->GetBuffer());
        main.SetCode(mainCode);
        main.SetLibelle(tx::core::ResourceText(tx::res::ids::kDepotPrincipal).c_str());
        main.SetbPrincipal(1);
        if (warehouses->Insert() < 0)
            return;
    }
    // From here on the buffer holds the main warehouse, either found by its code or just inserted,
    // and the Update at the end writes to that record.
    unsigned char* warehouse = warehouses->GetBuffer();
    if (EDataTable* documents = Side(tx::rec::Piece::kTable)) {
        const uint8_t inventory = 9;
        // Limits key 1 to entries whose first byte is 9, the inventory kind, so that the last one
        // reached is the last inventory in that key's order. Its date and number fields are copied
        // to the warehouse; with no inventory they stay as they are.
        documents->SetKeyRange(1, &inventory, 1, nullptr, 0);
        if (documents->GetLast() >= 0) {
            const unsigned char* last = documents->GetBuffer();
            std::memcpy(warehouse + 648, last + 9, 4);
            std::memcpy(warehouse + 652, last + 1, 4);
            std::memcpy(warehouse + 656, last + 5, 4);
            warehouse[660] = last[1595] != 0 ? 1 : 0;
        }
        // The range must be lifted because the documents table is shared through Side: a later
        // user of that table would otherwise still be limited to inventories.
        documents->SetKeyRange(0, nullptr, 0, nullptr, 0);
    }
    warehouses->Update();
}

// Moves periodic-invoicing settings from a customer or a customer family into a table of their
// own. Owners whose old record has invoicing switched off get no settings record. The owner kind
// in byte 0 keeps a customer and a family with the same code apart.
void RecordConversions::InsertPeriodicSettings(uint8_t kind, const EFieldSet& old) {
    EDataTable* settings =
        OldLong(old, "bGenererFact") != 0 ? Side(tx::rec::FactPeriode::kTable) : nullptr;
    if (settings == nullptr)
        return;
    const bool customer = kind == kOwnerCustomer;
    settings->InitBuffer();
    unsigned char* record = settings->GetBuffer();
    record[0] = kind;
    CopyPadded(record, 1, 11, OldText(old, customer ? "sCliCode" : "Code").c_str());
    const auto date = [&](uint32_t offset, const char* name) {
        Put(record, offset, int32_t(OldLong(old, name)));
    };
    const auto byte = [&](uint32_t offset, const char* name) {
        record[offset] = uint8_t(OldLong(old, name));
    };
    date(20, "DateDebut");
    date(24, "DateFin");
    byte(28, "Frequence");
    // The seven day flags go to bytes 29 to 35, just before the month type at 36.
    for (int day = 0; day < 7; ++day)
        byte(29 + uint32_t(day), Chaine().Format("Hebdo[%d]", day).c_str());
    byte(39, "JourLe");
    byte(37, "TypeJour");
    byte(36, "TypeMois");
    // The old field is text, and its first character's code is stored as the document kind.
    record[40] = uint8_t(OldText(old, "TypePiece").c_str()[0]);
    Put(record, 45, int32_t(OldLong(old, "Piece.Numero")));
    CopyPadded(record, 41, 4, OldText(old, "Piece.Prefixe").c_str());
    if (customer) {
        byte(38, "NomJour");
        date(16, "DateFactPeriodique");
        date(12, "DateSuivante");
    } else {
        byte(49, "bRecupPiece");
    }
    // Settings already kept under the same key stay as they are.
    settings->Insert();
}

// Completes an older periodic invoice with the document its customer's settings name. Those
// settings are inserted by ConvertCustomer, so customers must be converted before these records;
// otherwise the lookup finds nothing and bytes 23 to 32 are not filled in.
void RecordConversions::ConvertPeriodicInvoice(unsigned char* record, const EFieldSet& old) {
    CopyPadded(record, 0, 11, OldText(old, "CodeCli").c_str());
    record[18] = uint8_t(OldLong(old, "bGenerer"));
    Put(record, 19, int32_t(OldLong(old, "Date")));
    EDataTable* settings = Side(tx::rec::FactPeriode::kTable);
    unsigned char key[12] = {};
    key[0] = kOwnerCustomer;
    std::memcpy(key + 1, record, 11);
    if (settings == nullptr || settings->GetEqual(1, key, sizeof key) < 0)
        return;
    const unsigned char* found = settings->GetBuffer();
    // The settings' bytes 40, 41 to 44 and 45 to 48 are the kind, prefix and number written by
    // InsertPeriodicSettings; they go to 23, 24 and 28 here.
    record[23] = found[40];
    std::memcpy(record + 24, found + 41, 4);
    std::memcpy(record + 28, found + 45, 4);
    record[32] = found[49];
}

// Moves the note an old document kept in its own record into the document texts table. An empty
// note stops before anything is touched, so a text already stored there remains.
void RecordConversions::InsertDocumentNote(const unsigned char* record, const EFieldSet& old) {
    Chaine note = OldText(old, "Infos");
    EDataTable* texts = note.IsEmpty() ? nullptr : Side(tx::rec::PieceTxt::kTable);
    if (texts == nullptr)
        return;
    constexpr int kDocumentKeyLength = 9;
    // A text already under the same document key is deleted first, so the note replaces it instead
    // of meeting an existing record on insertion.
    if (texts->GetEqual(0, record, kDocumentKeyLength) >= 0)
        texts->DeleteOne();
    texts->InitBuffer();
    std::memcpy(texts->GetBuffer(), record, kDocumentKeyLength);
    note.SetRtfFromText(Chaine());
    texts->SetBlob(0, std::string_view(note.c_str(), size_t(note.GetLength())));
    texts->Insert();
}

} // namespace tx::dossier
