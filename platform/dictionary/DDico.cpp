// The dictionary of a dossier and its file. The file is a line-based text of Windows-1252
// bytes, "tarlen-dictionary 1" first, then one statement a line:
//   version <n> | userversion <n> | dicoflags <hex> | precision <decimals> <name>
//   header <number> <text> | description <number> <text> | flags <number> <hex>
// Texts run to the end of the line with \\, \n and \t escaped. The last line is "end <crc>":
// the CRC-32 (8 hex digits) of every byte before it. A file without it, or whose bytes do not
// match it, was cut or damaged and is refused.
#include "platform/dictionary/DDico.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace tx::dico;

DDico::DDico(const DictionaryDesc& desc) : version_(desc.version) {
    for (size_t i = 0; i < desc.tableCount; ++i) {
        auto table = std::make_unique<DRubricTable>(this, desc.tables[i]);
        byNumber_[table->GetAccelerator()] = table.get();
        for (const auto& v : table->GetVariables())
            if (v->GetAccelerator() != 0)
                byNumber_[v->GetAccelerator()] = v.get();
        for (const auto& k : table->GetKeys())
            if (k->GetAccelerator() != 0)
                byNumber_[k->GetAccelerator()] = k.get();
        for (const auto& l : table->GetLinks())
            if (l->GetAccelerator() != 0)
                byNumber_[l->GetAccelerator()] = l.get();
        tables_.push_back(std::move(table));
    }
    for (size_t i = 0; i < desc.precisionCount; ++i)
        precisions_[Chaine(desc.precisions[i].name)] = desc.precisions[i].decimals;
}

DDicoBase* DDico::GetItem(uint32_t number) const {
    auto it = byNumber_.find(number);
    return it == byNumber_.end() ? nullptr : it->second;
}

DRubricTable* DDico::FindRubric(const char* name) const {
    for (const auto& t : tables_)
        if (std::strcmp(t->GetName().c_str(), name) == 0)
            return t.get();
    return nullptr;
}

DRubricTable* DDico::GetTable(uint32_t number) const {
    DDicoBase* item = GetItem(number);
    return item != nullptr && item->GetKind() == kKindTable ? static_cast<DRubricTable*>(item)
                                                            : nullptr;
}

uint8_t DDico::GetPrecision(const char* name) const {
    auto it = precisions_.find(Chaine(name));
    return it == precisions_.end() ? 255 : it->second;
}

void DDico::SetPrecision(const char* name, uint8_t decimals) {
    uint8_t& slot = precisions_[Chaine(name)];
    precisionsModified_ = precisionsModified_ || slot != decimals;
    slot = decimals;
}

bool DDico::IsModified() const {
    if (precisionsModified_)
        return true;
    for (const auto& [number, item] : byNumber_)
        if (item->IsModified())
            return true;
    return false;
}

void DDico::ClearModified() {
    precisionsModified_ = false;
    for (const auto& [number, item] : byNumber_)
        item->ClearModified();
}

void DDico::SetInternalFlag(int bit, bool on) {
    uint32_t mask = 1u << bit;
    internalFlags_ = on ? (internalFlags_ | mask) : (internalFlags_ & ~mask);
}

namespace {

std::string Escape(const char* text) {
    std::string out;
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '\\')
            out += "\\\\";
        else if (*p == '\n')
            out += "\\n";
        else if (*p == '\t')
            out += "\\t";
        else
            out += *p;
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char c = text[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Why the last Load failed: 0, DDicoHandler::kFileMissing or DDicoHandler::kFileCorrupt.
uint32_t g_lastError = 0;

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string EndLine(std::string_view content) {
    char line[32];
    std::snprintf(line, sizeof line, "end %08x\n", unsigned(Crc32(content)));
    return line;
}

// The content of a whole file without its end line; false when the end line is missing or
// does not match.
bool StripEndLine(const std::string& file, std::string& content) {
    size_t lineStart = file.size() >= 14 ? file.size() - 13 : std::string::npos;
    if (lineStart == std::string::npos || file[lineStart - 1] != '\n')
        return false;
    content = file.substr(0, lineStart);
    return file.compare(lineStart, std::string::npos, EndLine(content)) == 0;
}

} // namespace

DDicoHandler::DDicoHandler(const Chaine& path, const DictionaryDesc& compiled)
    : path_(path), dico_(std::make_unique<DDico>(compiled)) {}

std::unique_ptr<DDicoHandler> DDicoHandler::Load(const Chaine& path, int flags) {
    return Load(path, flags, CompiledDictionary());
}

std::unique_ptr<DDicoHandler> DDicoHandler::Load(const Chaine& path, int,
                                                 const DictionaryDesc& compiled) {
    std::unique_ptr<DDicoHandler> handler(new DDicoHandler(path, compiled));
    if (!handler->ReadFile())
        return nullptr;
    handler->dico_->ClearModified();
    return handler;
}

bool DDicoHandler::Create(const Chaine& path, const DictionaryDesc& compiled) {
    DDicoHandler handler(path, compiled);
    return handler.Save();
}

bool DDicoHandler::ReadFile() {
    std::ifstream file(path_.c_str(), std::ios::binary);
    if (!file) {
        g_lastError = kFileMissing;
        return false;
    }
    std::string content;
    g_lastError = kFileCorrupt;
    if (!StripEndLine(std::string(std::istreambuf_iterator<char>(file), {}), content))
        return false;
    std::istringstream in(content);
    std::string line;
    if (!std::getline(in, line) || line != "tarlen-dictionary 1")
        return false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        unsigned long number = 0;
        std::string rest;
        if (verb == "version" && words >> number) {
            dico_->SetVersion(uint32_t(number));
        } else if (verb == "userversion" && words >> number) {
            userVersion_ = uint32_t(number);
        } else if (verb == "dicoflags" && words >> std::hex >> number) {
            dico_->SetInternalFlags(uint32_t(number));
        } else if (verb == "precision" && words >> number && number <= 255) {
            words.get();
            std::getline(words, rest);
            dico_->SetPrecision(Unescape(rest).c_str(), uint8_t(number));
        } else if ((verb == "header" || verb == "description" || verb == "flags") &&
                   words >> number) {
            DDicoBase* item = dico_->GetItem(uint32_t(number));
            if (item == nullptr)
                continue; // an entry the program no longer has
            if (verb == "flags") {
                unsigned long flags = 0;
                if (words >> std::hex >> flags)
                    item->SetInternalFlags(uint32_t(flags));
                continue;
            }
            words.get();
            std::getline(words, rest);
            Chaine text(Unescape(rest).c_str());
            if (verb == "header")
                item->SetNativeHeader(text);
            else
                item->SetNativeDescription(text);
        } else if (!verb.empty()) {
            return false;
        }
    }
    g_lastError = 0;
    return true;
}

uint32_t DDicoHandler::LastError() {
    return g_lastError;
}

Chaine DDicoHandler::LastErrorText(const Chaine& path) {
    if (g_lastError == 0)
        return Chaine();
    Chaine text;
    Chaine format;
    format.LoadString(g_lastError == kFileMissing ? kMissingTextId : kCorruptTextId);
    return text.Format(format, path.c_str());
}

bool DDicoHandler::Save() {
    std::ostringstream out;
    out << "tarlen-dictionary 1\nversion " << dico_->GetVersion() << "\nuserversion "
        << userVersion_ << "\ndicoflags " << std::hex << dico_->GetInternalFlags() << std::dec
        << "\n";
    for (const auto& [name, decimals] : dico_->GetPrecisions())
        out << "precision " << int(decimals) << " " << Escape(name.c_str()) << "\n";
    auto entry = [&](const DDicoBase& item) {
        out << "header " << item.GetAccelerator() << " " << Escape(item.GetNativeHeader()) << "\n"
            << "description " << item.GetAccelerator() << " " << Escape(item.GetNativeDescription())
            << "\n";
        if (item.GetInternalFlags() != 0)
            out << "flags " << item.GetAccelerator() << " " << std::hex << item.GetInternalFlags()
                << std::dec << "\n";
    };
    for (const auto& t : dico_->GetTables()) {
        entry(*t);
        for (const auto& v : t->GetVariables())
            if (v->GetAccelerator() != 0)
                entry(*v);
        for (const auto& k : t->GetKeys())
            if (k->GetAccelerator() != 0)
                entry(*k);
    }
    std::string tmp = std::string(path_.c_str()) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr)
        return false;
    std::string text = out.str();
    text += EndLine(text);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
              fsync(fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    dico_->ClearModified();
    return true;
}
