/*
 * Adds a picture and an external link to the notes page, each saved its own way. The link lives in
 * the card's record buffer: OnLinkChanged rewrites its bytes there and relays a modified message,
 * and WriteMemo leaves it alone. The picture is held by m_picture, read in ShowMemo and stored in
 * WriteMemo beside the memo.
 */
#include "cards/parties/LinkedNotesPage.h"

#include "tables/parties/PartyKeys.h"
#include "windows/CardView.h"
#include "windows/frames/CFichiersView.h"

#include <cstring>
#include <optional>
#include <string>

namespace tx::parties {

using tx::windows::CardPicture;

BEGIN_MESSAGE_MAP(LinkedNotesPage, NotesPage)
ON_BN_CLICKED(LinkedNotesPage::kOpenLink, OnOpenLink)
ON_COMMAND(CardPicture::kChoose, OnChoosePicture)
ON_BN_CLICKED(CardPicture::kInsert, OnChoosePicture)
ON_COMMAND(CardPicture::kDelete, OnDeletePicture)
ON_COMMAND(CardPicture::kInfo, OnPictureInfo)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

LinkedNotesPage::LinkedNotesPage(CFichiersView& card, UINT templateId, CMemos& memo, bool& shown,
                                 const Layout& layout)
    : NotesPage(card, templateId, memo, shown), m_layout(layout), m_link(*this, kLink, kOpenLink),
      m_picture(layout.pictureKind) {}

BOOL LinkedNotesPage::OnInitDialog() {
    NotesPage::OnInitDialog();
    m_picture.Create(*this, m_layout.picturePlace);
    if (PageEdit* link = BindRecordEdit(kLink, m_layout.linkVariable)) {
        link->LimitText(int(tx::windows::LienExterne::kLongueurMax) + 1);
        link->onTyped = [this] { OnLinkChanged(); };
    }
    // Comes last, so that the picture and the link edit are in place before the record is shown in
    // them.
    Reload();
    return TRUE;
}

std::string_view LinkedNotesPage::Link() const {
    const auto* text =
        reinterpret_cast<const char*>(m_view.GetRecordBuffer() + m_layout.linkOffset);
    // The length is bounded by the field even if no zero ends it. The view points into the record
    // buffer, so it changes with the record.
    return {text, strnlen(text, tx::windows::LienExterne::kLongueurMax + 1)};
}

std::string_view LinkedNotesPage::Code() const {
    const auto* text = reinterpret_cast<const char*>(m_view.GetRecordBuffer());
    return text ? std::string_view(text, strnlen(text, kCodeWidth)) : std::string_view();
}

void LinkedNotesPage::ShowMemo() {
    NotesPage::ShowMemo();
    if (!IsWindow() || !m_view.GetRecordBuffer())
        return;
    // The picture read for the record shown before is not this one's.
    m_picture.Forget();
    // Position -1 stands for a new record.
    m_picture.Read(Code(), m_view.GetPosition() == -1);
    m_picture.Show(*this);
}

void LinkedNotesPage::WriteMemo(int32_t kind, const Chaine& code) {
    NotesPage::WriteMemo(kind, code);
    m_picture.Store(code.c_str());
}

void LinkedNotesPage::PictureChanged() {
    m_picture.Show(*this);
    RelayToCard(tx::windows::kMsgFieldModified, m_layout.picturePlace, 0);
}

void LinkedNotesPage::OnChoosePicture() {
    // A choice that returns false leaves both the page and the card's modified state as they were.
    if (m_picture.Choose(&m_view, Code()))
        PictureChanged();
}

void LinkedNotesPage::OnDeletePicture() {
    m_picture.Clear();
    PictureChanged();
}

void LinkedNotesPage::OnPictureInfo() {
    m_picture.ShowInfo(&m_view);
}

void LinkedNotesPage::OnRButtonDown(UINT, CPoint point) {
    m_picture.TrackMenu(*this, point);
}

void LinkedNotesPage::Reload() {
    NotesPage::Reload();
    if (m_view.GetRecordBuffer())
        m_link.ShowOpenButton(Link());
}

void LinkedNotesPage::OnLinkChanged() {
    const std::optional<std::string> text = m_link.Typed();
    if (!text || !m_view.GetRecordBuffer())
        return;
    // Text equal to the stored link does not mark the card modified.
    if (*text != Link()) {
        char* field = reinterpret_cast<char*>(m_view.GetRecordBuffer() + m_layout.linkOffset);
        // Zeroing the whole field first leaves no tail of the old link: "xy" written over "abcdef"
        // would otherwise read "xycdef". Copying at most kLongueurMax bytes then keeps the last
        // byte as the terminating zero.
        std::memset(field, 0, tx::windows::LienExterne::kLongueurMax + 1);
        std::memcpy(field, text->data(),
                    std::min(text->size(), size_t(tx::windows::LienExterne::kLongueurMax)));
        RelayToCard(tx::windows::kMsgFieldModified, kLink, 0);
    }
    m_link.ShowOpenButton(*text);
}

void LinkedNotesPage::OnOpenLink() {
    m_link.Open(Link());
}

} // namespace tx::parties
