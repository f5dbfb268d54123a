// Field sets, keys and key ranges over record buffers.
#include "platform/dictionary/FieldSet.h"

#include <cstring>

using tx::dico::FieldType;

// A double loses its fraction (-2.7 gives -2); a value that is not a number gives 0.
int64_t EVariant::GetLong() const {
    if (auto* i = std::get_if<int64_t>(&m_value))
        return *i;
    if (auto* d = std::get_if<double>(&m_value))
        return int64_t(*d);
    return 0;
}

double EVariant::GetDouble() const {
    if (auto* d = std::get_if<double>(&m_value))
        return *d;
    if (auto* i = std::get_if<int64_t>(&m_value))
        return double(*i);
    return 0;
}

// Numbers are not formatted: anything but a text gives an empty one, so writing a number into a
// Text field clears it.
Chaine EVariant::GetText() const {
    if (auto* s = std::get_if<Chaine>(&m_value))
        return *s;
    return Chaine();
}

namespace tx::dico {

namespace {

// The count n must not exceed 8, the bytes that the result can hold.
uint64_t ReadLE(const unsigned char* p, uint32_t n) {
    uint64_t v = 0;
    for (uint32_t i = 0; i < n; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

void WriteLE(unsigned char* p, uint32_t n, uint64_t v) {
    for (uint32_t i = 0; i < n; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Flipping the sign bit and then subtracting it carries the sign upwards. For the two bytes
// 0xFFFE, the flip gives 0x7FFE and taking away 0x8000 leaves -2.
int64_t SignExtend(uint64_t v, uint32_t bytes) {
    if (bytes >= 8)
        return int64_t(v);
    uint64_t sign = uint64_t(1) << (8 * bytes - 1);
    return int64_t((v ^ sign) - sign);
}

} // namespace

EVariant ReadValue(const unsigned char* p, FieldType type, uint32_t width) {
    switch (type) {
    case FieldType::Text: {
        const char* s = reinterpret_cast<const char*>(p);
        // The search for the terminator stops at the field's width, so a text filling the whole
        // field is not read beyond it.
        return EVariant(Chaine(s, int(strnlen(s, width))));
    }
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::Int64:
        return EVariant(SignExtend(ReadLE(p, width), width));
    case FieldType::Float: {
        float f;
        std::memcpy(&f, p, 4);
        return EVariant(double(f));
    }
    case FieldType::Double: {
        double d;
        std::memcpy(&d, p, 8);
        return EVariant(d);
    }
    case FieldType::Bytes:
    case FieldType::Blob:
    case FieldType::Reserved:
        return EVariant(Chaine(reinterpret_cast<const char*>(p), int(width)));
    // Unsigned types, dates and times come out as one unsigned number. 5 March 2024 is stored as
    // 05 03 E8 07 and reads as 0x07E80305; with the year on top, such numbers sort by date.
    default:
        return EVariant(int64_t(ReadLE(p, width)));
    }
}

void WriteValue(unsigned char* p, FieldType type, uint32_t width, const EVariant& value) {
    switch (type) {
    case FieldType::Text: {
        Chaine s = value.GetText();
        // One byte is kept for the terminator: a width of 6 stores at most 5 characters. The width
        // must be at least 1, or the subtraction wraps round.
        size_t n = std::min<size_t>(size_t(s.GetLength()), width - 1);
        std::memcpy(p, s.c_str(), n);
        // Clearing the rest leaves nothing of a longer former text, so equal texts also have equal
        // bytes.
        std::memset(p + n, 0, width - n);
        break;
    }
    case FieldType::Float: {
        float f = float(value.GetDouble());
        std::memcpy(p, &f, 4);
        break;
    }
    case FieldType::Double: {
        double d = value.GetDouble();
        std::memcpy(p, &d, 8);
        break;
    }
    case FieldType::Bytes:
    case FieldType::Blob:
    case FieldType::Reserved: {
        Chaine s = value.GetText();
        size_t n = std::min<size_t>(size_t(s.GetLength()), width);
        std::memcpy(p, s.c_str(), n);
        std::memset(p + n, 0, width - n);
        break;
    }
    default:
        // Only the low bytes are kept: -2 in a Short is stored as FE FF and reads back as -2,
        // while 70000 comes back as 4464.
        WriteLE(p, width, uint64_t(value.GetLong()));
    }
}

} // namespace tx::dico

EVariant EField::GetValue() const {
    if (!IsValid())
        return EVariant();
    return tx::dico::ReadValue(m_rec + m_var->GetOffset(), m_var->GetType(), m_var->GetWidth());
}

void EField::SetValue(const EVariant& value) {
    if (!IsValid())
        return;
    tx::dico::WriteValue(m_rec + m_var->GetOffset(), m_var->GetType(), m_var->GetWidth(), value);
}

// The set refers to the caller's table and buffer without copying them, so both must outlive it.
// They are stored even when the result is false.
bool EFieldSet::Attach(const DRubricTable* table, void* buffer) {
    m_table = table;
    m_buffer = static_cast<unsigned char*>(buffer);
    return table != nullptr && buffer != nullptr;
}

int EFieldSet::GetCount() const {
    return m_table != nullptr ? int(m_table->GetVariables().size()) : 0;
}

// Needs an attached table and an index from 0 to GetCount() - 1.
EField EFieldSet::operator[](int index) const {
    return EField(m_table->GetVariables()[size_t(index)].get(), m_buffer);
}

bool EFieldSet::Has(const char* name) const {
    return m_table != nullptr && m_table->FindVariable(name) != nullptr;
}

EField EFieldSet::Field(const char* name) const {
    return EField(m_table->FindVariable(name), m_buffer);
}

// Number 0 matches nothing, and custom fields are not searched, since GetVariables holds the
// compiled ones alone.
EField EFieldSet::FieldByNumber(uint32_t number) const {
    if (m_table != nullptr && number != 0)
        for (const auto& v : m_table->GetVariables())
            if (v->GetAccelerator() == number)
                return EField(v.get(), m_buffer);
    return EField(nullptr, m_buffer);
}

// Copies the fields that both sets have under the same name and type; the others keep their value
// here. Both buffers must be attached.
EFieldSet& EFieldSet::operator<<=(const EFieldSet& other) {
    if (m_table == nullptr || other.m_table == nullptr)
        return *this;
    for (const auto& v : m_table->GetVariables()) {
        if (v->GetName().IsEmpty())
            continue;
        const DVariable* src = other.m_table->FindVariable(v->GetName());
        if (src == nullptr || src->GetType() != v->GetType())
            continue;
        uint32_t n = std::min(src->GetWidth(), v->GetWidth());
        std::memcpy(m_buffer + v->GetOffset(), other.m_buffer + src->GetOffset(), n);
        if (n < v->GetWidth())
            std::memset(m_buffer + v->GetOffset() + n, 0, v->GetWidth() - n);
        // A text cut to fit has lost its terminator: from 20 bytes into 10, ten are copied and the
        // last becomes zero, leaving nine characters.
        if (v->GetType() == FieldType::Text && n > 0 && n == v->GetWidth())
            m_buffer[v->GetOffset() + n - 1] = 0;
    }
    return *this;
}

bool EFieldKey::Attach(const DKey* key, EFieldSet* fields, bool) {
    m_key = key;
    m_fields = fields;
    return key != nullptr;
}

void ESegment::SetValue(const EVariant& value) {
    // A segment may cover only the start of its field: write the whole field, keep its start.
    std::vector<unsigned char> field(m_seg.variable->GetWidth(), 0);
    // With a 10-byte segment over a 35-byte text, the value is padded with zeros to 35 bytes and
    // the first 10 are kept.
    tx::dico::WriteValue(field.data(), m_seg.variable->GetType(), uint32_t(field.size()), value);
    std::memcpy(m_bytes.data(), field.data(), m_seg.width);
}

// The bytes beyond the segment are taken as zero, which also ends a text that fills its segment.
EVariant ESegment::GetValue() const {
    std::vector<unsigned char> field(m_seg.variable->GetWidth(), 0);
    std::memcpy(field.data(), m_bytes.data(), m_seg.width);
    return tx::dico::ReadValue(field.data(), m_seg.variable->GetType(), uint32_t(field.size()));
}

void ESegmentSet::Init(const DKey& key) {
    m_segments.clear();
    for (const DKeySegment& s : key.GetSegments())
        m_segments.emplace_back(s);
}

// Lays the segments end to end; a negative max means no limit. With widths 4 and 10 and a max of
// 8, the second is cut to 4 bytes and 8 is returned.
int ESegmentSet::Export(void* buffer, int max) const {
    auto* out = static_cast<unsigned char*>(buffer);
    int written = 0;
    for (const ESegment& s : m_segments) {
        int n = int(s.Size());
        if (max >= 0 && written + n > max)
            n = max - written;
        std::memcpy(out + written, s.Bytes().data(), size_t(n));
        written += n;
        if (max >= 0 && written >= max)
            break;
    }
    return written;
}

// This is the room that Export needs when it is given no limit.
uint32_t ESegmentSet::FieldsTotalSize() const {
    uint32_t total = 0;
    for (const ESegment& s : m_segments)
        total += s.Size();
    return total;
}

// The key must be attached before the range is built: with no description both bounds stay without
// segments, and a later Attach does not fill them.
EFieldKeyRange::EFieldKeyRange(EFieldKey& key) : m_key(key) {
    if (key.Desc() != nullptr) {
        m_min.Init(*key.Desc());
        m_max.Init(*key.Desc());
    }
}
