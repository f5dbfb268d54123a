// The information page of the item card ("Infos. / Image"): the item's memo in rich text and
// its picture, chosen from a file or removed; both are written by the card's save.
#pragma once

#include "cards/items/ItemTextPage.h"
#include "platform/ui/Controls.h"
#include "tables/reference/CImages.h"
#include "windows/controls/CWndImage.h"

namespace tx::cards::items {

class CArtInfos : public ItemTextPage {
public:
    enum : UINT { kTemplate = 4132, kImage = 25140, kNoImageIcon = 26847, kInsert = 26313 };
    enum : UINT { kMenu = 4467, kChoose = 20012, kDelete = 20011, kInfo = 20013, kOwnerKind = 4 };

    explicit CArtInfos(CArticleView& card);

    BOOL OnSetActive() override;
    void Forget() override {
        ItemTextPage::Forget();
        m_imageRead = false;
    }
    bool HasImage() const { return m_images.HasImage(); }
    tx::windows::CWndImage& Picture() { return m_picture; }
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
    void ShowImage();

    CImages m_images;
    tx::windows::CWndImage m_picture;
    bool m_imageRead = false;
};

} // namespace tx::cards::items
