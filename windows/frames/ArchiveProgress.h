// The progress window of the archiving export (dialog 4615, with Cancel), made for the export
// and destroyed after it, as the archiving routine asks for it.
#pragma once

#include "core/AppServices.h"
#include "fields/ArchiveOperation.h"

#include <memory>

namespace tx::windows {

// The dialog, created modeless without owner, its range 0 to 100 at position 0; null when it
// cannot be created (the export then runs without progress).
std::unique_ptr<IProgressDlg> CreateArchivageDlg();

} // namespace tx::windows

class ArchiveProgressWindow : public IArchiveProgressWindow {
public:
    IProgressDlg* Create() override;
    void Destroy() override;

private:
    std::unique_ptr<IProgressDlg> m_dialog;
};
