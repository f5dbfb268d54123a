// Shared text helpers of the table classes.
#include "tables/base/TextesCles.h"

#include "core/CaseTables.h"
#include "env/Time.h"

#include <algorithm>

// "AB" at width 4 gives A, B and two zero bytes; a text of full width carries no terminator.
std::string KeyText(std::string_view value, size_t width) {
    std::string key(value.substr(0, std::min(value.size(), width)));
    key.resize(width, '\0');
    return key;
}

int CompareSansCasse(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so that accented characters, above 127, rank after the ASCII ones
        // instead of as negative values.
        unsigned char x = static_cast<unsigned char>(ToUpperChar(a[i]));
        unsigned char y = static_cast<unsigned char>(ToUpperChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

char CaractereCode(char c) {
    c = ToUpperChar(c);
    // A letter is a character that changes with case, so a hyphen or a blank fails the test and
    // gives '0'.
    bool lettre = ToLowerChar(c) != c || ToUpperChar(c) != c;
    return (c >= '0' && c <= '9') || lettre ? c : '0';
}

tx::dico::RecTime HeureCourante() {
    SystemTime now = LocalSystemTime();
    // The first field holds hundredths of a second: 987 milliseconds give 98.
    return tx::dico::RecTime{uint8_t(now.wMilliseconds / 10), uint8_t(now.wSecond),
                             uint8_t(now.wMinute), uint8_t(now.wHour)};
}
