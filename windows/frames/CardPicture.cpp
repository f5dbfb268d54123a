/*
 * Keeps one picture in memory between the pictures table and a card page. Read fills it, Choose
 * and Clear change it in memory only, and Store writes it back; m_read tells whether the memory
 * stands for the record shown. After a change of record, Forget must come before Read, or the
 * former picture stays.
 */
#include "windows/frames/CardPicture.h"

#include "platform/ui/Menu.h"
#include "windows/controls/ImageBitmap.h"
#include "windows/controls/ImageFileChoice.h"
#include "windows/frames/CInfoImage.h"

#include <string>

namespace tx::windows {

void CardPicture::Create(CWnd& page, UINT placeholder) {
    m_picture.CreateFromControl(page.GetDlgItem(int(placeholder)));
}

void CardPicture::Read(std::string_view code, bool newRecord) {
    if (m_read)
        return;
    // A picture not found leaves an empty buffer that still counts as read, so it is not looked up
    // again until Forget.
    if (newRecord || code.empty() || m_images.GetEqualImage(m_kind, code) < 0)
        m_images.InitBuffer();
    m_read = true;
}

void CardPicture::Show(CWnd& page) {
    const bool shown = HasImage();
    if (m_picture.IsWindow()) {
        m_picture.SetBitmap(shown ? CreateBitmap(m_images) : QPixmap());
        m_picture.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
    // The icon and the link are shown exactly when the picture is not.
    for (UINT id : {UINT(kNoImageIcon), UINT(kInsert)})
        if (CWnd* control = page.GetDlgItem(int(id)))
            control->ShowWindow(shown ? SW_HIDE : SW_SHOW);
}

bool CardPicture::Choose(CWnd* parent, std::string_view code) {
    const Chaine path = ChooseImageFile(parent);
    if (path.IsEmpty() || !m_images.LoadFromFile(path))
        return false;
    m_images.Rec().SetCodeProprietaire(std::string(code));
    m_read = true;
    RememberImageFolder(path);
    return true;
}

void CardPicture::Clear() {
    m_images.InitBuffer();
    // Marked as read so that Store writes the empty picture, which removes the stored one.
    m_read = true;
}

void CardPicture::Store(std::string_view code) {
    // Without this test, saving a card whose picture was never read would replace the stored one
    // with whatever the buffer holds.
    if (m_read)
        m_images.ReplaceImage(m_kind, code);
}

void CardPicture::ShowInfo(CWnd* parent) {
    if (!HasImage())
        return;
    CInfoImage info(StoredPictureImage(m_images), parent);
    info.DoModal();
}

void CardPicture::TrackMenu(CWnd& page, CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    for (UINT id : {UINT(kDelete), UINT(kInfo)})
        popup->EnableMenuItem(id, HasImage() ? MF_ENABLED : MF_GRAYED);
    // Converts the local copy of the point, as the menu is placed in screen coordinates.
    page.ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &page);
}

} // namespace tx::windows
