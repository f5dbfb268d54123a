// The native-path rule, read from the sources: the names a file declares as Chaine, the strings
// and helpers it makes from them, and the file-system calls they reach.
#include "NativePathRule.h"

#include "ProgramPathRule.h"
#include "SourceScan.h"

#include <algorithm>
#include <initializer_list>
#include <regex>
#include <tuple>

namespace tx::rulecheck {
namespace {

using tx::layercheck::Violation;

std::set<std::string> ChaineNames(const std::string& code) {
    static const std::regex declared(R"(Chaine\b\s*(?:const\s*)?[&*]?\s*(\w+)\s*[;,=({)\[])");
    return DeclaredAs(code, {"Chaine"}, declared);
}

// Names the file also declares as a native text or path: taken for those, a name being read
// file-wide (a `path` that is a Chaine in one function and a std::string in the next).
std::set<std::string> NativeNames(const std::string& code) {
    static const std::regex declared(
        R"((?:std::string|std::filesystem::path|fs::path|char)\b\s*(?:const\s*)?[&*]?\s*(\w+)\s*[;,=({)\[])");
    return DeclaredAs(code, {"std::string", "std::filesystem::path", "fs::path", "char"}, declared);
}

// Whether `expression` holds a text in the program's form that is no Chaine: a file or folder
// dialog's choice, a text converted to Windows-1252. Inside "Chaine(...)" it makes a Chaine,
// whose bytes are looked at as such.
bool HoldsProgramText(const std::string& expression) {
    if (expression.find("GetPathName") == std::string::npos &&
        expression.find("Cp1252") == std::string::npos)
        return false;
    std::string outside = expression;
    for (size_t at = outside.find("Chaine"); at != std::string::npos;
         at = outside.find("Chaine", at + 1)) {
        const size_t open = outside.find_first_not_of(" \t\n", at + 6);
        if ((at > 0 && IsWord(outside[at - 1])) || open == std::string::npos ||
            outside[open] != '(')
            continue;
        const size_t length = Balanced(outside, open).size();
        outside.replace(open, length, length, ' ');
    }
    static const std::regex programText(R"(\b(?:GetPathName|ToCp1252|Utf8ToCp1252Lossy)\s*\()");
    return std::regex_search(outside, programText);
}

// Whether `expression` hands on the bytes of a Chaine (`name.c_str()`, `Name(...).c_str()`),
// holds a text in the program's form (a file or folder dialog's choice, a text converted to
// Windows-1252), or names a string or helper made from one, without the native conversion.
bool FromChaine(const std::string& expression, const std::set<std::string>& chaines,
                const std::set<std::string>& made) {
    // A percent-encoded text is a link, never a path.
    if (expression.find("NativePath(") != std::string::npos ||
        expression.find("PercentEncode(") != std::string::npos)
        return false;
    if (HoldsProgramText(expression))
        return true;
    static const std::regex bytes(
        R"((\w+)\s*(\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*(?:\.|->)\s*c_str\s*\()");
    for (auto it = std::sregex_iterator(expression.begin(), expression.end(), bytes);
         it != std::sregex_iterator(); ++it)
        if (chaines.count((*it)[1].str()))
            return true;
    static const std::regex word(R"(\b\w+\b)");
    for (auto it = std::sregex_iterator(expression.begin(), expression.end(), word);
         it != std::sregex_iterator(); ++it)
        if (made.count(it->str()))
            return true;
    return false;
}

// The strings and paths a file makes from a Chaine's bytes, and its helpers returning one.
std::set<std::string> MadeFromChaines(const std::string& code,
                                      const std::set<std::string>& chaines) {
    static const std::regex local(
        R"((?:std::string|std::filesystem::path|fs::path|auto)\s+(\w+)\s*(=|\(|\{))");
    static const std::regex helper(
        R"((?:std::string|std::filesystem::path|fs::path)\s+(\w+)\s*(\([^;{]*\))\s*(?:const\s*)?\{)");
    std::set<std::string> made;
    for (size_t pass = 0; pass < 2; ++pass) {
        EachMatch(code, {"std::string", "std::filesystem::path", "fs::path", "auto"}, local,
                  [&](const Match& m, size_t at) {
                      const size_t start = at + size_t(m.length(0));
                      const size_t end = code.find(';', start);
                      if (FromChaine(code.substr(start, end - start), chaines, made))
                          made.insert(m[1].str());
                  });
        EachMatch(code, {"std::string", "std::filesystem::path", "fs::path"}, helper,
                  [&](const Match& m, size_t at) {
                      if (FromChaine(Balanced(code, at + size_t(m.length(0)) - 1), chaines, made))
                          made.insert(m[1].str());
                  });
    }
    return made;
}

// The program's own functions that take a path in the system's form: the desktop's opener and
// the programs it starts, the engine's database files, the XML, model and print files, the
// archives, the web shop library's files, and the exchange and declaration files written from
// a dialog's choice.
const std::vector<const char*> kNativeCalls = {"ShellOpenFile",
                                               "StartOpener",
                                               "StartProgram",
                                               "OpenDatabase",
                                               "OpenSqliteDatabase",
                                               "IsDatabaseInUse",
                                               "RemoveDatabaseFiles",
                                               "CheckDatabaseFile",
                                               "SnapshotDatabase",
                                               "ParseFile",
                                               "ReadModelFile",
                                               "WriteModelFile",
                                               "WritePdf",
                                               "WritePdfFile",
                                               "WriteRtf",
                                               "WriteXlsx",
                                               "WriteConverted",
                                               "OutputFiles",
                                               "RemoveOutputFiles",
                                               "SetBackgroundImage",
                                               "WriteTableauDeBordBitmap",
                                               "MoveRestoreEntry",
                                               "WriteZip",
                                               "ZipReadsBackWhole",
                                               "GivePermissionsOf",
                                               "SyncFolder",
                                               "ReadKeyLocks",
                                               "LocalSocketAddress",
                                               "ScanThemeFolder",
                                               "LoadThemeFile",
                                               "RunOffScreen",
                                               "CEOAWImage",
                                               "EOAImageCreateFromFile",
                                               "EOAFileSaveConfigTo",
                                               "EcrireErreurs",
                                               "EcrireFichierIntracom"};

std::string Alternatives(const std::vector<const char*>& names) {
    std::string joined;
    for (const char* name : names)
        joined += (joined.empty() ? "" : "|") + std::string(name);
    return "(" + joined + ")";
}

// Whether `text` may call the file system at all: most files do not, and are left at once.
bool MayCallFileSystem(const std::string& text) {
    static const char* const kCalls[] = {
        "open(",   "opendir(",     "stat(",     "access(",  "unlink(",   "remove(",
        "rename(", "mkdir(",       "rmdir(",    "chmod(",   "truncate(", "creat(",
        "fstream", "filesystem::", "fs::",      "QFile",    "QDir",      "QImage",
        "QPixmap", "QPdfWriter",   "QSaveFile", "QLockFile"};
    if (text.find("c_str") == std::string::npos && text.find("GetPathName") == std::string::npos &&
        text.find("Cp1252") == std::string::npos)
        return false;
    for (const char* call : kCalls)
        if (text.find(call) != std::string::npos)
            return true;
    for (const char* call : kNativeCalls)
        if (text.find(call) != std::string::npos)
            return true;
    return false;
}

// The places of `code` that hand a Chaine's bytes, or a text made from them, to the file
// system or to one of the program's functions taking a native path.
void HandedToSystem(const std::string& path, const std::string& code,
                    const std::set<std::string>& chaines, std::vector<Violation>& found) {
    const std::set<std::string> made = MadeFromChaines(code, chaines);
    const auto refuse = [&](size_t at, const std::string& name) {
        found.push_back({path, LineOf(code, at),
                         name + " is given a path in the program's text: convert it with "
                                "tx::core::NativePath (core/NativePath.h)"});
    };
    // A path of the standard library set from a Chaine's bytes ("fs::path p = text.c_str();").
    static const std::regex declared(R"((std::filesystem::path|fs::path)\s+\w+\s*=([^;]*);)");
    EachMatch(code, {"std::filesystem::path", "fs::path"}, declared,
              [&](const Match& m, size_t at) {
                  if (FromChaine(m[2].str(), chaines, {}))
                      refuse(at, m[1].str());
              });
    // The calls that name a file or a folder: the C library's and POSIX's (not a member of that
    // name), the standard streams and filesystem, Qt's files, folders, file information, images
    // and written files, and the program's own functions taking a native path.
    static const std::regex function(
        R"((fopen|freopen|opendir|open|stat|lstat|access|unlink|remove|rename|mkdir|rmdir|chmod|truncate|creat|dlopen|zip_open)\s*\()");
    static const std::regex type(
        R"((std::(?:i|o)?fstream|std::filesystem::\w+|fs::\w+|QFileInfo|QFile|QDir|QImageReader|QImageWriter|QImage|QPixmap|QPdfWriter|QSaveFile|QLockFile)\b\s*\w*\s*(?:\(|\{))");
    // Also made by a template ("std::make_unique<CEOAWImage>(...)").
    static const std::regex native(Alternatives(kNativeCalls) + R"(\s*>?\s*\()");
    const auto check = [&](const Match& m, size_t at) {
        const std::string name = m[1].str();
        const std::string arguments = Balanced(code, at + size_t(m.length(0)) - 1);
        // std::remove of an algorithm takes iterators, not a file.
        if (FromChaine(arguments, chaines, made) &&
            !(name == "remove" && arguments.find("begin(") != std::string::npos))
            refuse(at, name);
    };
    EachMatch(code,
              {"fopen", "freopen", "opendir", "open", "stat", "lstat", "access", "unlink", "remove",
               "rename", "mkdir", "rmdir", "chmod", "truncate", "creat", "dlopen", "zip_open"},
              function, [&](const Match& m, size_t at) {
                  // Not a member (x.open, p->open) nor another namespace's (fs::remove).
                  const char before = at > 0 ? code[at - 1] : ' ';
                  const bool qualified = before == ':' && at >= 2 && code[at - 2] == ':';
                  const bool global =
                      qualified && (at < 3 || !IsWord(code[at - 3]) ||
                                    (at >= 5 && code.compare(at - 5, 5, "std::") == 0));
                  if (before == '.' || before == '>' || (before == ':' && !global))
                      return;
                  check(m, at);
              });
    EachMatch(code,
              {"std::", "fs::", "QFile", "QDir", "QImage", "QPixmap", "QPdfWriter", "QSaveFile",
               "QLockFile"},
              type, check);
    EachMatch(code, kNativeCalls, native, check);
}

} // namespace

std::vector<Violation> CheckNativePaths(const std::string& path, const std::string& text,
                                        const std::string& header) {
    const bool toSystem = MayCallFileSystem(text);
    const bool toProgram = MayMakeProgramText(text);
    if (!toSystem && !toProgram)
        return {};
    const std::string code = CodeOnly(text);
    std::set<std::string> declared = ChaineNames(code);
    for (const std::string& name : ChaineNames(CodeOnly(header)))
        declared.insert(name);
    std::set<std::string> chaines = declared;
    for (const std::string& name : NativeNames(code))
        chaines.erase(name);
    std::vector<Violation> found;
    if (toSystem)
        HandedToSystem(path, code, chaines, found);
    if (toProgram)
        for (Violation& v : CheckProgramTexts(path, code, chaines, declared))
            found.push_back(std::move(v));
    // One place a line for each call: a statement holding two Chaines is told once.
    std::sort(found.begin(), found.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.line, a.message) < std::tie(b.line, b.message);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Violation& a, const Violation& b) {
                                return a.line == b.line && a.message == b.message;
                            }),
                found.end());
    return found;
}

} // namespace tx::rulecheck
