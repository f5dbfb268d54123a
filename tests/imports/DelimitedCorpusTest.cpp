// Replays the delimited text fuzz corpus through its fuzz target, so an input that once broke
// the reader stays fixed.
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tx::fuzz::delimited {
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

TEST(DelimitedCorpusTest, EveryKeptInputStillReads) {
    EXPECT_GT(tx::test::ReplayCorpus("delimited", tx::fuzz::delimited::TestOneInput), 0u);
}

} // namespace
