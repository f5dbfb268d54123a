// Blob buffers (see ErBufferBlob.h).
#include "fields/ErBufferBlob.h"

#include "core/Decimal.h"
#include "core/ResourceText.h"
#include "env/Date.h"
#include "env/Time.h"
#include "fields/ValueText.h"
#include "resources/StringIds.h"

#include <cstring>
#include <new>

namespace {

// Converts blob fields between their EBlobValue storage and the text, number, date, time and media
// forms other buffers ask for. The storage template builds, destroys and copies the value, and
// CopyBlob is the one path by which blobs pass between buffers. The binary class reads raw leading
// bytes, the text classes go through NUL-terminated strings, and the media classes accept only
// their own kind. Allocate must run before the setters and most readers, because these dereference
// the storage without a test.
Chaine TextUpToNul(const EBlobValue& value) {
    if (value.GetSize() == 0 || value.GetData() == nullptr)
        return Chaine();
    return Chaine(value.GetData(), static_cast<int>(value.GetSize()), true);
}

// The blob value of a same-class buffer (an empty value when it has no storage).
const EBlobValue& BlobOf(const ErBuffer& src) {
    // One shared empty value stands in for missing storage, so callers always get a valid
    // reference. The cast is unchecked: src must be a buffer whose storage really is an
    // EBlobValue.
    static const EBlobValue empty;
    return src.GetData() != nullptr ? *static_cast<const EBlobValue*>(src.GetData()) : empty;
}

void StoreTextWithNul(EBlobValue& value, const Chaine& text) {
    // The terminating NUL is stored and counted, so "abc" takes 4 bytes and an empty text still
    // takes 1.
    value.Set(text.c_str(), static_cast<uint32_t>(text.GetLength()) + 1);
}

} // namespace

// ----- Storage -----

template <class Base> void ErBufferBlobStorage<Base>::Allocate() {
    // Any earlier value is destroyed before its bytes are replaced. AllocateBytes gives raw
    // memory, so the EBlobValue must be constructed in place before Value() can be used.
    Free();
    this->AllocateBytes(sizeof(EBlobValue));
    new (this->m_data) EBlobValue();
}

template <class Base> void ErBufferBlobStorage<Base>::Free() {
    // Only owned storage has its destructor run; a value that belongs to someone else is left
    // alive. The destructor has to come before FreeBytes, while the memory still exists.
    if (this->m_data != nullptr && this->m_owned)
        Value().~EBlobValue();
    this->FreeBytes();
}

template <class Base> void ErBufferBlobStorage<Base>::Export(void* dest) const {
    // dest must already hold a constructed EBlobValue, since it is assigned to and not built.
    auto& out = *static_cast<EBlobValue*>(dest);
    if (this->m_data == nullptr)
        out = EBlobValue();
    else
        out = Value();
}

template <class Base> void ErBufferBlobStorage<Base>::Import(const void* src) {
    if (this->m_data != nullptr)
        Value() = *static_cast<const EBlobValue*>(src);
}

template <class Base>
void ErBufferBlobStorage<Base>::CopyBlob(const EBlobValue& src, EBlobValue& out) {
    // Without this test, a value copied onto itself would be rewritten from its own bytes and
    // marked modified for nothing.
    if (&src == &out)
        return;
    const uint32_t size = src.GetSize();
    // When Set refuses the bytes, the early return also leaves the tag and the modified state of
    // out alone. An empty source still passes on its tag.
    if (size == 0 || src.GetData() == nullptr)
        out.Empty();
    else if (!out.Set(src.GetData(), size))
        return;
    out.SetTag(src.Tag());
    out.SetModified();
}

template <class Base> Chaine ErBufferBlobStorage<Base>::StoredText() const {
    return this->m_data != nullptr ? TextUpToNul(Value()) : Chaine();
}

// The member bodies are visible only in this file, so each base used elsewhere needs its explicit
// instantiation here.
template class ErBufferBlobStorage<ErBuffer>;
template class ErBufferBlobStorage<ErBufferTextual>;

// ----- ErBufferBlob -----

void ErBufferBlob::CopyFrom(const ErBuffer& src) {
    SetBlob(BlobOf(src));
}

void ErBufferBlob::SetChaine(const Chaine& text) {
    StoreTextWithNul(Value(), text);
}

void ErBufferBlob::SetDecimal64(const EDecimal64& value) {
    // The raw 64-bit integer is stored, and AsDecimal64 rebuilds the decimal from those same 8
    // bytes.
    const int64_t raw = value.Raw();
    Value().Set(&raw, 8);
}

void ErBufferBlob::SetDate(const sDate& value) {
    Value().Set(&value, 4);
}
void ErBufferBlob::SetTime(const sTime& value) {
    Value().Set(&value, 4);
}

void ErBufferBlob::SetBool(bool value) {
    const char b = value ? 1 : 0;
    Value().Set(&b, 1);
}

template <class T> T ErBufferBlob::Read() const {
    return tx::fields::LeadingValue<T>(Value().GetData(), Value().GetSize());
}

double ErBufferBlob::AsDouble() const {
    // The bytes are reinterpreted, not converted: after SetInt64(1) this does not give 1.0. The
    // blob keeps no record of which setter filled it.
    return Read<double>();
}

EDecimal64 ErBufferBlob::AsDecimal64() const {
    EDecimal64 d;
    d.SetRaw(Read<int64_t>());
    return d;
}

float ErBufferBlob::AsFloat() const {
    return Read<float>();
}

EDecimal32 ErBufferBlob::AsDecimal32() const {
    EDecimal32 d;
    d.SetRaw(Read<int32_t>());
    return d;
}

sTime ErBufferBlob::AsTime() const {
    return Read<sTime>();
}

sDate ErBufferBlob::AsDate() const {
    return Read<sDate>();
}

int ErBufferBlob::AsInt32() const {
    return Read<int32_t>();
}

int64_t ErBufferBlob::AsInt64() const {
    return AsInt32();
}

int16_t ErBufferBlob::AsInt16() const {
    return Read<int16_t>();
}

uint16_t ErBufferBlob::AsUInt16() const {
    return Read<uint16_t>();
}

int8_t ErBufferBlob::AsInt8() const {
    return Read<int8_t>();
}

uint8_t ErBufferBlob::AsUInt8() const {
    return Read<uint8_t>();
}

// ----- Text blobs -----

Chaine ErBufferBlobTextual::Format(int width, int, int) const {
    return tx::fields::CutUnlessZero(AsChaine(), width);
}

void ErBufferBlobText::CopyFrom(const ErBuffer& src) {
    SetBlobText(BlobOf(src));
}

void ErBufferBlobText::SetChaine(const Chaine& text) {
    StoreTextWithNul(Value(), PrepareText(text));
}

void ErBufferBlobText::SetMax() {
    const uint32_t size = Value().GetSize();
    // Leaving here for an empty value also keeps size - 1 from wrapping around to a huge length.
    if (size == 0)
        return;
    char* bytes = Value().GetBuffer();
    // The size stays as it was: a 5-byte value becomes four 0xFF bytes and a closing NUL.
    std::memset(bytes, 0xFF, size - 1);
    bytes[size - 1] = 0;
}

Chaine ErBufferBlobText::Sample(int, int, int) const {
    return tx::core::ResourceText(tx::res::ids::kMemoSample);
}

bool ErBufferBlobText::Add(const ErBuffer& operand) {
    // Both texts are read into a temporary before the value is overwritten, so adding a buffer to
    // itself works.
    SetChaine(AsChaine() + operand.AsChaine());
    return true;
}

bool ErBufferBlobText::IsEmpty() const {
    const EBlobValue& v = Value();
    // A leading NUL counts as empty because SetChaine stores an empty text as that single byte.
    return v.GetSize() == 0 || v.GetData() == nullptr || v.GetData()[0] == 0;
}

void ErBufferBlobRichText::CopyFrom(const ErBuffer& src) {
    SetBlobRichText(BlobOf(src));
}

void ErBufferBlobRichText::SetChaine(const Chaine& text) {
    Chaine rtf;
    StoreTextWithNul(Value(), rtf.SetRtfFromText(text));
}

Chaine ErBufferBlobRichText::Sample(int, int, int) const {
    return tx::core::ResourceText(tx::res::ids::kRichMemoSample);
}

Chaine ErBufferBlobRichText::AsChaine() const {
    Chaine text = StoredText();
    // The stored form is RTF markup, so it is converted to plain text here; StoredText gives the
    // markup itself.
    return text.IsEmpty() ? text : text.RtfToText();
}

bool ErBufferBlobRichText::Add(const ErBuffer& operand) {
    // AsChaine drops the markup of both sides, so their formatting does not survive the addition.
    SetChaine(AsChaine() + operand.AsChaine());
    return true;
}

bool ErBufferBlobRichText::IsEmpty() const {
    // The length measured is that of the RTF markup, not of the visible text, so a document with
    // fewer than 50 characters of markup counts as empty.
    return Value().GetSize() == 0 || StoredText().GetLength() < 50;
}

int16_t ErBufferBlobRichText::ResultType(char op, const ErBuffer&, int& size) const {
    if (op != '+')
        return kNoResultType;
    // size is the 8-byte record slot, not the length of the text; it is written only for '+'.
    size = 8;
    return kTypeBlobRichText;
}

// ----- Media blobs -----

template <int16_t Code>
void ErBufferBlobMedia<Code>::SetOwnKind(int16_t kind, const EBlobValue& value) {
    // A blob of another kind empties the buffer instead of being stored: SetBlobSound on an image
    // buffer passes 36 against Code 35 and so clears it.
    if (kind == Code)
        CopyBlob(value, Value());
    else
        Clear();
}

template <int16_t Code>
void ErBufferBlobMedia<Code>::GetOwnKind(int16_t kind, EBlobValue& out) const {
    if (kind == Code)
        CopyBlob(Value(), out);
    else
        out.Empty();
}

template <int16_t Code> void ErBufferBlobMedia<Code>::CopyFrom(const ErBuffer& src) {
    // Passing the class's own Code always takes the copying branch, so src must be of the same
    // class.
    SetOwnKind(Code, BlobOf(src));
}

template <int16_t Code> void ErBufferBlobMedia<Code>::Assign(const ErBuffer& src) {
    // The source writes straight into this value. A sound buffer asked for an image empties it,
    // through the mismatch branch of GetOwnKind.
    if constexpr (Code == kTypeBlobImage)
        src.AsBlobImage(Value());
    else if constexpr (Code == kTypeBlobSound)
        src.AsBlobSound(Value());
    else
        src.AsBlobVideo(Value());
}

template <int16_t Code> Chaine ErBufferBlobMedia<Code>::Sample(int, int, int) const {
    return Code == kTypeBlobImage ? tx::core::ResourceText(tx::res::ids::kImageSample)
                                  : Chaine("XX");
}

template class ErBufferBlobMedia<kTypeBlobImage>;
template class ErBufferBlobMedia<kTypeBlobSound>;
template class ErBufferBlobMedia<kTypeBlobVideo>;
