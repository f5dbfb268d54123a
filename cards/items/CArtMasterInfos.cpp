/*
 * Pairs the master's memo, handled by the base notes page, with a picture handled by CardPicture.
 * The picture is read when the page becomes active, and a change is redrawn and reported to the
 * card, which later stores it through StoreImage.
 */
#include "cards/items/CArtMasterInfos.h"

#include "cards/items/CArtMasterView.h"
#include "windows/CardView.h"

using tx::windows::CardPicture;

namespace tx::cards::items {

BEGIN_MESSAGE_MAP(CArtMasterInfos, tx::parties::NotesPage)
ON_COMMAND(CardPicture::kChoose, OnChooseImage)
ON_BN_CLICKED(CardPicture::kInsert, OnChooseImage)
ON_COMMAND(CardPicture::kDelete, OnDeleteImage)
ON_COMMAND(CardPicture::kInfo, OnImageInfo)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CArtMasterInfos::CArtMasterInfos(CArtMasterView& card, CMemos& memo, bool& shown)
    : NotesPage(card, kTemplate, memo, shown), m_card(card) {}

BOOL CArtMasterInfos::OnInitDialog() {
    NotesPage::OnInitDialog();
    m_image.Create(*this, kPicture);
    return TRUE;
}

BOOL CArtMasterInfos::OnSetActive() {
    const BOOL active = NotesPage::OnSetActive();
    // The sheet shows each page once while the card is made, before it has a record.
    if (m_card.GetRecordBuffer() == nullptr)
        return active;
    m_image.Read(m_card.Master().CodeMaster(), m_card.IsNewMaster());
    m_image.Show(*this);
    return active;
}

void CArtMasterInfos::StoreImage(std::string_view code) {
    // A page whose window was not created has read no picture, so there is nothing to store.
    if (IsWindow())
        m_image.Store(code);
}

void CArtMasterInfos::ImageChanged() {
    m_image.Show(*this);
    // The flag is raised only for a stored master whose tree has variants; the card is notified of
    // the change in either case.
    if (!m_card.IsNewMaster() && !m_card.Tree().IsEmpty())
        m_card.Flags().image = true;
    m_card.SendMessage(tx::windows::kMsgFieldModified, kPicture, 0);
}

void CArtMasterInfos::OnChooseImage() {
    // Choosing needs the master's code, so nothing happens before the card has a record.
    if (m_card.GetRecordBuffer() != nullptr &&
        m_image.Choose(&m_card, m_card.Master().CodeMaster()))
        ImageChanged();
}

void CArtMasterInfos::OnDeleteImage() {
    m_image.Clear();
    ImageChanged();
}

void CArtMasterInfos::OnImageInfo() {
    m_image.ShowInfo(&m_card);
}

void CArtMasterInfos::OnRButtonDown(UINT, CPoint point) {
    m_image.TrackMenu(*this, point);
}

} // namespace tx::cards::items
