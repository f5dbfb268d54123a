/*
 * Carries a customer's contacts and addresses between the stored tables and temporary rows marked
 * with a card's stamp. Load replaces the marked rows of a code with the stored ones, and Store
 * later does the reverse, also filling the two address blocks of the customer's record. Both work
 * on one code's range, so after a code change Rename has to run before Store, which would
 * otherwise find no rows under the new code. The stamp written into each loaded row is what
 * IsInFilter tests.
 */
#include "cards/parties/ClientWorkCopies.h"

#include "dictionary/rec/Client.h"
#include "tables/base/RangeRows.h"

#include <cstring>
#include <vector>

namespace tx::parties {

namespace {

constexpr uint8_t kBilling = 1;
// An address block: text, postal code, city, country and undeliverable flag.
constexpr uint32_t kAddressBlock = 147;
// The delivery block starts exactly 147 bytes after the billing one, so Store can clear both with
// one fill of 294 bytes.
static_assert(tx::rec::Client::kAdresseLivOffset - tx::rec::Client::kAdresseFactOffset ==
              kAddressBlock);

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
    // The parts go from hundredths up to hours. Marks compares three of them, so a swapped order
    // would hide the card's rows from its own filter.
    return {time.hundredths, time.seconds, time.minutes, time.hours};
}

// Judges the row now in the buffer by its modification date and time: a working row given other
// values drops out of this card's view.
bool CCliContactsTemp::IsInFilter() {
    return m_stamp.Marks(Rec().DateModif(), Rec().HeureModif());
}

bool CCliAdressesTemp::IsInFilter() {
    return m_stamp.Marks(Rec().DateModif(), Rec().HeureModif());
}

void ClientWorkCopies::Clear(std::string_view code) {
    contacts.SetRangeClient(code);
    DeleteRangeRows(contacts);
    addresses.SetRangeClient(code);
    DeleteRangeRows(addresses);
}

void ClientWorkCopies::Load(std::string_view code) {
    // Rows left by an earlier load of the same code go first, or they would appear twice.
    Clear(code);
    CContacts storedContacts;
    storedContacts.SetRangeClient(code);
    for (const auto& row : RangeRows(storedContacts)) {
        std::memcpy(contacts.GetBuffer(), row.data(), row.size());
        // The stamp takes the place of the date and time copied from the stored row.
        contacts.Rec().SetDateModif(m_stamp.date);
        contacts.Rec().SetHeureModif(m_stamp.RecordTime());
        if (contacts.Insert() < 0)
            break;
    }
    CAdresses storedAddresses;
    storedAddresses.SetRangeClient(code);
    for (const auto& row : RangeRows(storedAddresses)) {
        std::memcpy(addresses.GetBuffer(), row.data(), row.size());
        addresses.Rec().SetDateModif(m_stamp.date);
        addresses.Rec().SetHeureModif(m_stamp.RecordTime());
        if (addresses.Insert() < 0)
            break;
    }
    contacts.SetRangeClient(code);
    addresses.SetRangeClient(code);
}

void ClientWorkCopies::Rename(std::string_view from, std::string_view to) {
    // With equal codes an updated row would stay in the range, and the loops below would not end.
    if (from == to)
        return;
    // Each renamed row leaves the range of the old code, so the first row is always the next.
    contacts.SetRangeClient(from);
    while (contacts.GetFirst() >= 0) {
        contacts.Rec().SetCodeTiers(to);
        // A row that could not be updated would come back as the first one forever, hence the
        // break.
        if (contacts.Update() < 0)
            break;
    }
    addresses.SetRangeClient(from);
    while (addresses.GetFirst() >= 0) {
        addresses.Rec().SetCodeTiers(to);
        if (addresses.Update() < 0)
            break;
    }
    contacts.SetRangeClient(to);
    addresses.SetRangeClient(to);
}

void ClientWorkCopies::Store(std::string_view code, unsigned char* customer,
                             int16_t companyCountry) {
    CContacts storedContacts;
    storedContacts.SetRangeClient(code);
    DeleteRangeRows(storedContacts);
    CAdresses storedAddresses;
    storedAddresses.SetPropagation(false);
    storedAddresses.SetRangeClient(code);
    DeleteRangeRows(storedAddresses);

    contacts.SetRangeClient(code);
    for (const auto& row : RangeRows(contacts)) {
        std::memcpy(storedContacts.GetBuffer(), row.data(), row.size());
        if (storedContacts.Insert() < 0)
            break;
    }
    tx::rec::Client record(customer);
    // Cleared before the copy, so that a customer whose principal address was removed does not
    // keep the old one.
    std::memset(customer + tx::rec::Client::kAdresseFactOffset, 0, 2 * kAddressBlock);
    bool billing = false, delivery = false;
    addresses.SetRangeClient(code);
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
        // Any type other than billing counts as delivery; of two principal addresses of one kind,
        // the later row wins.
        if (address.Defaut()) {
            const bool isBilling = address.TypeAdresse() == kBilling;
            (isBilling ? billing : delivery) = true;
            std::memcpy(customer + (isBilling ? tx::rec::Client::kAdresseFactOffset
                                              : tx::rec::Client::kAdresseLivOffset),
                        storedAddresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset,
                        kAddressBlock);
        }
        if (storedAddresses.Insert() < 0)
            break;
    }
    // Set after the loop, because the fill above also wiped the countries.
    if (!billing)
        record.SetPaysFact(companyCountry);
    if (!delivery)
        record.SetPaysLiv(companyCountry);
}

} // namespace tx::parties
