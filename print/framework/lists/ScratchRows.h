// The rows of a print's scratch table compared with the values an earlier row left: what a
// report's group breaks test and take over as it walks the table.
#pragma once

#include "platform/engine/CreateTemporaryRubric.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tx::print {

class ScratchRowPrevious {
public:
    ScratchRowPrevious(CCreateTemporaryRubric& builder, EDataTable& rows);

    // The current row's field of `rubric` and the kept copy of it; not valid for a rubric the
    // rows lack.
    EField Field(uint32_t rubric);
    EField Previous(uint32_t rubric);
    // The current row agrees with the kept values on `rubric` (a rubric the rows lack agrees).
    bool Same(uint32_t rubric);
    void Take(uint32_t rubric);
    // Every value of the current row kept; nothing kept.
    void TakeAll();
    void Clear();

private:
    std::string Bytes(const EField& field, const unsigned char* record) const;

    CCreateTemporaryRubric& m_builder;
    EDataTable& m_rows;
    std::vector<unsigned char> m_previous;
};

} // namespace tx::print
