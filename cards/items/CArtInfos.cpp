/*
 * Shows an item's memo and picture on one page and writes them when the card asks. The base page
 * drives the text through ReadText and WriteText, while CardPicture handles the picture.
 * OnSetActive reads the picture under the item's code, and ImageChanged redraws it and reports the
 * change.
 */
#include "cards/items/CArtInfos.h"

#include "cards/items/CArticleView.h"
#include "dictionary/rec/Article.h"
#include "platform/ui/Text.h"
#include "tables/reference/CMemos.h"
#include "windows/CardView.h"

#include <string>

using tx::windows::CardPicture;

namespace tx::cards::items {

BEGIN_MESSAGE_MAP(CArtInfos, ItemTextPage)
ON_COMMAND(CardPicture::kChoose, OnChooseImage)
ON_BN_CLICKED(CardPicture::kInsert, OnChooseImage)
ON_COMMAND(CardPicture::kDelete, OnDeleteImage)
ON_COMMAND(CardPicture::kInfo, OnImageInfo)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CArtInfos::CArtInfos(CArticleView& card) : ItemTextPage(card, kTemplate) {}

std::string_view CArtInfos::ItemCode() const {
    return tx::rec::Article(m_card.Record()).Code();
}

void CArtInfos::BindControls() {
    ItemTextPage::BindControls();
    m_image.Create(*this, kImage);
}

BOOL CArtInfos::OnSetActive() {
    const BOOL active = ItemTextPage::OnSetActive();
    m_image.Read(ItemCode(), m_card.IsNewItem());
    m_image.Show(*this);
    return active;
}

// Each read uses a fresh table object; a memo that isn't found gives an empty text.
Chaine CArtInfos::ReadText(std::string_view code) {
    CMemos memos;
    return memos.GetEqualMemo(kOwnerKind, Chaine(std::string(code).c_str())) < 0 ? Chaine()
                                                                                 : BlobText(memos);
}

void CArtInfos::WriteText(std::string_view code, const Chaine& rtf, bool empty) {
    CMemos memos;
    // The buffer is initialised before the text is set, so the record starts from no earlier
    // content.
    memos.InitBuffer();
    SetBlobText(memos, rtf);
    memos.WriteMemo(kOwnerKind, Chaine(std::string(code).c_str()), empty);
}

// The code comes from the caller, not from the record on the page.
void CArtInfos::StoreAll(std::string_view code) {
    Store(code);
    m_image.Store(code);
}

void CArtInfos::ImageChanged() {
    m_image.Show(*this);
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

void CArtInfos::OnChooseImage() {
    // The card is told of a change only when Choose succeeds.
    if (m_image.Choose(&m_card, ItemCode()))
        ImageChanged();
}

void CArtInfos::OnDeleteImage() {
    m_image.Clear();
    ImageChanged();
}

void CArtInfos::OnImageInfo() {
    m_image.ShowInfo(&m_card);
}

void CArtInfos::OnRButtonDown(UINT, CPoint point) {
    m_image.TrackMenu(*this, point);
}

} // namespace tx::cards::items
