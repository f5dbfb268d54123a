// EIBAN and EBIC: a bank account number and a bank identifier as records store them.
//
// The stored layouts are fixed (records of customers, suppliers, banks and payments hold them at
// given offsets): an IBAN is 37 bytes, three zero-terminated parts (country code 3 bytes, check
// digits 3, account part 31); a BIC is 15 bytes, four zero-terminated parts (bank code 5,
// country code 3, location code 3, branch code 4). Validity follows ISO 13616 (mod-97 check
// digits) and ISO 9362 (BIC shape). A part that fills its field without a terminator is read
// up to the field's end.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string_view>

// The parts of a French account number (RIB): bank code 5, branch code 5, account number 11,
// key 2, each zero-terminated.
struct sRIB {
    char banque[6] = {};
    char guichet[6] = {};
    char compte[12] = {};
    char cle[3] = {};
};

// The key of a French account number (97 minus 89 bank + 15 branch + 3 account, modulo 97, with
// the account's letters read as the digits 1 to 9 by rows A-I, J-R, S-Z); -1 when a part has
// the wrong length or a character that is neither a letter nor a digit.
int RIBKey(std::string_view bank, std::string_view branch, std::string_view account);

class EIBAN {
public:
    EIBAN() = default;

    // The text of an IBAN: blanks are ignored, the first two characters are the country code,
    // the next two the check digits, the rest the account part (cut to its field). Kept upper
    // case, as the banks' files take it.
    void SetIBAN(std::string_view text);
    void Set(std::string_view country, std::string_view check, std::string_view account);

    std::string_view Country() const { return Part(m_country, sizeof m_country); }
    std::string_view CheckDigits() const { return Part(m_check, sizeof m_check); }
    // The account part (the national account identifier).
    std::string_view Content() const { return Part(m_account, sizeof m_account); }

    bool IsEmpty() const { return Country().empty() && CheckDigits().empty() && Content().empty(); }
    // Upper-case letters for the country, digits for the check, 1 to 30 upper-case letters or
    // digits for the account, and the mod-97 check of the whole number equal to 1.
    bool IsValid() const;
    // The same number, case ignored.
    bool operator==(const EIBAN& other) const;

    // A French account's IBAN with its check digits; false, nothing changed, when the key does
    // not belong to the other three parts.
    bool SetFromRIB(const sRIB& rib);
    // The French account parts of the account part; false unless it has 23 characters.
    bool GetRIB(sRIB& rib) const;

    // Upper-case in groups of four separated by blanks ("FR76 3000 6000 0112 3456 7890 189").
    Chaine GetIBAN_Printable() const;

private:
    static std::string_view Part(const char* field, size_t size);

    char m_country[3] = {};
    char m_check[3] = {};
    char m_account[31] = {};
};

class EBIC {
public:
    EBIC() = default;

    // The 8- or 11-character text of a BIC (blanks ignored, kept upper case): bank code 4,
    // country code 2, location code 2, branch code 3 or none.
    void SetBIC(std::string_view text);

    std::string_view Bank() const { return Part(m_bank, sizeof m_bank); }
    std::string_view Country() const { return Part(m_country, sizeof m_country); }
    std::string_view Location() const { return Part(m_location, sizeof m_location); }
    std::string_view Branch() const { return Part(m_branch, sizeof m_branch); }

    bool IsEmpty() const {
        return Bank().empty() && Country().empty() && Location().empty() && Branch().empty();
    }
    // Bank code of 4 upper-case letters, country code of 2, location code of 2 upper-case
    // letters or digits, branch code empty or 3 of them.
    bool IsValid() const;
    // The same identifier, case ignored; an 8-character BIC equals the same one with "XXX".
    bool operator==(const EBIC& other) const;

    // The parts joined, upper-case.
    Chaine GetBIC() const;

private:
    static std::string_view Part(const char* field, size_t size);

    char m_bank[5] = {};
    char m_country[3] = {};
    char m_location[3] = {};
    char m_branch[4] = {};
};

static_assert(sizeof(EIBAN) == 37 && sizeof(EBIC) == 15);

// Same account: equal numbers when both are valid, else equal parts two by two, case ignored.
bool SameIBAN(const EIBAN& a, const EIBAN& b);
bool SameBIC(const EBIC& a, const EBIC& b);
// The printable IBAN or the BIC when valid, else the stored parts joined.
Chaine IBANText(const EIBAN& v);
Chaine BICText(const EBIC& v);

// A character the banks' SEPA files take: Latin letters without accent, digits, the blank and
// / - ? : ( ) . , ' +
bool IsSepaChar(unsigned char c);
// A mandate reference the bank files carry unchanged, as the bank compares it with the signed
// mandate: 1 to 35 characters of the banks' set, without a blank at either end.
bool IsMandateReference(std::string_view text);
// "La référence du mandat doit être celle du mandat signé...": a reference the files would alter.
inline constexpr uint32_t kMandatRumInvalide = 68619;
