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

#include <cfloat>
#include <cstring>

using namespace tx::fields;

namespace {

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
    const bool negative = integer.GetLength() > 0 && integer.GetAt(0) == '-';
    const Chaine digits = negative ? integer.Mid(1) : integer;
    Chaine out = negative ? Chaine("-") : Chaine();
    const int n = digits.GetLength();
    for (int i = 0; i < n; ++i) {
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
    return op == '+' || op == '-' || op == '*' || op == '/' ? type : kNoResultType;
}

// The buffer's floating value op operand stored back; false (buffer untouched) for a zero divisor.
template <class Buffer, class T> bool FloatingOp(Buffer& buffer, T operand, char op) {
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
        if (operand == 0)
            return false;
        buffer.Store(value / operand);
        return true;
    }
}

// The buffer's value a op b in the fixed-point type; false (buffer untouched) on overflow or a
// zero divisor.
template <class Buffer, class D> bool DecimalOp(Buffer& buffer, D a, const D& b, char op) {
    if (op == '/' && b.Raw() == 0)
        return false;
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
    if (tx::core::TakeFixedPointOverflow())
        return false;
    buffer.StoreRaw(a.Raw());
    return true;
}

} // namespace

// ----- Shared display -----

Chaine ErBufferAmount::FormatAmount(double value, int width, int decimals, int options,
                                    int limit) const {
    if (decimals < 0)
        decimals = 2;
    if (options & kFormatInWords)
        return InWords(value, decimals, width);
    const int cut = width == 0 || width > limit ? limit : width;
    Chaine text = FormatNumber(value, decimals, 32, ".", false);
    text.TrimLeft(' ');
    Chaine integer, fraction;
    if (!text.SplitAtChar('.', integer, fraction))
        integer = text;
    Chaine out = (options & kFormatNoGrouping) ? integer : GroupDigits(integer);
    if (!fraction.IsEmpty())
        out += MonetarySeparatorText() + fraction;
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
    if (tail.GetLength() < w)
        return Chaine('9', w - tail.GetLength()) + tail;
    return Chaine("9") + tail.Left(w - 1);
}

// ----- ErBufferDouble -----

double ErBufferDouble::Value() const {
    return Load<double>(m_data);
}
void ErBufferDouble::Store(double value) {
    Put(m_data, value);
}
void ErBufferDouble::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 8);
}
void ErBufferDouble::SetChaine(const Chaine& text) {
    Store(ParseDouble(WithoutSpaces(text)));
}
void ErBufferDouble::SetMax() {
    Store(DBL_MAX);
}
void ErBufferDouble::SetMin() {
    Store(DBL_MIN);
}
int64_t ErBufferDouble::AsInt64() const {
    return TruncateToInt64(Value());
}

Chaine ErBufferDouble::AsChaine() const {
    Chaine text;
    return text.SetDouble(Value(), -1);
}

Chaine ErBufferDouble::Format(int width, int decimals, int options) const {
    const double v = Value();
    return FormatAmount(v < -1e11 || v > 1e11 ? 0.0 : v, width, decimals, options, 15);
}

Chaine ErBufferDouble::Sample(int width, int decimals, int options) const {
    return SampleAmount(width, decimals, options, 15, true);
}

bool ErBufferDouble::Add(const ErBuffer& o) {
    return FloatingOp(*this, o.AsDouble(), '+');
}
bool ErBufferDouble::Subtract(const ErBuffer& o) {
    return FloatingOp(*this, o.AsDouble(), '-');
}
bool ErBufferDouble::Multiply(const ErBuffer& o) {
    return FloatingOp(*this, o.AsDouble(), '*');
}
bool ErBufferDouble::Divide(const ErBuffer& o) {
    return FloatingOp(*this, o.AsDouble(), '/');
}

int16_t ErBufferDouble::ResultType(char op, const ErBuffer&, int&) const {
    return AmountResultType(op, 2);
}

// ----- ErBufferFloat -----

float ErBufferFloat::Value() const {
    return Load<float>(m_data);
}
void ErBufferFloat::Store(float value) {
    Put(m_data, value);
}
void ErBufferFloat::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 4);
}

void ErBufferFloat::SetChaine(const Chaine& text) {
    Store(static_cast<float>(ParseDouble(WithoutSpaces(text))));
}

void ErBufferFloat::SetMax() {
    Store(FLT_MAX);
}
void ErBufferFloat::SetMin() {
    Store(FLT_MIN);
}
int64_t ErBufferFloat::AsInt64() const {
    return TruncateToInt64(Value());
}

Chaine ErBufferFloat::AsChaine() const {
    Chaine text;
    return text.SetDouble(Value(), -1);
}

Chaine ErBufferFloat::Format(int width, int decimals, int options) const {
    const double v = Value();
    return FormatAmount(v < -1e8 || v > 1e8 ? 0.0 : v, width, decimals, options, 12);
}

Chaine ErBufferFloat::Sample(int width, int decimals, int options) const {
    return SampleAmount(width, decimals, options, 9, true);
}

bool ErBufferFloat::Add(const ErBuffer& o) {
    return FloatingOp(*this, o.AsFloat(), '+');
}
bool ErBufferFloat::Subtract(const ErBuffer& o) {
    return FloatingOp(*this, o.AsFloat(), '-');
}
bool ErBufferFloat::Multiply(const ErBuffer& o) {
    return FloatingOp(*this, o.AsFloat(), '*');
}
bool ErBufferFloat::Divide(const ErBuffer& o) {
    return FloatingOp(*this, o.AsFloat(), '/');
}

int16_t ErBufferFloat::ResultType(char op, const ErBuffer&, int&) const {
    return AmountResultType(op, 2);
}

// ----- ErBufferDec32 -----

int32_t ErBufferDec32::Raw() const {
    return Load<int32_t>(m_data);
}
void ErBufferDec32::StoreRaw(int32_t raw) {
    Put(m_data, raw);
}
void ErBufferDec32::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 4);
}
void ErBufferDec32::Assign(const ErBuffer& src) {
    StoreRaw(src.AsDecimal32().Raw());
}

void ErBufferDec32::SetChaine(const Chaine& text) {
    EDecimal32 d;
    d.Parse(text, 0);
    StoreRaw(d.Raw());
}

void ErBufferDec32::SetDouble(double value) {
    EDecimal32 d;
    d.SetDouble(value);
    StoreRaw(d.Raw());
}

void ErBufferDec32::SetInt64(int64_t value) {
    StoreRaw(static_cast<int32_t>(static_cast<uint32_t>(value) * 1000u));
}

void ErBufferDec32::SetDecimal64(const EDecimal64& value) {
    StoreRaw(static_cast<int32_t>(value.Raw() / 10000));
}

void ErBufferDec32::SetMax() {
    StoreRaw(kMaxDecimal32Raw);
}
void ErBufferDec32::SetMin() {
    StoreRaw(kMinDecimal32Raw);
}
double ErBufferDec32::AsDouble() const {
    return AsDecimal32().ToDouble();
}

EDecimal32 ErBufferDec32::AsDecimal32() const {
    EDecimal32 d;
    d.SetRaw(Raw());
    return d;
}

EDecimal64 ErBufferDec32::AsDecimal64() const {
    EDecimal64 d;
    d.SetRaw(static_cast<int64_t>(Raw()) * 10000);
    return d;
}

int64_t ErBufferDec32::AsInt64() const {
    return AsDecimal32().IntegerPart();
}

Chaine ErBufferDec32::AsChaine() const {
    char text[128];
    AsDecimal32().ToText(text, 0, 2);
    return WithMonetarySeparator(text);
}

Chaine ErBufferDec32::Format(int width, int decimals, int options) const {
    return FormatAmount(AsDouble(), width, decimals, options, 12);
}

Chaine ErBufferDec32::Sample(int width, int decimals, int options) const {
    return SampleAmount(width, decimals, options, 12, true);
}

bool ErBufferDec32::IsEqual(const ErBuffer& o) const {
    return Raw() == o.AsDecimal32().Raw();
}
bool ErBufferDec32::IsLessOrEqual(const ErBuffer& o) const {
    return Raw() <= o.AsDecimal32().Raw();
}
bool ErBufferDec32::IsGreaterOrEqual(const ErBuffer& o) const {
    return Raw() >= o.AsDecimal32().Raw();
}

bool ErBufferDec32::Add(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal32(), o.AsDecimal32(), '+');
}

bool ErBufferDec32::Subtract(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal32(), o.AsDecimal32(), '-');
}

bool ErBufferDec32::Multiply(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal32(), o.AsDecimal32(), '*');
}

bool ErBufferDec32::Divide(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal32(), o.AsDecimal32(), '/');
}

int16_t ErBufferDec32::ResultType(char op, const ErBuffer& operand, int&) const {
    return AmountResultType(op, operand.ArithmeticType() == 2 ? 2 : 20);
}

// ----- ErBufferDec64 -----

int64_t ErBufferDec64::Raw() const {
    return Load<int64_t>(m_data);
}
void ErBufferDec64::StoreRaw(int64_t raw) {
    Put(m_data, raw);
}
void ErBufferDec64::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 8);
}
void ErBufferDec64::Assign(const ErBuffer& src) {
    StoreRaw(src.AsDecimal64().Raw());
}

void ErBufferDec64::SetChaine(const Chaine& text) {
    EDecimal64 d;
    d.Parse(text, 0);
    StoreRaw(d.Raw());
}

void ErBufferDec64::SetDouble(double value) {
    EDecimal64 d;
    d.SetDouble(value);
    StoreRaw(d.Raw());
}

void ErBufferDec64::SetInt64(int64_t value) {
    StoreRaw(static_cast<int64_t>(static_cast<int32_t>(value)) * EDecimal64::kScale);
}

void ErBufferDec64::SetDecimal64(const EDecimal64& value) {
    StoreRaw(value.Raw());
}
void ErBufferDec64::SetMax() {
    StoreRaw(kMaxDecimal64Raw);
}
void ErBufferDec64::SetMin() {
    StoreRaw(kMinDecimal64Raw);
}
double ErBufferDec64::AsDouble() const {
    return AsDecimal64().ToDouble();
}

EDecimal32 ErBufferDec64::AsDecimal32() const {
    EDecimal32 d;
    d.SetRaw(static_cast<int32_t>(Raw() / 10000));
    return d;
}

EDecimal64 ErBufferDec64::AsDecimal64() const {
    EDecimal64 d;
    d.SetRaw(Raw());
    return d;
}

int64_t ErBufferDec64::AsInt64() const {
    return static_cast<int32_t>(Raw() / EDecimal64::kScale);
}

Chaine ErBufferDec64::AsChaine() const {
    char text[128];
    AsDecimal64().ToText(text, 0, 2);
    return WithMonetarySeparator(text);
}

Chaine ErBufferDec64::Format(int width, int decimals, int options) const {
    return FormatAmount(AsDouble(), width, decimals, options, 15);
}

Chaine ErBufferDec64::Sample(int width, int decimals, int options) const {
    return SampleAmount(width, decimals, options, 15, true);
}

bool ErBufferDec64::IsEqual(const ErBuffer& o) const {
    return Raw() == o.AsDecimal64().Raw();
}
bool ErBufferDec64::IsLessOrEqual(const ErBuffer& o) const {
    return Raw() <= o.AsDecimal64().Raw();
}
bool ErBufferDec64::IsGreaterOrEqual(const ErBuffer& o) const {
    return Raw() >= o.AsDecimal64().Raw();
}

bool ErBufferDec64::Add(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal64(), o.AsDecimal64(), '+');
}

bool ErBufferDec64::Subtract(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal64(), o.AsDecimal64(), '-');
}

bool ErBufferDec64::Multiply(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal64(), o.AsDecimal64(), '*');
}

bool ErBufferDec64::Divide(const ErBuffer& o) {
    return DecimalOp(*this, AsDecimal64(), o.AsDecimal64(), '/');
}

int16_t ErBufferDec64::ResultType(char op, const ErBuffer&, int&) const {
    return AmountResultType(op, 20);
}

// ----- ErBufferCurrency -----

int64_t ErBufferCurrency::Raw() const {
    return Load<int64_t>(m_data);
}
void ErBufferCurrency::StoreRaw(int64_t raw) {
    Put(m_data, raw);
}
void ErBufferCurrency::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 8);
}
void ErBufferCurrency::Assign(const ErBuffer& src) {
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
    d.SetRaw(static_cast<int32_t>(Raw() / 10));
    return d;
}

int64_t ErBufferCurrency::AsInt64() const {
    return static_cast<int32_t>(Raw() / ECurrency::kScale);
}

Chaine ErBufferCurrency::AsChaine() const {
    return AsCurrency().ToChaine(4, 32, '.');
}

Chaine ErBufferCurrency::Format(int width, int decimals, int) const {
    return AsCurrency().ToChaine(decimals, width, MonetarySeparator());
}

Chaine ErBufferCurrency::Sample(int width, int decimals, int options) const {
    return SampleAmount(width, decimals, options, 15, false);
}

bool ErBufferCurrency::IsEqual(const ErBuffer& o) const {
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
    if (!c.Multiply(o.AsCurrency(), 4))
        return false;
    StoreRaw(c.Raw());
    return true;
}

bool ErBufferCurrency::Divide(const ErBuffer& o) {
    const ECurrency d = o.AsCurrency();
    ECurrency c = AsCurrency();
    if (d.Raw() == 0 || !c.Divide(d))
        return false;
    StoreRaw(c.Raw());
    return true;
}

int16_t ErBufferCurrency::ResultType(char op, const ErBuffer&, int&) const {
    return AmountResultType(op, 20);
}
