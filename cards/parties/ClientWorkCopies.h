// The contacts and addresses a customer card edits before the customer is saved: rows of the
// process's temporary copies of the two tables, stamped with the card's date and time so that
// two cards open at once never see each other's rows. Saving the customer replaces its stored
// contacts and addresses with the card's rows.
#pragma once

#include "env/Time.h"
#include "platform/engine/EDate.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CContacts.h"

#include <string_view>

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

class CCliContactsTemp : public CContactsTemp {
public:
    explicit CCliContactsTemp(const CardStamp& stamp) : m_stamp(stamp) {}
    bool IsInFilter() override;

private:
    CardStamp m_stamp;
};

class CCliAdressesTemp : public CAdressesTemp {
public:
    explicit CCliAdressesTemp(const CardStamp& stamp) : m_stamp(stamp) {}
    bool IsInFilter() override;

private:
    CardStamp m_stamp;
};

// The card's two working copies and what a customer card does with them.
class ClientWorkCopies {
public:
    explicit ClientWorkCopies(const CardStamp& stamp)
        : contacts(stamp), addresses(stamp), m_stamp(stamp) {}

    // Deletes the card's rows of `code`.
    void Clear(std::string_view code);
    // The stored contacts and addresses of `code` become the card's rows.
    void Load(std::string_view code);
    // The card's rows of `from` move to `to`; a failed update ends the move.
    void Rename(std::string_view from, std::string_view to);
    // Replaces the stored contacts and addresses of `code` with the card's rows, and copies the
    // principal billing and delivery addresses into the customer's address blocks (the company's
    // country for a kind without principal address).
    void Store(std::string_view code, unsigned char* customer, int16_t companyCountry);

    const CardStamp& Stamp() const { return m_stamp; }

    CCliContactsTemp contacts;
    CCliAdressesTemp addresses;

private:
    CardStamp m_stamp;
};

} // namespace tx::parties
