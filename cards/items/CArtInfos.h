// The information page of the item card ("Infos. / Image"): the item's memo in rich text and
// its picture, chosen from a file or removed; both are written by the card's save.
#pragma once

#include "cards/items/ItemTextPage.h"
#include "windows/frames/CardPicture.h"

namespace tx::cards::items {

class CArtInfos : public ItemTextPage {
public:
    enum : UINT { kTemplate = 4132, kImage = 25140, kOwnerKind = 4 };

    explicit CArtInfos(CArticleView& card);

    BOOL OnSetActive() override;
    void Forget() override {
        ItemTextPage::Forget();
        m_image.Forget();
    }
    bool HasImage() const { return m_image.HasImage(); }
    tx::windows::CWndImage& Picture() { return m_image.Picture(); }
    void OnChooseImage();
    void OnDeleteImage();
    // The picture's size and colours.
    void OnImageInfo();
    // Writes the memo and the picture of item `code` when the page was shown for the record.
    void StoreAll(std::string_view code);

protected:
    void BindControls() override;
    Chaine ReadText(std::string_view code) override;
    void WriteText(std::string_view code, const Chaine& rtf, bool empty) override;
    void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    std::string_view ItemCode() const;
    // The picture changed: shown, and the card told it has something to save.
    void ImageChanged();

    tx::windows::CardPicture m_image{kOwnerKind};
};

} // namespace tx::cards::items
