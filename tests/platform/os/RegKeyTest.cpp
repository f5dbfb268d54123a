// Settings keys and values over the per-user and machine-wide settings files.
#include "platform/os/RegKey.h"
#include "platform/os/SettingsText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Returns the file's bytes unchanged, or empty text when the file is missing; RootsAndPaths relies
// on this for a settings file that was not written yet.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Copies the names into standard strings, which compare and print in the checks. The length is
// passed along so that a zero byte would not cut a name short.
std::vector<std::string> Strings(const PTableau<Chaine>& names) {
    std::vector<std::string> out;
    for (int i = 0; i < names.GetSize(); ++i)
        out.emplace_back(names[i].c_str(), static_cast<size_t>(names[i].GetLength()));
    return out;
}

// Points both settings files into a new temporary folder, so a test starts with no settings and
// never touches those of the user or the machine.
class RegKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the values of variables that are set, before they are replaced below; one that is
        // not in the list was unset.
        for (const char* name : {"XDG_CONFIG_HOME", "TARLENIX_MACHINE_SETTINGS"})
            if (const char* value = std::getenv(name))
                m_saved.emplace_back(name, value);
        char pattern[] = "/tmp/settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        ::setenv("TARLENIX_MACHINE_SETTINGS", MachineFile().c_str(), 1);
        // The default root is shared by the whole process. An empty second part adds no level, so
        // application keys start at Software\Tarlenix.
        ERegKey::SetDefaultRoot("Tarlenix", "");
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("TARLENIX_MACHINE_SETTINGS");
        // Both variables are unset first, so one that was absent before the test stays absent.
        for (const auto& [name, value] : m_saved)
            ::setenv(name.c_str(), value.c_str(), 1);
        // RootsAndPaths changes the default root, and without this reset later tests would look
        // for their keys under another path.
        ERegKey::SetDefaultRoot("Tarlenix", "");
        std::filesystem::remove_all(m_folder);
    }
    // Found through XDG_CONFIG_HOME, unlike the machine's file, whose full path is given by its
    // own variable.
    std::string UserFile() const { return m_folder + "/config/tarlenix/settings.ini"; }
    std::string MachineFile() const { return m_folder + "/machine/settings.ini"; }

    std::vector<std::pair<std::string, std::string>> m_saved;
    std::string m_folder;
};

// Compares the whole file, so it fixes the order as well as the syntax: keys are sorted, with
// Images before Settings although written later, while values stay in the order they were first
// set.
TEST_F(RegKeyTest, FileFormat) {
    ERegKey settings(kRegAppUser, "Settings");
    ASSERT_TRUE(ERegValue(settings, "LastDoc").Set("C:\\Dossiers\\Caf\xE9.tlx"));
    // Numbers are stored as unsigned 32-bit values, so -1 is written as 4294967295.
    ASSERT_TRUE(ERegValue(settings, "Mode").Set(-1));
    ASSERT_TRUE(ERegValue(ERegKey(kRegAppUser, "Images"), "Align").Set(3));
    // Characters that carry meaning in the file are written as a percent sign and two hexadecimal
    // digits: = becomes %3D, the percent sign %25, and the line break %0D%0A, which keeps a value
    // on one line.
    ASSERT_TRUE(ERegValue(settings, "a=b;[c]").Set("50% off\r\nnext"));
    // The length is passed because the first byte is zero and would end a plain C string.
    ASSERT_TRUE(ERegValue(settings, "State").SetBinary("\x00\x1f\xff", 3));
    EXPECT_EQ(ReadText(UserFile()), "; Tarlenix settings, written by the program (UTF-8).\n"
                                    "\n[Software\\Tarlenix\\Images]\n"
                                    "Align=dword:3\n"
                                    "\n[Software\\Tarlenix\\Settings]\n"
                                    "LastDoc=sz:C:\\Dossiers\\Caf\xC3\xA9.tlx\n"
                                    "Mode=dword:4294967295\n"
                                    "a%3Db%3B%5Bc%5D=sz:50%25 off%0D%0Anext\n"
                                    "State=hex:001fff\n");
    // Writing user settings does not create the machine-wide file.
    EXPECT_FALSE(std::filesystem::exists(MachineFile()));
}

TEST_F(RegKeyTest, ValuesComeBackAsWritten) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The length 14 counts the 13 characters of "controls" and the zero that ends the literal, so
    // this case also carries an embedded zero byte.
    const Case cases[] = {
        {"empty", ""},
        {"accents", "\xC9t\xE9 \x80 \xA4"},
        {"separators", "a=b:c [d] ;e %41"},
        {"controls", std::string("tab\tline\nend\x01", 14)},
        {"spaces", "  both sides  "},
    };
    ERegKey key(kRegAppUser, "Texts");
    for (const Case& c : cases)
        ASSERT_TRUE(ERegValue(key, c.name).Set(Chaine(c.text.data(), int(c.text.size()))));
    // Parsed again from the file as another process would see it.
    const tx::os::SettingTree tree = tx::os::ParseSettings(ReadText(UserFile()));
    // The parsed tree is indexed by the full path in capitals, which is how keys match without
    // case; the values keep their own spelling.
    const auto& values = tree.at("SOFTWARE\\TARLENIX\\TEXTS").values;
    // Must hold before the loop, which uses the same index for the table and for the stored
    // values.
    ASSERT_EQ(values.size(), std::size(cases));
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(values[i].name, cases[i].name);
        EXPECT_EQ(values[i].data, cases[i].text);
        // "default" is none of the stored texts, so a failed read cannot pass for a good one.
        const Chaine read = ERegValue(key, cases[i].name).Get("default");
        EXPECT_EQ(std::string(read.c_str(), size_t(read.GetLength())), cases[i].text);
    }
    // Covers both ends of the signed range. The lowest is written as a subtraction because
    // 2147483648 does not fit in an int before the minus sign is applied.
    for (int32_t number : {0, 1, -1, 2147483647, -2147483647 - 1}) {
        ASSERT_TRUE(ERegValue(key, "number").Set(number));
        EXPECT_EQ(ERegValue(key, "number").Get(42), number);
    }
    Chaine bytes;
    // Three bytes with a zero at each end: the first would give an empty result if the length were
    // taken from the text.
    ASSERT_TRUE(ERegValue(key, "bytes").SetBinary("\0a\0", 3));
    ASSERT_TRUE(ERegValue(key, "bytes").GetBinary(bytes));
    EXPECT_EQ(std::string(bytes.c_str(), size_t(bytes.GetLength())), std::string("\0a\0", 3));
}

TEST_F(RegKeyTest, WritingWhatIsStoredLeavesTheFileUntouched) {
    ERegKey key(kRegAppUser, "Grilles");
    ASSERT_TRUE(ERegValue(key, "Column1").Set("17412,100"));
    ASSERT_TRUE(ERegValue(key, "#Columns").Set(1));
    // Each change replaces the file by a new one: an unchanged file keeps its inode.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(UserFile().c_str(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    // Zero stands for a failed stat, so the next line makes sure there is a file before its inode
    // is used as the reference.
    const ino_t before = inode();
    ASSERT_NE(before, ino_t(0));
    EXPECT_TRUE(ERegValue(key, "column1").Set("17412,100")) << "the same value, named in capitals";
    EXPECT_TRUE(ERegValue(key, "#Columns").Set(1));
    EXPECT_FALSE(key.DeleteValue("Column2")) << "nothing to delete";
    EXPECT_EQ(inode(), before);
    // A number written as text is another value.
    ASSERT_TRUE(ERegValue(key, "#Columns").Set("1"));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(ERegValue(key, "#Columns").Get(""), "1");
}

TEST_F(RegKeyTest, DefaultsForWhatIsMissingOrOfAnotherKind) {
    ERegKey key(kRegAppUser, "Settings");
    EXPECT_FALSE(key.Exists());
    EXPECT_EQ(ERegValue(key, "Mode").Get(-1), -1);
    EXPECT_EQ(ERegValue(key, "Path").Get("none"), Chaine("none"));
    EXPECT_TRUE(ERegValue(key, "Flag").GetBool(true));
    EXPECT_FALSE(std::filesystem::exists(UserFile())); // reading creates nothing

    ASSERT_TRUE(ERegValue(key, "Text").Set("12"));
    ASSERT_TRUE(ERegValue(key, "Number").Set(12));
    // No conversion is made between kinds: the text "12" asked for as a number gives the default
    // 7, and the number 12 asked for as text gives "x".
    EXPECT_EQ(ERegValue(key, "Text").Get(7), 7);
    EXPECT_EQ(ERegValue(key, "Number").Get("x"), Chaine("x"));
    Chaine bytes = "left";
    // A failed binary read also clears the caller's buffer, so "left" must be gone.
    EXPECT_FALSE(ERegValue(key, "Number").GetBinary(bytes));
    EXPECT_TRUE(bytes.IsEmpty());
    EXPECT_TRUE(key.Exists());
}

TEST_F(RegKeyTest, NamesMatchWithoutCaseAndKeepTheirFirstSpelling) {
    // The literal is split because the f after \xE9 is a hexadecimal digit and would join the
    // escape.
    ASSERT_TRUE(ERegValue(ERegKey(kRegAppUser, "Pr\xE9"
                                               "f\xE9rences"),
                          "Sauvegarder")
                    .SetBool(true));
    ERegKey other(kRegAppUser, "PR\xC9"
                               "F\xC9RENCES");
    // The name differs in case on an accented letter too, so matching has to fold É and é, not
    // only the plain letters.
    EXPECT_TRUE(ERegValue(other, "SAUVEGARDER").GetBool(false));
    // Setting through another spelling changes the value of the existing entry and leaves its name
    // alone; no second entry appears.
    ASSERT_TRUE(ERegValue(other, "sauvegarder").SetBool(false));
    EXPECT_EQ(Strings(other.GetValueNames()), std::vector<std::string>{"Sauvegarder"});
    EXPECT_EQ(Strings(ERegKey(kRegAppUser, "").GetSubKeyNames()),
              std::vector<std::string>{"Pr\xE9"
                                       "f\xE9rences"});
    EXPECT_FALSE(ERegValue(other, "Sauvegarder").GetBool(true));
}

TEST_F(RegKeyTest, RootsAndPaths) {
    // The path column is the expected form: outer backslashes dropped, doubled ones made one, and
    // Software\Tarlenix put in front for the two application roots only.
    struct Case {
        ERegRoot root;
        const char* subKey;
        bool valid;
        const char* path;
        bool machine;
    };
    // An empty subkey is accepted under an application root, which has a path of its own, but a
    // lone backslash under kRegLocalMachine leaves no path at all and is refused.
    const Case cases[] = {
        {kRegAppUser, "Settings", true, "Software\\Tarlenix\\Settings", false},
        {kRegAppMachine, "\\Settings\\\\EXCHANGE\\", true, "Software\\Tarlenix\\Settings\\EXCHANGE",
         true},
        {kRegAppUser, "", true, "Software\\Tarlenix", false},
        {kRegCurrentUser, "Software\\Other", true, "Software\\Other", false},
        {kRegLocalMachine, "Software\\Machine", true, "Software\\Machine", true},
        {kRegLocalMachine, "\\", false, "", false},
        {0x80000003, "Settings", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subKey);
        ERegKey key;
        EXPECT_EQ(key.SetKey(c.root, c.subKey), c.valid);
        EXPECT_EQ(key.GetPath(), Chaine(c.path));
        if (!c.valid) {
            // A refused key has an empty path, and setting a value through it fails.
            EXPECT_FALSE(ERegValue(key, "v").Set(1));
            continue;
        }
        ASSERT_TRUE(ERegValue(key, "v").Set(1));
        const std::string file = ReadText(c.machine ? MachineFile() : UserFile());
        // Looks for the header directly followed by the value, so v must be the first entry of
        // exactly this key, not of one below it.
        EXPECT_NE(file.find("[" + std::string(c.path) + "]\nv=dword:1\n"), std::string::npos);
        // The same key must not hold the value in the other file, which may not exist yet and then
        // reads as empty text.
        const std::string other = ReadText(c.machine ? UserFile() : MachineFile());
        EXPECT_EQ(other.find("[" + std::string(c.path) + "]\nv="), std::string::npos);
    }
    // The second part of the root becomes one more level between the program's name and the key.
    ERegKey::SetDefaultRoot("Tarlenix Pro", "Poste");
    EXPECT_EQ(ERegKey(kRegAppUser, "Settings").GetPath(),
              Chaine("Software\\Tarlenix Pro\\Poste\\Settings"));
    // A key built from another key continues its path, accented letters and blanks included.
    EXPECT_EQ(ERegKey(ERegKey(kRegAppUser, "Recalcul"), "Soci\xE9t\xE9 A").GetPath(),
              Chaine("Software\\Tarlenix Pro\\Poste\\Recalcul\\Soci\xE9t\xE9 A"));
}

TEST_F(RegKeyTest, EnumerationAndDeletion) {
    // "A B" sorts between "A" and "A\..." and must not be taken for a key below "A".
    for (const char* path : {"A\\Zeta\\Deep", "A\\beta", "A\\Beta\\x", "A B", "A\\Alpha"})
        ASSERT_TRUE(ERegValue(ERegKey(kRegAppUser, path), "v").Set(1));
    ERegKey a(kRegAppUser, "A");
    EXPECT_TRUE(a.Exists()); // only keys below it hold values
    // Names are sorted without case. A\beta and A\Beta\x share one entry, spelled as it was first
    // written.
    EXPECT_EQ(Strings(a.GetSubKeyNames()), (std::vector<std::string>{"Alpha", "beta", "Zeta"}));
    EXPECT_TRUE(ERegKey(a, "Zeta").Exists());
    // A key is matched by whole path parts, so Zet does not find Zeta.
    EXPECT_FALSE(ERegKey(a, "Zet").Exists());
    EXPECT_FALSE(a.DeleteIfEmpty()); // keys below

    ERegKey alpha(a, "Alpha");
    ASSERT_TRUE(ERegValue(alpha, "w").Set("x"));
    EXPECT_EQ(Strings(alpha.GetValueNames()), (std::vector<std::string>{"v", "w"}));
    EXPECT_FALSE(alpha.DeleteIfEmpty()); // values
    // Deletes v through a capital V; the next line must then find nothing left under that name.
    EXPECT_TRUE(alpha.DeleteValue("V"));
    EXPECT_FALSE(alpha.DeleteValue("v"));
    EXPECT_TRUE(ERegValue(alpha, "w").Delete());
    EXPECT_TRUE(alpha.DeleteIfEmpty());
    EXPECT_FALSE(alpha.Exists());

    // Takes away the key with everything below it: both the value of A\beta and the key A\Beta\x
    // go.
    EXPECT_TRUE(a.DeleteSubKey("BETA"));
    EXPECT_EQ(Strings(a.GetSubKeyNames()), std::vector<std::string>{"Zeta"});
    // Deletes a key that holds no value itself but has others below it; the second call returns
    // false because nothing is left.
    EXPECT_TRUE(a.Delete());
    EXPECT_FALSE(a.Delete());
    EXPECT_FALSE(ERegKey(kRegAppUser, "A\\Zeta\\Deep").Exists());
    EXPECT_TRUE(ERegKey(kRegAppUser, "A B").Exists());

    // Create keeps a key that has no values, and the missing level above it needs no call of its
    // own.
    ERegKey created(kRegAppUser, "Empty\\Key");
    EXPECT_TRUE(created.Create());
    EXPECT_TRUE(created.Exists());
    EXPECT_TRUE(created.GetValueNames().IsEmpty());
}

// Four processes write 25 values each to one file. If a writer stored its own view without taking
// in what others had just written, some values would be lost.
TEST_F(RegKeyTest, ChangesOfOtherProcessesAreSeenAndKept) {
    ERegKey key(kRegAppUser, "Shared");
    ASSERT_TRUE(ERegValue(key, "mine").Set(1));
    constexpr int kProcesses = 4;
    constexpr int kValues = 25;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must end with _exit inside this branch: otherwise it would go on with the test
        // and remove the folder the others are using.
        if (pid == 0) {
            bool ok = true;
            // The write stands before "&& ok", so later values are still written after one fails,
            // while the failure is kept for the exit code.
            for (int v = 0; v < kValues; ++v)
                ok = ERegValue(key, Chaine().Format("p%d v%d", p, v)).Set(p * 100 + v) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Waits for every child before counting, and takes exit code 0 as proof that all its writes
    // succeeded.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // This process read the file before the children wrote: it must read it again.
    EXPECT_EQ(key.GetValueNames().GetSize(), 1 + kProcesses * kValues);
    // Since v stays below 100, p * 100 + v is different for each pair: p 2 and v 7 give 207. The
    // default -1 is none of them.
    for (int p = 0; p < kProcesses; ++p)
        for (int v = 0; v < kValues; ++v)
            EXPECT_EQ(ERegValue(key, Chaine().Format("p%d v%d", p, v)).Get(-1), p * 100 + v);
    EXPECT_EQ(ERegValue(key, "mine").Get(0), 1);
}

TEST_F(RegKeyTest, ABatchWritesItsChangesOnceAtItsEndOverOtherProcessesChanges) {
    ERegKey key(kRegAppUser, "Grilles");
    ASSERT_TRUE(ERegValue(key, "Column1").Set("1,100"));
    ASSERT_TRUE(ERegValue(key, "Column2").Set("2,50"));
    const std::string before = ReadText(UserFile());
    {
        // Batches nest: the end of the inner one writes nothing, and the changes of both reach the
        // files when this one is destroyed.
        const ERegBatch outer;
        {
            const ERegBatch inner;
            EXPECT_TRUE(ERegValue(key, "column1").Set("1,120"));
            EXPECT_TRUE(key.DeleteValue("Column2"));
            EXPECT_TRUE(ERegValue(ERegKey(kRegAppUser, "MainFrame"), "FullMenu").SetBool(true));
        }
        EXPECT_TRUE(ERegValue(ERegKey(kRegAppMachine, "EXCHANGE"), "InPrefix").Set("in"));
        // Read back at once, written by neither batch yet.
        EXPECT_EQ(ERegValue(key, "Column1").Get(""), Chaine("1,120"));
        EXPECT_FALSE(ERegValue(key, "Column2").Exists());
        // The inner batch has ended by now, yet the file is still the text read before the batches
        // began.
        EXPECT_EQ(ReadText(UserFile()), before);
        EXPECT_FALSE(std::filesystem::exists(MachineFile()));
        // Another process changes the file meanwhile, replacing it whole as the store does.
        std::ofstream(UserFile() + ".other") << before << "\n[Software\\Tarlenix\\Other]\n"
                                             << "Theirs=dword:7\n";
        // The replacement still holds Column1 as 1,100 and Column2, so the batch's changes and the
        // other process's change must be merged, not chosen between.
        std::filesystem::rename(UserFile() + ".other", UserFile());
        // A batch does not freeze the view: the new file is read, and the waiting changes are laid
        // over it, so Column1 still gives 1,120.
        EXPECT_EQ(ERegValue(ERegKey(kRegAppUser, "Other"), "Theirs").Get(0), 7);
        EXPECT_EQ(ERegValue(key, "Column1").Get(""), Chaine("1,120"));
    }
    const tx::os::SettingTree tree = tx::os::ParseSettings(ReadText(UserFile()));
    // One value is left because the waiting deletion of Column2 was applied to the replaced file,
    // which had it again.
    ASSERT_EQ(tree.at("SOFTWARE\\TARLENIX\\GRILLES").values.size(), 1u);
    EXPECT_EQ(tree.at("SOFTWARE\\TARLENIX\\GRILLES").values[0].data, "1,120");
    EXPECT_EQ(tree.at("SOFTWARE\\TARLENIX\\MAINFRAME").values[0].number, 1u);
    EXPECT_EQ(tree.at("SOFTWARE\\TARLENIX\\OTHER").values[0].number, 7u);
    // One batch covers both stores, so the machine's file is also written at its end.
    EXPECT_EQ(tx::os::ParseSettings(ReadText(MachineFile()))
                  .at("SOFTWARE\\TARLENIX\\EXCHANGE")
                  .values[0]
                  .data,
              "in");
}

TEST_F(RegKeyTest, AnotherThreadsChangesAreWrittenAtOnceDuringABatch) {
    const ERegBatch batch;
    // Joined while the batch of this thread is still open, so the file can only hold the value if
    // the batch does not cover other threads.
    std::thread([] { ERegValue(ERegKey(kRegAppUser, "Thread"), "v").Set(1); }).join();
    EXPECT_EQ(tx::os::ParseSettings(ReadText(UserFile())).count("SOFTWARE\\TARLENIX\\THREAD"), 1u);
}

TEST_F(RegKeyTest, UnwritableStoreChangesNothing) {
    std::filesystem::create_directories(m_folder + "/machine");
    // An ordinary file stands where the settings folder would have to be, so creating the folder
    // fails whatever the user's rights are.
    std::ofstream(m_folder + "/machine/blocker") << "a file, not a folder";
    ::setenv("TARLENIX_MACHINE_SETTINGS", (m_folder + "/machine/blocker/settings.ini").c_str(), 1);
    ERegKey key(kRegAppMachine, "Settings");
    EXPECT_FALSE(ERegValue(key, "Recalcul").SetBool(true));
    EXPECT_FALSE(ERegValue(key, "Recalcul").GetBool(false));
    EXPECT_FALSE(key.Create());
    // A batch's changes are read back until its end finds the store unwritable.
    {
        const ERegBatch batch;
        // Returns true because the change is only noted inside a batch; the failure comes at its
        // end, where this result can no longer report it.
        EXPECT_TRUE(ERegValue(key, "Recalcul").SetBool(true));
        EXPECT_TRUE(ERegValue(key, "Recalcul").GetBool(false));
    }
    // The change that could not be written is dropped, so reads agree with the store again.
    EXPECT_FALSE(ERegValue(key, "Recalcul").GetBool(false));
}

TEST_F(RegKeyTest, HandEditedFileIsReadLeniently) {
    std::filesystem::create_directories(m_folder + "/config/tarlenix");
    // Lines that do not parse are skipped one by one: a value before any key, a negative number,
    // 4294967296 which is one more than 32 bits hold, an odd count of hexadecimal digits, an
    // unknown kind and a line without an equals sign.
    std::ofstream(UserFile(), std::ios::binary) << "orphan=sz:before any key\r\n"
                                                   "[Software\\Tarlenix\\Settings]\r\n"
                                                   "; a comment\r\n"
                                                   "Good=dword:7\r\n"
                                                   "Bad=dword:-3\r\n"
                                                   "Huge=dword:4294967296\r\n"
                                                   "Odd=hex:abc\r\n"
                                                   "Kind=float:1.5\r\n"
                                                   "no equals sign\r\n"
                                                   "Good=dword:8\r\n"
                                                   "Pct=sz:100%\r\n";
    ERegKey key(kRegAppUser, "Settings");
    // The repeated Good appears once, in its first place. A percent sign with no digits after it
    // is kept as it stands.
    EXPECT_EQ(Strings(key.GetValueNames()), (std::vector<std::string>{"Good", "Pct"}));
    EXPECT_EQ(ERegValue(key, "Good").Get(0), 8); // the last line of a name holds
    EXPECT_EQ(ERegValue(key, "Pct").Get(""), Chaine("100%"));
}

} // namespace
