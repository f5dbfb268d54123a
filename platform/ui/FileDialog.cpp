// File dialogs over the toolkit's own, through the modal runner.
#include "platform/ui/FileDialog.h"

#include "core/NativePath.h"
#include "platform/os/SpecialFolders.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"

#include <QFileDialog>

// Shows a toolkit file dialog set up from Windows-style flags, filter and extension, and brings
// back one path. DoModal describes the request to the modal runner and hands it a function that
// shows the real dialog, so an answer can also come without it, through SetPathName. m_path is
// both the proposed name and the result, kept in Windows-1252 and converted on its way to and from
// the toolkit.
IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {
constexpr uint32_t kCancelText = 61841; // the framework's "Annuler"

// The file system's name of a program path.
QString NativeText(const std::string& path) {
    return QString::fromStdString(tx::core::NativePath(Chaine(path.c_str())));
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : CDialog(kTemplateId, pParentWnd), m_open(bOpenFileDialog),
      m_defExt(lpszDefExt ? lpszDefExt : ""), m_path(lpszFileName ? lpszFileName : ""),
      m_flags(dwFlags), m_filter(lpszFilter ? lpszFilter : "") {
    // One leading dot is dropped, so ".bmp" and "bmp" both store "bmp".
    if (!m_defExt.empty() && m_defExt.front() == '.')
        m_defExt.erase(0, 1);
}

std::string CFileDialog::GetNativePath() const {
    return tx::core::NativePath(Chaine(m_path.c_str()));
}

int CFileDialog::DoModal() {
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = kTemplateId;
    request.text = m_title;
    request.window = this;
    const int result = tx::ui::RunModal(request, [this] {
        CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
        QFileDialog dialog(owner ? owner->GetWidget() : nullptr);
        if (!m_title.empty())
            dialog.setWindowTitle(tx::ui::FromCp1252(m_title));
        dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // Only opening with OFN_FILEMUSTEXIST insists on an existing file; a save must accept a
        // name that does not exist yet.
        dialog.setFileMode(m_open && (m_flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                   : QFileDialog::AnyFile);
        // The toolkit's option is the reverse of the flag: the default flags, 0x6, contain 0x2, so
        // overwriting is confirmed.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_flags & OFN_OVERWRITEPROMPT));
        // The program's own dialog, in the program's language whatever the desktop's.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setLabelText(QFileDialog::LookIn, tx::ui::LoadText(tx::res::ids::kFileLookIn));
        dialog.setLabelText(QFileDialog::FileName, tx::ui::LoadText(tx::res::ids::kFileName));
        dialog.setLabelText(QFileDialog::FileType, tx::ui::LoadText(tx::res::ids::kFileType));
        dialog.setLabelText(
            QFileDialog::Accept,
            tx::ui::LoadText(m_open ? tx::res::ids::kFileOpen : tx::res::ids::kFileSave));
        dialog.setLabelText(QFileDialog::Reject, tx::ui::LoadText(kCancelText));
        if (!m_defExt.empty())
            dialog.setDefaultSuffix(tx::ui::FromCp1252(m_defExt));
        const QStringList filters = tx::ui::FileDialogNameFilters(m_filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        // A bare file name is proposed in the starting folder, never in the program's own.
        const bool bare = m_path.find_first_of("/\\") == std::string::npos;
        // An empty m_path counts as bare too. A name with a folder brings its own starting place,
        // and m_initialDir is then ignored.
        if (bare)
            dialog.setDirectory(tx::ui::FileDialogFolder(m_initialDir));
        if (!m_path.empty())
            dialog.selectFile(bare ? tx::ui::FromCp1252(m_path) : NativeText(m_path));
        // Cancelling leaves m_path alone, so GetPathName still gives the proposed name.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return int(IDCANCEL);
        m_path = tx::ui::ToCp1252(dialog.selectedFiles().front());
        return int(IDOK);
    });
    // IDOK with an empty path becomes IDCANCEL, so a caller that gets IDOK has a path to use.
    return result == IDOK && !m_path.empty() ? IDOK : IDCANCEL;
}

namespace tx::ui {

QString FileDialogFolder(const std::string& initialDir) {
    if (!initialDir.empty())
        return NativeText(initialDir);
    Chaine documents;
    return NativeText(SetDocumentsFolder(documents).c_str());
}

QStringList FileDialogNameFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = FromCp1252(filter).split('|');
    // "Images (*.bmp)|*.bmp;*.jpg||" splits into four parts: the first pair gives "Images (*.bmp
    // *.jpg)", the second is empty and ends the loop. An unpaired last part is skipped, and an
    // empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(';', ' ').simplified();
        if (description.isEmpty() || patterns.isEmpty())
            break; // the closing "||"
        // The patterns the description shows are those of the filter itself.
        QString shown = description;
        // The cut is at the last "(", so "Plans (2D) (*.pln)" keeps "Plans (2D)". A final
        // parenthesis is taken for patterns whatever it holds. A description that is nothing but a
        // parenthesis stays whole, since cutting at 0 would leave no name.
        if (shown.endsWith(')') && shown.lastIndexOf('(') > 0)
            shown = shown.left(shown.lastIndexOf('(')).trimmed();
        out << shown + " (" + patterns + ")";
    }
    return out;
}

} // namespace tx::ui
