#include "crm/letters/AttachmentsPlace.h"

#include "core/ResourceText.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "windows/controls/AttachmentsCtrl.h"

namespace tx::crm {

void PlaceAttachments(CAttachementsCtrl& attachments, CWnd& dialog, unsigned listId) {
    CWnd* place = dialog.GetDlgItem(int(listId));
    if (place == nullptr)
        return;
    CRect rect;
    place->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    place->DestroyWindow();
    attachments.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &dialog, listId);
}

void JoinChosenFile(CAttachementsCtrl& attachments, CWnd& dialog) {
    const Chaine filter = tx::core::ResourceText(tx::res::ids::kFiltreTousFichiers);
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        filter.c_str(), &dialog);
    if (chooser.DoModal() == IDOK)
        attachments.AddFile(Chaine(chooser.GetPathName().c_str()));
}

} // namespace tx::crm
