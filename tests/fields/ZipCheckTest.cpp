// A written zip is trusted only when read back whole: every entry to its end against its
// checksum, and, when asked, exactly the entries and sizes expected.
#include "fields/ZipCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using tx::fields::ZipReadsBackWhole;
using tx::fields::ZipSizes;

// Writes a small valid zip, damages copies of it in different ways and checks which ones
// ZipReadsBackWhole accepts. Both entries hold this same text uncompressed, so the test can find
// an entry's data in the file's bytes and change or cut it at a known place.
const std::string kMarker = "every byte of this entry is read again";

// A zip of two entries stored as they are, so their bytes can be found in the file.
void WriteStoredZip(const fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const char* name : {"a.txt", "b/c.txt"}) {
        // The last argument 0 leaves the memory with the caller. libzip reads it when the archive
        // is closed, so the text must live until then, as this constant does.
        zip_source_t* source = zip_source_buffer(archive, kMarker.data(), kMarker.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The file is written here, so a failed write shows up in this result and not in the earlier
    // calls.
    ASSERT_EQ(zip_close(archive), 0);
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ZipCheckTest, AZipReadsBackOnlyWholeAndAsExpected) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("tarlenix-zipcheck-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path whole = folder / "whole.zip";
    WriteStoredZip(whole);
    const std::string bytes = Bytes(whole);
    // Searching from the end finds the data of the second entry, so the first stays intact in the
    // altered and cut copies.
    const size_t second = bytes.rfind(kMarker);
    ASSERT_NE(second, std::string::npos);
    std::string altered = bytes;
    // One changed bit keeps every size and the directory as they were, so the checksum alone can
    // reveal it.
    altered[second + 5] ^= 0x20;

    const ZipSizes exact{{"a.txt", kMarker.size()}, {"b/c.txt", kMarker.size()}};
    const ZipSizes missing{{"a.txt", kMarker.size()}};
    const ZipSizes extra{{"a.txt", kMarker.size()}, {"b/c.txt", kMarker.size()}, {"d", 1}};
    const ZipSizes resized{{"a.txt", kMarker.size()}, {"b/c.txt", kMarker.size() + 1}};
    struct Case {
        const char* name;
        std::string content;
        const ZipSizes* expected;
        bool reads;
    };
    // The first cut loses the central directory, the second just the last bytes of the end record.
    // Expected sizes must match both ways: an unlisted entry, a listed one that is absent and a
    // size off by one each fail.
    const Case cases[] = {
        {"whole", bytes, nullptr, true},
        {"whole, as expected", bytes, &exact, true},
        {"an entry altered", altered, nullptr, false},
        {"cut in its entries", bytes.substr(0, second + 10), nullptr, false},
        {"cut at its end", bytes.substr(0, bytes.size() - 4), nullptr, false},
        {"not a zip", "not a zip", nullptr, false},
        {"an entry fewer than expected", bytes, &missing, false},
        {"an entry more than expected", bytes, &extra, false},
        {"an entry of another size", bytes, &resized, false},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / "case.zip";
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // file before the check opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
        EXPECT_EQ(ZipReadsBackWhole(path, c.expected), c.reads) << c.name;
    }
    EXPECT_FALSE(ZipReadsBackWhole(folder / "none.zip"));
    fs::remove_all(folder);
}

} // namespace
