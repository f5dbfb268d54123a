// The record layout a table had in an older dossier, as that dossier's dictionary file
// describes it: its stored length and its fields by offset, type, number and name. The upgrade
// of the dossier reads its old records through it (a field set over the layout finds the old
// fields by name) until every record is rewritten in the program's layout.
#pragma once

#include "platform/dictionary/DRubricTable.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FormerLayout {
public:
    FormerLayout(const DDico* dico, uint32_t table, uint32_t storedLength);

    uint32_t GetTable() const { return m_table; }
    uint32_t GetRecordLength() const { return m_storedLength; }
    // Adds a field; false for a type name that is not one or a field outside the record.
    bool AddField(uint32_t offset, uint32_t width, const std::string& type, uint32_t number,
                  const std::string& name);
    // The layout as a table description (no keys, no file), for field sets over old records.
    const DRubricTable& Rubric() const;

private:
    const DDico* m_dico;
    uint32_t m_table;
    uint32_t m_storedLength;
    std::deque<std::string> m_names;
    std::vector<tx::dico::FieldDesc> m_fields;
    mutable tx::dico::TableDesc m_desc{};
    mutable std::unique_ptr<DRubricTable> m_rubric;
};

// The former layouts the dictionary file at `path` describes ("former <table> <stored length>",
// then "formerfield <table> <offset> <width> <type> <number> <name>" lines), over `dico`; the
// file was checked whole when its dictionary was loaded. False when a statement is not one.
using FormerLayouts = std::map<uint32_t, std::unique_ptr<FormerLayout>>;
bool ReadFormerLayouts(const Chaine& path, const DDico* dico, FormerLayouts& layouts);

// The layout of a table stored with records shorter than `table`'s, when the dossier's
// dictionary tells none: the table grew at its end, so the fields of `table` that lie whole
// within `storedLength` are where they were and the others are new.
std::unique_ptr<FormerLayout> GrownTableLayout(const DDico* dico, const DRubricTable& table,
                                               uint32_t storedLength);
