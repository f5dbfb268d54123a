// The two INI files of the grids besides the per-user settings.
//
// "Liste.ini", beside the program file and read only, holds the shipped defaults of the grids,
// one section per grid named by its key path: "#Cols", "#<n>" (variable of default column n,
// from 1), "Column<n>" (its width), "RowsHeight", "HeightHeader" (row-selector width),
// "HeightSelector" (heading height), "HeightLines". Every read gives 0 when the file, the
// section or the key is missing.
//
// "HighLights.ini", in the open dossier's folder so that every user of a dossier shares it,
// holds the highlights of the grids, one section per grid: "HighLightCount", then for highlight
// n (from 0, its order) "<n>-HighLight" (the line style) and "<n>-FilterIndex" (the saved
// filter that selects the rows). The file is opened for each access; without a dossier folder
// or when the section is not in use nothing is read or written.
#pragma once

#include "core/Chaine.h"
#include "platform/os/IniDocument.h"

#include <functional>
#include <memory>

class CListeIni {
public:
    explicit CListeIni(const Chaine& section);

    static Chaine DefaultsPath();

    int32_t GetInt(const char* key) const;
    int32_t GetColumnVariable(int n) const;
    int32_t GetColumnWidth(int n) const;

private:
    Chaine m_section;
    // The file as last read, shared by every reader until it changes; null when unreadable.
    std::shared_ptr<const IniDocument> m_file;
};

class CHighlightsIni {
public:
    // Where the open dossier lies ("" when none is open): set by the application when it opens
    // a dossier.
    using FolderProvider = std::function<Chaine()>;
    static void SetDossierFolder(FolderProvider provider);

    void SetSection(const Chaine& section);
    const Chaine& GetSection() const { return m_section; }
    bool IsInUse() const { return m_inUse; }

    int32_t GetInt(const char* key) const;
    Chaine GetText(const char* key) const;
    void SetInt(const char* key, int32_t value);
    void SetText(const char* key, const Chaine& text);
    // Removes every key of the section.
    void Clear();

private:
    // The file of the open dossier; false when there is none or the section is not in use.
    bool Open(IniDocument& file) const;

    Chaine m_section;
    bool m_inUse = false;
};
