// Blob buffers: binary, text, rich-text and media fields whose storage is one EBlobValue (the
// 8-byte slot of the record). Bytes above the 24-bit size a value can hold are refused, never
// cut: the value is then left as it was.
#pragma once

#include "fields/ErBufferText.h"
#include "platform/engine/BlobValue.h"

// Storage of the blob classes over any buffer base.
template <class Base> class ErBufferBlobStorage : public Base {
public:
    using Base::Base;
    void Allocate() override;
    void Free() override;
    // dest and src are EBlobValue objects.
    void Export(void* dest) const override;
    void Import(const void* src) override;
    void Zero() override { Value().Empty(); }
    void SetMax() override { Value().Empty(); }
    void SetMin() override { Value().Empty(); }
    void Clear() override { Value().Empty(); }

    EBlobValue& Value() const { return *static_cast<EBlobValue*>(this->m_data); }

protected:
    // out takes the bytes and the tag of src and is marked modified (nothing when they are the
    // same value; out is emptied when src has no bytes).
    static void CopyBlob(const EBlobValue& src, EBlobValue& out);
    // The bytes up to the first NUL.
    Chaine StoredText() const;
};

class ErBufferBlob final : public ErBufferBlobStorage<ErBuffer> {
public:
    using ErBufferBlobStorage::ErBufferBlobStorage;
    int16_t Type() const override { return kTypeBlob; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { src.AsBlob(Value()); }
    void SetBlob(const EBlobValue& value) override { CopyBlob(value, Value()); }
    void SetChaine(const Chaine& text) override;
    void SetInt64(int64_t value) override { Value().Set(&value, 8); }
    void SetDouble(double value) override { Value().Set(&value, 8); }
    void SetDecimal64(const EDecimal64& value) override;
    void SetDate(const sDate& value) override;
    void SetTime(const sTime& value) override;
    void SetChar(char c) override { Value().Set(&c, 1); }
    void SetBool(bool value) override;
    double AsDouble() const override;
    EDecimal64 AsDecimal64() const override;
    float AsFloat() const override;
    EDecimal32 AsDecimal32() const override;
    sTime AsTime() const override;
    sDate AsDate() const override;
    int64_t AsInt64() const override;
    int16_t AsInt16() const override;
    uint16_t AsUInt16() const override;
    int8_t AsInt8() const override;
    uint8_t AsUInt8() const override;
    bool AsBool() const override { return AsUInt8() != 0; }
    Chaine AsChaine() const override { return StoredText(); }
    void AsBlob(EBlobValue& out) const override { CopyBlob(Value(), out); }
    bool IsEqual(const ErBuffer&) const override { return false; }
    bool IsLessOrEqual(const ErBuffer&) const override { return false; }
    bool IsGreaterOrEqual(const ErBuffer&) const override { return false; }
    int16_t ResultType(char, const ErBuffer&, int&) const override { return kNoResultType; }

    void SetInt32(int value) { Value().Set(&value, 4); }
    int AsInt32() const;

private:
    // The first bytes of the value as a T; zero when the value is shorter.
    template <class T> T Read() const;
};

// Shared part of the two text blobs: conversions through text as ErBufferChaine does them.
class ErBufferBlobTextual : public ErBufferBlobStorage<ErBufferTextual> {
public:
    using ErBufferBlobStorage::ErBufferBlobStorage;
    Chaine Format(int width, int decimals, int options) const override;

protected:
    bool ReadsDoubleWithoutSpaces() const override { return false; }
};

class ErBufferBlobText final : public ErBufferBlobTextual {
public:
    using ErBufferBlobTextual::ErBufferBlobTextual;
    int16_t Type() const override { return kTypeBlobText; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { src.AsBlobText(Value()); }
    void SetBlobText(const EBlobValue& value) override { CopyBlob(value, Value()); }
    void SetChaine(const Chaine& text) override;
    void SetMax() override;
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine AsChaine() const override { return StoredText(); }
    void AsBlobText(EBlobValue& out) const override { CopyBlob(Value(), out); }
    bool Add(const ErBuffer& operand) override;
    bool IsEmpty() const override;
};

class ErBufferBlobRichText final : public ErBufferBlobTextual {
public:
    using ErBufferBlobTextual::ErBufferBlobTextual;
    int16_t Type() const override { return kTypeBlobRichText; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { src.AsBlobRichText(Value()); }
    void SetBlobRichText(const EBlobValue& value) override { CopyBlob(value, Value()); }
    void SetChaine(const Chaine& text) override;
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine AsChaine() const override;
    void AsBlobRichText(EBlobValue& out) const override { CopyBlob(Value(), out); }
    // The plain texts of both sides joined into a new document.
    bool Add(const ErBuffer& operand) override;
    bool IsEmpty() const override;
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
};

// Image (35), sound (36) and video (37) blobs.
template <int16_t Code> class ErBufferBlobMedia final : public ErBufferBlobStorage<ErBuffer> {
public:
    using ErBufferBlobStorage::ErBufferBlobStorage;
    int16_t Type() const override { return Code; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetBlobImage(const EBlobValue& value) override { SetOwnKind(35, value); }
    void SetBlobSound(const EBlobValue& value) override { SetOwnKind(36, value); }
    void SetBlobVideo(const EBlobValue& value) override { SetOwnKind(37, value); }
    void SetChaine(const Chaine&) override { Clear(); }
    void SetInt64(int64_t) override { Clear(); }
    Chaine Sample(int width, int decimals, int options) const override;
    void AsBlobImage(EBlobValue& out) const override { GetOwnKind(35, out); }
    void AsBlobSound(EBlobValue& out) const override { GetOwnKind(36, out); }
    void AsBlobVideo(EBlobValue& out) const override { GetOwnKind(37, out); }
    bool IsEqual(const ErBuffer&) const override { return false; }
    bool IsLessOrEqual(const ErBuffer&) const override { return false; }
    bool IsGreaterOrEqual(const ErBuffer&) const override { return false; }
    int16_t ResultType(char, const ErBuffer&, int&) const override { return kNoResultType; }
    int16_t Categorie() const override { return kCategoryMedia; }

private:
    void SetOwnKind(int16_t kind, const EBlobValue& value);
    void GetOwnKind(int16_t kind, EBlobValue& out) const;
};

using ErBufferBlobImage = ErBufferBlobMedia<kTypeBlobImage>;
using ErBufferBlobSound = ErBufferBlobMedia<kTypeBlobSound>;
using ErBufferBlobVideo = ErBufferBlobMedia<kTypeBlobVideo>;
