// Replays the request reader's fuzz corpus through its fuzz target, so an input that once broke
// the reader stays fixed.
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tx::fuzz::isvrequest {
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

TEST(IsvRequestCorpusTest, EveryKeptRequestStillReads) {
    EXPECT_GT(tx::test::ReplayCorpus("isvrequest", tx::fuzz::isvrequest::TestOneInput), 0u);
}

} // namespace
