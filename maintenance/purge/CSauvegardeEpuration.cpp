// The purge's backup window (see CSauvegardeEpuration.h).
#include "maintenance/purge/CSauvegardeEpuration.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

// Sets up the backup's progress window: a bar going from 0 to 100, placed at 0, and a caption read
// from the resources.
BOOL CSauvegardeEpuration::OnInitDialog() {
    CProgressDlg::OnInitDialog();
    SetRange(0, 100);
    SetPos(0);
    SetCaption(tx::core::ResourceText(tx::res::ids::kPurgeBackupCaption).c_str());
    return TRUE;
}
