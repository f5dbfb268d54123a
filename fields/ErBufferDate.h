// Date, time and timestamp buffers: calendar values of record fields, read and written in the
// locale's styles, converted to and from day and second counts, and used in date arithmetic.
#pragma once

#include "fields/ErBuffer.h"

// Gives record fields three calendar types behind the common ErBuffer interface, so callers can
// set, compare, format and compute without knowing which one they hold. Each class keeps its value
// in the buffer's storage and adds no fields of its own. Numbers are the bridge between types: a
// date counts in days, a time in seconds since midnight and a timestamp in Unix seconds. Dates and
// times support addition and subtraction, and ResultType tells the type an operation yields; for
// timestamps it reports none.
class ErBufferDate final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;
    int16_t Type() const override { return kTypeDate; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetDate(const sDate& value) override;
    void SetChaine(const Chaine& text) override;
    void SetInt64(int64_t value) override;
    void SetMax() override;
    void SetMin() override;
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    // Goes through AsInt64, so the double is always a whole number of days.
    double AsDouble() const override { return static_cast<double>(AsInt64()); }
    int64_t AsInt64() const override;
    sDate AsDate() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& other) const override;
    bool IsLessOrEqual(const ErBuffer& other) const override;
    bool IsGreaterOrEqual(const ErBuffer& other) const override;
    bool Add(const ErBuffer& operand) override;
    bool Subtract(const ErBuffer& operand) override;
    bool IsEmpty() const override;
    // The answer depends on the operand's type, since the difference of two dates is a number and
    // not a date.
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t Categorie() const override { return kCategoryDateTime; }
};

// A time of day with hundredths. The numeric conversions and the arithmetic work in whole seconds,
// so hundredths are lost in AsInt64 but kept by Add and Subtract.
class ErBufferTime final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;
    int16_t Type() const override { return kTypeTime; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetTime(const sTime& value) override;
    void SetChaine(const Chaine& text) override;
    void SetInt64(int64_t value) override;
    void SetMax() override;
    void SetMin() override;
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override { return static_cast<double>(AsInt64()); }
    int64_t AsInt64() const override;
    sTime AsTime() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& other) const override;
    bool IsLessOrEqual(const ErBuffer& other) const override;
    bool IsGreaterOrEqual(const ErBuffer& other) const override;
    // Always returns true: a result past midnight wraps to the other end of the day and no day
    // carry is reported.
    bool Add(const ErBuffer& operand) override;
    bool Subtract(const ErBuffer& operand) override;
    bool IsEmpty() const override;
    // Unlike the date class, this ignores the operand: '+' and '-' both give a time, even between
    // two times.
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t Categorie() const override { return kCategoryDateTime; }

private:
    // Moves the time by seconds, wrapping around midnight; hundredths are kept.
    void MoveBy(int64_t seconds);
};

// An instant kept as one 64-bit value. The local time zone is applied when a date, time or text is
// read, so the same stored value can show differently under another zone.
class ErBufferTimeStamp final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;
    int16_t Type() const override { return kTypeTimeStamp; }
    void CopyFrom(const ErBuffer& src) override;
    // Date and time sources get separate treatment, each filling in one half of the timestamp.
    void Assign(const ErBuffer& src) override;
    void SetTimeStamp(const ETimeStamp& value) override;
    void SetDate(const sDate& value) override;
    void SetChaine(const Chaine& text) override;
    void SetInt64(int64_t value) override;
    void SetMax() override;
    void SetMin() override;
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override { return static_cast<double>(AsInt64()); }
    int64_t AsInt64() const override;
    ETimeStamp AsTimeStamp() const override;
    sDate AsDate() const override;
    sTime AsTime() const override;
    Chaine AsChaine() const override;
    // Against another timestamp the instants are compared; against any other buffer the date
    // of this instant (local time) is compared with the other's AsDate.
    bool IsEqual(const ErBuffer& other) const override { return Compare(other) == 0; }
    bool IsLessOrEqual(const ErBuffer& other) const override { return Compare(other) <= 0; }
    bool IsGreaterOrEqual(const ErBuffer& other) const override { return Compare(other) >= 0; }
    bool IsEmpty() const override;
    int16_t ResultType(char, const ErBuffer&, int&) const override { return kNoResultType; }
    int16_t Categorie() const override { return kCategoryDateTime; }

private:
    // Returns a negative, zero or positive number; the three comparison methods above test only
    // its sign, so they cannot disagree with one another.
    int Compare(const ErBuffer& other) const;
};
