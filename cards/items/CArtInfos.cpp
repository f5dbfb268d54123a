#include "cards/items/CArtInfos.h"

#include "cards/items/CArticleView.h"
#include "dictionary/rec/Article.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "tables/reference/CMemos.h"
#include "windows/CardView.h"
#include "windows/controls/ImageBitmap.h"
#include "windows/controls/ImageFileChoice.h"
#include "windows/frames/CInfoImage.h"

#include <string>

namespace tx::cards::items {

BEGIN_MESSAGE_MAP(CArtInfos, ItemTextPage)
ON_COMMAND(CArtInfos::kChoose, OnChooseImage)
ON_BN_CLICKED(CArtInfos::kInsert, OnChooseImage)
ON_COMMAND(CArtInfos::kDelete, OnDeleteImage)
ON_COMMAND(CArtInfos::kInfo, OnImageInfo)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CArtInfos::CArtInfos(CArticleView& card) : ItemTextPage(card, kTemplate) {}

void CArtInfos::BindControls() {
    ItemTextPage::BindControls();
    m_picture.CreateFromControl(GetDlgItem(int(kImage)));
}

BOOL CArtInfos::OnSetActive() {
    const BOOL active = ItemTextPage::OnSetActive();
    if (!m_imageRead) {
        const std::string code(tx::rec::Article(m_card.Record()).Code());
        if (m_card.IsNewItem() || code.empty() || m_images.GetEqualImage(kOwnerKind, code) < 0)
            m_images.InitBuffer();
        m_imageRead = true;
    }
    ShowImage();
    return active;
}

Chaine CArtInfos::ReadText(std::string_view code) {
    CMemos memos;
    return memos.GetEqualMemo(kOwnerKind, Chaine(std::string(code).c_str())) < 0 ? Chaine()
                                                                                 : BlobText(memos);
}

void CArtInfos::WriteText(std::string_view code, const Chaine& rtf, bool empty) {
    CMemos memos;
    memos.InitBuffer();
    SetBlobText(memos, rtf);
    memos.WriteMemo(kOwnerKind, Chaine(std::string(code).c_str()), empty);
}

void CArtInfos::StoreAll(std::string_view code) {
    Store(code);
    if (m_imageRead)
        m_images.ReplaceImage(kOwnerKind, code);
}

void CArtInfos::ShowImage() {
    const bool shown = m_images.HasImage();
    m_picture.SetBitmap(shown ? CreateBitmap(m_images) : QPixmap());
    m_picture.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    for (UINT id : {UINT(kNoImageIcon), UINT(kInsert)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(shown ? SW_HIDE : SW_SHOW);
}

void CArtInfos::OnChooseImage() {
    const Chaine path = ChooseImageFile(&m_card);
    if (path.IsEmpty() || !m_images.LoadFromFile(path))
        return;
    m_images.Rec().SetCodeProprietaire(std::string(tx::rec::Article(m_card.Record()).Code()));
    m_imageRead = true;
    ShowImage();
    RememberImageFolder(path);
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

void CArtInfos::OnDeleteImage() {
    m_images.InitBuffer();
    m_imageRead = true;
    ShowImage();
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

void CArtInfos::OnImageInfo() {
    if (!HasImage())
        return;
    tx::windows::CInfoImage info(StoredPictureImage(m_images), &m_card);
    info.DoModal();
}

void CArtInfos::OnRButtonDown(UINT, CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    popup->EnableMenuItem(kDelete, HasImage() ? MF_ENABLED : MF_GRAYED);
    ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

} // namespace tx::cards::items
