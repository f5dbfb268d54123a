// A database opened under a path in the program's form: the file is found whatever the case of
// its name, the same database object serves every opening while it is open, and a file renamed
// while its database was closed is found under its new name.
#include "TestDictionary.h"

#include "platform/engine/OpenDatabaseAt.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace enginetest;
using namespace tx::engine;

TEST(OpenDatabaseAt, FindsTheFileUnderTheNameItHasWhenOpened) {
    const std::string folder = MakeTempFolder();
    const Chaine path((folder + "/BASE.DB").c_str());
    std::shared_ptr<Database> first;
    ASSERT_EQ(OpenDatabaseAt(path, OpenMode::Create, first), kOk);
    std::shared_ptr<Database> again;
    ASSERT_EQ(OpenDatabaseAt(path, OpenMode::Create, again), kOk);
    EXPECT_EQ(again, first) << "one database object while it is open";
    first.reset();
    again.reset();
    std::string current = folder + "/BASE.DB";
    for (const char* name : {"base.db", "Base.Db"}) {
        const std::string renamed = folder + "/" + name;
        std::filesystem::rename(current, renamed);
        current = renamed;
        std::shared_ptr<Database> db;
        ASSERT_EQ(OpenDatabaseAt(path, OpenMode::ReadOnly, db), kOk) << name;
        EXPECT_EQ(std::filesystem::path(db->Path()).filename(), name);
    }
    std::filesystem::remove_all(folder);
}
