// Dossier passwords: kept as salted hashes, matched only by the right password.
#include "platform/os/CryptPassword.h"

#include <gtest/gtest.h>

// Hashes one password twice, then checks the stored form and what it matches. Both hashes must
// start with the same scheme prefix yet differ, so a match can only come from hashing the typed
// text again with the stored salt, not from comparing two fresh hashes.
TEST(CryptPasswordTest, HashIsSaltedAndMatchesOnlyItsPassword) {
    const Chaine first = CCryptPassword::Hash("s\xE9same");
    const Chaine second = CCryptPassword::Hash("s\xE9same");
    ASSERT_FALSE(first.IsEmpty());
    // Searching backwards from position 0 can only find the prefix at the very start, so 0 means
    // "begins with".
    EXPECT_EQ(std::string(first.c_str()).rfind("$y$", 0), 0u);
    EXPECT_NE(std::string(first.c_str()), std::string(second.c_str())) << "a new salt each time";
    EXPECT_EQ(std::string(first.c_str()).find("s\xE9same"), std::string::npos);

    const CCryptPassword stored(first);
    struct Case {
        const char* typed;
        bool matches;
    } cases[] = {{"s\xE9same", true},
                 {"S\xE9same", false},
                 {"s\xE9sam", false},
                 {"s\xE9same ", false},
                 {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(stored.Matches(c.typed), c.matches) << c.typed;
    EXPECT_TRUE(stored.Exists());
    EXPECT_FALSE(CCryptPassword().Exists());
    EXPECT_FALSE(CCryptPassword().Matches("")) << "no password matches nothing";
    // Text that is no hash matches nothing, not even itself.
    EXPECT_FALSE(CCryptPassword("garbage").Matches("garbage"));
}
