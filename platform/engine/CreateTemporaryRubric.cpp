/*
 * Copies chosen dictionary variables into a temporary rubric and opens a data table over it at a
 * new temporary path. Create drives the work: the first key variable is copied directly, the
 * listed ones through the virtual AddVariable, and Finish then receives the key variables in the
 * order they were copied. CopyVariable also records each copy in m_copies, which GetTempField
 * needs to find the field of a source variable.
 */
#include "platform/engine/CreateTemporaryRubric.h"

#include "core/NativePath.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"

#include <cstdio>
#include <filesystem>

CCreateTemporaryRubric::~CCreateTemporaryRubric() {
    m_table.reset();
    m_rubric.reset();
}

bool CCreateTemporaryRubric::Create() {
    ESchema* schema = ESchema::Current();
    m_dico = schema != nullptr ? schema->GetDico() : nullptr;
    // A rubric left by an earlier call, even a failed one, makes Create answer false.
    if (m_dico == nullptr || m_sources.GetCount() == 0 || m_rubric)
        return false;
    const Chaine path = schema->NewTempFile(schema->GetTempFolder(-2));
    if (path.IsEmpty())
        return false;
    const Chaine title = path.GetFileTitlePart();
    m_rubric = std::make_unique<DTempRubric>(*m_dico, Chaine("tmp") + title.c_str());
    // OnCreateRubric runs only when a first key variable is set; what it copies as key comes ahead
    // of that variable.
    bool built = m_firstKey == 0 || (OnCreateRubric(*m_rubric) &&
                                     CopyVariable(*m_rubric, m_dico->GetItem(m_firstKey), true));
    for (int i = 0; built && i < m_sources.GetCount(); ++i) {
        const auto source = m_sources.GetAt(i);
        built = AddVariable(source.key, source.value);
    }
    built = built && m_rubric->Finish(m_keyVariables);
    // The engine makes its own database in the file's place.
    std::remove(tx::core::NativePath(path).c_str());
    if (!built)
        return false;
    m_table = std::make_unique<EDataTable>();
    return m_table->Open(m_rubric->GetTable(), path, 0, false, nullptr) && m_table->IsError() == 0;
}

bool CCreateTemporaryRubric::AddVariable(uint32_t sourceId, bool key) {
    return CopyVariable(*m_rubric, m_dico->GetItem(sourceId), key);
}

bool CCreateTemporaryRubric::OnCreateRubric(DTempRubric&) {
    return true;
}

bool CCreateTemporaryRubric::CopyVariable(DTempRubric& rubric, const DDicoBase* source, bool key) {
    const auto* variable = dynamic_cast<const DVariable*>(source);
    if (variable == nullptr)
        return false;
    const uint32_t copy = rubric.AddVariable(*variable);
    if (copy == 0)
        return false;
    // Filed under the variable's accelerator but looked up by source id in GetTempField, so the
    // two must be the same number.
    m_copies.ValueAt(variable->GetAccelerator()) = copy;
    if (key)
        m_keyVariables.push_back(copy);
    return true;
}

EField CCreateTemporaryRubric::GetTempField(uint32_t sourceId, const EFieldSet& fields) {
    return fields.FieldByNumber(m_copies.ValueAt(sourceId));
}
