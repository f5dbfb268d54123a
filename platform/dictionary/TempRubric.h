// A table the program adds to the dictionary while it runs: a scratch layout whose fields are
// copies of other tables' fields, laid out one after the other, with one unique key over some of
// them. It takes a number the dossier's own entries never use, is known to the dictionary by
// number and by name from Finish until it is destroyed, and never reaches the dictionary file.
#pragma once

#include "platform/dictionary/DRubricTable.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class DTempRubric {
public:
    DTempRubric(DDico& dico, const Chaine& name);
    ~DTempRubric();
    DTempRubric(const DTempRubric&) = delete;
    DTempRubric& operator=(const DTempRubric&) = delete;

    uint32_t GetAccelerator() const { return m_number; }
    const Chaine& GetName() const { return m_name; }

    // A new field with the name, type, value type, precision and size of `source`; its number,
    // or 0 once the rubric is finished.
    uint32_t AddVariable(const DVariable& source);
    // Builds the table: its fields as added and one unique key made of `keyVariables` (numbers
    // AddVariable gave), in that order. False when finished already, or when the key is empty or
    // names a number that is not one of the rubric's fields.
    bool Finish(const std::vector<uint32_t>& keyVariables);
    // The table, null until Finish.
    const DRubricTable* GetTable() const { return m_table.get(); }

private:
    DDico& m_dico;
    uint32_t m_number;
    Chaine m_name;
    std::string m_nameText;
    // The descriptors the table is built over: they stay where they are while it lives.
    std::deque<std::string> m_texts;
    std::vector<tx::dico::FieldDesc> m_fields;
    std::vector<tx::dico::SegmentDesc> m_segments;
    tx::dico::KeyDesc m_key{};
    tx::dico::TableDesc m_desc{};
    uint32_t m_length = 0;
    std::unique_ptr<DRubricTable> m_table;
};
