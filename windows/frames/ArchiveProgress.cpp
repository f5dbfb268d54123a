// The archiving export's progress window, made and destroyed around the export.
#include "windows/frames/ArchiveProgress.h"

IProgressDlg* ArchiveProgressWindow::Create() {
    m_dialog = tx::windows::CreateArchivageDlg();
    return m_dialog.get();
}

void ArchiveProgressWindow::Destroy() {
    m_dialog.reset();
}
