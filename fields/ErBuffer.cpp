// The default behaviour of every ErBuffer operation, the shared text helpers and Compute.
#include "fields/ErBuffer.h"

#include "core/Currency.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "env/Date.h"
#include "env/Time.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"
#include "fields/ValueText.h"
#include "platform/engine/BlobValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

void ErBufferFreeDelete::operator()(ErBuffer* buffer) const {
    if (buffer != nullptr) {
        buffer->Free();
        delete buffer;
    }
}

// ----- Storage -----

void ErBuffer::AllocateBytes(size_t n) {
    FreeBytes();
    if (n == 0)
        return;
    void* data = std::calloc(n, 1);
    if (data == nullptr)
        throw std::bad_alloc();
    TakeOwned(data);
}

void ErBuffer::FreeBytes() {
    if (m_owned)
        std::free(m_data);
    m_data = nullptr;
    m_owned = false;
}

void ErBuffer::Allocate() {
    AllocateBytes(m_size > 0 ? static_cast<size_t>(m_size) : 0);
}

void ErBuffer::Free() {
    FreeBytes();
}

void ErBuffer::CopyFrom(const ErBuffer& src) {
    if (m_data != nullptr && src.m_data != nullptr && m_data != src.m_data)
        std::memcpy(m_data, src.m_data,
                    static_cast<size_t>(std::max(0, std::min(m_size, src.m_size))));
}

void ErBuffer::Export(void* dest) const {
    if (m_data != nullptr && m_size > 0)
        std::memcpy(dest, m_data, static_cast<size_t>(m_size));
}

void ErBuffer::Import(const void* src) {
    if (m_data != nullptr && m_size > 0)
        std::memcpy(m_data, src, static_cast<size_t>(m_size));
}

void ErBuffer::Zero() {
    if (m_data != nullptr && m_size > 0)
        std::memset(m_data, 0, static_cast<size_t>(m_size));
}

int ErBuffer::GetBytes(void* dest, int n) const {
    if (m_data == nullptr || m_size <= 0)
        return 0;
    if (n < 0 || n > m_size)
        n = m_size;
    std::memcpy(dest, m_data, static_cast<size_t>(n));
    return n;
}

// ----- Setters -----

void ErBuffer::SetGuid(const EGuid&) {
    Clear();
}
void ErBuffer::SetBlobVideo(const EBlobValue&) {
    Clear();
}
void ErBuffer::SetBlobSound(const EBlobValue&) {
    Clear();
}
void ErBuffer::SetBlobImage(const EBlobValue&) {
    Clear();
}
void ErBuffer::SetBlob(const EBlobValue&) {
    Clear();
}

void ErBuffer::SetBlobRichText(const EBlobValue& value) {
    if (value.GetSize() == 0)
        return;
    Chaine text(value.GetData(), static_cast<int>(value.GetSize()), true);
    SetChaine(text.RtfToText());
}

void ErBuffer::SetBlobText(const EBlobValue& value) {
    if (value.GetSize() == 0)
        return;
    SetChaine(Chaine(value.GetData(), static_cast<int>(value.GetSize()), true));
}

void ErBuffer::SetTime(const sTime& value) {
    SetUInt64(static_cast<uint64_t>(value.ToSecondsSince1970()));
}

void ErBuffer::SetTimeStamp(const ETimeStamp& value) {
    SetDate(value.GetDate(ETimeZone::Local()));
}

void ErBuffer::SetDate(const sDate& value) {
    SetUInt64(static_cast<uint64_t>(static_cast<int64_t>(value.DateEnJulien())));
}

void ErBuffer::SetChaine(const Chaine&) {}
void ErBuffer::SetCurrency(const ECurrency& value) {
    SetDouble(value.ToDouble());
}
void ErBuffer::SetDecimal64(const EDecimal64& value) {
    SetDouble(value.ToDouble());
}
void ErBuffer::SetDouble(double value) {
    SetInt64(tx::fields::TruncateToInt64(value));
}
void ErBuffer::SetChar(char c) {
    SetInt64(static_cast<signed char>(c));
}
void ErBuffer::SetUInt64(uint64_t value) {
    SetInt64(static_cast<int64_t>(value));
}
void ErBuffer::SetInt64(int64_t) {}
void ErBuffer::SetBool(bool value) {
    SetInt64(value ? 1 : 0);
}
void ErBuffer::Clear() {
    SetMin();
}

// ----- Display -----

Chaine ErBuffer::Sample(int, int, int) const {
    return Chaine("XX");
}
Chaine ErBuffer::Format(int, int, int) const {
    return Chaine();
}

// ----- Getters -----

double ErBuffer::AsDouble() const {
    return 0.0;
}

sDate ErBuffer::AsDate() const {
    sDate d;
    d.JulienEnDate(static_cast<int32_t>(AsInt64()));
    return d;
}

ETimeStamp ErBuffer::AsTimeStamp() const {
    ETimeStamp ts;
    ts.Set(AsDate(), sTime(), ETimeZone::Local());
    return ts;
}

sTime ErBuffer::AsTime() const {
    return tx::fields::TimeFromSeconds(static_cast<uint64_t>(AsInt64()));
}

EDecimal32 ErBuffer::AsDecimal32() const {
    return EDecimal32(AsDouble());
}
int8_t ErBuffer::AsInt8() const {
    return static_cast<int8_t>(AsInt64());
}
uint8_t ErBuffer::AsUInt8() const {
    return static_cast<uint8_t>(AsInt64());
}
int16_t ErBuffer::AsInt16() const {
    return static_cast<int16_t>(AsInt64());
}
uint16_t ErBuffer::AsUInt16() const {
    return static_cast<uint16_t>(AsInt64());
}
bool ErBuffer::AsBool() const {
    return AsInt64() != 0;
}
EDecimal64 ErBuffer::AsDecimal64() const {
    return EDecimal64(AsDouble());
}
float ErBuffer::AsFloat() const {
    return static_cast<float>(AsDouble());
}
Chaine ErBuffer::AsChaine() const {
    return Chaine();
}
ECurrency ErBuffer::AsCurrency() const {
    return ECurrency(AsDouble());
}

void ErBuffer::AsBlob(EBlobValue& out) const {
    out.Set(m_data, m_data != nullptr && m_size > 0 ? static_cast<uint32_t>(m_size) : 0);
}

void ErBuffer::AsBlobText(EBlobValue& out) const {
    const Chaine text = AsChaine();
    out.Set(text.c_str(), static_cast<uint32_t>(text.GetLength()) + 1);
}

void ErBuffer::AsBlobRichText(EBlobValue& out) const {
    Chaine rtf;
    rtf.SetRtfFromText(AsChaine());
    out.Set(rtf.c_str(), static_cast<uint32_t>(rtf.GetLength()) + 1);
}

void ErBuffer::AsBlobImage(EBlobValue& out) const {
    out.Empty();
}
void ErBuffer::AsBlobSound(EBlobValue& out) const {
    out.Empty();
}
void ErBuffer::AsBlobVideo(EBlobValue& out) const {
    out.Empty();
}
int64_t ErBuffer::AsInt64() const {
    return 0;
}
uint64_t ErBuffer::AsUInt64() const {
    return static_cast<uint64_t>(AsInt64());
}

// ----- Arithmetic -----

bool ErBuffer::Add(const ErBuffer&) {
    return false;
}
bool ErBuffer::Subtract(const ErBuffer&) {
    return false;
}
bool ErBuffer::Multiply(const ErBuffer&) {
    return false;
}
bool ErBuffer::Divide(const ErBuffer&) {
    return false;
}

bool ErBuffer::IsEmpty() const {
    return AsInt64() == 0;
}

bool ErBuffer::ApplyOperator(char op, const ErBuffer& operand) {
    switch (op) {
    case '+':
        return Add(operand);
    case '-':
        return Subtract(operand);
    case '*':
        return Multiply(operand);
    case '/':
        return Divide(operand);
    default:
        return false;
    }
}

ErBufferResult ErBuffer::Compute(char op, const ErBuffer& operand) const {
    int size = -1;
    const int16_t type = ResultType(op, operand, size);
    if (type == kNoResultType)
        return nullptr;
    ErBufferResult result(CreateErBuffer(type, size, m_upperCase).release());
    if (!result)
        return nullptr;
    result->Allocate();
    result->Assign(*this);
    if (!result->ApplyOperator(op, operand))
        return nullptr;
    return result;
}

// ----- Text helpers -----

Chaine ErBuffer::PrepareText(const Chaine& text) const {
    Chaine copy(text);
    if (m_upperCase)
        copy.MakeUpper();
    return copy;
}

int ErBuffer::CopyTextTo(char* dest, int16_t n, bool terminate) const {
    const Chaine text = AsChaine();
    const int len = text.GetLength();
    if (n < 0) {
        std::memcpy(dest, text.c_str(), static_cast<size_t>(len) + 1);
        return len;
    }
    if (len < n) {
        std::memcpy(dest, text.c_str(), static_cast<size_t>(len));
        std::memset(dest + len, 0, static_cast<size_t>(n - len));
        return len;
    }
    if (n == 0)
        return 0;
    const int taken = terminate ? n - 1 : n;
    std::memcpy(dest, text.c_str(), static_cast<size_t>(taken));
    if (terminate)
        dest[taken] = 0;
    return taken;
}
