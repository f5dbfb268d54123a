/*
 * Turns typed telephone numbers into international form and counts the parts a text is sent in. A
 * recipient's number is completed once, at construction, and an empty result marks it invalid. The
 * count measures a text in GSM septets where its characters allow it, else in UCS-2 units.
 */
#include "platform/sms/SmsMessage.h"

#include <cctype>
#include <cstring>
#include <map>

namespace {

// The calling codes of the countries the program's dossiers are kept for and their neighbours.
const std::map<std::string, std::string>& CallingCodes() {
    static const std::map<std::string, std::string> codes = {
        {"AT", "43"}, {"BE", "32"},  {"CA", "1"},   {"CH", "41"},  {"DE", "49"},  {"DZ", "213"},
        {"ES", "34"}, {"FR", "33"},  {"GB", "44"},  {"GF", "594"}, {"GP", "590"}, {"IE", "353"},
        {"IT", "39"}, {"LU", "352"}, {"MA", "212"}, {"MC", "377"}, {"MQ", "596"}, {"NC", "687"},
        {"NL", "31"}, {"PF", "689"}, {"PT", "351"}, {"RE", "262"}, {"SN", "221"}, {"TN", "216"},
        {"US", "1"},  {"YT", "262"}};
    return codes;
}

// E.164: at most 15 digits; shorter than 8 is no mobile number anywhere.
std::string Completed(const Chaine& number, const Chaine& country) {
    // With country FR, "06 12 34 56 78" gives the digits 0612345678, loses its leading 0 and
    // becomes "+33612345678". A letter, or a "+" after the first digit, rejects the whole number.
    std::string digits;
    bool plus = false;
    for (const char c : std::string(number.c_str())) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c == '+' && digits.empty())
            plus = true;
        else if (!std::strchr(" .-/()", c))
            return {};
    }
    // "00" stands for "+" and must be handled before the national case, which would strip one zero
    // and add a second country code.
    if (!plus && digits.rfind("00", 0) == 0) {
        digits.erase(0, 2);
        plus = true;
    }
    if (!plus) {
        const auto code = CallingCodes().find(std::string(country.c_str()));
        if (code == CallingCodes().end())
            return {};
        if (!digits.empty() && digits[0] == '0')
            digits.erase(0, 1);
        digits = code->second + digits;
    }
    if (digits.size() < 8 || digits.size() > 15)
        return {};
    return "+" + digits;
}

// The Windows-1252 characters of the GSM alphabet: 1 for its basic table, 2 for its extension
// (sent behind an escape), 0 outside it.
int GsmWidth(unsigned char c) {
    static const char* const kExtension = "^{}\\[~]|\x80";
    static const char* const kBasic =
        "@\xA3$\xA5\xE8\xE9\xF9\xEC\xF2\xC7\n\xD8\xF8\r\xC5\xE5_\xC6\xE6"
        "\xDF\xC9 !\"#\xA4%&'()*+,-./:;<=>?\xA1\xC4\xD6\xD1\xDC\xA7\xBF"
        "\xE4\xF6\xF1\xFC\xE0";
    if (std::isalnum(c) && c < 0x80)
        return 1;
    if (std::strchr(kExtension, char(c)))
        return 2;
    return std::strchr(kBasic, char(c)) ? 1 : 0;
}

// Rounds up: 160 septets fit in one part, while 161 give (161 + 152) / 153 = 2, since each part of
// a longer text holds only 153.
int Parts(size_t length, size_t single, size_t concatenated) {
    if (length == 0)
        return 0;
    return length <= single ? 1 : int((length + concatenated - 1) / concatenated);
}

} // namespace

ESMSRecipient::ESMSRecipient(const Chaine& number, const Chaine& country, const Chaine& name)
    : m_international(Completed(number, country)), m_name(name) {}

int ESMSText::SMSCount(ESMSEncoding encoding) const {
    const std::string text(m_text.c_str());
    if (encoding == ESMSEncoding::Gsm7) {
        size_t septets = 0;
        bool gsm = true;
        for (const char c : text) {
            const int width = GsmWidth(static_cast<unsigned char>(c));
            gsm = gsm && width != 0;
            septets += size_t(width);
        }
        // One character outside the GSM alphabet sends the whole text to the UCS-2 count below,
        // where each Windows-1252 byte is one unit.
        if (gsm)
            return Parts(septets, 160, 153);
    }
    return Parts(text.size(), 70, 67);
}
