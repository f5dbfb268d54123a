// The child frame of master-table windows: its caption is the title of the card it shows (the
// record's key and a star while it has changes), or the document's title for the list.
#pragma once

#include "windows/frames/EMDIChildWnd.h"

class CFichiersMDIChildWnd : public EMDIChildWnd {
    DECLARE_DYNCREATE(CFichiersMDIChildWnd)
public:
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The caption the frame shows now.
    std::string CaptionText() const;
};
