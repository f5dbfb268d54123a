// The records of the export files the cartography program reads: customers, representatives,
// sales, customer-relations actions, action types and customer classifications. Each file
// starts with its 4-letter tag, the 3-digit format version and a NUL; records follow with no
// separator. Numbers are little-endian, texts Windows-1252 zero-filled to their width (a text
// one byte short of its width at most, so it always ends with a NUL), dates the seconds from
// 1 January 1970 UTC to the local midnight of the day.
#pragma once

#include "platform/engine/EDate.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace tx::rec {
class Client;
class Contacts;
class HistAction;
class Piece;
class Representant;
} // namespace tx::rec

namespace tx::carto {

// The format version the cartography program reads: "004" from its registered version 2 on,
// else "003".
const char* FormatVersion(int registeredVersion);
// The 8-byte header of a file: tag, format version, NUL.
std::string FileHeader(std::string_view tag, int registeredVersion);
// The seconds from 1970 to the local midnight of `date`.
uint32_t LocalMidnight(const sDate& date);

// One record of an export file: built cleared, filled from a record, written.
class FileObject {
public:
    virtual ~FileObject() = default;
    // The record's bytes in the format of the registered version.
    virtual std::string Bytes(int registeredVersion) const = 0;
    virtual void Clear() = 0;
    bool Write(std::ostream& out, int registeredVersion) const;
};

class FileClient : public FileObject {
public:
    FileClient() { Clear(); }
    // `contact` is the customer's main contact, null when it has none; `country` the name of
    // its country number.
    void Fill(const tx::rec::Client& customer, const tx::rec::Contacts* contact,
              std::string_view country);
    std::string Bytes(int registeredVersion) const override;
    void Clear() override;

private:
    std::string m_code, m_classification, m_name, m_lines[3], m_postalCode, m_city, m_country,
        m_phone, m_mobile, m_email;
};

class FileCommercial : public FileObject {
public:
    FileCommercial() { Clear(); }
    void Fill(const tx::rec::Representant& representative);
    std::string Bytes(int registeredVersion) const override;
    void Clear() override;

private:
    std::string m_name, m_code;
};

class FileVente : public FileObject {
public:
    FileVente() { Clear(); }
    // `netAmount` is the document's computed net sales amount.
    void Fill(const tx::rec::Piece& document, double netAmount);
    std::string Bytes(int registeredVersion) const override;
    void Clear() override;

private:
    uint32_t m_date = 0;
    std::string m_customer, m_representative, m_currency;
    float m_amount = 0, m_rate = 0;
};

class FileAction : public FileObject {
public:
    FileAction() { Clear(); }
    void Fill(const tx::rec::HistAction& action);
    std::string Bytes(int registeredVersion) const override;
    void Clear() override;

private:
    uint32_t m_date = 0;
    std::string m_customer, m_type;
};

// An action type or a customer classification: a label and its number.
class FileLabel : public FileObject {
public:
    FileLabel() { Clear(); }
    void Fill(int number, std::string_view label);
    std::string Bytes(int registeredVersion) const override;
    void Clear() override;

private:
    std::string m_label, m_number;
};
class FileActionType : public FileLabel {};
class FileClassificationClient : public FileLabel {};

} // namespace tx::carto
