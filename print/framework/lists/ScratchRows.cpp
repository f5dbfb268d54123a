/*
 * Keeps a copy of a scratch row's bytes so that the next rows can be compared with it, rubric by
 * rubric. The copy has the row's layout, so one variable description serves to read both buffers.
 */
#include "print/framework/lists/ScratchRows.h"

#include <algorithm>
#include <cstring>

namespace tx::print {

// The copy starts as zeros, so before anything is taken, rows are compared with zeros.
ScratchRowPrevious::ScratchRowPrevious(CCreateTemporaryRubric& builder, EDataTable& rows)
    : m_builder(builder), m_rows(rows), m_previous(size_t(rows.GetSizeBuffer()), 0) {}

EField ScratchRowPrevious::Field(uint32_t rubric) {
    return m_builder.GetTempField(rubric, m_rows.Fields());
}

EField ScratchRowPrevious::Previous(uint32_t rubric) {
    const EField field = Field(rubric);
    return field.IsValid() ? EField(&field.Variable(), m_previous.data()) : field;
}

std::string ScratchRowPrevious::Bytes(const EField& field, const unsigned char* record) const {
    // A missing rubric gives an empty string for both records, which is why Same finds them equal.
    if (!field.IsValid())
        return std::string();
    const DVariable& v = field.Variable();
    return std::string(reinterpret_cast<const char*>(record) + v.GetOffset(), v.GetWidth());
}

bool ScratchRowPrevious::Same(uint32_t rubric) {
    const EField field = Field(rubric);
    return Bytes(field, m_rows.GetBuffer()) == Bytes(field, m_previous.data());
}

void ScratchRowPrevious::Take(uint32_t rubric) {
    EField previous = Previous(rubric);
    if (previous.IsValid())
        previous.SetValue(Field(rubric).GetValue());
}

void ScratchRowPrevious::TakeAll() {
    // The smaller of the two sizes bounds the copy, so it neither overruns m_previous nor reads
    // past the row.
    std::memcpy(m_previous.data(), m_rows.GetBuffer(),
                std::min(m_previous.size(), size_t(m_rows.GetSizeBuffer())));
}

void ScratchRowPrevious::Clear() {
    std::fill(m_previous.begin(), m_previous.end(), 0);
}

} // namespace tx::print
