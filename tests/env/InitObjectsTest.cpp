// Ordered release of module statics: identifiers, dependency order, level runs.
#include "env/InitObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Collects the trace the callbacks leave, so a test can compare the order of calls with one
// string. Each test registers callbacks under identifiers, with optional dependencies, then runs a
// level forwards or backwards and reads the trace. The fixture empties it first, because it is
// shared by the whole process.
std::string g_calls;

// Writes the label and the level, so label A at level 4 gives "A4". The data must be a C string;
// null is passed only where the callback does not run.
bool Record(int32_t level, void* data) {
    g_calls += static_cast<const char*>(data);
    g_calls += std::to_string(level);
    return true;
}

bool Refuse(int32_t, void*) {
    g_calls += "!";
    return false;
}

class InitObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(InitObjectsTest, IdentifiersFromSourceAndLine) {
    EXPECT_STREQ(EInitInfos(Record, nullptr, ".\\ChaineFile", nullptr, 513).id.c_str(),
                 ".\\ChaineFile(000513)");
    EXPECT_STREQ(EInitInfos(Record, nullptr, "name", nullptr, 0).id.c_str(), "name");
    const std::string longName(80, 'x');
    EXPECT_STREQ(EInitInfos(Record, nullptr, longName.c_str(), nullptr, 7).id.c_str(),
                 (std::string(55, 'x') + "(000007)").c_str());
    EXPECT_EQ(EInitObjectID("ABC"), EInitObjectID("abc"));
    EXPECT_TRUE(EInitObjectID("a") < EInitObjectID("B"));
}

TEST_F(InitObjectsTest, DependentsReleasedFirst) {
    EInitObjectRegistry registry;
    EXPECT_TRUE(registry.Register(EInitInfos(Record, const_cast<char*>("A"), "a", "B;C;Z", 0)));
    EXPECT_TRUE(registry.Register(EInitInfos(Record, const_cast<char*>("B"), "b", nullptr, 0)));
    EXPECT_TRUE(registry.Register(EInitInfos(Record, const_cast<char*>("C"), "c", "", 0)));
    EXPECT_FALSE(registry.Register(EInitInfos(Record, const_cast<char*>("X"), "A", nullptr, 0)));
    // A goes first because it depends on the others; C and B follow in reverse order of
    // registration. Z is not registered and is ignored.
    EXPECT_TRUE(registry.RunLevelReverse(4));
    EXPECT_EQ(g_calls, "A4C4B4");
    g_calls.clear();
    // After the release at level 4, nothing is called again. Repeating it succeeds, while going
    // backwards to level 3 fails.
    EXPECT_TRUE(registry.RunLevelReverse(4));
    EXPECT_FALSE(registry.RunLevelReverse(3));
    EXPECT_TRUE(registry.RunLevel(2));
    EXPECT_EQ(g_calls, "");
}

TEST_F(InitObjectsTest, ForwardRunsAndFailures) {
    EInitObjectRegistry registry;
    registry.Register(EInitInfos(Record, const_cast<char*>("A"), "a", "b", 0));
    registry.Register(EInitInfos(Record, const_cast<char*>("B"), "b", nullptr, 0));
    EXPECT_TRUE(registry.RunLevel(1));
    EXPECT_EQ(g_calls, "B1A1");
    registry.Register(EInitInfos(Refuse, nullptr, "r", nullptr, 0));
    // Only the identifier is matched, without case, so the null data does not matter.
    EXPECT_TRUE(registry.Unregister(EInitInfos(Record, nullptr, "B", nullptr, 0)));
    EXPECT_FALSE(registry.Unregister(EInitInfos(Record, nullptr, "B", nullptr, 0)));
    g_calls.clear();
    EXPECT_FALSE(registry.RunLevelReverse(4));
    // A refusal makes the run return false but does not stop it: A is still released.
    EXPECT_EQ(g_calls, "!A4");
}

TEST_F(InitObjectsTest, EmptyRegistryAndCycles) {
    EInitObjectRegistry empty;
    EXPECT_TRUE(empty.RunLevelReverse(4));
    EInitObjectRegistry cycle;
    cycle.Register(EInitInfos(Record, const_cast<char*>("A"), "a", "b", 0));
    cycle.Register(EInitInfos(Record, const_cast<char*>("B"), "b", "a", 0));
    EXPECT_TRUE(cycle.RunLevelReverse(4));
    // Two calls of two characters: each object is called once despite the cycle, in an order left
    // open.
    EXPECT_EQ(g_calls.size(), 4u);
}

TEST_F(InitObjectsTest, ModuleStaticsAreReleasedAtLevelFour) {
    EInitObjectRegistry registry;
    auto* object = new std::string("cached");
    registry.Register(EInitInfos(
        [](int32_t level, void* data) {
            // The callback is told the level, and freeing at level 4 alone keeps the object usable
            // through the others.
            if (level == 4)
                delete static_cast<std::string*>(data);
            return true;
        },
        object, ".\\Test", nullptr, __LINE__));
    // The registry going away frees the object (the leak checker would report it otherwise).
}

} // namespace
