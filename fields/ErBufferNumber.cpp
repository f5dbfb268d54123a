// Floating, fixed-point decimal and currency buffers (see ErBufferNumber.h).
#include "fields/ErBufferNumber.h"

#include "core/AmountInWords.h"
#include "core/Currency.h"
#include "core/Decimal.h"
#include "core/FixedPoint.h"
#include "core/Loc.h"
#include "core/NumberText.h"
#include "fields/DicoBounds.h"
#include "fields/ValueText.h"

#include <cstring>
#include <limits>
#include <type_traits>

using namespace tx::fields;

namespace {

// Keeps amounts as floating values, scaled integers or currency values, and produces their text.
// Each class reads its bytes into its own type, converts the operand of a comparison or operation
// to that type, and writes back only when the operation succeeds. FloatingOp and DecimalOp hold
// the arithmetic for the two templates, while the currency class does its own overflow checks.
// Display text for the floating and decimal classes goes through FormatAmount, and all samples go
// through SampleAmount. The language texts are looked up at each call, so the separator follows
// the current language object.
const Chaine& MonetarySeparatorText() {
    return ELoc::Instance().Language().NumberTexts().m_monDecimal;
}

Chaine InWords(double value, int decimals, int width) {
    const LanguageCache& texts = ELoc::Instance().Language().NumberTexts();
    return CutUnlessZero(
        AmountInWordsText(value, texts.m_currencyUnit, texts.m_subUnitName, decimals, true), width);
}

// Integer digits grouped by three with one blank; a minus sign stays before the first digit.
Chaine GroupDigits(const Chaine& integer) {
    // The sign is taken off before counting, otherwise it would pass for a digit: "-123456" must
    // give "-123 456" and not "- 123 456".
    const bool negative = integer.GetLength() > 0 && integer.GetAt(0) == '-';
    const Chaine digits = negative ? integer.Mid(1) : integer;
    Chaine out = negative ? Chaine("-") : Chaine();
    const int n = digits.GetLength();
    for (int i = 0; i < n; ++i) {
        // Counts the digits still to come, so groups line up from the right: "1234567" gets blanks
        // before indexes 1 and 4, giving "1 234 567". The test on i prevents a leading blank.
        if (i > 0 && (n - i) % 3 == 0)
            out += ' ';
        out += digits.GetAt(i);
    }
    return out;
}

// The decimal comma of the fixed-point text replaced by the monetary separator.
Chaine WithMonetarySeparator(const char* text) {
    Chaine out(text);
    out.Replace(",", MonetarySeparatorText());
    return out;
}

int16_t AmountResultType(char op, int16_t type) {
    // An operator outside these four has no result type; otherwise the caller's choice of type is
    // returned.
    return op == '+' || op == '-' || op == '*' || op == '/' ? type : kNoResultType;
}

// The buffer's floating value op operand stored back; false (buffer untouched) for a zero divisor.
template <class Buffer, class T> bool FloatingOp(Buffer& buffer, T operand, char op) {
    // The calculation runs in the buffer's own type, and a result too large for it is stored as is
    // with true returned; only a zero divisor is refused.
    const T value = buffer.Value();
    switch (op) {
    case '+':
        buffer.Store(value + operand);
        return true;
    case '-':
        buffer.Store(value - operand);
        return true;
    case '*':
        buffer.Store(value * operand);
        return true;
    default:
        // The default branch is the division, so a caller must pass one of the four operators.
        // Negative zero also compares equal to 0 and is refused.
        if (operand == 0)
            return false;
        buffer.Store(value / operand);
        return true;
    }
}

// The buffer's value a op b in the fixed-point type; false (buffer untouched) on overflow or a
// zero divisor.
template <class Buffer, class D> bool DecimalOp(Buffer& buffer, D a, const D& b, char op) {
    // Tested on the raw value and before any arithmetic, so the division below never sees a zero
    // divisor.
    if (op == '/' && b.Raw() == 0)
        return false;
    // Clears an overflow left over from earlier fixed-point work, which would otherwise be blamed
    // on this operation by the second call below.
    tx::core::TakeFixedPointOverflow();
    switch (op) {
    case '+':
        a += b;
        break;
    case '-':
        a -= b;
        break;
    case '*':
        a *= b;
        break;
    default:
        a /= b;
        break;
    }
    // The parameter a is a copy, so returning here leaves the buffer with its old value.
    if (tx::core::TakeFixedPointOverflow())
        return false;
    buffer.StoreRaw(a.Raw());
    return true;
}

// The 32-bit decimal type holds three decimals, the 64-bit one seven.
template <class D> constexpr bool kIsDec32 = std::is_same_v<D, EDecimal32>;

} // namespace

// ----- Shared display -----

Chaine ErBufferAmount::FormatAmount(double value, int width, int decimals, int options,
                                    int limit) const {
    if (decimals < 0)
        decimals = 2;
    // Words are produced before the limit is applied, so only the caller's width matters for them.
    if (options & kFormatInWords)
        return InWords(value, decimals, width);
    // With a limit of 15, widths 0 and 40 both give 15, and width 10 stays 10.
    const int cut = width == 0 || width > limit ? limit : width;
    // Formatted with a fixed point, whatever the locale, so that the split below can find it. The
    // padding is trimmed because GroupDigits expects the sign or a digit first.
    Chaine text = FormatNumber(value, decimals, 32, ".", false);
    text.TrimLeft(' ');
    Chaine integer, fraction;
    // With no decimals there is no point to split at, and the whole text is the integer part.
    if (!text.SplitAtChar('.', integer, fraction))
        integer = text;
    // Only the integer part is grouped: -1234567.5 with two decimals splits into "-1234567" and
    // "50" and becomes "-1 234 567", the separator, then "50".
    Chaine out = (options & kFormatNoGrouping) ? integer : GroupDigits(integer);
    if (!fraction.IsEmpty())
        out += MonetarySeparatorText() + fraction;
    // The cut comes last, so blanks, sign and separator all count towards the width.
    return CutToWidth(out, cut);
}

Chaine ErBufferAmount::SampleAmount(int width, int decimals, int options, int limit,
                                    bool inWords) const {
    if (decimals < 0)
        decimals = 2;
    if (inWords && (options & kFormatInWords))
        return InWords(999.99, decimals, width);
    const int w = width <= 0 || width > limit ? limit : width;
    const Chaine tail = Chaine(MonetarySeparator(), 1) + Chaine('9', decimals);
    // The integer digits fill what the tail leaves: width 8 with two decimals has a tail of 3 and
    // gets five nines before it. If the tail fills the width, one leading nine is kept and the
    // tail is shortened: width 3 gives a nine, the separator and a nine.
    if (tail.GetLength() < w)
        return Chaine('9', w - tail.GetLength()) + tail;
    return Chaine("9") + tail.Left(w - 1);
}

// ----- Floating buffers -----

template <class T, int16_t Code> T ErBufferFloatingT<T, Code>::Value() const {
    return Load<T>(m_data);
}
template <class T, int16_t Code> void ErBufferFloatingT<T, Code>::Store(T value) {
    Put(m_data, value);
}
template <class T, int16_t Code> T ErBufferFloatingT<T, Code>::Read(const ErBuffer& other) {
    // Each type asks the operand for its own precision, so a float buffer compares and calculates
    // with the operand rounded to float.
    if constexpr (std::is_same_v<T, float>)
        return other.AsFloat();
    else
        return other.AsDouble();
}
template <class T, int16_t Code> void ErBufferFloatingT<T, Code>::CopyFrom(const ErBuffer& src) {
    // Raw bytes: the source must already hold the same floating type.
    std::memcpy(m_data, src.GetData(), sizeof(T));
}

template <class T, int16_t Code> void ErBufferFloatingT<T, Code>::SetChaine(const Chaine& text) {
    // Spaces go first, so a text with grouped digits can be parsed as one number.
    Store(static_cast<T>(ParseDouble(WithoutSpaces(text))));
}

template <class T, int16_t Code> void ErBufferFloatingT<T, Code>::SetMax() {
    Store(std::numeric_limits<T>::max());
}
template <class T, int16_t Code> void ErBufferFloatingT<T, Code>::SetMin() {
    Store(std::numeric_limits<T>::min());
}
template <class T, int16_t Code> int64_t ErBufferFloatingT<T, Code>::AsInt64() const {
    return TruncateToInt64(Value());
}

template <class T, int16_t Code> Chaine ErBufferFloatingT<T, Code>::AsChaine() const {
    Chaine text;
    return text.SetDouble(Value(), -1);
}

// Beyond the digits the type holds in full, a value shows as 0.
template <class T, int16_t Code>
Chaine ErBufferFloatingT<T, Code>::Format(int width, int decimals, int options) const {
    constexpr bool single = std::is_same_v<T, float>;
    constexpr double bound = single ? 1e8 : 1e11;
    const double v = Value();
    // The bounds themselves are still shown: a float of exactly 100000000 is formatted, while
    // 150000000 shows as 0. Only the text changes; the stored value is untouched.
    return FormatAmount(v < -bound || v > bound ? 0.0 : v, width, decimals, options,
                        single ? 12 : 15);
}

template <class T, int16_t Code>
Chaine ErBufferFloatingT<T, Code>::Sample(int width, int decimals, int options) const {
    // With no width and two decimals, a float sample takes its limit of 9: six nines, the
    // separator and two nines.
    return SampleAmount(width, decimals, options, std::is_same_v<T, float> ? 9 : 15, true);
}

template <class T, int16_t Code> bool ErBufferFloatingT<T, Code>::Add(const ErBuffer& o) {
    return FloatingOp(*this, Read(o), '+');
}
template <class T, int16_t Code> bool ErBufferFloatingT<T, Code>::Subtract(const ErBuffer& o) {
    return FloatingOp(*this, Read(o), '-');
}
template <class T, int16_t Code> bool ErBufferFloatingT<T, Code>::Multiply(const ErBuffer& o) {
    return FloatingOp(*this, Read(o), '*');
}
template <class T, int16_t Code> bool ErBufferFloatingT<T, Code>::Divide(const ErBuffer& o) {
    return FloatingOp(*this, Read(o), '/');
}

template <class T, int16_t Code>
int16_t ErBufferFloatingT<T, Code>::ResultType(char op, const ErBuffer&, int&) const {
    // A float buffer also announces a double result, whatever the operand is.
    return AmountResultType(op, kTypeDouble);
}

// Instantiated here because the bodies are not visible to files that include the header.
template class ErBufferFloatingT<double, kTypeDouble>;
template class ErBufferFloatingT<float, kTypeFloat>;

// ----- Fixed-point decimal buffers -----

template <class D, class R, int16_t Code> R ErBufferDecimalT<D, R, Code>::Raw() const {
    return Load<R>(m_data);
}
template <class D, class R, int16_t Code> void ErBufferDecimalT<D, R, Code>::StoreRaw(R raw) {
    Put(m_data, raw);
}
template <class D, class R, int16_t Code> D ErBufferDecimalT<D, R, Code>::Value() const {
    D d;
    d.SetRaw(Raw());
    return d;
}
template <class D, class R, int16_t Code>
D ErBufferDecimalT<D, R, Code>::Read(const ErBuffer& other) {
    // Converts the operand to this buffer's scale, which is what allows raw values to be compared
    // directly afterwards.
    if constexpr (kIsDec32<D>)
        return other.AsDecimal32();
    else
        return other.AsDecimal64();
}
template <class D, class R, int16_t Code>
void ErBufferDecimalT<D, R, Code>::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), sizeof(R));
}
template <class D, class R, int16_t Code>
void ErBufferDecimalT<D, R, Code>::Assign(const ErBuffer& src) {
    // Goes through the decimal type, unlike CopyFrom, so the source may be of another class or
    // scale.
    StoreRaw(Read(src).Raw());
}

template <class D, class R, int16_t Code>
void ErBufferDecimalT<D, R, Code>::SetChaine(const Chaine& text) {
    D d;
    d.Parse(text, 0);
    StoreRaw(d.Raw());
}

template <class D, class R, int16_t Code>
void ErBufferDecimalT<D, R, Code>::SetDouble(double value) {
    D d;
    d.SetDouble(value);
    StoreRaw(d.Raw());
}

template <class D, class R, int16_t Code>
void ErBufferDecimalT<D, R, Code>::SetInt64(int64_t value) {
    // The 32-bit product is formed in unsigned arithmetic, so a value out of range wraps without
    // undefined behaviour: 25 stores 25000, but 3000000 stores -1294967296. The 64-bit type first
    // narrows the value to 32 bits, after which the scaled product always fits.
    if constexpr (kIsDec32<D>)
        StoreRaw(static_cast<int32_t>(static_cast<uint32_t>(value) * 1000u));
    else
        StoreRaw(static_cast<int64_t>(static_cast<int32_t>(value)) * EDecimal64::kScale);
}

template <class D, class R, int16_t Code>
void ErBufferDecimalT<D, R, Code>::SetDecimal64(const EDecimal64& value) {
    // Dropping four of seven decimals divides by 10000 and truncates towards zero: 1.2345678, raw
    // 12345678, becomes raw 1234, that is 1.234.
    if constexpr (kIsDec32<D>)
        StoreRaw(static_cast<int32_t>(value.Raw() / 10000));
    else
        StoreRaw(value.Raw());
}

template <class D, class R, int16_t Code> void ErBufferDecimalT<D, R, Code>::SetMax() {
    if constexpr (kIsDec32<D>)
        StoreRaw(kMaxDecimal32Raw);
    else
        StoreRaw(kMaxDecimal64Raw);
}
template <class D, class R, int16_t Code> void ErBufferDecimalT<D, R, Code>::SetMin() {
    if constexpr (kIsDec32<D>)
        StoreRaw(kMinDecimal32Raw);
    else
        StoreRaw(kMinDecimal64Raw);
}
template <class D, class R, int16_t Code> double ErBufferDecimalT<D, R, Code>::AsDouble() const {
    return Value().ToDouble();
}

template <class D, class R, int16_t Code>
EDecimal32 ErBufferDecimalT<D, R, Code>::AsDecimal32() const {
    if constexpr (kIsDec32<D>) {
        return Value();
    } else {
        EDecimal32 d;
        // Same scale change as in SetDecimal64; the cast keeps the low 32 bits, so a value beyond
        // about 2147483 does not survive.
        d.SetRaw(static_cast<int32_t>(Raw() / 10000));
        return d;
    }
}

template <class D, class R, int16_t Code>
EDecimal64 ErBufferDecimalT<D, R, Code>::AsDecimal64() const {
    if constexpr (kIsDec32<D>) {
        EDecimal64 d;
        // Widened before multiplying, since the product would overflow 32 bits: raw 1234 becomes
        // 12340000. Nothing is lost in this direction.
        d.SetRaw(static_cast<int64_t>(Raw()) * 10000);
        return d;
    } else {
        return Value();
    }
}

template <class D, class R, int16_t Code> int64_t ErBufferDecimalT<D, R, Code>::AsInt64() const {
    if constexpr (kIsDec32<D>)
        return Value().IntegerPart();
    else
        return static_cast<int32_t>(Raw() / EDecimal64::kScale);
}

template <class D, class R, int16_t Code> Chaine ErBufferDecimalT<D, R, Code>::AsChaine() const {
    char text[128];
    Value().ToText(text, 0, 2);
    return WithMonetarySeparator(text);
}

template <class D, class R, int16_t Code>
Chaine ErBufferDecimalT<D, R, Code>::Format(int width, int decimals, int options) const {
    // The decimal is converted to double for display, so it shares grouping, separator and amount
    // in words with the floating classes.
    return FormatAmount(AsDouble(), width, decimals, options, kWidthLimit);
}

template <class D, class R, int16_t Code>
Chaine ErBufferDecimalT<D, R, Code>::Sample(int width, int decimals, int options) const {
    return SampleAmount(width, decimals, options, kWidthLimit, true);
}

template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::IsEqual(const ErBuffer& o) const {
    // Digits the buffer's type cannot hold are ignored: a 32-bit 1.234 equals a 64-bit 1.2345678,
    // but with the 64-bit buffer on the left the two differ.
    return Raw() == Read(o).Raw();
}
template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::IsLessOrEqual(const ErBuffer& o) const {
    return Raw() <= Read(o).Raw();
}
template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::IsGreaterOrEqual(const ErBuffer& o) const {
    return Raw() >= Read(o).Raw();
}

template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::Add(const ErBuffer& o) {
    // Value() hands over a copy; DecimalOp stores the new raw value only if nothing overflowed.
    return DecimalOp(*this, Value(), Read(o), '+');
}
template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::Subtract(const ErBuffer& o) {
    return DecimalOp(*this, Value(), Read(o), '-');
}
template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::Multiply(const ErBuffer& o) {
    return DecimalOp(*this, Value(), Read(o), '*');
}
template <class D, class R, int16_t Code>
bool ErBufferDecimalT<D, R, Code>::Divide(const ErBuffer& o) {
    return DecimalOp(*this, Value(), Read(o), '/');
}

// The 32-bit type gives a floating result with a floating operand.
template <class D, class R, int16_t Code>
int16_t ErBufferDecimalT<D, R, Code>::ResultType(char op, const ErBuffer& operand, int&) const {
    // Adding a double to the 32-bit type announces a double, and adding another decimal announces
    // kTypeDec64. The 64-bit type stays kTypeDec64 even with a floating operand.
    if constexpr (kIsDec32<D>)
        return AmountResultType(op,
                                operand.ArithmeticType() == kTypeDouble ? kTypeDouble : kTypeDec64);
    else
        return AmountResultType(op, kTypeDec64);
}

template class ErBufferDecimalT<EDecimal32, int32_t, kTypeDec32>;
template class ErBufferDecimalT<EDecimal64, int64_t, kTypeDec64>;

// ----- ErBufferCurrency -----

int64_t ErBufferCurrency::Raw() const {
    return Load<int64_t>(m_data);
}
void ErBufferCurrency::StoreRaw(int64_t raw) {
    Put(m_data, raw);
}
void ErBufferCurrency::CopyFrom(const ErBuffer& src) {
    // The 8 bytes are the raw 64-bit amount, so the source must store a currency in the same form.
    std::memcpy(m_data, src.GetData(), 8);
}
void ErBufferCurrency::Assign(const ErBuffer& src) {
    // The source performs the conversion to currency, so any buffer class can be assigned.
    StoreRaw(src.AsCurrency().Raw());
}
void ErBufferCurrency::SetCurrency(const ECurrency& value) {
    StoreRaw(value.Raw());
}

void ErBufferCurrency::SetChaine(const Chaine& text) {
    ECurrency c;
    c.Parse(text);
    StoreRaw(c.Raw());
}

void ErBufferCurrency::SetDouble(double value) {
    ECurrency c;
    c.SetDouble(value);
    StoreRaw(c.Raw());
}

void ErBufferCurrency::SetInt64(int64_t value) {
    ECurrency c;
    c.SetInt64(value);
    StoreRaw(c.Raw());
}

void ErBufferCurrency::SetDecimal64(const EDecimal64& value) {
    ECurrency c;
    c.SetDecimal64(value);
    StoreRaw(c.Raw());
}

double ErBufferCurrency::AsDouble() const {
    return AsCurrency().ToDouble();
}
ECurrency ErBufferCurrency::AsCurrency() const {
    return ECurrency::FromRaw(Raw());
}
EDecimal64 ErBufferCurrency::AsDecimal64() const {
    return AsCurrency().ToDecimal64();
}

// raw x 1000 / 10^4 and raw x 1000 / 10^7, without the overflow of the intermediate product.
EDecimal32 ErBufferCurrency::AsDecimal32() const {
    EDecimal32 d;
    // Four decimals become three by dividing by 10, truncating towards zero: 1.2345, raw 12345,
    // gives raw 1234. The cast keeps the low 32 bits.
    d.SetRaw(static_cast<int32_t>(Raw() / 10));
    return d;
}

int64_t ErBufferCurrency::AsInt64() const {
    // The decimals are cut off, not rounded: 12.9999 gives 12. The result is limited to 32 bits
    // before it is widened again.
    return static_cast<int32_t>(Raw() / ECurrency::kScale);
}

Chaine ErBufferCurrency::AsChaine() const {
    // Uses a fixed point and four decimals, so this text does not vary with the locale, whereas
    // Format takes the monetary separator.
    return AsCurrency().ToChaine(4, 32, '.');
}

Chaine ErBufferCurrency::Format(int width, int decimals, int) const {
    // The options are ignored, so grouping flags and the amount in words have no effect here.
    return AsCurrency().ToChaine(decimals, width, MonetarySeparator());
}

Chaine ErBufferCurrency::Sample(int width, int decimals, int options) const {
    // Passing false keeps the sample numeric even if the option for words is set, in line with
    // Format.
    return SampleAmount(width, decimals, options, 15, false);
}

bool ErBufferCurrency::IsEqual(const ErBuffer& o) const {
    // Both raw values have the same scale once the operand is a currency, so the comparison is
    // exact and involves no floating step.
    return Raw() == o.AsCurrency().Raw();
}
bool ErBufferCurrency::IsLessOrEqual(const ErBuffer& o) const {
    return Raw() <= o.AsCurrency().Raw();
}
bool ErBufferCurrency::IsGreaterOrEqual(const ErBuffer& o) const {
    return Raw() >= o.AsCurrency().Raw();
}

bool ErBufferCurrency::Add(const ErBuffer& o) {
    int64_t sum = 0;
    // The sum goes to a local variable, so an overflow returns false with the amount unchanged.
    // Equal scales add directly: 1.25 + 2.50 is 12500 + 25000 = 37500.
    if (__builtin_add_overflow(Raw(), o.AsCurrency().Raw(), &sum))
        return false;
    StoreRaw(sum);
    return true;
}

bool ErBufferCurrency::Subtract(const ErBuffer& o) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(Raw(), o.AsCurrency().Raw(), &difference))
        return false;
    StoreRaw(difference);
    return true;
}

bool ErBufferCurrency::Multiply(const ErBuffer& o) {
    ECurrency c = AsCurrency();
    // Works on a copy, because a product that fails must not reach the buffer.
    if (!c.Multiply(o.AsCurrency(), 4))
        return false;
    StoreRaw(c.Raw());
    return true;
}

bool ErBufferCurrency::Divide(const ErBuffer& o) {
    const ECurrency d = o.AsCurrency();
    ECurrency c = AsCurrency();
    // The zero test comes first and short-circuits, so Divide is never called with a zero divisor.
    // Either failure leaves the buffer as it was.
    if (d.Raw() == 0 || !c.Divide(d))
        return false;
    StoreRaw(c.Raw());
    return true;
}

int16_t ErBufferCurrency::ResultType(char op, const ErBuffer&, int&) const {
    // Even two currencies announce a 64-bit decimal result, not a currency.
    return AmountResultType(op, kTypeDec64);
}
