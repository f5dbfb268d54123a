// A scratch table for the prints that gather values of several tables and walk them in an order
// of their own: a temporary rubric of the open dossier's dictionary whose fields are copies of
// chosen dictionary variables, in a new file of the temporary tables' folder, with one unique key
// made of the variables marked for it (the first key variable, when set, leading). Its user lists
// the source variables with their key flags, may set a first key variable, calls Create once, then
// writes, reads and walks rows through GetTable(). Destroying the object closes the table and
// takes the rubric out of the dictionary.
#pragma once

#include "core/Associative.h"
#include "platform/dictionary/TempRubric.h"
#include "platform/engine/EDataTable.h"

#include <memory>
#include <vector>

class DDico;

class CCreateTemporaryRubric {
public:
    CCreateTemporaryRubric() = default;
    virtual ~CCreateTemporaryRubric();
    CCreateTemporaryRubric(const CCreateTemporaryRubric&) = delete;
    CCreateTemporaryRubric& operator=(const CCreateTemporaryRubric&) = delete;

    // Lists a source variable (a second call for the same id keeps its place, takes the flag).
    void AddSource(uint32_t sourceId, bool key) { m_sources.ValueAt(sourceId) = key; }
    void SetFirstKeyVariable(uint32_t sourceId) { m_firstKey = sourceId; }
    uint32_t GetFirstKeyVariable() const { return m_firstKey; }

    // Builds the rubric, its file and the table over it. False when no dossier dictionary is
    // open, no source is listed, a copy fails or no variable is marked for the key; the table
    // must not be used then.
    bool Create();

    // The work table, null until Create succeeded.
    EDataTable* GetTable() const { return m_table.get(); }
    const DTempRubric* GetRubric() const { return m_rubric.get(); }
    // The field of `fields` holding the copy of a source variable; not valid for a variable that
    // was not copied.
    EField GetTempField(uint32_t sourceId, const EFieldSet& fields);

protected:
    // Copies one listed variable; a subclass may leave some out (answering true) and hands the
    // others to this default.
    virtual bool AddVariable(uint32_t sourceId, bool key);
    // Called once before the first key variable is copied: a subclass copies its leading key
    // variables here.
    virtual bool OnCreateRubric(DTempRubric& rubric);
    // Copies the dictionary variable `source` into `rubric`; false when it is not a variable.
    bool CopyVariable(DTempRubric& rubric, const DDicoBase* source, bool key);

private:
    FAssociative<uint32_t, uint32_t> m_copies; // source variable → its copy
    FAssociative<uint32_t, bool> m_sources;    // in the order listed
    std::vector<uint32_t> m_keyVariables;      // copies, in key order
    uint32_t m_firstKey = 0;
    DDico* m_dico = nullptr;
    std::unique_ptr<DTempRubric> m_rubric;
    std::unique_ptr<EDataTable> m_table; // closed before the rubric goes
};
