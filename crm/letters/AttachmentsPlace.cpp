#include "crm/letters/AttachmentsPlace.h"

#include "core/ResourceText.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "windows/controls/AttachmentsCtrl.h"
#include "windows/controls/PlaceControl.h"

namespace tx::crm {

void PlaceAttachments(CAttachementsCtrl& attachments, CWnd& dialog, unsigned listId) {
    tx::windows::PlaceControlOver(attachments, dialog, listId);
}

void JoinChosenFile(CAttachementsCtrl& attachments, CWnd& dialog) {
    const Chaine filter = tx::core::ResourceText(tx::res::ids::kFiltreTousFichiers);
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        filter.c_str(), &dialog);
    if (chooser.DoModal() == IDOK)
        attachments.AddFile(Chaine(chooser.GetPathName().c_str()));
}

} // namespace tx::crm
