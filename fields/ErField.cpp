// Record field descriptors (see ErField.h).
#include "fields/ErField.h"

#include "core/Decimal.h"

// Describes a value by a typed buffer, a name and an identifier, and lets the kind of field decide
// what copying means. CopyFrom sets the type and then calls the virtual AssignFrom: a referring
// field takes over the source's address, while ErFieldLocal has allocated its own storage and
// copies the value. Clone keeps the kind of field; CloneReference gives one that points at the
// same memory and must not outlive it. CompareFields works on the buffers alone, whatever the
// kinds of the two fields.
ErFieldMini::ErFieldMini() : m_buffer(CreateErBuffer(-1, 0, false)) {}

ErFieldMini::~ErFieldMini() = default;

ErBuffer* ErFieldMini::SetType(int16_t type, int size, bool upperCase) {
    std::unique_ptr<ErBuffer> fresh = CreateErBuffer(type, size, upperCase);
    if (!fresh)
        return nullptr;
    // Only the address is carried over, not a converted value: the same bytes are now read as the
    // new type.
    if (m_buffer)
        fresh->SetData(m_buffer->GetData());
    m_buffer = std::move(fresh);
    return m_buffer.get();
}

void ErFieldMini::Release() {
    m_buffer.reset();
}

void ErFieldMini::AssignFrom(const ErFieldMini& other) {
    m_buffer->SetData(other.GetData());
}

EDecimal64& ErFieldMini::GetDecimal64(EDecimal64& out) const {
    out = GetBuffer()->AsDecimal64();
    return out;
}

// ----- ErField -----

ErField::ErField(const ErField& other) : ErFieldMini() {
    // During this constructor virtual calls stop at ErField, so the copy is bound to the source's
    // address. That is why ErFieldLocal's copy constructor skips this one and calls Assign from
    // its own body.
    CopyFrom(other);
}

void ErField::CopyFrom(const ErField& source) {
    const ErBuffer* src = source.GetBuffer();
    SetType(src->Type(), src->GetSize(), src->IsUpperCase());
    AssignFrom(source);
    m_name = source.m_name;
    m_id = source.m_id;
}

std::unique_ptr<ErField> ErField::Clone() const {
    return std::make_unique<ErField>(*this);
}

std::unique_ptr<ErField> ErField::CloneReference() const {
    auto copy = std::make_unique<ErField>();
    copy->CopyFrom(*this);
    return copy;
}

Chaine& ErField::GetMask(Chaine& out, int size, int precision, int options) const {
    out = GetBuffer()->Sample(size, precision, options);
    return out;
}

Chaine& ErField::GetText(Chaine& out, int size, int precision, int options) const {
    out = GetBuffer()->Format(size, precision, options);
    return out;
}

std::unique_ptr<ErField> ErFieldLinked::Clone() const {
    return std::make_unique<ErFieldLinked>(*this);
}

// ----- ErFieldRefLocal -----

std::unique_ptr<ErField> ErFieldRefLocal::Clone() const {
    return std::make_unique<ErFieldRefLocal>(*this);
}

void ErFieldRefLocal::Assign(const ErField& field) {
    CopyFrom(field);
    m_label = field.GetLabel();
}

// ----- ErFieldLocal -----

void ErFieldLocal::FreeOwn() {
    if (m_buffer && m_buffer->GetData() != nullptr)
        m_buffer->Free();
}

ErBuffer* ErFieldLocal::SetType(int16_t type, int size, bool upperCase) {
    // A trial buffer shows that the type is known before the current value is freed; an unknown
    // type leaves the field intact.
    if (CreateErBuffer(type, size, upperCase) == nullptr)
        return nullptr;
    // Must come before the base call, which drops the old buffer, the one that can still free this
    // memory.
    FreeOwn();
    ErBuffer* buffer = ErFieldRefLocal::SetType(type, size, upperCase);
    buffer->Allocate();
    return buffer;
}

void ErFieldLocal::AssignFrom(const ErFieldMini& other) {
    // Values are copied only when both sides have storage; otherwise this field keeps what it
    // holds.
    if (GetData() != nullptr && other.GetData() != nullptr)
        m_buffer->CopyFrom(*other.GetBuffer());
}

std::unique_ptr<ErField> ErFieldLocal::Clone() const {
    return std::make_unique<ErFieldLocal>(*this);
}

std::unique_ptr<ErField> ErFieldLocal::CloneReference() const {
    auto copy = std::make_unique<ErFieldRefLocal>();
    // The copy is not an ErFieldLocal, so this binds it to the present field's memory. It stays
    // valid until this field is destroyed, released or given another type.
    copy->ErField::CopyFrom(*this);
    copy->SetLabel(GetLabel());
    return copy;
}

// ----- CompareFields -----

namespace {

// Gives the operator for exchanged operands: a < b becomes b > a, while equality and inequality
// stay the same.
int Mirror(int op) {
    switch (op) {
    case kCmpLess:
        return kCmpGreater;
    case kCmpGreater:
        return kCmpLess;
    case kCmpLessOrEqual:
        return kCmpGreaterOrEqual;
    case kCmpGreaterOrEqual:
        return kCmpLessOrEqual;
    default:
        return op;
    }
}

template <class T> bool Relation(const T& a, int op, const T& b) {
    switch (op) {
    case kCmpLess:
        return a < b;
    case kCmpGreater:
        return a > b;
    case kCmpNotEqual:
        return a != b;
    case kCmpLessOrEqual:
        return a <= b;
    case kCmpEqual:
        return a == b;
    case kCmpGreaterOrEqual:
        return a >= b;
    default:
        return false;
    }
}

bool BufferRelation(const ErBuffer& a, int op, const ErBuffer& b) {
    switch (op) {
    case kCmpLess:
        return a.IsLess(b);
    case kCmpGreater:
        return a.IsGreater(b);
    case kCmpNotEqual:
        return a.IsNotEqual(b);
    case kCmpLessOrEqual:
        return a.IsLessOrEqual(b);
    case kCmpEqual:
        return a.IsEqual(b);
    case kCmpGreaterOrEqual:
        return a.IsGreaterOrEqual(b);
    default:
        return false;
    }
}

} // namespace

bool CompareFields(const ErFieldMini& a, int op, const ErFieldMini& b) {
    const ErBuffer& left = *a.GetBuffer();
    const ErBuffer& right = *b.GetBuffer();
    // Two raw buffers are compared as 32-bit integers. With only one raw side the typed buffer
    // does the comparing, so a raw left operand is moved to the right and the operator mirrored.
    const bool leftRaw = left.Type() == -1, rightRaw = right.Type() == -1;
    if (leftRaw && rightRaw)
        return Relation(static_cast<int32_t>(left.AsInt64()), op,
                        static_cast<int32_t>(right.AsInt64()));
    if (leftRaw)
        return BufferRelation(right, Mirror(op), left);
    return BufferRelation(left, op, right);
}
