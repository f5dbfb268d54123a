// The data dictionary of a dossier: every table with its fields, keys and links, the named
// precisions and the version. DDico answers the queries; DDicoHandler ties it to the dossier's
// dictionary file ("tarlen.dic"), which holds what the dossier changed over the compiled
// dictionary: renamed native texts, chosen precisions, internal flags and the versions.
#pragma once

#include "platform/dictionary/DRubricTable.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DDico {
public:
    explicit DDico(const tx::dico::DictionaryDesc& desc);

    uint32_t GetVersion() const { return m_version; }
    void SetVersion(uint32_t version) { m_version = version; }

    // The entry with this number (table, field, key or link), or nullptr.
    DDicoBase* GetItem(uint32_t number) const;
    DDicoBase* FindRubric(uint32_t number) const { return GetItem(number); }
    // The table or structure with this name (exact), or nullptr.
    DRubricTable* FindRubric(const char* name) const;
    DRubricTable* GetTable(uint32_t number) const;
    // A field by its full name: "<table or structure>.<field>" ("Article.Gamme1"), or
    // "<structure>.<sub-record>.<field>" ("Articles!Liste.sArticle.Gam1Deb"); nullptr when the
    // dictionary holds no such field.
    const DVariable* FindVariable(std::string_view path) const;
    const std::vector<std::unique_ptr<DRubricTable>>& GetTables() const { return m_tables; }
    // Record layouts with no file, bound by name (print options, key ranges, filters).
    const std::vector<std::unique_ptr<DRubricTable>>& GetStructures() const { return m_structures; }

    // Decimals of a named precision; 255 when the dictionary does not know the name.
    uint8_t GetPrecision(const char* name) const;
    // Decimals that stand for a precision left undefined (255).
    uint8_t GetDefaultPrecision() const { return m_defaultPrecision; }
    void SetPrecision(const char* name, uint8_t decimals);
    const std::map<Chaine, uint8_t>& GetPrecisions() const { return m_precisions; }

    // Custom fields: the dossier's own fields of table `table` replace the ones it had (false for
    // a number that is not a table, or a field whose type a custom field cannot have). A new
    // field takes its number from NewCustomNumber, so no number ever serves two fields.
    bool SetCustomFields(uint32_t table, std::vector<tx::dico::CustomFieldDef> fields);
    uint32_t NewCustomNumber() { return m_nextCustomNumber++; }
    uint32_t GetNextCustomNumber() const { return m_nextCustomNumber; }
    void SetNextCustomNumber(uint32_t number) { m_nextCustomNumber = number; }

    // True when any native text or precision changed since the last load or save.
    bool IsModified() const;
    void ClearModified();
    bool GetInternalFlag(int bit) const { return (m_internalFlags >> bit) & 1u; }
    void SetInternalFlag(int bit, bool on);
    uint32_t GetInternalFlags() const { return m_internalFlags; }
    void SetInternalFlags(uint32_t flags) { m_internalFlags = flags; }

    // Tables added while the program runs (DTempRubric): numbers from kFirstTemporaryNumber,
    // never saved, never listed by GetTables; found by number and name while they are added.
    static constexpr uint32_t kFirstTemporaryNumber = 0x7F000000;
    uint32_t NewTemporaryNumber() { return m_nextTemporaryNumber++; }
    void AddTemporary(DRubricTable& rubric);
    void RemoveTemporary(const DRubricTable& rubric);

private:
    std::unique_ptr<DRubricTable> Register(const tx::dico::TableDesc& desc, int kind);
    void Index(DRubricTable& rubric);

    uint32_t m_version;
    uint8_t m_defaultPrecision;
    uint32_t m_internalFlags = 0;
    bool m_precisionsModified = false;
    bool m_customModified = false;
    uint32_t m_nextCustomNumber = tx::dico::kFirstCustomNumber;
    uint32_t m_nextTemporaryNumber = kFirstTemporaryNumber;
    std::vector<std::unique_ptr<DRubricTable>> m_tables;
    std::vector<std::unique_ptr<DRubricTable>> m_structures;
    std::unordered_map<uint32_t, DDicoBase*> m_byNumber;
    std::map<std::string, DRubricTable*, std::less<>> m_byName;
    std::map<Chaine, uint8_t> m_precisions;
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

    DDico& GetDico() { return *m_dico; }
    uint32_t GetVersion() const { return m_dico->GetVersion(); }
    DDicoBase* GetItem(uint32_t number) const { return m_dico->GetItem(number); }
    uint32_t GetUserVersion() const { return m_userVersion; }
    void SetUserVersion(uint32_t version) { m_userVersion = version; }
    const Chaine& GetPath() const { return m_path; }

    // Writes the dossier's changes back to its file (through a temporary file and a rename);
    // false when the file cannot be written.
    bool Save();
    // Releases the file; the loaded dictionary stays usable.
    void CloseFile() {}

    // Owner name protecting the data files of the dossier.
    void SetProtect(const Chaine& ownerName, bool on, bool) { m_owner = on ? ownerName : Chaine(); }
    const Chaine& GetProtect() const { return m_owner; }

private:
    DDicoHandler(const Chaine& path, const tx::dico::DictionaryDesc& compiled);
    bool ReadFile();
    // A "custom" statement: table, number, type, length, then label, minimum and maximum.
    bool ReadCustomField(std::istream& words);

    Chaine m_path;
    std::unique_ptr<DDico> m_dico;
    uint32_t m_userVersion = 0;
    Chaine m_owner;
};
