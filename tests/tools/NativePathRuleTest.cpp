// The native-path rule: each form of file-system call refused when handed a Chaine's bytes, and
// the same calls left alone once the path went through NativePath, or when they never saw a
// Chaine.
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
    };
    // The helper of the last case, and a Chaine-valued call declared by the file's header.
    const std::string helper =
        "std::string PathOf(const Chaine& folder) { return std::string(folder.c_str()); }\n";
    for (const auto& c : cases) {
        const bool helped = std::string(c.body).find("PathOf") != std::string::npos;
        EXPECT_EQ(Check(c.body, "Chaine Target();\n", helped ? helper : ""), c.found) << c.body;
    }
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
         })
        EXPECT_EQ(Check(body), "") << body;
}

} // namespace
