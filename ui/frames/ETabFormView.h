// The base of the tab pages of the document entry window: the clipboard commands on plain
// edits, the white background and context help.
#pragma once

#include "platform/ui/FormView.h"
#include "ui/frames/FormClipboard.h"

class ETabFormView : public CFormView {
    DECLARE_DYNAMIC(ETabFormView)
public:
    explicit ETabFormView(UINT nIDTemplate);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;

    CBrush backgroundBrush;

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHelp();
    void OnEditCopy() { m_clipboard.Copy(); }
    void OnEditCut() { m_clipboard.Cut(); }
    void OnEditPaste() { m_clipboard.Paste(); }
    void OnEditUndo() {}
    void OnEditSelectAll() { m_clipboard.SelectAll(); }
    void OnUpdateCopyCut(CCmdUI* ui) { m_clipboard.UpdateCopyCut(ui); }
    void OnUpdatePasteUndo(CCmdUI* ui) { m_clipboard.UpdatePasteUndo(ui); }
    void OnUpdateSelectAll(CCmdUI* ui) { m_clipboard.UpdateSelectAll(ui); }
    DECLARE_MESSAGE_MAP()

private:
    tx::windows::FormClipboard m_clipboard{this, false};
};
