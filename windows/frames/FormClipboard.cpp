// Clipboard commands on the focused edit of a form.
#include "windows/frames/FormClipboard.h"

#include "core/CaseTables.h"
#include "platform/ui/Wnd.h"
#include "windows/CardView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace tx::windows {

namespace {
bool SelectionEmpty(CWnd* edit) {
    DWORD s = 0, e = 0;
    edit->SendMessage(EM_GETSEL, WPARAM(&s), LPARAM(&e));
    // Equal ends mean a bare caret: 3 and 3 is empty, 3 and 7 is four characters.
    return s == e;
}
} // namespace

// `*focus` is set even when the result is None, and may then be null or a window outside the form,
// so callers must check the kind before using it.
FormClipboard::Kind FormClipboard::FocusKind(CWnd** focus) const {
    CWnd* f = CWnd::GetFocus();
    *focus = f;
    if (!f || !m_form->IsChild(f))
        return Kind::None;
    const std::string cls = f->GetClassName();
    // Window class names are compared without regard to case, as the window system does.
    const auto is = [&cls](const char* name) { return EqualsNoCase(cls, name); };
    if (is("edit"))
        return Kind::Plain;
    if (is("richedit") || is("richedit20a") || is("richedit20w"))
        return Kind::Rich;
    return Kind::OtherChild;
}

bool FormClipboard::Takes(Kind k, bool cutOrPaste) const {
    // Plain edits always qualify. With m_richCutPaste false, a rich edit is refused for cut and
    // paste.
    return k == Kind::Plain || (k == Kind::Rich && (m_richCutPaste || !cutOrPaste));
}

void FormClipboard::Copy() {
    CWnd* f = nullptr;
    const Kind k = FocusKind(&f);
    if (k == Kind::Plain || k == Kind::Rich)
        f->SendMessage(WM_COPY);
    else if (k == Kind::OtherChild)
        QApplication::clipboard()->clear();
}

void FormClipboard::Cut() {
    CWnd* f = nullptr;
    if (Takes(FocusKind(&f), true))
        f->SendMessage(WM_CUT);
}

void FormClipboard::Paste() {
    CWnd* f = nullptr;
    if (Takes(FocusKind(&f), true)) {
        f->SendMessage(WM_PASTE);
        // Sent after the paste, so the form finds the new text in the field.
        m_form->SendMessage(kMsgFieldModified, 0, 0);
    }
}

void FormClipboard::SelectAll() {
    CWnd* f = nullptr;
    const Kind k = FocusKind(&f);
    // The range 0 to -1 selects the whole text.
    if (k == Kind::Plain || k == Kind::Rich)
        f->SendMessage(EM_SETSEL, 0, -1);
}

void FormClipboard::UpdateCopyCut(CCmdUI* ui) {
    CWnd* f = nullptr;
    const Kind k = FocusKind(&f);
    // The order matters: Takes refuses the None kind, so SelectionEmpty is not reached with a null
    // window.
    ui->Enable(Takes(k, true) && !SelectionEmpty(f));
}

void FormClipboard::UpdatePasteUndo(CCmdUI* ui) {
    CWnd* f = nullptr;
    const Kind k = FocusKind(&f);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ui->Enable((k == Kind::Plain || k == Kind::Rich) && mime && mime->hasText());
}

void FormClipboard::UpdateSelectAll(CCmdUI* ui) {
    CWnd* f = nullptr;
    const Kind k = FocusKind(&f);
    ui->Enable((k == Kind::Plain || k == Kind::Rich) && SelectionEmpty(f));
}

} // namespace tx::windows
