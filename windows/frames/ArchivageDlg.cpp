// The archiving progress dialog.
#include "windows/controls/ProgressDlg.h"
#include "windows/frames/ArchiveProgress.h"

namespace {

constexpr UINT kArchivageDlg = 4615;

class CArchivageDlg : public CProgressDlg, public tx::windows::ArchiveProgressPort {
public:
    CArchivageDlg() : CProgressDlg(kArchivageDlg, TRUE) {}
    ~CArchivageDlg() override { DestroyWindow(); }
    BOOL OnInitDialog() override {
        CProgressDlg::OnInitDialog();
        CProgressDlg::SetRange(0, 100);
        CProgressDlg::SetPos(0);
        return TRUE;
    }
    bool Cancelled() override { return IsCancelled() != FALSE; }
    void Range(int low, int high) override { CProgressDlg::SetRange(low, high); }
    void Step(int step) override { CProgressDlg::SetStep(step); }
    void Pos(int position) override { CProgressDlg::SetPos(position); }
    void Advance() override { CProgressDlg::StepIt(); }
    void ShowBar(bool show, int maximum) override { ShowProgressBar(show, maximum); }
};

} // namespace

std::unique_ptr<tx::windows::ArchiveProgressPort> tx::windows::CreateArchivageDlg() {
    auto dialog = std::make_unique<CArchivageDlg>();
    if (!dialog->Create(nullptr))
        return nullptr;
    return dialog;
}
