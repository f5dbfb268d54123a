// EComboDepart: a bound combo listing the records of a table that share one value of the
// table's first key segment (16 bits), for example the departments of one country. Each item
// shows a text of its record and carries the record's position; choosing one copies a code of
// that record into the bound field.
#pragma once

#include "windows/bound/EComboBox.h"

class EDataTable;

class EComboDepart : public EComboBox {
    DECLARE_DYNAMIC(EComboDepart)
public:
    // The listed table (not owned), the place in its record buffer of the code copied into
    // the bound field (also the items' default text), and the shared first-segment value.
    void SetTable(EDataTable* table, char* recordData, int keyValue);
    // Lists the records of the key value, each showing the text at `text` of the record
    // buffer (default: what it showed before, else the code), and selects the bound value.
    void Fill(char* text = nullptr);
    void ValueInString() override;
    bool TakeSelection() override;

private:
    // The item showing the record at `pos` with text `text`, or CB_ERR.
    int FindItem(const char* text, int32_t pos) const;
    // The index the bound value selects when the combo lists no table, or CB_ERR.
    int IndexOfValue() const;

    EDataTable* m_table = nullptr;
    char* m_recordData = nullptr;
    char* m_itemText = nullptr;
    uint8_t m_keyValue = 0;
};
