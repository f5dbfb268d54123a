/*
 * Builds a table description at run time from copies of existing fields and registers it with the
 * dictionary. AddVariable packs the fields and hands out their numbers, which Finish then takes to
 * make the key. Once the table exists both refuse to work, since it points into the descriptor
 * arrays, which must not move under it.
 */
#include "platform/dictionary/TempRubric.h"

#include "platform/dictionary/DDico.h"

#include <algorithm>

using namespace tx::dico;

DTempRubric::DTempRubric(DDico& dico, const Chaine& name)
    : m_dico(dico), m_number(dico.NewTemporaryNumber()), m_name(name), m_nameText(name.c_str()) {}

DTempRubric::~DTempRubric() {
    // Only a finished rubric was registered. The entry is removed while the table still exists, as
    // members are destroyed after this body.
    if (m_table)
        m_dico.RemoveTemporary(*m_table);
}

uint32_t DTempRubric::AddVariable(const DVariable& source) {
    if (m_table)
        return 0;
    FieldDesc field{};
    field.number = m_dico.NewTemporaryNumber();
    field.name = m_texts.emplace_back(source.GetName().c_str()).c_str();
    // The running length is the next free offset: a 4-byte field, then three elements of 2 bytes,
    // lie at 0 and 4 and leave the length at 10.
    field.offset = m_length;
    // An array's elements lie side by side in the copy, whatever their spacing in the source.
    field.width = source.GetElementWidth() * uint32_t(std::max(source.GetCount(), 1));
    field.type = source.GetType();
    field.count = uint16_t(std::max(source.GetCount(), 1));
    const Chaine precision = source.GetPrecisionName();
    field.precision =
        precision.IsEmpty() ? nullptr : m_texts.emplace_back(precision.c_str()).c_str();
    field.header = m_texts.emplace_back(source.GetNativeHeader().c_str()).c_str();
    field.description = m_texts.emplace_back(source.GetNativeDescription().c_str()).c_str();
    field.typeCode = int16_t(source.GetTypeCode());
    m_fields.push_back(field);
    m_length += field.width;
    return field.number;
}

bool DTempRubric::Finish(const std::vector<uint32_t>& keyVariables) {
    if (m_table || keyVariables.empty())
        return false;
    uint16_t keyLength = 0;
    for (uint32_t number : keyVariables) {
        size_t at = 0;
        // A segment names its field by index in the field array, so the number is looked up first.
        while (at < m_fields.size() && m_fields[at].number != number)
            ++at;
        if (at == m_fields.size())
            return false;
        m_segments.push_back({uint16_t(at), uint16_t(m_fields[at].width), 0});
        keyLength = uint16_t(keyLength + m_fields[at].width);
    }
    m_key = KeyDesc{0, 0, "", kKeyUnique, 0, uint16_t(m_segments.size()), keyLength, ""};
    m_desc = TableDesc{m_number,
                       m_nameText.c_str(),
                       "",
                       "",
                       m_length,
                       m_length,
                       0,
                       "",
                       "",
                       m_fields.data(),
                       uint16_t(m_fields.size()),
                       m_segments.data(),
                       uint16_t(m_segments.size()),
                       &m_key,
                       1,
                       nullptr,
                       0};
    m_table = std::make_unique<DRubricTable>(&m_dico, m_desc);
    // Registered last, when the table is complete.
    m_dico.AddTemporary(*m_table);
    return true;
}
