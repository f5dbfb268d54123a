// Files that are not sound databases of the engine, opened for writing (mode 0) and for reading
// only (mode 254): the status each gives, and the file's bytes left exactly as they were by
// every read-only open and every refused open. Each open runs in a process of its own, without
// the rights of the super-user, so that file permissions apply.
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/stat.h>

using namespace enginetest;
using namespace tx::engine;

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A sound database of the engine holding enough records to span many pages.
void SoundDatabase(ESchema& schema, const std::string& path) {
    EDataTable t;
    ASSERT_TRUE(t.Open(schema.GetDico()->GetTable(kTable), path.c_str(), 0, false, nullptr));
    t.StartTransaction();
    for (int i = 0; i < 400; ++i) {
        t.InitBuffer();
        std::snprintf(reinterpret_cast<char*>(t.GetBuffer() + kCode), 10, "r%d", i);
        ASSERT_GE(t.Insert(), 0);
    }
    t.CloseTransaction();
}

// Opens the file and reads every record, in a child process without super-user rights; the
// child's exit code is the first status other than success and end of file.
int OpenAndRead(ESchema& schema, const std::string& path, int mode) {
    pid_t child = RunChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(255);
        EDataTable t;
        if (!t.Open(schema.GetDico()->GetTable(kTable), path.c_str(), mode, false, nullptr))
            _exit(t.IsError());
        while ((t.GetCurrent() < 0 ? t.GetFirst() : t.GetNext()) >= 0) {
        }
        _exit(t.IsError() == kEndOfFile ? 0 : t.IsError());
    });
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Case {
    const char* name;
    std::function<void(ESchema&, const std::string&)> make;
    mode_t fileMode;
    mode_t folderMode;
    int writeStatus;    // opened with mode 0
    int readOnlyStatus; // opened with mode 254
};

} // namespace

TEST(HostileFiles, RefusedOrReadWithoutAChange) {
    const Case cases[] = {
        {"zero length", [](ESchema&, const std::string& p) { WriteBytes(p, ""); }, 0666, 0777,
         kNotAValidFile, kNotAValidFile},
        {"random bytes",
         [](ESchema&, const std::string& p) {
             std::mt19937 random(11);
             std::string bytes(16384, 0);
             for (char& c : bytes)
                 c = char(random());
             WriteBytes(p, bytes);
         },
         0666, 0777, kNotAValidFile, kNotAValidFile},
        {"truncated",
         [](ESchema& s, const std::string& p) {
             SoundDatabase(s, p);
             truncate(p.c_str(), 3 * 4096 + 100);
         },
         0666, 0777, kNotAValidFile, kNotAValidFile},
        {"another program's database",
         [](ESchema&, const std::string& p) {
             Sql(p, "CREATE TABLE customers(id INTEGER PRIMARY KEY, name TEXT);"
                    "INSERT INTO customers(name) VALUES('x');");
         },
         0666, 0777, kNotAValidFile, kNotAValidFile},
        {"listed table missing",
         [](ESchema& s, const std::string& p) {
             SoundDatabase(s, p);
             Sql(p, "DROP TABLE t900");
         },
         0666, 0777, kNotAValidFile, kNotAValidFile},
        {"read-only file", SoundDatabase, 0444, 0777, kAccessDenied, kOk},
        {"read-only folder", SoundDatabase, 0666, 0555, kAccessDenied, kOk},
        {"sound", SoundDatabase, 0666, 0777, kOk, kOk},
    };
    Fixture fx;
    chmod(fx.Folder().c_str(), 0755);
    int n = 0;
    for (const Case& c : cases) {
        for (int mode : {0, 254}) {
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
            const std::string folder = fx.Folder() + "/case" + std::to_string(n++);
            ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
            chmod(folder.c_str(), 0777);
            const std::string path = folder + "/" + ESchema::kDatabaseName;
            c.make(fx.Schema(), path);
            chmod(path.c_str(), c.fileMode);
            chmod(folder.c_str(), c.folderMode);
            const std::string before = Bytes(path);
            int status = OpenAndRead(fx.Schema(), path, mode);
            chmod(folder.c_str(), 0777);
            EXPECT_EQ(status, mode == 0 ? c.writeStatus : c.readOnlyStatus);
            if (mode == 254 || status != kOk) {
                EXPECT_TRUE(Bytes(path) == before) << "the file is left as it was";
            }
        }
    }
}
