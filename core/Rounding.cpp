#include "core/Rounding.h"

#include <charconv>
#include <cstring>

namespace {

constexpr double kRoundingBound = 1e14;
// Width of the printed field and the index of the character that decides, as amounts were
// always rounded: the (n+1)-th decimal while the text fits the field, an earlier one beyond.
constexpr int kField = 30;
constexpr int kDecidingIndex = 24;
// Printing more decimals than a double can hold changes nothing.
constexpr int kMaxPrintedDecimals = 1080;

bool InBound(double v) {
    return v >= -kRoundingBound && v <= kRoundingBound;
}

// Fixed notation with n decimals ('.' point), as printf would write it; n below 0 means 6.
int PrintFixed(char* out, size_t size, double v, int n) {
    if (n < 0)
        n = 6;
    if (n > kMaxPrintedDecimals)
        n = kMaxPrintedDecimals;
    return static_cast<int>(std::to_chars(out, out + size, v, std::chars_format::fixed, n).ptr -
                            out);
}

double ReadNumber(const char* text, int length) {
    double value = 0.0;
    std::from_chars(text, text + length, value);
    return value;
}

// The value as printed with n decimals and read back.
double PrintRounded(double v, int n) {
    char text[1500];
    return ReadNumber(text, PrintFixed(text, sizeof text, v, n));
}

// Adds one unit of the last digit of a decimal text of the magnitude (sign excepted); the text
// has room for one more character.
int IncrementLastDigit(char* text, int length) {
    int i = length - 1;
    for (; i >= 0; --i) {
        if (text[i] == '.')
            continue;
        if (text[i] == '-')
            break;
        if (text[i] != '9') {
            ++text[i];
            return length;
        }
        text[i] = '0';
    }
    // Carried past the first digit: "9.99" became "0.00", put the new leading 1 in front.
    const int first = i + 1;
    std::memmove(text + first + 1, text + first, static_cast<size_t>(length - first));
    text[first] = '1';
    return length + 1;
}

} // namespace

void RoundDecimals(double& value, int n) {
    if (!InBound(value) || n < 0)
        return;
    const int printed = n > kMaxPrintedDecimals - 6 ? kMaxPrintedDecimals : n + 6;
    char text[1200];
    const int length = PrintFixed(text, sizeof text - 1, value, printed);
    const int cut = length <= kField ? length - (kField - kDecidingIndex) : kDecidingIndex;
    int kept = cut;
    // The rounded-up text is built in decimal, so the result is the double nearest to the
    // rounded decimal (adding 10^-n in binary would give 0.29000000000000004 for 0.285).
    if (text[cut] >= '5')
        kept = IncrementLastDigit(text, cut);
    const double result = ReadNumber(text, kept);
    value = result == 0.0 ? 0.0 : result;
}

Chaine FormatDecimal(double& value, int n, bool starFill) {
    if (!InBound(value))
        return Chaine();
    RoundDecimals(value, n);
    char text[1200];
    int length = PrintFixed(text, sizeof text, value, n);
    if (starFill) {
        constexpr int kWidth = 15;
        if (length < kWidth) {
            std::memmove(text + (kWidth - length), text, static_cast<size_t>(length));
            std::memset(text, ' ', static_cast<size_t>(kWidth - length));
            length = kWidth;
        }
        text[length] = 0;
        StarFill(text, length);
    }
    return Chaine(text, length);
}

void StarFill(char* text, int length) {
    for (int i = 0; text && i < length && text[i] != 0; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool digit = c >= '0' && c <= '9';
        const bool punctuation = (c >= 33 && c <= 47) || (c >= 58 && c <= 64) ||
                                 (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
        if (!digit && !punctuation)
            text[i] = '*';
    }
}

void MultiplyRound(double a, double& out, double b, int n) {
    if (b != 0)
        out = b * a;
    RoundDecimals(out, n);
}

void DivideRound(double a, double& out, double b, int n) {
    if (b != 0)
        out = a / b;
    RoundDecimals(out, n);
}

double ComputeAmount(double a, int op, double b, double* out, int n, bool roundOperands) {
    if (roundOperands) {
        a = PrintRounded(a, n);
        b = PrintRounded(b, n);
    }
    double result = 0.0;
    switch (op) {
    case kAmountAdd:
        result = a + b;
        break;
    case kAmountSubtract:
        result = a - b;
        break;
    case kAmountMultiply:
        result = a * b;
        break;
    case kAmountDivide:
        result = b != 0 ? a / b : 0.0;
        break;
    default:
        break;
    }
    if (roundOperands) {
        result = PrintRounded(result, n);
        if (result == 0.0)
            result = 0.0;
    }
    if (out)
        *out = result;
    return result;
}

void ApplyAmount(double& value, int op, double b, int n, bool roundOperands) {
    value = ComputeAmount(value, op, b, &value, n, roundOperands);
}

Chaine ToDecimalComma(char* text, int mode) {
    if (!text)
        return Chaine();
    char* point = std::strchr(text, '.');
    if (!point)
        return Chaine(text);
    *point = ',';
    if (mode == -1) {
        char* end = text + std::strlen(text);
        while (end > point + 1 && end[-1] == '0')
            *--end = 0;
        if (end == point + 1)
            *point = 0;
    }
    return Chaine(text);
}

double UnitRatio(int from, int to) {
    static constexpr double kScale[] = {1000.0, 1000000.0, 1000000000.0, 1.0};
    if (static_cast<unsigned>(from) > 3 || static_cast<unsigned>(to) > 3)
        return 0.0;
    return kScale[from] / kScale[to];
}
