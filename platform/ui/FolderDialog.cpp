// The folder choice over the toolkit's own dialog, through the modal runner.
#include "platform/ui/FolderDialog.h"

#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <QFileDialog>

// Lets the user pick an existing folder, with the modal runner deciding whether the toolkit dialog
// is shown or an answer is supplied through SetPathName. m_path is the starting folder going in
// and the chosen one coming out, so a second DoModal starts from the last choice.
IMPLEMENT_DYNAMIC(CFolderDialog, CDialog)

CFolderDialog::CFolderDialog(const std::string& title, const std::string& initialFolder,
                             CWnd* pParentWnd)
    : CDialog(kTemplateId, pParentWnd), m_title(title), m_path(initialFolder) {}

int CFolderDialog::DoModal() {
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = kTemplateId;
    request.text = m_title;
    request.window = this;
    const int result = tx::ui::RunModal(request, [this] {
        CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
        // The program's own dialog, in the program's language whatever the desktop's.
        const QString chosen = QFileDialog::getExistingDirectory(
            owner ? owner->GetWidget() : nullptr, tx::ui::FromCp1252(m_title),
            tx::ui::FileDialogFolder(m_path),
            QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        // The toolkit returns an empty string on cancel; m_path then keeps the starting folder.
        if (chosen.isEmpty())
            return int(IDCANCEL);
        m_path = tx::ui::ToCp1252(chosen);
        return int(IDOK);
    });
    // An IDOK that left no folder in m_path is reported as a cancel.
    return result == IDOK && !m_path.empty() ? IDOK : IDCANCEL;
}
