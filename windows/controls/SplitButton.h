// GXTPButton: the push button of the print dialogs. With push-button style 3 it becomes a split
// button: its face clicks as before, and an arrow at its right edge tells the parent that its
// menu should drop (WM_COMMAND with CBN_DROPDOWN, the notification 7 of the dialogs' maps).
// Style 2 puts the arrow's menu beside the button instead of under it.
#pragma once

#include "platform/ui/Controls.h"

class GXTPButton : public CButton {
    DECLARE_DYNAMIC(GXTPButton)
public:
    enum : int { kStyleNormal = 0, kStyleSplitSide = 2, kStyleSplit = 3 };
    void SetPushButtonStyle(int style);
    int GetPushButtonStyle() const { return m_style; }
    // Where the drop-down menu shows, in screen pixels: the top-right corner for style 2, the
    // bottom-left corner otherwise.
    CPoint MenuPoint() const;
    // The arrow was pressed (tests press it as a user would).
    void PressArrow();

private:
    int m_style = kStyleNormal;
};
