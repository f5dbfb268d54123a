// Replays every input kept in the fuzz corpora through its fuzz target, so that an input that
// once crashed a parser (or broke one of its promises) stays fixed.
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tx::fuzz::formula {
int TestOneInput(const uint8_t* data, size_t size);
}

namespace {

using tx::test::ReplayCorpus;

TEST(FuzzCorpus, FormulaParser) {
    EXPECT_GT(ReplayCorpus("formula", tx::fuzz::formula::TestOneInput), 0u);
}

} // namespace
