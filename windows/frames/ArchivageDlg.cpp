// The archiving progress dialog.
#include "windows/controls/ProgressDlg.h"
#include "windows/frames/ArchiveProgress.h"

namespace {

constexpr UINT kArchivageDlg = 4615;

class CArchivageDlg : public CProgressDlg {
public:
    CArchivageDlg() : CProgressDlg(kArchivageDlg, TRUE) {}
    // The window goes with the object, so resetting the pointer in ArchiveProgressWindow::Destroy
    // also closes the dialog.
    ~CArchivageDlg() override { DestroyWindow(); }
    BOOL OnInitDialog() override {
        CProgressDlg::OnInitDialog();
        CProgressDlg::SetRange(0, 100);
        CProgressDlg::SetPos(0);
        return TRUE;
    }
};

} // namespace

std::unique_ptr<IProgressDlg> tx::windows::CreateArchivageDlg() {
    auto dialog = std::make_unique<CArchivageDlg>();
    // On failure the local pointer frees the dialog object, and the caller gets null instead of a
    // dialog without a window.
    if (!dialog->Create(nullptr))
        return nullptr;
    return dialog;
}
