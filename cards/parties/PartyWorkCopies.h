// The contacts and addresses a customer or supplier card edits before its record is saved: rows
// of the process's temporary copies of the two tables, stamped with the card's date and time so
// that two cards open at once never see each other's rows. Saving the record replaces its stored
// contacts and addresses with the card's rows.
#pragma once

#include "env/Time.h"
#include "platform/engine/EDate.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CContacts.h"

#include <string_view>

class EDataTable;

namespace tx::parties {

// When a card was opened: the mark of its rows in the working copies.
struct CardStamp {
    EDate date;
    sTime time;
    static CardStamp Now();
    // Hundredths are not compared: a row written in the same second belongs to the card.
    bool Marks(const EDate& rowDate, const tx::dico::RecTime& rowTime) const;
    tx::dico::RecTime RecordTime() const;
};

class StampedContactsTemp : public CContactsTemp {
public:
    explicit StampedContactsTemp(const CardStamp& stamp) : m_stamp(stamp) {}
    bool IsInFilter() override;

private:
    CardStamp m_stamp;
};

class StampedAddressesTemp : public CAdressesTemp {
public:
    explicit StampedAddressesTemp(const CardStamp& stamp) : m_stamp(stamp) {}
    bool IsInFilter() override;

private:
    CardStamp m_stamp;
};

// The owner kinds of contacts and addresses.
enum PartyKind : uint8_t { kCustomerParty = 0, kSupplierParty = 2 };

// The card's two working copies and what a customer or supplier card does with them.
class PartyWorkCopies {
public:
    PartyWorkCopies(const CardStamp& stamp, PartyKind owner)
        : contacts(stamp), addresses(stamp), m_stamp(stamp), m_owner(owner) {}

    // Deletes the card's rows of `code`.
    void Clear(std::string_view code);
    // The stored contacts and addresses of `code` become the card's rows. A party record kept
    // without address rows (imported, or written by an older program) still has its address
    // blocks: each becomes the card's principal address of its kind, so that the card shows it
    // and its save writes it back rather than an empty block.
    void Load(std::string_view code, const unsigned char* party);
    // The card's rows of `from` move to `to`; a failed update ends the move.
    void Rename(std::string_view from, std::string_view to);
    // Replaces the stored contacts and addresses of `code` with the card's rows, and copies the
    // principal address of each kind into the party's address block of that kind (the company's
    // country for a kind without principal address).
    void Store(std::string_view code, unsigned char* party, int16_t companyCountry);
    // After the party's record was saved from `party`: Store, then the record rewritten at the
    // table's current position with its new blocks, the table's switch `writesBlocks` (which
    // would write the blocks back over the addresses just stored) off meanwhile; the card's
    // rows loaded again.
    void StoreSaved(std::string_view code, unsigned char* party, int16_t companyCountry,
                    EDataTable& parties, int& writesBlocks);
    // The working contacts, resp. addresses, of `code`.
    void RangeContacts(std::string_view code) { contacts.SetRangeTiers(m_owner, code); }
    void RangeAddresses(std::string_view code) { addresses.SetRangeTiers(code, m_owner); }

    const CardStamp& Stamp() const { return m_stamp; }
    PartyKind Owner() const { return m_owner; }
    // The country of a party record's address block of `addressKind` (1 billing or order, 0
    // delivery or pick-up): customers and suppliers keep the blocks at the same places.
    static int16_t BlockCountry(const unsigned char* party, uint8_t addressKind);

    StampedContactsTemp contacts;
    StampedAddressesTemp addresses;

private:
    void AddressFromBlock(std::string_view code, const unsigned char* party, uint8_t kind);

    CardStamp m_stamp;
    PartyKind m_owner;
};

} // namespace tx::parties
