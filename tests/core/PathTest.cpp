// Path algebra, the native path mapper and whole-file reading and writing.
#include "core/ChainePath.h"
#include "core/FileFind.h"
#include "core/NativePath.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One input and its expected result; the tables below use it for each function that turns one path
// into one text.
struct Pair {
    const char* input;
    const char* expected;
};

// A folder and a name, and the path joining them.
struct Join {
    const char* dir;
    const char* name;
    const char* expected;
};

TEST(PathTest, CombinePathAddsExactlyOneSeparator) {
    // A separator is dropped when both sides have one and added when neither does, but never after
    // a bare drive: "C:" and "\\file" give "C:file". An empty folder adds nothing, whereas an
    // empty name still leaves the folder with a closing separator.
    const Join cases[] = {
        {"C:\\dir", "file", "C:\\dir\\file"},
        {"C:\\dir\\", "\\file", "C:\\dir\\file"},
        {"C:", "\\file", "C:file"},
        {"", "file", "file"},
        {"C:\\dir", "", "C:\\dir\\"},
        {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CombinePath(c.dir, c.name), c.expected) << c.dir << " + " << c.name;
}

// A path the system handed out keeps its slashes; any other takes the program's separator.
TEST(PathTest, CombinePathLikeKeepsTheSeparatorTheFolderUses) {
    // The separator is chosen from the folder alone; "dossiers" contains none, so it gets the
    // backslash.
    const Join cases[] = {
        {"/home/b\xE9r\xE9nice", "Dupont", "/home/b\xE9r\xE9nice/Dupont"},
        {"/home/x/", "Dupont", "/home/x/Dupont"},
        {"Z:\\home\\x", "Dupont", "Z:\\home\\x\\Dupont"},
        {"dossiers", "Dupont", "dossiers\\Dupont"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CombinePathLike(c.dir, c.name), c.expected) << c.dir << " + " << c.name;
}

TEST(PathTest, ResolvePath) {
    // Each input is resolved against C:\\a\\b. A leading backslash keeps only the drive, a path
    // with its own drive replaces the folder entirely, and an empty input gives the folder itself.
    const Pair cases[] = {
        {"..\\c", "C:\\a\\c"},
        {"\\x", "C:\\x"},
        {"D:\\y", "D:\\y"},
        {"", "C:\\a\\b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine("C:\\a\\b").GetResolvedPath(c.input), c.expected) << c.input;
}

TEST(PathTest, RootsAndParts) {
    // A network root needs both server and share, and is returned with a closing separator even if
    // the input has none. "C:dir" has the root "C:", without a separator, because it is relative
    // to the drive's current folder.
    const Pair roots[] = {
        {"\\\\srv\\share\\dir\\f", "\\\\srv\\share\\"},
        {"\\\\srv\\share", "\\\\srv\\share\\"},
        {"\\\\srv", ""},
        {"\\dir", "\\"},
        {"C:dir", "C:"},
        {"C:/x", "C:/"},
        {"dir", ""},
    };
    for (const auto& c : roots)
        EXPECT_EQ(Chaine(c.input).GetPathRoot(), c.expected) << c.input;

    for (const char* root : {"C:", "C:\\", "C:/", "\\\\srv\\share", "\\\\srv\\share\\"})
        EXPECT_TRUE(Chaine(root).IsPathRoot()) << root;
    // A lone separator is not accepted as a root here, although GetPathRoot returns it for
    // "\\dir".
    for (const char* other : {"\\", "/", "", "C:\\x"})
        EXPECT_FALSE(Chaine(other).IsPathRoot()) << other;

    for (const char* absolute : {"\\\\srv", "C:\\x"})
        EXPECT_TRUE(Chaine(absolute).IsAbsolutePath()) << absolute;
    // Only backslashes count for this test: "C:/x" is treated as relative even though GetPathRoot
    // finds the root "C:/" in it.
    for (const char* relative : {"C:/x", "//server", "C:", "\\x"})
        EXPECT_FALSE(Chaine(relative).IsAbsolutePath()) << relative;

    // The parent of a file directly under a drive keeps its separator, since "C:" alone would mean
    // the drive's current folder. A closing separator is removed as a step of its own, and a root
    // has no parent.
    const Pair parents[] = {
        {"C:\\file", "C:\\"},     {"C:file", "C:"}, {"C:\\dir\\file", "C:\\dir"},
        {"C:\\dir\\", "C:\\dir"}, {"file", ""},     {"C:\\", ""},
    };
    for (const auto& c : parents)
        EXPECT_EQ(Chaine(c.input).GetParentDirectory(), c.expected) << c.input;

    const Chaine archive("D:\\x\\archive.tar.gz");
    EXPECT_EQ(archive.GetExtension(), "gz");
    // Only the last dot separates the extension, so ".tar" stays in the title.
    EXPECT_EQ(archive.GetFileTitlePart(), "archive.tar");
    EXPECT_EQ(archive.GetFileNamePart(), "archive.tar.gz");
    // The closing separator is kept, unlike in GetParentDirectory, so this part followed by the
    // file name gives the whole path again.
    EXPECT_EQ(archive.GetDirectoryPart(), "D:\\x\\");
    EXPECT_EQ(archive.GetPathWithoutExtension(), "D:\\x\\archive.tar");
    // A dot in a folder name must not be taken for the start of an extension.
    EXPECT_EQ(Chaine("C:\\dir.d\\file").GetExtension(), "");
    EXPECT_EQ(Chaine("C:\\dir.d\\file").GetPathWithoutExtension(), "C:\\dir.d\\file");
    EXPECT_EQ(Chaine("C:\\").GetFileNamePart(), "");
}

TEST(PathTest, NormalizeAndTrailingSeparators) {
    // ".." never climbs above a root, so "C:\\.." stays "C:\\", but at the start of a relative
    // path it is kept because nothing is known to cancel it. Slashes become backslashes, doubled
    // separators become one and a closing one stays.
    const Pair cases[] = {
        {"a\\b\\..\\c", "a\\c"},     {"C:\\a\\..", "C:\\"},      {"C:\\..", "C:\\"},
        {"..\\..\\x", "..\\..\\x"},  {"C:\\a\\\\b", "C:\\a\\b"}, {"C:\\a\\", "C:\\a\\"},
        {"C:\\a\\.\\b", "C:\\a\\b"}, {"a/b/../c", "a\\c"},       {"/tmp/a/../b", "\\tmp\\b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine(c.input).NormalizePath(), c.expected) << c.input;

    EXPECT_EQ(Chaine("dir/\\").RemoveTrailingSeparators(), "dir");
    EXPECT_EQ(Chaine("dir\\/").RemoveTrailingSeparators(), "dir\\");
    // The separator of a drive root is part of its meaning and must not be removed.
    EXPECT_EQ(Chaine("C:\\").RemoveTrailingSeparators(), "C:\\");

    // A path of very many components is normalised without exhausting the stack.
    Chaine deep("C:");
    for (int i = 0; i < 3000; ++i)
        deep += "\\d";
    // Nothing can be shortened, so the length is the 2 characters of "C:" plus 2 for each of the
    // 3000 components, 6002 in all.
    EXPECT_EQ(deep.NormalizePath().GetLength(), 2 + 3000 * 2);
}

TEST(PathTest, ValidFileNames) {
    // Reserved device names get an underscore in any letter case, but only as whole names:
    // "CONFIG" and "LPT10" pass unchanged. Forbidden characters vanish, while a run of line breaks
    // or tabs becomes one blank.
    const Pair cases[] = {
        {"  a<b>c. ", "abc"}, {"...", "_"},         {"Nul", "Nul_"},        {"LPT10", "LPT10"},
        {"com1", "com1_"},    {"CONFIG", "CONFIG"}, {"a\r\nb\tc", "a b c"}, {"a\r\r\nb", "a b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine(c.input).MakeValidFileName(true), c.expected) << c.input;
    // The flag decides what happens when nothing usable is left: true gives "_", false an empty
    // text.
    EXPECT_EQ(Chaine("...").MakeValidFileName(false), "");
    // Both lengths are given explicitly, since the text would otherwise end at the zero byte that
    // this check wants removed.
    EXPECT_EQ(Chaine(std::string("a\0b", 3).c_str(), 3).MakeValidFileName(true), "ab");

    EXPECT_TRUE(Chaine("C:\\dir\\file.txt").IsValidFileName());
    EXPECT_FALSE(Chaine("C:\\dir\\fi?le").IsValidFileName());
    EXPECT_FALSE(Chaine("").IsValidFileName());
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array, because mkdtemp replaces the X characters in place with the
        // name it chose.
        char pattern[] = "/tmp/textsvc-XXXXXX";
        // A fatal failure in SetUp keeps the test body from running without its folder.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_native = pattern;
        m_dir = tx::core::NativeToProgramPath(m_native);
    }
    // Works for files the tests made read-only too, since deleting depends on the rights of the
    // folder.
    void TearDown() override { std::filesystem::remove_all(m_native); }

    Chaine Path(const char* name) const { return CombinePath(m_dir, name); }

    // The same folder in two forms: this one for direct system calls, and m_dir for the functions
    // under test. Checking one through the other shows that the mapping holds.
    std::string m_native;
    Chaine m_dir;
};

TEST_F(FileTest, NativeMapping) {
    EXPECT_EQ(m_dir.Left(3), "Z:\\");
    // Mapping the folder to a program path and back must give the identical native path.
    EXPECT_EQ(tx::core::NativePath(m_dir), m_native);
    EXPECT_EQ(tx::core::NativePath("C:\\a\\b"), "/a/b");
    // A network path has no native place, which is reported by an empty result.
    EXPECT_EQ(tx::core::NativePath("\\\\server\\share\\x"), "");
    // Windows-1252 names are written as UTF-8.
    EXPECT_TRUE(Chaine("x").WriteToFile(Path("\xE9t\xE9.txt")));
    // The single byte \xE9 of the program's text has become the two bytes C3 A9 on disk.
    EXPECT_TRUE(std::filesystem::exists(m_native + "/\xC3\xA9t\xC3\xA9.txt"));
    // An existing name is found under another letter case.
    EXPECT_TRUE(Path("\xC9T\xC9.TXT").FileExists());
    // Gives the spelling stored on disk, not the one used to ask.
    EXPECT_EQ(Path("\xC9T\xC9.TXT").GetTrueFileName(), "\xE9t\xE9.txt");
    // A message shows the user the native place, in the program's text.
    EXPECT_EQ(std::string(tx::core::ShownPath(Path("\xC9T\xC9.TXT")).c_str()),
              m_native + "/\xE9t\xE9.txt");
}

TEST_F(FileTest, ExistenceTests) {
    ASSERT_TRUE(Chaine("data").WriteToFile(Path("f.txt")));
    EXPECT_TRUE(Path("f.txt").FileExists());
    EXPECT_TRUE(Path("f.txt").PathExists());
    EXPECT_FALSE(Path("f.txt").IsExistingDirectory());
    EXPECT_TRUE(m_dir.DirectoryExists());
    // A closing separator must not hide an existing folder.
    EXPECT_TRUE((m_dir + "\\").DirectoryExists());
    EXPECT_FALSE(m_dir.FileExists());
    EXPECT_FALSE(Path("missing").PathExists());
    EXPECT_TRUE(Chaine("Y:\\").DirectoryExists());
    EXPECT_FALSE(Chaine("").DirectoryExists());
    // A wildcard is not expanded here; GetFindData is the function that accepts patterns.
    EXPECT_FALSE(Path("f?.txt").PathExists());
}

TEST_F(FileTest, WholeFileReadAndWrite) {
    const Chaine path = Path("w.bin");
    // The zero byte and \xFF check that content is handled by length and not as a terminated
    // string.
    const Chaine content(std::string("a\0b\xFF", 4).c_str(), 4);
    // The longer text comes first, so that any of its bytes left behind by the shorter one would
    // show in the comparison and in the size.
    ASSERT_TRUE(Chaine("a much longer text than the next one").WriteToFile(path));
    ASSERT_TRUE(content.WriteToFile(path));
    Chaine read("old");
    ASSERT_TRUE(read.ReadFromFile(path));
    EXPECT_EQ(read, content);
    EXPECT_EQ(read.GetLength(), 4);
    EXPECT_EQ(path.GetFileSize(), 4u);

    ASSERT_TRUE(Chaine().WriteToFile(path));
    // Old content again, to prove that reading an empty file succeeds and clears the text.
    read = "old";
    EXPECT_TRUE(read.ReadFromFile(path));
    EXPECT_TRUE(read.IsEmpty());

    // Nothing but the file itself is left in the folder (the temporary file was renamed).
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_native))
        ++entries;
    EXPECT_EQ(entries, 1);

    EXPECT_FALSE(read.ReadFromFile(Path("missing")));
    EXPECT_FALSE(Chaine("x").WriteToFile(Path("no\\such\\dir\\f")));
    // A failed write must not create the missing folders on its way.
    EXPECT_FALSE(std::filesystem::exists(m_native + "/no"));
    EXPECT_FALSE(Chaine("x").WriteToFile(""));
}

TEST_F(FileTest, ReplacedFileKeepsItsPermissions) {
    const Chaine path = Path("p.txt");
    ASSERT_TRUE(Chaine("1").WriteToFile(path));
    // A mode that a new file would not normally get: the replacement takes the place of the old
    // file, so the rights survive only if they are carried over.
    ASSERT_EQ(::chmod((m_native + "/p.txt").c_str(), 0640), 0);
    ASSERT_TRUE(Chaine("2").WriteToFile(path));
    struct stat info;
    ASSERT_EQ(::stat((m_native + "/p.txt").c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FileTest, ReadOnlyFilesAndLinks) {
    const Chaine path = Path("ro.txt");
    ASSERT_TRUE(Chaine("1").WriteToFile(path));
    ASSERT_EQ(::chmod((m_native + "/ro.txt").c_str(), 0444), 0);
    if (::access((m_native + "/ro.txt").c_str(), W_OK) != 0) { // root may write anything
        // Renaming over a file needs rights only on its folder, so the file's own read-only state
        // has to be respected explicitly.
        EXPECT_FALSE(Chaine("2").WriteToFile(path));
        Chaine read;
        EXPECT_TRUE(read.ReadFromFile(path));
        EXPECT_EQ(read, "1");
    }
    ASSERT_TRUE(Chaine("t").WriteToFile(Path("target.txt")));
    ASSERT_EQ(::symlink((m_native + "/target.txt").c_str(), (m_native + "/link.txt").c_str()), 0);
    ASSERT_TRUE(Chaine("through").WriteToFile(Path("link.txt")));
    // Renaming over the link would replace it with an ordinary file; the text has to reach the
    // target while the link stays.
    EXPECT_TRUE(std::filesystem::is_symlink(m_native + "/link.txt"));
    Chaine read;
    EXPECT_TRUE(read.ReadFromFile(Path("target.txt")));
    EXPECT_EQ(read, "through");
}

TEST_F(FileTest, TemporaryFilesAreNewAndDistinct) {
    Chaine first, second;
    first.MakeTempFileName(m_dir, "abcdef");
    second.MakeTempFileName(m_dir, "abcdef");
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    // The call creates the file and does not merely propose a name, so the second call cannot
    // receive the same one.
    EXPECT_TRUE(first.FileExists());
    // Only the first three characters of the prefix are used.
    EXPECT_TRUE(first.GetFileNamePart().StartsWith("abc"));
    EXPECT_EQ(first.GetDirectoryPart(), m_dir + "\\");
    Chaine none;
    // A missing folder gives an empty name.
    EXPECT_TRUE(none.MakeTempFileName(Path("missing"), "x").IsEmpty());
}

TEST_F(FileTest, FileQueries) {
    ASSERT_TRUE(Chaine("12345").WriteToFile(Path("Report.TXT")));
    FileFindData data;
    // The pattern is matched without regard to letter case, and the data reports the name as
    // stored.
    ASSERT_TRUE(Path("rep*.txt").GetFindData(data));
    EXPECT_EQ(data.fileName, "Report.TXT");
    EXPECT_EQ(data.size, 5u);
    EXPECT_NE(Path("report.txt").GetLastWriteTime(), 0u);
    // 0 stands for a file that does not exist.
    EXPECT_EQ(Path("nothing").GetLastWriteTime(), 0u);
    EXPECT_FALSE(Path("report.txt").IsReadOnly());
    // Only the permission bits change between the two IsReadOnly checks.
    ASSERT_EQ(::chmod((m_native + "/Report.TXT").c_str(), 0444), 0);
    EXPECT_TRUE(Path("report.txt").IsReadOnly());
    EXPECT_EQ(Path("report.txt").GetLongPathName(), Path("Report.TXT"));
    // A missing file gives an empty long name, whereas GetShortPathName below returns such a path
    // as it was given.
    EXPECT_EQ(Path("missing.txt").GetLongPathName(), "");
    EXPECT_EQ(Path("REPORT.txt").GetShortPathName(), Path("Report.TXT"));
    EXPECT_EQ(Path("new\\x.txt").GetShortPathName(), Path("new\\x.txt"));
    // No separate short name exists for the file, which is reported as empty.
    EXPECT_EQ(Path("report.txt").GetShortFileName(), "");
}

TEST(ProcessFolders, ProgramAndTemporaryFolders) {
    // The running test program itself, a file sure to exist while the test runs.
    const Chaine program = GetModulePathName();
    EXPECT_TRUE(program.FileExists()) << program.c_str();
    EXPECT_EQ(GetModuleDirectory(), program.GetParentDirectory());
    const Chaine temp = GetTempDirectory();
    // Closed by a separator, so a file name can be added directly.
    EXPECT_EQ(temp.Right(1), "\\");
    EXPECT_TRUE(temp.DirectoryExists());
}

} // namespace
