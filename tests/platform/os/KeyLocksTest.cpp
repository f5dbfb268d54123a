// Key locks from a folder of keyboard lights.
#include "platform/os/KeyLocks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One light, laid out as a folder of that name with a brightness file in it, the way Linux shows
// keyboard lights under sysfs.
struct Light {
    const char* name;
    const char* brightness; // null: no brightness file
};

// A set of lights and the locks they must give; the three flags are filled in the order caps, num,
// scroll.
struct Case {
    const char* what;
    std::vector<Light> lights;
    bool caps, num, scroll;
};

// Gives every case a new empty folder, so no light of one case is seen by the next.
class KeyLocksTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tarlenix-leds-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST_P(KeyLocksTest, LocksFollowTheKeyboardLights) {
    const Case& c = GetParam();
    for (const Light& light : c.lights) {
        fs::create_directories(m_folder / light.name);
        // The light's folder is made even without a brightness file, which tests a light that is
        // listed but cannot be read.
        if (light.brightness)
            std::ofstream(m_folder / light.name / "brightness") << light.brightness;
    }
    // The folder is a parameter, so the result does not depend on the keyboard of the machine
    // running the test.
    const tx::os::KeyLocks locks = tx::os::ReadKeyLocks(m_folder.string());
    EXPECT_EQ(locks.caps, c.caps) << c.what;
    EXPECT_EQ(locks.num, c.num) << c.what;
    EXPECT_EQ(locks.scroll, c.scroll) << c.what;
}

// Brightness values come with and without a line end, and both must read alike. With capslock "0"
// on input3 and "1" on input9, caps is on; a value that is no number, such as "x", counts as off.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyLocksTest,
    ::testing::Values(
        Case{"no lights", {}, false, false, false},
        Case{"all on",
             {{"input3::capslock", "1\n"}, {"input3::numlock", "1\n"}, {"input3::scrolllock", "1"}},
             true,
             true,
             true},
        Case{"off lights",
             {{"input3::capslock", "0\n"}, {"input3::numlock", "0"}},
             false,
             false,
             false},
        // Two keyboards: one lit light is enough.
        Case{"second keyboard",
             {{"input3::capslock", "0"}, {"input9::capslock", "1"}},
             true,
             false,
             false},
        Case{"unreadable light",
             {{"input3::numlock", nullptr}, {"input3::capslock", "x"}},
             false,
             false,
             false},
        // Other lights with the same words elsewhere in their name are not key locks.
        Case{"other lights",
             {{"phy0-led", "1"}, {"input3::capslock-extra", "1"}},
             false,
             false,
             false}));

// The suite is named differently from the one above because googletest does not allow plain tests
// in a suite that uses a fixture.
TEST(KeyLocks, MissingFolderMeansNoLock) {
    const tx::os::KeyLocks locks = tx::os::ReadKeyLocks("/nonexistent/tarlenix/leds");
    EXPECT_FALSE(locks.caps || locks.num || locks.scroll);
}

} // namespace
