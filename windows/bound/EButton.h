// EButton: a check box bound to a yes/no value: it shows the value, again when its record is
// shown again (2129), and a click stores the new state at once and tells the parent (2125).
#pragma once

#include "platform/ui/Controls.h"
#include "windows/bound/EControl.h"

class EButton : public CButton, public EControl {
    DECLARE_DYNAMIC(EButton)
public:
    void ValueInString() override;
    void OnModifyValue() override;
    // The check state became the value (the click handling).
    void TakeCheck();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    LRESULT OnRedisplay(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
