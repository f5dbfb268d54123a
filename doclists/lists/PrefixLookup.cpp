/*
 * Binds an edit to the caller's buffer, one byte short of its size: 11 bytes take 10 characters.
 */
#include "doclists/lists/PrefixLookup.h"

#include "windows/controls/GEditCombo.h"

namespace tx::doclists {

bool BindPrefixLookup(GEditCombo& edit, LookupRef ref, char* field, int size) {
    if (!edit.Bind(kTypeZString, field, size - 1) || !BindLookup(edit, ref))
        return false;
    edit.m_lookupCheck = false;
    edit.ValueInString();
    return true;
}

} // namespace tx::doclists
