// The progress window of the archiving export (dialog 4615, with Cancel), made for the export
// and destroyed after it, as the archiving routine asks for it.
#pragma once

#include "fields/ArchiveOperation.h"

#include <memory>

namespace tx::windows {

// What the export needs of the progress dialog; kept apart from the dialog classes, whose
// progress interface is not the export's.
class ArchiveProgressPort {
public:
    virtual ~ArchiveProgressPort() = default;
    virtual bool Cancelled() = 0;
    virtual void Range(int low, int high) = 0;
    virtual void Step(int step) = 0;
    virtual void Pos(int position) = 0;
    virtual void Advance() = 0;
    virtual void ShowBar(bool show, int maximum) = 0;
};

// The dialog, created modeless without owner, its range 0 to 100 at position 0.
std::unique_ptr<ArchiveProgressPort> CreateArchivageDlg();

} // namespace tx::windows

class ArchiveProgressWindow : public IArchiveProgressWindow {
public:
    ArchiveProgressWindow();
    ~ArchiveProgressWindow() override;
    IProgressDlg* Create() override;
    void Destroy() override;

private:
    class Adapter;
    std::unique_ptr<Adapter> m_adapter;
};
