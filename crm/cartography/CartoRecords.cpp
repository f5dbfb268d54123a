/*
 * Turns dossier records into the fixed-width bytes of the export files. Fill copies and cuts the
 * values of one record into texts and numbers, Bytes lays them out through the Put helpers, and
 * Write sends the result to a stream. Nothing separates or marks the fields, so their order and
 * widths are the format itself. FormatVersion and FileClient::Bytes both switch at registered
 * version 2 and must change together, or a header would announce another layout than its records
 * have.
 */
#include "crm/cartography/CartoRecords.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"

#include <bit>
#include <cstring>
#include <ctime>

namespace tx::carto {

namespace {

// A record's text up to its NUL.
std::string_view StoredText(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string Trimmed(std::string_view text) {
    // Only trailing spaces go; a text of spaces alone becomes empty.
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : text.substr(0, end + 1));
}

// `text` zero-filled to `width`, cut so that a NUL always ends it.
void PutText(std::string& out, std::string_view text, size_t width) {
    // A 12-character text in a field of 12 keeps 11 characters and one NUL. The width must be at
    // least 1.
    const std::string_view kept = StoredText(text).substr(0, width - 1);
    out.append(kept);
    out.append(width - kept.size(), '\0');
}

void PutU32(std::string& out, uint32_t value) {
    // Shifting gives the low byte first whatever the machine's own order: 0x01020304 is written 04
    // 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

void PutFloat(std::string& out, float value) {
    PutU32(out, std::bit_cast<uint32_t>(value));
}

} // namespace

const char* FormatVersion(int registeredVersion) {
    return registeredVersion >= 2 ? "004" : "003";
}

std::string FileHeader(std::string_view tag, int registeredVersion) {
    std::string header(tag.substr(0, 4));
    header += FormatVersion(registeredVersion);
    header.push_back('\0');
    return header;
}

uint32_t LocalMidnight(const sDate& date) {
    std::tm day{};
    day.tm_year = date.year - 1900;
    day.tm_mon = date.month - 1;
    day.tm_mday = date.day;
    // Lets mktime decide whether summer time applies on that day; a fixed value would shift
    // midnight by an hour for part of the year.
    day.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&day);
    // A failed conversion (-1) or a midnight before 1970 UTC gives 0. One hour ahead of UTC, 1
    // January 1970 is -3600 and gives 0, while 2 January gives 82800.
    return seconds < 0 ? 0 : uint32_t(seconds);
}

bool FileObject::Write(std::ostream& out, int registeredVersion) const {
    const std::string bytes = Bytes(registeredVersion);
    return bool(out.write(bytes.data(), std::streamsize(bytes.size())));
}

void FileClient::Fill(const tx::rec::Client& customer, const tx::rec::Contacts* contact,
                      std::string_view country) {
    m_code = StoredText(customer.sCliCode());
    // Kept as decimal text, the form in which FileLabel writes the number of the matching
    // classification.
    m_classification = std::to_string(customer.Statut());
    m_name = StoredText(customer.sCliRaisonSoc());
    for (int i = 0; i < 3; ++i)
        m_lines[i] = StoredText(customer.LignesAdresseFact(i));
    m_postalCode = StoredText(customer.CodePostalFact());
    m_city = StoredText(customer.VilleFact());
    m_country = StoredText(country);
    // Without a contact these three texts are left as they are, so an object filled a second time
    // needs Clear first.
    if (contact != nullptr) {
        m_phone = StoredText(contact->Telephone());
        m_mobile = StoredText(contact->Portable());
        // The cut is required: Bytes pads with 64 minus this length, which would wrap to a huge
        // count for a longer text.
        m_email = StoredText(contact->Email()).substr(0, 64);
    }
}

// The record takes 648 bytes, or 716 from registered version 2 on, with the e-mail and one more
// number.
std::string FileClient::Bytes(int registeredVersion) const {
    std::string out;
    PutText(out, m_code, 12);
    PutText(out, m_classification, 12);
    PutText(out, m_name, 128);
    for (const std::string& line : m_lines)
        PutText(out, line, 104);
    PutText(out, m_postalCode, 32);
    PutText(out, m_city, 48);
    PutText(out, m_country, 48);
    PutU32(out, 0);
    PutU32(out, 0);
    PutText(out, m_phone, 24);
    PutText(out, m_mobile, 24);
    if (registeredVersion >= 2) {
        // The e-mail's first 64 characters fill its field; no NUL is kept after them.
        out.append(m_email);
        out.append(64 - m_email.size(), '\0');
        PutU32(out, 0);
    }
    return out;
}

void FileClient::Clear() {
    for (std::string* text :
         {&m_code, &m_classification, &m_name, &m_lines[0], &m_lines[1], &m_lines[2], &m_postalCode,
          &m_city, &m_country, &m_phone, &m_mobile, &m_email})
        text->clear();
}

void FileCommercial::Fill(const tx::rec::Representant& representative) {
    // The card keeps no first name apart: the name stands alone.
    m_name = Trimmed(StoredText(representative.Nom()));
    m_code = StoredText(representative.CodeRepresentant());
}

std::string FileCommercial::Bytes(int) const {
    std::string out;
    PutText(out, m_name, 128);
    PutText(out, m_code, 12);
    PutU32(out, 0);
    return out;
}

void FileCommercial::Clear() {
    m_name.clear();
    m_code.clear();
}

void FileVente::Fill(const tx::rec::Piece& document, double netAmount) {
    m_date = LocalMidnight(document.DatePiece());
    m_customer = StoredText(document.CodeTiers());
    m_representative = StoredText(document.CodeRepresentant());
    // Cut to four for the same reason as the e-mail: Bytes pads with 4 minus the length.
    m_currency = StoredText(document.CodeDevise()).substr(0, 4);
    // A float keeps about seven significant digits: 16777217 is stored as 16777216.
    m_amount = float(netAmount);
    const double rate = document.TauxDevise();
    // A document with no rate counts as rate 1.
    m_rate = rate == 0 ? 1.0f : float(rate);
}

// 48 bytes in either version, so the parameter is unused.
std::string FileVente::Bytes(int) const {
    std::string out;
    PutU32(out, m_date);
    PutText(out, m_customer, 12);
    PutText(out, m_representative, 12);
    // Four characters with no room for a NUL when the code is that long.
    out.append(m_currency);
    out.append(4 - m_currency.size(), '\0');
    PutFloat(out, m_amount);
    PutFloat(out, m_rate);
    PutU32(out, 0);
    PutU32(out, 0);
    return out;
}

void FileVente::Clear() {
    m_date = 0;
    m_customer.clear();
    m_representative.clear();
    m_currency.clear();
    m_amount = m_rate = 0;
}

void FileAction::Fill(const tx::rec::HistAction& action) {
    m_date = LocalMidnight(action.DateAction());
    m_customer = StoredText(action.CodeClient());
    // The same decimal text as in the action types' file, which lets the two be matched: type 3 is
    // "3" in both.
    m_type = std::to_string(action.TypeAction());
}

std::string FileAction::Bytes(int) const {
    std::string out;
    PutU32(out, m_date);
    PutText(out, m_customer, 12);
    PutText(out, m_type, 12);
    PutU32(out, 0);
    return out;
}

void FileAction::Clear() {
    m_date = 0;
    m_customer.clear();
    m_type.clear();
}

void FileLabel::Fill(int number, std::string_view label) {
    m_label = StoredText(label);
    m_number = std::to_string(number);
}

// 144 bytes, shared by the action types and the classifications; only the file's tag tells them
// apart.
std::string FileLabel::Bytes(int) const {
    std::string out;
    PutText(out, m_label, 128);
    PutText(out, m_number, 12);
    PutU32(out, 0);
    return out;
}

void FileLabel::Clear() {
    m_label.clear();
    m_number.clear();
}

} // namespace tx::carto
