// The native-path rule in both directions: each form of file-system call, and each of the
// program's functions taking a native path, refused when handed a Chaine's bytes or a dialog's
// choice, and left alone once the path went through NativePath; and each way of making a Chaine
// or a message from a native path's bytes refused, and left alone once converted.
#include "NativePathRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using tx::rulecheck::CheckNativePaths;

// The first line of a checked text: a path in the program's text.
constexpr const char* kGiven = "void F(const Chaine& folder) {\n";

// The calls the rule finds in `body` (after the first line), as "line: call"; `before` comes
// ahead of the first line, and the file's own header declares `header`.
std::string Check(const std::string& body, const std::string& header = "",
                  const std::string& before = "") {
    const int shift = int(std::count(before.begin(), before.end(), '\n'));
    std::string found;
    for (const auto& v : CheckNativePaths("a/A.cpp", before + kGiven + body + "}\n", header))
        found +=
            std::to_string(v.line - shift) + ": " + v.message.substr(0, v.message.find(' ')) + "\n";
    return found;
}

TEST(NativePathRuleTest, EveryFormOfCallIsRefusedAChainesBytes) {
    const struct {
        const char* body;
        const char* found;
    } cases[] = {
        {"    int fd = open(folder.c_str(), O_RDONLY);\n", "2: open\n"},
        {"    int fd = ::open(folder.c_str(), O_RDONLY);\n", "2: open\n"},
        {"    FILE* f = std::fopen(folder.c_str(), \"rb\");\n", "2: fopen\n"},
        {"    struct stat s;\n    ::stat(folder.c_str(), &s);\n", "3: stat\n"},
        {"    access(folder.c_str(), F_OK);\n", "2: access\n"},
        {"    std::remove(folder.c_str());\n", "2: remove\n"},
        {"    unlink(folder.c_str());\n", "2: unlink\n"},
        {"    mkdir(folder.c_str(), 0700);\n", "2: mkdir\n"},
        {"    DIR* d = opendir(folder.c_str());\n", "2: opendir\n"},
        {"    std::ifstream in(folder.c_str());\n", "2: std::ifstream\n"},
        {"    std::ofstream out(folder.c_str(), std::ios::binary);\n", "2: std::ofstream\n"},
        {"    const std::filesystem::path p(folder.c_str());\n", "2: std::filesystem::path\n"},
        {"    fs::exists(folder.c_str(), error);\n", "2: fs::exists\n"},
        {"    std::filesystem::remove(folder.c_str(), error);\n", "2: std::filesystem::remove\n"},
        {"    QFile file(tx::ui::FromCp1252(folder.c_str()));\n", "2: QFile\n"},
        {"    QFileInfo info(FromCp1252(folder.c_str()));\n", "2: QFileInfo\n"},
        {"    dlopen(folder.c_str(), RTLD_NOW);\n", "2: dlopen\n"},
        {"    zip_t* z = zip_open(folder.c_str(), ZIP_RDONLY, &error);\n", "2: zip_open\n"},
        {"    const fs::path p = folder.c_str();\n", "2: fs::path\n"},
        // Over several lines, and through a Chaine-valued call.
        {"    std::rename(Target().c_str(),\n                folder.c_str());\n", "2: rename\n"},
        // One step away: a local string, or a helper of the file, made from the Chaine.
        {"    const std::string path = std::string(folder.c_str()) + \"/x.lck\";\n"
         "    open(path.c_str(), O_RDWR);\n",
         "3: open\n"},
        {"    open(PathOf(folder).c_str(), O_RDWR);\n", "2: open\n"},
        // Qt's pictures and written files.
        {"    const QImage image(tx::ui::FromCp1252(folder.c_str()));\n", "2: QImage\n"},
        {"    QSaveFile out(FromCp1252(folder.c_str()));\n", "2: QSaveFile\n"},
    };
    // The helper of the last case, and a Chaine-valued call declared by the file's header.
    const std::string helper =
        "std::string PathOf(const Chaine& folder) { return std::string(folder.c_str()); }\n";
    for (const auto& c : cases) {
        const bool helped = std::string(c.body).find("PathOf") != std::string::npos;
        EXPECT_EQ(Check(c.body, "Chaine Target();\n", helped ? helper : ""), c.found) << c.body;
    }
}

// The program's own functions that take a path in the system's form (the desktop's opener, the
// programs it starts, the engine's and the print's files...), members and templates too.
TEST(NativePathRuleTest, TheProgramsNativePathFunctionsAreRefusedTheProgramsText) {
    const struct {
        const char* body;
        const char* found;
    } cases[] = {
        // A member Chaine the file's header declares, as a program's path is kept.
        {"    tx::os::StartProgram(m_programme.c_str());\n", "2: StartProgram\n"},
        {"    ShellOpenFile(folder.c_str(), this);\n", "2: ShellOpenFile\n"},
        {"    tx::os::StartOpener(folder.c_str());\n", "2: StartOpener\n"},
        {"    tx::os::StartProgram(Target().c_str(), folder.c_str(), &reason);\n",
         "2: StartProgram\n"},
        {"    tx::engine::RemoveDatabaseFiles(folder.c_str());\n", "2: RemoveDatabaseFiles\n"},
        {"    run.Pages().WritePdf(folder.c_str(), title, error);\n", "2: WritePdf\n"},
        {"    image = std::make_unique<CEOAWImage>(session, folder.c_str(), 1, 2);\n",
         "2: CEOAWImage\n"},
        {"    EcrireErreurs(folder.c_str(), verification);\n", "2: EcrireErreurs\n"},
        // A file dialog's choice and a text converted to Windows-1252 are the program's text.
        {"    const std::filesystem::path p(dialog.GetPathName());\n",
         "2: std::filesystem::path\n"},
        {"    std::ofstream out(tx::ui::ToCp1252(chosen));\n", "2: std::ofstream\n"},
        {"    const std::string chosen = dialog.GetPathName();\n"
         "    EcrireFichierIntracom(chosen, header, lines);\n",
         "3: EcrireFichierIntracom\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.body, "    Chaine m_programme;\nChaine Target();\n"), c.found) << c.body;
}

TEST(NativePathRuleTest, NativePathsAndOtherTextsPass) {
    for (const char* body : {
             "    int fd = open(tx::core::NativePath(folder).c_str(), O_RDONLY);\n",
             "    const std::string native = tx::core::NativePath(folder);\n"
             "    std::ifstream in(native);\n    fs::remove(native, error);\n",
             "    const std::string mine = \"/tmp/x\";\n    unlink(mine.c_str());\n",
             "    std::remove(names.begin(), names.end(), folder);\n",
             "    stream.open(folder.c_str());\n",
             "    // open(folder.c_str()) in a comment\n",
             "    Log(\"fopen(folder.c_str())\");\n",
             // `folder` is also a native text in this file: the rule takes it for one.
             "    const std::string folder = Native();\n    unlink(folder.c_str());\n",
             "    ShellOpenFile(tx::core::NativePath(folder).c_str(), this);\n",
             "    ShellOpenFile(dialog.GetNativePath().c_str(), this);\n",
             // A link, percent-encoded, is no path.
             "    ShellOpenFile(PercentEncode(Cp1252ToUtf8(folder.c_str()), \":/\").c_str(), p);\n",
             // A callable of that name given a Chaine made of the program's text.
             "    open(Chaine(tx::ui::ToCp1252(edit->text()).c_str()));\n",
         })
        EXPECT_EQ(Check(body), "") << body;
}

TEST(NativePathRuleTest, ANativePathsBytesNeverBecomeTheProgramsText) {
    const struct {
        const char* body;
        const char* found;
    } cases[] = {
        {"    const std::filesystem::path file = tx::core::NativePath(folder) / \"a.pdf\";\n"
         "    Print(Chaine(file.string().c_str()));\n",
         "3: Chaine\n"},
        {"    const std::string native = tx::core::NativePath(folder);\n"
         "    const Chaine again(native.c_str());\n",
         "3: Chaine\n"},
        {"    Chaine home = std::getenv(\"HOME\");\n", "2: Chaine\n"},
        {"    const Chaine chosen(picked.toUtf8().constData());\n", "2: Chaine\n"},
        {"    Chaine target;\n    target = std::filesystem::temp_directory_path().c_str();\n",
         "3: target\n"},
        {"    for (const auto& entry : fs::directory_iterator(dir, error))\n"
         "        text.FormatRes(7, entry.path().filename().string().c_str());\n",
         "3: FormatRes\n"},
        // Through a helper of the file, and a standard path given as a parameter.
        {"    Show(Chaine(Home().c_str()));\n", "2: Chaine\n"},
        {"    Keep(Chaine(archive.c_str()));\n", "2: Chaine\n"},
    };
    const std::string before = "std::string Home() { return std::getenv(\"HOME\"); }\n"
                               "void G(const fs::path& archive);\n";
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.body, "", before), c.found) << c.body;
}

TEST(NativePathRuleTest, ConvertedNativePathsAndTheProgramsOwnTextPass) {
    for (const char* body : {
             "    const std::filesystem::path file = tx::core::NativePath(folder);\n"
             "    const Chaine back = tx::core::NativeToProgramPath(file.string());\n",
             "    const Chaine chosen(tx::ui::ToCp1252(picked).c_str());\n",
             "    const Chaine temp(tx::core::Utf8ToCp1252Lossy(native).c_str());\n",
             "    const Chaine chosen(dialog.GetPathName().c_str());\n",
             // The program's text in a string and back.
             "    std::string text = folder.c_str();\n    const Chaine again(text.c_str());\n",
             // A member named as a native path of the file.
             "    const fs::path archive = Archive();\n"
             "    text.FormatRes(7, ProgramPath(names.archive).c_str());\n",
             // Another type's declaration of a name that is a Chaine elsewhere.
             "    const QString folder = "
             "QString::fromStdString(tx::core::NativePath(x).c_str());\n",
         })
        EXPECT_EQ(Check(body), "") << body;
}

} // namespace
