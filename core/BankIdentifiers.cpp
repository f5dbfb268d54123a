/*
 * Normalises, checks and formats account numbers and bank identifiers held in fixed
 * zero-terminated fields. Text goes in upper-cased, without blanks and cut to each field, and is
 * read back through views bounded by the field. The text setters do not judge what they store, so
 * validity is a separate question, and the BIC comparison and the display helpers take another
 * path for invalid values. A French account number must pass its own key check before it becomes
 * an IBAN.
 */
#include "core/BankIdentifiers.h"

#include "core/AsciiChars.h"
#include "core/CaseTables.h"

#include <algorithm>
#include <cstring>
#include <string>

using tx::core::IsAsciiDigit;

namespace {

// True for an empty view, so callers that need characters test the length themselves; a BIC
// without branch code passes thanks to this.
bool All(std::string_view s, bool (*test)(char)) {
    return std::all_of(s.begin(), s.end(), test);
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Copies text into a zero-terminated field, cut to the field.
void Store(char* field, size_t size, std::string_view text) {
    // At most size - 1 bytes are copied over the cleared field, so the last byte stays a
    // terminator and nothing of a longer earlier value remains.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// The remainder modulo 97 after the characters of `part`, letters read as 10 to 35.
unsigned FeedMod97(unsigned remainder, std::string_view part) {
    // Reducing at each character keeps the value below 9,700, and feeding parts in turn equals
    // feeding them joined. A letter is two decimal digits, hence the factor 100. Callers must have
    // ruled out other characters.
    for (char c : part) {
        const char u = AsciiUpper(c);
        if (IsAsciiDigit(u))
            remainder = (remainder * 10 + static_cast<unsigned>(u - '0')) % 97;
        else
            remainder = (remainder * 100 + static_cast<unsigned>(u - 'A' + 10)) % 97;
    }
    return remainder;
}

// The identifiers are kept as the banks' files take them: upper case, without blanks.
std::string Normalised(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += AsciiUpper(c);
    return out;
}

bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsUpperAlnum(char c) {
    return IsUpperLetter(c) || IsAsciiDigit(c);
}

Chaine Joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts)
        out += p;
    return Chaine(out.data(), static_cast<int>(out.size()));
}

} // namespace

std::string_view EIBAN::Part(const char* field, size_t size) {
    return std::string_view(field, strnlen(field, size));
}

void EIBAN::SetIBAN(std::string_view text) {
    const std::string s = Normalised(text);
    const std::string_view v(s);
    // substr throws when its start lies beyond the end, so the starts are capped and a short text
    // leaves the later parts empty.
    Set(v.substr(0, 2), v.substr(std::min<size_t>(2, v.size()), 2),
        v.substr(std::min<size_t>(4, v.size())));
}

void EIBAN::Set(std::string_view country, std::string_view check, std::string_view account) {
    Store(m_country, sizeof m_country, Normalised(country));
    Store(m_check, sizeof m_check, Normalised(check));
    Store(m_account, sizeof m_account, Normalised(account));
}

bool EIBAN::IsValid() const {
    const std::string_view country = Country(), check = CheckDigits(), account = Content();
    // These shape tests come first because the digit arithmetic and FeedMod97 below rely on them.
    if (country.size() != 2 || !All(country, IsUpperLetter) || check.size() != 2 ||
        !All(check, IsAsciiDigit) || account.empty() || account.size() > 30 ||
        !All(account, IsUpperAlnum))
        return false;
    // Check digits run from 02 to 98: 00, 01 and 99 stand for 97, 98 and 02, never written.
    const int digits = (check[0] - '0') * 10 + (check[1] - '0');
    if (digits < 2 || digits > 98)
        return false;
    // The account part, then the country and the check digits.
    unsigned remainder = 0;
    for (std::string_view part : {account, country, check})
        remainder = FeedMod97(remainder, part);
    return remainder == 1;
}

bool EIBAN::SetFromRIB(const sRIB& rib) {
    const std::string_view key = Part(rib.cle, sizeof rib.cle);
    const int expected =
        RIBKey(Part(rib.banque, sizeof rib.banque), Part(rib.guichet, sizeof rib.guichet),
               Part(rib.compte, sizeof rib.compte));
    // A computed key lies between 1 and 97, so "00" never matches; a negative one means a
    // malformed part. The object is written only after this test.
    if (expected < 0 || key.size() != 2 || !All(key, IsAsciiDigit) ||
        (key[0] - '0') * 10 + (key[1] - '0') != expected)
        return false;
    std::string account;
    for (std::string_view part :
         {Part(rib.banque, sizeof rib.banque), Part(rib.guichet, sizeof rib.guichet),
          Part(rib.compte, sizeof rib.compte), key})
        for (char c : part)
            account += AsciiUpper(c);
    // 00 holds the place of the check digits; the remainder, 0 to 96, then gives 98 down to 02. An
    // all-digit account with its right key leaves 0, FR00 read as 152700 leaves 22, and 98 - 22
    // gives FR76.
    const unsigned remainder = FeedMod97(FeedMod97(0, account), "FR00");
    const unsigned check = 98 - remainder;
    const char digits[3] = {char('0' + check / 10), char('0' + check % 10), 0};
    Set("FR", digits, account);
    return true;
}

bool EIBAN::GetRIB(sRIB& rib) const {
    const std::string_view account = Content();
    // 23 is 5 + 5 + 11 + 2. Neither the country nor the key is checked here, and rib stays
    // untouched on failure.
    if (account.size() != 23)
        return false;
    Store(rib.banque, sizeof rib.banque, account.substr(0, 5));
    Store(rib.guichet, sizeof rib.guichet, account.substr(5, 5));
    Store(rib.compte, sizeof rib.compte, account.substr(10, 11));
    Store(rib.cle, sizeof rib.cle, account.substr(21, 2));
    return true;
}

int RIBKey(std::string_view bank, std::string_view branch, std::string_view account) {
    if (bank.size() != 5 || branch.size() != 5 || account.size() != 11)
        return -1;
    // Each part as a number modulo 97, letters standing for the digit of their row.
    unsigned parts[3] = {};
    const std::string_view texts[3] = {bank, branch, account};
    for (int i = 0; i < 3; ++i)
        for (char c : texts[i]) {
            const char u = AsciiUpper(c);
            unsigned digit = 0;
            if (IsAsciiDigit(u))
                digit = unsigned(u - '0');
            else if (u >= 'A' && u <= 'R')
                digit = unsigned(u - 'A') % 9 + 1;
            else if (u >= 'S' && u <= 'Z')
                digit = unsigned(u - 'S') + 2;
            else
                return -1;
            parts[i] = (parts[i] * 10 + digit) % 97;
        }
    // Bank 30006, branch 00001 and account 12345678901 leave 33, 1 and 21; 2937 + 15 + 63 = 3015
    // leaves 8, so the key is 89.
    return int(97 - (89 * parts[0] + 15 * parts[1] + 3 * parts[2]) % 97);
}

bool EIBAN::operator==(const EIBAN& other) const {
    return EqualsNoCase(Country(), other.Country()) &&
           EqualsNoCase(CheckDigits(), other.CheckDigits()) &&
           EqualsNoCase(Content(), other.Content());
}

Chaine EIBAN::GetIBAN_Printable() const {
    std::string all;
    for (std::string_view part : {Country(), CheckDigits(), Content()})
        for (char c : part)
            all += AsciiUpper(c);
    std::string out;
    for (size_t i = 0; i < all.size(); ++i) {
        // The blank goes before each group except the first, so 27 characters get 6 blanks and
        // none at the end.
        if (i > 0 && i % 4 == 0)
            out += ' ';
        out += all[i];
    }
    return Chaine(out.c_str());
}

std::string_view EBIC::Part(const char* field, size_t size) {
    return std::string_view(field, strnlen(field, size));
}

void EBIC::SetBIC(std::string_view text) {
    const std::string s = Normalised(text);
    const std::string_view v(s);
    auto at = [&v](size_t pos, size_t n) {
        // A start at or beyond the end gives an empty part, so an 8-character text leaves the
        // branch code empty.
        return pos < v.size() ? v.substr(pos, n) : v.substr(0, 0);
    };
    Store(m_bank, sizeof m_bank, at(0, 4));
    Store(m_country, sizeof m_country, at(4, 2));
    Store(m_location, sizeof m_location, at(6, 2));
    Store(m_branch, sizeof m_branch, at(8, 3));
}

bool EBIC::IsValid() const {
    const std::string_view branch = Branch();
    return Bank().size() == 4 && All(Bank(), IsUpperLetter) && Country().size() == 2 &&
           All(Country(), IsUpperLetter) && Location().size() == 2 &&
           All(Location(), IsUpperAlnum) && (branch.empty() || branch.size() == 3) &&
           All(branch, IsUpperAlnum);
}

bool EBIC::operator==(const EBIC& other) const {
    // Both sides get the substitution, so either may hold the short form; the stored fields do not
    // change.
    auto branch = [](std::string_view b) { return b.empty() ? std::string_view("XXX") : b; };
    return EqualsNoCase(Bank(), other.Bank()) && EqualsNoCase(Country(), other.Country()) &&
           EqualsNoCase(Location(), other.Location()) &&
           EqualsNoCase(branch(Branch()), branch(other.Branch()));
}

Chaine EBIC::GetBIC() const {
    std::string out;
    for (std::string_view part : {Bank(), Country(), Location(), Branch()})
        for (char c : part)
            out += AsciiUpper(c);
    return Chaine(out.c_str());
}

bool IsSepaChar(unsigned char c) {
    // strchr also finds the terminating zero of its string, so 0 has to be excluded first.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && std::strchr(" /-?:().,'+", c) != nullptr);
}

bool IsMandateReference(std::string_view text) {
    constexpr size_t kLength = 35;
    // The empty test must precede front and back, which need at least one character.
    if (text.empty() || text.size() > kLength || text.front() == ' ' || text.back() == ' ')
        return false;
    for (char c : text)
        if (!IsSepaChar(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Valid or not, two IBANs are the same account when their three parts match, case ignored.
bool SameIBAN(const EIBAN& a, const EIBAN& b) {
    return a == b;
}

bool SameBIC(const EBIC& a, const EBIC& b) {
    // Only two valid BICs treat a missing branch code as "XXX". If either is invalid, the parts
    // must match as stored, case aside, so an empty branch then differs from "XXX".
    if (a.IsValid() && b.IsValid())
        return a == b;
    return EqualsNoCase(a.Bank(), b.Bank()) && EqualsNoCase(a.Country(), b.Country()) &&
           EqualsNoCase(a.Location(), b.Location()) && EqualsNoCase(a.Branch(), b.Branch());
}

Chaine IBANText(const EIBAN& v) {
    // An invalid number is shown without grouping and in its stored case.
    return v.IsValid() ? v.GetIBAN_Printable()
                       : Joined({v.Country(), v.CheckDigits(), v.Content()});
}

Chaine BICText(const EBIC& v) {
    return v.IsValid() ? v.GetBIC() : Joined({v.Bank(), v.Country(), v.Location(), v.Branch()});
}
