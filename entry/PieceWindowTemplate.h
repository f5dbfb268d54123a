// The template of a family of document windows: opening makes the document, new or stored,
// then its window.
#pragma once

#include "platform/ui/DocTemplate.h"

class CPieceWindowTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CPieceWindowTemplate)
public:
    using CMultiDocTemplate::CMultiDocTemplate;

protected:
    // A new document when `key` is null, else the stored one of that 9-byte key, shown in a new
    // window; null when the document refused to open or its window could not be made (nothing
    // is then left open). `frame`, when given, receives the window.
    CDocument* OpenWindow(const char* key, BOOL bMakeVisible, CFrameWnd** frame = nullptr);
};
