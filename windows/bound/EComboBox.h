// EComboBox: a combo box bound to a value. A whole-number value is the index of the selected
// item; any other value is the selected item's text (or the typed text). The combo remembers
// the selection it last stored, so that leaving it unchanged stores nothing.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/bound/EControl.h"

class EComboBox : public CComboBox, public EControl {
    DECLARE_DYNAMIC(EComboBox)
public:
    void ValueInString() override;
    void OnModifyValue() override;
    // Converts the current selection into the value; false when it is not one.
    virtual bool TakeSelection();
    int GetLastStoredSel() const { return m_lastSel; }

protected:
    // The card shows another record: the value is shown again.
    LRESULT OnRedisplay(WPARAM, LPARAM);
    int m_lastSel = CB_ERR;
    DECLARE_MESSAGE_MAP()
};
