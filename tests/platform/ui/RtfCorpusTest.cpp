// Replays the RTF fuzz corpus through its fuzz target, so an input that once broke the reader
// stays fixed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace tx::fuzz::rtf {
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

TEST(RtfCorpusTest, EveryKeptInputStillReadsAndRoundTrips) {
    const std::filesystem::path dir = std::filesystem::path(TARLENIX_FUZZ_DIR) / "rtf" / "corpus";
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        tx::fuzz::rtf::TestOneInput(bytes.data(), bytes.size());
        ++count;
    }
    EXPECT_GT(count, 0u);
}

} // namespace
