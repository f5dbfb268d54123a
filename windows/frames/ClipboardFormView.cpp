// Clipboard commands and context help shared by the form view bases.
#include "windows/frames/ClipboardFormView.h"

#include "platform/ui/WinApp.h"
#include "windows/CardView.h"

namespace tx::windows {

// Copy and cut share one state handler, as do paste and undo, so the items of each pair are
// enabled or greyed together. A derived class's map is searched first, so its own entry for a
// command takes precedence over these.
BEGIN_MESSAGE_MAP(ClipboardFormView, CFormView)
ON_COMMAND(ID_HELP, OnHelp)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopyCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCopyCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePasteUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdatePasteUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateSelectAll)
END_MESSAGE_MAP()

void ClipboardFormView::OnHelp() {
    // The topic number is the template number plus a fixed base, so renumbering a template changes
    // its topic.
    if (CWinApp* app = AfxGetApp())
        app->WinHelpInternal(m_nIDTemplate + kHelpContextBase, HELP_CONTEXT);
}

} // namespace tx::windows
