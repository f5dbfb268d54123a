// Key encoding: for each segment type, values listed in the system's order must encode to
// strictly increasing byte strings, and equal values to equal strings.
#include "platform/engine/KeyCodec.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <vector>

using namespace tx::engine;
using tx::dico::FieldType;

namespace {

// The key has one segment at offset 0, so the field's own bytes serve as the whole record; `bytes`
// must hold at least `width` of them.
std::string Encode(FieldType type, uint32_t width, const void* bytes, uint8_t flags = 0) {
    KeySpec key;
    key.segments.push_back({0, width, type, flags});
    return EncodeRecordKey(key, static_cast<const unsigned char*>(bytes));
}

// The width comes from `sizeof(T)`, so callers name T outright: a bare 5 would deduce int and give
// a Short segment four bytes instead of two.
template <class T> std::string EncodeValue(FieldType type, T value, uint8_t flags = 0) {
    return Encode(type, sizeof(T), &value, flags);
}

// The rest of the field is zero-filled; a text of `width` characters or more is cut and has no
// terminator.
std::string EncodeText(const char* text, uint32_t width, uint8_t flags = 0) {
    std::vector<char> field(width, 0);
    std::memcpy(field.data(), text, std::min<size_t>(std::strlen(text), width));
    return Encode(FieldType::Text, width, field.data(), flags);
}

// Stored as day, month, then the year's low and high bytes: 1999 is 0x07CF, giving 0xCF, 0x07.
std::string EncodeDate(int d, int m, int y) {
    unsigned char b[4] = {uint8_t(d), uint8_t(m), uint8_t(y & 0xFF), uint8_t(y >> 8)};
    return Encode(FieldType::Date, 4, b);
}

// Comparing neighbours is enough, since strict order carries over from pair to pair. std::string
// compares bytes as unsigned and puts a prefix before the longer string.
void ExpectAscending(const std::vector<std::string>& encoded, const char* what) {
    for (size_t i = 1; i < encoded.size(); ++i)
        EXPECT_LT(encoded[i - 1], encoded[i]) << what << " item " << i;
}

} // namespace

TEST(KeyCodec, OrdersEachSegmentType) {
    // In little-endian memory 256 is 00 01 00 00 and would sort before 1, and -1 is all 0xFF and
    // would sort after 0, so copying the raw bytes fails here.
    ExpectAscending(
        {EncodeValue<int32_t>(FieldType::Long, INT32_MIN),
         EncodeValue<int32_t>(FieldType::Long, -1), EncodeValue<int32_t>(FieldType::Long, 0),
         EncodeValue<int32_t>(FieldType::Long, 1), EncodeValue<int32_t>(FieldType::Long, 256),
         EncodeValue<int32_t>(FieldType::Long, INT32_MAX)},
        "long");
    ExpectAscending({EncodeValue<int16_t>(FieldType::Short, -300),
                     EncodeValue<int16_t>(FieldType::Short, -2),
                     EncodeValue<int16_t>(FieldType::Short, 5)},
                    "short");
    // 0x80000000 has the top bit set; treated as signed it would fall below 0.
    ExpectAscending({EncodeValue<uint32_t>(FieldType::ULong, 0),
                     EncodeValue<uint32_t>(FieldType::ULong, 255),
                     EncodeValue<uint32_t>(FieldType::ULong, 0x80000000u),
                     EncodeValue<uint32_t>(FieldType::ULong, 0xFFFFFFFFu)},
                    "ulong");
    ExpectAscending({EncodeValue<int64_t>(FieldType::Int64, INT64_MIN),
                     EncodeValue<int64_t>(FieldType::Int64, -1),
                     EncodeValue<int64_t>(FieldType::Int64, 1LL << 40)},
                    "int64");
    // The bit patterns of negative doubles grow with magnitude, so their order has to be reversed.
    // The values at 1e-300 must not collapse into zero, as equal neighbours fail too.
    ExpectAscending({EncodeValue<double>(FieldType::Double, -DBL_MAX),
                     EncodeValue<double>(FieldType::Double, -1.5),
                     EncodeValue<double>(FieldType::Double, -1e-300),
                     EncodeValue<double>(FieldType::Double, 0.0),
                     EncodeValue<double>(FieldType::Double, 1e-300),
                     EncodeValue<double>(FieldType::Double, 0.5),
                     EncodeValue<double>(FieldType::Double, 2.0),
                     EncodeValue<double>(FieldType::Double, DBL_MAX)},
                    "double");
    ExpectAscending({EncodeValue<float>(FieldType::Float, -2.5f),
                     EncodeValue<float>(FieldType::Float, 0.0f),
                     EncodeValue<float>(FieldType::Float, 3.0f)},
                    "float");
    // Year outranks month and month outranks day. 2000 and 2256 share the low byte 0xD0, so only
    // the high byte, 7 against 8, separates them.
    ExpectAscending({EncodeDate(31, 12, 1999), EncodeDate(1, 1, 2000), EncodeDate(2, 1, 2000),
                     EncodeDate(1, 2, 2000), EncodeDate(1, 1, 2256)},
                    "date");
    // The last byte weighs most: 99, 59, 59 under 9 still comes before 0, 0, 0 under 10.
    unsigned char t1[4] = {99, 59, 59, 9}, t2[4] = {0, 0, 0, 10}, t3[4] = {1, 0, 0, 10};
    ExpectAscending({Encode(FieldType::Time, 4, t1), Encode(FieldType::Time, 4, t2),
                     Encode(FieldType::Time, 4, t3)},
                    "time");
    // 0xE9 is negative as a signed char, yet must sort last.
    ExpectAscending({EncodeText("", 8), EncodeText("A", 8), EncodeText("AB", 8), EncodeText("B", 8),
                     EncodeText("a", 8), EncodeText("\xE9", 8)},
                    "text");
    // By plain bytes "b" (0x62) would follow "C" (0x43).
    ExpectAscending(
        {EncodeText("b", 8, tx::dico::kSegNoCase), EncodeText("C", 8, tx::dico::kSegNoCase)},
        "text ignoring case");
    ExpectAscending({EncodeValue<int32_t>(FieldType::Long, 5, tx::dico::kSegDescending),
                     EncodeValue<int32_t>(FieldType::Long, -5, tx::dico::kSegDescending)},
                    "descending");
    // Inverting the letters alone would not do: "A" would remain a prefix of "AB" and still sort
    // first.
    ExpectAscending({EncodeText("AB", 8, tx::dico::kSegDescending),
                     EncodeText("A", 8, tx::dico::kSegDescending)},
                    "descending text");
}

TEST(KeyCodec, EqualValuesEncodeEqually) {
    // The two zeros compare equal but differ in their sign bit.
    EXPECT_EQ(EncodeValue<double>(FieldType::Double, 0.0),
              EncodeValue<double>(FieldType::Double, -0.0));
    EXPECT_EQ(EncodeText("abc", 8, tx::dico::kSegNoCase),
              EncodeText("ABC", 8, tx::dico::kSegNoCase));
    // Bytes after the terminator do not count.
    char a[8] = {'A', 'B', 0, 'x', 'y', 0, 0, 0};
    // Both fields end at index 2; they differ only at indexes 3, 4 and 7.
    char b[8] = {'A', 'B', 0, 0, 0, 0, 0, 'z'};
    EXPECT_EQ(Encode(FieldType::Text, 8, a), Encode(FieldType::Text, 8, b));
}

TEST(KeyCodec, KeyImagesOfPartialLength) {
    KeySpec key;
    // The segments are adjacent from offset 0, so the same ten bytes can be read as a record and
    // as a key image.
    key.segments.push_back({0, 4, FieldType::Long, 0});
    key.segments.push_back({4, 6, FieldType::Text, 0});
    unsigned char image[10] = {7, 0, 0, 0, 'A', 'B', 'C', 0, 0, 0};
    std::string whole = EncodeKeyImage(key, image, 10);
    EXPECT_EQ(whole, EncodeRecordKey(key, image));
    // Four bytes: the integer segment alone; six: the integer and "AB" as a prefix.
    EXPECT_EQ(EncodeKeyImage(key, image, 4), whole.substr(0, 4));
    // No terminator may follow "AB" here, or the result would no longer be a prefix of the key
    // holding "ABC".
    EXPECT_EQ(EncodeKeyImage(key, image, 6), whole.substr(0, 6));
    // Two bytes of an integer segment cannot be ordered: that segment is left out.
    EXPECT_EQ(EncodeKeyImage(key, image, 2), "");
    // A trailing 0xFF cannot be raised, so it is dropped and the byte before it goes up by one:
    // "b" sorts after every string starting with "a\xFF".
    EXPECT_EQ(PrefixSuccessor(std::string("a\xFF", 2)), "b");
    // With nothing left to raise the result is empty, which sorts before everything and so cannot
    // be used as an upper bound.
    EXPECT_EQ(PrefixSuccessor(std::string("\xFF\xFF", 2)), "");
}
