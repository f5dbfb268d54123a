// A page of the item card holding one rich text of the item (its memo, its long description):
// read the first time the page is shown for the record, kept in the page's editor until the
// card saves it (an empty text deletes it). Only the user's typing puts the card in edit mode.
#pragma once

#include "cards/items/ItemPage.h"
#include "windows/controls/ERichEditCtrl.h"

#include <string_view>

class EDataTable;

namespace tx::cards::items {

class ItemTextPage : public ItemPage {
public:
    enum : UINT { kText = 26980 };

    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    ERichEditCtrl& Text() { return m_text; }
    // The record changed: the text is read again at the next activation.
    virtual void Forget() { m_loaded = false; }
    // Writes the text of item `code` when the page was shown for the record.
    void Store(std::string_view code);

protected:
    // `textId` is the template's control the rich-text editor takes the place of.
    ItemTextPage(CArticleView& card, UINT templateId, UINT textId = kText);

    void BindControls() override;
    // The stored text of item `code`, as RTF; empty when there is none.
    virtual Chaine ReadText(std::string_view code) = 0;
    // Writes `rtf` as item `code`'s text, or deletes it when `empty`.
    virtual void WriteText(std::string_view code, const Chaine& rtf, bool empty) = 0;
    // The text of a table's first blob, and the other way.
    static Chaine BlobText(const EDataTable& table);
    static void SetBlobText(EDataTable& table, const Chaine& rtf);

private:
    ERichEditCtrl m_text;
    UINT m_textId;
    bool m_loaded = false;
};

} // namespace tx::cards::items
