// CIconCombo: the drop-down lists of the print dialogs (models, filters, sort keys, printers),
// each entry with its icon; the dropped list is as wide as its widest entry.
#pragma once

#include "platform/ui/Controls.h"

class CIconCombo : public CComboBox {
    DECLARE_DYNAMIC(CIconCombo)
public:
    // Adds `text` (Windows-1252) with the image resource `icon`; its index, or CB_ERR.
    int AddString(const char* text, UINT icon);
    using CComboBox::AddString;
    // The dropped list shows the widest entry whole, beside its scroll bar.
    void FitDroppedWidth();
    // The index of the entry whose text is exactly `text`, CB_ERR when none.
    int FindExact(const char* text) const { return FindStringExact(-1, text); }
};
