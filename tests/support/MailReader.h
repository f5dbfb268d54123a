// Reading back a message the SMTP sink received, through Python's e-mail parser (a reader
// independent of the one that wrote it): decoded headers, the text part, and the attachments
// written as files into a folder with their declared types, a text attachment also decoded as a
// mail reader shows it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tx::test {

struct ReadMail {
    std::map<std::string, std::string> headers; // Subject, From, To, decoded
    std::string body;
    std::map<std::string, std::filesystem::path> attachments; // by file name
    std::map<std::string, std::string> types; // by file name: "type/subtype; charset=..."
    std::map<std::string, std::string> texts; // by file name, text attachments decoded
};

inline ReadMail ReadBackMail(const std::string& raw, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path source = folder / "message.eml";
    std::ofstream(source, std::ios::binary) << raw;
    static constexpr const char* kScript = R"(
import email, email.policy, os, sys
folder = sys.argv[1]
m = email.message_from_binary_file(open(os.path.join(folder, 'message.eml'), 'rb'), policy=email.policy.default)
out = open(os.path.join(folder, 'parts.txt'), 'w', encoding='utf-8')
for h in ('Subject', 'From', 'To'):
    out.write('H' + h + '\t' + str(m[h] or '').replace('\n', ' ') + '\n')
for part in m.walk():
    if part.get_content_maintype() == 'multipart':
        continue
    name = part.get_filename()
    if name:
        open(os.path.join(folder, name), 'wb').write(part.get_payload(decode=True))
        out.write('A' + name + '\n')
        charset = part.get_content_charset()
        out.write('T' + name + '\t' + part.get_content_type() + ('; charset=' + charset if charset else '') + '\n')
        if part.get_content_maintype() == 'text':
            open(os.path.join(folder, name + '.decoded'), 'w', encoding='utf-8').write(part.get_content())
    elif part.get_content_type() == 'text/plain':
        open(os.path.join(folder, 'body.txt'), 'w', encoding='utf-8').write(part.get_content())
)";
    const std::filesystem::path script = folder / "read.py";
    std::ofstream(script) << kScript;
    const std::string command =
        "/usr/bin/python3 '" + script.string() + "' '" + folder.string() + "'";
    ReadMail mail;
    if (std::system(command.c_str()) != 0)
        return mail;
    std::ifstream parts(folder / "parts.txt");
    for (std::string line; std::getline(parts, line);) {
        if (line.empty())
            continue;
        if (line[0] == 'H') {
            const size_t tab = line.find('\t');
            mail.headers[line.substr(1, tab - 1)] = line.substr(tab + 1);
        } else if (line[0] == 'A') {
            const std::string name = line.substr(1);
            mail.attachments[name] = folder / name;
            std::ifstream text(folder / (name + ".decoded"), std::ios::binary);
            if (text)
                mail.texts[name].assign(std::istreambuf_iterator<char>(text), {});
        } else if (line[0] == 'T') {
            const size_t tab = line.find('\t');
            mail.types[line.substr(1, tab - 1)] = line.substr(tab + 1);
        }
    }
    std::ifstream body(folder / "body.txt", std::ios::binary);
    mail.body.assign(std::istreambuf_iterator<char>(body), {});
    return mail;
}

} // namespace tx::test
