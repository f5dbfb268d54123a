// The table an import fills (see ImportDestination.h).
#include "imports/ImportDestination.h"

#include "dossier/GDataTable.h"
#include "fields/EAuxImport.h"
#include "fields/ErFieldTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/dictionary/Descriptors.h"

namespace tx::imports {

ErFieldComposite* ImportDestinationTable::GetFields(int32_t options) {
    if (options != m_options) {
        m_options = options;
        BuildFields();
    }
    return &m_fields;
}

Chaine& ImportDestinationTable::GetName(Chaine& out) {
    if (const DRubricTable* rubric = GetRubric())
        out = rubric->GetHeader();
    else
        GetFileName(out);
    return out;
}

Chaine& ImportDestinationTable::GetFileName(Chaine& out) {
    const DRubricTable* rubric = GetRubric();
    out = rubric != nullptr ? rubric->GetFileName() : Chaine();
    return out;
}

void ImportDestinationTable::BuildFields() {
    uint32_t mode =
        (m_options & kFieldsAll) != 0 ? kFillBracketNames : kFillBracketNames | kFillSkipFlagged;
    if ((m_options & kFieldsCategory7) == 0)
        mode |= kFillSkipCategory7;
    m_subRecord.RemoveAll();
    m_subRecord.Fill(GetRubric(), GetBuffer(), mode);
    m_fields.RemoveAll();
    m_fields.Append(m_subRecord);
    m_firstEntry = -1;
    for (int i = 0; i < m_subRecord.GetCount(); ++i) {
        const auto* field = dynamic_cast<const ErFieldTable*>(&m_subRecord.GetAt(i));
        if (field != nullptr && field->GetItem() != nullptr &&
            !field->GetItem()->GetFlag(tx::dico::kFieldAutoInc)) {
            m_firstEntry = static_cast<int16_t>(i);
            break;
        }
    }
}

ImportEData::~ImportEData() {
    if (m_ownsTable)
        delete m_table;
}

bool ImportEData::InitImporte(ErFieldComposite& fields, EAuxImport* options) {
    return m_table->InitImporte(fields, *options);
}

bool ImportEData::OnImporte(ErFieldComposite& fields, EAuxImport* options) {
    return m_table->OnImporte(fields, *options);
}

void ImportEData::EndImporte(EAuxImport* options) {
    m_table->EndImporte(*options);
}

const DRubricTable* ImportEData::GetRubric() {
    return m_table->GetRubric();
}

unsigned char* ImportEData::GetBuffer() {
    return m_table->GetBuffer();
}

} // namespace tx::imports
