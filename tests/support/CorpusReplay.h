// Replays the inputs kept in a fuzz target's corpus through the target, so that an input that
// once broke a reader stays fixed. The test target defines TARLENIX_FUZZ_DIR.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace tx::test {

using FuzzInputFunction = int (*)(const uint8_t*, size_t);

// Replays every regular file of `<fuzz dir>/<target>/corpus`; returns how many were replayed.
inline size_t ReplayCorpus(const char* target, FuzzInputFunction input) {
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

} // namespace tx::test
