// The child frame of master-table windows: its caption is the title of the card it shows (the
// record's key and a star while it has changes), or the document's title for the list.
#pragma once

#include "windows/frames/EMDIChildWnd.h"

// Messages by which the workbook tab bar asks a child frame for its tab's text; the answer is
// a pointer to a text that stays valid until the next such question.
enum : UINT { kMsgTabText = 10345, kMsgTabTextAgain = 10347 };

class CFichiersMDIChildWnd : public EMDIChildWnd {
    DECLARE_DYNCREATE(CFichiersMDIChildWnd)
public:
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The caption the frame shows now.
    std::string CaptionText() const;

protected:
    // The tab's text: the caption (the active card's title, or its document's).
    LRESULT OnTabText(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
