// Reading the command line: verbs, their arguments in every order the callers use, and the
// file name and shell command the framework keeps.
#include "shell/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The defaults are what an empty command line must give, so a case writes only the fields that
// differ and still checks that the others stayed untouched. The cases use designated initializers,
// which C++ accepts only in declaration order, so moving a member here breaks the table below.
struct Expected {
    int verb = kRunInteractive;
    const char* file = "";
    // FileOpen means the dossier is to be opened. FileNew can go with a file name: "/Transfer
    // x.tdf 42" keeps x.tdf as the name but does not open it, while "/Transfer 42 x.tdf" does.
    int shell = CCommandLineInfo::FileNew;
    int number = 0;
    int download = 0;
    int kind = 0;
    // At most three characters are kept: "ABCDE" is expected as "ABC".
    const char* prefix = "";
    // Unsigned, because the full 32-bit range is accepted: 4294967295 is read whole, while
    // 4294967296 sets the error and leaves 0 here.
    unsigned pieceNumber = 0;
    const char* tiers = "";
    // Flags and plain words joined in argument order, with the flag's spelling made uniform:
    // "/PDF", "a", "/pdf", "b" give "/PDFa/PDFb", even with the verb standing between the first
    // two.
    const char* exportText = "";
    // One expectation for three fields of the parsed result; the test body picks the field from
    // the expected verb.
    const char* folder = "";
    // Tells only whether a message was set. A refused number does not stop the reading: the
    // dossier after it is still expected as the file to open.
    bool error = false;
};

struct CommandCase {
    // Also becomes the test's name once its other characters are turned into '_'. Names must still
    // differ after that, since googletest refuses duplicates: "a b" and "a-b" would clash.
    const char* name;
    // The arguments without the program's own name, as UTF-8 bytes.
    std::vector<std::string> arguments;
    Expected expected;
};

constexpr int kOpen = CCommandLineInfo::FileOpen;
// Written out in the cases where a file name is kept without being opened, so that the default
// does not pass for an omission.
constexpr int kNew = CCommandLineInfo::FileNew;

// Some cases depend on the disk: "/tmp" and "." must exist, and "no-such-folder" must not exist in
// the working directory. In the accented strings a hex escape swallows every hex digit that
// follows it, so the "e" of "données" is written \x65; a plain "e" after \xA9 would be read as
// part of that escape.
const CommandCase kCases[] = {
    {"no argument", {}, {}},
    {"dossier only", {"x.tdf"}, {.file = "x.tdf", .shell = kOpen}},
    {"dossier with accents, in the system's UTF-8",
     {"/srv/H\xC3\xB4tel d'Annecy.tdf"},
     {.file = "/srv/H\xF4tel d'Annecy.tdf", .shell = kOpen}},
    {"absolute dossier path is no flag",
     {"/Transfer", "/srv/data/x.tdf"},
     {.verb = kRunTransfer, .file = "/srv/data/x.tdf", .shell = kOpen}},
    {"existing root entry is no flag", {"/tmp"}, {.file = "/tmp", .shell = kOpen}},
    {"verb in lower case", {"/transfer"}, {.verb = kRunTransfer}},
    {"verb in upper case", {"-TRANSFER"}, {.verb = kRunTransfer}},
    {"analysis in exact case only", {"/zqanalyse"}, {}},
    {"analysis", {"/ZQAnalyse", "x.tdf"}, {.verb = kRunZQAnalyse, .file = "x.tdf", .shell = kOpen}},
    {"transfer number before dossier",
     {"/Transfer", "42", "x.tdf"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kOpen, .number = 42}},
    {"transfer number last keeps the dossier unopened",
     {"/Transfer", "x.tdf", "42"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kNew, .number = 42}},
    {"transfer number with blanks and sign",
     {"/Transfer", " -12345", "x.tdf"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kOpen, .number = -12345}},
    {"transfer number of eleven characters",
     {"/Transfer", "+2147483647", "x.tdf"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kOpen, .error = true}},
    {"transfer largest number of ten characters",
     {"/Transfer", "2147483647", "x.tdf"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kOpen, .number = 2147483647}},
    {"transfer number too large",
     {"/Transfer", "2147483648", "x.tdf"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kOpen, .error = true}},
    {"transfer number longer than ten characters",
     {"/Transfer", "00000000042", "x.tdf"},
     {.verb = kRunTransfer, .file = "x.tdf", .shell = kOpen, .error = true}},
    {"web download number",
     {"/WebDownload", "7", "x.tdf"},
     {.verb = kRunWebDownload, .file = "x.tdf", .shell = kOpen, .download = 7}},
    {"print of documents into an existing folder",
     {"/PrintFact", ".", "3", "x.tdf"},
     {.verb = kRunPrintFact, .file = "x.tdf", .shell = kOpen, .number = 3, .folder = "."}},
    {"print of documents: a missing folder is the dossier",
     {"/PrintFact", "no-such-folder/x.tdf"},
     {.verb = kRunPrintFact, .file = "no-such-folder/x.tdf", .shell = kOpen}},
    {"open a quote",
     {"/OpenPiece", "Devis", "ABC", "123", "x.tdf"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kOpen,
      .kind = 20,
      .prefix = "ABC",
      .pieceNumber = 123}},
    {"open a document: prefix cut to three characters",
     {"/OpenPiece", "achat", "ABCDE", " 1 2 ", "x.tdf"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kOpen,
      .kind = 12,
      .prefix = "ABC",
      .pieceNumber = 12}},
    {"open a document number 1, then the dossier",
     {"/OpenPiece", "Vente", "F", "1", "x.tdf"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kOpen,
      .kind = 23,
      .prefix = "F",
      .pieceNumber = 1}},
    {"open a document: dossier first is kept but not opened",
     {"x.tdf", "/OpenPiece", "Devis", "ABC", "123"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kNew,
      .kind = 20,
      .prefix = "ABC",
      .pieceNumber = 123}},
    {"open a document: dossier after the verb is dropped",
     {"/OpenPiece", "x.tdf", "Devis", "ABC", "123"},
     {.verb = kRunOpenPiece, .kind = 20, .prefix = "ABC", .pieceNumber = 123}},
    {"open a document: number too large",
     {"/OpenPiece", "BL", "A", "4294967296", "x.tdf"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kOpen,
      .kind = 22,
      .prefix = "A",
      .error = true}},
    {"open a document: largest number",
     {"/OpenPiece", "BL", "A", "4294967295", "x.tdf"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kOpen,
      .kind = 22,
      .prefix = "A",
      .pieceNumber = 4294967295u}},
    {"open a document: number not a number",
     {"/OpenPiece", "BL", "A", "12a", "x.tdf"},
     {.verb = kRunOpenPiece,
      .file = "x.tdf",
      .shell = kOpen,
      .kind = 22,
      .prefix = "A",
      .error = true}},
    {"create a sale for a customer, dossier first",
     {"x.tdf", "/CreatePiece", "Vente", "C001"},
     {.verb = kRunCreatePiece, .file = "x.tdf", .shell = kOpen, .kind = 23, .tiers = "C001"}},
    {"create: only sales kinds, later customer codes replace",
     {"x.tdf", "/CreatePiece", "Achat", "devis", "C1", "C2"},
     {.verb = kRunCreatePiece, .file = "x.tdf", .shell = kOpen, .kind = 20, .tiers = "C2"}},
    {"create: the kind word becomes the file name without a dossier first",
     {"/CreatePiece", "Vente", "C001"},
     {.verb = kRunCreatePiece, .file = "Vente", .shell = kOpen, .kind = 23, .tiers = "C001"}},
    {"export text in argument order",
     {"/PDF", "/ZQExport", "a", "/pdf", "b"},
     {.verb = kRunZQExport, .exportText = "/PDFa/PDFb"}},
    {"reorganise a folder",
     {"/reorgfolders:C:\\Data"},
     {.verb = kRunReorgFolders, .folder = "C:\\Data"}},
    {"transfer every dossier of a folder",
     {"-TransfertAuto:/srv/data"},
     {.verb = kRunTransferFolders, .folder = "/srv/data"}},
    // The system's arguments are UTF-8; the program keeps its own Windows-1252 text.
    {"dossier path with accents, as a file manager passes it",
     {"/srv/B\xC3\xA9r\xC3\xA9nice M\xC3\xBCller/Atelier d'\xC3\xA9t\xC3\xA9.tdf"},
     {.file = "/srv/B\xE9r\xE9nice M\xFCller/Atelier d'\xE9t\xE9.tdf", .shell = kOpen}},
    {"folder of a verb with accents",
     {"/reorgfolders:/srv/donn\xC3\xA9\x65s"},
     {.verb = kRunReorgFolders, .folder = "/srv/donn\xE9\x65s"}},
};

class CommandLineCases : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineCases, ReadsVerbArgumentsAndDossier) {
    const CommandCase& c = GetParam();
    GCommandLineInfo info;
    ParseCommandLineArguments(c.arguments, info);
    const Expected& e = c.expected;
    // EXPECT rather than ASSERT throughout, so one run reports every field a case gets wrong.
    EXPECT_EQ(info.m_nVerb, e.verb);
    // Compares bytes, not pointers, and so checks the conversion as well: an accented letter
    // arriving as the two bytes C3 B4 must be kept as the single byte F4.
    EXPECT_STREQ(info.m_strFileName.c_str(), e.file);
    EXPECT_EQ(info.m_nShellCommand, e.shell);
    EXPECT_EQ(info.m_nNumber, e.number);
    EXPECT_EQ(info.m_nDownloadNumber, e.download);
    EXPECT_EQ(info.m_pieceKey.kind, e.kind);
    EXPECT_STREQ(info.m_pieceKey.prefix, e.prefix);
    EXPECT_EQ(info.m_pieceKey.number, e.pieceNumber);
    EXPECT_STREQ(info.m_strTiers.c_str(), e.tiers);
    EXPECT_STREQ(info.m_strExport.c_str(), e.exportText);
    // Chosen by the expected verb, not the parsed one, so a misread verb cannot redirect the check
    // to another field.
    const Chaine folder = e.verb == kRunReorgFolders      ? info.m_strReorgFolder
                          : e.verb == kRunTransferFolders ? info.m_strTransferFolder
                                                          : info.m_strFolder;
    EXPECT_STREQ(folder.c_str(), e.folder);
    EXPECT_EQ(!info.m_strError.IsEmpty(), e.error) << info.m_strError.c_str();
}

INSTANTIATE_TEST_SUITE_P(Verbs, CommandLineCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // googletest allows only letters, digits and underscores here: "no
                             // argument" becomes "no_argument".
                             std::string name;
                             // The cast matters because std::isalnum is undefined for a negative
                             // char other than EOF.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(CommandLine, FlagsAndPackageVerbs) {
    GCommandLineInfo info;
    ParseCommandLineArguments({"/quiet", "/RECALCUL", "/uninstall", "/Vente", "/achat", "/Devis"},
                              info);
    EXPECT_TRUE(info.m_bQuiet);
    EXPECT_TRUE(info.m_bRecalcul);
    EXPECT_EQ(info.m_nPackageVerb, kPackageUninstall);
    // The slot depends on the word, not on its place in the command line: /Vente comes first yet
    // puts 23 in slot 3, /achat puts 12 in slot 7, and /Devis, given last, puts 20 in slot 0.
    // Slots not asked for stay 0.
    const std::array<uint8_t, 8> kinds{20, 0, 0, 23, 0, 0, 0, 12};
    EXPECT_EQ(info.m_kinds, kinds);
}

TEST(CommandLine, OutOfRangeMessageNamesTheArgument) {
    GCommandLineInfo info;
    ParseCommandLineArguments({"/WebDownload", "99999999999", "x.tdf"}, info);
    EXPECT_NE(info.m_strError.Find("99999999999"), -1) << info.m_strError.c_str();
    // A refused number leaves the field at 0, neither clamped nor wrapped.
    EXPECT_EQ(info.m_nDownloadNumber, 0);
}

TEST(CommandLine, VerbCommands) {
    // Indexed by the run mode's numeric value, with 0 where a mode has no command. Modes may share
    // one: 1 and 9 give 5755, 4 and 6 give 5541. Renumbering the modes shifts this table, and its
    // length must match the loop's bound.
    const int expected[] = {0, 5755, 6227, 6315, 5541, 20714, 5541, 20726, 0, 5755, 0};
    for (int mode = 0; mode <= 10; ++mode)
        EXPECT_EQ(GetVerbCommand(mode), expected[mode]) << "run mode " << mode;
}

} // namespace
