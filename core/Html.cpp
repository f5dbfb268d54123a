// HTML text of Chaine values: Windows-1252 text to HTML with named character entities, and
// HTML text with entities back to Windows-1252.
#include "core/Chaine.h"
#include "core/Cp1252.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Entity {
    uint16_t code;
    const char* name;
    const char* replacement; // the decoder's text for the row, or null for the code's byte
};

// Searched in this order; the codes of the rows before the two last ones ascend.
constexpr Entity kEntities[] = {
    {34, "quot", nullptr},    {38, "amp", nullptr},     {60, "lt", nullptr},
    {62, "gt", nullptr},      {160, "nbsp", nullptr},   {161, "iexcl", nullptr},
    {162, "cent", nullptr},   {163, "pound", nullptr},  {164, "curren", nullptr},
    {165, "yen", nullptr},    {166, "brvbar", nullptr}, {167, "sect", nullptr},
    {168, "uml", nullptr},    {169, "copy", nullptr},   {170, "ordf", nullptr},
    {171, "laquo", nullptr},  {172, "not", nullptr},    {173, "shy", nullptr},
    {174, "reg", nullptr},    {175, "macr", nullptr},   {176, "deg", nullptr},
    {177, "plusmn", nullptr}, {178, "sup2", nullptr},   {179, "sup3", nullptr},
    {180, "acute", nullptr},  {181, "micro", nullptr},  {182, "para", nullptr},
    {183, "middot", nullptr}, {184, "cedil", nullptr},  {185, "sup1", nullptr},
    {186, "ordm", nullptr},   {187, "raquo", nullptr},  {188, "frac14", nullptr},
    {189, "frac12", nullptr}, {190, "frac34", nullptr}, {191, "iquest", nullptr},
    {192, "Agrave", nullptr}, {193, "Aacute", nullptr}, {194, "Acirc", nullptr},
    {195, "Atilde", nullptr}, {196, "Auml", nullptr},   {197, "Aring", nullptr},
    {198, "AElig", nullptr},  {199, "Ccedil", nullptr}, {200, "Egrave", nullptr},
    {201, "Eacute", nullptr}, {202, "Ecirc", nullptr},  {203, "Euml", nullptr},
    {204, "Igrave", nullptr}, {205, "Iacute", nullptr}, {206, "Icirc", nullptr},
    {207, "Iuml", nullptr},   {208, "ETH", nullptr},    {209, "Ntilde", nullptr},
    {210, "Ograve", nullptr}, {211, "Oacute", nullptr}, {212, "Ocirc", nullptr},
    {213, "Otilde", nullptr}, {214, "Ouml", nullptr},   {215, "times", nullptr},
    {216, "Oslash", nullptr}, {217, "Ugrave", nullptr}, {218, "Uacute", nullptr},
    {219, "Ucirc", nullptr},  {220, "Uuml", nullptr},   {221, "Yacute", nullptr},
    {222, "THORN", nullptr},  {223, "szlig", nullptr},  {224, "agrave", nullptr},
    {225, "aacute", nullptr}, {226, "acirc", nullptr},  {227, "atilde", nullptr},
    {228, "auml", nullptr},   {229, "aring", nullptr},  {230, "aelig", nullptr},
    {231, "ccedil", nullptr}, {232, "egrave", nullptr}, {233, "eacute", nullptr},
    {234, "ecirc", nullptr},  {235, "euml", nullptr},   {236, "igrave", nullptr},
    {237, "iacute", nullptr}, {238, "icirc", nullptr},  {239, "iuml", nullptr},
    {240, "eth", nullptr},    {241, "ntilde", nullptr}, {242, "ograve", nullptr},
    {243, "oacute", nullptr}, {244, "ocirc", nullptr},  {245, "otilde", nullptr},
    {246, "ouml", nullptr},   {247, "divide", nullptr}, {248, "oslash", nullptr},
    {249, "ugrave", nullptr}, {250, "uacute", nullptr}, {251, "ucirc", nullptr},
    {252, "uuml", nullptr},   {253, "yacute", nullptr}, {254, "thorn", nullptr},
    {255, "yuml", nullptr},   {338, "oelig", "oe"},     {339, "OElig", "OE"},
};

static_assert(std::size(kEntities) == 102);

// The Windows-1252 byte for a character number: the numbers 0 to 255 are the bytes
// themselves (as the decoder always read them); above, the character is looked up in the
// code page, so that "&#8364;" gives the euro sign instead of a byte cut to 8 bits. -1 when
// the code page has no such character.
int ByteOfNumber(long long number) {
    if (number >= 0 && number <= 255)
        return static_cast<int>(number);
    if (number > 255 && number <= 0x10FFFF)
        return tx::core::UnicodeToCp1252(static_cast<char32_t>(number));
    return -1;
}

// A "#" entity name whose remainder is a decimal number (blanks ignored, as a number read
// from text); false for anything else.
bool ParseNumber(const std::string& digits, long long& number) {
    number = 0;
    bool any = false;
    for (char c : digits) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return false;
        any = true;
        if (number < 0x7FFFFFFF)
            number = number * 10 + (c - '0');
    }
    return any;
}

const Entity* FindEntity(const std::string& name) {
    for (const Entity& entity : kEntities)
        if (name == entity.name)
            return &entity;
    return nullptr;
}

// An "&" that cannot start an entity is the character itself: one followed by what no entity
// name holds (a blank, punctuation), or one whose letters run to the end of the text without
// the ";" of an entity and name none. An "&" at the very end, or one before a ";"-terminated
// name of letters and digits, still starts an (unknown) entity and is dropped with it.
bool IsBareAmpersand(const std::string& name, bool terminated) {
    if (name.empty())
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '#')
            return true;
    return !terminated;
}

} // namespace

Chaine& Chaine::HtmlEscape() {
    std::string out;
    for (int i = 0; i < GetLength(); ++i) {
        const auto byte = static_cast<unsigned char>(GetAt(i));
        const Entity* found = nullptr;
        for (const Entity& entity : kEntities) {
            if (entity.code > byte)
                break;
            if (entity.code == byte) {
                found = &entity;
                break;
            }
        }
        if (found) {
            out += '&';
            out += found->name;
            out += ';';
        } else if (byte >= 0x20 && byte <= 0x7F) {
            out += static_cast<char>(byte);
        } else if (byte == '\t') {
            out += ' ';
        } else if (byte == '\n') {
            out += "<BR>";
        } else if (byte != '\r') {
            out += "&#" + std::to_string(byte) + ";";
        }
    }
    return Assign(out.data(), static_cast<int>(out.size()));
}

Chaine& Chaine::HtmlDecode() {
    std::string out;
    const int len = GetLength();
    for (int i = 0; i < len; ++i) {
        const char c = GetAt(i);
        if (c != '&') {
            out += c;
            continue;
        }
        int end = i + 1;
        while (end < len && GetAt(end) != ';')
            ++end;
        const std::string name(c_str() + i + 1, static_cast<size_t>(end - i - 1));
        const bool terminated = end < len;
        long long number;
        if (!name.empty() && name[0] == '#' && ParseNumber(name.substr(1), number)) {
            const int byte = ByteOfNumber(number);
            if (byte >= 0)
                out += static_cast<char>(byte);
            i = end;
            continue;
        }
        const Entity* entity = FindEntity(name);
        if (entity == nullptr && IsBareAmpersand(name, terminated)) {
            out += '&'; // "Tom & Jerry", "R&D": text, not an entity
            continue;
        }
        i = end; // past the ';' (or at the end of the text)
        if (entity != nullptr) {
            if (entity->replacement)
                out += entity->replacement;
            else
                out += static_cast<char>(entity->code);
        }
    }
    return Assign(out.data(), static_cast<int>(out.size()));
}
