// A lookup edit of an import's option page that gives a default code (family, payment method,
// representative): the code is that of the record the lookup holds, empty when it holds none.
#pragma once

#include "windows/controls/LookupEdits.h"

#include <cstdint>
#include <string>

class CWnd;

namespace tx::accounting {

class ImportCodeLookup {
public:
    ImportCodeLookup(LookupRef ref, uint32_t codeWidth) : m_ref(ref), m_width(codeWidth) {}
    // Made over the page's place-holder `id` and bound, empty; false when the table cannot be
    // opened.
    bool Init(CWnd& page, unsigned id);
    std::string Code() const;
    GEditCombo& Edit() { return m_edit; }

private:
    GEditCombo m_edit;
    LookupRef m_ref;
    uint32_t m_width;
    char m_waiting[32] = {};
};

} // namespace tx::accounting
