// The base of the tab pages of the document entry window: the clipboard commands on plain
// edits, the white background and context help.
#pragma once

#include "windows/frames/ClipboardFormView.h"

class ETabFormView : public tx::windows::ClipboardFormView {
    DECLARE_DYNAMIC(ETabFormView)
public:
    explicit ETabFormView(UINT nIDTemplate);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;

    CBrush backgroundBrush;

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
