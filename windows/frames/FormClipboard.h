// The clipboard commands of the form views (copy, cut, paste, undo, select all), acting on the
// edit of the form that has the keyboard focus.
#pragma once

#include "platform/ui/CmdTarget.h"

class CWnd;

namespace tx::windows {

class FormClipboard {
public:
    // `richCutPaste`: cut and paste (and the copy and cut states) also serve rich edits.
    FormClipboard(CWnd* form, bool richCutPaste) : m_form(form), m_richCutPaste(richCutPaste) {}

    void Copy();
    void Cut();
    // Pastes, then tells the form its record was modified (message 2125).
    void Paste();
    void SelectAll();
    void UpdateCopyCut(CCmdUI* ui);
    void UpdatePasteUndo(CCmdUI* ui);
    void UpdateSelectAll(CCmdUI* ui);

private:
    enum class Kind { None, OtherChild, Plain, Rich };
    Kind FocusKind(CWnd** focus) const;
    bool Takes(Kind k, bool cutOrPaste) const;

    CWnd* m_form;
    bool m_richCutPaste;
};

} // namespace tx::windows
