// Replays every input kept in the fuzz corpora through its fuzz target, so that an input that
// once crashed a parser (or broke one of its promises) stays fixed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace tx::fuzz::formula {
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

using InputFunction = int (*)(const uint8_t*, size_t);

// Replays the corpus of one target; returns the number of inputs replayed.
size_t ReplayCorpus(const char* target, InputFunction input) {
    const std::filesystem::path dir = std::filesystem::path(TARLENIX_FUZZ_DIR) / target / "corpus";
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        input(bytes.data(), bytes.size());
        ++count;
    }
    return count;
}

TEST(FuzzCorpus, FormulaParser) {
    EXPECT_GT(ReplayCorpus("formula", tx::fuzz::formula::TestOneInput), 0u);
}

} // namespace
