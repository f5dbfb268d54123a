// Text, character, raw and identifier buffers (see ErBufferText.h).
#include "fields/ErBufferText.h"

#include "core/CaseTables.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "core/HexDigits.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "env/Date.h"
#include "env/Time.h"
#include "fields/ValueText.h"
#include "platform/engine/BlobValue.h"
#include "platform/engine/HandleTable.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace tx::fields;

namespace {

tx::engine::HandleTable<Chaine>& Texts() {
    static tx::engine::HandleTable<Chaine> table;
    return table;
}

int CompareBytes(const Chaine& a, const Chaine& b) {
    const int n = std::min(a.GetLength(), b.GetLength());
    const int c = std::memcmp(a.c_str(), b.c_str(), static_cast<size_t>(n));
    if (c != 0)
        return c;
    return a.GetLength() < b.GetLength() ? -1 : a.GetLength() > b.GetLength() ? 1 : 0;
}

// The sample of a text area: blanks every ten positions, letters A to Z in turn elsewhere.
Chaine LetterSample(int n) {
    Chaine out;
    char* p = out.GetBuffer(n);
    int letter = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 10 == 0) {
            p[i] = ' ';
        } else {
            p[i] = static_cast<char>('A' + letter);
            letter = (letter + 1) % 26;
        }
    }
    out.ReleaseBuffer(n);
    return out;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// ----- ErBufferTextual -----

void ErBufferTextual::SetInt64(int64_t value) {
    Chaine text;
    SetChaine(text.SetLong(static_cast<int32_t>(value)));
}

void ErBufferTextual::SetDouble(double value) {
    SetChaine(TwoDecimals(value));
}

void ErBufferTextual::SetDecimal64(const EDecimal64& value) {
    char text[128];
    value.ToText(text, 0, 2);
    SetChaine(Chaine(text));
}

void ErBufferTextual::SetBool(bool value) {
    SetChaine(ELoc::Instance().YesNoWord(value));
}
void ErBufferTextual::SetDate(const sDate& value) {
    SetChaine(value.FormatStyle(3));
}
void ErBufferTextual::SetTime(const sTime& value) {
    SetChaine(value.FormatStyle(3));
}

double ErBufferTextual::AsDouble() const {
    const Chaine text = AsChaine();
    return ParseDouble(ReadsDoubleWithoutSpaces() ? WithoutSpaces(text) : text);
}

int64_t ErBufferTextual::AsInt64() const {
    return ParseSigned(WithoutSpaces(AsChaine()), INT32_MIN, INT32_MAX);
}

EDecimal32 ErBufferTextual::AsDecimal32() const {
    EDecimal32 d;
    d.Parse(AsChaine(), 0);
    return d;
}

EDecimal64 ErBufferTextual::AsDecimal64() const {
    EDecimal64 d;
    d.Parse(AsChaine(), 0);
    return d;
}

sDate ErBufferTextual::AsDate() const {
    sDate d;
    if (!d.ParseStyle(AsChaine(), -1))
        d.SetNull();
    return d;
}

sTime ErBufferTextual::AsTime() const {
    sTime t;
    if (ReadsTimeByPattern()) {
        if (!t.ParseStyle(AsChaine(), -1))
            t = sTime();
    } else {
        t.SetFromText(AsChaine());
    }
    return t;
}

bool ErBufferTextual::AsBool() const {
    bool value = false;
    return ELoc::Instance().ParseBool(AsChaine(), value) && value;
}

int ErBufferTextual::CompareText(const ErBuffer& other) const {
    return CompareBytes(AsChaine(), other.AsChaine());
}

bool ErBufferTextual::IsEqual(const ErBuffer& other) const {
    return CompareText(other) == 0;
}
bool ErBufferTextual::IsLessOrEqual(const ErBuffer& other) const {
    return CompareText(other) <= 0;
}
bool ErBufferTextual::IsGreaterOrEqual(const ErBuffer& other) const {
    return CompareText(other) >= 0;
}

int16_t ErBufferTextual::ResultType(char op, const ErBuffer& operand, int& size) const {
    if (op != '+')
        return kNoResultType;
    size = AsChaine().GetLength() + operand.AsChaine().GetLength() + 1;
    return 0;
}

void ErBufferTextual::SetTwoDigitNumber(unsigned n) {
    Chaine text;
    SetChaine(text.Format("%.2u", n));
}

// ----- ErBufferZString -----

void ErBufferZString::UpperInPlace() {
    if (m_upperCase && m_data != nullptr)
        UpperBuffer(static_cast<char*>(m_data), static_cast<unsigned>(m_size));
}

void ErBufferZString::CopyFrom(const ErBuffer& src) {
    if (m_data == nullptr || src.GetData() == nullptr || m_size <= 0)
        return;
    if (src.GetSize() < m_size) {
        std::memcpy(m_data, src.GetData(), static_cast<size_t>(std::max(0, src.GetSize())));
        std::memset(Bytes() + std::max(0, src.GetSize()), 0,
                    static_cast<size_t>(m_size - std::max(0, src.GetSize())));
    } else {
        std::memcpy(m_data, src.GetData(), static_cast<size_t>(m_size));
        Bytes()[m_size - 1] = 0;
    }
    UpperInPlace();
}

void ErBufferZString::Assign(const ErBuffer& src) {
    if (m_data == nullptr || m_size <= 0)
        return;
    src.CopyTextTo(static_cast<char*>(m_data), static_cast<int16_t>(std::min(m_size, 32767)), true);
    UpperInPlace();
}

void ErBufferZString::SetChaine(const Chaine& text) {
    if (m_data == nullptr || m_size <= 0)
        return;
    const Chaine prepared = PrepareText(text);
    const int n = std::min(prepared.GetLength(), m_size - 1);
    std::memcpy(m_data, prepared.c_str(), static_cast<size_t>(n));
    std::memset(Bytes() + n, 0, static_cast<size_t>(m_size - n));
}

void ErBufferZString::SetMax() {
    if (m_data == nullptr || m_size <= 0)
        return;
    std::memset(m_data, 0xFF, static_cast<size_t>(m_size - 1));
    Bytes()[m_size - 1] = 0;
}

Chaine ErBufferZString::Sample(int width, int, int) const {
    if (width < 0)
        return Chaine();
    return LetterSample(width == 0 || width >= m_size ? m_size : width);
}

Chaine ErBufferZString::Format(int width, int, int) const {
    return CutToWidth(AsChaine(), width == 0 || width >= m_size ? m_size : width);
}

Chaine ErBufferZString::AsChaine() const {
    if (m_data == nullptr || m_size <= 0)
        return Chaine();
    return Chaine(static_cast<const char*>(m_data), m_size, true);
}

bool ErBufferZString::Add(const ErBuffer& operand) {
    SetChaine(AsChaine() + operand.AsChaine());
    return true;
}

bool ErBufferZString::IsEmpty() const {
    return m_data == nullptr || m_size <= 0 || *Bytes() == 0;
}

// ----- ErBufferStr -----

void ErBufferStr::CopyFrom(const ErBuffer& src) {
    ErBuffer::CopyFrom(src);
    UpperInPlace();
}

void ErBufferStr::Assign(const ErBuffer& src) {
    if (m_data == nullptr || m_size <= 0)
        return;
    src.CopyTextTo(static_cast<char*>(m_data), static_cast<int16_t>(std::min(m_size, 32767)),
                   false);
    UpperInPlace();
}

void ErBufferStr::SetChaine(const Chaine& text) {
    if (m_data == nullptr || m_size <= 0)
        return;
    const Chaine prepared = PrepareText(text);
    const int n = std::min(prepared.GetLength(), m_size);
    std::memcpy(m_data, prepared.c_str(), static_cast<size_t>(n));
    std::memset(Bytes() + n, 0, static_cast<size_t>(m_size - n));
}

void ErBufferStr::SetDouble(double value) {
    Chaine text;
    SetChaine(text.SetInt64(TruncateToInt64(value)));
}

void ErBufferStr::SetDecimal64(const EDecimal64& value) {
    SetDouble(value.ToDouble());
}

void ErBufferStr::SetMax() {
    if (m_data != nullptr && m_size > 0)
        std::memset(m_data, 0xFF, static_cast<size_t>(m_size));
}

Chaine ErBufferStr::Format(int width, int, int) const {
    return CutToWidth(AsChaine(), width);
}

Chaine ErBufferStr::AsChaine() const {
    if (m_data == nullptr || m_size <= 0)
        return Chaine();
    return Chaine(static_cast<const char*>(m_data), m_size, true);
}

bool ErBufferStr::Add(const ErBuffer&) {
    return false;
}

// ----- ErBufferCharacter -----

signed char ErBufferCharacter::ReadChar(const ErBuffer& other) {
    const Chaine text = other.AsChaine();
    if (text.GetLength() >= 2 && text.GetAt(0) == '0' && text.GetAt(1) == 'x') {
        unsigned value = 0;
        for (int i = 2; i < text.GetLength() && tx::core::HexDigitValue(text.GetAt(i)) >= 0; ++i)
            value = value * 16 + static_cast<unsigned>(tx::core::HexDigitValue(text.GetAt(i)));
        return static_cast<signed char>(value & 0xFF);
    }
    return static_cast<signed char>(text.GetAt(0));
}

void ErBufferCharacter::CopyFrom(const ErBuffer& src) {
    *Bytes() = *static_cast<const unsigned char*>(src.GetData());
}

void ErBufferCharacter::Assign(const ErBuffer& src) {
    const char c = static_cast<char>(ReadChar(src));
    Store(m_upperCase ? AsciiUpper(c) : c);
}

void ErBufferCharacter::SetChar(char c) {
    Store(AsciiUpper(c));
}

void ErBufferCharacter::SetChaine(const Chaine& text) {
    Store(PrepareText(text).GetAt(0));
}

void ErBufferCharacter::SetDouble(double value) {
    Chaine text;
    SetChaine(text.SetDouble(value, -1));
}

Chaine ErBufferCharacter::Sample(int, int, int) const {
    return Chaine("X");
}
Chaine ErBufferCharacter::Format(int, int, int) const {
    return AsChaine();
}

int64_t ErBufferCharacter::AsInt64() const {
    const char c = static_cast<char>(Value());
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

Chaine ErBufferCharacter::AsChaine() const {
    const unsigned char c = *Bytes();
    if (c >= 32)
        return Chaine(static_cast<char>(c), 1);
    Chaine text;
    return text.Format("0x%08X", static_cast<unsigned>(c));
}

int16_t ErBufferCharacter::ResultType(char op, const ErBuffer& operand, int& size) const {
    if (op != '+')
        return kNoResultType;
    size = 1 + operand.AsChaine().GetLength() + 1;
    return 0;
}

// ----- ErBufferChaine -----

void ErBufferChaine::Allocate() {
    AllocateBytes(4);
}

void ErBufferChaine::Free() {
    if (m_data != nullptr && m_owned)
        Clear();
    FreeBytes();
}

uint32_t ErBufferChaine::Handle() const {
    uint32_t h = 0;
    if (m_data != nullptr)
        std::memcpy(&h, m_data, 4);
    return h;
}

Chaine ErBufferChaine::Text() const {
    auto& table = Texts();
    std::lock_guard<std::mutex> guard(table.Lock());
    const Chaine* text = table.GetLocked(Handle());
    return text != nullptr ? *text : Chaine();
}

void ErBufferChaine::StoreText(const Chaine& text) {
    if (m_data == nullptr)
        return;
    auto& table = Texts();
    std::lock_guard<std::mutex> guard(table.Lock());
    if (Chaine* stored = table.GetLocked(Handle())) {
        *stored = text;
        return;
    }
    const uint32_t h = table.InsertLocked(new Chaine(text));
    std::memcpy(m_data, &h, 4);
}

void ErBufferChaine::Clear() {
    if (m_data == nullptr)
        return;
    delete Texts().Remove(Handle());
    std::memset(m_data, 0, 4);
}

void ErBufferChaine::Export(void* dest) const {
    *static_cast<Chaine*>(dest) = Text();
}

void ErBufferChaine::Import(const void* src) {
    StoreText(*static_cast<const Chaine*>(src));
}

void ErBufferChaine::SetBlobText(const EBlobValue& value) {
    StoreText(value.GetSize() == 0
                  ? Chaine()
                  : Chaine(value.GetData(), static_cast<int>(value.GetSize()), true));
}

void ErBufferChaine::SetMax() {
    StoreText(Chaine('\xFF', 256));
}

Chaine ErBufferChaine::Sample(int, int, int) const {
    return tx::core::ResourceText(tx::res::ids::kMemoSample);
}

Chaine ErBufferChaine::Format(int width, int, int) const {
    return CutUnlessZero(Text(), width);
}

void ErBufferChaine::AsBlobText(EBlobValue& out) const {
    const Chaine text = Text();
    out.Set(text.c_str(), static_cast<uint32_t>(text.GetLength()) + 1);
}

bool ErBufferChaine::Add(const ErBuffer& operand) {
    StoreText(Text() + operand.AsChaine());
    return true;
}

// ----- ErBufferRaw -----

void ErBufferRaw::Assign(const ErBuffer& src) {
    if (m_data == nullptr || src.GetData() == nullptr)
        return;
    const int n = m_size < 0 ? src.GetSize() : std::min(m_size, src.GetSize());
    if (n > 0)
        std::memmove(m_data, src.GetData(), static_cast<size_t>(n));
}

void ErBufferRaw::SetChaine(const Chaine& text) {
    if (m_data == nullptr || m_size <= 0)
        return;
    const Chaine prepared = PrepareText(text);
    std::memcpy(m_data, prepared.c_str(),
                static_cast<size_t>(std::min(prepared.GetLength(), m_size)));
}

void ErBufferRaw::PutValue(const void* value, int width) {
    if (m_data != nullptr && m_size > 0)
        std::memcpy(m_data, value, static_cast<size_t>(std::min(width, m_size)));
}

void ErBufferRaw::SetDecimal64(const EDecimal64& value) {
    const int64_t raw = value.Raw();
    PutValue(&raw, 8);
}

void ErBufferRaw::SetDate(const sDate& value) {
    PutValue(&value, 4);
}
void ErBufferRaw::SetTime(const sTime& value) {
    PutValue(&value, 4);
}

void ErBufferRaw::SetMax() {
    if (m_data != nullptr && m_size > 0)
        std::memset(m_data, 0xFF, static_cast<size_t>(m_size));
}

template <class T> T ErBufferRaw::Read() const {
    return tx::fields::LeadingValue<T>(m_data, m_size);
}

double ErBufferRaw::AsDouble() const {
    return Read<double>();
}

float ErBufferRaw::AsFloat() const {
    return Read<float>();
}

int8_t ErBufferRaw::AsInt8() const {
    return Read<int8_t>();
}

uint8_t ErBufferRaw::AsUInt8() const {
    return Read<uint8_t>();
}

int16_t ErBufferRaw::AsInt16() const {
    return Read<int16_t>();
}

uint16_t ErBufferRaw::AsUInt16() const {
    return Read<uint16_t>();
}

bool ErBufferRaw::AsBool() const {
    return AsUInt8() != 0;
}

int64_t ErBufferRaw::AsInt64() const {
    return Read<int32_t>();
}

EDecimal32 ErBufferRaw::AsDecimal32() const {
    EDecimal32 d;
    d.SetRaw(Read<int32_t>());
    return d;
}

EDecimal64 ErBufferRaw::AsDecimal64() const {
    EDecimal64 d;
    d.SetRaw(Read<int64_t>());
    return d;
}

sDate ErBufferRaw::AsDate() const {
    return Read<sDate>();
}

sTime ErBufferRaw::AsTime() const {
    return Read<sTime>();
}

Chaine ErBufferRaw::AsChaine() const {
    if (m_data == nullptr || m_size <= 0)
        return Chaine();
    return Chaine(static_cast<const char*>(m_data), m_size, false);
}

int ErBufferRaw::CompareBytes(const ErBuffer& other) const {
    const int n = std::min(std::max(m_size, 0), std::max(other.GetSize(), 0));
    if (n == 0 || m_data == nullptr || other.GetData() == nullptr)
        return 0;
    return std::memcmp(m_data, other.GetData(), static_cast<size_t>(n));
}

bool ErBufferRaw::IsEqual(const ErBuffer& other) const {
    return m_size == other.GetSize() && CompareBytes(other) == 0;
}

bool ErBufferRaw::IsLessOrEqual(const ErBuffer& other) const {
    return CompareBytes(other) <= 0;
}
bool ErBufferRaw::IsGreaterOrEqual(const ErBuffer& other) const {
    return CompareBytes(other) >= 0;
}

bool ErBufferRaw::IsEmpty() const {
    for (int i = 0; m_data != nullptr && i < m_size; ++i)
        if (Bytes()[i] != 0)
            return false;
    return true;
}

Chaine ErBufferRaw::Sample(int width, int, int) const {
    if (width < 0)
        return Chaine();
    return Chaine('Z', width == 0 || width >= m_size ? std::max(m_size, 0) : width);
}

Chaine ErBufferRaw::Format(int width, int, int) const {
    if (m_data == nullptr || m_size <= 0 || width < 0)
        return Chaine();
    const int n = width == 0 || width >= m_size ? m_size : width;
    return Chaine(static_cast<const char*>(m_data), n, false);
}

int16_t ErBufferRaw::ResultType(char op, const ErBuffer& operand, int& size) const {
    if (op != '+')
        return kNoResultType;
    size = m_size + operand.GetSize();
    return -1;
}

ErBufferResult ErBufferRaw::Compute(char op, const ErBuffer& operand) const {
    if (op != '+')
        return nullptr;
    const int size = static_cast<int16_t>(m_size + operand.GetSize());
    ErBufferResult result(new ErBufferRaw(size, false));
    result->Allocate();
    auto* out = static_cast<unsigned char*>(result->GetData());
    const int own = std::clamp(m_size, 0, std::max(size, 0));
    if (out != nullptr && m_data != nullptr)
        std::memcpy(out, m_data, static_cast<size_t>(own));
    const int rest = std::clamp(operand.GetSize(), 0, std::max(size - own, 0));
    if (out != nullptr && operand.GetData() != nullptr)
        std::memcpy(out + own, operand.GetData(), static_cast<size_t>(rest));
    return result;
}

// ----- ErBufferGuid -----

void ErBufferGuid::Allocate() {
    AllocateBytes(sizeof(EGuid));
}

EGuid ErBufferGuid::Value() const {
    EGuid g;
    if (m_data != nullptr)
        std::memcpy(&g, m_data, sizeof(EGuid));
    return g;
}

void ErBufferGuid::SetGuid(const EGuid& value) {
    if (m_data != nullptr)
        std::memcpy(m_data, &value, sizeof(EGuid));
}

// Another identifier buffer gives its bytes; any other buffer is read as GUID text.
void ErBufferGuid::Assign(const ErBuffer& src) {
    if (src.Type() == kTypeGuid)
        SetGuid(static_cast<const ErBufferGuid&>(src).Value());
    else
        SetGuid(EGuid(src.AsChaine()));
}

void ErBufferGuid::Export(void* dest) const {
    const EGuid g = Value();
    std::memcpy(dest, &g, sizeof(EGuid));
}

void ErBufferGuid::Import(const void* src) {
    if (m_data != nullptr)
        std::memcpy(m_data, src, sizeof(EGuid));
}

void ErBufferGuid::Clear() {
    SetGuid(EGuid());
}
Chaine ErBufferGuid::AsChaine() const {
    return Value().ToString();
}

bool ErBufferGuid::IsEqual(const ErBuffer& other) const {
    const EGuid a = Value();
    EGuid b;
    if (other.Type() == kTypeGuid)
        b = static_cast<const ErBufferGuid&>(other).Value();
    else
        b = EGuid(other.AsChaine());
    return std::memcmp(&a, &b, sizeof(EGuid)) == 0;
}

bool ErBufferGuid::IsEmpty() const {
    return Value().IsNull();
}
