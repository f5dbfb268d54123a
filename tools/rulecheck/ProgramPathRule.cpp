// The native texts a file holds, read from the sources, and the Chaines and messages made from
// their bytes (see ProgramPathRule.h).
#include "ProgramPathRule.h"

#include "SourceScan.h"

#include <regex>

namespace tx::rulecheck {
namespace {

using tx::layercheck::Violation;

// A text that went through one of these is in the program's form.
bool Converted(const std::string& expression) {
    for (const char* converter : {"NativeToProgramPath", "ToCp1252"})
        if (expression.find(converter) != std::string::npos)
            return true;
    return false;
}

// Whether `expression` is made from a native text: a call returning one, a step of a standard
// path or of a Qt string, or a name of the file holding one.
bool NativeSource(const std::string& expression, const std::set<std::string>& natives) {
    static const std::regex source(
        R"(\b(?:NativePath|GetNativePath|XdgBaseFolder|SystemTempFolder|UserTempFolder|PrivateTempFolder|OwnProcessTempFolder|ProcessTempFolder|MakePrivateWorkFolder|GetNativeTracePath|PeerWindowsFolder|getenv|secure_getenv|read_symlink|current_path|temp_directory_path)\s*\()");
    static const std::regex step(
        R"((?:\.|->)\s*(?:string|u8string|generic_string|native|path|filename|parent_path|stem|extension|toStdString|toUtf8|toLocal8Bit)\s*\(\s*\))");
    if (std::regex_search(expression, source) || std::regex_search(expression, step))
        return true;
    // A name, not a member of that name ("names.archive").
    static const std::regex word(R"((^|[^.>\w])(\w+)\b)");
    for (auto it = std::sregex_iterator(expression.begin(), expression.end(), word);
         it != std::sregex_iterator(); ++it)
        if (natives.count((*it)[2].str()))
            return true;
    return false;
}

// Whether `expression` hands on the bytes of a native text, unconverted.
bool NativeBytes(const std::string& expression, const std::set<std::string>& natives) {
    static const std::regex bytes(R"((?:\.|->)\s*(?:c_str|data|constData)\s*\()");
    if (Converted(expression))
        return false;
    return expression.find("getenv") != std::string::npos ||
           (std::regex_search(expression, bytes) && NativeSource(expression, natives));
}

// The text from `start` up to the end of its statement.
std::string Statement(const std::string& code, size_t start) {
    const size_t end = code.find(';', start);
    return code.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The names of the file holding a native text: standard paths and directory entries, strings
// and helpers made from a native text, and strings named as native.
std::set<std::string> NativeTexts(const std::string& code, const std::set<std::string>& chaines) {
    static const std::regex typed(
        R"((?:std::filesystem::|fs::)(?:path|directory_entry)\b\s*(?:const\s*)?[&*]?\s*(\w+)\s*[;,=({)\[:])");
    std::set<std::string> natives = DeclaredAs(code, {"std::filesystem::", "fs::"}, typed);
    static const std::regex named(
        R"((?:std::string|char)\b\s*(?:const\s*)?[&*]?\s*(\w*[Nn]ative\w*)\s*[;,=({)\[])");
    for (const std::string& name : DeclaredAs(code, {"std::string", "char"}, named))
        natives.insert(name);
    static const std::regex local(R"((?:std::string|auto)\s*[&*]?\s+(\w+)\s*(=|\(|\{|:))");
    static const std::regex helper(
        R"((std::string|std::filesystem::path|fs::path)\s+(\w+)\s*(\([^;{]*\))\s*(?:const\s*)?\{)");
    for (size_t pass = 0; pass < 2; ++pass) {
        EachMatch(code, {"std::string", "auto"}, local, [&](const Match& m, size_t at) {
            const size_t start = at + size_t(m.length(0));
            const std::string made = Statement(code, start);
            // A loop over a folder: each entry names a file of the system.
            const bool entries =
                m[2].str() == ":" &&
                made.substr(0, made.find('{')).find("directory_iterator") != std::string::npos;
            if (entries || (m[2].str() != ":" && !Converted(made) && NativeSource(made, natives)))
                natives.insert(m[1].str());
        });
        EachMatch(code, {"std::string", "std::filesystem::path", "fs::path"}, helper,
                  [&](const Match& m, size_t at) {
                      if (m[1].str() != "std::string") {
                          natives.insert(m[2].str());
                          return;
                      }
                      const std::string body = Balanced(code, at + size_t(m.length(0)) - 1);
                      bool native = false;
                      for (size_t r = body.find("return"); r != std::string::npos;
                           r = body.find("return", r + 1)) {
                          const std::string returned = Statement(body, r + 6);
                          native =
                              native || (!Converted(returned) && NativeSource(returned, natives));
                      }
                      if (native)
                          natives.insert(m[2].str());
                  });
    }
    // A name that is a Chaine somewhere in the file is taken for one.
    for (const std::string& name : chaines)
        natives.erase(name);
    return natives;
}

} // namespace

bool MayMakeProgramText(const std::string& text) {
    if (text.find("Chaine") == std::string::npos)
        return false;
    for (const char* source :
         {"filesystem", "fs::", "ative", "getenv", "TempFolder(", "toStdString", "toUtf8",
          "toLocal8Bit", "XdgBaseFolder", "PeerWindowsFolder"})
        if (text.find(source) != std::string::npos)
            return true;
    return false;
}

std::vector<Violation> CheckProgramTexts(const std::string& path, const std::string& code,
                                         const std::set<std::string>& chaines,
                                         const std::set<std::string>& declared) {
    const std::set<std::string> natives = NativeTexts(code, declared);
    std::vector<Violation> found;
    const auto refuse = [&](size_t at, const std::string& name) {
        found.push_back({path, LineOf(code, at),
                         name + " is given the bytes of a native path as the program's text: "
                                "convert it with tx::core::NativeToProgramPath "
                                "(core/NativePath.h)"});
    };
    const auto anyNative = [&](const std::string& bracketed) {
        for (const std::string& argument : Arguments(bracketed))
            if (NativeBytes(argument, natives))
                return true;
        return false;
    };
    // A Chaine made, or declared, from the text: "Chaine(p.c_str())", "Chaine name(...)",
    // "Chaine name = ...".
    static const std::regex made(R"(Chaine\b\s*[&]?\s*(\w+\s*)?(\(|\{|=))");
    EachMatch(code, {"Chaine"}, made, [&](const Match& m, size_t at) {
        const size_t open = at + size_t(m.length(0)) - 1;
        if (m[2].str() == "=" ? NativeBytes(Statement(code, open + 1), natives)
                              : anyNative(Balanced(code, open)))
            refuse(at, "Chaine");
    });
    // A Chaine of the file given the text: "name = p.c_str();", "name += ...".
    for (const std::string& name : chaines)
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            const size_t end = at + name.size();
            if ((at > 0 && (IsWord(code[at - 1]) || code[at - 1] == '.' || code[at - 1] == '>')) ||
                (end < code.size() && IsWord(code[end])))
                continue;
            // Not a declaration of another type ("QString name = ...", "FILE* name = ...").
            const size_t before =
                at > 0 ? code.find_last_not_of(" \t\n", at - 1) : std::string::npos;
            if (before != std::string::npos && (IsWord(code[before]) || code[before] == '*' ||
                                                code[before] == '&' || code[before] == '>'))
                continue;
            size_t op = code.find_first_not_of(" \t\n", end);
            if (op != std::string::npos && code[op] == '+')
                ++op;
            if (op == std::string::npos || op + 1 >= code.size() || code[op] != '=' ||
                code[op + 1] == '=')
                continue;
            if (NativeBytes(Statement(code, op + 1), natives))
                refuse(at, name);
        }
    // A message of the program's naming the file: "text.Format(id, p.c_str())".
    static const std::regex format(R"((Format|FormatRes|AppendFormat)\s*\()");
    EachMatch(code, {"Format", "FormatRes", "AppendFormat"}, format,
              [&](const Match& m, size_t at) {
                  if (anyNative(Balanced(code, at + size_t(m.length(0)) - 1)))
                      refuse(at, m[1].str());
              });
    return found;
}

} // namespace tx::rulecheck
