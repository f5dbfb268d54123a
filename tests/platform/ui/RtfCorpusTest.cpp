// Replays the RTF fuzz corpus through its fuzz target, so an input that once broke the reader
// stays fixed.
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tx::fuzz::rtf {
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

TEST(RtfCorpusTest, EveryKeptInputStillReadsAndRoundTrips) {
    EXPECT_GT(tx::test::ReplayCorpus("rtf", tx::fuzz::rtf::TestOneInput), 0u);
}

} // namespace
