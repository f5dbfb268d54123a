// The cards of the records that carry a formatted text: a standard text (a label and the text
// that documents insert) and a levy on electrical and electronic equipment waste (its label,
// its amount including tax and a long description). Neither is deleted from its card.
#pragma once

#include "cards/commerce/RichTextCard.h"

class CTextesStdView : public tx::cards::commerce::RichTextCard {
    DECLARE_DYNCREATE(CTextesStdView)
public:
    enum : UINT { kLabel = 25264, kText = 27255 };

    CTextesStdView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CDEEEView : public tx::cards::commerce::RichTextCard {
    DECLARE_DYNCREATE(CDEEEView)
public:
    enum : UINT { kLabel = 25264, kAmount = 26533, kDescription = 26980 };

    CDEEEView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;

protected:
    // New stays available on a new record not yet typed into.
    void OnUpdateNewAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};
