// The process dictionary: names without case, defaults, empty values, removal, threads.
#include "env/ProcessDico.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Exercises the one dictionary shared by the process, through its free functions. What a test
// stores is visible to the tests after it, so they use names of their own and mostly remove them.
TEST(ProcessDicoTest, NamesIgnoreCase) {
    ProcessDicoSet("Test.Name", "value");
    EXPECT_EQ(ProcessDicoGet("TEST.NAME", "none"), "value");
    EXPECT_TRUE(ProcessDicoContains("test.name"));
    EXPECT_TRUE(ProcessDicoRemove("Test.NAME"));
    EXPECT_FALSE(ProcessDicoContains("Test.Name"));
}

TEST(ProcessDicoTest, MissingNamesAndEmptyValues) {
    EXPECT_EQ(ProcessDicoGet("Test.Missing", "dflt"), "dflt");
    EXPECT_FALSE(ProcessDicoContains("Test.Missing"));
    // Removing a name that is not there still reports success.
    EXPECT_TRUE(ProcessDicoRemove("Test.Missing"));

    ProcessDicoSet("Test.Empty", "x");
    ProcessDicoSet("Test.Empty", "");
    EXPECT_TRUE(ProcessDicoContains("Test.Empty"));
    // The default replaces a missing name only; an empty value is returned as it is.
    EXPECT_EQ(ProcessDicoGet("Test.Empty", "dflt"), "");
    ProcessDicoRemove("Test.Empty");
}

TEST(ProcessDicoTest, SharedByEveryCallerOfTheProcess) {
    EXPECT_EQ(GetProcessDico(), GetProcessDico());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                // Each thread writes its own name, A to D, so its last value, 199, is certain
                // while the dictionary itself is used by all four at once.
                const Chaine name = Chaine("Test.Thread") + Chaine(static_cast<char>('A' + t), 1);
                ProcessDicoSet(name, Chaine().Format("%d", i));
                EXPECT_FALSE(ProcessDicoGet(name, "").IsEmpty());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(ProcessDicoGet("test.threadc", ""), "199");
}

} // namespace
