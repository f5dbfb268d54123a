/*
 * Runs a modal open dialog for a picture and keeps its starting folder in a per-user setting.
 * Choosing a file does not store its folder: the caller passes the path to RememberImageFolder for
 * that.
 */
#include "windows/controls/ImageFileChoice.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"

namespace {

ERegValue ImagesFolder() {
    // The escape is the e acute in Windows-1252.
    return ERegValue(ERegKey(kRegAppUser, "R\xE9pertoire"), "Images");
}

} // namespace

Chaine ChooseImageFile(CWnd* parent) {
    const Chaine filter = tx::core::ResourceText(tx::res::ids::kImageFileFilter);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.c_str(),
                       parent);
    dialog.m_title = tx::core::ResourceText(tx::res::ids::kChooseImageTitle).c_str();
    dialog.m_initialDir = ImagesFolder().Get("").c_str();
    return dialog.DoModal() == IDOK ? Chaine(dialog.GetPathName().c_str()) : Chaine();
}

void RememberImageFolder(const Chaine& path) {
    ImagesFolder().Set(path.GetDirectoryPart());
}
