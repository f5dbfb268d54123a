#include "lists/grid/ListeIni.h"

#include "core/ChainePath.h"

#include <cstdio>
#include <string>

namespace {

CHighlightsIni::FolderProvider& DossierFolder() {
    static CHighlightsIni::FolderProvider provider;
    return provider;
}

Chaine Numbered(const char* format, int n) {
    return Chaine().FormatChecked(format, n);
}

} // namespace

CListeIni::CListeIni(const Chaine& section) : m_section(section) {
    m_open = !section.IsEmpty() && m_file.Load(DefaultsPath());
}

Chaine CListeIni::DefaultsPath() {
    return ConcatPath(GetModuleDirectory(), "Liste.ini");
}

int32_t CListeIni::GetInt(const char* key) const {
    return m_open ? int32_t(m_file.GetInt(m_section.c_str(), key, 0)) : 0;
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
