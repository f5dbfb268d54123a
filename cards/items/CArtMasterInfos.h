// The information page of the master-item card ("Infos. / Image"): the master's memo in rich text
// beside its picture, or, without one, the icon and the link that insert one. The card writes
// both at its save; changed on a stored master with variants, the save offers to give them to
// the variants.
#pragma once

#include "cards/parties/NotesPage.h"
#include "windows/frames/CardPicture.h"

#include <string_view>

class CArtMasterView;

namespace tx::cards::items {

class CArtMasterInfos : public tx::parties::NotesPage {
public:
    enum : UINT { kTemplate = 4619, kPicture = 25140 };
    // The master's picture, and the one its variants take.
    static constexpr int kImageKind = 8, kItemImageKind = 4;

    CArtMasterInfos(CArtMasterView& card, CMemos& memo, bool& shown);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The record shown changed: the picture is read again.
    void Forget() { m_image.Forget(); }
    // Writes the picture of `code` when the page read it.
    void StoreImage(std::string_view code);
    tx::windows::CardPicture& Image() { return m_image; }

protected:
    void OnChooseImage();
    void OnDeleteImage();
    void OnImageInfo();
    void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ImageChanged();

    CArtMasterView& m_card;
    tx::windows::CardPicture m_image{kImageKind};
};

} // namespace tx::cards::items
