// The data dictionary of a dossier: every table with its fields, keys and links, the named
// precisions and the version. DDico answers the queries; DDicoHandler ties it to the dossier's
// dictionary file ("tarlen.dic"), which holds what the dossier changed over the compiled
// dictionary: renamed native texts, chosen precisions, internal flags and the versions.
#pragma once

#include "platform/dictionary/DRubricTable.h"

#include <map>
#include <memory>
#include <vector>

class DDico {
public:
    explicit DDico(const tx::dico::DictionaryDesc& desc);

    uint32_t GetVersion() const { return version_; }
    void SetVersion(uint32_t version) { version_ = version; }

    // The entry with this number (table, field, key or link), or nullptr.
    DDicoBase* GetItem(uint32_t number) const;
    DDicoBase* FindRubric(uint32_t number) const { return GetItem(number); }
    // The table with this name (exact), or nullptr.
    DRubricTable* FindRubric(const char* name) const;
    DRubricTable* GetTable(uint32_t number) const;
    const std::vector<std::unique_ptr<DRubricTable>>& GetTables() const { return tables_; }

    // Decimals of a named precision; 255 when the dictionary does not know the name.
    uint8_t GetPrecision(const char* name) const;
    void SetPrecision(const char* name, uint8_t decimals);
    const std::map<Chaine, uint8_t>& GetPrecisions() const { return precisions_; }

    // True when any native text or precision changed since the last load or save.
    bool IsModified() const;
    void ClearModified();
    bool GetInternalFlag(int bit) const { return (internalFlags_ >> bit) & 1u; }
    void SetInternalFlag(int bit, bool on);
    uint32_t GetInternalFlags() const { return internalFlags_; }
    void SetInternalFlags(uint32_t flags) { internalFlags_ = flags; }

private:
    uint32_t version_;
    uint32_t internalFlags_ = 0;
    bool precisionsModified_ = false;
    std::vector<std::unique_ptr<DRubricTable>> tables_;
    std::map<uint32_t, DDicoBase*> byNumber_;
    std::map<Chaine, uint8_t> precisions_;
};

class DDicoHandler {
public:
    // Loads the dictionary file at `path` over the compiled dictionary; nullptr when the file is
    // missing or unreadable. `flags` is kept for the callers' sake (they pass 1).
    static std::unique_ptr<DDicoHandler> Load(const Chaine& path, int flags);
    static std::unique_ptr<DDicoHandler> Load(const Chaine& path, int flags,
                                              const tx::dico::DictionaryDesc& compiled);
    // Why the last Load gave nullptr, as a system error code: kFileMissing, kFileCorrupt (a file
    // cut or damaged: its end line or checksum is missing or wrong), 0 after a good load.
    static constexpr uint32_t kFileMissing = 2;
    static constexpr uint32_t kFileCorrupt = 0x20000001;
    static uint32_t LastError();
    // The message for the last failed Load of the file at `path` ("Fichier corrompu: <path>"),
    // empty after a good load.
    static Chaine LastErrorText(const Chaine& path);
    // Writes a new dictionary file holding the compiled dictionary alone.
    static bool Create(const Chaine& path, const tx::dico::DictionaryDesc& compiled);

    DDico& GetDico() { return *dico_; }
    uint32_t GetVersion() const { return dico_->GetVersion(); }
    DDicoBase* GetItem(uint32_t number) const { return dico_->GetItem(number); }
    uint32_t GetUserVersion() const { return userVersion_; }
    void SetUserVersion(uint32_t version) { userVersion_ = version; }
    const Chaine& GetPath() const { return path_; }

    // Writes the dossier's changes back to its file (through a temporary file and a rename);
    // false when the file cannot be written.
    bool Save();
    // Releases the file; the loaded dictionary stays usable.
    void CloseFile() {}

    // Owner name protecting the data files of the dossier.
    void SetProtect(const Chaine& ownerName, bool on, bool) { owner_ = on ? ownerName : Chaine(); }
    const Chaine& GetProtect() const { return owner_; }

private:
    DDicoHandler(const Chaine& path, const tx::dico::DictionaryDesc& compiled);
    bool ReadFile();
    static constexpr uint32_t kMissingTextId = 5771;
    static constexpr uint32_t kCorruptTextId = 64013;

    Chaine path_;
    std::unique_ptr<DDico> dico_;
    uint32_t userVersion_ = 0;
    Chaine owner_;
};
