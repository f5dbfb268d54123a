#include "lists/grid/ListeIni.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

CHighlightsIni::FolderProvider& DossierFolder() {
    static CHighlightsIni::FolderProvider provider;
    return provider;
}

Chaine Numbered(const char* format, int n) {
    return Chaine().FormatChecked(format, n);
}

// The shipped defaults, parsed again only when the file's bytes changed (or it came or went):
// each list opening asks for them several times, and finding the file's name on disk (every
// folder of the path matched without letter case) is most of a read.
std::shared_ptr<const IniDocument> ShippedDefaults() {
    static const Chaine path = CListeIni::DefaultsPath();
    static const std::string native = tx::core::NativePath(path);
    static std::optional<std::string> seen; // the bytes last parsed; none when it was missing
    static std::shared_ptr<const IniDocument> file;
    static bool read = false;
    std::optional<std::string> now;
    if (std::ifstream in(native, std::ios::binary); in)
        now = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!read || now != seen) {
        auto loaded = std::make_shared<IniDocument>();
        file = loaded->Load(path) ? std::move(loaded) : nullptr;
        seen = std::move(now);
        read = true;
    }
    return file;
}

} // namespace

CListeIni::CListeIni(const Chaine& section) : m_section(section) {
    if (!section.IsEmpty())
        m_file = ShippedDefaults();
}

Chaine CListeIni::DefaultsPath() {
    return ConcatPath(GetModuleDirectory(), "Liste.ini");
}

int32_t CListeIni::GetInt(const char* key) const {
    return m_file != nullptr ? int32_t(m_file->GetInt(m_section.c_str(), key, 0)) : 0;
}

int32_t CListeIni::GetColumnVariable(int n) const {
    return GetInt(Numbered("#%d", n).c_str());
}

int32_t CListeIni::GetColumnWidth(int n) const {
    return GetInt(Numbered("Column%d", n).c_str());
}

void CHighlightsIni::SetDossierFolder(FolderProvider provider) {
    DossierFolder() = std::move(provider);
}

void CHighlightsIni::SetSection(const Chaine& section) {
    m_section = section;
    m_inUse = !section.IsEmpty();
}

bool CHighlightsIni::Open(IniDocument& file) const {
    if (!m_inUse || !DossierFolder())
        return false;
    const Chaine folder = DossierFolder()();
    if (folder.IsEmpty())
        return false;
    const Chaine path = ConcatPath(folder, "HighLights.ini");
    // A missing file reads as empty and is created by the first write.
    file.Load(path);
    file.SetPath(path);
    return true;
}

int32_t CHighlightsIni::GetInt(const char* key) const {
    IniDocument file;
    return Open(file) ? int32_t(file.GetInt(m_section.c_str(), key, 0)) : 0;
}

Chaine CHighlightsIni::GetText(const char* key) const {
    IniDocument file;
    return Open(file) ? file.GetText(m_section.c_str(), key) : Chaine();
}

void CHighlightsIni::SetInt(const char* key, int32_t value) {
    IniDocument file;
    if (Open(file)) {
        file.SetInt(m_section.c_str(), key, value);
        file.Save();
    }
}

void CHighlightsIni::SetText(const char* key, const Chaine& text) {
    IniDocument file;
    if (Open(file)) {
        file.SetText(m_section.c_str(), key, text);
        file.Save();
    }
}

void CHighlightsIni::Clear() {
    IniDocument file;
    if (!Open(file))
        return;
    const long count = file.GetInt(m_section.c_str(), "HighLightCount", 0);
    file.RemoveKey(m_section.c_str(), "HighLightCount");
    for (int n = 0; n < count; ++n) {
        file.RemoveKey(m_section.c_str(), Numbered("%d-HighLight", n).c_str());
        file.RemoveKey(m_section.c_str(), Numbered("%d-FilterIndex", n).c_str());
    }
    file.Save();
}
