// The export's progress interface over the archiving dialog.
#include "windows/frames/ArchiveProgress.h"

#include "core/AppServices.h"

class ArchiveProgressWindow::Adapter : public IProgressDlg {
public:
    explicit Adapter(std::unique_ptr<tx::windows::ArchiveProgressPort> dialog)
        : m_dialog(std::move(dialog)) {}
    bool IsCancelled() override { return m_dialog && m_dialog->Cancelled(); }
    void SetRange(int low, int high) override {
        if (m_dialog)
            m_dialog->Range(low, high);
    }
    void SetStep(int step) override {
        if (m_dialog)
            m_dialog->Step(step);
    }
    void SetPos(int position) override {
        if (m_dialog)
            m_dialog->Pos(position);
    }
    void StepIt() override {
        if (m_dialog)
            m_dialog->Advance();
    }
    void ShowProgressBar(bool show, int maximum) override {
        if (m_dialog)
            m_dialog->ShowBar(show, maximum);
    }

private:
    std::unique_ptr<tx::windows::ArchiveProgressPort> m_dialog;
};

ArchiveProgressWindow::ArchiveProgressWindow() = default;
ArchiveProgressWindow::~ArchiveProgressWindow() = default;

IProgressDlg* ArchiveProgressWindow::Create() {
    m_adapter = std::make_unique<Adapter>(tx::windows::CreateArchivageDlg());
    return m_adapter.get();
}

void ArchiveProgressWindow::Destroy() {
    m_adapter.reset();
}
