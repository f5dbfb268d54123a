// The default-code lookups of the import pages (see ImportCodeLookup.h).
#include "accounting/masterdata/ImportCodeLookup.h"

#include "platform/engine/EDataTable.h"
#include "windows/InPlaceControl.h"

#include <cstring>

namespace tx::accounting {

bool ImportCodeLookup::Init(CWnd& page, unsigned id) {
    tx::windows::CreateInPlaceOf(m_edit, page, id);
    // Bound to a field of its own while the table is made, then to the code at the start of
    // the table's record, which a chosen record fills and an emptied edit clears.
    if (!m_edit.Bind(kTypeZString, m_waiting, int(m_width) - 1) || !BindLookup(m_edit, m_ref))
        return false;
    EDataTable& table = *m_edit.GetTable();
    table.InitBuffer();
    if (!m_edit.Bind(kTypeZString, table.GetBuffer(), int(m_width) - 1))
        return false;
    m_edit.ValueInString();
    return true;
}

std::string ImportCodeLookup::Code() const {
    if (m_edit.GetTable() == nullptr)
        return {};
    const char* record = reinterpret_cast<const char*>(m_edit.GetTable()->GetBuffer());
    return std::string(record, strnlen(record, m_width));
}

} // namespace tx::accounting
