// Roman numerals: each decimal digit gives its letters from the pair of its position and the
// one-letter of the next position.
#include "core/Roman.h"

#include "core/Chaine.h"

#include <cstring>

size_t RomanNumeral(int n, char* out) {
    static const char kLetters[] = "IVXLCDM";
    if (n < 0 || n > 3999)
        return 0;
    // Built from the end of a scratch buffer, since each digit goes in front of the others.
    char buf[16];
    size_t start = sizeof buf;
    for (int pos = 0; pos < 4; ++pos, n /= 10) {
        int d = n % 10;
        char one = kLetters[2 * pos];
        char five = pos < 3 ? kLetters[2 * pos + 1] : 0;
        char ten = pos < 3 ? kLetters[2 * pos + 2] : 0;
        char digit[4];
        size_t len = 0;
        if (d >= 1 && d <= 3) {
            for (int i = 0; i < d; ++i)
                digit[len++] = one;
        } else if (d == 4) {
            digit[len++] = one;
            digit[len++] = five;
        } else if (d >= 5 && d <= 8) {
            digit[len++] = five;
            for (int i = 5; i < d; ++i)
                digit[len++] = one;
        } else if (d == 9) {
            digit[len++] = one;
            digit[len++] = ten;
        }
        start -= len;
        std::memcpy(buf + start, digit, len);
    }
    size_t length = sizeof buf - start;
    std::memcpy(out, buf + start, length);
    return length;
}

Chaine& SetRoman(Chaine& text, int n) {
    if (n >= 4000)
        return text.Empty();
    char buf[16];
    size_t len = RomanNumeral(n, buf);
    return text = Chaine(buf, static_cast<int>(len)) + text;
}
