// The commands every form view base of the program answers alike: the clipboard commands on the
// focused edit of the form and context help on the form's template. The rich-edit form view and
// the entry window's tab page base both build on it; it is never a window of its own and has no
// runtime class, so the runtime classes of those bases still name CFormView as their base.
#pragma once

#include "platform/ui/FormView.h"
#include "windows/frames/FormClipboard.h"

namespace tx::windows {

class ClipboardFormView : public CFormView {
protected:
    // `richCutPaste`: cut and paste (and the copy and cut states) also serve rich edits.
    ClipboardFormView(UINT nIDTemplate, bool richCutPaste)
        : CFormView(nIDTemplate), m_clipboard(this, richCutPaste) {}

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
    FormClipboard m_clipboard;
};

} // namespace tx::windows
