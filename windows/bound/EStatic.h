// EStatic: a static text that shows a bound value (read-only); 2129 shows the record again.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/bound/EControl.h"

class EStatic : public CStatic, public EControl {
    DECLARE_DYNAMIC(EStatic)
public:
    void ValueInString() override;

protected:
    // The text the window shows for the value's text (the value's text by default).
    virtual Chaine Decorate(const Chaine& text) const { return text; }
    LRESULT OnRedisplay(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
