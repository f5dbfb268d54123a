/*
 * Keeps a card's contacts and addresses as working rows until its record is saved, then puts them
 * in place of the stored ones. Load fills the two working tables from the stored ones and stamps
 * each row, and the IsInFilter overrides let through just the rows bearing that stamp. Rename
 * moves the rows when the code changes; Store deletes the stored rows, inserts the working ones
 * and rebuilds the address blocks inside the party record. The ranges set on contacts and
 * addresses are shared state: Load and Rename change them and leave them on the card's code.
 */
#include "cards/parties/PartyWorkCopies.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/engine/EDataTable.h"
#include "tables/base/RangeRows.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>
#include <vector>

namespace tx::parties {

namespace {

// An address block: text, postal code, city, country and undeliverable flag; the block of
// address kind 1 (billing, order) first, then that of kind 0 (delivery, pick-up).
constexpr uint32_t kAddressBlock = 147, kKindOneBlock = 63, kKindZeroBlock = kKindOneBlock + 147;
constexpr uint32_t kBlockCountry = 144;
// BlockOf serves customer and supplier records alike, so the build stops if either layout moves
// away from blocks starting at 63 and at 63 + 147 = 210.
static_assert(tx::rec::Client::kAdresseFactOffset == kKindOneBlock &&
              tx::rec::Client::kAdresseLivOffset == kKindZeroBlock &&
              tx::rec::Client::kPaysFactOffset == kKindOneBlock + kBlockCountry);
static_assert(tx::rec::Fourn::kAdresseCommandeOffset == kKindOneBlock &&
              tx::rec::Fourn::kAdresseEnlevementOffset == kKindZeroBlock &&
              tx::rec::Fourn::kPaysEnlevementOffset == kKindZeroBlock + kBlockCountry);

uint32_t BlockOf(uint8_t addressKind) {
    return addressKind != 0 ? kKindOneBlock : kKindZeroBlock;
}

} // namespace

CardStamp CardStamp::Now() {
    CardStamp stamp;
    stamp.date.Today();
    stamp.time = sTime(1);
    return stamp;
}

bool CardStamp::Marks(const EDate& rowDate, const tx::dico::RecTime& rowTime) const {
    return rowDate == date && rowTime.hours == time.hours && rowTime.minutes == time.minutes &&
           rowTime.seconds == time.seconds;
}

tx::dico::RecTime CardStamp::RecordTime() const {
    return {time.hundredths, time.seconds, time.minutes, time.hours};
}

bool StampedContactsTemp::IsInFilter() {
    return m_stamp.Marks(Rec().DateModif(), Rec().HeureModif());
}

bool StampedAddressesTemp::IsInFilter() {
    return m_stamp.Marks(Rec().DateModif(), Rec().HeureModif());
}

void PartyWorkCopies::Clear(std::string_view code) {
    RangeContacts(code);
    DeleteRangeRows(contacts);
    RangeAddresses(code);
    DeleteRangeRows(addresses);
}

void PartyWorkCopies::Load(std::string_view code, const unsigned char* party) {
    // Load can run again for the same code, as it does at the end of StoreSaved; rows left from
    // the earlier run would otherwise be there beside the new ones.
    Clear(code);
    CContacts storedContacts;
    storedContacts.SetRangeTiers(m_owner, code);
    for (const auto& row : RangeRows(storedContacts)) {
        std::memcpy(contacts.GetBuffer(), row.data(), row.size());
        // Without the card's stamp, IsInFilter would reject the copied row and the card would not
        // see it.
        contacts.Rec().SetDateModif(m_stamp.date);
        contacts.Rec().SetHeureModif(m_stamp.RecordTime());
        if (contacts.Insert() < 0)
            break;
    }
    CAdresses storedAddresses;
    storedAddresses.SetRangeTiers(code, m_owner);
    for (const auto& row : RangeRows(storedAddresses)) {
        std::memcpy(addresses.GetBuffer(), row.data(), row.size());
        addresses.Rec().SetDateModif(m_stamp.date);
        addresses.Rec().SetHeureModif(m_stamp.RecordTime());
        if (addresses.Insert() < 0)
            break;
    }
    if (party)
        for (uint8_t kind : {1, 0})
            AddressFromBlock(code, party, kind);
    // AddressFromBlock narrows the address range to one kind, so both ranges are set back to the
    // whole code before the caller walks them.
    RangeContacts(code);
    RangeAddresses(code);
}

void PartyWorkCopies::AddressFromBlock(std::string_view code, const unsigned char* party,
                                       uint8_t kind) {
    const unsigned char* block = party + BlockOf(kind);
    addresses.SetRangeType(code, m_owner, kind);
    // Any working address of this kind, default or not, wins over the block. That is why Load
    // copies the stored addresses before it calls this method.
    if (!BlocPresent(block) || addresses.GetFirst() >= 0)
        return;
    addresses.InitBuffer();
    auto address = addresses.Rec();
    address.SetTypeTiers(m_owner);
    address.SetCodeTiers(code);
    address.SetTypeAdresse(kind);
    address.SetDefaut(1);
    std::memcpy(addresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset, block, kAddressBlock);
    address.SetDateModif(m_stamp.date);
    address.SetHeureModif(m_stamp.RecordTime());
    addresses.Insert();
}

void PartyWorkCopies::Rename(std::string_view from, std::string_view to) {
    // With equal codes an updated row would stay in its range, and the loops below would not end.
    if (from == to)
        return;
    // Each renamed row leaves the range of the old code, so the first row is always the next.
    RangeContacts(from);
    while (contacts.GetFirst() >= 0) {
        contacts.Rec().SetCodeTiers(to);
        // A row that could not be updated is still the first of the range, so going on would try
        // it for ever.
        if (contacts.Update() < 0)
            break;
    }
    RangeAddresses(from);
    while (addresses.GetFirst() >= 0) {
        addresses.Rec().SetCodeTiers(to);
        if (addresses.Update() < 0)
            break;
    }
    RangeContacts(to);
    RangeAddresses(to);
}

void PartyWorkCopies::Store(std::string_view code, unsigned char* party, int16_t companyCountry) {
    CContacts storedContacts;
    storedContacts.SetRangeTiers(m_owner, code);
    DeleteRangeRows(storedContacts);
    CAdresses storedAddresses;
    storedAddresses.SetPropagation(false);
    storedAddresses.SetRangeTiers(code, m_owner);
    DeleteRangeRows(storedAddresses);

    RangeContacts(code);
    for (const auto& row : RangeRows(contacts)) {
        std::memcpy(storedContacts.GetBuffer(), row.data(), row.size());
        if (storedContacts.Insert() < 0)
            break;
    }
    // The two blocks lie side by side, 2 * 147 = 294 bytes from offset 63. They are emptied first
    // so that a kind without default address keeps nothing of its former one.
    std::memset(party + kKindOneBlock, 0, 2 * kAddressBlock);
    bool principal[2] = {false, false};
    RangeAddresses(code);
    for (const auto& row : RangeRows(addresses)) {
        std::memcpy(storedAddresses.GetBuffer(), row.data(), row.size());
        auto address = storedAddresses.Rec();
        if (!address.DateModif().IsValid()) {
            EDate today;
            today.Today();
            const sTime now(1);
            address.SetDateModif(today);
            address.SetHeureModif({now.hundredths, now.seconds, now.minutes, now.hours});
        }
        // When several addresses of a kind are marked as default, each copy overwrites the one
        // before, and the last in range order stays in the block.
        if (address.Defaut()) {
            const uint8_t kind = address.TypeAdresse() != 0 ? 1 : 0;
            principal[kind] = true;
            std::memcpy(party + BlockOf(kind),
                        storedAddresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset,
                        kAddressBlock);
        }
        if (storedAddresses.Insert() < 0)
            break;
    }
    // The rest of such a block stays zero; its two country bytes go to 63 + 144 = 207 for kind 1
    // and 210 + 144 = 354 for kind 0.
    for (uint8_t kind : {0, 1})
        if (!principal[kind])
            std::memcpy(party + BlockOf(kind) + kBlockCountry, &companyCountry,
                        sizeof companyCountry);
}

void PartyWorkCopies::StoreSaved(std::string_view code, unsigned char* party,
                                 int16_t companyCountry, EDataTable& parties, int& writesBlocks) {
    Store(code, party, companyCountry);
    const int32_t position = parties.GetCurrent();
    // The whole table record is overwritten, so party must hold at least GetSizeBuffer bytes.
    // Store has to run before this copy, since it rebuilds the blocks in party.
    std::memcpy(parties.GetBuffer(), party, size_t(parties.GetSizeBuffer()));
    writesBlocks = 0;
    parties.Update(position);
    // The switch ends at 1 whatever its value was before the call.
    writesBlocks = 1;
    Load(code, party);
}

int16_t PartyWorkCopies::BlockCountry(const unsigned char* party, uint8_t addressKind) {
    int16_t country = 0;
    // The country can sit at an odd offset, such as 207, so it is copied out byte by byte and not
    // read through an int16_t pointer.
    std::memcpy(&country, party + BlockOf(addressKind) + kBlockCountry, sizeof country);
    return country;
}

} // namespace tx::parties
