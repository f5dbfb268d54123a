// The archive form of Chaine texts.
#include "core/ChaineArchive.h"

#include <gtest/gtest.h>

namespace {

// The lengths sit on both sides of each change of prefix. Up to 254 the length is one byte, from
// 255 a marker byte and a 16-bit word, and from 65534 a longer marker and 32 bits.
TEST(ArchiveTest, RoundTripsAcrossThePrefixSizes) {
    for (int len : {0, 1, 254, 255, 65533, 65534, 65535, 70000}) {
        const Chaine text(std::string(static_cast<size_t>(len), 'x').c_str(), len);
        std::string archive;
        tx::core::WriteArchiveString(archive, text);
        // A second text follows the first, so a read that stops at the wrong position garbles
        // "next".
        tx::core::WriteArchiveString(archive, "next");
        size_t pos = 0;
        Chaine read("old");
        tx::core::ReadArchiveString(archive, pos, read);
        EXPECT_EQ(read, text) << len;
        tx::core::ReadArchiveString(archive, pos, read);
        EXPECT_EQ(read, "next");
        EXPECT_EQ(pos, archive.size());
    }
}

// Lengths are little-endian: 255 is FF followed by FF 00.
TEST(ArchiveTest, PrefixLayout) {
    std::string archive;
    tx::core::WriteArchiveString(archive, Chaine(std::string(255, 'a').c_str()));
    EXPECT_EQ(archive.substr(0, 3), std::string("\xFF\xFF\x00", 3));
    archive.clear();
    tx::core::WriteArchiveString(archive, Chaine(std::string(65534, 'a').c_str()));
    EXPECT_EQ(archive.substr(0, 7), std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7));
    // A word of 0xFFFE is a length, not a marker.
    std::string wide("\xFF\xFE\xFF", 3);
    wide += std::string(0xFFFE, 'w');
    size_t pos = 0;
    Chaine read;
    tx::core::ReadArchiveString(wide, pos, read);
    EXPECT_EQ(read.GetLength(), 0xFFFE);
}

// The cases are no prefix at all, five bytes promised with three present, half of a 16-bit length,
// and a length of 0x7FFFFFFF with three bytes left. Position and target must stay as they were.
TEST(ArchiveTest, ShortArchivesThrowAndChangeNothing) {
    const std::string cases[] = {std::string(),
                                 std::string("\x05"
                                             "abc"),
                                 std::string("\xFF\x01", 2),
                                 std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F"
                                             "abc",
                                             10)};
    for (const std::string& archive : cases) {
        size_t pos = 0;
        Chaine read("kept");
        EXPECT_THROW(tx::core::ReadArchiveString(archive, pos, read), tx::core::ArchiveEndOfFile);
        EXPECT_EQ(read, "kept");
        EXPECT_EQ(pos, 0u);
    }
}

} // namespace
