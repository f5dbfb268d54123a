// The notes page of a customer or supplier card: the memo in its rich-text editor, the party's
// picture, and the record's external link (a file, a folder or an internet address of up to 127
// characters), with a button that opens it, shown while the link is filled. The picture is read
// with the memo and written with it, under the party's code.
#pragma once

#include "cards/parties/NotesPage.h"
#include "windows/controls/LienExterne.h"
#include "windows/frames/CardPicture.h"

#include <cstdint>
#include <string_view>

namespace tx::parties {

class LinkedNotesPage : public NotesPage {
public:
    enum : UINT { kLink = 28159, kOpenLink = 28161 };

    // The link is the text of `linkVariable`, at `linkOffset` of the card's record; the picture
    // is the party's of `pictureKind` in the pictures table, shown in place of the template's
    // `picturePlace`. The party's code begins the record.
    struct Layout {
        uint32_t linkVariable, linkOffset;
        int pictureKind;
        UINT picturePlace;
    };
    LinkedNotesPage(CFichiersView& card, UINT templateId, CMemos& memo, bool& shown,
                    const Layout& layout);

    BOOL OnInitDialog() override;
    void Reload() override;
    // The memo, and the picture of the record shown, read again.
    void ShowMemo() override;
    // The memo and the picture, under `code`.
    void WriteMemo(int32_t kind, const Chaine& code) override;
    bool HasPicture() const { return m_picture.HasImage(); }

protected:
    void OnOpenLink();
    void OnChoosePicture();
    void OnDeletePicture();
    void OnPictureInfo();
    void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void OnLinkChanged();
    std::string_view Link() const;
    std::string_view Code() const;
    // The picture changed: shown, and the card told it has something to save.
    void PictureChanged();

    Layout m_layout;
    tx::windows::LienExterne m_link;
    tx::windows::CardPicture m_picture;
};

} // namespace tx::parties
