// The bound combo over the records of one first-segment value.
#include "windows/controls/RecordCombo.h"

#include "platform/engine/EDataTable.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(EComboDepart, EComboBox)

namespace {

// Two bytes of segment leave four for the code.
constexpr int kKeyLength = 6; // the 16-bit segment, then the code

} // namespace

// The key value is cut to eight bits, so 258 would become 2. Both pointers are kept, not copied,
// and must stay valid while the combo uses them.
void EComboDepart::SetTable(EDataTable* table, char* recordData, int keyValue) {
    m_table = table;
    m_recordData = recordData;
    m_keyValue = uint8_t(keyValue);
}

// The text pointer is read again after each move of the table, so it must point into the memory
// where the current record is loaded. Null keeps the pointer of an earlier call, or takes the
// start of the record.
void EComboDepart::Fill(char* text) {
    if (text)
        m_itemText = text;
    else if (!m_itemText)
        m_itemText = m_recordData;
    ResetContent();
    if (m_table && m_itemText) {
        const int16_t segment = m_keyValue;
        m_table->SetKeyRange(0, &segment, 2, nullptr, 0);
        for (int32_t pos = m_table->GetFirst(); pos >= 0; pos = m_table->GetNext())
            SetItemData(AddString(m_itemText), DWORD_PTR(pos));
    }
    m_lastSel = CB_ERR; // the next display reads the bound value again
    ValueInString();
}

// Records can share a text, so the position stored with each item decides. FindStringExact wraps
// round at the end of the list; meeting the first match again ends the search.
int EComboDepart::FindItem(const char* text, int32_t pos) const {
    const int first = FindStringExact(-1, text);
    int index = first;
    while (index != CB_ERR) {
        if (GetItemData(index) == DWORD_PTR(pos))
            return index;
        index = FindStringExact(index, text);
        if (index == first || index <= CB_ERR)
            break;
    }
    return CB_ERR;
}

void EComboDepart::ValueInString() {
    if (!m_table)
        return EComboBox::ValueInString();
    if (!ReadForDisplay(IsWindow()))
        return;
    // The zeroed key pads a short code: three bytes leave the last one 0. A longer value is cut at
    // four.
    unsigned char key[kKeyLength] = {};
    const int16_t segment = m_keyValue;
    std::memcpy(key, &segment, 2);
    std::memcpy(key + 2, GetValue()->GetData(),
                size_t(std::min(kKeyLength - 2, GetValue()->GetSize())));
    int index = CB_ERR;
    if (const int32_t pos = m_table->GetEqual(0, key, kKeyLength); pos >= 0 && m_itemText)
        index = FindItem(m_itemText, pos);
    // When no record or item matches, CB_ERR clears the selection.
    SetCurSel(index);
    m_lastSel = GetCurSel();
}

bool EComboDepart::TakeSelection() {
    if (!m_table)
        return EComboBox::TakeSelection();
    const int index = GetCurSel();
    if (!IsBound() || index == CB_ERR || !m_recordData)
        return false;
    // Moves the table back to the chosen record before its bytes are copied; if that fails, the
    // bound value stays unchanged.
    if (m_table->RePos(int32_t(GetItemData(index))) < 0)
        return false;
    // The copy takes the value's full size from the start of the record, so the code has to stand
    // there.
    std::memcpy(GetValue()->GetData(), m_recordData, size_t(GetValue()->GetSize()));
    FormatString();
    m_lastSel = index;
    return true;
}
